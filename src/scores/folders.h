#pragma once
// Where the tables are kept: the one boundary between the game's score columns and the files.
// Load the four tables, enter a row, bring the rows kept per user, and say what could not be
// saved; the folder, lock and file policy stays behind it.
//
// The files live in one folder shared by all users: the class folder that /etc/velmor08.conf
// names (it may lie on a network share), else VELMOR08_SCORE_DIR at build time. Where an install
// set it up, only its set-group-id score writer changes them: the game reads them, and hands every
// row for them to the writer. Elsewhere (an install without root, a folder an administrator opened)
// the game writes them itself, where the player may. The game never creates that folder: without
// it (a build tree), or where this user cannot write there, the tables are kept in the per-user
// application data folder instead, the user's alone, and that is said once a run on standard
// error. The folder the tables are written to is read first; the other one is read when a file is
// not whole or not there. Every call on the shared folder runs off the window's thread with a time
// limit (scores/share.h): a share that stops answering never holds the window up.
//
// A row that could not reach the shared folder (busy, full, not writable, not answering) is kept in
// the per-user table and listed for the shared folder (scores/kept.h). A later run of the user
// brings it there at its start, or at its end, waiting for the writer half a second at most.
//
// Several games may share a folder at once. Every write takes the folder's lock, reads the file as
// it stands now and ranks the row into it, so a row another game wrote is never lost to a game
// that loaded its tables earlier.
#include "platform/textfile.h"
#include "rankrules/classconfig.h"
#include "scores/ranking.h"
#include "scores/share.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace scores {

// How long a save waits for another game to release the folder's lock before it keeps the row
// in the per-user folder instead.
constexpr std::chrono::milliseconds kLockWait{3000};

// Where a run keeps its tables.
struct Places {
    QString shared;  // the folder all players share
    QString perUser; // this user's folder; empty when there is none
    QString writer;  // the score writer; used when it is installed set-group-id
    std::chrono::milliseconds lockWait = kLockWait;
    const platform::testing::WriteFaults* faults = nullptr; // a test's, for the writes to meet
    // Every call on the shared folder goes through it, so that a share that stops answering never
    // holds the window up (scores/share.h). Copies of the places share it.
    std::shared_ptr<ShareGuard> share = std::make_shared<ShareGuard>();
};

// The places of the installed game: the shared folder it was built for, this user's application
// data folder, and the score writer installed beside the game. The application's name names the
// per-user folder: ask once the application is prepared (platform/app.h).
Places InstalledPlaces();
// What the lab's administrator set for this machine (/etc/velmor08.conf as installed): the class's
// folder and the games offered.
rankrules::ClassConfig InstalledClassConfig();

// What one run has done beyond what the files hold.
struct RunScores {
    Places places;                           // handed in before the load, which keeps them
    bool timesFilled = false;                // a completed game filled the empty times
    PerMode<QList<Row>> entered;             // the rows entered in this run
    PerMode<QList<Row>> unsaved;             // entered rows that no folder took yet
    QSet<QString> told;                      // what was said on standard error
    // Where a word for the player goes without holding up the game (the status bar): that a record
    // waits in the per-user folder for the shared table, and that it has reached it. Kept by the load.
    std::function<void(const QString&)> tellPlayer;
};

// The four tables as the score columns show them.
using Columns = PerMode<Table>;

// Starts `run` afresh in its places and reads each mode's table from the first folder that holds a whole file of
// it; a mode whose files are missing or damaged keeps its column. Then brings the rows earlier runs
// kept per user to the shared table, when its lock can be had soon.
void LoadTables(Columns& columns, RunScores& run);

// Enters the row in the mode's table: in the shared folder, else kept per user. The column then
// shows the table with the row. Returns what the player is to be told when no folder took the
// record, else an empty text.
QString EnterRow(Columns& columns, RunScores& run, GameMode mode, const Row& row);

// At the end of a run: tries again the rows no folder took, writes the tables where the game
// writes them itself (the first run creates the files; a completed game fills the empty times),
// and brings the rows kept per user.
void SaveTables(Columns& columns, RunScores& run);

// The mode's table in one of the places' folders, when it holds a whole one. The shared folder is
// read off the window's thread: nothing when the share does not answer.
std::optional<Table> ReadTableIn(const Places& places, const QString& folder, GameMode mode);

// The mode's table as the folder it is written to holds it now, with the rows kept per user ranked
// in; the column when that folder holds no whole file.
Table CurrentTable(const Table& column, const RunScores& run, GameMode mode);

// The folders that can hold the tables: the shared one, then the per-user one (empty when the
// platform has none).
QStringList TableFolders(const Places& places);

} // namespace scores
