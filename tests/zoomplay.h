#pragma once
// What the zoom tests on X11 (xtest_zoom.cpp) and on Wayland (wtest_zoom.cpp) share: the check of
// every cell at a zoom, and the player's steps that place the
// offered tile by a real drag, by click-then-click or by the keyboard, then find it on the screen.
// Only how the pointer reaches a point of a widget, and how a pixel of the screen is read, differ:
// xdotool on the X screen, or through the compositor's window.
#include "xtestsupport.h"

#include "catalogue/elements.h"
#include "catalogue/families.h"
#include "catalogue/tiles.h"
#include "chart/scale.h"
#include "game/game.h"
#include "platform/units.h"
#include "shell/frmMain.h"

#include <QAccessible>

#include <functional>
#include <vector>

namespace zoomplay {

using namespace xtestsupport;

inline constexpr int kThorium = 89, kUranium = 91, kLawrencium = 102, kIron = 25;
enum Way { Drag, Click, Keys };

// The columns of a table of zooms and placings: xdotool's arguments that zoom from 1:1, the zoom
// they ask for, the way the tile is placed and the cell it goes to.
inline void AddZoomColumns()
{
    QTest::addColumn<QStringList>("zoom");
    QTest::addColumn<qreal>("asked");
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("cell");
}
// To 200 % by four steps: Ctrl+Plus, and Ctrl with the wheel turned.
inline const QStringList kPlus4 = {"key", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus"};
inline const QStringList kWheel4 = {"keydown", "ctrl", "click", "4", "click", "4", "click", "4", "click", "4", "keyup", "ctrl"};

// How the test reaches the screen: xdotool's arguments that put the pointer on a point of a widget
// (in the widget's own coordinates), and the colour of the screen at such a point.
struct Screen {
    std::function<QStringList(const QWidget*, QPoint)> pointTo;
    std::function<QColor(const QWidget*, QPoint)> pixelAt;

    QStringList pointToMiddle(const QWidget* widget) const { return pointTo(widget, widget->rect().center()); }
};

// Every cell wholly shown (`whole`), where the pointer (childAt) and the screen reader find it, its
// tile painted for the zoomed size times the device pixel ratio.
inline void CheckCells(const chart::Chart& c, qreal scale, qreal ratio, const std::function<bool(const PictureBox*)>& whole)
{
    QCOMPARE(c.Image1[0]->geometry(), platform::ScaledUnitsRect(catalogue::CellRect(0), scale));
    for (const PictureBox* frame : c.Image1) {
        const int i = c.CellOf(frame);
        QVERIFY2(whole(frame), qPrintable(Name(i)));
        QCOMPARE(c.Surface->childAt(frame->geometry().center()), frame);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<PictureBox*>(frame))->rect(), GlobalRect(frame));
        const QSize inside = frame->size() - 2 * QSize(frame->border(), frame->border());
        QCOMPARE(c.frmHold.Picture(i).size(), (QSizeF(inside) * ratio).toSize());
    }
}

// The player's steps that place the offered tile, `cell`'s, the given way. Pointing at a cell shows
// its element in the panel on the way.
inline std::vector<Step> PlaceSteps(Way way, chart::Chart& c, int cell, EventLog& log, const Screen& screen)
{
    PictureBox* holder = c.imgHolder;
    PictureBox* target = c.Image1[cell];
    EventLog* events = &log;
    const auto placed = [&c, cell] { return c.PlacedCount == 1 && !c.frmHold.Pending(cell); };
    const auto shown = [&c, cell] { return c.lblName->caption() == Name(cell); };
    const auto onHolder = Input(screen.pointToMiddle(holder), [events, holder] { return events->seen(holder, QEvent::MouseMove); },
                                "pointer on the holder");
    switch (way) {
    case Drag: {
        const QRect around = holder->geometry();
        return {onHolder,
                Input({"mousedown", "1"}, [events, holder] { return events->seen(holder, QEvent::MouseButtonPress); },
                      "a press on the holder"),
                Input(screen.pointTo(c.Surface, QPoint(around.center().x(), around.bottom() + 12)),
                      [events, &c] { return events->seen(c.Surface, QEvent::DragMove); }, "the tile dragged over bare window"),
                Input(screen.pointTo(target, target->rect().center() - QPoint(4, 3)),
                      [events, target] { return events->seen(target, QEvent::DragMove); }, QStringLiteral("the tile reaches ") + Name(cell)),
                Input(screen.pointToMiddle(target), [events, target, shown] { return events->seen(target, QEvent::DragMove) && shown(); },
                      QStringLiteral("the tile over the middle of ") + Name(cell)),
                Input({"mouseup", "1"}, placed, "the release places the tile")};
    }
    case Click:
        return {onHolder, Input({"click", "1"}, [&c] { return c.Carry->active(); }, "a click lifts the tile onto the pointer"),
                Input(screen.pointToMiddle(target), [events, target, shown] { return events->seen(target, QEvent::MouseMove) && shown(); },
                      QStringLiteral("the carried tile over ") + Name(cell)),
                Input({"click", "1"}, placed, "a click on the cell places the tile")};
    case Keys:
        return {Input({"key", "space"}, [&c] { return game::MarkedCell(c) == 0; }, "Space picks the tile up"),
                Input(QStringList{"key"} + KeysToCell(cell),
                      [&c, cell, target, shown] {
                          return game::MarkedCell(c) == cell && shown() && c.shpMark->isVisible()
                              && c.shpMark->geometry() == target->geometry().adjusted(-1, -1, 1, 1);
                      },
                      QStringLiteral("the arrow keys take the mark to ") + Name(cell)),
                Input({"key", "Return"}, placed, "Enter places the tile")};
    }
    return {};
}

// The placed tile is the store's, and shows in its cell on the screen: its fill where the fill is
// at 1:1, zoomed.
inline void CheckPlaced(const chart::Chart& c, int cell, qreal scale, const Screen& screen)
{
    const PictureBox* target = c.Image1[cell];
    QCOMPARE(target->picture().cacheKey(), c.frmHold.Picture(cell).cacheKey());
    const int in = target->border();
    const QPoint fill(in + qRound(3 * scale), in + qRound(4 * scale));
    QTRY_VERIFY2_WITH_TIMEOUT(Near(screen.pixelAt(target, fill), catalogue::FamilyColour(cell).rgb()),
                              qPrintable(screen.pixelAt(target, fill).name()), kWait);
}

} // namespace zoomplay
