// Game starts, ClearBoard, the draws, drops, completion and the clock.
#include "platform/testing.h"
#include "testsupport.h"

#include "catalogue/families.h"
#include "explore/explore.h"
#include "game/game.h"
#include "platform/dragdrop.h"
#include "platform/random.h"
#include "shell/frmMain.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSet>
#include <cmath>

using catalogue::kElementCount;
using catalogue::PictureStore;

namespace {

// A cell counts as empty when its picture is null, which is how the tests tell a cell still to be
// played from one showing a tile.
bool Blank(const frmMain& form, int i) { return form.chart->Image1[i]->picture().isNull(); }
// Comparing cache keys checks that the cell shows the very pixmap the store holds for element i,
// not just one with equal pixels.
bool Shows(const frmMain& form, int i, const PictureStore& store)
{
    return form.chart->Image1[i]->picture().cacheKey() == store.Picture(i).cacheKey();
}
int ShownColumns(const frmMain& form)
{
    // Sums the name, minute and second labels over every mode and ranks 1 to 9, so one mode's full
    // score column gives 9 × 3 = 27 and any label shown for another mode pushes the count past
    // that.
    int shown = 0;
    for (const GameMode k : rankrules::kAllModes)
        for (int rank = 1; rank <= 9; ++rank)
            shown += form.chart->NameLabel(rank, k)->shown() + form.chart->MinLabel(rank, k)->shown() + form.chart->SecLabel(rank, k)->shown();
    return shown;
}
int ShownLegends(const frmMain& form)
{
    // Counts the legend labels shown across every group; 0 means no legend is visible.
    int shown = 0;
    for (int g = 0; g < catalogue::kGroupCount; ++g)
        shown += form.chart->LegendLabel(catalogue::Group(g))->shown();
    return shown;
}
// Gives cell 1 when the offered element is 0 and cell 0 otherwise, so the chosen cell never
// matches the element in the holder.
int WrongCell(const frmMain& form) { return form.chart->CurrentElement == 0 ? 1 : 0; }

} // namespace

// Qt Test runs each private slot as a test, calling init before and cleanup after each one, so
// every test begins with a freshly loaded window.
class GameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clock_data();
    void clock();
    void starts_data();
    void starts();
    void clearBoardLeavesTheGameCounters();
    void modeOneAfterStartupShowsTheOtherElementsAsTiles();
    void modeZeroKeepsTheLegendOfAReveal();
    void drops_data();
    void drops();
    void plainModesUseOnlyThePlainStore();
    void dragOverBareWindowHidesTheHolderUntilADrop();
    void dragThatFindsNoTargetGivesTheTileBack();
    void completeGames_data();
    void completeGames();
    void drawFormulaEnds();
    void drawDistributions();
    void repeatedDrawEndsWhileTheClockStandsStill();
    void startDuringAGameRestartsTheClockInterval();
    void lastDropIsHandledInsideTheDropEvent();

private:
    // Built in init and destroyed in cleanup, so board, clock and score state never carry from one
    // test to the next.
    std::unique_ptr<frmMain> form;
};

void GameTest::init()
{
    // Scores and recorded dialogs are reset before the window loads, so it reads no tables and
    // sees no answers left by an earlier test.
    testsupport::ResetScores();
    testsupport::Dialogs() = {};
    form = testsupport::LoadedWindow();
    // A fixed seed makes the sequence of offered elements the same on every run, so failures
    // repeat.
    platform::testing::SeedRandom(form->chart->Draws, 12345);
}

void GameTest::cleanup() { form.reset(); }

// Minutes are never folded into hours: 3600 ticks give "60:00", 6000 give "100:00", and 32767 =
// 546 × 60 + 7 gives "546:07"; one tick more leaves the count at 32767.
void GameTest::clock_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("seconds");
    QTest::newRow("first tick") << 1 << "00" << "01";
    QTest::newRow("59 s") << 59 << "00" << "59";
    QTest::newRow("one minute") << 60 << "01" << "00";
    QTest::newRow("an hour stays minutes") << 3600 << "60" << "00";
    QTest::newRow("three-digit minutes") << 6000 << "100" << "00";
    QTest::newRow("largest count") << 32767 << "546" << "07";
    QTest::newRow("a tick beyond holds") << 32768 << "546" << "07";
}

