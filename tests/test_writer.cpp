// The score writer as a separate process: its argument and input checks, its ranking (the same
// table of cases as the game's), a writer killed at any moment, the game entering rows through it,
// and, as root, two real users on a folder laid out as the package lays it out.
#include "platform/folderlock.h"
#include "platform/statusbar.h"
#include "rankingcases.h"
#include "scores/highscores.h"
#include "scores/kept.h"
#include "scores/scorefile.h"
#include "shell/frmMain.h"
#include "testsupport.h"

#include "game/game.h"
#include "platform/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using rankingcases::T;
using scores::Table;

namespace {

const QByteArray kWriter = VELMOR08_TEST_WRITER;
const QString kConfig = QStringLiteral(VELMOR08_TEST_WRITER_CONFIG);

// The folder the tests' writer writes: the one built into it, in the build tree, unless a test has
// its configuration name another (PupilsFolder).
QString& Folder()
{
    static QString folder = QStringLiteral(VELMOR08_TEST_WRITER_FOLDER);
    return folder;
}
const QByteArray kTable = "br548.txt"; // mode 1
enum Status { kEntered, kNoPlace, kRefused, kBusy, kDiskFull, kNotAFile, kCopyBlocked, kNotSetUp, kFailed, kNotAllowed };

QString In(const QByteArray& name) { return Folder() + QLatin1Char('/') + QString::fromUtf8(name); }
QByteArray FileOf(const Table& table) { return platform::CrLfText(scores::LinesOfTable(table)); }
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Starts the program with the arguments as raw bytes, in a process group of its own; with `output`,
// its standard output goes to a pipe whose reading end is put there.
pid_t Spawn(const QList<QByteArray>& command, int* output = nullptr)
{
    std::vector<char*> argv;
    for (const QByteArray& argument : command)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    int pipe[2] = {-1, -1};
    if (output && ::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawnattr_init(&attributes);
    if (output)
        ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const bool started = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    if (output) {
        ::close(pipe[1]);
        *output = started ? pipe[0] : -1;
        if (!started)
            ::close(pipe[0]);
    }
    return started ? pid : -1;
}
// Its exit status, or 128 + the signal; -1 when it has not ended within `ms` (its process group is
// killed then).
int Wait(pid_t pid, int ms = -1)
{
    if (pid <= 0)
        return -1;
    QElapsedTimer clock;
    clock.start();
    for (int status = 0;;) {
        const pid_t ended = ::waitpid(pid, &status, ms < 0 ? 0 : WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0 && errno != EINTR)
            return -1;
        if (ms >= 0 && clock.elapsed() >= ms) {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        if (ended == 0)
            ::usleep(10000);
    }
}
int Run(const QList<QByteArray>& command, int ms = -1) { return Wait(Spawn(command), ms); }
// The first line read from the descriptor within `ms`, without its line break.
QByteArray LineFrom(int fd, int ms)
{
    QByteArray line;
    QElapsedTimer clock;
    clock.start();
    char byte = 0;
    pollfd ready{fd, POLLIN, 0};
    while (!line.endsWith('\n') && ::poll(&ready, 1, int(std::max<qint64>(0, ms - clock.elapsed()))) > 0
           && ::read(fd, &byte, 1) == 1)
        line += byte;
    return line.trimmed();
}
// What the program writes to its standard output, to its end, and its exit status.
QByteArray Output(const QList<QByteArray>& command, int& status)
{
    int fd = -1;
    const pid_t pid = Spawn(command, &fd);
    QByteArray output;
    char buffer[4096];
    for (ssize_t got; fd >= 0 && (got = ::read(fd, buffer, sizeof buffer)) != 0;)
        if (got > 0)
            output.append(buffer, got);
        else if (errno != EINTR)
            break;
    if (fd >= 0)
        ::close(fd);
    status = Wait(pid);
    return output;
}
int RunWriter(const QList<QByteArray>& arguments) { return Run(QList<QByteArray>{kWriter} + arguments); }

// The table of a first run, as the package lays it out: every row "Name" with no time.
Table FirstRun()
{
    Table table;
    table.fill({"Name", {}, {}});
    return table;
}

// The folder as the package lays it out (the owners aside): four tables, their spares, the lock,
// the writer's log.
void LayOut(const Table& table = T({}))
{
    QDir(Folder()).removeRecursively();
    QVERIFY(QDir().mkpath(Folder()));
    for (const GameMode mode : rankrules::kAllModes) {
        const QByteArray name = scores::FileName(mode).toUtf8();
        QVERIFY(Write(In(name), FileOf(table)));
        QVERIFY(Write(In("." + name + ".spare"), {}));
    }
    QVERIFY(Write(In(".lock"), {}));
    QVERIFY(Write(In("entries.log"), {}));
}

// The writers' lock held by a writer of another machine until `seconds` from now, as the lock of a
// class folder on a share is held: its token renamed. Given back when it goes, unless taken over.
class HeldLock {
public:
    explicit HeldLock(int seconds = 3600)
        : name_(".lock.held." + QByteArray::number(QDateTime::currentSecsSinceEpoch() + seconds) + ".othermachine.1")
    {
        held_ = ::rename(QFile::encodeName(In(".lock")).constData(), QFile::encodeName(In(name_)).constData()) == 0;
    }
    ~HeldLock()
    {
        if (held_)
            ::rename(QFile::encodeName(In(name_)).constData(), QFile::encodeName(In(".lock")).constData());
    }
    bool held() const { return held_; }

private:
    QByteArray name_;
    bool held_ = false;
};

// The lines of the writer's log.
QList<QByteArray> LogLines()
{
    QByteArray log = testsupport::FileBytes(In("entries.log"));
    if (log.endsWith('\n'))
        log.chop(1);
    return log.isEmpty() ? QList<QByteArray>{} : log.split('\n');
}

// The test writer's configuration, as an administrator writes /etc/velmor08.conf; removed when it goes.
class Configuration {
public:
    explicit Configuration(const QByteArray& text, mode_t mode = 0644)
    {
        // Made anew, never written through whatever stands at its name.
        QFile::remove(kConfig);
        QFile file(kConfig);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.write(text);
        file.close();
        ::chmod(QFile::encodeName(kConfig).constData(), mode);
    }
    ~Configuration() { QFile::remove(kConfig); }
};

// The writer as the package installs it: a copy of the tests' writer in a folder of its own under
// /tmp that every user can reach (a clone's build tree may be private: CI clones into mktemp -d).
class WriterCopy {
public:
    WriterCopy()
    {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        copied_ = QFile::copy(QString::fromUtf8(kWriter), path());
    }
    bool copied() const { return copied_; }
    QString path() const { return dir_.filePath(QStringLiteral("velmor08-score-writer")); }
    QByteArray command() const { return QFile::encodeName(path()); }
    // The package's own set-up of the folder and this writer, as its postinst runs it (as root), with
    // a time limit; its exit status (124 past the limit).
    QList<QByteArray> setUp() const
    {
        return {"/usr/bin/timeout", "60", "/bin/sh", VELMOR08_PACKAGE_SCORE_SCRIPT, QFile::encodeName(Folder()), command()};
    }

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/velmor08-writer-XXXXXX")};
    bool copied_ = false;
};

// For as long as it lives, the writer's folder is one that other users (pupils) can reach, under
// /tmp, and the writer's configuration names it, with the other lines given.
class PupilsFolder {
public:
    explicit PupilsFolder(const QByteArray& configuration = {})
        : built_(Folder()), config_("[Class]\nScoreFolder=" + QFile::encodeName(dir_.filePath(QStringLiteral("scores"))) + "\n"
                                    + configuration)
    {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 0755);
        Folder() = dir_.filePath(QStringLiteral("scores"));
    }
    ~PupilsFolder() { Folder() = built_; }
    bool made() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_{QStringLiteral("/tmp/velmor08-class-XXXXXX")};
    QString built_;
    Configuration config_;
};

// The command that runs the shell command `then` on another machine of a class whose folder is on
// a file server: in a mount namespace of its own, where the writer's folder is mounted at `mount`
// with bindfs (which refuses to exchange two names, and does not share locks between mounts), in
// place of anything this machine has mounted there. `then` runs in a subshell (its `wait` waits for
// its own children) and finds the share's daemon in $daemon.
QList<QByteArray> OnAnotherMachine(const QByteArray& mount, const QByteArray& options, const QByteArray& then)
{
    return {"/usr/bin/unshare", "--mount", "--propagation", "private", "--", "/bin/sh", "-c",
            "set -e; umount -l '" + mount + "' 2>/dev/null || true; bindfs -f -o allow_other " + options + " '"
                + QFile::encodeName(Folder()) + "' '" + mount + "' & daemon=$!; until grep -qF ' " + mount
                + " ' /proc/self/mountinfo; do kill -0 $daemon; sleep 0.05; done; (" + then + "); fusermount3 -u '" + mount + "'"};
}

// The writer's folder on a share of this machine: a bindfs mount at `mount`, whose daemon (this
// process's child) can be stopped as a file server that does not answer. When it goes, the daemon
// goes on and the share is unmounted.
class ShareMount {
public:
    explicit ShareMount(const QString& mount)
        : mount_(QFile::encodeName(mount)), daemon_(Spawn({"/usr/bin/bindfs", "-f", QFile::encodeName(Folder()), mount_}))
    {
        // Mounted once the folder's file system is FUSE's.
        mounted_ = daemon_ > 0 && QTest::qWaitFor([this] {
            struct statfs info {};
            return ::statfs(mount_.constData(), &info) == 0 && static_cast<unsigned long>(info.f_type) == 0x65735546;
        }, 10000);
    }
    ShareMount(const ShareMount&) = delete;
    ShareMount& operator=(const ShareMount&) = delete;
    ~ShareMount()
    {
        if (daemon_ <= 0)
            return;
        ::kill(daemon_, SIGCONT);
        Run({"/usr/bin/fusermount3", "-u", "-z", mount_}, 10000);
        Wait(daemon_, 10000);
    }
    bool mounted() const { return mounted_; }
    bool answers(bool answer) { return ::kill(daemon_, answer ? SIGCONT : SIGSTOP) == 0; }

private:
    QByteArray mount_;
    pid_t daemon_ = -1;
    bool mounted_ = false;
};

// Why a test of a class folder on a share cannot run here; null when it can.
const char* ShareMissing()
{
    if (::geteuid() != 0)
        return "needs root, to mount the share";
    if (QStandardPaths::findExecutable(QStringLiteral("bindfs")).isEmpty())
        return "bindfs is not installed (scripts/setup.sh test installs it)";
    return nullptr;
}

// A class folder on a file server: a mount point under /tmp that every user can reach, which the
// writer's configuration names, and (with `mountHere`) the writer's folder mounted there for this
// machine. The mount goes before the configuration and the mount point.
class ClassShare {
public:
    explicit ClassShare(bool mountHere)
    {
        ::chmod(QFile::encodeName(place_.path()).constData(), 0755);
        ready_ = QDir().mkpath(mount());
        if (ready_ && mountHere)
            ready_ = share_.emplace(mount()).mounted();
    }
    bool ready() const { return ready_; }
    QString mount() const { return place_.filePath(QStringLiteral("class")); }
    // This machine's share answers, or stops answering as a file server that is away.
    bool answers(bool answer) { return share_ && share_->answers(answer); }

private:
    QTemporaryDir place_{QStringLiteral("/tmp/velmor08-share-XXXXXX")};
    Configuration config_{"[Class]\nScoreFolder=" + QFile::encodeName(mount()) + "\n"};
    bool ready_ = false;
    std::optional<ShareMount> share_;
};

} // namespace

class WriterTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void arguments_data();
    void arguments();
    void folder_data();
    void folder();
    void ranking_data();
    void ranking();
    void killedAtAnyMoment();
    void gameEntersThroughTheWriter_data();
    void gameEntersThroughTheWriter();
    void twoEqualKeptRecordsBothArrive_data();
    void twoEqualKeptRecordsBothArrive();
    void logNamesWhoEnteredEachRow();
    void damagedTableAndSmallStack();
    void filesAsTheGameWritesThem();
    void heldUpWriterHoldsNoGameUp();
    void lockLeftByAStoppedOrEndedWriterIsTakenOver();
    void twoRealUsers();
    void setUpOverWhatPlayersPlanted();
    void teachersRemoveClearAndReadTheLog();
    void twoMachinesShareOneFolder_data();
    void twoMachinesShareOneFolder();
    void gameGoesOnWhileTheShareHangs();
    void anotherMachinesRecordShows();
};

