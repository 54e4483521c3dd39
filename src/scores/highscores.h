#pragma once
// High scores: the four nine-place tables shown in the score columns, and the name entry. Where
// the tables are kept is scores/folders.h.
// May use: chart, catalogue, platform.
#include "scores/folders.h"

#include <optional>

namespace chart {
class Chart;
}
namespace platform {
class Dialogs;
}

namespace scores {

using chart::Chart;

// After a completed game: rank the finishing time against the table as it stands on disk, ask for
// a name (in one of the window's dialogs), and enter the row in its file at once, so that the record outlives a run that ends
// without a clean close. `active` is the active game mode, or nothing when no game is on (the empty
// times are filled all the same). A record that no folder takes is told to the player.
void EnterHighScore(Chart& chart, RunScores& run, std::optional<GameMode> active, platform::Dialogs& dialogs);

// Read the four tables into the score columns / write the changed ones back, in the modes' order. Each
// file is read on its own: one that is missing or damaged leaves only its own column as it was.
// The load starts `run` afresh.
void LoadAllTables(Chart& chart, RunScores& run);
void SaveAllTables(Chart& chart, RunScores& run);

// Another game changed the mode's table on disk: the column shows the table as the folder it is
// written to holds it now, with this run's rows ranked in. Nothing changes when that folder holds
// no whole file.
void ShowTableOnDisk(Chart& chart, RunScores& run, GameMode mode);

} // namespace scores
