// velmor08-scores, the teacher's command, run as a process: the tables as text and as CSV from a
// class folder, the writer's log for people, every status of the score writer turned into words
// (a fake writer in the writer's place prints fixed lines and ends with a chosen status), the
// refusals, and the lay-out of a class folder as root.
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kCommand = QStringLiteral(VELMOR08_TEST_SCORES_COMMAND);
// Where the tests' copy of the command reads its configuration and finds its writer.
const QString kPlace = QStringLiteral(VELMOR08_TEST_SCORES_DIR);
const QString kConfig = kPlace + QStringLiteral("/velmor08.conf");
const QString kWriter = kPlace + QStringLiteral("/velmor08-score-writer");
const QString kFolder = kPlace + QStringLiteral("/class");
const QString kCalls = kPlace + QStringLiteral("/writer-calls");
const QString kWriterOutput = kPlace + QStringLiteral("/writer-output");
const QString kWriterStatus = kPlace + QStringLiteral("/writer-status");

// Stands in for the score writer: notes its arguments, prints what the test put in its output
// file, and ends with the status the test chose.
const QByteArray kFakeWriter = "#!/bin/sh\n"
                               "printf '%s\\n' \"$*\" >> '" + kCalls.toUtf8() + "'\n"
                               "cat '" + kWriterOutput.toUtf8() + "' 2>/dev/null\n"
                               "exit $(cat '" + kWriterStatus.toUtf8() + "' 2>/dev/null || echo 0)\n";

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A table's file: rows "name|MM|SS" from rank 1, the rest vacant.
QByteArray Table(const QList<QByteArray>& rows)
{
    QByteArray bytes;
    for (int rank = 0; rank < 9; ++rank) {
        const QList<QByteArray> row = rank < rows.size() ? rows[rank].split('|') : QList<QByteArray>{"Name", "", ""};
        bytes += row[0] + "\r\n" + row[1] + "\r\n" + (row[2].isEmpty() ? QByteArray() : ":" + row[2]) + "\r\n";
    }
    return bytes;
}

struct Result {
    int status = -1;
    QByteArray out, err;
};

Result Run(const QStringList& arguments, const QStringList& before = {})
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    if (before.isEmpty())
        process.start(kCommand, arguments);
    else
        process.start(before.first(), before.mid(1) + QStringList{kCommand} + arguments);
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QStringList Calls()
{
    QByteArray calls = testsupport::FileBytes(kCalls);
    if (calls == "(cannot be read)")
        return {};
    return QString::fromUtf8(calls).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString Owner(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("(none)");
    return QStringLiteral("%1:%2 %3").arg(info.st_uid).arg(info.st_gid).arg(info.st_mode & 07777, 4, 8, QLatin1Char('0'));
}

const QByteArray kShownCommon = "Play Common Elements (mode 1, br548.txt)\n"
                                "  1  03:07  Ann\n"
                                "  2  04:10  Bob, the \"quick\"\n"
                                "  3  05:00  =1+1\n"
                                "  4  12:59  Tab\there\n";

} // namespace

class TeacherCommandTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void show();
    void showOneTable_data();
    void showOneTable();
    void exportAsCsv();
    void aFolderThatIsNotThere();
    void log();
    void writerStatuses_data();
    void writerStatuses();
    void argumentsRefusedBeforeTheWriter_data();
    void argumentsRefusedBeforeTheWriter();
    void configurationProblemsAreSaid();
    void configurationNotRootsAlone_data();
    void configurationNotRootsAlone();
    void initLaysOutAClassFolder();
};