void WriterTest::init()
{
    testsupport::ResetScores();
    QFile::remove(QStringLiteral(VELMOR08_TEST_WRITER_CONFIG)); // left by a test that stopped short
}

// Hostile arguments: each is refused with status 2, and the table is not touched.
void WriterTest::arguments_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("status");
    const auto args = [](QByteArray mode, QByteArray name, QByteArray minutes, QByteArray seconds) {
        return QList<QByteArray>{mode, name, minutes, seconds};
    };
    QTest::newRow("a valid row") << args("1", "Ann", "03", "07") << int(kEntered);
    QTest::newRow("an empty name (a cancelled box)") << args("1", "", "03", "07") << int(kEntered);
    QTest::newRow("a name at the bound") << args("1", QByteArray(1024, 'a'), "03", "07") << int(kEntered);
    QTest::newRow("a tab in the name") << args("1", "A\tB", "03", "07") << int(kEntered);
    QTest::newRow("no arguments") << QList<QByteArray>{} << int(kRefused);
    QTest::newRow("three arguments") << QList<QByteArray>{"1", "Ann", "03"} << int(kRefused);
    QTest::newRow("five arguments") << args("1", "Ann", "03", "07") + QList<QByteArray>{"x"} << int(kRefused);
    QTest::newRow("mode 4") << args("4", "Ann", "03", "07") << int(kRefused);
    QTest::newRow("mode -1") << args("-1", "Ann", "03", "07") << int(kRefused);
    QTest::newRow("mode 01") << args("01", "Ann", "03", "07") << int(kRefused);
    QTest::newRow("mode empty") << args("", "Ann", "03", "07") << int(kRefused);
    QTest::newRow("negative minutes") << args("1", "Ann", "-3", "07") << int(kRefused);
    QTest::newRow("overflowing minutes") << args("1", "Ann", "18446744073709551617", "07") << int(kRefused);
    QTest::newRow("five-digit minutes") << args("1", "Ann", "10000", "07") << int(kRefused);
    QTest::newRow("one-digit minutes") << args("1", "Ann", "3", "07") << int(kRefused);
    QTest::newRow("minutes with a space") << args("1", "Ann", " 3", "07") << int(kRefused);
    QTest::newRow("negative seconds") << args("1", "Ann", "03", "-7") << int(kRefused);
    QTest::newRow("seconds 60") << args("1", "Ann", "03", "60") << int(kRefused);
    QTest::newRow("seconds with their colon") << args("1", "Ann", "03", ":07") << int(kRefused);
    QTest::newRow("one seconds digit") << args("1", "Ann", "03", "7") << int(kRefused);
    QTest::newRow("a line break in the name") << args("1", "Ann\r\n00", "03", "07") << int(kRefused);
    QTest::newRow("an escape in the name") << args("1", "\x1b[31mAnn", "03", "07") << int(kRefused);
    QTest::newRow("a control byte in the name") << args("1", "A\x01nn", "03", "07") << int(kRefused);
    QTest::newRow("DEL in the name") << args("1", "Ann\x7f", "03", "07") << int(kRefused);
    QTest::newRow("a C1 control in the name") << args("1", "Ann\xc2\x85", "03", "07") << int(kRefused);
    QTest::newRow("a line separator in the name") << args("1", "A\xe2\x80\xa8nn", "03", "07") << int(kRefused);
    QTest::newRow("a byte that is not UTF-8") << args("1", "J\xf6rg", "03", "07") << int(kRefused);
    QTest::newRow("an overlong UTF-8 form") << args("1", "\xc0\xaf" "Ann", "03", "07") << int(kRefused);
    QTest::newRow("a UTF-8 surrogate") << args("1", "\xed\xa0\x80", "03", "07") << int(kRefused);
    QTest::newRow("a cut UTF-8 sequence") << args("1", "Ann\xe2\x82", "03", "07") << int(kRefused);
    QTest::newRow("a byte order mark in front") << args("1", "\xef\xbb\xbf" "Ann", "03", "07") << int(kRefused);
    QTest::newRow("a name over the bound") << args("1", QByteArray(1025, 'a'), "03", "07") << int(kRefused);
    // A row that reads as vacant would wipe a rank: nine of them, a whole table.
    QTest::newRow("a vacant row") << args("1", "Name", "00", "00") << int(kRefused);
    QTest::newRow("no time, another name") << args("1", "Ann", "00", "00") << int(kRefused);
    QTest::newRow("no time, four digits") << args("1", "Name", "0000", "00") << int(kRefused);
    QTest::newRow("the name Name with a time") << args("1", "Name", "00", "01") << int(kEntered);
}