void GameTest::clock()
{
    QFETCH(int, ticks);
    QFETCH(QString, minutes);
    QFETCH(QString, seconds);
    // Starting a game resets the clock, so every row counts its ticks from "00:00".
    game::StartGame(*form->chart, GameMode::Common);
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("00"));
    for (int t = 0; t < ticks; ++t)
        game::Tick(*form->chart);
    QCOMPARE(form->chart->lblMin->caption(), minutes);
    QCOMPARE(form->chart->lblSec->caption(), seconds);
    // The elapsed count tracks the ticks until it stops at 32767.
    QCOMPARE(int(form->chart->ElapsedSeconds), std::min(ticks, 32767));
}

void GameTest::starts_data()
{
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<QString>("before"); // idle, running, revealed
    // Every mode is started from three earlier states: nothing going, a game in progress, and a
    // revealed group.
    for (const GameMode mode : rankrules::kAllModes)
        for (const char* before : {"idle", "running", "revealed"})
            QTest::addRow("mode %d from %s", rankrules::ModeNumber(mode), before) << mode << QString::fromLatin1(before);
}

void GameTest::starts()
{
    QFETCH(GameMode, mode);
    QFETCH(QString, before);
    if (before == QLatin1String("running")) {
        // The running case starts the next mode in kAllModes, wrapping at 4, so the restart always
        // switches mode; one right drop and one tick leave a placed tile and a running clock to be
        // wiped.
        game::StartGame(*form->chart, rankrules::kAllModes[(rankrules::ModeIndex(mode) + 1) % 4]);
        testsupport::DropOn(*form, form->chart->CurrentElement);
        game::Tick(*form->chart);
    } else if (before == QLatin1String("revealed")) {
        // Revealing Metals shows its legend, so the test can check which modes keep a legend from
        // before the start.
        explore::RevealGroup(*form->chart, catalogue::Group::Metals);
    }
    // Read before StartGame because, for some modes, the expected visibility depends on what was
    // shown before.
    const bool legendBefore = form->chart->lblMetals->shown();
    const bool numberBefore = form->chart->lblNumber->shown();

    game::StartGame(*form->chart, mode);

    // Common modes play only the common elements; plain modes draw tiles from frmHold2 instead of
    // frmHold.
    const bool common = mode == GameMode::Common || mode == GameMode::CommonPlain;
    const bool plain = mode == GameMode::AllPlain || mode == GameMode::CommonPlain;
    const PictureStore& store = plain ? form->chart->frmHold2 : form->chart->frmHold;
    QCOMPARE(game::ActiveMode(*form->chart), mode);
    // 27 is one mode's full column, and the next check makes it the active mode's column.
    QCOMPARE(ShownColumns(*form), 27);
    for (int rank = 1; rank <= 9; ++rank)
        QVERIFY(form->chart->NameLabel(rank, mode)->shown() && form->chart->SecLabel(rank, mode)->shown());
    // The Metals legend survives only a start in mode All, and only if it was shown before; every
    // other mode hides all legends.
    QCOMPARE(form->chart->lblMetals->shown(), mode == GameMode::All && legendBefore);
    if (mode != GameMode::All)
        QCOMPARE(ShownLegends(*form), 0);
    // Common hides the number label; other modes leave it as it was, and the atomic-number label
    // always follows it.
    QCOMPARE(form->chart->lblNumber->shown(), mode == GameMode::Common ? false : numberBefore);
    QCOMPARE(form->chart->lblAtomicnum->shown(), form->chart->lblNumber->shown());
    for (Label* clock : {form->chart->lblTime, form->chart->lblMin, form->chart->lblColon, form->chart->lblSec})
        QVERIFY(clock->shown());
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("00"));
    QCOMPARE(form->chart->lblSec->caption(), QStringLiteral("00"));
    QCOMPARE(int(form->chart->ElapsedSeconds), 0);
    QVERIFY(form->chart->Timer1->enabled());
    QVERIFY(form->chart->imgHolder->shown());
    // A common game begins with the 59 other elements counted as placed and 50 pending; a full
    // game has 0 placed and all 109 pending.
    QCOMPARE(int(form->chart->PlacedCount), common ? 59 : 0);
    QCOMPARE(store.PendingCount(), common ? 50 : 109);
    // The holder offers a pending element and uses the same pixmap as its drag image.
    QVERIFY(store.Pending(form->chart->CurrentElement));
    QCOMPARE(form->chart->imgHolder->picture().cacheKey(), store.Picture(form->chart->CurrentElement).cacheKey());
    QCOMPARE(form->chart->imgHolder->dragImage().cacheKey(), form->chart->imgHolder->picture().cacheKey());
    for (int i = 0; i < kElementCount; ++i) {
        // An element is pending exactly when it is played in this mode: played cells start blank,
        // the others already show their store tile.
        const bool played = !common || catalogue::IsCommon(i);
        QCOMPARE(store.Pending(i), played);
        if (played)
            QVERIFY2(Blank(*form, i), qPrintable(QString::number(i)));
        else
            QVERIFY2(Shows(*form, i, store), qPrintable(QString::number(i)));
    }
}

