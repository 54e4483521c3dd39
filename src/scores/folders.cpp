#include "scores/folders.h"

#include "platform/folderlock.h"
#include "scores/kept.h"
#include "scores/scorefile.h"
#include "scores/writes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using platform::FolderLock;

namespace scores {
namespace {

static_assert(std::string_view(platform::kLockFileName) == rankrules::kLockFileName);

// What the player is told, in the player's language.
QString Tr(const char* text) { return QCoreApplication::translate("Scores", text); }

bool UsesWriter(const Places& places) { return IsSetGroupId(places.writer); }

// How long a new record waits for the writer; and how long, in all, the start and the end of a
// game wait for the writers that bring kept rows and retry unsaved ones. What is not brought by
// then stays kept for a later game.
constexpr std::chrono::milliseconds kWriterTimeout{15000};
constexpr std::chrono::milliseconds kWriterWaitAtStartOrEnd{500};
using WriterDeadline = std::optional<std::chrono::steady_clock::time_point>;

// Whether this user may write the shared folder itself. The game never creates it: only an
// install lays it out, and a folder a game made would be open to everyone (or to no one but the
// user who made it). Without it, as in a build tree, the tables are kept per user.
bool SharedFolderWritable(const Places& places)
{
    const QByteArray folder = QFile::encodeName(places.shared);
    if (folder.isEmpty())
        return false;
    return places.share
        ->Run<bool>([folder] {
            struct stat info {};
            return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode)
                   && ::access(folder.constData(), W_OK | X_OK) == 0;
        })
        .value_or(false);
}

// Whether the shared folder is there; nothing when the share does not answer.
std::optional<bool> SharedFolderAnswer(const Places& places)
{
    return places.share->Run<bool>([folder = places.shared] { return QFileInfo(folder).isDir(); });
}

// Whether the shared folder is there, as far as it answers; a share that does not answer counts as
// there (its records are kept until it answers again).
bool SharedFolderThere(const Places& places) { return SharedFolderAnswer(places).value_or(true); }


// A write of the game's own into the shared folder, off the window's thread, waited for as long
// as its lock may take and a little more.
Result WriteShared(const Places& places, GameMode mode, const TableFor& tableFor)
{
    const QString folder = places.shared;
    const auto wait = places.lockWait;
    const auto* faults = places.faults;
    return places.share
        ->Run<Result>([=] { return WriteTable(folder, mode, tableFor, wait, faults); }, wait + kShareCallLimit)
        .value_or(Result{Outcome::Away});
}

// Makes the per-user folder when it is missing, and keeps it the user's alone (0700): no other
// user may take its lock, nor write the rows it keeps for the shared folder, even where users
// share a primary group. Files written there are then the user's alone too (platform/textfile.h).
bool PerUserFolderReady(const Places& places)
{
    if (places.perUser.isEmpty())
        return false;
    if (places.perUser == places.shared)
        return QFileInfo(places.perUser).isDir();
    const QByteArray folder = QFile::encodeName(places.perUser);
    if (::mkdir(folder.constData(), 0700) != 0 && errno == ENOENT) {
        QDir().mkpath(QFileInfo(places.perUser).path());
        ::mkdir(folder.constData(), 0700);
    }
    struct stat info {};
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    if (info.st_uid == ::geteuid() && (info.st_mode & 077) != 0)
        ::chmod(folder.constData(), 0700); // made open by an earlier version
    return true;
}

// Whether rows reach the shared folder at all: through the writer, or written by the game.
bool SharedReachable(const Places& places) { return UsesWriter(places) || SharedFolderWritable(places); }

// Rows are kept for the shared folder only where the per-user folder is another one.
bool KeepsRows(const Places& places) { return !places.perUser.isEmpty() && places.perUser != places.shared; }
QString KeptPath(const Places& places, GameMode mode) { return PathIn(places.perUser, mode) + QStringLiteral(".pending"); }
QList<KeptRow> Kept(const Places& places, GameMode mode)
{
    return KeepsRows(places) ? ReadKeptFile(KeptPath(places, mode)) : QList<KeptRow>();
}

// The table without the rows (the first one equal to each), the rows below moving up.
Table Without(Table table, const QList<Row>& rows)
{
    for (const Row& row : rows) {
        const auto found = std::find(table.begin(), table.end(), row);
        if (found == table.end())
            continue;
        std::move(found + 1, table.end(), found);
        table.back() = {std::string(rankrules::kVacantName), "00", ":00"};
    }
    return table;
}

QList<Row> RowsOf(const QList<KeptRow>& kept)
{
    QList<Row> rows;
    for (const KeptRow& k : kept)
        rows << k.row;
    return rows;
}

// The table a shared file starts from when there is none: the column, without the rows kept for
// the shared folder and the rows no folder took yet, which are each entered there on their own.
Table MissingBase(const Table& column, const RunScores& run, GameMode mode)
{
    return Without(column, RowsOf(Kept(run.places, mode)) + run.unsaved[mode]);
}

// ---- what is said ----

void Tell(RunScores& run, const QString& message)
{
    if (run.told.contains(message))
        return;
    run.told.insert(message);
    qWarning().noquote() << message;
}

void TellPlayer(const RunScores& run, const QString& news)
{
    if (run.tellPlayer)
        run.tellPlayer(news);
}

// What is said of each outcome: on standard error (the folder or file, then the per-user folder),
// and to the player as the cause, after the name of the folder or file.
struct Said {
    const char* log;
    const char* cause;
    bool ofFile; // said of the table's file rather than of the folder
};
Said SaidOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Busy:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: another game kept the score folder %1 locked; keeping the high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "another game kept the score folder locked"), false};
    case Outcome::DiskFull:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: the disk of the score folder %1 is full; keeping the high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "the disk is full"), false};
    case Outcome::NotAFile:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: %1 is not a plain file; keeping its high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "not a plain file"), true};
    case Outcome::CopyBlocked:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: %1 is damaged, and a folder stands where its copy is to be kept; keeping its high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "damaged, and a folder stands where its copy is to be kept"), true};
    case Outcome::Away:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: the score folder %1 does not answer; keeping the high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "the score folder does not answer"), false};
    case Outcome::NotSetUp:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: the score folder %1 is not set up for the score writer; keeping the high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "the score folder is not set up (reinstalling the game sets it up)"), false};
    default:
        return {QT_TRANSLATE_NOOP("Scores", "velmor08: cannot write the score folder %1; keeping the high scores in %2"),
                QT_TRANSLATE_NOOP("Scores", "cannot write the score folder"), false};
    }
}