void WriterTest::arguments()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, status);
    LayOut(T({"Real|05|:00", "Rows|05|:01", "Are|05|:02", "Here|05|:03", "Nine|05|:04", "Of|05|:05", "Them|05|:06",
              "In|05|:07", "All|05|:08"}));
    const QByteArray before = testsupport::FileBytes(In(kTable));
    for (int time = 0; time < (status == kRefused ? scores::kRanks : 1); ++time)
        QCOMPARE(RunWriter(arguments), status);
    if (status == kRefused) {
        QCOMPARE(testsupport::FileBytes(In(kTable)), before);
        QCOMPARE(LogLines(), QList<QByteArray>{});
        return;
    }
    const std::optional<Table> after = scores::ReadScoreFile(In(kTable));
    QVERIFY(after.has_value());
    QCOMPARE(QByteArray::fromStdString((*after)[0].name), arguments[1]);
    QCOMPARE(testsupport::FileBytes(In("." + kTable + ".spare")), before); // the table it replaced
}

// What stands in the folder: links and folders at the names the writer opens or writes, missing
// files, a damaged table, a held lock.
void WriterTest::folder_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("copyAt"); // where the damaged table's bytes are kept, if anywhere
    QTest::newRow("as laid out") << "" << int(kEntered) << QByteArray();
    QTest::newRow("a link at the table's name") << "link table" << int(kNotAFile) << QByteArray();
    QTest::newRow("a folder at the table's name") << "folder table" << int(kNotAFile) << QByteArray();
    QTest::newRow("a pipe at the table's name") << "pipe table" << int(kNotAFile) << QByteArray();
    QTest::newRow("no table") << "remove table" << int(kNotSetUp) << QByteArray();
    QTest::newRow("no spare") << "remove spare" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a link at the spare's name") << "link spare" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a hard link at the spare's name") << "hardlink spare" << int(kNotSetUp) << QByteArray();
    QTest::newRow("no lock file") << "remove lock" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a link at the lock's name") << "link lock" << int(kNotSetUp) << QByteArray();
    QTest::newRow("no log") << "remove log" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a link at the log's name") << "link log" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a pipe at the log's name") << "pipe log" << int(kNotSetUp) << QByteArray();
    QTest::newRow("a hard link at the log's name") << "hardlink log" << int(kNotSetUp) << QByteArray();
    QTest::newRow("the lock held by another game") << "hold lock" << int(kBusy) << QByteArray();
    QTest::newRow("a damaged table") << "damage" << int(kEntered) << QByteArray(".bad");
    QTest::newRow("a damaged table, a link at .bad") << "damage; link .bad" << int(kEntered) << QByteArray(".bad");
    QTest::newRow("a damaged table, a folder at .bad")
        << "damage; folder .bad" << int(kEntered) << QByteArray(".bad.1");
    QString every = QStringLiteral("damage");
    for (int copy = 0; copy < scores::kDamagedCopies; ++copy)
        every += QStringLiteral("; folder ") + (copy == 0 ? QStringLiteral(".bad") : QStringLiteral(".bad.%1").arg(copy));
    QTest::newRow("a damaged table, folders at every copy name") << every << int(kCopyBlocked) << QByteArray();
    QTest::newRow("a damaged table, files at every copy name, a folder at the last")
        << every.replace(QStringLiteral("folder .bad."), QStringLiteral("file .bad.")).replace(QStringLiteral("file .bad.9"), QStringLiteral("folder .bad.9"))
        << int(kCopyBlocked) << QByteArray();
}

void WriterTest::folder()
{
    QFETCH(QString, setUp);
    QFETCH(int, status);
    QFETCH(QByteArray, copyAt);
    LayOut();
    const QString outside = testsupport::TestHome() + QStringLiteral("/outside");
    QVERIFY(Write(outside, "not a table"));
    const QByteArray damaged = "damaged\r\n";
    std::unique_ptr<HeldLock> otherGame;
    for (const QString& step : setUp.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QString what = step.section(QLatin1Char(' '), 0, 0);
        QByteArray name = step.section(QLatin1Char(' '), 1).toUtf8();
        name = name == "table" ? kTable : name == "spare" ? "." + kTable + ".spare" : name == "lock" ? ".lock"
             : name == "log" ? "entries.log" : kTable + name;
        if (what == QLatin1String("damage"))
            QVERIFY(Write(In(kTable), damaged));
        if (what == QLatin1String("hold"))
            otherGame = std::make_unique<HeldLock>();
        if (what == QLatin1String("remove") || what == QLatin1String("link") || what == QLatin1String("folder")
            || what == QLatin1String("pipe") || what == QLatin1String("hardlink"))
            QFile::remove(In(name));
        if (what == QLatin1String("link"))
            QVERIFY(QFile::link(outside, In(name)));
        if (what == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(outside).constData(), QFile::encodeName(In(name)).constData()), 0);
        if (what == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(In(name)));
        if (what == QLatin1String("file"))
            QVERIFY(Write(In(name), "an older copy"));
        if (what == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(In(name)).constData(), 0644), 0);
    }
    QCOMPARE(RunWriter({"1", "Ann", "03", "07"}), status);
    QCOMPARE(testsupport::FileBytes(outside), QByteArray("not a table")); // nothing is written through a link
    const std::optional<Table> table = scores::ReadScoreFile(In(kTable));
    QCOMPARE(table.has_value() && (*table)[0].name == "Ann", status == kEntered);
    if (!copyAt.isEmpty()) {
        QCOMPARE(testsupport::FileBytes(In(kTable + copyAt)), damaged);
        QVERIFY(!QFileInfo(In(kTable + copyAt)).isSymLink());
    }
    if (status == kCopyBlocked)
        QCOMPARE(testsupport::FileBytes(In(kTable)), damaged);
}

