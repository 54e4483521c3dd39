#include "scores/longnames.h"

#include "chart/chart.h"
#include "scores/ranking.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace scores {
namespace {

// Paints an elided name in place of the label's own painting, and shows the whole name as the
// tooltip of a label that cuts it. Asked at each paint, so a new caption or a new zoom needs nothing.
class NameElision : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Not a label any more while it is being destroyed: then it paints nothing of its own.
        auto* label = qobject_cast<QLabel*>(watched);
        if (!label)
            return false;
        switch (event->type()) {
        case QEvent::Paint: {
            const QString shown = ShownName(*label);
            if (shown == label->text())
                return false; // fits: the label paints itself
            QPainter painter(label);
            label->style()->drawItemText(&painter, label->contentsRect(),
                                         int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))
                                             | Qt::TextSingleLine,
                                         label->palette(), label->isEnabled(), shown, label->foregroundRole());
            return true;
        }
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            // The name is a player's text: escaped, so that markup in it (an <img> naming a file) is
            // shown as typed and never rendered, which would open the file.
            if (ShownName(*label) != label->text())
                QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(label->text(), Qt::WhiteSpaceNoWrap), label);
            else
                QToolTip::hideText();
            return true;
        }
        default:
            return false;
        }
    }
};

} // namespace

QString ShownName(const QLabel& label)
{
    const QString& name = label.text();
    const int width = label.contentsRect().width();
    const QFontMetrics metrics = label.fontMetrics();
    if (metrics.horizontalAdvance(name) <= width)
        return name;
    // Elided at a grapheme boundary, so a letter and its accents are never cut apart.
    return metrics.elidedText(name, Qt::ElideRight, width);
}

void ElideLongNames(chart::Chart& chart)
{
    auto* elision = new NameElision(chart.Surface);
    for (int rank = 1; rank <= kRanks; ++rank)
        for (const GameMode mode : rankrules::kAllModes)
            chart.NameLabel(rank, mode)->installEventFilter(elision);
}

} // namespace scores