// A class folder with a table of records (mode 1), one never written (mode 0), a damaged one
// (mode 2) and a vacant one (mode 3); a configuration naming it and a teachers' group.
void TeacherCommandTest::init()
{
    if (::geteuid() != 0)
        QSKIP("needs root: the configuration is read only when it is root's");
    QDir(kPlace).removeRecursively();
    QVERIFY(QDir().mkpath(kFolder));
    QVERIFY(Write(kConfig, "[Class]\nScoreFolder=" + kFolder.toUtf8() + "\nTeachers=staff\n"));
    QVERIFY(Write(kWriter, kFakeWriter));
    QVERIFY(QFile::setPermissions(kWriter, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                               | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QVERIFY(Write(kFolder + QStringLiteral("/br548.txt"),
                  Table({"Ann|03|07", "Bob, the \"quick\"|04|10", "=1+1|05|00", "Tab\there|12|59"})));
    QVERIFY(Write(kFolder + QStringLiteral("/br547.txt"), "Ann\r\n03\r\n"));
    QVERIFY(Write(kFolder + QStringLiteral("/br546.txt"), Table({})));
}

void TeacherCommandTest::show()
{
    const Result r = Run({QStringLiteral("show")});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, "Class folder: " + kFolder.toUtf8() + "\n"
                    "\nPlay All (mode 0, br549.txt)\n"
                    "  no records yet\n"
                    "\n" + kShownCommon +
                    "\nPlay All w/o Atomic Number (mode 2, br547.txt)\n"
                    "  not a whole table (the next record entered sets it aside)\n"
                    "\nPlay Common w/o Atomic Number (mode 3, br546.txt)\n"
                    "  no records yet\n");
    QCOMPARE(r.status, 1); // the damaged table
    QCOMPARE(Calls(), QStringList()); // the tables are read without the writer
}

void TeacherCommandTest::showOneTable_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("by number") << QStringLiteral("1");
    QTest::newRow("by file name") << QStringLiteral("br548.txt");
}

void TeacherCommandTest::showOneTable()
{
    QFETCH(QString, mode);
    const Result r = Run({QStringLiteral("show"), mode});
    QCOMPARE(r.out, "Class folder: " + kFolder.toUtf8() + "\n\n" + kShownCommon);
    QCOMPARE(r.status, 0);
}

// RFC 4180: a name with a comma or a quote is quoted, its quotes doubled; a name a spreadsheet
// would take for a formula is kept from being one. The damaged table is said on standard error.
void TeacherCommandTest::exportAsCsv()
{
    const Result r = Run({QStringLiteral("export")});
    QCOMPARE(r.out, QByteArray("mode,rank,name,minutes,seconds\r\n"
                               "1,1,Ann,03,07\r\n"
                               "1,2,\"Bob, the \"\"quick\"\"\",04,10\r\n"
                               "1,3,'=1+1,05,00\r\n"
                               "1,4,Tab\there,12,59\r\n"));
    QVERIFY2(r.err.contains("br547.txt: not a whole table"), r.err.constData());
    QCOMPARE(r.status, 1);

    QVERIFY(QFile::remove(kFolder + QStringLiteral("/br547.txt")));
    QVERIFY(Write(kFolder + QStringLiteral("/br549.txt"), Table({"Semi;colon|01|02", "@x|00|09", "-x|00|10"})));
    const Result whole = Run({QStringLiteral("export")});
    QCOMPARE(whole.err, QByteArray());
    QVERIFY2(whole.out.startsWith("mode,rank,name,minutes,seconds\r\n"
                                  "0,1,Semi;colon,01,02\r\n0,2,'@x,00,09\r\n0,3,'-x,00,10\r\n1,1,Ann,03,07\r\n"),
             whole.out.constData());
    QCOMPARE(whole.status, 0);
}

void TeacherCommandTest::aFolderThatIsNotThere()
{
    QVERIFY(Write(kConfig, "[Class]\nScoreFolder=" + kFolder.toUtf8() + "/missing\n"));
    for (const char* command : {"show", "export"}) {
        const Result r = Run({QString::fromLatin1(command)});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.contains("the class folder " + kFolder.toUtf8() + "/missing is not there"), r.err.constData());
    }
}