void WriterTest::ranking_data() { rankingcases::Add(); }

// The ranking table of the game's name entry, through the writer: the table it writes is the one
// the game's rules make (with the empty times filled, as a completed game fills them).
void WriterTest::ranking()
{
    QFETCH(QStringList, table);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(int, rank);
    QFETCH(QStringList, after);
    Table before = T(table);
    LayOut(before);
    const int status = RunWriter({"1", "New", minutes.toUtf8(), seconds.toUtf8()});
    QCOMPARE(status, rank == 0 ? int(kNoPlace) : int(kEntered));
    Table expected = rank == 0 ? before : T(after);
    if (rank != 0)
        scores::FillEmptyTimes(expected);
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(expected));
}

// A writer killed at any moment leaves the table whole (the old one or the new one, or the
// damaged bytes it found) and a lock that the next writer takes at once.
void WriterTest::killedAtAnyMoment()
{
    LayOut();
    auto* random = QRandomGenerator::global();
    for (int round = 0; round < 200; ++round) {
        const bool damage = round % 10 == 9;
        if (damage)
            QVERIFY(Write(In(kTable), "damaged\r\n"));
        const QByteArray before = testsupport::FileBytes(In(kTable));
        const QByteArray minutes = QByteArray::number(10 + random->bounded(80));
        const pid_t pid = Spawn({kWriter, "1", "K" + QByteArray::number(round), minutes, "00"});
        QVERIFY(pid > 0);
        ::usleep(random->bounded(3000));
        ::kill(pid, SIGKILL);
        Wait(pid);
        const QByteArray now = testsupport::FileBytes(In(kTable));
        QVERIFY2(now == before || scores::ReadScoreFile(In(kTable)), qPrintable(QStringLiteral("round %1").arg(round)));
        const int next = RunWriter({"0", "Next", "99", "59"});
        QVERIFY2(next == kEntered || next == kNoPlace, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(next)));
        QVERIFY(scores::ReadScoreFile(In(kTable)).has_value() || now == before);
    }
    // Every damaged table's bytes were kept before a new table took its name.
    const QByteArray after = testsupport::FileBytes(In(kTable));
    QVERIFY(scores::ReadScoreFile(In(kTable)).has_value() || after == "damaged\r\n");
}

// A game's completed record, through the set-group-id writer where it is installed (a copy of the
// writer made set-group-id to the test's own group here), or written by the game itself.
class Game {
public:
    explicit Game(bool throughWriter, const QString& shared = Folder())
    {
        places_.shared = shared;
        places_.lockWait = std::chrono::milliseconds(200);
        if (throughWriter) {
            places_.writer = dir_.filePath(QStringLiteral("velmor08-score-writer"));
            QFile::copy(QString::fromUtf8(kWriter), places_.writer);
            ::chmod(QFile::encodeName(places_.writer).constData(), 02755);
        }
    }
    // A game window loaded in these places.
    std::unique_ptr<frmMain> Window() const { return testsupport::LoadedWindow(places_); }
    const scores::Places& places() const { return places_; }
    // Plays the mode to the end in the time, and answers the name box with the name.
    static void Play(frmMain& form, const QString& name, const QString& minutes)
    {
        game::StartGame(*form.chart, GameMode::Common);
        form.chart->Timer1->setEnabled(false);
        form.chart->lblMin->setCaption(minutes);
        form.chart->lblSec->setCaption(QStringLiteral("00"));
        testsupport::Dialogs().answers = {name};
        testsupport::EnterHighScore(form);
    }

private:
    QTemporaryDir dir_;
    scores::Places places_ = testsupport::ScorePlaces();
};

void WriterTest::gameEntersThroughTheWriter_data()
{
    QTest::addColumn<QString>("setUp");
    QTest::addColumn<QString>("said"); // what the player is told when the record is kept per user
    QTest::newRow("as laid out") << "" << "";
    QTest::newRow("the lock held") << "hold" << "another game kept the score folder .* locked";
    QTest::newRow("no spare") << "no spare" << "the score folder .* is not set up for the score writer";
    QTest::newRow("a damaged table, folders at every copy name")
        << "blocked" << QRegularExpression::escape(In(kTable)) + " is damaged, and a folder stands where its copy is to be kept";
}

// The writer's outcome is what the game says, and a record it could not enter is kept per user
// and brought by the next game.
void WriterTest::gameEntersThroughTheWriter()
{
    QFETCH(QString, setUp);
    QFETCH(QString, said);
    LayOut();
    const Game through(true);
    std::unique_ptr<HeldLock> otherGame;
    if (setUp == QLatin1String("hold"))
        otherGame = std::make_unique<HeldLock>();
    if (setUp == QLatin1String("no spare"))
        QVERIFY(QFile::remove(In("." + kTable + ".spare")));
    if (setUp == QLatin1String("blocked")) {
        QVERIFY(Write(In(kTable), "damaged\r\n"));
        for (int copy = 0; copy < scores::kDamagedCopies; ++copy)
            QVERIFY(QDir().mkpath(In(rankrules::DamagedCopyName(kTable.toStdString(), copy).c_str())));
    }
    if (!said.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(said));
    {
        auto form = through.Window();
        Game::Play(*form, QStringLiteral("Ann"), QStringLiteral("03"));
        QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Ann"));
        testsupport::SaveAllTables(*form);
    }
    QCOMPARE(testsupport::Dialogs().messages, QStringList{}); // kept, only elsewhere
    const auto entered = [] {
        const std::optional<Table> table = scores::ReadScoreFile(In(kTable));
        return table && (*table)[0].name == "Ann";
    };
    QCOMPARE(entered(), setUp.isEmpty());
    if (setUp.isEmpty()) {
        QCOMPARE(testsupport::FileBytes(In("." + kTable + ".spare")), FileOf(T({}))); // the writer swapped it in
        return;
    }
    // Set up again, the next game brings the record at its start.
    otherGame.reset();
    LayOut();
    auto next = through.Window();
    QVERIFY(entered());
    QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/br548.txt.pending"));
}

void WriterTest::twoEqualKeptRecordsBothArrive_data()
{
    QTest::addColumn<bool>("throughWriter");
    QTest::newRow("through the writer") << true;
    QTest::newRow("written by the game") << false;
}