QString CauseOf(const Result& result)
{
    if (result.outcome == Outcome::Failed && result.error != 0)
        return QString::fromLocal8Bit(std::strerror(result.error));
    return Tr(SaidOf(result.outcome).cause);
}

// Says why the folder did not take the mode's table: on standard error when `log` (a shared
// folder's trouble, once a run), and as a line of `causes` for the player.
void Note(RunScores& run, QStringList& causes, const Result& result, const QString& folder, GameMode mode, bool log)
{
    const Said said = SaidOf(result.outcome);
    const QString where = said.ofFile ? PathIn(folder, mode) : folder;
    if (log)
        Tell(run, Tr(said.log).arg(where, run.places.perUser));
    const QString line = Tr(QT_TRANSLATE_NOOP("Scores", "%1: %2.")).arg(where, CauseOf(result));
    if (!causes.contains(line))
        causes << line;
}

void TellLost(RunScores& run, GameMode mode)
{
    Tell(run, Tr(QT_TRANSLATE_NOOP("Scores", "velmor08: cannot save the high scores to %1")).arg(PathIn(run.places.perUser, mode)));
}

// ---- writing rows ----

TableFor Entering(const Row& row, const Table& ifMissing)
{
    return [row, ifMissing](const std::optional<Table>& onDisk) { return rankrules::MergeEntries(onDisk.value_or(ifMissing), {row}, true); };
}

// Enters the row in the shared folder's table: by the writer where it is installed, else itself.
// A writer run at the start or the end of a game waits at most until the deadline: a writer that
// another one holds up (stopped while it held the lock) keeps no window from opening or closing.
Result EnterShared(const RunScores& run, GameMode mode, const Row& row, const Table& ifMissing,
                   const WriterDeadline& deadline = std::nullopt)
{
    const Places& places = run.places;
    if (UsesWriter(places)) {
        if (!SharedFolderAnswer(places))
            return {Outcome::Away}; // the writer would hang on it too
        auto timeout = kWriterTimeout;
        if (deadline)
            timeout = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
        if (timeout <= std::chrono::milliseconds(0))
            return {Outcome::Busy};
        return RunWriter(places.writer, mode, row, timeout);
    }
    if (!SharedFolderWritable(places))
        return {places.share->away() ? Outcome::Away : Outcome::NotWritable};
    return WriteShared(places, mode, Entering(row, ifMissing));
}

