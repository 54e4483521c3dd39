// The lab's class configuration: how the file is read (missing, partial, odd), and what AllGames
// offers in the menus: by default the menus as always, with AllGames=true every game and every
// family, each of which starts its game or shows its family.
#include "testsupport.h"

#include "catalogue/families.h"
#include "chart/chart.h"
#include "game/game.h"
#include "rankrules/classconfig.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

using catalogue::Group;
using rankrules::ClassConfig;

namespace {

// The fourteen entries that only AllGames offers.
QList<QAction*> ExtraEntries(const frmMain& form)
{
    // The loop stops at Metals, so only the groups numbered before it contribute a family entry;
    // Metals, Nonmetals and Rare-Earth have their own reveal entries, which are in kAlwaysOffered
    // instead.
    QList<QAction*> entries{form.mnuPlay, form.mnuWONumber, form.mnuPlayAtomic};
    for (int g = 0; g < int(Group::Metals); ++g)
        entries << form.GroupMenuItem(Group(g));
    return entries;
}

// The entries that can be chosen, by caption, in the menus' order.
QStringList Offered(const frmMain& form)
{
    // Visibility is not checked here: greyed entries stay in the menus, and only isEnabled keeps
    // them out. The captions keep their & markers, so they must match the constants below exactly
    // and in menu order.
    QStringList offered;
    for (const QMenu* menu : {form.mnuFile, form.mnuView, form.mnuPlayGame})
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                offered << action->text();
    return offered;
}

// Six captions, compared as a whole list, so any extra enabled entry or a change of order fails
// the comparison.
const QStringList kAlwaysOffered{"E&xit", "Show &Metals", "Show &Nonmetals", "Show &Rare-Earth", "Show &All",
                                 "Play &Common Elements"};
// The six always-offered captions plus fourteen more: the families between Show &Rare-Earth and
// Show &All, and the three extra games after Play &Common Elements, 6 + 14 = 20 entries.
const QStringList kEveryEntry{"E&xit", "Show &Metals", "Show &Nonmetals", "Show &Rare-Earth", "&Alkali Metals",
                              "A&lkaline Earth", "&Transition Metals", "Al&uminum Group", "&Carbon Group",
                              "N&itrogen Group", "&Oxygen Group", "&Halogens", "No&bel(Inert) Gases",
                              "&Lanthanide Series", "Actini&de Series", "Show &All", "Play &Common Elements",
                              "P&lay All", "Play C&ommon w/o Atomic Number", "Play &All w/o Atomic Number"};

// When Write receives exactly this text it removes the file and writes nothing, so the reader
// meets a missing file rather than a file with these bytes.
const QByteArray kNoFile = "(no file)";

// What the reader made of a file, in texts to compare.
struct ReadTexts {
    QString scoreFolder;
    bool allGames;
    QString teachers;
    // One message per problem, in the order the reader reported them; reader() matches them to the
    // expected fragments by position.
    QStringList problems;
};
// Converts the reader's std::string results to Qt types so QCOMPARE can compare them with the
// QString columns and print them on failure.
ReadTexts ReadFile(const QString& path)
{
    const ClassConfig config = rankrules::ReadClassConfigFile(path.toStdString(), false);
    // Problems start empty in the brace initialiser and are appended one by one below, so their
    // order is kept.
    ReadTexts read{QString::fromStdString(config.scoreFolder), config.allGames, QString::fromStdString(config.teachers), {}};
    for (const std::string& problem : config.problems)
        read.problems << QString::fromStdString(problem);
    return read;
}

} // namespace

// Each slot with a _data partner runs once per row of that table, with init run before each run.
class ClassConfigTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void reader_data();
    void reader();
    void filesThatAreNotConfigurations();
    void menusOffered_data();
    void menusOffered();
    void everyGameStarts_data();
    void everyGameStarts();
    void everyFamilyShows_data();
    void everyFamilyShows();

private:
    // All writes go to one file name in this directory, so each Write replaces whatever an earlier
    // row or test left there.
    QTemporaryDir dir_;
    QString Write(const QByteArray& text);
};

// Settings and score tables are reset before every run, so no window or configuration state
// carries over from a previous row.
void ClassConfigTest::init()
{
    testsupport::ResetSettings();
    testsupport::ResetScores();
}

