// High scores: time values and ranking, name entry, the score files and how they survive damage.
#include "platform/testing.h"
#include "testsupport.h"
#include "rankingcases.h"

#include "game/game.h"
#include "platform/folderlock.h"
#include "platform/textfile.h"
#include "scores/highscores.h"
#include "scores/ranking.h"
#include "scores/scorefile.h"
#include "platform/statusbar.h"
#include "shell/frmMain.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using rankingcases::R;
using rankingcases::T;
using rankingcases::Texts;
using scores::Row;
using scores::Table;

namespace {

// Matched against Qt warnings by ignoreMessage and failOnWarning; lostRecordIsTold searches its
// dialog message for the same words.
const QString kNoPrompt;
const QRegularExpression kFallbackMessage(QStringLiteral("cannot write the score folder"));

// The captions a column shows for each rank when no file was loaded for that mode: name "Name",
// both times empty, in the name|minutes|seconds form that Column builds. A test that compares a
// column with this shows that the mode's file was refused.
const QStringList kInitialColumn(9, QStringLiteral("Name||"));

// Reads the nine rank rows of one mode's column from the window's labels, joining the name,
// minutes and seconds captions with '|'. A column then compares directly with Texts of a table
// built by T.
QStringList Column(const frmMain& form, GameMode mode)
{
    QStringList texts;
    for (int rank = 1; rank <= 9; ++rank)
        texts << form.chart->NameLabel(rank, mode)->caption() + QLatin1Char('|') + form.chart->MinLabel(rank, mode)->caption()
                     + QLatin1Char('|') + form.chart->SecLabel(rank, mode)->caption();
    return texts;
}
// Puts a table into a column's labels without a file, as if loaded, so a later save writes it. It
// indexes rows 0 to 8, so the table needs nine rows, as the tables made by T here have.
void SetColumn(frmMain& form, GameMode mode, const Table& table)
{
    for (int rank = 1; rank <= 9; ++rank) {
        form.chart->NameLabel(rank, mode)->setCaption(scores::Text(table[rank - 1].name));
        form.chart->MinLabel(rank, mode)->setCaption(scores::Text(table[rank - 1].minutes));
        form.chart->SecLabel(rank, mode)->setCaption(scores::Text(table[rank - 1].seconds));
    }
}

// A game of the mode that has just been completed in the given time.
void Finished(frmMain& form, GameMode mode, const QString& minutes, const QString& seconds)
{
    // Starting the game sets the mode that EnterHighScore ranks. Stopping the timer then keeps the
    // clock captions set next as the finishing time.
    game::StartGame(*form.chart, mode);
    form.chart->Timer1->setEnabled(false);
    form.chart->lblMin->setCaption(minutes);
    form.chart->lblSec->setCaption(seconds);
}

// Ann's Common Elements record of 03:07, entered and saved as at the end of a run.
void EnterAndSaveAnnAt307(frmMain& form)
{
    Finished(form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    // The name box takes its answers in order; one answer serves the single prompt of one record.
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(form);
    testsupport::SaveAllTables(form);
}

// The shared path of a mode's file. FileName gives each mode its own file name.
QString SharedFile(GameMode mode) { return testsupport::ScoreFolder() + QLatin1Char('/') + scores::FileName(mode); }
QString PerUserFile(GameMode mode)
{
    // The same file name in the per-user folder, where records go when the shared folder cannot
    // take them.
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') + scores::FileName(mode);
}

QString PerUserFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// Reads a file whole. A missing or unreadable file gives an empty array, so a check against
// non-empty bytes also fails when the file is absent.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
// Truncate makes the file hold exactly these bytes, even where a longer file was there before.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
// Ends every line with CR LF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
QByteArray CrLf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}
// The exact bytes the game writes for a table; firstGameFileByteForByte ties this form to what
// EnterHighScore puts on disk.
QByteArray FileOf(const Table& table) { return platform::CrLfText(scores::LinesOfTable(table)); }
// A whole file whose first line holds the given bytes, the rest a vacant table.
QByteArray FileWithFirstName(const QByteArray& name) { return name + FileOf(T({})).mid(4); }

// Bytes without end that count how many have been taken.
class EndlessBytes : public QIODevice {
public:
    // Opens itself read-only at once, so ReadLines can read from it straight away. The pattern
    // must not be empty, because readData takes each index modulo its size.
    explicit EndlessBytes(QByteArray pattern) : pattern_(std::move(pattern)) { open(QIODevice::ReadOnly); }
    // A sequential device has no size and no seeking, so a reader can find its end only by
    // reading, and the end never comes.
    bool isSequential() const override { return true; }
    // Reports 2^40 bytes more than QIODevice's own buffer. A reader that trusted this count would
    // never stop, so any bound has to come from the reader.
    qint64 bytesAvailable() const override { return (qint64(1) << 40) + QIODevice::bytesAvailable(); }
    // Every byte handed out by readData, including bytes QIODevice reads ahead into its buffer;
    // readingIsBounded compares it with its limit.
    qint64 taken = 0;

protected:
    // Fills the whole request and carries the pattern on from where the last call stopped: with
    // pattern "ab" and taken 3, the next byte is pattern[3 % 2], which is 'b'.
    qint64 readData(char* data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i)
            data[i] = pattern_[(taken + i) % pattern_.size()];
        taken += maxSize;
        return maxSize;
    }
    // Writing always fails; the device is only read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pattern_;
};

} // namespace

// Qt Test runs init before each private slot. Each _data slot supplies the rows that QFETCH reads
// in the slot of the same name.
class ScoresTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    // Ranking rules without a window.
    void timeValue_data();
    void timeValue();
    void ranking_data();
    void ranking();
    void oneLine_data();
    void oneLine();

    // Name entry on the window.
    void nameEntry_data();
    void nameEntry();
    void noPlaceAsksNothing();
    void emptyTimesFilledInEveryTable();
    void withoutGameOnlyTimesAreFilled();
    void veryLongNameKeepsLayoutAndFile();
    void playerCalledNameKeepsTheRecord();

    // Score files.
    void firstRunWritesFourVacantFiles();
    void firstGameFileByteForByte();
    void lineCounts_data();
    void lineCounts();
    void eachRankReadsItsOwnLines();
    void roundTrip_data();
    void roundTrip();
    void encodings_data();
    void encodings();
    void readingIsBounded_data();
    void readingIsBounded();

    // What the files survive.
    void damagedFile_data();
    void damagedFile();
    void damagedFilesInARow_data();
    void damagedFilesInARow();
    void interruptedSaveKeepsOldFiles();
    void symlinks_data();
    void symlinks();
    void recordSurvivesRunWithoutUnload();
    void unwritableSharedFolderFallsBackToPerUserFolder();
    void missingSharedFolderIsNotCreated();

    // Several games on one folder.
    void merge_data();
    void merge();
    void gameOpenedEarlierKeepsTheOtherGamesRecord();
    void lockedFolderKeepsTheRecordInThePerUserFolder();
    void scoreFileThatIsAFolderIsNamed();
    void foldersAtEveryCopyNameAreNamed();
    void keptRecordReachesTheSharedTable_data();
    void keptRecordReachesTheSharedTable();
    void lostRecordIsTold_data();
    void lostRecordIsTold();

private:
    scores::Places places_;             // where each test's windows keep their tables
    platform::testing::WriteFaults faults_; // what their writes meet
};

// Starts every test with no score files, no scripted dialog answers and fresh places. faults_ is
// cleared and joined to places_ by a pointer, so a test that sets faults_ after loading a window
// still changes what that window's writes meet.
void ScoresTest::init()
{
    testsupport::ResetScores();
    testsupport::Dialogs() = {};
    places_ = testsupport::ScorePlaces();
    faults_ = {};
    places_.faults = &faults_;
}