void GameTest::clearBoardLeavesTheGameCounters()
{
    game::StartGame(*form->chart, GameMode::All);
    // One right drop first, so the counters ClearBoard must keep are not just their start values.
    testsupport::DropOn(*form, form->chart->CurrentElement);
    const qint16 placed = form->chart->PlacedCount, current = form->chart->CurrentElement;
    const int pending = form->chart->frmHold.PendingCount();
    game::ClearBoard(*form->chart);
    QCOMPARE(form->chart->PlacedCount, placed);
    QCOMPARE(form->chart->CurrentElement, current);
    QCOMPARE(form->chart->frmHold.PendingCount(), pending);
    // ClearBoard leaves the number labels shown while hiding every score column, legend, the
    // holder and the clock, and resets the clock to zero.
    QVERIFY(form->chart->lblNumber->shown() && form->chart->lblAtomicnum->shown());
    QCOMPARE(ShownColumns(*form), 0);
    QCOMPARE(ShownLegends(*form), 0);
    QVERIFY(!form->chart->imgHolder->shown() && !form->chart->lblTime->shown() && !form->chart->lblColon->shown());
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("00"));
    QCOMPARE(int(form->chart->ElapsedSeconds), 0);
    // Every cell is emptied, including the one just placed.
    for (int i = 0; i < kElementCount; ++i)
        QVERIFY(Blank(*form, i));
}

void GameTest::modeOneAfterStartupShowsTheOtherElementsAsTiles()
{
    game::StartGame(*form->chart, GameMode::Common);
    int blank = 0;
    for (int i = 0; i < kElementCount; ++i) {
        // In a common game, 109 − 59 = 50 cells stay blank and each uncommon cell shows its tile.
        blank += Blank(*form, i);
        if (!catalogue::IsCommon(i))
            QVERIFY(Shows(*form, i, form->chart->frmHold));
    }
    QCOMPARE(blank, 50);
    QVERIFY(catalogue::IsCommon(form->chart->CurrentElement));
}

void GameTest::modeZeroKeepsTheLegendOfAReveal()
{
    explore::RevealAll(*form->chart);
    game::StartGame(*form->chart, GameMode::All);
    // After RevealAll, a start in mode All keeps the legends, while a later CommonPlain start
    // hides them all.
    QVERIFY(form->chart->lblMetals->shown() && form->chart->lblNonMetals->shown() && form->chart->lblRareEarth->shown());
    game::StartGame(*form->chart, GameMode::CommonPlain);
    QCOMPARE(ShownLegends(*form), 0);
}