QString ClassConfigTest::Write(const QByteArray& text)
{
    const QString path = dir_.filePath(QStringLiteral("velmor08.conf"));
    // The old file is removed first, so the "no file" row really finds nothing even after a row
    // that wrote one.
    QFile::remove(path);
    if (text != kNoFile) {
        QFile file(path);
        // A short write would leave the reader a truncated file and make every expectation
        // meaningless, so the run is aborted instead.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // The path is returned even when nothing was written, so the missing-file case reads through
    // the same path.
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
    // Only keys under [Class] count: the ScoreFolder before any section and the keys under
    // [General], [Classes] and [Other] are all ignored, with no problem reported, leaving just
    // Teachers=staff.
    QTest::newRow("keys of other sections and before any section are not the class's")
        << QByteArray("ScoreFolder=/a\n[General]\nAllGames=true\n[Classes]\nTeachers=x\n[Class]\nTeachers=staff\n"
                      "[Other]\nScoreFolder=/b\n")
        << "" << false << "staff" << none;
    // Blanks around section names, keys and values are trimmed, lines starting with # or ; are
    // skipped, CR before LF is dropped, and the truth value is accepted as True; keys, by
    // contrast, are case-sensitive (see the allgames row).
    QTest::newRow("blanks, comments and CR LF line ends")
        << QByteArray("# lab 3\r\n; set by the admin\r\n  [Class]\t \r\n  ScoreFolder =\t/mnt/lab  \r\n"
                      "# ScoreFolder=/not/this\r\nAllGames = True\r\n\r\n")
        << "/mnt/lab" << true << "" << none;
    QTest::newRow("a section name with blanks inside is another section")
        << QByteArray("[ Class ]\nScoreFolder=/mnt/lab\n") << "" << false << "" << none;
    // The mark makes the first line unrecognisable as the section header, so ScoreFolder sits
    // outside [Class] and is ignored; the reader reports the mark as the one problem.
    QTest::newRow("a byte order mark hides the first line")
        << QByteArray("\xEF\xBB\xBF[Class]\nScoreFolder=/mnt/lab\n") << "" << false << ""
        << QStringList{"starts with a byte order mark"};
    // [Class] may appear again, and a later value replaces an earlier one, both for AllGames
    // (true, then false) and for ScoreFolder (/a, then /b).
    QTest::newRow("the last of a repeated key")
        << QByteArray("[Class]\nAllGames=true\nScoreFolder=/a\n[Class]\nAllGames=false\nScoreFolder=/b\n") << "/b"
        << false << "" << none;
    QTest::newRow("no final line end") << QByteArray("[Class]\nTeachers=staff") << "" << false << "staff" << none;
    QTest::newRow("the folder as written")
        << QByteArray("[Class]\nScoreFolder=/mnt//school/./velmor08/\n") << "/mnt//school/./velmor08/" << false << ""
        << none;
    QTest::newRow("a folder with a blank, a comma and an equals sign")
        << QByteArray("[Class]\nScoreFolder=/mnt/Lab 3,a=b\n") << "/mnt/Lab 3,a=b" << false << "" << none;
    // The quotes stay in both values: Teachers keeps them, and the quoted folder does not start
    // with a slash, so it is rejected as not absolute.
    QTest::newRow("quotes are part of the value")
        << QByteArray("[Class]\nScoreFolder=\"/mnt/lab\"\nTeachers=\"staff\"\n") << "" << false << "\"staff\""
        << QStringList{":2: ScoreFolder is not an absolute path: \"/mnt/lab\""};
    // An empty value counts as absent, so it does not reset the /a set one line earlier.
    QTest::newRow("an empty folder keeps an earlier one")
        << QByteArray("[Class]\nScoreFolder=/a\nScoreFolder=\n") << "/a" << false << "" << none;
    QTest::newRow("values too long for the writer")
        << QByteArray("[Class]\nScoreFolder=/" + QByteArray(4095, 'a') + "\nTeachers=" + QByteArray(256, 'b')
                      + "\nTeachers=" + QByteArray(255, 'c') + "\n")
        << "" << false << QString(255, QLatin1Char('c'))
        << QStringList{":2: ScoreFolder is longer than 4095 bytes", ":3: Teachers is longer than 255 bytes"};
    // A rejected folder does not stop the reading: the AllGames line after it still takes effect.
    QTest::newRow("a relative folder keeps the default")
        << QByteArray("[Class]\nScoreFolder=mnt/school\nAllGames=true\n") << "" << true << ""
        << QStringList{":2: ScoreFolder is not an absolute path: mnt/school"};
    QTest::newRow("a truth value neither true nor false keeps the default")
        << QByteArray("[Class]\nAllGames=yes\n") << "" << false << ""
        << QStringList{":2: AllGames is neither true nor false: yes"};
    // The misspelt key is reported as unknown, and reading continues, so the ScoreFolder on the
    // next line is still taken.
    QTest::newRow("keys are matched as written")
        << QByteArray("[Class]\nallgames=true\nScoreFolder=/a\n") << "/a" << false << ""
        << QStringList{":2: unknown key allgames"};
    QTest::newRow("lines that are not KEY=VALUE")
        << QByteArray("[Class]\nScoreFolder\n=true\n[Class\nTeachers=staff\n") << "" << false << ""
        << QStringList{":2: not a KEY=VALUE line: ScoreFolder", ":3: not a KEY=VALUE line: =true"};
    // Only the start of the message is checked, not how the value is quoted in it.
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
    const ReadTexts config = ReadFile(path);
    QCOMPARE(config.scoreFolder, folder);
    QCOMPARE(config.allGames, allGames);
    QCOMPARE(config.teachers, teachers);
    QCOMPARE(config.problems.size(), problems.size());
    for (qsizetype k = 0; k < problems.size(); ++k) {
        // Each message begins with the file's path, so fragments such as ":2:" follow the path
        // directly, as path:line.
        QVERIFY2(config.problems[k].startsWith(path), qPrintable(config.problems[k]));
        QVERIFY2(config.problems[k].contains(problems[k]), qPrintable(config.problems[k]));
    }
}

// A folder at the file's name, and a file larger than any configuration: the defaults, or what
// its first part says, and a word on what happened.
void ClassConfigTest::filesThatAreNotConfigurations()
{
    // A directory at the configuration's path cannot be read as a file: the defaults remain and
    // exactly one problem says so.
    const QString folder = dir_.filePath(QStringLiteral("folder.conf"));
    QVERIFY(QDir().mkpath(folder));
    ReadTexts config = ReadFile(folder);
    QCOMPARE(config.scoreFolder, QString());
    QCOMPARE(config.problems.size(), 1);
    QVERIFY2(config.problems[0].contains(QStringLiteral("cannot be read")), qPrintable(config.problems[0]));

    QByteArray huge("[Class]\nScoreFolder=/first\n");
    // Comment lines are appended until the text reaches 64 KiB (65536 bytes), so the ScoreFolder
    // line added after them falls beyond the part the reader takes in.
    while (huge.size() < 64 * 1024)
        huge += "# a long comment line of the administrator's, said again and again\n";
    huge += "ScoreFolder=/beyond\n";
    config = ReadFile(Write(huge));
    // The first part is still read, so /first stands and /beyond is never seen; the size is the
    // one problem reported.
    QCOMPARE(config.scoreFolder, QStringLiteral("/first"));
    QCOMPARE(config.problems.size(), 1);
    QVERIFY2(config.problems[0].contains(QStringLiteral("longer than 64 KiB")), qPrintable(config.problems[0]));
}

void ClassConfigTest::menusOffered_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("no configuration: the menus as always") << kNoFile << kAlwaysOffered;
    QTest::newRow("AllGames=false") << QByteArray("[Class]\nAllGames=false\n") << kAlwaysOffered;
    // Only a true or false value is understood; "1" is reported as a problem and leaves the
    // default, so the menus stay as always.
    QTest::newRow("AllGames not understood") << QByteArray("[Class]\nAllGames=1\n") << kAlwaysOffered;
    QTest::newRow("AllGames=true: every entry") << QByteArray("[Class]\nAllGames=true\n") << kEveryEntry;
}