// A time is the minutes as a number times 100 plus the last two characters of the seconds: "01"
// and ":05" give 1 * 100 + 5 = 105, and "100" with ":00" gives 10000. The rows below show which
// texts give kNotATime instead.
void ScoresTest::timeValue_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<qint64>("value");
    const qint64 none = scores::kNotATime;
    QTest::newRow("1:05") << "01" << ":05" << qint64(105);
    QTest::newRow("0:59") << "00" << ":59" << qint64(59);
    QTest::newRow("12:00") << "12" << ":00" << qint64(1200);
    QTest::newRow("three-digit minutes") << "100" << ":00" << qint64(10000);
    QTest::newRow("clock texts have no colon") << "03" << "07" << qint64(307);
    QTest::newRow("largest 16-bit time") << "327" << ":59" << qint64(32759);
    QTest::newRow("328 minutes") << "328" << ":00" << qint64(32800);
    QTest::newRow("largest clock time") << "546" << ":07" << qint64(54607);
    QTest::newRow("one-digit minutes") << "7" << ":05" << qint64(705);
    QTest::newRow("leading zeros") << "0003" << ":05" << qint64(305);
    // The seconds are read from their end: "x:05" still gives 105, while ":5" is one digit short
    // and ":5a" ends in a letter.
    QTest::newRow("only the last two seconds characters count") << "01" << "x:05" << qint64(105);
    QTest::newRow("empty minutes") << "" << ":05" << none;
    QTest::newRow("letters in minutes") << "1a" << ":05" << none;
    QTest::newRow("space before minutes") << " 1" << ":05" << none;
    QTest::newRow("signed minutes") << "-1" << ":05" << none;
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663") << ":05" << none;
    // Twenty nines overflow any clock value, so these minutes are refused.
    QTest::newRow("minutes beyond any clock") << "99999999999999999999" << ":05" << none;
    QTest::newRow("empty seconds") << "01" << "" << none;
    QTest::newRow("one seconds digit") << "01" << ":5" << none;
    QTest::newRow("seconds end in a letter") << "01" << ":5a" << none;
    QTest::newRow("seconds end in a space") << "01" << ":5 " << none;
}

void ScoresTest::timeValue()
{
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(qint64, value);
    QCOMPARE(scores::TimeValue(minutes, seconds), value);
}

void ScoresTest::ranking_data() { rankingcases::Add(); }

// rankingcases supplies each row: a table, a finishing time, the expected rank and prompt, and the
// table once the new row is in. Only a positive rank inserts a row; otherwise the table must come
// back unchanged.
void ScoresTest::ranking()
{
    QFETCH(QStringList, table);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    QFETCH(int, rank);
    QFETCH(QString, prompt);
    QFETCH(QStringList, after);

    Table rows = T(table);
    // FindPlace ranks the time against the table as it stands, with TimeValue giving the time in
    // the same number form that the rows are compared by.
    const scores::Place place = scores::FindPlace(rows, scores::TimeValue(minutes, seconds));
    QCOMPARE(place.rank, rank);
    QCOMPARE(place.prompt, prompt);
    if (place.rank > 0)
        scores::InsertAt(rows, place.rank, scores::RowOf(QStringLiteral("New"), minutes, QLatin1Char(':') + seconds));
    QCOMPARE(Texts(rows), Texts(T(after)));
}

// OneLine turns each line break, NUL and Unicode separator into a single space and keeps tabs. It
// cuts the text at kMaxLineBytes bytes of UTF-8 without splitting a character.
void ScoresTest::oneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    const QString ascii(1500, u'a');
    const QString umlauts(1500, u'\u00F6');                  // two bytes each
    const QString faces = QString(300, u'a') + QString::fromUtf8("\U0001F600").repeated(300); // four bytes each
    QTest::newRow("plain name") << "Ann" << "Ann";
    QTest::newRow("LF") << "Ann\nBo" << "Ann Bo";
    QTest::newRow("CR LF is one break") << "Ann\r\nBo" << "Ann Bo";
    QTest::newRow("CR alone") << "Ann\rBo" << "Ann Bo";
    QTest::newRow("Unicode line and paragraph separators")
        << QStringLiteral("A\u2028B\u2029C\u0085D") << "A B C D";
    QTest::newRow("NUL") << QStringLiteral("A") + QChar(0) + QStringLiteral("B") << "A B";
    QTest::newRow("tab stays") << "A\tB" << "A\tB";
    QTest::newRow("long ASCII name cut to the line length") << ascii << ascii.left(scores::kMaxLineBytes);
    // left counts UTF-16 units. Each umlaut is one unit and two bytes, so kMaxLineBytes / 2 of
    // them fill the limit exactly.
    QTest::newRow("two-byte characters cut whole") << umlauts << umlauts.left(scores::kMaxLineBytes / 2);
    // 300 bytes of 'a', then 181 faces of four bytes fill 1024 bytes: no half face is left.
    QTest::newRow("surrogate pairs never split") << faces << faces.left(300 + 2 * 181);
}

void ScoresTest::oneLine()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(scores::OneLine(text), line);
    // Checked apart from the expected text, so the byte limit still holds if a row's expectation
    // is changed.
    QVERIFY(scores::OneLine(text).toUtf8().size() <= scores::kMaxLineBytes);
}

// The answer is what the name box returns; the name is what the new row holds once it is ranked.
void ScoresTest::nameEntry_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::newRow("typed name") << "Ann" << "Ann";
    QTest::newRow("cancelled box gives an empty name") << "" << "";
    QTest::newRow("typed Name") << "Name" << "Name";
    QTest::newRow("line breaks become spaces") << "Ann\nBo\r\nCy" << "Ann Bo Cy";
    QTest::newRow("markup is kept letter for letter") << "<b>Bo</b>" << "<b>Bo</b>";
}

void ScoresTest::nameEntry()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    // A window loaded from the test's places, so the record EnterHighScore writes lands in the
    // test's score folder.
    auto form = testsupport::LoadedWindow(places_);
    // With rows at 02:00 and 04:00, a finish at 03:07 ranks 2nd, so the new row appears on the
    // second label.
    SetColumn(*form, GameMode::AllPlain, T({"Ann|02|:00", "Bob|04|:00"}));
    Finished(*form, GameMode::AllPlain, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {answer};

    testsupport::EnterHighScore(*form);

    // One box with this exact prompt and title, one question per record.
    QCOMPARE(testsupport::Dialogs().prompts, QStringList{QStringLiteral("Enter your name.")});
    QCOMPARE(testsupport::Dialogs().titles, QStringList{QStringLiteral("High Score")});
    const QStringList expected = Texts(T({"Ann|02|:00", name + "|03|:07", "Bob|04|:00"}));
    QCOMPARE(Column(*form, GameMode::AllPlain), expected);
    // Plain text keeps markup such as <b> in the rank-2 label from being rendered.
    QCOMPARE(form->chart->NameLabel(2, GameMode::AllPlain)->textFormat(), Qt::PlainText);
    // The new row is on disk at once, as the column shows it.
    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::AllPlain), expected);
}

// Nine rows at 00:01 to 00:09 fill the table, and a finish at 00:10 is slower than rank 9.
void ScoresTest::noPlaceAsksNothing()
{
    QStringList fast;
    for (int r = 1; r <= 9; ++r)
        fast << QStringLiteral("P%1|00|:0%1").arg(r);
    auto form = testsupport::LoadedWindow(places_);
    SetColumn(*form, GameMode::All, T(fast));
    Finished(*form, GameMode::All, QStringLiteral("00"), QStringLiteral("10"));

    testsupport::EnterHighScore(*form);

    QCOMPARE(testsupport::Dialogs().prompts, QStringList{});
    QCOMPARE(Column(*form, GameMode::All), Texts(T(fast)));
    // Without a place nothing is written, so the shared file is still absent after the run.
    QVERIFY(!QFile::exists(SharedFile(GameMode::All)));
}