void GameTest::drops_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("right cell") << "right";
    QTest::newRow("wrong cell") << "wrong";
    QTest::newRow("cell already holding a placed tile") << "placed";
}

void GameTest::drops()
{
    QFETCH(QString, where);
    game::StartGame(*form->chart, GameMode::All);
    int placedCell = -1;
    if (where == QLatin1String("placed")) {
        // Placing the offered tile first leaves that cell holding a tile; the next element drawn
        // differs from it, as the check below requires.
        placedCell = form->chart->CurrentElement;
        testsupport::DropOn(*form, placedCell);
    }
    const qint16 placedBefore = form->chart->PlacedCount;
    const int offered = form->chart->CurrentElement;
    const int cell = where == QLatin1String("right") ? offered
                   : where == QLatin1String("placed") ? placedCell
                                                      : WrongCell(*form);
    QVERIFY(where != QLatin1String("placed") || cell != offered);
    // Cache keys of every cell, taken before the drop, prove that a wrong drop or a drop on a
    // placed tile changes nothing.
    QList<qint64> boardBefore;
    for (int i = 0; i < kElementCount; ++i)
        boardBefore << form->chart->Image1[i]->picture().cacheKey();

    testsupport::DropOn(*form, cell);

    const bool right = where == QLatin1String("right");
    // Only a right drop counts; in mode All, pending and placed always add up to 109.
    QCOMPARE(int(form->chart->PlacedCount), placedBefore + (right ? 1 : 0));
    QCOMPARE(form->chart->frmHold.Pending(offered), !right);
    QCOMPARE(form->chart->frmHold.PendingCount(), kElementCount - form->chart->PlacedCount);
    // The offered cell is the only one a right drop changes.
    for (int i = 0; i < kElementCount; ++i) {
        if (right && i == offered)
            QVERIFY(Shows(*form, i, form->chart->frmHold));
        else
            QCOMPARE(form->chart->Image1[i]->picture().cacheKey(), boardBefore[i]);
    }
    // After any drop, the holder shows a pending element with a matching drag image, the clock
    // keeps running and no message appears.
    QVERIFY(form->chart->imgHolder->shown());
    QVERIFY(form->chart->frmHold.Pending(form->chart->CurrentElement));
    QCOMPARE(form->chart->imgHolder->picture().cacheKey(), form->chart->frmHold.Picture(form->chart->CurrentElement).cacheKey());
    QCOMPARE(form->chart->imgHolder->dragImage().cacheKey(), form->chart->imgHolder->picture().cacheKey());
    QVERIFY(form->chart->Timer1->enabled());
    QVERIFY(testsupport::Dialogs().messages.isEmpty());
}

void GameTest::plainModesUseOnlyThePlainStore()
{
    for (const GameMode mode : {GameMode::AllPlain, GameMode::CommonPlain}) {
        // The first start sets every numbered flag pending, so a plain mode that wrote to frmHold
        // would lower its count below 109.
        game::StartGame(*form->chart, GameMode::All); // all numbered flags true
        game::StartGame(*form->chart, mode);
        const int offered = form->chart->CurrentElement;
        testsupport::DropOn(*form, offered);
        // The placed cell shows the plain tile, and only frmHold2 marks it done.
        QVERIFY(Shows(*form, offered, form->chart->frmHold2));
        QVERIFY(!form->chart->frmHold2.Pending(offered));
        QCOMPARE(form->chart->frmHold.PendingCount(), kElementCount); // numbered flags untouched
        QVERIFY(form->chart->frmHold2.Pending(form->chart->CurrentElement));
        QCOMPARE(form->chart->imgHolder->picture().cacheKey(), form->chart->frmHold2.Picture(form->chart->CurrentElement).cacheKey());
    }
}