// What can be chosen; what cannot is there, greyed. Ctrl+P starts Play All only where offered.
void ClassConfigTest::menusOffered()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, offered);
    // The window is built from the configuration read back from the written file, so the whole
    // path from file to menus is exercised.
    auto form = testsupport::LoadedWindow(testsupport::ScorePlaces(), rankrules::ReadClassConfigFile(Write(text).toStdString(), false));
    QCOMPARE(Offered(*form), offered);
    // The extra entries are visible in every row; without AllGames they are greyed, which Offered
    // already checked through isEnabled.
    for (QAction* entry : ExtraEntries(*form))
        QVERIFY(entry->isVisible());
    QVERIFY(form->mnuFileBar5->isSeparator() && !form->mnuFileBar5->isVisible());
    // The window must be shown and exposed before the key click, or the Ctrl+P shortcut has no
    // window to reach.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    const bool all = offered == kEveryEntry;
    // Ctrl+P starts Play All only in the row that offers every entry; elsewhere no game is running
    // afterwards.
    QCOMPARE(game::ActiveMode(*form->chart), all ? std::optional(GameMode::All) : game::kNoMode);
}

void ClassConfigTest::everyGameStarts_data()
{
    QTest::addColumn<GameMode>("mode");
    // Whole-chart games leave every one of the kElementCount cells to fill, and Common w/o Atomic
    // Number leaves kCommonCount of them.
    QTest::addColumn<int>("toPlace"); // tiles the game offers
    QTest::newRow("Play All") << GameMode::All << catalogue::kElementCount;
    QTest::newRow("Play All w/o Atomic Number") << GameMode::AllPlain << catalogue::kElementCount;
    QTest::newRow("Play Common w/o Atomic Number") << GameMode::CommonPlain << catalogue::kCommonCount;
}