// A finished game fills the empty times in all four columns before ranking. "Bob||:59" becomes
// "Bob|00|:00", "Cy|ab|" keeps its texts, and each column that was not touched reads as a vacant
// table from T.
void ScoresTest::emptyTimesFilledInEveryTable()
{
    auto form = testsupport::LoadedWindow(places_);
    // Only an empty minutes text is tested; the seconds text is replaced whatever it held.
    SetColumn(*form, GameMode::CommonPlain, T({"Ann|01|:00", "Bob||:59", "Cy|ab|", "Name||"}));
    // The game is finished in All, but the odd rows checked are the ones set above in CommonPlain.
    Finished(*form, GameMode::All, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Dee")};

    testsupport::EnterHighScore(*form);

    // All's column held only Name rows, and the 03:07 record now heads it.
    QCOMPARE(Column(*form, GameMode::All), Texts(T({"Dee|03|:07"})));
    QCOMPARE(Column(*form, GameMode::Common), Texts(T({})));
    QCOMPARE(Column(*form, GameMode::AllPlain), Texts(T({})));
    QCOMPARE(Column(*form, GameMode::CommonPlain), Texts(T({"Ann|01|:00", "Bob|00|:00", "Cy|ab|", "Name|00|:00"})));
}

// With the board cleared there is no active mode: no rank and no box, but the empty times in every
// column are still filled.
void ScoresTest::withoutGameOnlyTimesAreFilled()
{
    auto form = testsupport::LoadedWindow(places_);
    game::ClearBoard(*form->chart);
    QCOMPARE(game::ActiveMode(*form->chart), game::kNoMode);

    testsupport::EnterHighScore(*form);

    QCOMPARE(testsupport::Dialogs().prompts, QStringList{});
    for (const GameMode mode : rankrules::kAllModes)
        QCOMPARE(Column(*form, mode), Texts(T({})));
}

// A name of 120,000 characters must neither move nor resize any label, nor wrap. The label and the
// file both keep only its first kMaxLineBytes characters, which for ASCII are as many bytes.
void ScoresTest::veryLongNameKeepsLayoutAndFile()
{
    auto form = testsupport::LoadedWindow(places_);
    QList<QRect> before;
    for (int rank = 1; rank <= 9; ++rank)
        before << form->chart->NameLabel(rank, GameMode::Common)->geometry() << form->chart->MinLabel(rank, GameMode::Common)->geometry();
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    const QString name = QStringLiteral("Bartholomew ").repeated(10000);
    testsupport::Dialogs().answers = {name};

    testsupport::EnterHighScore(*form);

    QList<QRect> after;
    for (int rank = 1; rank <= 9; ++rank)
        after << form->chart->NameLabel(rank, GameMode::Common)->geometry() << form->chart->MinLabel(rank, GameMode::Common)->geometry();
    QCOMPARE(after, before);
    QVERIFY(!form->chart->NameLabel(1, GameMode::Common)->wordWrap());
    const QString shown = form->chart->NameLabel(1, GameMode::Common)->caption();
    QCOMPARE(shown, name.left(scores::kMaxLineBytes));
    // A fresh window reads the file the record went to, so equal columns show that the cut name is
    // what was written.
    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::Common), Column(*form, GameMode::Common));
}

// "Name" marks a vacant row only without a time: a player of that name keeps a rank by time.
void ScoresTest::playerCalledNameKeepsTheRecord()
{
    // Each pass is a run of its own: load, finish in AllPlain, enter a name, save. The first
    // record, by a player called Name at 06:06, must keep rank 1 when the 07:07 and 50:00 records
    // follow.
    const QStringList games[] = {{"Name", "06", "06"}, {"Ann", "07", "07"}, {"Bob", "50", "00"}};
    for (const QStringList& game : games) {
        auto form = testsupport::LoadedWindow(places_);
        Finished(*form, GameMode::AllPlain, game[1], game[2]);
        testsupport::Dialogs().answers = {game[0]};
        testsupport::EnterHighScore(*form);
        testsupport::SaveAllTables(*form);
    }
    // FindPlace fixes the prompt's wording for each table, as the ranking rows test; here it is
    // the same for all three runs.
    QCOMPARE(testsupport::Dialogs().prompts, (QStringList{"Enter your Name.", "Enter your Name.", "Enter your Name."}));
    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::AllPlain), Texts(T({"Name|06|:06", "Ann|07|:07", "Bob|50|:00"})));
}

// Saving before any game writes every mode's file as nine vacant rows of three lines each, with
// the times left empty.
void ScoresTest::firstRunWritesFourVacantFiles()
{
    auto form = testsupport::LoadedWindow(places_);
    testsupport::SaveAllTables(*form);
    const QByteArray vacant = QByteArray("Name\r\n\r\n\r\n").repeated(9);
    const QStringList names{"br549.txt", "br548.txt", "br547.txt", "br546.txt"};
    for (const GameMode mode : rankrules::kAllModes) {
        // Each mode's file name sits at the index of its mode number.
        QCOMPARE(scores::FileName(mode), names[rankrules::ModeNumber(mode)]);
        QCOMPARE(Bytes(SharedFile(mode)), vacant);
    }
    // QDir::Files without QDir::Hidden leaves out the hidden lock file. The list is sorted by
    // name, which reverses the names list, and its four entries show that nothing else was
    // written.
    QCOMPARE(QDir(testsupport::ScoreFolder()).entryList(QDir::Files), QStringList(names.rbegin(), names.rend()));
}

void ScoresTest::firstGameFileByteForByte()
{
    auto form = testsupport::LoadedWindow(places_);
    // The first record alone writes its mode's file. The eight vacant rows hold 00 and :00 because
    // the finished game filled the empty times before ranking.
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(*form);
    const QByteArray expected = QByteArray("Ann\r\n03\r\n:07\r\n") + QByteArray("Name\r\n00\r\n:00\r\n").repeated(8);
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), expected);

    // Saving over whole files keeps no copies of them.
    testsupport::SaveAllTables(*form);
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), expected);
    // Four visible files: no backup or temporary file is left beside them.
    QCOMPARE(QDir(testsupport::ScoreFolder()).entryList(QDir::Files).size(), 4);
}

// A file holds 27 lines, three per rank. Rank r here reads P r, 0 r and :1 r, so rank 3 is
// "P3|03|:13".
void ScoresTest::lineCounts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loaded");
    QStringList lines;
    for (int r = 1; r <= 9; ++r)
        lines << QStringLiteral("P%1").arg(r) << QStringLiteral("0%1").arg(r) << QStringLiteral(":1%1").arg(r);
    const QByteArray whole = CrLf(lines);
    QTest::newRow("27 lines") << whole << true;
    QTest::newRow("27 lines ended by LF alone") << QByteArray(whole).replace("\r\n", "\n") << true;
    QTest::newRow("last line without its end") << whole.chopped(2) << true;
    // Only the first 27 lines are read. What follows, whether extra lines or 5000 NULs, adds no
    // rows and does not make the file count as damaged.
    QTest::newRow("30 lines: the first 27 are used") << whole + CrLf({"x", "y", "z"}) << true;
    QTest::newRow("anything after line 27 is ignored") << whole + QByteArray(5000, '\0') << true;
    // One line short of 27 refuses the whole file: the column keeps its initial captions rather
    // than showing eight good ranks.
    QTest::newRow("26 lines") << CrLf(lines.mid(0, 26)) << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void ScoresTest::lineCounts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loaded);
    Write(SharedFile(GameMode::AllPlain), bytes);
    auto form = testsupport::LoadedWindow(places_);
    QStringList expected = kInitialColumn;
    if (loaded) {
        expected.clear();
        for (int r = 1; r <= 9; ++r)
            expected << QStringLiteral("P%1|0%1|:1%1").arg(r);
    }
    QCOMPARE(Column(*form, GameMode::AllPlain), expected);
}