void GameTest::dragOverBareWindowHidesTheHolderUntilADrop()
{
    game::StartGame(*form->chart, GameMode::Common);
    const qint16 offered = form->chart->CurrentElement;
    // Dragging over the bare window hides the holder; a drop there shows it again with the same
    // element and nothing placed, and a later successful drag end keeps it shown.
    game::DragOverBareWindow(*form->chart);
    QVERIFY(!form->chart->imgHolder->shown());
    game::DropOnBareWindow(*form->chart);
    QVERIFY(form->chart->imgHolder->shown());
    QCOMPARE(form->chart->CurrentElement, offered);
    QCOMPARE(int(form->chart->PlacedCount), 59);
    game::DragEnded(*form->chart, true);
    QVERIFY(form->chart->imgHolder->shown());
}

void GameTest::dragThatFindsNoTargetGivesTheTileBack()
{
    game::StartGame(*form->chart, GameMode::Common);
    const qint16 offered = form->chart->CurrentElement;
    game::DragOverBareWindow(*form->chart);
    // A drag that ends with no target shows the holder again and leaves the element, 59 placed and
    // 50 pending as they were.
    game::DragEnded(*form->chart, false); // released over a label, outside the window, or Escape
    QVERIFY(form->chart->imgHolder->shown());
    QCOMPARE(form->chart->CurrentElement, offered);
    QCOMPARE(int(form->chart->PlacedCount), 59);
    QCOMPARE(form->chart->frmHold.PendingCount(), 50);
}

void GameTest::completeGames_data()
{
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<int>("drops");
    // The expected drop count is the number of tiles still to place: 109 for full modes, 50 for
    // common ones.
    QTest::newRow("mode 0, all elements") << GameMode::All << 109;
    QTest::newRow("mode 1, common elements") << GameMode::Common << 50;
    QTest::newRow("mode 2, plain tiles") << GameMode::AllPlain << 109;
    QTest::newRow("mode 3, common plain tiles") << GameMode::CommonPlain << 50;
}

void GameTest::completeGames()
{
    QFETCH(GameMode, mode);
    QFETCH(int, drops);
    // The queued answer fills the name prompt that completing the chart brings up.
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    game::StartGame(*form->chart, mode);
    // 187 ticks = 3 × 60 + 7, so the finishing time must read "03:07".
    for (int t = 0; t < 187; ++t)
        game::Tick(*form->chart);
    int made = 0;
    // The 200-drop limit stops a game that never completes from looping forever.
    while (form->chart->PlacedCount < kElementCount && made < 200) {
        // No message may appear before the last drop.
        QVERIFY(testsupport::Dialogs().messages.isEmpty());
        testsupport::DropOn(*form, form->chart->CurrentElement);
        ++made;
    }
    QCOMPARE(made, drops);
    QCOMPARE(testsupport::Dialogs().messages, QStringList{QStringLiteral("Congratulations for completing the Periodic Table")});
    QCOMPARE(testsupport::Dialogs().titles.first(), QStringLiteral("velmor08"));
    // On completion, the holder is hidden, the clock stops, the mode stays active and every cell
    // shows its tile from the mode's store.
    QVERIFY(!form->chart->imgHolder->shown());
    QVERIFY(!form->chart->Timer1->enabled());
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("03"));
    QCOMPARE(form->chart->lblSec->caption(), QStringLiteral("07"));
    QCOMPARE(game::ActiveMode(*form->chart), mode);
    const bool plain = mode == GameMode::AllPlain || mode == GameMode::CommonPlain;
    const PictureStore& store = plain ? form->chart->frmHold2 : form->chart->frmHold;
    QCOMPARE(store.PendingCount(), 0);
    for (int i = 0; i < kElementCount; ++i)
        QVERIFY(Shows(*form, i, store));
}

