// Placing the holder's tile without dragging it: picked up by a click or by a key, put down on a
// cell by the same drop on a cell as a drag.
#include "game/game.h"

#include "catalogue/elements.h"
#include "chart/chart.h"
#include "platform/carry.h"
#include "platform/focusmark.h"
#include "platform/picturebox.h"

#include <cstdlib>
#include <optional>

using catalogue::kElementCount;

namespace game {
namespace {

constexpr int kHydrogen = 0;

// The chart column a cell stands under: the series rows 8 and 9 are set three columns in, under
// columns 4 to 17.
int GridColumn(const catalogue::ElementRecord& e) { return e.row >= 8 ? e.column + 3 : e.column; }

int CellAt(int row, int column)
{
    for (int i = 0; i < kElementCount; ++i)
        if (catalogue::Element(i).row == row && GridColumn(catalogue::Element(i)) == column)
            return i;
    return -1;
}

// A mark that places a tile lasts until the placing ends; one that browses also goes at a click.
enum class MarkFor { Placing, Browsing };
void Mark(Chart& chart, int cell, MarkFor use)
{
    chart.shpMark->markWidget(chart.Image1[cell], use == MarkFor::Browsing ? platform::FocusMark::Lasts::UntilClick
                                                                           : platform::FocusMark::Lasts::UntilTaken);
}

std::optional<Direction> ArrowOf(chart::Key key)
{
    switch (key) {
    case chart::Key::Left: return Direction::Left;
    case chart::Key::Right: return Direction::Right;
    case chart::Key::Up: return Direction::Up;
    case chart::Key::Down: return Direction::Down;
    default: return std::nullopt;
    }
}

} // namespace

int NeighbourCell(int cell, Direction direction)
{
    const catalogue::ElementRecord& from = catalogue::Element(cell);
    const int column = GridColumn(from);
    switch (direction) {
    case Direction::Left:
        for (int c = column - 1; c >= 1; --c)
            if (const int found = CellAt(from.row, c); found >= 0)
                return found;
        return cell;
    case Direction::Right:
        for (int c = column + 1; c <= 18; ++c)
            if (const int found = CellAt(from.row, c); found >= 0)
                return found;
        return cell;
    case Direction::Up:
    case Direction::Down: {
        const int step = direction == Direction::Down ? 1 : -1;
        for (int row = from.row + step; row >= 1 && row <= 9; row += step)
            if (const int found = CellAt(row, column); found >= 0)
                return found;
        // No cell in this column that way: the nearest of the next row (the left one of two).
        for (int row = from.row + step; row >= 1 && row <= 9; row += step) {
            int best = -1;
            for (int i = 0; i < kElementCount; ++i) {
                const catalogue::ElementRecord& e = catalogue::Element(i);
                if (e.row != row)
                    continue;
                const int distance = std::abs(GridColumn(e) - column);
                if (best < 0 || distance < std::abs(GridColumn(catalogue::Element(best)) - column))
                    best = i;
            }
            if (best >= 0)
                return best;
        }
        return cell;
    }
    }
    return cell;
}

bool CanPickUp(const Chart& chart)
{
    return ActiveMode(chart) != kNoMode && chart.PlacedCount != kElementCount && chart.imgHolder->shown();
}

bool PickUpWithPointer(Chart& chart)
{
    if (!CanPickUp(chart))
        return false;
    chart.imgHolder->setShown(false);
    return true;
}

void PutBack(Chart& chart)
{
    if (ActiveMode(chart) != kNoMode && chart.PlacedCount != kElementCount)
        chart.imgHolder->setShown(true);
}

bool PickUpWithKeys(Chart& chart)
{
    if (!CanPickUp(chart))
        return false;
    Mark(chart, kHydrogen, MarkFor::Placing);
    return true;
}

int MarkedCell(const Chart& chart)
{
    const QWidget* marked = chart.shpMark->marked();
    return marked && !chart.shpMark->isHidden() ? chart.CellOf(marked) : -1;
}

bool Browsing(const Chart& chart)
{
    return MarkedCell(chart) >= 0 && chart.shpMark->lasts() == platform::FocusMark::Lasts::UntilClick;
}

void MoveMark(Chart& chart, Direction direction)
{
    const int cell = MarkedCell(chart);
    if (cell >= 0)
        Mark(chart, NeighbourCell(cell, direction), Browsing(chart) ? MarkFor::Browsing : MarkFor::Placing);
}

void EndKeyboardPlacement(Chart& chart)
{
    if (chart.shpMark->marked())
        chart.shpMark->markWidget(nullptr);
}

void LiftOntoPointer(Chart& chart)
{
    if (PickUpWithPointer(chart))
        chart.Carry->begin(chart.imgHolder->dragImage());
}

int EndCarry(Chart& chart, QWidget* target)
{
    chart.Carry->end();
    if (const int cell = chart.CellOf(target); cell >= 0)
        return cell;
    if (target == chart.Surface)
        DropOnBareWindow(chart);
    else
        PutBack(chart);
    return -1;
}

void CancelCarry(Chart& chart)
{
    chart.Carry->end();
    PutBack(chart);
}

KeyResult KeyOnChart(Chart& c, chart::Key key)
{
    const bool placing = CanPickUp(c);
    // A mark left over from the other use: a game that started under a browsing mark places from
    // scratch, a placing mark whose game is over browses on from its cell.
    if (MarkedCell(c) >= 0 && placing == Browsing(c)) {
        if (placing)
            EndKeyboardPlacement(c);
        else
            Mark(c, MarkedCell(c), MarkFor::Browsing);
    }
    const int marked = MarkedCell(c);
    switch (key) {
    case chart::Key::Activate:
        if (marked >= 0)
            return placing ? KeyResult{.used = true, .dropOn = marked} : KeyResult{};
        if (!PickUpWithKeys(c))
            return {};
        return {.used = true, .markMoved = true};
    case chart::Key::Cancel:
        if (marked < 0)
            return {};
        EndKeyboardPlacement(c);
        return {.used = true};
    case chart::Key::Left:
    case chart::Key::Right:
    case chart::Key::Up:
    case chart::Key::Down:
        if (marked >= 0)
            MoveMark(c, *ArrowOf(key));
        else if (!placing)
            Mark(c, kHydrogen, MarkFor::Browsing);
        else
            return {}; // a game's tile is picked up first
        return {.used = true, .markMoved = true};
    }
    return {};
}

} // namespace game
