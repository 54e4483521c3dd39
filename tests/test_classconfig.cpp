// The lab's class configuration: how the file is read (missing, partial, odd).
#include "testsupport.h"

#include "platform/classconfig.h"

#include <QFile>
#include <QTemporaryDir>

using platform::ClassConfig;

namespace {

const QByteArray kNoFile = "(no file)";

} // namespace

class ClassConfigTest : public QObject {
    Q_OBJECT
private slots:
    void reader_data();
    void reader();
    void filesThatAreNotConfigurations();

private:
    QTemporaryDir dir_;
    QString Write(const QByteArray& text);
};

QString ClassConfigTest::Write(const QByteArray& text)
{
    const QString path = dir_.filePath(QStringLiteral("velmor08.conf"));
    QFile::remove(path);
    if (text != kNoFile) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

void ClassConfigTest::reader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("allGames");
    QTest::addColumn<QString>("teachers");
    QTest::addColumn<QStringList>("problems"); // a part of each problem's text, in order
    const QStringList none;
    QTest::newRow("no file") << kNoFile << "" << false << "" << none;
    QTest::newRow("an empty file") << QByteArray() << "" << false << "" << none;
    QTest::newRow("every key")
        << QByteArray("[Class]\nScoreFolder=/mnt/school/velmor08\nAllGames=true\nTeachers=staff\n")
        << "/mnt/school/velmor08" << true << "staff" << none;
    QTest::newRow("the folder only") << QByteArray("[Class]\nScoreFolder=/srv/lab\n") << "/srv/lab" << false << ""
                                     << none;
    QTest::newRow("the section without keys") << QByteArray("[Class]\n") << "" << false << "" << none;
    QTest::newRow("empty values are the defaults")
        << QByteArray("[Class]\nScoreFolder=\nAllGames=\nTeachers=\n") << "" << false << "" << none;
    QTest::newRow("keys of other sections and before any section are not the class's")
        << QByteArray("ScoreFolder=/a\n[General]\nAllGames=true\n[Classes]\nTeachers=x\n[Class]\nTeachers=staff\n"
                      "[Other]\nScoreFolder=/b\n")
        << "" << false << "staff" << none;
    QTest::newRow("blanks, comments, CR LF line ends and a byte order mark")
        << QByteArray("\xEF\xBB\xBF# lab 3\r\n; set by the admin\r\n  [ Class ]  \r\n  ScoreFolder =  /mnt/lab  \r\n"
                      "AllGames = True\r\n\r\n")
        << "/mnt/lab" << true << "" << none;
    QTest::newRow("the last of a repeated key")
        << QByteArray("[Class]\nAllGames=true\nScoreFolder=/a\n[Class]\nAllGames=false\nScoreFolder=/b\n") << "/b"
        << false << "" << none;
    QTest::newRow("no final line end") << QByteArray("[Class]\nTeachers=staff") << "" << false << "staff" << none;
    QTest::newRow("the folder cleaned")
        << QByteArray("[Class]\nScoreFolder=/mnt//school/./velmor08/\n") << "/mnt/school/velmor08" << false << ""
        << none;
    QTest::newRow("a folder in quotes, with a blank, a comma and an equals sign")
        << QByteArray("[Class]\nScoreFolder=\"/mnt/Lab 3,a=b\"\n") << "/mnt/Lab 3,a=b" << false << "" << none;
    QTest::newRow("a relative folder keeps the default")
        << QByteArray("[Class]\nScoreFolder=mnt/school\nAllGames=true\n") << "" << true << ""
        << QStringList{":2: ScoreFolder is not an absolute path: mnt/school"};
    QTest::newRow("a truth value neither true nor false keeps the default")
        << QByteArray("[Class]\nAllGames=yes\n") << "" << false << ""
        << QStringList{":2: AllGames is neither true nor false: yes"};
    QTest::newRow("keys are matched as written")
        << QByteArray("[Class]\nallgames=true\nScoreFolder=/a\n") << "/a" << false << ""
        << QStringList{":2: unknown key allgames"};
    QTest::newRow("lines that are not KEY=VALUE")
        << QByteArray("[Class]\nScoreFolder\n=true\n[Class\n") << "" << false << ""
        << QStringList{":2: not a KEY=VALUE line: ScoreFolder", ":3: not a KEY=VALUE line: =true",
                       ":4: not a KEY=VALUE line: [Class"};
    QTest::newRow("bytes that are not UTF-8 are no truth value")
        << QByteArray("[Class]\nAllGames=tr\xFFue\n") << "" << false << ""
        << QStringList{"AllGames is neither true nor false"};
}

void ClassConfigTest::reader()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, folder);
    QFETCH(bool, allGames);
    QFETCH(QString, teachers);
    QFETCH(QStringList, problems);
    const QString path = Write(text);
    const ClassConfig config = platform::ReadClassConfig(path);
    QCOMPARE(config.scoreFolder, folder);
    QCOMPARE(config.allGames, allGames);
    QCOMPARE(config.teachers, teachers);
    QCOMPARE(config.problems.size(), problems.size());
    for (qsizetype k = 0; k < problems.size(); ++k) {
        QVERIFY2(config.problems[k].startsWith(path), qPrintable(config.problems[k]));
        QVERIFY2(config.problems[k].contains(problems[k]), qPrintable(config.problems[k]));
    }
}

// A folder at the file's name, and a file larger than any configuration: the defaults, or what
// its first part says, and a word on what happened.
void ClassConfigTest::filesThatAreNotConfigurations()
{
    const QString folder = dir_.filePath(QStringLiteral("folder.conf"));
    QVERIFY(QDir().mkpath(folder));
    ClassConfig config = platform::ReadClassConfig(folder);
    QCOMPARE(config.scoreFolder, QString());
    QCOMPARE(config.problems.size(), 1);
    QVERIFY2(config.problems[0].contains(QStringLiteral("cannot be read")), qPrintable(config.problems[0]));

    QByteArray huge("[Class]\nScoreFolder=/first\n");
    while (huge.size() < 64 * 1024)
        huge += "# a long comment line of the administrator's, said again and again\n";
    huge += "ScoreFolder=/beyond\n";
    config = platform::ReadClassConfig(Write(huge));
    QCOMPARE(config.scoreFolder, QStringLiteral("/first"));
    QCOMPARE(config.problems.size(), 1);
    QVERIFY2(config.problems[0].contains(QStringLiteral("longer than 64 KiB")), qPrintable(config.problems[0]));
}

VELMOR08_TEST_MAIN(ClassConfigTest)
#include "test_classconfig.moc"
