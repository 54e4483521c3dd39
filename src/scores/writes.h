#pragma once
// The two ways a row reaches a table file: written by the game itself under the folder's lock
// (a folder the player may write, as a build tree or an install without root has it), or by the
// set-group-id score writer, the only way into the shared folder where the package set it up.
#include "platform/textfile.h"
#include "scores/ranking.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace scores {

// What became of a write, in the order of the score writer's exit statuses (0 to 8).
enum class Outcome {
    Saved,       // the file holds the table (or the row) now
    NoPlace,     // the row earns no place in the table as it stands now; nothing changed
    Refused,     // the writer refused its arguments
    Busy,        // another game held the folder's lock for the whole wait
    DiskFull,    // the disk (or the quota) is full
    NotAFile,    // a folder or a link stands at the table's name
    CopyBlocked, // the table is damaged, and a folder stands where its copy should go
    NotSetUp,    // the folder, its lock or a file the writer needs is missing or cannot be opened
    Failed,      // any other failure; `error` says which, when it is known
    NotWritable, // the game may not write the folder (no writer's exit status)
    Away,        // the folder is on a share that does not answer now (no writer's exit status)
};
struct Result {
    Outcome outcome = Outcome::Saved;
    int error = 0; // errno of a failed step, when known
    bool done() const { return outcome == Outcome::Saved || outcome == Outcome::NoPlace; }
};

// Under the folder's lock: the table that `tableFor` makes of the file as it stands (nothing when
// there is no whole one), written to the mode's file unless it already holds it.
using TableFor = std::function<Table(const std::optional<Table>& onDisk)>;
Result WriteTable(const QString& folder, GameMode mode, const TableFor& tableFor, std::chrono::milliseconds wait,
                  const platform::testing::WriteFaults* faults = nullptr);

// Whether the program at the path is an installed score writer: a plain file, set-group-id.
bool IsSetGroupId(const QString& path);

// Runs the writer to enter the row in the mode's table of its folder, waiting for it at most the
// timeout: a writer still running then is ended, and the outcome is Busy (a writer is held up
// only by another one that holds the folder's lock).
Result RunWriter(const QString& writer, GameMode mode, const Row& row, std::chrono::milliseconds timeout);

} // namespace scores