void ScoresTest::eachRankReadsItsOwnLines()
{
    QStringList lines;
    for (int line = 1; line <= 27; ++line)
        lines << QStringLiteral("L%1").arg(line);
    Write(SharedFile(GameMode::CommonPlain), CrLf(lines));
    auto form = testsupport::LoadedWindow(places_);
    QCOMPARE(form->chart->SecLabel(7, GameMode::CommonPlain)->caption(), QStringLiteral("L21"));
    for (int rank = 1; rank <= 9; ++rank) {
        QCOMPARE(form->chart->NameLabel(rank, GameMode::CommonPlain)->caption(), lines[3 * rank - 3]);
        QCOMPARE(form->chart->MinLabel(rank, GameMode::CommonPlain)->caption(), lines[3 * rank - 2]);
        QCOMPARE(form->chart->SecLabel(rank, GameMode::CommonPlain)->caption(), lines[3 * rank - 1]);
    }
    for (const GameMode mode : {GameMode::All, GameMode::Common, GameMode::AllPlain})
        QCOMPARE(Column(*form, mode), kInitialColumn);
}

// Names and times that must come back from the file exactly, including markup, quotes, commas,
// non-ASCII text and spaces. A malformed time is kept as it stands, since loading neither ranks
// nor fills.
void ScoresTest::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("empty name") << "" << "03" << ":07";
    QTest::newRow("vacant row with a time") << "Name" << "00" << ":00";
    QTest::newRow("vacant row never timed") << "Name" << "" << "";
    QTest::newRow("bold markup") << "<b>Bo</b>" << "01" << ":00";
    QTest::newRow("image markup") << "<img src=x>" << "01" << ":00";
    QTest::newRow("entity") << "&amp; &lt;" << "01" << ":00";
    QTest::newRow("three-digit minutes") << "Ann" << "100" << ":59";
    QTest::newRow("comma") << "Smith, John" << "02" << ":00";
    QTest::newRow("leading double quote") << "\"Bo\", Jr" << "02" << ":00";
    QTest::newRow("lone double quote") << "\"" << "02" << ":00";
    QTest::newRow("non-ASCII") << QStringLiteral("Zo\u00EB \u00C6r\u00F8 \u5C71\u7530 \U0001F600") << "02" << ":00";
    QTest::newRow("spaces at both ends") << "  Ann  " << "02" << ":00";
    QTest::newRow("malformed time kept as it is") << "Cy" << "ab" << ":x";
}

void ScoresTest::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    auto form = testsupport::LoadedWindow(places_);
    const Table table = T({"Ann|01|:00", "Bob|02|:00", "Cy|03|:00", "Dee|04|:00"});
    Table edited = table;
    // Index 4 is rank 5. The row under test follows four timed rows and must still read back when
    // its own times are odd or empty.
    edited[4] = scores::RowOf(name, minutes, seconds);
    for (const GameMode mode : rankrules::kAllModes)
        SetColumn(*form, mode, mode == GameMode::CommonPlain ? edited : table);
    testsupport::SaveAllTables(*form);

    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::CommonPlain), Texts(edited));
    QCOMPARE(Column(*next, GameMode::All), Texts(table));
    QCOMPARE(next->chart->NameLabel(5, GameMode::CommonPlain)->textFormat(), Qt::PlainText);
    // text() equal to the name shows nothing was trimmed, escaped or rendered on the way through
    // the file.
    QCOMPARE(next->chart->NameLabel(5, GameMode::CommonPlain)->text(), name);
}

// Each row gives a file's bytes, the first name as it is read, and that line's bytes after the
// next save.
void ScoresTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written"); // the first line once saved again
    // The whole file is valid UTF-8, so it is read as UTF-8 and written back unchanged.
    QTest::newRow("UTF-8") << FileWithFirstName("J\xC3\xB6rg \xE2\x82\xAC") << QStringLiteral("J\u00F6rg \u20AC")
                           << QByteArray("J\xC3\xB6rg \xE2\x82\xAC");
    // 0xF6 is not valid UTF-8, so the file is read one byte per character as Windows-1252 and
    // saved as UTF-8: U+00F6 becomes C3 B6.
    QTest::newRow("Windows-1252") << FileWithFirstName("J\xF6rg Ren\xE9" "e") << QStringLiteral("J\u00F6rg Ren\u00E9e")
                                  << QByteArray("J\xC3\xB6rg Ren\xC3\xA9" "e");
    QTest::newRow("Windows-1252 euro, quotes and dash")
        << FileWithFirstName("\x80 \x93" "A\x94 \x96") << QStringLiteral("\u20AC \u201C" "A\u201D \u2013")
        << QByteArray("\xE2\x82\xAC \xE2\x80\x9C" "A\xE2\x80\x9D \xE2\x80\x93");
    // A UTF-8 name line in a file that is not UTF-8 as a whole is read as single bytes too.
    QByteArray mixed = FileWithFirstName("Zo\xC3\xAB");
    // The byte 0xE9 in the fourth line makes the file as a whole fail as UTF-8.
    mixed.replace("Name\r\n00", "Nam\xE9\r\n00");
    QTest::newRow("one line not UTF-8 makes the whole file single-byte")
        << mixed << QStringLiteral("Zo\u00C3\u00AB") << QByteArray("Zo\xC3\x83\xC2\xAB");
    // The byte order mark is dropped on reading and is not written back.
    QTest::newRow("byte order mark at the start") << QByteArray("\xEF\xBB\xBF") + FileWithFirstName("Ann")
                                                  << QStringLiteral("Ann") << QByteArray("Ann");
}

void ScoresTest::encodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    Write(SharedFile(GameMode::All), bytes);
    auto form = testsupport::LoadedWindow(places_);
    QCOMPARE(form->chart->NameLabel(1, GameMode::All)->caption(), name);
    // Rank 9's minutes reading 00 shows that all 27 lines were taken, with the bytes put in front
    // counting only as the first line.
    QCOMPARE(form->chart->MinLabel(9, GameMode::All)->caption(), QStringLiteral("00"));
    testsupport::SaveAllTables(*form);
    // The bytes before the first CR are the saved first line.
    QCOMPARE(Bytes(SharedFile(GameMode::All)).split('\r').first(), written);
}

// ReadLines stops after kLinesPerFile lines or at a line longer than kMaxLineBytes, whichever
// comes first.
void ScoresTest::readingIsBounded_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("tooLong");
    // One endless line: no line is returned, and the line is reported as too long.
    QTest::newRow("no line breaks") << QByteArray("x") << 0 << true;
    QTest::newRow("endless short lines") << QByteArray("Name\r\n") << 27 << false;
    // After 27 short lines, the run of y bytes that follows must not be read past the bound.
    QTest::newRow("27 lines, then no more breaks") << QByteArray("a\n").repeated(27) + QByteArray(100000, 'y') << 27 << false;
}

void ScoresTest::readingIsBounded()
{
    QFETCH(QByteArray, pattern);
    QFETCH(int, lines);
    QFETCH(bool, tooLong);
    EndlessBytes source(pattern);
    // EndlessBytes never ends, so the call can return only because of these two limits.
    const platform::LinesRead read = platform::ReadLines(source, scores::kLinesPerFile, scores::kMaxLineBytes);
    QCOMPARE(read.lines.size(), lines);
    QCOMPARE(read.lineTooLong, tooLong);
    // No more than the lines themselves and one buffer fill of the device.
    QVERIFY2(source.taken <= scores::kLinesPerFile * (scores::kMaxLineBytes + 3) + 65536,
             qPrintable(QString::number(source.taken)));
}