// The writer's log lines (time, uid, login, mode, MM:SS, name, by tabs; the name may hold tabs)
// in columns; a line that is not an entry is shown as such, not dropped.
void TeacherCommandTest::log()
{
    QVERIFY(Write(kWriterOutput, "2026-03-02T10:31:07+01:00\t1001\tann\t1\t03:07\tAnn\n"
                                 "2026-03-02T10:40:00+01:00\t1002\tbartholomew\t0\t10:00\tRude\tname\n"
                                 "garbage without tabs\n"
                                 "2026-03-02T10:41:00+01:00\t1002\tbart\t7\t10:00\tNo such mode\n"));
    const Result r = Run({QStringLiteral("log")});
    QCOMPARE(Calls(), QStringList{QStringLiteral("--log")});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, QByteArray("2026-03-02 10:31:07+01:00  ann (1001)          03:07  Play Common Elements: Ann\n"
                               "2026-03-02 10:40:00+01:00  bartholomew (1002)  10:00  Play All: Rude\tname\n"
                               "(not an entry) garbage without tabs\n"
                               "(not an entry) 2026-03-02T10:41:00+01:00\t1002\tbart\t7\t10:00\tNo such mode\n"));
    QCOMPARE(r.status, 0);

    QVERIFY(Write(kWriterOutput, ""));
    QCOMPARE(Run({QStringLiteral("log")}).out, QByteArray("No record has been entered through the score writer yet.\n"));
}

void TeacherCommandTest::writerStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("writerStatus");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QByteArray>("said"); // on standard error
    QTest::addColumn<QByteArray>("shown"); // the start of standard output
    const QStringList remove{"remove", "1", "4"}, clear{"clear", "br546.txt"}, clearAll{"clear", "all"}, log{"log"};
    const QStringList removeCall{"--remove 1 4"}, clearCall{"--clear 3"}, logCall{"--log"};
    const QStringList allCalls{"--clear 0", "--clear 1", "--clear 2", "--clear 3"};
    QTest::newRow("removed") << remove << 0 << removeCall << QByteArray()
                             << QByteArray("Removed rank 4. The table now:\n\nPlay Common Elements (mode 1, br548.txt)\n");
    QTest::newRow("cleared") << clear << 0 << clearCall << QByteArray()
                             << QByteArray("Cleared Play Common w/o Atomic Number (mode 3).\n");
    QTest::newRow("all cleared, one after the other")
        << clearAll << 0 << allCalls << QByteArray()
        << QByteArray("Cleared Play All (mode 0).\nCleared Play Common Elements (mode 1).\n");
    const QByteArray notAllowed = "not allowed to %1: only root and the members of the group staff may do this; "
                                  "nothing changed";
    QTest::newRow("remove not allowed")
        << remove << 9 << removeCall << QByteArray(notAllowed).replace("%1", "remove rank 4 of Play Common Elements") << QByteArray();
    QTest::newRow("clear all not allowed: the first refusal ends it")
        << clearAll << 9 << QStringList{"--clear 0"}
        << QByteArray(notAllowed).replace("%1", "clear Play All") << QByteArray();
    QTest::newRow("log not allowed")
        << log << 9 << logCall << QByteArray(notAllowed).replace("%1", "read the log of entries") << QByteArray();
    QTest::newRow("no record at that rank")
        << remove << 1 << removeCall << QByteArray("could not remove rank 4 of Play Common Elements: it holds no record; "
                                                   "nothing changed")
        << QByteArray();
    QTest::newRow("refused by the writer")
        << remove << 2 << removeCall << QByteArray("the score writer refused to remove rank 4 of Play Common Elements")
        << QByteArray();
    QTest::newRow("busy") << clear << 3 << clearCall
                          << QByteArray("a game held the class folder's lock for 3 s; nothing changed, try again")
                          << QByteArray();
    QTest::newRow("disk full") << remove << 4 << removeCall << QByteArray("the disk of the class folder is full")
                               << QByteArray();
    QTest::newRow("not set up") << log << 7 << logCall
                                << "could not read the log of entries: the class folder " + kFolder.toUtf8()
                                       + " is not set up for the score writer; as root: velmor08-scores init "
                                       + kFolder.toUtf8()
                                << QByteArray();
    QTest::newRow("failed") << clear << 8 << clearCall << QByteArray("the score writer failed") << QByteArray();
    QTest::newRow("a status it does not know") << clear << 42 << clearCall
                                               << QByteArray("the score writer ended with status 42") << QByteArray();
}

