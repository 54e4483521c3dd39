// velmor08-scores: the teacher's command for the class's high-score tables, in the folder that
// /etc/velmor08.conf names (or the game's own folder without it).
//
//   velmor08-scores show [MODE]       the tables, or one (MODE 0 to 3 or its file name)
//   velmor08-scores export            every record as CSV: mode,rank,name,minutes,seconds
//   velmor08-scores remove MODE RANK  removes a record    } done by the set-group-id score writer,
//   velmor08-scores clear MODE|all    empties tables      } which allows them to root and the
//   velmor08-scores log               who entered what    } teachers' group only
//   velmor08-scores init FOLDER       lays out a class folder as the package does (as root)
//
// It runs with the rights of whoever runs it: it reads the tables (readable by everyone) itself,
// and what changes them or reads the writer's log it asks of the writer, whose exit status it
// turns into a message. Exit status: 0 done, 1 a table or the folder could not be read or the
// writer could not be run, 2 arguments refused, 9 not allowed; otherwise the writer's status.
#include "rankrules/classconfig.h"
#include "rankrules/rules.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <grp.h>
#include <unistd.h>

using rankrules::GameMode;

namespace {

enum Status { kDone = 0, kTrouble = 1, kRefused = 2, kNotAllowed = 9 };

// The writer's exit statuses that this command turns into words (writer/writer.cpp).
enum WriterStatus { kNoRecord = 1, kBusy = 3, kDiskFull = 4, kNotAFile = 5, kCopyBlocked = 6, kNotSetUp = 7, kFailed = 8 };

// A writer that has not answered by then is given up: the file server may have stopped answering.
constexpr int kWriterWaitMs = 60000;
// The set-up waits up to 10 s for the folder's lock, and more on a slow share.
constexpr int kSetUpWaitMs = 120000;
// The writer's log is cut to 256 KiB; anything much larger is not its log.
constexpr qint64 kMaxLogRead = 4 * 1024 * 1024;

const char* const kUsage =
    "usage: velmor08-scores show [MODE]       the tables, or one: MODE 0 to 3 or its file name\n"
    "       velmor08-scores export            every record as CSV: mode,rank,name,minutes,seconds\n"
    "       velmor08-scores remove MODE RANK  removes the record at RANK (1 to 9)\n"
    "       velmor08-scores clear MODE|all    empties a table, or all four\n"
    "       velmor08-scores log               who entered which record\n"
    "       velmor08-scores init FOLDER       lays out a class folder (as root)\n"
    "remove, clear and log are allowed to root and to the teachers' group (Teachers= in " VELMOR08_CONFIG_FILE ").\n";

void Out(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }
void OutText(const QString& text) { Out(text.toUtf8().toStdString()); }
void Say(const QString& text) { std::fprintf(stderr, "velmor08-scores: %s\n", text.toUtf8().constData()); }

// A program's path compiled in: absolute, or relative to this command's folder, as installed.
QString Beside(const char* path)
{
    const QString given = QString::fromUtf8(path);
    return QDir::cleanPath(QDir::isAbsolutePath(given) ? given
                                                       : QCoreApplication::applicationDirPath() + QLatin1Char('/') + given);
}

struct Setting {
    rankrules::ClassConfig config;
    QString folder;
    QString writer = Beside(VELMOR08_SCORES_WRITER);
};

// A mode's caption without its access key: "Play Common Elements".
std::string Caption(GameMode mode)
{
    std::string caption = rankrules::Mode(mode).caption;
    std::erase(caption, '&');
    return caption;
}

std::optional<GameMode> ModeOf(const QString& text)
{
    for (const GameMode mode : rankrules::kAllModes)
        if (text == QString::number(rankrules::ModeNumber(mode))
            || text == QString::fromUtf8(rankrules::Mode(mode).fileName))
            return mode;
    return std::nullopt;
}

// ---- the tables ----

struct Read {
    std::optional<rankrules::Table> table;
    QString trouble; // why there is no table; empty for a table not written yet
};

Read ReadTable(const QString& folder, GameMode mode)
{
    QFile file(folder + QLatin1Char('/') + QString::fromUtf8(rankrules::Mode(mode).fileName));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot be read: ") + file.errorString()};
    const QByteArray bytes = file.read(rankrules::kMaxFileBytes);
    std::optional<rankrules::Table> table = rankrules::TableFromBytes(std::string_view(bytes.constData(), bytes.size()));
    if (!table)
        return {std::nullopt, QStringLiteral("not a whole table (the next record entered sets it aside)")};
    rankrules::FillEmptyTimes(*table);
    return {table, {}};
}

// "03:07"
std::string TimeOf(const rankrules::Row& row) { return row.minutes + row.seconds; }

int ShowTable(const Setting& s, GameMode mode)
{
    Out(Caption(mode) + " (mode " + std::to_string(rankrules::ModeNumber(mode)) + ", "
        + std::string(rankrules::Mode(mode).fileName) + ")\n");
    const Read read = ReadTable(s.folder, mode);
    if (!read.table) {
        OutText(read.trouble.isEmpty() ? QStringLiteral("  no records yet\n") : QStringLiteral("  ") + read.trouble + QLatin1Char('\n'));
        return read.trouble.isEmpty() ? kDone : kTrouble;
    }
    bool any = false;
    for (int rank = 1; rank <= rankrules::kRanks; ++rank) {
        const rankrules::Row& row = (*read.table)[rank - 1];
        if (rankrules::IsVacant(row))
            continue;
        any = true;
        Out("  " + std::to_string(rank) + "  " + TimeOf(row) + "  " + row.name + "\n");
    }
    if (!any)
        Out("  no records yet\n");
    return kDone;
}

bool FolderThere(const Setting& s)
{
    if (QFileInfo(s.folder).isDir())
        return true;
    Say(QStringLiteral("the class folder %1 is not there (or cannot be reached)").arg(s.folder));
    return false;
}

int Show(const Setting& s, const std::optional<GameMode>& only)
{
    if (!FolderThere(s))
        return kTrouble;
    OutText(QStringLiteral("Class folder: %1\n").arg(s.folder));
    int status = kDone;
    for (const GameMode mode : rankrules::kAllModes) {
        if (only && mode != *only)
            continue;
        Out("\n");
        status = std::max(status, ShowTable(s, mode));
    }
    return status;
}

// A CSV field as RFC 4180 has it: quoted when it holds a comma, a quote or a line break, its
// quotes doubled. A text that a spreadsheet would take for a formula (it starts with = + - @ or a
// tab) gets a leading apostrophe, so that a name a pupil chose never runs as one.
std::string CsvField(std::string text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        text.insert(0, 1, '\'');
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

int Export(const Setting& s)
{
    if (!FolderThere(s))
        return kTrouble;
    int status = kDone;
    Out("mode,rank,name,minutes,seconds\r\n");
    for (const GameMode mode : rankrules::kAllModes) {
        const Read read = ReadTable(s.folder, mode);
        if (!read.table && !read.trouble.isEmpty()) {
            Say(QString::fromUtf8(rankrules::Mode(mode).fileName) + QStringLiteral(": ") + read.trouble);
            status = kTrouble;
        }
        if (!read.table)
            continue;
        for (int rank = 1; rank <= rankrules::kRanks; ++rank) {
            const rankrules::Row& row = (*read.table)[rank - 1];
            if (rankrules::IsVacant(row))
                continue;
            const std::string seconds = row.seconds.starts_with(':') ? row.seconds.substr(1) : row.seconds;
            Out(std::to_string(rankrules::ModeNumber(mode)) + ',' + std::to_string(rank) + ',' + CsvField(row.name)
                + ',' + CsvField(row.minutes) + ',' + CsvField(seconds) + "\r\n");
        }
    }
    return status;
}

// ---- what the writer does ----

struct WriterRun {
    bool ran = false; // to its end, with a status
    int status = kTrouble;
    QByteArray output;
};

// Runs the score writer with `arguments`; its standard error goes to this command's. A writer
// that cannot be run, stops on a signal or does not answer is said here, and did not run.
WriterRun RunWriter(const Setting& s, const QStringList& arguments)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    writer.setStandardInputFile(QProcess::nullDevice());
    writer.start(s.writer, arguments);
    if (!writer.waitForStarted()) {
        Say(QStringLiteral("the score writer %1 cannot be run: %2").arg(s.writer, writer.errorString()));
        return {};
    }
    QByteArray output;
    const auto deadline = QDeadlineTimer(kWriterWaitMs);
    while (writer.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        const int wait = int(std::max<qint64>(1, deadline.remainingTime()));
        if (!writer.waitForReadyRead(wait) && writer.state() != QProcess::NotRunning)
            writer.waitForFinished(wait);
        output += writer.readAllStandardOutput();
        if (output.size() > kMaxLogRead) {
            writer.kill();
            writer.waitForFinished();
            Say(QStringLiteral("the score writer wrote more than %1 MiB; not read").arg(kMaxLogRead >> 20));
            return {};
        }
    }
    if (writer.state() != QProcess::NotRunning) {
        writer.kill();
        writer.waitForFinished();
        Say(QStringLiteral("the score writer did not finish in %1 s: is the file server of %2 answering?")
                .arg(kWriterWaitMs / 1000)
                .arg(s.folder));
        return {};
    }
    output += writer.readAllStandardOutput();
    if (writer.exitStatus() != QProcess::NormalExit) {
        Say(QStringLiteral("the score writer stopped before it finished; nothing more was done"));
        return {};
    }
    return {true, writer.exitCode(), output};
}

// What the writer's status means to the teacher, for `what` ("remove rank 3 of Play All").
QString WriterWords(int status, const QString& what, const Setting& s)
{
    switch (status) {
    case kNoRecord:
        return QStringLiteral("could not %1: it holds no record; nothing changed").arg(what);
    case kRefused:
        return QStringLiteral("the score writer refused to %1; nothing changed").arg(what);
    case kBusy:
        return QStringLiteral("could not %1: a game held the class folder's lock for 3 s; nothing changed, try again").arg(what);
    case kDiskFull:
        return QStringLiteral("could not %1: the disk of the class folder is full; nothing changed").arg(what);
    case kNotAFile:
        return QStringLiteral("could not %1: something that is not a plain file stands at a table's name in %2; "
                              "as root, velmor08-scores init %2 sets it aside")
            .arg(what, s.folder);
    case kCopyBlocked:
        return QStringLiteral("could not %1: the table is damaged and folders stand at every name its copy could take")
            .arg(what);
    case kNotSetUp:
        return QStringLiteral("could not %1: the class folder %2 is not set up for the score writer; "
                              "as root: velmor08-scores init %2")
            .arg(what, s.folder);
    case kFailed:
        return QStringLiteral("could not %1: the score writer failed").arg(what);
    case kNotAllowed:
        if (s.config.teachers.empty())
            return QStringLiteral("not allowed to %1: only root may do this, as no teachers' group is named "
                                  "(Teachers= in %2); nothing changed")
                .arg(what, QStringLiteral(VELMOR08_CONFIG_FILE));
        return QStringLiteral("not allowed to %1: only root and the members of the group %2 may do this; "
                              "nothing changed")
            .arg(what, QString::fromStdString(s.config.teachers));
    default:
        return QStringLiteral("could not %1: the score writer ended with status %2").arg(what).arg(status);
    }
}

// The writer's status as this command's, with its words said.
int Outcome(const WriterRun& run, const QString& what, const Setting& s)
{
    if (!run.ran)
        return kTrouble;
    if (run.status != kDone)
        Say(WriterWords(run.status, what, s));
    return run.status;
}

std::optional<int> RankOf(const QString& text)
{
    if (text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9'))
        return text[0].unicode() - '0';
    return std::nullopt;
}

QString ModeArgument(GameMode mode) { return QString::number(rankrules::ModeNumber(mode)); }

int Remove(const Setting& s, GameMode mode, int rank)
{
    const QString what = QStringLiteral("remove rank %1 of %2").arg(rank).arg(QString::fromStdString(Caption(mode)));
    const int status = Outcome(RunWriter(s, {QStringLiteral("--remove"), ModeArgument(mode), QString::number(rank)}), what, s);
    if (status != kDone)
        return status;
    OutText(QStringLiteral("Removed rank %1. The table now:\n\n").arg(rank));
    ShowTable(s, mode);
    return kDone;
}

int Clear(const Setting& s, const std::optional<GameMode>& only)
{
    for (const GameMode mode : rankrules::kAllModes) {
        if (only && mode != *only)
            continue;
        const QString caption = QString::fromStdString(Caption(mode));
        const int status = Outcome(RunWriter(s, {QStringLiteral("--clear"), ModeArgument(mode)}),
                                   QStringLiteral("clear %1").arg(caption), s);
        if (status != kDone)
            return status; // the tables after it are left as they are
        OutText(QStringLiteral("Cleared %1 (mode %2).\n").arg(caption, ModeArgument(mode)));
    }
    return kDone;
}

// A log line's mode: one digit.
std::optional<GameMode> LogMode(const std::string& field)
{
    if (field.size() == 1 && field[0] >= '0' && field[0] < '0' + rankrules::kModes)
        return GameMode(field[0] - '0');
    return std::nullopt;
}

// The writer's log for people: one entry a line, its fields in columns. A log line is
// tab-separated: time, user id, login, mode, MM:SS, name (last, as a name may hold a tab).
std::string LogForPeople(const QByteArray& log)
{
    struct Entry {
        std::string when, who, table, time, name;
    };
    std::vector<Entry> entries;
    std::vector<std::string> odd;
    size_t whoWidth = 0;
    const rankrules::Lines lines = rankrules::SplitLines(std::string_view(log.constData(), log.size()),
                                                         std::numeric_limits<int>::max(), kMaxLogRead);
    for (const std::string& line : lines.lines) {
        if (line.empty())
            continue;
        std::vector<std::string> fields;
        size_t at = 0;
        while (fields.size() < 5) {
            const size_t tab = line.find('\t', at);
            if (tab == std::string::npos)
                break;
            fields.push_back(rankrules::OneLine(line.substr(at, tab - at)));
            at = tab + 1;
        }
        const std::optional<GameMode> mode = fields.size() == 5 ? LogMode(fields[3]) : std::nullopt;
        if (!mode) {
            odd.push_back(rankrules::OneLine(line));
            continue;
        }
        std::string when = fields[0];
        if (when.size() > 10 && when[10] == 'T')
            when[10] = ' ';
        Entry entry{when, fields[2] + " (" + fields[1] + ")", Caption(*mode), fields[4], rankrules::OneLine(line.substr(at))};
        whoWidth = std::max(whoWidth, entry.who.size());
        entries.push_back(std::move(entry));
    }
    std::string text;
    if (entries.empty() && odd.empty())
        return "No record has been entered through the score writer yet.\n";
    for (const Entry& e : entries)
        text += e.when + "  " + e.who + std::string(whoWidth - e.who.size(), ' ') + "  " + e.time + "  " + e.table
                + ": " + e.name + "\n";
    for (const std::string& line : odd)
        text += "(not an entry) " + line + "\n";
    return text;
}

int Log(const Setting& s)
{
    const WriterRun run = RunWriter(s, {QStringLiteral("--log")});
    const int status = Outcome(run, QStringLiteral("read the log of entries"), s);
    if (status == kDone)
        Out(LogForPeople(run.output));
    return status;
}

// ---- the administrator's set-up ----

int Init(const Setting& s, const QString& folder)
{
    if (::geteuid() != 0) {
        Say(QStringLiteral("not allowed: init lays out the folder as root (sudo velmor08-scores init %1)").arg(folder));
        return kNotAllowed;
    }
    if (!QDir::isAbsolutePath(folder)) {
        Say(QStringLiteral("the class folder is given as an absolute path: %1").arg(folder));
        return kRefused;
    }
    if (!::getgrnam("games")) {
        Say(QStringLiteral("there is no group games on this machine; it owns the class folder"));
        return kTrouble;
    }
    const QString script = Beside(VELMOR08_SCORE_FOLDER_SCRIPT);
    const QString cleaned = QDir::cleanPath(folder);
    QProcess setUp;
    setUp.setProcessChannelMode(QProcess::ForwardedChannels);
    setUp.setStandardInputFile(QProcess::nullDevice());
    setUp.start(QStringLiteral("/bin/sh"), {script, cleaned, s.writer});
    if (!setUp.waitForFinished(kSetUpWaitMs) || setUp.exitStatus() != QProcess::NormalExit || setUp.exitCode() != 0) {
        if (setUp.state() != QProcess::NotRunning) {
            setUp.kill();
            setUp.waitForFinished();
        }
        Say(QStringLiteral("the set-up of %1 did not finish (%2 %3)").arg(cleaned, script, setUp.errorString()));
        return kTrouble;
    }
    OutText(QStringLiteral("The class folder %1 is laid out for the score writer (root:games 0775).\n"
                       "On every machine of the lab, mount the share at %1 and put these lines in %2:\n\n"
                       "[Class]\nScoreFolder=%1\nAllGames=%3\nTeachers=%4\n")
            .arg(cleaned, QStringLiteral(VELMOR08_CONFIG_FILE),
                 s.config.allGames ? QStringLiteral("true") : QStringLiteral("false"),
                 QString::fromStdString(s.config.teachers)));
    return kDone;
}

int Refuse(const QString& why)
{
    if (!why.isEmpty())
        Say(why);
    std::fputs(kUsage, stderr);
    return kRefused;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty())
        return Refuse({});
    if (args.size() == 1 && (args[0] == QLatin1String("--help") || args[0] == QLatin1String("help"))) {
        Out(kUsage);
        return kDone;
    }
    Setting s;
    // Read as the score writer reads it, so that both use the same folder.
    s.config = rankrules::ReadClassConfigFile(VELMOR08_CONFIG_FILE, true);
    for (const std::string& problem : s.config.problems)
        Say(QStringLiteral("warning: ") + QString::fromStdString(problem));
    s.folder = s.config.scoreFolder.empty() ? QStringLiteral(VELMOR08_SCORE_DIR) : QString::fromStdString(s.config.scoreFolder);

    const QString command = args.takeFirst();
    const auto mode = [&](int at) { return at < args.size() ? ModeOf(args[at]) : std::nullopt; };
    if (command == QLatin1String("show") && args.size() <= 1) {
        if (!args.isEmpty() && !mode(0))
            return Refuse(QStringLiteral("no such table: %1").arg(args[0]));
        return Show(s, mode(0));
    }
    if (command == QLatin1String("export") && args.isEmpty())
        return Export(s);
    if (command == QLatin1String("remove") && args.size() == 2) {
        const std::optional<int> rank = RankOf(args[1]);
        if (!mode(0) || !rank)
            return Refuse(QStringLiteral("remove takes a MODE of 0 to 3 (or its file name) and a RANK of 1 to 9"));
        return Remove(s, *mode(0), *rank);
    }
    if (command == QLatin1String("clear") && args.size() == 1) {
        if (args[0] == QLatin1String("all"))
            return Clear(s, std::nullopt);
        if (!mode(0))
            return Refuse(QStringLiteral("clear takes a MODE of 0 to 3 (or its file name), or all"));
        return Clear(s, mode(0));
    }
    if (command == QLatin1String("log") && args.isEmpty())
        return Log(s);
    if (command == QLatin1String("init") && args.size() == 1)
        return Init(s, args[0]);
    return Refuse(QStringLiteral("not a command: %1").arg((command + QLatin1Char(' ') + args.join(QLatin1Char(' '))).trimmed()));
}