// Five kinds of bad All file, each of which must be refused whole.
void ScoresTest::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    const QByteArray whole = FileOf(T({"Ann|01|:00"}));
    // Three lines fall far short of 27, so even a well-formed start is refused.
    QTest::newRow("short") << CrLf({"Ann", "01", ":00"}) << true;
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16).repeated(40) << true;
    // One line over kMaxLineBytes refuses the file, even though a whole table follows it.
    QTest::newRow("a line too long") << QByteArray(scores::kMaxLineBytes + 1, 'a') + "\r\n" + whole << true;
    // 8 MiB with no line break shows that reading stops at the line limit instead of taking in the
    // whole file.
    QTest::newRow("huge, without line breaks") << QByteArray(8 << 20, 'x') << true;
    // Whole and well formed, but made write-only below so that reading it fails.
    QTest::newRow("no right to read") << whole << false;
}

void ScoresTest::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    // Root reads past permissions, so this row could not fail the way it is meant to.
    if (!readable && ::geteuid() == 0)
        QSKIP("every file is readable to root");
    Write(SharedFile(GameMode::All), bytes);
    if (!readable)
        QVERIFY(QFile::setPermissions(SharedFile(GameMode::All), QFileDevice::WriteOwner));
    for (const GameMode mode : {GameMode::Common, GameMode::AllPlain, GameMode::CommonPlain})
        Write(SharedFile(mode), FileOf(T({QStringLiteral("M%1|0%1|:00").arg(rankrules::ModeNumber(mode))})));

    // The later files load whatever the first one holds; the first column keeps its texts.
    auto form = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*form, GameMode::All), kInitialColumn);
    for (const GameMode mode : {GameMode::Common, GameMode::AllPlain, GameMode::CommonPlain})
        QCOMPARE(Column(*form, mode), Texts(T({QStringLiteral("M%1|0%1|:00").arg(rankrules::ModeNumber(mode))})));

    // The save keeps the old bytes beside the new file.
    SetColumn(*form, GameMode::All, T({"New|02|:00"}));
    testsupport::SaveAllTables(*form);
    // The copy keeps the damaged file's write-only mode, so read permission is given back before
    // its bytes are read.
    QFile::setPermissions(SharedFile(GameMode::All) + ".bad", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(Bytes(SharedFile(GameMode::All) + ".bad"), bytes);
    QCOMPARE(Bytes(SharedFile(GameMode::All)), FileOf(T({"New|02|:00"})));
    // A file that loaded is saved over in place and gets no copy.
    QVERIFY(!QFile::exists(SharedFile(GameMode::Common) + ".bad"));
}

void ScoresTest::damagedFilesInARow_data()
{
    QTest::addColumn<QStringList>("damage"); // the second line of each damaged file, in order
    QTest::newRow("two in a row") << QStringList{"FIRST", "SECOND"};
    QStringList many;
    // kDamagedCopies + 2 runs outnumber the copy names by two.
    for (int i = 1; i <= scores::kDamagedCopies + 2; ++i)
        many << QStringLiteral("DAMAGE %1").arg(i);
    QTest::newRow("more than are kept") << many;
}

// Each start and close finds a damaged file again: every one of them is kept under a name of its
// own, up to the bound, after which the last name holds the newest.
void ScoresTest::damagedFilesInARow()
{
    QFETCH(QStringList, damage);
    for (const QString& line : damage) {
        // Only two lines, so every load refuses the file.
        Write(SharedFile(GameMode::Common), CrLf({"Ann", line}));
        auto form = testsupport::LoadedWindow(places_);
        testsupport::SaveAllTables(*form);
        // The refused column kept its initial captions, so each save writes a vacant table with
        // empty times.
        QCOMPARE(Bytes(SharedFile(GameMode::Common)), QByteArray("Name\r\n\r\n\r\n").repeated(9));
    }
    // At most kDamagedCopies copy names exist; with fewer runs, each run has a name of its own.
    const int kept = std::min<int>(damage.size(), scores::kDamagedCopies);
    QStringList expected;
    for (int copy = 0; copy < kept; ++copy)
        expected << scores::FileName(GameMode::Common) + QStringLiteral(".bad") + (copy == 0 ? QString() : QStringLiteral(".%1").arg(copy));
    QStringList found = QDir(testsupport::ScoreFolder()).entryList({scores::FileName(GameMode::Common) + QStringLiteral(".bad*")}, QDir::Files);
    // section(3) takes what follows the third dot, so .bad.2 sorts by 2 and a plain .bad, which
    // has no such part, sorts by 0.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return a.section(QLatin1Char('.'), 3).toInt() < b.section(QLatin1Char('.'), 3).toInt();
    });
    QCOMPARE(found, expected);
    for (int copy = 0; copy < kept; ++copy) {
        // The copies before the last hold the runs in order. The last name holds the newest run,
        // since each run past the bound replaced it.
        const QString line = copy == kept - 1 ? damage.last() : damage[copy];
        QCOMPARE(Bytes(testsupport::ScoreFolder() + QLatin1Char('/') + expected[copy]), CrLf({"Ann", line}));
    }
}

// Three good files and one damaged file, then a save in which every write fails.
void ScoresTest::interruptedSaveKeepsOldFiles()
{
    QMap<QString, QByteArray> before;
    for (const GameMode mode : {GameMode::All, GameMode::Common, GameMode::AllPlain})
        Write(SharedFile(mode), FileOf(T({QStringLiteral("M%1|0%1|:00").arg(rankrules::ModeNumber(mode))})));
    // A damaged file would be moved to a copy name by a save that succeeds; here it must stay
    // where it is.
    Write(SharedFile(GameMode::CommonPlain), "damaged");
    auto form = testsupport::LoadedWindow(places_);
    // The folder's lock file, made by the load, is there before and after.
    for (const QString& name : QDir(testsupport::ScoreFolder()).entryList(QDir::Files | QDir::Hidden))
        before[name] = Bytes(testsupport::ScoreFolder() + QLatin1Char('/') + name);

    // Every column gets a new row, so a save that went through would change every file.
    for (const GameMode mode : rankrules::kAllModes)
        SetColumn(*form, mode, T({"New|02|:00"}));
    // Every write of the save fails at the point just before its rename.
    faults_.beforeRename = true;
    // Neither the shared nor the per-user folder takes the files; that is said on standard error.
    QTest::ignoreMessage(QtWarningMsg, kFallbackMessage);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot save the high scores")));
    testsupport::SaveAllTables(*form);

    QMap<QString, QByteArray> after;
    for (const QString& name : QDir(testsupport::ScoreFolder()).entryList(QDir::Files | QDir::Hidden))
        after[name] = Bytes(testsupport::ScoreFolder() + QLatin1Char('/') + name);
    QCOMPARE(after, before); // no file changed, no temporary file left, nothing moved aside
}

void ScoresTest::symlinks_data()
{
    QTest::addColumn<QString>("linkAt"); // suffix after the score file name
    QTest::addColumn<QByteArray>("file"); // what stands at the score file name when the link is elsewhere
    QTest::newRow("link at the score file") << "" << QByteArray();
    // A damaged plain file stands at the score name, so the save has to put its copy where the
    // link is.
    QTest::newRow("link at the name of the kept copy") << ".bad" << QByteArray("damaged");
}

void ScoresTest::symlinks()
{
    QFETCH(QString, linkAt);
    QFETCH(QByteArray, file);
    // The target is a whole score file elsewhere that must neither be shown nor touched.
    const QString target = testsupport::TestHome() + QStringLiteral("/target.txt");
    const QByteArray targetBytes = FileOf(T({"Secret|01|:00"}));
    Write(target, targetBytes);
    // QFile::link makes a symbolic link here, either at the score name or at the copy name.
    QVERIFY(QFile::link(target, SharedFile(GameMode::All) + linkAt));
    if (!file.isEmpty())
        Write(SharedFile(GameMode::All), file);

    auto form = testsupport::LoadedWindow(places_);
    // The link's target is not read, so the column keeps its initial captions.
    QCOMPARE(Column(*form, GameMode::All), kInitialColumn);
    SetColumn(*form, GameMode::All, T({"Ann|03|:07"}));
    testsupport::SaveAllTables(*form);

    QCOMPARE(Bytes(target), targetBytes);
    // The save puts a plain file where the link was instead of writing through the link.
    QVERIFY(!QFileInfo(SharedFile(GameMode::All)).isSymLink());
    QCOMPARE(Bytes(SharedFile(GameMode::All)), FileOf(T({"Ann|03|:07"})));
    if (file.isEmpty()) {
        // A link at the score name is not kept as a damaged copy.
        QVERIFY(!QFile::exists(SharedFile(GameMode::All) + ".bad"));
    } else {
        // The damaged bytes take the copy name as a plain file, and the link that stood there is
        // gone.
        QVERIFY(!QFileInfo(SharedFile(GameMode::All) + ".bad").isSymLink());
        QCOMPARE(Bytes(SharedFile(GameMode::All) + ".bad"), file);
    }
}