// What the writer did, said in words; its status is the command's. A refusal changes nothing and
// shows nothing on standard output.
void TeacherCommandTest::writerStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, writerStatus);
    QFETCH(QStringList, calls);
    QFETCH(QByteArray, said);
    QFETCH(QByteArray, shown);
    QVERIFY(Write(kWriterStatus, QByteArray::number(writerStatus)));
    const Result r = Run(arguments);
    QCOMPARE(Calls(), calls);
    QCOMPARE(r.status, writerStatus);
    if (said.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(r.err.startsWith("velmor08-scores: ") && r.err.contains(said), r.err.constData());
    QVERIFY2(r.out.startsWith(shown), r.out.constData());
    if (shown.isEmpty())
        QCOMPARE(r.out, QByteArray());
}

void TeacherCommandTest::argumentsRefusedBeforeTheWriter_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("an unknown command") << QStringList{"delete", "1"};
    QTest::newRow("show mode 4") << QStringList{"show", "4"};
    QTest::newRow("show two modes") << QStringList{"show", "0", "1"};
    QTest::newRow("remove mode 4") << QStringList{"remove", "4", "1"};
    QTest::newRow("remove rank 0") << QStringList{"remove", "1", "0"};
    QTest::newRow("remove rank 10") << QStringList{"remove", "1", "10"};
    QTest::newRow("remove without a rank") << QStringList{"remove", "1"};
    QTest::newRow("clear mode -1") << QStringList{"clear", "-1"};
    QTest::newRow("clear everything") << QStringList{"clear", "everything"};
    QTest::newRow("log with an argument") << QStringList{"log", "1"};
    QTest::newRow("export with an argument") << QStringList{"export", "1"};
    QTest::newRow("a relative folder to lay out") << QStringList{"init", "class"};
}

void TeacherCommandTest::argumentsRefusedBeforeTheWriter()
{
    QFETCH(QStringList, arguments);
    const Result r = Run(arguments);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QByteArray());
    QVERIFY2(r.err.contains("usage: velmor08-scores") || r.err.contains("absolute path"), r.err.constData());
    QCOMPARE(Calls(), QStringList());
}

// The administrator learns of a line the game and the command cannot use.
void TeacherCommandTest::configurationProblemsAreSaid()
{
    QVERIFY(Write(kConfig, "[Class]\nScoreFolder=" + kFolder.toUtf8() + "\nAllGames=maybe\n"));
    QVERIFY(Write(kWriterStatus, "9"));
    const Result r = Run({QStringLiteral("show"), QStringLiteral("1")});
    QVERIFY2(r.err.contains("velmor08-scores: warning: " + kConfig.toUtf8() + ":3: AllGames is neither true nor false"),
             r.err.constData());
    QCOMPARE(r.status, 0);
    // Without a teachers' group only root may change the tables, and the refusal says where to name one.
    const Result refused = Run({QStringLiteral("clear"), QStringLiteral("1")});
    QVERIFY2(refused.err.contains("only root may do this, as no teachers' group is named (Teachers= in " + kConfig.toUtf8() + ")"),
             refused.err.constData());
}

void TeacherCommandTest::configurationNotRootsAlone_data()
{
    QTest::addColumn<uid_t>("owner");
    QTest::addColumn<int>("mode");
    QTest::newRow("another user's") << uid_t(65534) << 0644;
    QTest::newRow("writable by the group") << uid_t(0) << 0664;
    QTest::newRow("writable by everyone") << uid_t(0) << 0646;
}