void GameTest::drawFormulaEnds()
{
    // The largest float below 1, the top of the range the random source gives.
    const float largest = std::nextafter(1.0f, 0.0f);
    QCOMPARE(game::FirstDrawIndex(0.0f), 0);
    QCOMPARE(game::FirstDrawIndex(largest), 108);
    QCOMPARE(game::NextDrawIndex(0.0f), 0);
    QCOMPARE(game::NextDrawIndex(largest), 108);
    // 0.125 * 108 + 1 = 14.5 and 0.375 * 108 + 1 = 41.5: ties go to the even integer.
    QCOMPARE(game::NextDrawIndex(0.125f), 13);
    QCOMPARE(game::NextDrawIndex(0.375f), 41);
    // Out-of-range values from a faulty source are clamped.
    QCOMPARE(game::FirstDrawIndex(1.0f), 108);
    QCOMPARE(game::NextDrawIndex(-0.5f), 0);

    // The game uses the same formulas on the values the random source gives.
    QList<float> values{0.0f, largest};
    // The routed source hands out the listed values in order: 0.0 for the start's draw, then
    // `largest` for the redraw after the wrong drop.
    platform::testing::RouteRandom(form->chart->Draws, [&values] { return values.takeFirst(); });
    game::StartGame(*form->chart, GameMode::All);
    QCOMPARE(int(form->chart->CurrentElement), 0);
    testsupport::DropOn(*form, 50); // wrong cell: next draw takes `largest`
    QCOMPARE(int(form->chart->CurrentElement), 108);
}

void GameTest::drawDistributions()
{
    platform::Random& draws = form->chart->Draws;
    platform::testing::SeedRandom(draws, 2024);
    // 218000 draws give a mean of 2000 per element for the first draw and about 2018.5 for the
    // next draw.
    constexpr int kDraws = 218000;
    std::array<int, kElementCount> first{}, next{};
    for (int n = 0; n < kDraws; ++n) {
        first[game::FirstDrawIndex(draws.Rnd())]++;
        next[game::NextDrawIndex(draws.Rnd())]++;
    }
    const double firstMean = kDraws / 109.0, nextMean = kDraws / 108.0;
    for (int i = 0; i < kElementCount; ++i) {
        QVERIFY2(std::abs(first[i] - firstMean) < 0.1 * firstMean, qPrintable(QString::number(i)));
        // The next draw's end indices 0 and 108 get half the share of the others, as the ties in
        // drawFormulaEnds show; each count must lie within 10% of its expected value.
        const double expected = (i == 0 || i == 108) ? nextMean / 2 : nextMean;
        QVERIFY2(std::abs(next[i] - expected) < 0.1 * expected, qPrintable(QString::number(i)));
    }
}

void GameTest::repeatedDrawEndsWhileTheClockStandsStill()
{
    platform::Random& draws = form->chart->Draws;
    // With the clock frozen, every Randomize reads the same time.
    platform::testing::FreezeClockForRandom(draws, true);
    // Reseeding with the same clock reading still moves the sequence on, so a draw that is repeated
    // until it finds a pending element keeps meeting new values.
    QSet<float> values;
    for (int n = 0; n < 1000; ++n) {
        draws.Randomize();
        values.insert(draws.Rnd());
    }
    // More than 990 distinct values out of 1000 shows that reseeding moves the sequence on.
    QVERIFY2(values.size() > 990, qPrintable(QString::number(values.size())));
    for (int n = 0; n < 200; ++n) {
        // Alternating the two common modes 200 times shows that the redraw always ends on a common
        // element.
        game::StartGame(*form->chart, n % 2 ? GameMode::Common : GameMode::CommonPlain);
        QVERIFY(catalogue::IsCommon(form->chart->CurrentElement));
    }
}