// EnterHighScore writes the record at once, so dropping the window without the exit save still
// leaves the record on disk.
void ScoresTest::recordSurvivesRunWithoutUnload()
{
    auto form = testsupport::LoadedWindow(places_);
    Finished(*form, GameMode::CommonPlain, QStringLiteral("05"), QStringLiteral("00"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(*form);
    form.reset(); // the run ends here: no unload, no save at exit

    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::CommonPlain), Texts(T({"Ann|05|:00"})));
}

void ScoresTest::unwritableSharedFolderFallsBackToPerUserFolder()
{
    // A folder below a plain file can never be created, whoever runs the test.
    const QString blocker = testsupport::TestHome() + QStringLiteral("/blocker");
    Write(blocker, "not a folder");
    const QString shared = blocker + QStringLiteral("/scores");
    // The shared path lies under the blocker file, so it can be neither made nor written.
    places_.shared = shared;
    // Fails the test on a fallback warning that no ignoreMessage takes up; each load below is
    // allowed one, set just before it.
    QTest::failOnWarning(kFallbackMessage); // beyond the one expected below

    QTest::ignoreMessage(QtWarningMsg, kFallbackMessage);
    auto form = testsupport::LoadedWindow(places_);
    EnterAndSaveAnnAt307(*form);
    const QByteArray expected = FileOf(T({"Ann|03|:07"}));
    // The per-user folder gets the record, and All's file goes there too.
    QCOMPARE(Bytes(PerUserFile(GameMode::Common)), expected);
    QVERIFY(QFile::exists(PerUserFile(GameMode::All)));

    // The next run reads the per-user files back, and says so once again.
    QTest::ignoreMessage(QtWarningMsg, kFallbackMessage);
    // The shared folder is still out of reach, so the files are read from the per-user folder.
    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::Common), Texts(T({"Ann|03|:07"})));

    // Once the shared folder is there, its missing files are read from the per-user folder and
    // the tables move there.
    QVERIFY(QFile::remove(blocker));
    QVERIFY(QDir().mkpath(shared));
    places_.shared = shared;
    // The shared folder now exists but has no files, so each mode is read from its per-user file.
    // No fallback warning may appear here, since none is ignored and failOnWarning is still in
    // force.
    auto moved = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*moved, GameMode::Common), Texts(T({"Ann|03|:07"})));
    testsupport::SaveAllTables(*moved);
    // br548.txt is the Common file, which now holds the record that was in the per-user folder.
    QCOMPARE(Bytes(shared + QStringLiteral("/br548.txt")), expected);
}

// The game never makes the shared folder: only an install lays it out. A game run as root from a
// build tree would otherwise leave a folder that every user could write (or none but root). The
// tables go to the per-user folder, which is the user's alone: the folder 0700, its files and its
// lock 0600, also where an earlier version left them open. A folder an administrator made keeps its
// mode, and the game writes there.
void ScoresTest::missingSharedFolderIsNotCreated()
{
    // Two levels below the score folder, and neither level is made by the test.
    const QString shared = testsupport::ScoreFolder() + QStringLiteral("/games/velmor08");
    places_.shared = shared;
    // The permission bits of the path itself, links not followed, or -1 when nothing is there.
    const auto mode = [](const QString& path) {
        struct stat info {};
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    // The per-user folder as an earlier version left it: open to others, and so its lock.
    QVERIFY(QDir().mkpath(PerUserFolder()));
    // Wider modes are set first, so the checks below show that the load narrows them.
    QCOMPARE(::chmod(QFile::encodeName(PerUserFolder()).constData(), 0755), 0);
    Write(PerUserFolder() + QStringLiteral("/.lock"), "");
    QCOMPARE(::chmod(QFile::encodeName(PerUserFolder() + QStringLiteral("/.lock")).constData(), 0644), 0);

    QTest::ignoreMessage(QtWarningMsg, kFallbackMessage);
    auto form = testsupport::LoadedWindow(places_);
    EnterAndSaveAnnAt307(*form);
    // Not even the parent games folder is made.
    QVERIFY(!QFileInfo::exists(QFileInfo(shared).path()));
    QCOMPARE(Bytes(PerUserFile(GameMode::Common)), FileOf(T({"Ann|03|:07"})));
    QCOMPARE(mode(PerUserFolder()), 0700);
    const QStringList files = QDir(PerUserFolder()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(files.contains(QStringLiteral(".lock")) && files.contains(QStringLiteral("br548.txt")));
    for (const QString& file : files)
        QCOMPARE(QStringLiteral("%1 %2").arg(file).arg(mode(PerUserFolder() + QLatin1Char('/') + file), 0, 8),
                 QStringLiteral("%1 600").arg(file));

    // A folder an administrator made keeps its mode; the tables move there.
    form.reset();
    QVERIFY(QDir().mkpath(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 0775), 0);
    form = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*form, GameMode::Common), Texts(T({"Ann|03|:07"})));
    testsupport::SaveAllTables(*form);
    QCOMPARE(mode(shared), 0775);
    QCOMPARE(Bytes(shared + QStringLiteral("/br548.txt")), FileOf(T({"Ann|03|:07"})));
    // The table file made in the administrator's folder must be 0664, unlike the per-user 0600.
    QCOMPARE(mode(shared + QStringLiteral("/br548.txt")), 0664);
}

// MergeEntries takes the table as the file holds it now, the rows this window entered in order,
// and whether empty times are filled first. It ranks each entered row into the file's table.
void ScoresTest::merge_data()
{
    QTest::addColumn<QStringList>("onDisk"); // as another game left the file
    QTest::addColumn<QStringList>("entered"); // rows this game entered, in order
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QStringList>("merged");
    QStringList full;
    for (int r = 1; r <= 9; ++r)
        full << QStringLiteral("P%1|0%1|:00").arg(r);

    QTest::newRow("nothing entered leaves the file's table")
        << QStringList{"Bea|02|:00"} << QStringList{} << false << QStringList{"Bea|02|:00"};
    QTest::newRow("a slower row goes below the other game's")
        << QStringList{"Bea|02|:00"} << QStringList{"Al|03|:00"} << false << QStringList{"Bea|02|:00", "Al|03|:00"};
    QTest::newRow("a faster row goes above it")
        << QStringList{"Bea|02|:00"} << QStringList{"Al|01|:00"} << false << QStringList{"Al|01|:00", "Bea|02|:00"};
    QTest::newRow("an equal time goes above the row already there")
        << QStringList{"Bea|02|:00"} << QStringList{"Al|02|:00"} << false << QStringList{"Al|02|:00", "Bea|02|:00"};
    QTest::newRow("rows entered one after the other are each ranked")
        << QStringList{"Bea|02|:00"} << QStringList{"Al|03|:00", "Cy|01|:30"} << false
        << QStringList{"Cy|01|:30", "Bea|02|:00", "Al|03|:00"};
    // Nine rows at 01:00 to 09:00: 04:30 goes between P4 and P5 at rank 5, and P9 drops off.
    QTest::newRow("a full table loses only its rank 9")
        << full << QStringList{"Al|04|:30"} << false << full.mid(0, 4) + QStringList{"Al|04|:30"} + full.mid(4, 4);
    // 10:00 is slower than rank 9's 09:00, so the file's table comes back unchanged.
    QTest::newRow("a row slower than a full table falls out")
        << full << QStringList{"Al|10|:00"} << false << full;
    // Filling gives the nine Name|| rows times, making them the vacant rows of T, and the entered
    // row still heads the table.
    QTest::newRow("a completed game fills the empty times before ranking")
        << QStringList(9, QStringLiteral("Name||")) << QStringList{"Al|03|:00"} << true << QStringList{"Al|03|:00"};
}