// A configuration that someone other than root could have written is not read, as the score
// writer does not read it: the command shows the built-in folder and says why.
void TeacherCommandTest::configurationNotRootsAlone()
{
    QFETCH(uid_t, owner);
    QFETCH(int, mode);
    QCOMPARE(::chown(QFile::encodeName(kConfig).constData(), owner, 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(kConfig).constData(), mode_t(mode)), 0);
    const Result r = Run({QStringLiteral("show"), QStringLiteral("1")});
    QVERIFY2(r.err.contains(kConfig.toUtf8() + ": not read, as it is not a plain file of root's"), r.err.constData());
    // The built-in folder, whether this machine has it laid out or not.
    const bool shown = r.out.startsWith("Class folder: " VELMOR08_SCORE_DIR "\n");
    const bool missing = r.err.contains("the class folder " VELMOR08_SCORE_DIR " is not there");
    QVERIFY2(shown || missing, (r.out + r.err).constData());
    QVERIFY2(!r.out.contains(kFolder.toUtf8()) && !r.err.contains(kFolder.toUtf8()), (r.out + r.err).constData());
}

// As root, the package's own set-up lays the folder out, and the lines for the configuration are
// printed; as anyone else nothing is done.
void TeacherCommandTest::initLaysOutAClassFolder()
{
    if (::geteuid() != 0)
        QSKIP("needs root, as the set-up does");
    const QString folder = kPlace + QStringLiteral("/lab/velmor08");
    for (QString path = kPlace; path != QLatin1String("/"); path = QFileInfo(path).path())
        if (!(QFileInfo(path).permissions() & QFileDevice::ExeOther))
            QSKIP("the build folder cannot be reached by other users");

    const Result refused = Run({QStringLiteral("init"), folder},
                               {QStringLiteral("/usr/bin/setpriv"), QStringLiteral("--reuid=65534"),
                                QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"), QStringLiteral("--")});
    QCOMPARE(refused.status, 9);
    QVERIFY2(refused.err.contains("not allowed: init lays out the folder as root"), refused.err.constData());
    QVERIFY(!QFileInfo::exists(folder));

    const Result r = Run({QStringLiteral("init"), folder + QStringLiteral("/")});
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.status, 0);
    const QString games = QStringLiteral("0:60"); // Debian's fixed id of the games group
    QCOMPARE(Owner(folder), games + QStringLiteral(" 0775"));
    for (const char* table : {"br549.txt", "br548.txt", "br547.txt", "br546.txt"}) {
        QCOMPARE(Owner(folder + QLatin1Char('/') + QLatin1String(table)), games + QStringLiteral(" 0664"));
        QCOMPARE(Owner(folder + QStringLiteral("/.") + QLatin1String(table) + QStringLiteral(".spare")),
                 games + QStringLiteral(" 0664"));
    }
    QCOMPARE(Owner(folder + QStringLiteral("/.lock")), games + QStringLiteral(" 0660"));
    QCOMPARE(Owner(folder + QStringLiteral("/entries.log")), games + QStringLiteral(" 0660"));
    QCOMPARE(Owner(kWriter).section(QLatin1Char(' '), 1), QStringLiteral("2755"));
    QVERIFY2(r.out.endsWith("\n\n[Class]\nScoreFolder=" + folder.toUtf8() + "\nAllGames=false\nTeachers=staff\n"),
             r.out.constData());
    // The laid-out folder is read as a class folder with no records yet.
    QVERIFY(Write(kConfig, "[Class]\nScoreFolder=" + folder.toUtf8() + "\n"));
    const Result shown = Run({QStringLiteral("show"), QStringLiteral("0")});
    QCOMPARE(shown.out, "Class folder: " + folder.toUtf8() + "\n\nPlay All (mode 0, br549.txt)\n  no records yet\n");
}

VELMOR08_TEST_MAIN(TeacherCommandTest)
#include "test_teachercommand.moc"