// One player, one name, the same whole-second time twice while the folder is busy: both records
// are kept, and both arrive. A record that arrived before its game ended without taking it off the
// list is not entered again.
void WriterTest::twoEqualKeptRecordsBothArrive()
{
    QFETCH(bool, throughWriter);
    LayOut(T({"Alice|01|:07"}));
    const Game game(throughWriter);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another game kept the score folder .* locked")));
    {
        // Another game: the writers' token held, or the folder's lock where the game writes itself.
        std::optional<HeldLock> otherWriter;
        std::optional<platform::FolderLock> otherGame;
        if (throughWriter)
            otherWriter.emplace();
        else
            otherGame.emplace(Folder(), std::chrono::milliseconds(0));
        auto form = game.Window();
        Game::Play(*form, QStringLiteral("Bob"), QStringLiteral("02"));
        Game::Play(*form, QStringLiteral("Bob"), QStringLiteral("02"));
        QCOMPARE(scores::ReadKeptFile(perUser + "/br548.txt.pending").size(), 2);
    }
    auto next = game.Window();
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T({"Alice|01|:07", "Bob|02|:00", "Bob|02|:00"})));
    QVERIFY(!QFile::exists(perUser + "/br548.txt.pending"));
    next.reset();

    // A game ended after "Cy" reached the table and before it left the list; an equal "Cy" was
    // kept after it. Both are listed, the first with the count of equal rows before it was sent.
    const scores::Row cy = rankingcases::R(QStringLiteral("Cy|03|:00"));
    QVERIFY(Write(In(kTable), FileOf(T({"Alice|01|:07", "Bob|02|:00", "Bob|02|:00", "Cy|03|:00"}))));
    QVERIFY(scores::WriteKeptFile(perUser + "/br548.txt.pending", {{cy, QStringLiteral("a1"), 0}, {cy, QStringLiteral("b2"), -1}}));
    auto last = game.Window();
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T({"Alice|01|:07", "Bob|02|:00", "Bob|02|:00", "Cy|03|:00", "Cy|03|:00"})));
}