void ScoresTest::merge()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QStringList, entered);
    QFETCH(bool, fill);
    QFETCH(QStringList, merged);
    QList<Row> rows;
    for (const QString& row : entered)
        rows << R(row);
    // Tables are compared as texts, so only names and times count.
    QCOMPARE(Texts(scores::MergeEntries(T(onDisk), rows, fill)), Texts(T(merged)));
}

// Two windows on one folder: the one opened first enters its record after the other's and is
// closed last; neither record is lost, and a table it did not change is left as the other wrote it.
void ScoresTest::gameOpenedEarlierKeepsTheOtherGamesRecord()
{
    // All's file already holds a row, and both windows load it before either one changes anything.
    Write(SharedFile(GameMode::All), FileOf(T({"Old|05|:00"})));
    auto first = testsupport::LoadedWindow(places_);
    auto second = testsupport::LoadedWindow(places_);

    Finished(*second, GameMode::Common, QStringLiteral("03"), QStringLiteral("00"));
    testsupport::Dialogs().answers = {QStringLiteral("Bea")};
    testsupport::EnterHighScore(*second);
    // The other game also puts a new row into the mode-0 file.
    Write(SharedFile(GameMode::All), FileOf(T({"Old|05|:00", "Other|06|:00"})));
    // The second window's save must merge into what the file holds now and keep that row.
    testsupport::SaveAllTables(*second);

    // The first game sees the record when it ranks its own time, and asks accordingly.
    Finished(*first, GameMode::Common, QStringLiteral("02"), QStringLiteral("00"));
    testsupport::Dialogs().answers = {QStringLiteral("Al")};
    // The first window ranks against the file, which now holds the 03:00 record, so its 02:00
    // takes rank 1 above it.
    testsupport::EnterHighScore(*first);
    QCOMPARE(testsupport::Dialogs().prompts, (QStringList{"Enter your Name.", "Enter your name."}));
    QCOMPARE(Column(*first, GameMode::Common), Texts(T({"Al|02|:00", "Bea|03|:00"})));
    testsupport::SaveAllTables(*first);
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), FileOf(T({"Al|02|:00", "Bea|03|:00"})));
    // The first window never changed All, so the row it never loaded stays in place.
    QCOMPARE(Bytes(SharedFile(GameMode::All)), FileOf(T({"Old|05|:00", "Other|06|:00"})));

    // The second game, closed again later, has nothing new to write.
    testsupport::SaveAllTables(*second);
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), FileOf(T({"Al|02|:00", "Bea|03|:00"})));
}

void ScoresTest::lockedFolderKeepsTheRecordInThePerUserFolder()
{
    // A short lock wait, so a busy folder is given up on quickly.
    places_.lockWait = std::chrono::milliseconds(200);
    auto form = testsupport::LoadedWindow(places_);
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    const QByteArray expected = FileOf(T({"Ann|03|:07"}));
    {
        // Held by the test with no wait, standing for another game's lock on the shared folder.
        const platform::FolderLock otherGame(testsupport::ScoreFolder(), std::chrono::milliseconds(0));
        QVERIFY(otherGame.held());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another game kept the score folder .* locked")));
        testsupport::EnterHighScore(*form);
        // While the lock is held the record goes to the per-user file, and the shared file is not
        // made.
        QCOMPARE(Bytes(PerUserFile(GameMode::Common)), expected);
        QVERIFY(!QFile::exists(SharedFile(GameMode::Common)));
    }
    // The column shows the record; the status bar says, without a box, that it waits.
    QCOMPARE(Column(*form, GameMode::Common), Texts(T({"Ann|03|:07"})));
    // A record kept elsewhere is not lost, so no message box is shown.
    QCOMPARE(testsupport::Dialogs().messages, QStringList{});
    QVERIFY2(form->sbStatusBar->currentMessage().startsWith(QLatin1String("Your record waits on this computer")),
             qPrintable(form->sbStatusBar->currentMessage()));
    // Once the lock is free, the exit brings the record to the shared folder, and says so.
    testsupport::SaveAllTables(*form);
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), expected);
    QCOMPARE(form->sbStatusBar->currentMessage(),
             QStringLiteral("Your record kept on this computer has reached the shared high-score table."));
}

void ScoresTest::scoreFileThatIsAFolderIsNamed()
{
    // A folder stands at Common's file name, inside a shared folder that is itself writable.
    QVERIFY(QDir().mkpath(SharedFile(GameMode::Common)));
    // So the general fallback warning must not appear, only the one that names the path.
    QTest::failOnWarning(kFallbackMessage);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("velmor08: %1 is not a plain file; keeping its high scores in ")
                                                              .arg(QRegularExpression::escape(SharedFile(GameMode::Common)))));
    auto form = testsupport::LoadedWindow(places_);
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(*form);
    QCOMPARE(Bytes(PerUserFile(GameMode::Common)), FileOf(T({"Ann|03|:07"})));
    testsupport::SaveAllTables(*form);
    // The save leaves the folder as it is and keeps Common per user, while the other modes are
    // written to the shared folder.
    QVERIFY(QFileInfo(SharedFile(GameMode::Common)).isDir());
    // All's file holds the 00 and :00 that the finished game filled in.
    QCOMPARE(Bytes(SharedFile(GameMode::All)), FileOf(T({})));
}

// A damaged table whose copy names are all taken by folders: the record is kept per user, and what
// is said names that cause, not an unwritable folder.
void ScoresTest::foldersAtEveryCopyNameAreNamed()
{
    // Two lines, so the load refuses the file and a save would move it to a copy name.
    Write(SharedFile(GameMode::Common), "damaged\r\n");
    for (int copy = 0; copy < scores::kDamagedCopies; ++copy)
        QVERIFY(QDir().mkpath(QString::fromStdString(rankrules::DamagedCopyName(SharedFile(GameMode::Common).toStdString(), copy))));
    QTest::failOnWarning(kFallbackMessage);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("velmor08: %1 is damaged, and a folder stands where its copy is to be kept; ")
                                                .arg(QRegularExpression::escape(SharedFile(GameMode::Common)))));
    auto form = testsupport::LoadedWindow(places_);
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(*form);
    QCOMPARE(Bytes(PerUserFile(GameMode::Common)), FileOf(T({"Ann|03|:07"})));
    // With no copy name free, the damaged file stays where it is, untouched.
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), QByteArray("damaged\r\n"));
    QCOMPARE(testsupport::Dialogs().messages, QStringList{});
}

// Why the shared folder is out of reach while a record is entered, and until when.
enum class OutOfReach { Busy, BusyAtNextStart, DiskFull, NotWritable };

void ScoresTest::keptRecordReachesTheSharedTable_data()
{
    QTest::addColumn<OutOfReach>("cause");
    QTest::newRow("lock busy") << OutOfReach::Busy;
    QTest::newRow("lock busy, and still at the next start") << OutOfReach::BusyAtNextStart;
    QTest::newRow("disk full") << OutOfReach::DiskFull;
    QTest::newRow("folder not writable, then writable") << OutOfReach::NotWritable;
}

