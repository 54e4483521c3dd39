// What a screen reader reads of the chart, the holder and the panels: made from what they show.
#include "explore/explore.h"

#include "catalogue/elements.h"
#include "chart/chart.h"
#include "platform/accessible.h"

#include <QCoreApplication>

#include <utility>

namespace explore {
namespace {

// Builds the QString from the view's pointer and length, so the view need not end in a null
// character.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The strings below are marked with QT_TRANSLATE_NOOP under the same "ScreenReader" context, so
// this lookup finds their translations when the text is read.
QString Tr(const char* text) { return QCoreApplication::translate("ScreenReader", text); }

// The words for element `index`'s tile shown as `picture`; empty when it is none of its tiles.
QString TileWords(const Chart& chart, const QPixmap& picture, int index)
{
    // HolderName can pass the holder's picture while it holds nothing; CellName checks for a null
    // picture itself first.
    if (picture.isNull())
        return {};
    const catalogue::ElementRecord& e = catalogue::Element(index);
    const QString named = catalogue::ElementName(index) + QStringLiteral(", ") + Text(e.symbol);
    // The numbered set is tried first, then the plain set, each only against element `index`'s own
    // tile: "Iron, Fe, 26" or "Iron, Fe". A picture of any other element yields empty.
    if (chart.frmHold.IsTile(picture, index))
        return named + QStringLiteral(", ") + QString::number(e.number);
    if (chart.frmHold2.IsTile(picture, index))
        return named;
    return {};
}

} // namespace

// Each lambda captures the chart's address, not its state, so every read builds the text from what
// is shown at that moment; the chart must outlive its controls' descriptions.
void DescribeControls(const Chart& c)
{
    using platform::SetAccessibleText;
    const Chart* p = &c;
    SetAccessibleText(c.Surface, QAccessible::Client, [] { return QCoreApplication::translate("ScreenReader", "Periodic Table chart"); },
                      [] { return explore::HowToPlace(); });
    for (int i = 0; i < catalogue::kElementCount; ++i)
        SetAccessibleText(c.Image1[i], QAccessible::Cell, [p, i] { return explore::CellName(*p, i); },
                          [i] { return explore::CellPlace(i); });
    SetAccessibleText(c.imgHolder, QAccessible::Graphic, [p] { return explore::HolderName(*p); },
                      [] { return explore::HowToPlace(); });
    // Only the value label is described. Its name joins it to its heading, so a reader gets both
    // in one text.
    const std::pair<chart::Label*, chart::Label*> panel[] = {{c.lblElementHeading, c.lblName},
                                                             {c.lblAtomicnum, c.lblNumber},
                                                             {c.lblAtomicMassHeading, c.lblAtomicMass},
                                                             {c.lblMeltingHeading, c.lblMelting},
                                                             {c.lblBoilingHeading, c.lblBoiling}};
    for (const auto& [heading, value] : panel)
        SetAccessibleText(value, QAccessible::StaticText,
                          [heading = heading, value = value] { return explore::PanelValueName(*heading, *value); });
    SetAccessibleText(c.lblTime, QAccessible::StaticText, [p] { return explore::ClockName(*p); });
    // Every name label of ranks 1 to 9 in each mode's column reads as its whole row.
    for (int rank = 1; rank <= 9; ++rank)
        for (const rankrules::GameMode mode : rankrules::kAllModes)
            SetAccessibleText(c.NameLabel(rank, mode), QAccessible::StaticText,
                              [p, rank, mode] { return explore::ScoreRowName(*p, rank, mode); });
}

QString CellPlace(int index)
{
    const catalogue::ElementRecord& e = catalogue::Element(index);
    // Rows 8 and 9 are the two series rows. The catalogue column is read as it stands, not shifted
    // to the grid column it sits under: row 8, column 3 gives "lanthanide row, column 3".
    if (e.row == 8)
        return Tr(QT_TRANSLATE_NOOP("ScreenReader", "lanthanide row, column %1")).arg(e.column);
    if (e.row == 9)
        return Tr(QT_TRANSLATE_NOOP("ScreenReader", "actinide row, column %1")).arg(e.column);
    return Tr(QT_TRANSLATE_NOOP("ScreenReader", "row %1, column %2")).arg(e.row).arg(e.column);
}

QString CellName(const Chart& chart, int index)
{
    const QPixmap& picture = chart.Image1[index]->picture();
    // A null picture is an emptied cell, e.g. "empty, row 4, column 8".
    if (picture.isNull())
        return Tr(QT_TRANSLATE_NOOP("ScreenReader", "empty, %1")).arg(CellPlace(index));
    const QString words = TileWords(chart, picture, index);
    // A picture that is not this element's tile in either set is read as "a tile" with its place.
    return words.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ScreenReader", "a tile, %1")).arg(CellPlace(index)) : words;
}

QString HolderName(const Chart& chart)
{
    // Asked about the current element only; a hidden or other picture leaves the words empty, and
    // the bare name "Tile holder" is read.
    const QString words = TileWords(chart, chart.imgHolder->picture(), chart.CurrentElement);
    return words.isEmpty() ? Tr(QT_TRANSLATE_NOOP("ScreenReader", "Tile holder"))
                           : Tr(QT_TRANSLATE_NOOP("ScreenReader", "Tile to place: %1")).arg(words);
}

QString HowToPlace()
{
    return Tr(QT_TRANSLATE_NOOP("ScreenReader",
                                "Space or Enter picks up the tile and marks a cell, the arrow keys move the mark, "
                                "Enter puts the tile on the marked cell, Escape puts it back. "
                                "Or click the tile, then click its cell."));
}

QString PanelValueName(const QLabel& heading, const QLabel& value)
{
    // With no value shown, only the heading is read, e.g. "Atomic Mass".
    return value.text().isEmpty() ? heading.text()
                                  : Tr(QT_TRANSLATE_NOOP("ScreenReader", "%1: %2")).arg(heading.text(), value.text());
}

QString ClockName(const Chart& chart)
{
    // Joined with one space after the heading only: captions "Time", "02", ":", "05" give "Time
    // 02:05".
    return chart.lblTime->caption() + QLatin1Char(' ') + chart.lblMin->caption() + chart.lblColon->caption()
         + chart.lblSec->caption();
}

QString ScoreRowName(const Chart& chart, int rank, rankrules::GameMode mode)
{
    const QString name = chart.NameLabel(rank, mode)->caption();
    const QString minutes = chart.MinLabel(rank, mode)->caption();
    const QString seconds = chart.SecLabel(rank, mode)->caption();
    const QString place = QString::number(rank);
    // The vacant test goes first, so a vacant row never reaches the "no name" case below.
    if (chart::ShowsVacantRow(name, minutes, seconds))
        return Tr(QT_TRANSLATE_NOOP("ScreenReader", "Rank %1: vacant")).arg(place);
    // Minutes and seconds are joined with nothing between them.
    const QString time = minutes + seconds;
    if (name.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("ScreenReader", "Rank %1: no name, %2")).arg(place, time);
    return Tr(QT_TRANSLATE_NOOP("ScreenReader", "Rank %1: %2, %3")).arg(place, name, time);
}

} // namespace explore