// Every row the writer enters is in its log: when, the real user's id and login, the mode, the
// time and the name (last, as it may hold a tab). Rows it refuses or that earn no place are not.
// Past its bound the log keeps its newer half, from the start of a line.
void WriterTest::logNamesWhoEnteredEachRow()
{
    LayOut(T({"Old|04|:00"}));
    QCOMPARE(RunWriter({"1", "Ann\tLee", "03", "07"}), int(kEntered));
    QCOMPARE(RunWriter({"2", "Bo", "10", "00"}), int(kEntered));
    QCOMPARE(RunWriter({"1", "Nobody", "00", "00"}), int(kRefused));
    const QList<QByteArray> lines = LogLines();
    QCOMPARE(lines.size(), 2);
    const QByteArray uid = QByteArray::number(::getuid());
    const QRegularExpression when(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d{4}$"));
    const QList<QByteArray> first = lines[0].split('\t');
    QCOMPARE(first.size(), 7);
    QVERIFY2(when.match(QString::fromLatin1(first[0])).hasMatch(), first[0].constData());
    QCOMPARE(first[1], uid);
    QCOMPARE(first.mid(3), (QList<QByteArray>{"1", "03:07", "Ann", "Lee"}));
    QVERIFY(lines[1].endsWith("\t2\t10:00\tBo"));

    // A log past its bound: the older half goes.
    QByteArray full;
    for (int n = 0; full.size() < rankrules::kMaxLogBytes - 40; ++n)
        full += "2026-01-01T00:00:00+0000\t1\told\t1\t09:00\tfiller " + QByteArray::number(n) + "\n";
    QVERIFY(Write(In("entries.log"), full));
    for (int n = 0; n < 3; ++n)
        QCOMPARE(RunWriter({"0", "Late" + QByteArray::number(n), "20", "00"}), int(kEntered));
    const QByteArray cut = testsupport::FileBytes(In("entries.log"));
    QVERIFY2(cut.size() <= rankrules::kMaxLogBytes / 2 + 4096, QByteArray::number(cut.size()).constData());
    QVERIFY(cut.startsWith("2026-01-01T00:00:00+0000\t1\told\t1\t09:00\tfiller "));
    QVERIFY(cut.endsWith("\t0\t20:00\tLate2\n"));
    QVERIFY(cut.contains("\tLate0\n") && cut.contains("\tLate1\n"));
}

// A damaged table's copy holds at most what a table can: a huge file is not copied whole. The
// writer keeps no large buffer on its stack: it works with a 64 KiB stack.
void WriterTest::damagedTableAndSmallStack()
{
    LayOut();
    QByteArray huge(4 * 1024 * 1024, 'x');
    QVERIFY(Write(In(kTable), huge));
    QCOMPARE(Run({"/bin/sh", "-c", "ulimit -s 64 && exec \"$0\" 1 Ann 03 07", kWriter}), int(kEntered));
    QCOMPARE(testsupport::FileBytes(In(kTable + ".bad")), huge.left(rankrules::kMaxFileBytes));
    QCOMPARE((*scores::ReadScoreFile(In(kTable)))[0].name, std::string("Ann"));
    QCOMPARE(Run({"/bin/sh", "-c", "ulimit -s 64 && exec \"$0\" 1 Bo 02 00", kWriter}), int(kEntered));
}

// After a record is entered through the writer, the four files hold what the game's own writes
// would have made of them, byte for byte: every vacant row of every table has its time filled.
void WriterTest::filesAsTheGameWritesThem()
{
    QMap<bool, QList<QByteArray>> files;
    for (const bool throughWriter : {false, true}) {
        LayOut(FirstRun());
        QVERIFY(Write(In("br546.txt"), "Cy\n05\n:00\n" + QByteArray("Name\n\n\n").repeated(8))); // an older form
        testsupport::ResetScores();
        const Game game(throughWriter);
        {
            auto form = game.Window();
            Game::Play(*form, QStringLiteral("Ann"), QStringLiteral("03"));
            testsupport::SaveAllTables(*form);
        }
        for (const GameMode mode : rankrules::kAllModes)
            files[throughWriter] << testsupport::FileBytes(In(scores::FileName(mode).toUtf8()));
    }
    QCOMPARE(files[true], files[false]);
    QCOMPARE(files[true][1], FileOf(T({"Ann|03|:00"})));
    QCOMPARE(files[true][0], FileOf(T({})));
    QCOMPARE(files[true][3], FileOf(T({"Cy|05|:00"})));
}

// A writer held up (another one stopped while it holds the lock, for as long as its lease runs)
// holds up neither the start nor the end of a game that has rows kept in four tables: the game waits for it about half
// a second in all each time, and the rows stay kept until a later game brings them.
void WriterTest::heldUpWriterHoldsNoGameUp()
{
    LayOut();
    const Game game(true);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QVERIFY(QDir().mkpath(perUser));
    for (const GameMode mode : rankrules::kAllModes)
        QVERIFY(scores::WriteKeptFile(scores::PathIn(perUser, mode) + ".pending",
                                      {{rankingcases::R(QStringLiteral("Kept|02|:00")), QStringLiteral("k%1").arg(int(mode)), -1}}));
    // The holder: a writer of another machine, stopped with the lock for longer than the test.
    auto holder = std::make_unique<HeldLock>();
    QVERIFY(holder->held());
    QElapsedTimer clock;
    clock.start();
    {
        auto form = game.Window();
        const qint64 start = clock.restart();
        QVERIFY2(start < 1500, qPrintable(QStringLiteral("the start took %1 ms").arg(start)));
        testsupport::SaveAllTables(*form);
        const qint64 end = clock.elapsed();
        QVERIFY2(end < 1500, qPrintable(QStringLiteral("the end took %1 ms").arg(end)));
    }
    for (const GameMode mode : rankrules::kAllModes)
        QCOMPARE(scores::ReadKeptFile(scores::PathIn(perUser, mode) + ".pending").size(), 1);
    holder.reset();
    auto next = game.Window(); // the lock free, the kept rows arrive
    for (const GameMode mode : rankrules::kAllModes) {
        QCOMPARE((*scores::ReadScoreFile(In(scores::FileName(mode).toUtf8())))[0].name, std::string("Kept"));
        QVERIFY(!QFile::exists(scores::PathIn(perUser, mode) + ".pending"));
    }
}

// The lock of a writer stopped on another machine is taken over once its time is out; the lock of
// a writer of this machine that has ended, at once.
void WriterTest::lockLeftByAStoppedOrEndedWriterIsTakenOver()
{
    LayOut();
    {
        const HeldLock stopped(2);
        QVERIFY(stopped.held());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(RunWriter({"1", "Ann", "03", "07"}), int(kEntered));
        QVERIFY2(clock.elapsed() >= 1000 && clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    }
    QVERIFY(QFileInfo::exists(In(".lock")));
    // A writer of this boot, ended (its process id is no process now).
    QFile boot(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    QVERIFY(boot.open(QIODevice::ReadOnly));
    const QByteArray bootId = boot.readAll().trimmed().replace("-", "");
    const pid_t ended = Spawn({"/bin/true"});
    Wait(ended);
    const QByteArray held = ".lock.held." + QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600) + "." + bootId + "."
                            + QByteArray::number(ended);
    QCOMPARE(::rename(QFile::encodeName(In(".lock")).constData(), QFile::encodeName(In(held)).constData()), 0);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(RunWriter({"1", "Bo", "02", "00"}), int(kEntered));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(QFileInfo::exists(In(".lock")) && !QFileInfo::exists(In(held)));
}

namespace {
constexpr uid_t kFirst = 60101, kSecond = 60102; // ids without accounts, in no group but their own

// A shell command run as the user, with no supplementary groups; its exit status.
int As(uid_t user, const QByteArray& command)
{
    const QByteArray id = QByteArray::number(user);
    return Run({"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--", "/bin/sh", "-c", command});
}

QString Owner(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("(none)");
    return QStringLiteral("%1:%2 %3").arg(info.st_uid).arg(info.st_gid).arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

// Every name in the folder with its owner, mode and bytes.
QStringList Listing()
{
    QStringList listing;
    for (const QString& name : QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System))
        listing << name + QLatin1Char(' ') + Owner(Folder() + QLatin1Char('/') + name) + QLatin1Char(' ')
                       + QString::fromLatin1(testsupport::FileBytes(Folder() + QLatin1Char('/') + name).toHex());
    return listing;
}
} // namespace

// As root: a copy of the writer and the folder set up by the package's own script, from a folder
// as earlier versions left it (mode 0777, a table of a player's, a damaged copy, a link planted at
// a spare's name). Then two real users: the second can remove, replace, fake, plant or lock
// nothing, while the first one's records still arrive.
void WriterTest::twoRealUsers()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to act as two users");
    const WriterCopy writer;
    QVERIFY(writer.copied());
    const PupilsFolder reachable;
    QVERIFY(reachable.made());

    // The folder as an earlier version left it.
    LayOut(T({"Old|04|:00"}));
    QVERIFY(QFile::remove(In(".lock")) && QFile::remove(In("." + kTable + ".spare")));
    QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), In("." + kTable + ".spare")));
    QVERIFY(Write(In(kTable + ".bad"), "damaged once"));
    QCOMPARE(::chown(QFile::encodeName(In(kTable)).constData(), kFirst, kFirst), 0);
    QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 0777), 0);
    const QString passwd = Owner(QStringLiteral("/etc/passwd"));
    QCOMPARE(Run(writer.setUp()), 0);

    const QString games = QString::number(60); // Debian's fixed id of the games group
    QCOMPARE(Owner(writer.path()).section(QLatin1Char(' '), 1), QStringLiteral("2755"));
    QCOMPARE(Owner(Folder()), QStringLiteral("0:%1 0775").arg(games));
    QCOMPARE(Owner(In(".lock")), QStringLiteral("0:%1 0660").arg(games));
    QCOMPARE(Owner(In("entries.log")), QStringLiteral("0:%1 0660").arg(games));
    for (const QByteArray& name : {kTable, "." + kTable + ".spare"})
        QCOMPARE(Owner(In(name)), QStringLiteral("0:%1 0664").arg(games));
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T({"Old|04|:00"})));
    QCOMPARE(testsupport::FileBytes(In(kTable + ".bad")), QByteArray("damaged once"));
    QCOMPARE(Owner(QStringLiteral("/etc/passwd")), passwd);

    const QByteArray run = writer.command();
    QCOMPARE(As(kFirst, run + " 1 Alice 01 00"), int(kEntered));
    const QStringList before = Listing();
    const QByteArray table = QFile::encodeName(In(kTable));
    const QByteArray folder = QFile::encodeName(Folder());
    const QList<QByteArray> attacks = {
        "rm -f " + table,
        "echo fake > " + table,
        "mv " + table + " " + table + ".x",
        "echo fake > " + folder + "/.br548.txt.spare",
        "echo fake > " + folder + "/new && mv " + folder + "/new " + table,
        "ln -s /etc/passwd " + table + ".bad.1",
        "mkdir " + table + ".bad.2",
        "chmod 0666 " + table,
        "flock -n " + folder + "/.lock true",
        "exec 9<" + folder + "/.lock",
        "cat " + folder + "/entries.log",
        "echo fake >> " + folder + "/entries.log",
    };
    for (uid_t user : {kSecond, kFirst}) // the first user cannot change what the writer wrote either
        for (const QByteArray& attack : attacks)
            QVERIFY2(As(user, "{ " + attack + "; } 2>/dev/null") != 0, attack.constData());
    QCOMPARE(Listing(), before);

    // A lock the second user holds is none: the first user's record arrives at once.
    const pid_t holder = Spawn({"/usr/bin/setpriv", "--reuid=60102", "--regid=60102", "--clear-groups", "--", "/bin/sh", "-c",
                                "exec 2>/dev/null; exec flock " + folder + "/.lock sleep 30"});
    QCOMPARE(As(kFirst, run + " 1 Alan 00 59"), int(kEntered));
    ::kill(holder, SIGKILL);
    Wait(holder);
    QCOMPARE(As(kSecond, run + " 1 Bea 02 00"), int(kEntered));
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T({"Alan|00|:59", "Alice|01|:00", "Bea|02|:00", "Old|04|:00"})));
    QCOMPARE(Owner(In(kTable)), QStringLiteral("0:%1 0664").arg(games));
    // The log names who entered each row, the first user's three and the second user's one.
    QList<QByteArray> users;
    for (const QByteArray& line : LogLines())
        users << line.split('\t').value(1);
    QCOMPARE(users, (QList<QByteArray>{"60101", "60101", "60102"}));
}