// Bob's record is kept per user while the shared folder is out of reach, and that run ends with
// it still out of reach. The later runs bring it there, ranked by its time, once.
void ScoresTest::keptRecordReachesTheSharedTable()
{
    QFETCH(OutOfReach, cause);
    // A short lock wait, so a busy lock is given up on within the run.
    places_.lockWait = std::chrono::milliseconds(200);
    const QString shared = testsupport::ScoreFolder();
    const QByteArray alice = FileOf(T({"Alice|01|:07"}));
    std::unique_ptr<platform::FolderLock> otherGame;
    // NotWritable replaces the whole score folder with a plain file of the same name.
    if (cause == OutOfReach::NotWritable) { // a plain file where the folder should be
        QDir(shared).removeRecursively();
        Write(shared, "not a folder");
    } else {
        Write(SharedFile(GameMode::Common), alice);
    }
    if (cause == OutOfReach::DiskFull)
        faults_ = {false, ENOSPC, shared};
    if (cause == OutOfReach::Busy || cause == OutOfReach::BusyAtNextStart)
        otherGame = std::make_unique<platform::FolderLock>(shared, std::chrono::milliseconds(0));

    {
        auto form = testsupport::LoadedWindow(places_);
        Finished(*form, GameMode::Common, QStringLiteral("02"), QStringLiteral("00"));
        testsupport::Dialogs().answers = {QStringLiteral("Bob")};
        testsupport::EnterHighScore(*form);
        testsupport::SaveAllTables(*form); // the run's end, with the folder still out of reach
    }
    // The record reached the per-user file and not the shared one.
    QVERIFY(Bytes(PerUserFile(GameMode::Common)).contains("Bob\r\n02\r\n:00\r\n"));
    QVERIFY(!Bytes(SharedFile(GameMode::Common)).contains("Bob"));
    QCOMPARE(testsupport::Dialogs().messages, QStringList{}); // the record is kept, only elsewhere

    // The folder comes within reach again, with Alice's record in it.
    faults_ = {};
    if (cause == OutOfReach::NotWritable) {
        QVERIFY(QFile::remove(shared));
        QVERIFY(QDir().mkpath(shared));
        // The 01:07 row is written again, because putting the plain file in place removed the
        // folder and its files.
        Write(SharedFile(GameMode::Common), alice);
    }
    // BusyAtNextStart keeps the lock through the next load, so the kept record cannot be brought
    // over at the start.
    if (cause != OutOfReach::BusyAtNextStart)
        otherGame.reset();
    const QStringList withBob = Texts(T({"Alice|01|:07", "Bob|02|:00"}));
    const QStringList names{"Cy", "Dee"};
    const QStringList minutes{"08", "09"};
    for (int run = 0; run < 2; ++run) {
        auto form = testsupport::LoadedWindow(places_);
        // On the first later run, the load itself merges the kept record into the shared file,
        // ranked below the faster 01:07 row.
        if (run == 0 && cause != OutOfReach::BusyAtNextStart) { // brought at the start
            QCOMPARE(Bytes(SharedFile(GameMode::Common)), FileOf(T({"Alice|01|:07", "Bob|02|:00"})));
            QCOMPARE(Column(*form, GameMode::Common), withBob);
        }
        // From here on the lock is free in every case; for BusyAtNextStart the record goes over at
        // this run's save.
        otherGame.reset(); // free by the time of the save
        // Each later run adds a slower record, 08:00 and then 09:00.
        Finished(*form, GameMode::Common, minutes[run], QStringLiteral("00"));
        testsupport::Dialogs().answers = {names[run]};
        testsupport::EnterHighScore(*form);
        testsupport::SaveAllTables(*form);
    }
    // Ranked 2nd, between Alice's faster and the later slower records: not twice, not lost.
    QCOMPARE(Bytes(SharedFile(GameMode::Common)), FileOf(T({"Alice|01|:07", "Bob|02|:00", "Cy|08|:00", "Dee|09|:00"})));
    // Three boxes: the kept record's and the two later ones. Bringing the kept row over asks
    // nothing.
    QCOMPARE(testsupport::Dialogs().prompts,
             (QStringList{"Enter your Name.", "Enter your Name.", "Enter your Name."}));
    // No longer carried per user: neither listed as kept for the shared folder nor in the table.
    QVERIFY(!QFile::exists(PerUserFile(GameMode::Common) + QStringLiteral(".pending")));
    QVERIFY(!Bytes(PerUserFile(GameMode::Common)).contains("Bob"));
    auto next = testsupport::LoadedWindow(places_);
    QCOMPARE(Column(*next, GameMode::Common), Texts(T({"Alice|01|:07", "Bob|02|:00", "Cy|08|:00", "Dee|09|:00"})));
}

void ScoresTest::lostRecordIsTold_data()
{
    QTest::addColumn<QString>("shared");  // how the shared folder fails: busy, full, unwritable
    QTest::addColumn<QString>("perUser"); // how the per-user folder fails: full, unwritable
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QStringList>("notSaid");
    const QString cannot = QStringLiteral("cannot write the score folder");
    const QString full = QStringLiteral("the disk is full");
    QTest::newRow("disk full") << "full" << "full" << QStringList{full} << QStringList{cannot};
    QTest::newRow("neither folder writable") << "unwritable" << "unwritable" << QStringList{cannot} << QStringList{full};
    QTest::newRow("shared folder busy, disk full")
        << "busy" << "full" << QStringList{"another game kept the score folder locked", full} << QStringList{cannot};
}

// A record that neither folder takes: the player is told in the game, once, and why.
void ScoresTest::lostRecordIsTold()
{
    QFETCH(QString, shared);
    QFETCH(QString, perUser);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    // A short wait, so the busy case gives up within the test.
    places_.lockWait = std::chrono::milliseconds(200);
    std::unique_ptr<platform::FolderLock> otherGame;
    if (shared == QLatin1String("busy"))
        otherGame = std::make_unique<platform::FolderLock>(testsupport::ScoreFolder(), std::chrono::milliseconds(0));
    if (shared == QLatin1String("full"))
        faults_.error = ENOSPC; // the one disk both folders are on
    if (perUser == QLatin1String("full"))
        faults_ = {false, ENOSPC, shared == QLatin1String("full") ? QString() : PerUserFolder()};
    if (shared == QLatin1String("unwritable")) {
        const QString blocker = testsupport::TestHome() + QStringLiteral("/blocker");
        QDir(blocker).removeRecursively(); // left as a folder by the test that frees it
        Write(blocker, "not a folder");
        places_.shared = blocker + QStringLiteral("/scores");
    }
    if (perUser == QLatin1String("unwritable")) {
        // The parent is made so that a plain file can stand at the per-user folder's own path.
        QVERIFY(QDir().mkpath(QFileInfo(PerUserFolder()).path()));
        Write(PerUserFolder(), "not a folder");
    }
    auto form = testsupport::LoadedWindow(places_);
    Finished(*form, GameMode::Common, QStringLiteral("03"), QStringLiteral("07"));
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    testsupport::EnterHighScore(*form);
    // Exactly one message, given when the name is entered.
    QCOMPARE(testsupport::Dialogs().messages.size(), 1);
    const QString message = testsupport::Dialogs().messages[0];
    QVERIFY2(message.startsWith(QStringLiteral("Your record could not be saved.")), qPrintable(message));
    // Each cause that applies must be named in the message, and none that does not: a full disk is
    // not reported as an unwritable folder.
    for (const QString& cause : said)
        QVERIFY2(message.contains(cause), qPrintable(message));
    for (const QString& cause : notSaid)
        QVERIFY2(!message.contains(cause), qPrintable(message));
    // The row is still shown; the close, which cannot save it either, says nothing more.
    QCOMPARE(Column(*form, GameMode::Common), Texts(T({"Ann|03|:07"})));
    testsupport::SaveAllTables(*form);
    // The close adds no second message.
    QCOMPARE(testsupport::Dialogs().messages.size(), 1);
    // Removed so that later tests can use the blocker path again.
    QFile::remove(testsupport::TestHome() + QStringLiteral("/blocker"));
}

VELMOR08_TEST_MAIN(ScoresTest)
#include "test_scores.moc"