// Lists the row for the shared folder in the side file, under the per-user folder's lock. At most a
// table's worth: the one that would rank lowest (the slowest, and of equal times the one entered
// first) drops out.
void ListKept(const Places& places, GameMode mode, const Row& row)
{
    const FolderLock lock(places.perUser, places.lockWait);
    if (!lock.held())
        return; // the row stays in the per-user table
    QList<KeptRow> rows = ReadKeptFile(KeptPath(places, mode));
    rows.append({row, NewKeptId(), -1});
    while (rows.size() > kRanks) {
        qsizetype slowest = 0;
        for (qsizetype i = 1; i < rows.size(); ++i)
            if (TimeValue(rows[i].row) > TimeValue(rows[slowest].row))
                slowest = i;
        rows.removeAt(slowest);
    }
    WriteKeptFile(KeptPath(places, mode), rows, places.faults);
}

// Keeps the row in the per-user table, listed for the shared folder.
Result KeepPerUser(const RunScores& run, GameMode mode, const Row& row, const Table& ifMissing)
{
    const Places& places = run.places;
    if (places.perUser.isEmpty() || places.perUser == places.shared)
        return {Outcome::NotWritable};
    PerUserFolderReady(places);
    const Result result = WriteTable(places.perUser, mode, Entering(row, ifMissing), places.lockWait, places.faults);
    if (result.done() && KeepsRows(places))
        ListKept(places, mode, row);
    return result;
}

enum class Took { Shared, PerUser, Nothing };

// Saves an entered row: in the shared folder, else kept per user. When neither took it, `causes`
// says why.
Took SaveRow(RunScores& run, GameMode mode, const Row& row, const Table& before, QStringList& causes,
             const WriterDeadline& deadline = std::nullopt)
{
    const Result shared = EnterShared(run, mode, row, MissingBase(before, run, mode), deadline);
    if (shared.done())
        return Took::Shared;
    Note(run, causes, shared, run.places.shared, mode, true);
    const Result kept = KeepPerUser(run, mode, row, before);
    if (kept.done())
        return Took::PerUser;
    Note(run, causes, kept, run.places.perUser, mode, false);
    TellLost(run, mode);
    return Took::Nothing;
}

// ---- bringing kept rows ----

// Brings the mode's kept rows to the shared table, one at a time, in the order they were kept.
// Before each is sent, the side file notes how many equal rows the table holds: should the game
// end before the row leaves the list, the next one sees that it arrived.
void BringKeptOfMode(const Table& column, RunScores& run, GameMode mode, const WriterDeadline& deadline)
{
    const Places& places = run.places;
    const QString path = KeptPath(places, mode);
    QList<KeptRow> kept = ReadKeptFile(path);
    const Table ifMissing = Without(column, RowsOf(kept));
    QList<Row> brought;
    while (!kept.isEmpty()) {
        KeptRow& next = kept.first();
        if (places.share->away())
            break;
        const std::optional<Table> table = ReadTableIn(places, places.shared, mode);
        if (!(table && Arrived(next, *table))) {
            next.heldBefore = table ? CountIn(*table, next.row) : 0;
            if (!WriteKeptFile(path, kept, places.faults) || !EnterShared(run, mode, next.row, ifMissing, deadline).done())
                break;
        }
        brought << next.row;
        kept.removeFirst();
    }
    if (brought.isEmpty() || !WriteKeptFile(path, kept, places.faults))
        return;
    TellPlayer(run, Tr(QT_TRANSLATE_NOOP("Scores", "Your record kept on this computer has reached the shared high-score table.")));
    // Now in the shared table, they leave the per-user one.
    const QString perUserTable = PathIn(places.perUser, mode);
    if (const std::optional<Table> table = ReadScoreFile(perUserTable))
        if (const Table left = Without(*table, brought); left != *table)
            WriteScoreFile(perUserTable, left, nullptr, places.faults);
}