// Each game the configuration adds starts from its entry, as Common Elements does from its own:
// the clock runs, the holder offers a tile and the mode's score column shows.
void ClassConfigTest::everyGameStarts()
{
    QFETCH(GameMode, mode);
    QFETCH(int, toPlace);
    // The configuration is built directly, not read from a file, so allGames is its only change
    // from the defaults.
    ClassConfig config;
    config.allGames = true;
    auto form = testsupport::LoadedWindow(testsupport::ScorePlaces(), config);
    chart::Chart& c = *form->chart;
    form->PlayMenuItem(mode)->trigger();
    QCOMPARE(game::ActiveMode(c), std::optional(mode));
    QVERIFY(c.Timer1->enabled());
    QVERIFY(c.imgHolder->shown() && !c.imgHolder->picture().isNull());
    // Score columns are indexed by ModeIndex, so this checks the column of the mode just started.
    QVERIFY(c.lblFirstName[rankrules::ModeIndex(mode)]->shown());
    int empty = 0;
    for (int i = 0; i < catalogue::kElementCount; ++i)
        empty += c.Image1[i]->picture().cacheKey() != c.frmHold.Picture(i).cacheKey()
                 && c.Image1[i]->picture().cacheKey() != c.frmHold2.Picture(i).cacheKey();
    QCOMPARE(empty, toPlace);
}

void ClassConfigTest::everyFamilyShows_data()
{
    QTest::addColumn<Group>("group");
    // Row names only, indexed by the group's number; the loop bound is the same as in
    // ExtraEntries.
    const char* const names[] = {"Alkali", "Alkaline", "Transition", "Aluminum", "Carbon", "Nitrogen",
                                 "Oxygen", "Halogens", "Nobel", "Lanthanide", "Actinide"};
    for (int g = 0; g < int(Group::Metals); ++g)
        QTest::newRow(names[g]) << Group(g);
}

// Each family entry the configuration adds shows that family alone with its legend, also during
// a game, which it ends.
void ClassConfigTest::everyFamilyShows()
{
    QFETCH(Group, group);
    ClassConfig config;
    config.allGames = true;
    auto form = testsupport::LoadedWindow(testsupport::ScorePlaces(), config);
    chart::Chart& c = *form->chart;
    // A Common Elements game is started first, so the family entry has a running game to end.
    form->mnuPlayCommon->trigger();
    QVERIFY(game::ActiveMode(c).has_value());
    form->GroupMenuItem(group)->trigger();
    QCOMPARE(game::ActiveMode(c), game::kNoMode);
    for (int g = 0; g < catalogue::kGroupCount; ++g)
        QCOMPARE(c.LegendLabel(Group(g))->shown(), Group(g) == group);
    for (int i = 0; i < catalogue::kElementCount; ++i)
        QCOMPARE(c.Image1[i]->picture().cacheKey() == c.frmHold.Picture(i).cacheKey(),
                 catalogue::IsMember(group, i));
}

VELMOR08_TEST_MAIN(ClassConfigTest)
#include "test_classconfig.moc"
