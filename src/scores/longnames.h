#pragma once
// Names wider than their score label. The label's caption stays the whole name, as it was typed
// (the caption is the table); the label shows it cut at the right with "…" at a letter boundary,
// and its tooltip shows it whole. What a screen reader reads of the row is made from the caption,
// so it says the whole name too.
#include <QString>

class QLabel;

namespace chart {
class Chart;
}

namespace scores {

// The text a name label shows: its caption, elided with "…" to the label's width when it is wider.
QString ShownName(const QLabel& label);

// Makes every name label of the four score columns show a long name so, at every zoom.
void ElideLongNames(chart::Chart& chart);

} // namespace scores