void BringKept(const Columns& columns, RunScores& run, std::chrono::milliseconds wait, const WriterDeadline& deadline)
{
    if (!KeepsRows(run.places) || !SharedReachable(run.places))
        return;
    const FolderLock lock(run.places.perUser, wait);
    if (!lock.held())
        return; // another game of this user brings them
    for (const GameMode mode : rankrules::kAllModes)
        BringKeptOfMode(columns[mode], run, mode, deadline);
}

// ---- whole tables, where the game writes them itself ----

// Writes the mode's table into the first folder that takes it: the file as it stands (its empty
// times filled after a completed game), or the column where there is none.
void WriteWholeTable(Columns& columns, RunScores& run, GameMode mode, const QStringList& folders)
{
    QStringList causes;
    for (const QString& folder : folders) {
        const bool shared = folder == run.places.shared;
        const Table base = shared ? MissingBase(columns[mode], run, mode) : columns[mode];
        const TableFor tableFor = [base, filled = run.timesFilled](const std::optional<Table>& onDisk) {
            Table table = onDisk.value_or(base);
            if (onDisk && filled)
                FillEmptyTimes(table);
            return table;
        };
        const Result result = shared ? WriteShared(run.places, mode, tableFor)
                                     : WriteTable(folder, mode, tableFor, run.places.lockWait, run.places.faults);
        if (result.done())
            return;
        Note(run, causes, result, folder, mode, shared);
    }
    TellLost(run, mode);
}

void WriteWholeTables(Columns& columns, RunScores& run)
{
    const Places& places = run.places;
    QStringList folders;
    if (SharedFolderWritable(places))
        folders << places.shared;
    else
        Tell(run, Tr(SaidOf(Outcome::NotWritable).log).arg(places.shared, places.perUser));
    if (PerUserFolderReady(places))
        folders << places.perUser;
    for (const GameMode mode : rankrules::kAllModes)
        WriteWholeTable(columns, run, mode, folders);
}

// ---- reading ----

// Reads each mode's table from the first folder that holds a whole file of it, each folder under
// its shared lock where it can be had, so no file is caught between the renames of a repair; a
// game that holds a lock too long is read without it. The shared folder is read off the window's
// thread: a share that does not answer gives nothing, and the per-user tables are read instead.
void ReadTables(Columns& columns, const QStringList& folders, const Places& places, std::chrono::milliseconds wait)
{
    using Tables = PerMode<std::optional<Table>>;
    std::vector<Tables> read;
    for (const QString& folder : folders) {
        // The writer's folder has a lock of its own kind.
        const bool lock = !(folder == places.shared && UsesWriter(places));
        const auto readAll = [folder, lock, wait] {
            std::unique_ptr<FolderLock> held;
            if (lock)
                held = std::make_unique<FolderLock>(folder, wait, FolderLock::Kind::Shared);
            Tables tables;
            for (const GameMode mode : rankrules::kAllModes)
                tables[mode] = ReadScoreFile(PathIn(folder, mode));
            return tables;
        };
        read.push_back(folder == places.shared ? places.share->Run<Tables>(readAll, wait + kShareCallLimit).value_or(Tables{})
                                               : readAll());
    }
    for (const GameMode mode : rankrules::kAllModes) {
        for (const Tables& tables : read) {
            if (tables[mode]) {
                columns[mode] = *tables[mode]; // the column changes only once the whole file is in hand
                break;
            }
        }
    }
}

} // namespace

rankrules::ClassConfig InstalledClassConfig()
{
    // Read as the score writer reads it, so that the game writes the folder the writer writes.
    return rankrules::ReadClassConfigFile(VELMOR08_CONFIG_FILE, true);
}

Places InstalledPlaces()
{
    // A lab's administrator may name the class's folder, on its file server, for every machine.
    QString shared = QString::fromStdString(InstalledClassConfig().scoreFolder);
    if (shared.isEmpty())
        shared = QStringLiteral(VELMOR08_SCORE_DIR);
    return {shared, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QCoreApplication::applicationDirPath() + QStringLiteral("/" VELMOR08_WRITER_FROM_GAME), kLockWait};
}