void GameTest::startDuringAGameRestartsTheClockInterval()
{
    // The events in the order they come: the clock's ticks, and a reference timer of the clock's
    // interval started after the first start and before the second. Timers that are due fire in
    // the order they fall due, however late the loop gets to them.
    QStringList events;
    // With the form as context, the lambda is disconnected when the form is destroyed at cleanup.
    QObject::connect(form->chart->Timer1, &QTimer::timeout, form.get(), [&events] { events << QStringLiteral("tick"); });
    QTimer reference;
    reference.setSingleShot(true);
    // A precise timer keeps the reference from being rounded onto a coarser schedule than the
    // clock.
    reference.setTimerType(Qt::PreciseTimer);
    QObject::connect(&reference, &QTimer::timeout, [&events] { events << QStringLiteral("reference"); });

    game::StartGame(*form->chart, GameMode::Common);
    // The reference starts between the two starts, so it falls due before a clock restarted by the
    // second start, but after a clock left on the first start's schedule.
    reference.start(form->chart->Timer1->interval());
    game::StartGame(*form->chart, GameMode::Common);
    QVERIFY(form->chart->Timer1->isActive());
    QCOMPARE(form->chart->Timer1->interval(), 1000);
    QCOMPARE(int(form->chart->ElapsedSeconds), 0);

    // Waits up to 10 s for the first tick and lets the reference fire in the same loop.
    QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("tick")), 10000);
    // A clock that kept the first start's interval would tick before the reference.
    QCOMPARE(events, (QStringList{QStringLiteral("reference"), QStringLiteral("tick")}));
    QVERIFY(form->chart->Timer1->isActive());
    // One tick after the restart, the clock reads "00:01".
    QCOMPARE(int(form->chart->ElapsedSeconds), 1);
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("00"));
    QCOMPARE(form->chart->lblSec->caption(), QStringLiteral("01"));
}

// The drop that completes the chart places the tile, counts it and switches the clock off inside
// the drop event; only the dialogs wait for the event to be over. A tick that falls due as the tile
// is released, and that the event loop delivers before anything queued, never reaches the finishing
// time.
void GameTest::lastDropIsHandledInsideTheDropEvent()
{
    testsupport::Dialogs().answers = {QStringLiteral("Ann")};
    game::StartGame(*form->chart, GameMode::Common);
    const int last = form->chart->CurrentElement;
    // Only the last element stays pending and 108 count as placed, so this single drop completes
    // the chart.
    for (int i = 0; i < kElementCount; ++i)
        form->chart->frmHold.SetPending(i, i == last);
    form->chart->PlacedCount = kElementCount - 1;
    // 125 ticks = 2 × 60 + 5, so the finishing time is "02:05".
    for (int t = 0; t < 125; ++t)
        game::Tick(*form->chart);

    QMimeData tile;
    // The tile's data type is what the cell checks; the payload stays empty.
    tile.setData(platform::kTileMimeType, QByteArray());
    // The enter event comes before the drop, as in a real drag.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &tile, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->chart->Image1[last], &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &tile, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form->chart->Image1[last], &drop);
    // If the clock were still running after the drop, the tick delivered here would move the time
    // past "02:05" and fail the checks below.
    if (form->chart->Timer1->isActive()) { // the due tick, first of all events after the drop
        QTimerEvent tick(form->chart->Timer1->timerId());
        QApplication::sendEvent(form->chart->Timer1, &tick);
    }

    QVERIFY(drop.isAccepted());
    QCOMPARE(int(form->chart->PlacedCount), kElementCount);
    QVERIFY(!form->chart->Timer1->enabled());
    QVERIFY(!form->chart->imgHolder->shown());
    // Dialogs are queued until the drop event is over; QTRY_COMPARE spins the event loop until the
    // message arrives.
    QVERIFY(testsupport::Dialogs().messages.isEmpty()); // not inside the drop event
    QTRY_COMPARE(testsupport::Dialogs().messages.size(), 1);
    QCOMPARE(testsupport::Dialogs().prompts, QStringList{QStringLiteral("Enter your Name.")});
    QCOMPARE(form->chart->lblMin->caption(), QStringLiteral("02"));
    QCOMPARE(form->chart->lblSec->caption(), QStringLiteral("05"));
    // The prompt's answer and the finishing time go into the score labels at index 1, with the
    // seconds written as ":05".
    QCOMPARE(form->chart->lblFirstName[1]->caption(), QStringLiteral("Ann"));
    QCOMPARE(form->chart->lblFirstMin[1]->caption(), QStringLiteral("02"));
    QCOMPARE(form->chart->lblFirstSec[1]->caption(), QStringLiteral(":05"));
}

VELMOR08_TEST_MAIN(GameTest)
#include "test_game.moc"
