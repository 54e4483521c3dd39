#pragma once
// Game play: the four game starts, ClearBoard, the draws, drops and the clock.
// May use: chart, catalogue, platform.
#include <QString>

#include <optional>

#include "rankrules/modes.h"

namespace chart {
class Chart;
enum class Key;
}
namespace catalogue {
class PictureStore;
}
namespace platform {
class Dialogs;
}
class QWidget;

namespace game {

using chart::Chart;

// The game mode is the one whose score column is visible; there is no game when none is visible.
using rankrules::GameMode;
inline constexpr std::optional<GameMode> kNoMode;
std::optional<GameMode> ActiveMode(const Chart& chart);
bool ColumnShown(const Chart& chart, GameMode mode);
catalogue::PictureStore& StoreOf(Chart& chart, GameMode mode);

// Resets the chart to empty cells with no score column, clock, holder or legend label.
void ClearBoard(Chart& chart);

// Starts a game in a mode, dropping any game in progress.
void StartGame(Chart& chart, GameMode mode);

// The draw formulas: index from one uniform value r in [0, 1), always within 0 to 108.
int FirstDrawIndex(float r); // floor(r * 109 + 1) - 1: every index equally likely
int NextDrawIndex(float r);  // nearest(r * 108 + 1) - 1, ties to even: the two ends half as likely

// Board reactions to the dragged tile.
// A drop on a cell, handled to its end inside the drop event: the tile placed and counted when the
// cell is its own, then the next draw; the drop that completes the game hides the holder and
// switches the clock off instead, and returns true: Congratulate is to follow once the event is over.
bool PlaceOnCell(Chart& chart, int cell);
// The end of a completed game: the congratulation box, one of the window's dialogs. Does nothing
// and returns false once a new game or a View entry has come in between; true when the high-score
// step is to follow.
bool Congratulate(const Chart& chart, platform::Dialogs& dialogs);
void DragOverBareWindow(Chart& chart);
void DropOnBareWindow(Chart& chart);
void DragEnded(Chart& chart, bool landed);

// Placing without dragging. Both ways end in the same drop on a cell as a drag does.
// A tile can be picked up while a game runs and the holder offers it.
bool CanPickUp(const Chart& chart);
// The pointer: a click on the holder lifts the tile out of it (the holder hides, as under a drag
// over the bare window) when it can be picked up; PutBack shows it again with the same element.
bool PickUpWithPointer(Chart& chart);
void PutBack(Chart& chart);
// The click on the holder: the tile, when it can be picked up, goes onto the pointer until the next
// click.
void LiftOntoPointer(Chart& chart);
// The click that ends the pointer's carry on `target`: on a cell it returns the cell, for the drop
// on it; on the bare window it is a drop on the bare window, anywhere else the tile goes back to the
// holder (both -1). CancelCarry puts the tile back.
int EndCarry(Chart& chart, QWidget* target);
void CancelCarry(Chart& chart);

// The keyboard: during a game the mark on a cell stands for the holder's tile being placed; the
// holder keeps showing it. Picking up marks hydrogen's cell. The mark stays on after a drop, for
// the next tile, and goes when the game ends, a game starts, the chart is cleared, or
// EndKeyboardPlacement is called.
// Where no tile can be picked up (no game, or a finished one) the same mark browses the chart: the
// first arrow key puts it on hydrogen's cell, the next ones move it over every cell, empty or not;
// Escape or a click anywhere in the window takes it away, and so does a game's start. A View
// entry keeps it.
enum class Direction { Left, Right, Up, Down };
bool PickUpWithKeys(Chart& chart);
int MarkedCell(const Chart& chart); // -1 while no cell is marked
bool Browsing(const Chart& chart);  // the mark browses, it places no tile
void MoveMark(Chart& chart, Direction direction);
// Takes the mark away, whether it places a tile or browses.
void EndKeyboardPlacement(Chart& chart);
// The chart's keys: Space or Enter picks the tile up, and once it is up asks for the drop on the
// marked cell; the arrows move the mark, or with no tile to pick up browse; Escape puts the tile
// back, or ends the browsing. A key not used goes on to the window. The caller drops the tile on
// `dropOn` and shows the marked cell after `markMoved`.
struct KeyResult {
    bool used = false;
    int dropOn = -1;
    bool markMoved = false;
};
KeyResult KeyOnChart(Chart& chart, chart::Key key);
// The cell next to `cell` in a direction, in the chart's rows and columns, passing over grid places
// without a cell; up and down go to the same column of the nearest row that has one there, or
// else to the nearest cell of the next row; the two series rows lie below period 7, each series
// cell under the column it stands under. The cell itself where nothing lies that way.
int NeighbourCell(int cell, Direction direction);

// The clock.
constexpr int kMaxElapsedSeconds = 32767;
void Tick(Chart& chart);
QString MinutesText(int elapsedSeconds);
QString SecondsText(int elapsedSeconds);

} // namespace game