// As root: the package's set-up over a folder an earlier version left open to every player, with
// what a player may have planted at the package's names. Nothing there is opened before it is known
// to be a plain file, the set-up ends promptly, a file is adopted only if every user could read it
// anyway and it is no larger than a table, and everything else is renamed aside. A lock held for
// good stops the set-up with a message, within a bounded wait.
void WriterTest::setUpOverWhatPlayersPlanted()
{
    if (::geteuid() != 0)
        QSKIP("needs root, as the package's set-up runs");
    const WriterCopy writer;
    QVERIFY(writer.copied());
    LayOut(T({"Kept|04|:00"}));
    for (const QByteArray& name : {QByteArray(".lock"), QByteArray("br547.txt"), QByteArray("entries.log"),
                                   QByteArray(".br549.txt.spare"), QByteArray("br549.txt"), QByteArray("br546.txt"),
                                   QByteArray("br548.txt")})
        QVERIFY(QFile::remove(In(name)));
    for (const QByteArray& name : {QByteArray(".lock"), QByteArray("br547.txt"), QByteArray("entries.log")})
        QCOMPARE(::mkfifo(QFile::encodeName(In(name)).constData(), 0666), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(In(".br549.txt.spare"));
    QVERIFY(socketPath.size() < qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    QCOMPARE(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QVERIFY(QDir().mkpath(In("br549.txt")));
    {
        QFile huge(In("br546.txt")); // 1 GB, sparse
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 30));
    }
    // The one link left of a root-only file, as after the original name was replaced.
    const QString secret = QFileInfo(Folder()).path() + QStringLiteral("/secret");
    QVERIFY(Write(secret, "root's secret\r\n"));
    QCOMPARE(::chmod(QFile::encodeName(secret).constData(), 0600), 0);
    QCOMPARE(::link(QFile::encodeName(secret).constData(), QFile::encodeName(In("br548.txt")).constData()), 0);
    QVERIFY(QFile::remove(secret));
    QCOMPARE(::chmod(QFile::encodeName(Folder()).constData(), 02777), 0);

    const QList<QByteArray> setUp = writer.setUp();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(Run(setUp), 0);
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
    ::close(socket);

    const QString games = QString::number(60);
    QCOMPARE(Owner(Folder()), QStringLiteral("0:%1 0775").arg(games)); // the set-group-id bit cleared
    QCOMPARE(Owner(In(".lock")), QStringLiteral("0:%1 0660").arg(games));
    QCOMPARE(Owner(In("entries.log")), QStringLiteral("0:%1 0660").arg(games));
    for (const GameMode mode : rankrules::kAllModes) {
        const QByteArray name = scores::FileName(mode).toUtf8();
        QCOMPARE(Owner(In(name)), QStringLiteral("0:%1 0664").arg(games));
        QCOMPARE(Owner(In("." + name + ".spare")), QStringLiteral("0:%1 0664").arg(games));
        QCOMPARE(testsupport::FileBytes(In(name)), FileOf(FirstRun()));
    }
    // What was not adopted stands aside, unopened: the pipes, the socket, the folder, the huge
    // file, the root-only file (still root's only).
    QVERIFY(QFileInfo(In(".lock.aside.0")).exists() && !QFileInfo(In(".lock.aside.0")).isFile());
    QVERIFY(QFileInfo(In("br547.txt.aside.0")).exists() && !QFileInfo(In("br547.txt.aside.0")).isFile());
    QVERIFY(QFileInfo(In("br549.txt.aside.0")).isDir());
    QVERIFY(QFileInfo::exists(In(".br549.txt.spare.aside.0")));
    QCOMPARE(QFileInfo(In("br546.txt.aside.0")).size(), qint64(1) << 30);
    QCOMPARE(Owner(In("br548.txt.aside.0")).section(QLatin1Char(' '), 1), QStringLiteral("0600"));
    QCOMPARE(RunWriter({"1", "Ann", "03", "07"}), int(kEntered));

    // Run again, it changes nothing; with the lock held for good it stops, and says why.
    const auto owners = [] {
        QStringList listing;
        for (const QString& name : QDir(Folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System))
            listing << name + QLatin1Char(' ') + Owner(Folder() + QLatin1Char('/') + name);
        return listing;
    };
    const QStringList before = owners();
    const QByteArray table = testsupport::FileBytes(In(kTable));
    QCOMPARE(Run(setUp), 0);
    QCOMPARE(owners(), before);
    QCOMPARE(testsupport::FileBytes(In(kTable)), table);
    const HeldLock holder;
    QVERIFY(holder.held());
    clock.restart();
    const int status = Run(setUp);
    QVERIFY(status != 0 && status != 124); // stopped by itself, not by the time limit
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

// As root: root and the members of the configured Teachers group remove a row, clear a table and
// read the log; a pupil is refused with status 9 and nothing changes; a configuration that others
// may write names no teachers.
void WriterTest::teachersRemoveClearAndReadTheLog()
{
    if (::geteuid() != 0)
        QSKIP("needs root, to act as a pupil and a teacher");
    const WriterCopy writer;
    QVERIFY(writer.copied());
    const PupilsFolder reachable("Teachers=staff\n");
    QVERIFY(reachable.made());
    LayOut(T({"Ann|01|:00", "Rude|02|:00", "Cy|03|:00"}));
    QCOMPARE(Run(writer.setUp()), 0);
    const QByteArray run = writer.command();
    const QByteArray pupil = "/usr/bin/setpriv --reuid=60101 --regid=60101 --clear-groups -- ";
    const QByteArray teacher = "/usr/bin/setpriv --reuid=60103 --regid=60103 --groups=50 -- "; // staff, gid 50
    const QByteArray before = testsupport::FileBytes(In(kTable));
    for (const QByteArray& work : {QByteArray(" --remove 1 2"), QByteArray(" --clear 1"), QByteArray(" --log")})
        QCOMPARE(Run({"/bin/sh", "-c", pupil + run + work + " >/dev/null"}), int(kNotAllowed));
    QCOMPARE(testsupport::FileBytes(In(kTable)), before);
    QCOMPARE(Run({"/bin/sh", "-c", pupil + run + " --remove 1"}), int(kRefused));
    QCOMPARE(Run({"/bin/sh", "-c", pupil + run + " --clear 4"}), int(kRefused));

    QCOMPARE(Run({"/bin/sh", "-c", teacher + run + " --remove 1 2"}), int(kEntered));
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T({"Ann|01|:00", "Cy|03|:00"})));
    QCOMPARE(Run({"/bin/sh", "-c", teacher + run + " --remove 1 9"}), int(kNoPlace)); // a vacant rank
    QCOMPARE(Run({"/bin/sh", "-c", pupil + run + " 1 Dee 04 00"}), int(kEntered));
    int status = -1;
    const QByteArray log = Output({kWriter, "--log"}, status); // root
    QCOMPARE(status, int(kEntered));
    QVERIFY2(log.endsWith("\t60101\t\t1\t04:00\tDee\n"), log.constData());
    QCOMPARE(Run({"/bin/sh", "-c", teacher + run + " --clear 1"}), int(kEntered));
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(FirstRun()));
    QCOMPARE(Owner(In(kTable)), QStringLiteral("0:60 0664"));

    // Cleared while a game is open, a table stays cleared when that game ends.
    QCOMPARE(Run({"/bin/sh", "-c", pupil + run + " 1 Eve 04 00"}), int(kEntered));
    {
        const Game game(true);
        auto form = game.Window();
        QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Eve"));
        QCOMPARE(Run({"/bin/sh", "-c", teacher + run + " --clear 1"}), int(kEntered));
        testsupport::SaveAllTables(*form);
    }
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(FirstRun()));

    // A configuration that others may write is not the administrator's: no teachers then.
    const Configuration open("[Class]\nTeachers=staff\n", 0666);
    QCOMPARE(Run({"/bin/sh", "-c", teacher + run + " --clear 1"}), int(kNotAllowed));
}

