// The real program, sent SIGTERM, SIGHUP or SIGINT at several moments of its start, from the moment
// its main function has run its first line to after its window is up: each time it ends as File,
// Exit ends it, with exit code 0, its score files and settings whole.
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <csignal>
#include <map>

namespace {

const char* const kGame = VELMOR08_BUILD_DIR "/velmor08";

// The signals a thread of `pid` holds back, from the kernel's own account of it.
quint64 BlockedSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    return 0;
}

quint64 Bit(int signal) { return quint64(1) << (signal - 1); }

QByteArray ScoreFile(const QString& firstName)
{
    QByteArray bytes;
    for (int rank = 0; rank < 9; ++rank)
        bytes += (rank == 0 ? firstName.toUtf8() + "\r\n01\r\n:07\r\n" : QByteArray("Name\r\n\r\n\r\n"));
    return bytes;
}

} // namespace

class StartSignalsTest : public QObject {
    Q_OBJECT
private slots:
    void signalDuringTheStartEndsAsFileExit_data();
    void signalDuringTheStartEndsAsFileExit();
};

void StartSignalsTest::signalDuringTheStartEndsAsFileExit_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("afterMs"); // after main has held the signals back
    const std::pair<const char*, int> signals_[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto& [name, number] : signals_)
        for (int ms : {0, 5, 15, 30, 60, 120, 250, 600})
            QTest::addRow("%s %d ms into main", name, ms) << number << ms;
}

void StartSignalsTest::signalDuringTheStartEndsAsFileExit()
{
    QFETCH(int, signal);
    QFETCH(int, afterMs);
    // The score files the game keeps per user (no shared folder here), and a placement.
    const QString data = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/velmor08");
    QDir(data).removeRecursively();
    QVERIFY(QDir().mkpath(data));
    std::map<QString, QByteArray> files;
    for (const char* name : {"br546.txt", "br547.txt", "br548.txt", "br549.txt"}) {
        files[QString::fromLatin1(name)] = ScoreFile(QStringLiteral("Alice"));
        QFile file(data + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ScoreFile(QStringLiteral("Alice"))) > 0);
    }
    testsupport::ResetSettings();
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmor08"), QStringLiteral("velmor08"));
        for (const auto& [key, units] : {std::pair("MainLeft", 0), {"MainTop", 0}, {"MainWidth", 900 * 15}, {"MainHeight", 700 * 15}})
            store.setValue(QStringLiteral("Settings/") + QLatin1String(key), QString::number(units));
    }

    QProcess game;
    game.setProcessEnvironment(QProcessEnvironment::systemEnvironment()); // the private home of this test
    game.start(QString::fromLatin1(kGame), {});
    QVERIFY(game.waitForStarted());
    // The first line of main holds the three signals back: wait for it as closely as possible.
    const quint64 held = Bit(SIGTERM) | Bit(SIGHUP) | Bit(SIGINT);
    QElapsedTimer waited;
    waited.start();
    while ((BlockedSignals(game.processId()) & held) != held && waited.elapsed() < 10000)
        QThread::usleep(100);
    QVERIFY2((BlockedSignals(game.processId()) & held) == held, "main did not hold the signals back");
    // The moment is what this test varies: a sleep, not a wait for a condition.
    QThread::msleep(afterMs);
    QCOMPARE(::kill(pid_t(game.processId()), signal), 0);
    QVERIFY(game.waitForFinished(20000));
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);

    for (const auto& [name, bytes] : files)
        QCOMPARE(testsupport::FileBytes(data + QLatin1Char('/') + name), bytes);
    // Nothing left half-written: the tables and the folder's lock file, nothing else.
    QStringList left = QDir(data).entryList(QDir::Files | QDir::Hidden);
    left.removeOne(QStringLiteral(".lock"));
    QCOMPARE(left.size(), int(files.size()));
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("velmor08"), QStringLiteral("velmor08"));
    QCOMPARE(store.status(), QSettings::NoError);
    for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"}) {
        bool number = false;
        store.value(QStringLiteral("Settings/") + QLatin1String(key)).toString().toInt(&number);
        QVERIFY2(number, key);
    }
}

VELMOR08_TEST_MAIN(StartSignalsTest)
#include "xtest_startsignals.moc"