void LoadTables(Columns& columns, RunScores& run)
{
    RunScores fresh;
    fresh.places = std::move(run.places);
    fresh.tellPlayer = std::move(run.tellPlayer);
    run = std::move(fresh);
    const Places& places = run.places;
    if (QFileInfo::exists(places.perUser))
        PerUserFolderReady(places); // closed to others, also where an earlier version left it open
    const bool shared = SharedReachable(places);
    if (!shared)
        Tell(run, Tr(SaidOf(Outcome::NotWritable).log).arg(places.shared, places.perUser));
    // The folder the tables are written to comes first.
    QStringList folders{places.shared};
    if (!places.perUser.isEmpty()) {
        if (shared)
            folders.append(places.perUser);
        else
            folders.prepend(places.perUser);
    }
    // The start waits less for a lock than a save does.
    const auto wait = std::min(places.lockWait, std::chrono::milliseconds(500));
    ReadTables(columns, folders, places, wait);
    if (places.share->away())
        Tell(run, Tr(SaidOf(Outcome::Away).log).arg(places.shared, places.perUser));
    if (!shared)
        return;
    // Rows an earlier run kept per user go to the shared table now, if the lock can be had soon.
    BringKept(columns, run, wait, std::chrono::steady_clock::now() + kWriterWaitAtStartOrEnd);
    for (const GameMode mode : rankrules::kAllModes)
        columns[mode] = CurrentTable(columns[mode], run, mode);
}

QString EnterRow(Columns& columns, RunScores& run, GameMode mode, const Row& row)
{
    run.timesFilled = true;
    run.entered[mode] << row;
    const Table before = columns[mode];
    QStringList causes;
    const Took took = SaveRow(run, mode, row, before, causes);
    // The table as it is now where the row went; a row kept elsewhere is shown in the column.
    columns[mode] = took == Took::Shared ? CurrentTable(before, run, mode) : rankrules::MergeEntries(before, {row}, false);
    // Shown in the column all the same: the player is told it is not in the shared table yet.
    if (took == Took::PerUser && KeepsRows(run.places) && SharedFolderThere(run.places))
        TellPlayer(run, Tr(QT_TRANSLATE_NOOP("Scores", "Your record waits on this computer: the shared high-score table could not take it now. It will reach it by itself.")));
    if (took != Took::Nothing)
        return {};
    run.unsaved[mode] << row;
    return Tr(QT_TRANSLATE_NOOP("Scores", "Your record could not be saved.\n%1")).arg(causes.join(QLatin1Char('\n')));
}

void SaveTables(Columns& columns, RunScores& run)
{
    // A row no folder took is tried again; the player was told of it when it was entered.
    const WriterDeadline deadline = std::chrono::steady_clock::now() + kWriterWaitAtStartOrEnd;
    for (const GameMode mode : rankrules::kAllModes) {
        const Table before = MissingBase(columns[mode], run, mode);
        const QList<Row> rows = std::exchange(run.unsaved[mode], {});
        for (const Row& row : rows) {
            QStringList causes;
            if (SaveRow(run, mode, row, before, causes, deadline) == Took::Nothing)
                run.unsaved[mode] << row;
        }
    }
    if (!UsesWriter(run.places))
        WriteWholeTables(columns, run);
    BringKept(columns, run, run.places.lockWait, deadline);
    for (const GameMode mode : rankrules::kAllModes)
        columns[mode] = CurrentTable(columns[mode], run, mode);
}

std::optional<Table> ReadTableIn(const Places& places, const QString& folder, GameMode mode)
{
    const QString path = PathIn(folder, mode);
    if (folder != places.shared)
        return ReadScoreFile(path);
    return places.share->Run<std::optional<Table>>([path] { return ReadScoreFile(path); }).value_or(std::nullopt);
}

Table CurrentTable(const Table& column, const RunScores& run, GameMode mode)
{
    const Places& places = run.places;
    const bool shared = SharedReachable(places);
    const QString folder = shared ? places.shared : places.perUser;
    const std::optional<Table> onDisk = folder.isEmpty() ? std::nullopt : ReadTableIn(places, folder, mode);
    if (!onDisk)
        return column;
    Table table = *onDisk;
    if (run.timesFilled)
        FillEmptyTimes(table);
    QList<Row> notYetThere = run.unsaved[mode];
    if (shared)
        for (const KeptRow& kept : Kept(places, mode))
            if (!Arrived(kept, *onDisk))
                notYetThere << kept.row;
    return MergeEntries(table, notYetThere, false);
}

QStringList TableFolders(const Places& places) { return {places.shared, places.perUser}; }

} // namespace scores