void WriterTest::twoMachinesShareOneFolder_data()
{
    QTest::addColumn<QByteArray>("options");
    QTest::newRow("locks not shared between machines") << QByteArray("");
    QTest::newRow("locks forwarded, as NFS with its lock service") << QByteArray("--multithreaded --enable-lock-forwarding");
}

// As root: one class folder on a share, seen by two machines: two bindfs mounts of one folder, each
// in a mount namespace of its own at the path the configuration names (bindfs refuses to exchange
// two names, and does not share locks between mounts). Pupils on both write at once through the
// writer; no record is lost, the table is whole and the folder's files stay the install's. Then
// one machine's share stops answering (its daemon stopped): the other goes on.
void WriterTest::twoMachinesShareOneFolder()
{
    QFETCH(QByteArray, options);
    if (const char* missing = ShareMissing())
        QSKIP(missing);
    const WriterCopy writer;
    QVERIFY(writer.copied());
    LayOut(FirstRun());
    QCOMPARE(Run(writer.setUp()), 0);
    const ClassShare share(false);
    QVERIFY(share.ready());
    const QByteArray mount = QFile::encodeName(share.mount());

    // Each machine: its own mount of the folder, and 12 pupils' writers at once.
    const auto machine = [&](char letter, int firstSecond) {
        return Spawn(OnAnotherMachine(mount, options,
                                      "for n in 0 1 2 3 4 5 6 7 8 9 10 11; do /usr/bin/setpriv --reuid=$((60110 + n)) "
                                      "--regid=$((60110 + n)) --clear-groups -- '" + writer.command() + "' 1 " + letter
                                          + "$n 05 $(printf %02d $((" + QByteArray::number(firstSecond) + " + n * 2))) & done; wait"));
    };
    const pid_t first = machine('A', 0);
    const pid_t second = machine('B', 1);
    QCOMPARE(Wait(first, 60000), 0);
    QCOMPARE(Wait(second, 60000), 0);
    // The nine fastest of 24 distinct times, whatever the order the writers came in.
    QStringList fastest;
    for (int second = 0; second < 9; ++second)
        fastest << QStringLiteral("%1%2|05|:%3").arg(QLatin1Char(second % 2 ? 'B' : 'A')).arg(second / 2).arg(second, 2, 10, QLatin1Char('0'));
    QCOMPARE(testsupport::FileBytes(In(kTable)), FileOf(T(fastest)));
    QCOMPARE(Owner(In(kTable)), QStringLiteral("0:60 0664"));
    QCOMPARE(Owner(In("." + kTable + ".spare")), QStringLiteral("0:60 0664"));
    QCOMPARE(Owner(In(".lock")), QStringLiteral("0:60 0660"));
    QCOMPARE(QDir(Folder()).entryList({QStringLiteral(".lock.held.*"), QStringLiteral("*.old")}, QDir::AllEntries | QDir::Hidden), QStringList{});
    // Each row in the table was logged with the pupil who entered it.
    const QByteArray log = testsupport::FileBytes(In("entries.log"));
    for (const QString& row : fastest) {
        const QStringList parts = row.split(QLatin1Char('|'));
        QVERIFY2(log.contains(("\t1\t05" + parts[2] + "\t" + parts[0] + "\n").toUtf8()), qPrintable(row));
    }

    // One machine's share stops answering: its daemon stopped. The other machine's pupils go on.
    int said = -1;
    const pid_t hung = Spawn(OnAnotherMachine(mount, options, "ls '" + mount + "' >/dev/null; echo $daemon; exec sleep 60"), &said);
    QVERIFY(hung > 0);
    const auto ended = qScopeGuard([hung, said] {
        ::kill(-hung, SIGKILL);
        Wait(hung);
        ::close(said);
    });
    const pid_t daemon = pid_t(LineFrom(said, 20000).toInt());
    QVERIFY(daemon > 0);
    QCOMPARE(::kill(daemon, SIGSTOP), 0);
    const int other = Run(OnAnotherMachine(mount, options, "'" + writer.command() + "' 1 Fast 00 30"), 20000);
    ::kill(daemon, SIGCONT);
    ::kill(daemon, SIGTERM);
    QCOMPARE(other, 0);
    QCOMPARE((*scores::ReadScoreFile(In(kTable)))[0].name, std::string("Fast"));
}

// As root: a game on a class folder whose share stops answering (the bindfs daemon stopped) opens
// its window, enters a record and ends promptly; the record is kept per user, shown in its column
// with a word in the status bar, and reaches the class table once the share answers again.
void WriterTest::gameGoesOnWhileTheShareHangs()
{
    if (const char* missing = ShareMissing())
        QSKIP(missing);
    LayOut(T({"Old|09|:00"}));
    ClassShare share(true);
    QVERIFY(share.ready());
    const Game game(true, share.mount());
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    {
        auto form = game.Window();
        QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Old"));
        QVERIFY(share.answers(false));
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the score folder .* does not answer")));
        Game::Play(*form, QStringLiteral("Ann"), QStringLiteral("03"));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("the record took %1 ms").arg(clock.elapsed())));
        QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Ann"));
        QVERIFY(form->sbStatusBar->currentMessage().startsWith(QLatin1String("Your record waits on this computer")));
        clock.restart();
        testsupport::SaveAllTables(*form);
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("the end took %1 ms").arg(clock.elapsed())));
    }
    QCOMPARE(scores::ReadKeptFile(perUser + "/br548.txt.pending").size(), 1);
    {
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("the score folder .* does not answer")));
        auto form = game.Window(); // the share still away
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QStringLiteral("the start took %1 ms").arg(clock.elapsed())));
        QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Ann"));
    }
    QVERIFY(share.answers(true));
    QTRY_VERIFY_WITH_TIMEOUT(!game.places().share->away(), 10000);
    auto after = game.Window(); // brings the kept record
    QCOMPARE((*scores::ReadScoreFile(In(kTable)))[0].name, std::string("Ann"));
    QVERIFY(!QFile::exists(perUser + "/br548.txt.pending"));
}

// As root: a game open on a class folder on a share shows, within about 2 s, a record that a pupil
// entered on another machine (its own mount of the folder, in a mount namespace of its own), though
// no change made there is told to this machine.
void WriterTest::anotherMachinesRecordShows()
{
    if (const char* missing = ShareMissing())
        QSKIP(missing);
    LayOut(T({"Old|09|:00"}));
    const ClassShare share(true);
    QVERIFY(share.ready());
    const Game game(true, share.mount());
    auto form = game.Window();
    QCOMPARE(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Old"));

    QCOMPARE(Run(OnAnotherMachine(QFile::encodeName(share.mount()), {}, "'" + kWriter + "' 1 Bee 01 00"), 20000), 0);
    QElapsedTimer clock;
    clock.start();
    QTRY_COMPARE_WITH_TIMEOUT(form->chart->NameLabel(1, GameMode::Common)->caption(), QStringLiteral("Bee"), 5000);
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QStringLiteral("shown after %1 ms").arg(clock.elapsed())));
}

VELMOR08_TEST_MAIN(WriterTest)
#include "test_writer.moc"
