// The main window's controls, menus and status bar, its load and unload, and the start-up.
#include "testsupport.h"

#include "catalogue/testing.h"
#include "catalogue/tiles.h"
#include "game/game.h"
#include "platform/settings.h"
#include "platform/statusbar.h"
#include "platform/testing.h"
#include "platform/units.h"
#include "shell/frmMain.h"
#include "shell/lifecycle.h"
#include "shell/splash.h"
#include "shell/startup.h"

#include <QAction>
#include <QFontInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTimer>

using catalogue::testing::IsOpen;

namespace {

// Expected text colours of the chart's labels; each channel is 0 or 0xC0, so a comparison fails if
// the colour is off by any amount.
const QColor kRed(0xC0, 0, 0), kGreen(0, 0xC0, 0), kPurple(0xC0, 0, 0xC0);

// Reads one key of the program's stored settings. It returns the word "absent" when the key is
// missing, so tests can tell an unwritten key from an empty value.
QString Setting(const char* key)
{
    return platform::GetSetting(QStringLiteral("velmor08"), QStringLiteral("Settings"), QString::fromLatin1(key),
                                QStringLiteral("absent"));
}
// Writes one key under the same program and section that Setting reads, so a test can seed what
// the next load will find.
void Store(const char* key, const QString& value)
{
    platform::SaveSetting(QStringLiteral("velmor08"), QStringLiteral("Settings"), QString::fromLatin1(key), value);
}

// Captions of a menu's items in order, separators as "-", unavailable items marked with "(x)".
QStringList Items(const QMenu* menu)
{
    // Each action gives one string. A visible separator gives "-", a hidden one "(hidden -)", and
    // a disabled item its text plus " (x)". A single comparison of the list therefore checks
    // order, visibility and availability together.
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items << (action->isVisible() ? QStringLiteral("-") : QStringLiteral("(hidden -)"));
        else
            items << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (x)"));
    }
    return items;
}

} // namespace

// Each private slot is one QtTest case, and each *_data slot feeds the table rows of the case with
// the same name.
class ShellTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void labels_data();
    void labels();
    void boardHolderAndBlankPicture();
    void designSizeShowsEveryControlWhole();
    void scoreColumnsShareTheirRectangles();
    void menus();
    void unavailableItemsCannotBeChosen();
    void statusBarFollowsTheWindowAndNothingElseMoves();
    void clockTextChangesAt_data();
    void clockTextChangesAt();
    void statusBarClockWakesOnlyWhenItsTextChanges();
    void aMenuOpeningPaintsNothingOfTheChart();
    void firstRunLoad();
    void storedPlacement_data();
    void storedPlacement();
    void unloadSavesThePlacement();
    void minimisedWindowSavesNothing();
    void exitClosesTheWindowLikeItsCloseCommand();
    void splashTexts();
    void startUpOrder();
    void noDisplay_data();
    void noDisplay();
};

// QtTest calls init before every test function. Clearing the settings and scores keeps a placement
// or score saved by one test from changing the next one's load.
void ShellTest::init()
{
    testsupport::ResetSettings();
    testsupport::ResetScores();
}

void ShellTest::labels_data()
{
    QTest::addColumn<QString>("name");
    // A width of -1 means the label sizes itself: the test then derives the expected size from the
    // font instead of the rectangle.
    QTest::addColumn<QRect>("rect"); // logical pixels; width and height -1 for self-sizing labels
    QTest::addColumn<QString>("caption");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("align");
    QTest::addColumn<bool>("shown");
    // The alignment flags are kept as plain ints because the "align" column is an int. labels()
    // masks the label's alignment the same way before comparing.
    const int left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    QTest::newRow("clock heading") << "lblTime" << QRect(144, 96, -1, -1) << "Time" << 18.0 << kPurple << centre << false;
    QTest::newRow("minutes") << "lblMin" << QRect(144, 120, 25, 25) << "00" << 13.5 << kPurple << right << false;
    QTest::newRow("colon") << "lblColon" << QRect(168, 120, -1, -1) << ":" << 13.5 << kPurple << left << false;
    QTest::newRow("seconds") << "lblSec" << QRect(168, 120, 25, 25) << "00" << 13.5 << kPurple << right << false;
    QTest::newRow("element heading") << "lblElementHeading" << QRect(632, 312, 81, 17) << "Element" << 12.0 << kGreen << left << true;
    QTest::newRow("number heading") << "lblAtomicnum" << QRect(464, 360, 121, 17) << "Atomic Number" << 12.0 << kGreen << left << true;
    QTest::newRow("melting heading") << "lblMeltingHeading" << QRect(632, 408, 153, 25) << "Melting Point Celcius" << 12.0 << kGreen << left << true;
    // The load empties this caption, so the self-sizing width works out to the advance of "" plus
    // 1, that is 1 pixel.
    QTest::newRow("name, emptied by the load") << "lblName" << QRect(632, 328, -1, -1) << "" << 13.5 << kRed << left << true;
    QTest::newRow("number keeps its caption") << "lblNumber" << QRect(464, 376, -1, -1) << "Atomic Number" << 13.5 << kRed << left << true;
    QTest::newRow("boiling value") << "lblBoiling" << QRect(632, 472, -1, -1) << "" << 13.5 << kRed << left << true;
    QTest::newRow("alkali legend") << "lblAlkali" << QRect(8, 0, 72, 56) << "Alkali Metals" << 13.5 << kRed << centre << false;
    QTest::newRow("transition legend") << "lblTransition" << QRect(201, 136, 96, 56) << "Transition Metals" << 13.5 << kRed << centre << false;
    QTest::newRow("noble legend") << "lblNobel" << QRect(520, 0, 120, 56) << "Nobel (Inert) Gases" << 13.5 << kRed << centre << false;
    QTest::newRow("lanthanide legend") << "lblLanthanide" << QRect(40, 416, 104, 48) << "Lanthanide Series" << 13.5 << kRed << centre << false;
    QTest::newRow("metals legend") << "lblMetals" << QRect(120, 56, -1, -1) << "Metals" << 13.5 << kRed << centre << false;
    QTest::newRow("rare-earth legend") << "lblRareEarth" << QRect(160, 384, -1, -1) << "Rare-Earth Elements" << 13.5 << kRed << left << false;
}

void ShellTest::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(qreal, points);
    QFETCH(QColor, colour);
    QFETCH(int, align);
    QFETCH(bool, shown);
    auto form = testsupport::LoadedWindow();
    // Maps each row's name to the widget it names. at() throws for a name missing here, so a
    // misspelled row fails loudly instead of testing nothing.
    const std::map<QString, Label*> labels = {
        {"lblTime", form->chart->lblTime}, {"lblMin", form->chart->lblMin}, {"lblColon", form->chart->lblColon}, {"lblSec", form->chart->lblSec},
        {"lblElementHeading", form->chart->lblElementHeading}, {"lblAtomicnum", form->chart->lblAtomicnum},
        {"lblMeltingHeading", form->chart->lblMeltingHeading}, {"lblName", form->chart->lblName}, {"lblNumber", form->chart->lblNumber},
        {"lblBoiling", form->chart->lblBoiling}, {"lblAlkali", form->chart->lblAlkali}, {"lblTransition", form->chart->lblTransition},
        {"lblNobel", form->chart->lblNobel}, {"lblLanthanide", form->chart->lblLanthanide}, {"lblMetals", form->chart->lblMetals},
        {"lblRareEarth", form->chart->lblRareEarth}};
    Label* label = labels.at(name);
    QCOMPARE(label->pos(), rect.topLeft());
    // Fixed-size rows compare the exact rectangle. Self-sizing rows only take their position from
    // it.
    if (rect.width() >= 0)
        QCOMPARE(label->size(), rect.size());
    else { // self-sizing: one line of the caption
        QCOMPARE(label->height(), QFontMetrics(label->font()).height());
        // A self-sizing label is one pixel wider than its caption's advance. For "Time" that is
        // the font's horizontalAdvance("Time") + 1.
        QCOMPARE(label->width(), QFontMetrics(label->font()).horizontalAdvance(caption) + 1);
    }
    QCOMPARE(label->caption(), caption);
    QCOMPARE(label->font().pointSizeF(), points);
    // The font keeps asking for the requested family. The next line checks which family the system
    // actually matched, which must be one of the two listed.
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QVERIFY(QStringList({"Liberation Sans", "DejaVu Sans"}).contains(QFontInfo(label->font()).family()));
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    // Only the horizontal bits are compared, so vertical alignment flags on the label cannot make
    // the row fail.
    QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->shown(), shown);
    // Every label sits directly on the chart's Surface. Positions are therefore relative to it,
    // not to the window.
    QCOMPARE(label->parentWidget(), form->chart->Surface);
}

void ShellTest::boardHolderAndBlankPicture()
{
    auto form = testsupport::LoadedWindow();
    // Cell sizes differ from tile to tile, as the first, second and last checked cells show. Each
    // one is its tile's size plus 4 pixels, checked below.
    QCOMPARE(form->chart->Image1[0]->geometry(), QRect(24, 48, 35, 44));
    QCOMPARE(form->chart->Image1[1]->geometry(), QRect(568, 48, 33, 44));
    QCOMPARE(form->chart->Image1[108]->geometry(), QRect(280, 336, 36, 46));
    QCOMPARE(form->chart->imgHolder->pos(), QPoint(288, 88));
    QVERIFY(!form->chart->imgHolder->shown());
    QCOMPARE(form->chart->Image2->geometry(), QRect(8, 488, 81, 33));
    QVERIFY(!form->chart->Image2->shown());
    QVERIFY(form->chart->Image2->picture().isNull());
    // The holder takes the size of its tile plus the border.
    game::StartGame(*form->chart, GameMode::All);
    // Before a game the holder has no picture. After StartGame its size is the tile's
    // device-independent size plus 4 pixels in each direction.
    QCOMPARE(form->chart->imgHolder->size(), form->chart->imgHolder->picture().deviceIndependentSize().toSize() + QSize(4, 4));
    // Every cell's inside is exactly its own tile.
    for (int i = 0; i < catalogue::kElementCount; ++i)
        QCOMPARE(form->chart->Image1[i]->size() - QSize(4, 4), form->chart->frmHold.Picture(i).deviceIndependentSize().toSize());
    // The background is the menu-text colour.
    QCOMPARE(form->chart->Surface->palette().color(QPalette::Window),
             QApplication::palette("QMenu").color(QPalette::Active, QPalette::WindowText));
}

void ShellTest::designSizeShowsEveryControlWhole()
{
    // Built directly rather than through LoadedWindow, so no stored or default placement resizes
    // it. The checks see the size the layout itself gives.
    frmMain form(testsupport::ScorePlaces(), {}); // as created, before the load applies a placement
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // At this width every cell and the rightmost score columns must lie wholly inside the
    // Surface's rectangle.
    QCOMPARE(form.chart->Surface->width(), 795);
    // Every cell whole; the actinide legend's box reaches under the status bar by design.
    for (const PictureBox* cell : form.chart->Image1)
        QVERIFY(form.chart->Surface->rect().contains(cell->geometry()));
    QVERIFY(form.chart->Surface->rect().contains(form.chart->lblNinthSec[0]->geometry()));
    QVERIFY(form.chart->Surface->rect().contains(form.chart->lblBoiling->geometry()));
    // The status bar spans the whole window width.
    QCOMPARE(form.sbStatusBar->width(), form.width());
}

void ShellTest::scoreColumnsShareTheirRectangles()
{
    auto form = testsupport::LoadedWindow();
    // Rows are spread over 480 units, one ninth apart, then divided by 15 with integer division.
    // Rank 1 gives (120 + 0) / 15 = 8, and rank 9 gives (120 + 3840) / 15 = 264.
    for (int rank = 1; rank <= 9; ++rank) {
        const int top = (120 + 480 * (rank - 1)) / 15;
        // All game modes share the same rectangles for a given rank. Their labels overlap, and
        // only the mode on show is made visible.
        for (const GameMode k : rankrules::kAllModes) {
            QCOMPARE(form->chart->NameLabel(rank, k)->geometry(), QRect(608, top, 113, 25));
            QCOMPARE(form->chart->MinLabel(rank, k)->geometry(), QRect(728, top, 25, 25));
            QCOMPARE(form->chart->SecLabel(rank, k)->geometry(), QRect(752, top, 25, 25));
            QCOMPARE(form->chart->NameLabel(rank, k)->caption(), QStringLiteral("Name"));
            QCOMPARE(form->chart->MinLabel(rank, k)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QCOMPARE(form->chart->SecLabel(rank, k)->font().pointSizeF(), 9.75);
            QCOMPARE(form->chart->NameLabel(rank, k)->palette().color(QPalette::WindowText), kPurple);
            QVERIFY(!form->chart->NameLabel(rank, k)->shown());
        }
    }
    // The named per-rank arrays and the NameLabel/MinLabel/SecLabel accessors must return the same
    // widgets. These checks fix the array order: index 1 is Common, 2 is AllPlain and 3 is
    // CommonPlain.
    QCOMPARE(form->chart->lblFirstName[2], form->chart->NameLabel(1, GameMode::AllPlain));
    QCOMPARE(form->chart->lblSeventhSec[1], form->chart->SecLabel(7, GameMode::Common));
    QCOMPARE(form->chart->lblNinthMin[3], form->chart->MinLabel(9, GameMode::CommonPlain));
}

void ShellTest::menus()
{
    auto form = testsupport::LoadedWindow();
    QCOMPARE(form->windowTitle(), QStringLiteral("Periodic Table"));
    QVERIFY(!form->windowIcon().isNull());
    QStringList bar;
    for (const QAction* action : form->menuBar()->actions())
        bar << action->text();
    QCOMPARE(bar, (QStringList{"&File", "&View", "&Play Game"}));
    // The File menu holds a separator that exists but is hidden, followed by Exit.
    QCOMPARE(Items(form->mnuFile), (QStringList{"(hidden -)", "E&xit"}));
    QCOMPARE(Items(form->mnuView),
             (QStringList{"Show &Metals", "Show &Nonmetals", "Show &Rare-Earth", "-", "&Alkali Metals (x)",
                          "A&lkaline Earth (x)", "&Transition Metals (x)", "Al&uminum Group (x)", "&Carbon Group (x)",
                          "N&itrogen Group (x)", "&Oxygen Group (x)", "&Halogens (x)", "No&bel(Inert) Gases (x)",
                          "&Lanthanide Series (x)", "Actini&de Series (x)", "-", "Show &All"}));
    QCOMPARE(Items(form->mnuPlayGame),
             (QStringList{"Play &Common Elements", "P&lay All (x)", "Play C&ommon w/o Atomic Number (x)",
                          "Play &All w/o Atomic Number (x)"}));
    // Ctrl+P is the only shortcut in all three menus. The loop below checks that every other item
    // has none and that no item is checkable.
    QCOMPARE(form->mnuPlay->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QMenu* menu : {form->mnuFile, form->mnuView, form->mnuPlayGame})
        for (const QAction* action : menu->actions()) {
            QVERIFY(!action->isCheckable());
            if (action != form->mnuPlay)
                QVERIFY(action->shortcut().isEmpty());
        }
}

void ShellTest::unavailableItemsCannotBeChosen()
{
    auto form = testsupport::LoadedWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Ctrl+P is mnuPlay's shortcut, yet after the load it must start no game.
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(game::ActiveMode(*form->chart), game::kNoMode);
    for (QAction* item : {form->mnuPlay, form->mnuWONumber, form->mnuPlayAtomic, form->mnuAlkali, form->mnuActinide}) {
        // QAction::trigger() does nothing on a disabled action. No mode starting and no legend
        // appearing therefore shows the item is unavailable, not merely ignored by a handler.
        item->trigger();
        QCOMPARE(game::ActiveMode(*form->chart), game::kNoMode);
        QVERIFY(!form->chart->lblAlkali->shown() && !form->chart->lblActinide->shown());
    }
    // After the unavailable items, the Common game must still start from its enabled item.
    form->mnuPlayCommon->trigger();
    QCOMPARE(game::ActiveMode(*form->chart), GameMode::Common);
}

void ShellTest::statusBarFollowsTheWindowAndNothingElseMoves()
{
    auto form = testsupport::LoadedWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(form->sbStatusBar->text(), QStringLiteral("Status"));
    // The date panel uses the default locale's short date format for today.
    QCOMPARE(platform::testing::StatusBarDate(*form->sbStatusBar), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    QVERIFY(!platform::testing::StatusBarTime(*form->sbStatusBar).isEmpty());
    // As created, at the layout's scale. Below the layout's size the chart is drawn smaller to fit
    // (test_scale); at its size and above nothing but the status bar moves.
    const QRect hydrogen = QRect(24, 48, 35, 44);
    // Rank 1's name label: its top of 8 is the first row of the score-column formula.
    const QRect name = QRect(608, 8, 113, 25);
    // 300×250 is smaller than the layout, so the chart is scaled down and the two widgets move. At
    // 1000×700 and 1300×900 they must keep their designed rectangles.
    for (auto [size, asDesigned] : {std::pair{QSize(300, 250), false}, {QSize(1000, 700), true}, {QSize(1300, 900), true}}) {
        form->resize(size);
        // The status bar follows the resize through layout events, so the test retries until its
        // width has caught up.
        QTRY_COMPARE(form->sbStatusBar->width(), size.width());
        // QRect::bottom() is top + height − 1, so a bar that touches the window's bottom edge ends
        // at height − 1.
        QCOMPARE(form->sbStatusBar->geometry().bottom(), size.height() - 1);
        QCOMPARE(form->chart->Image1[0]->geometry() == hydrogen, asDesigned);
        QCOMPARE(form->chart->lblFirstName[0]->geometry() == name, asDesigned);
    }
}

void ShellTest::clockTextChangesAt_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QDateTime>("next");
    const QDate day(2026, 3, 29), after = day.addDays(1);
    // Building the moments in UTC keeps local time-zone rules from shifting the expected times.
    const auto at = [](QDate date, QTime time) { return QDateTime(date, time, Qt::UTC); };
    // At 12:34:56.250 with minutes shown, the text next changes at 12:35:00.000.
    QTest::newRow("minutes shown: the next minute") << "HH:mm" << QTime(12, 34, 56, 250) << at(day, {12, 35});
    // Exactly on a minute, the answer is the following minute, never the current moment.
    QTest::newRow("on a minute: the one after") << "h:mm AP" << QTime(12, 35) << at(day, {12, 36});
    QTest::newRow("seconds shown: the next second") << "HH:mm:ss" << QTime(12, 34, 56, 250) << at(day, {12, 34, 57});
    // The quoted h is literal text, so only the hour field counts. 12:34:56 therefore gives 13:00.
    QTest::newRow("hours only: the next hour") << "HH 'h'" << QTime(12, 34, 56) << at(day, {13, 0});
    // Letters inside quotes, and the doubled quote '', are not fields. Only H remains, so the next
    // change is on the hour.
    QTest::newRow("quoted letters are no fields") << "H 'mins' ''" << QTime(12, 34, 56) << at(day, {13, 0});
    // At 23:59:30 the next minute lies on the following day, and the date must roll over with it.
    QTest::newRow("the date at midnight") << "HH:mm" << QTime(23, 59, 30) << at(after, {0, 0});
    // Even with only hours shown, 23:10 gives midnight of the next day.
    QTest::newRow("hours only, the date at midnight") << "HH" << QTime(23, 10) << at(after, {0, 0});
}

// The clock wakes at the next moment its text can read differently, and not before.
void ShellTest::clockTextChangesAt()
{
    QFETCH(QString, format);
    QFETCH(QTime, now);
    QFETCH(QDateTime, next);
    // The date is fixed in UTC to match the rows' expected moments.
    QCOMPARE(platform::NextClockChange(QDateTime(QDate(2026, 3, 29), now, Qt::UTC), format), next);
}

// Idle, the status bar's clock wakes when the minute changes and then not for a minute more; it
// sleeps while the window is minimised and shows the time at once when the window comes back.
void ShellTest::statusBarClockWakesOnlyWhenItsTextChanges()
{
    const QLocale before;
    // In US English the short time format is h:mm AP, so the clock's text changes once a minute.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // "h:mm AP": minutes
    auto form = testsupport::LoadedWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    platform::StatusBar& bar = *form->sbStatusBar;
    // The first QTimer child of the status bar is taken as its clock.
    auto* clock = bar.findChild<QTimer*>();
    QVERIFY(clock);
    // A clock 300 ms before the next minute of some day.
    const QDateTime start(QDate(2026, 5, 4), QTime(9, 41, 59, 700));
    // The offset makes the injected clock read start at this moment. It then advances in real
    // time, plus whatever shift holds.
    const qint64 offset = QDateTime::currentDateTime().msecsTo(start);
    qint64 shift = 0;
    // The lambda reads shift by reference, so changing shift later jumps the bar's notion of now
    // without touching the system clock.
    platform::testing::SetStatusBarClock(bar, [&] { return QDateTime::currentDateTime().addMSecs(offset + shift); });
    const auto shown = [](int hour, int minute) { return QLocale().toString(QTime(hour, minute), QLocale::ShortFormat); };
    QCOMPARE(platform::testing::StatusBarTime(bar), shown(9, 41));
    // 300 ms before the minute, the timer must already be running and due within those 300 ms.
    QVERIFY2(clock->isActive() && clock->remainingTime() <= 300, qPrintable(QString::number(clock->remainingTime())));
    // The minute change must reach the text within two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(platform::testing::StatusBarTime(bar), shown(9, 42), 2000);
    // Once the minute has changed, the next wake is close to a full minute away, not a short poll.
    QVERIFY2(clock->remainingTime() > 58'000, qPrintable(QString::number(clock->remainingTime())));

    form->showMinimized();
    // Minimising stops the timer, so a hidden clock never wakes.
    QVERIFY(!clock->isActive());
    // Three minutes pass while minimised. The restored window must show 9:45 at once, not the
    // stale 9:42.
    shift = 3 * 60'000;
    form->showNormal();
    QCOMPARE(platform::testing::StatusBarTime(bar), shown(9, 45));
    QVERIFY(clock->isActive() && clock->remainingTime() > 58'000);
    QLocale::setDefault(before);
}

void ShellTest::firstRunLoad()
{
    auto form = testsupport::LoadedWindow();
    // 1000 units give 67 pixels and 6500 units give 433, rounded. The 15 units per pixel also
    // appear in the room computation below.
    QCOMPARE(form->pos(), QPoint(67, 67));       // 1000 units
    QCOMPARE(form->size(), QSize(433, 433));     // 6500 units
    for (int i = 0; i < catalogue::kElementCount; ++i)
        QCOMPARE(form->chart->Image1[i]->picture().cacheKey(), form->chart->frmHold.Picture(i).cacheKey());
    QVERIFY(IsOpen(form->chart->frmHold) && IsOpen(form->chart->frmHold2));
    QVERIFY(!form->chart->imgHolder->shown());
    QCOMPARE(game::ActiveMode(*form->chart), game::kNoMode);
    QVERIFY(!form->chart->Timer1->enabled());
    QCOMPARE(form->chart->lblName->caption(), QString());
    QCOMPARE(form->chart->lblAtomicMass->caption(), QString());
    QCOMPARE(form->chart->lblMelting->caption(), QString());
    QCOMPARE(form->chart->lblBoiling->caption(), QString());
    QCOMPARE(form->chart->lblNumber->caption(), QStringLiteral("Atomic Number"));
    // The load alone writes no placement. Only the unload does.
    QCOMPARE(Setting("MainLeft"), QStringLiteral("absent")); // a first run writes nothing before it ends
}

void ShellTest::storedPlacement_data()
{
    // An empty string skips Store for that key, so the key stays absent rather than set to "".
    QTest::addColumn<QStringList>("stored"); // left, top, width, height; "" leaves a key absent
    QTest::addColumn<QRect>("units");
    QTest::newRow("stored values") << QStringList{"150", "300", "9000", "7500"} << QRect(150, 300, 9000, 7500);
    // Missing left and width fall back to 1000 and 6500. The stored top and height are kept.
    QTest::newRow("absent keys take defaults") << QStringList{"", "300", "", "7500"} << QRect(1000, 300, 6500, 7500);
    // "12e3" counts as not a number, so the width falls back to its default instead of becoming
    // 12000.
    QTest::newRow("not a number takes its default")
        << QStringList{"abc", "300", "12e3", "7500"} << QRect(1000, 300, 6500, 7500);
    // A window still partly on a screen keeps even negative coordinates.
    QTest::newRow("partly off the screen is kept")
        << QStringList{"-3000", "-1500", "9000", "7500"} << QRect(-3000, -1500, 9000, 7500);
    // When no part would be on any screen, only the position is reset to 1000, 1000. The size is
    // kept.
    QTest::newRow("wholly off every screen: the position only")
        << QStringList{"-900000", "-900000", "9000", "7500"} << QRect(1000, 1000, 9000, 7500);
    // A zero width discards the whole placement: position and size all take defaults, 1000, 1000,
    // 6500 and 6500.
    QTest::newRow("zero size") << QStringList{"150", "300", "0", "7500"} << QRect(1000, 1000, 6500, 6500);
    // Hostile values: none may overflow a conversion or the rectangle arithmetic (the sanitizer
    // build aborts on that), and no size may outgrow the room on the screen.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() * 15;
    const int roomWidth = room.width(), roomHeight = room.height();
    // A size far larger than the room is clamped to exactly the room, while the position is kept.
    QTest::newRow("huge size fits the screen")
        << QStringList{"150", "300", "2000000000", "2000000000"} << QRect(150, 300, roomWidth, roomHeight);
    QTest::newRow("largest left") << QStringList{"2147483647", "300", "9000", "7500"} << QRect(1000, 1000, 9000, 7500);
    QTest::newRow("smallest left") << QStringList{"-2147483648", "300", "9000", "7500"} << QRect(1000, 1000, 9000, 7500);
    QTest::newRow("largest top, smallest left, huge size")
        << QStringList{"-2147483648", "2147483647", "2147483647", "2147483647"} << QRect(1000, 1000, roomWidth, roomHeight);
    // The top overflows 64 bits, and the height, despite its leading plus sign, is clamped to the
    // room. The expected rectangle also resets the position to its default.
    QTest::newRow("beyond 64 bits") << QStringList{"150", "99999999999999999999999", "9000", "+99999999999999999999"}
                                    << QRect(1000, 1000, 9000, roomHeight);
    // A negative width is treated like a zero width: the full defaults apply.
    QTest::newRow("smallest width") << QStringList{"150", "300", "-2147483648", "7500"} << QRect(1000, 1000, 6500, 6500);
    QTest::newRow("width below 64 bits")
        << QStringList{"150", "300", "-99999999999999999999", "7500"} << QRect(1000, 1000, 6500, 6500);
    QTest::newRow("the largest size the exit could save")
        << QStringList{"0", "0", "251658225", "251658225"} << QRect(0, 0, roomWidth, roomHeight);
}

void ShellTest::storedPlacement()
{
    QFETCH(QStringList, stored);
    QFETCH(QRect, units);
    const char* keys[4] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};
    // Only rows with a non-empty value write their key. The other keys stay absent, as init
    // cleared them.
    for (int i = 0; i < 4; ++i)
        if (!stored[i].isEmpty())
            Store(keys[i], stored[i]);
    // StoredPlacement returns the result in stored units. The window's pixel geometry is then
    // checked against the units-to-pixels conversion of that same rectangle.
    QCOMPARE(shell::StoredPlacement(), units);
    auto form = testsupport::LoadedWindow();
    QCOMPARE(form->geometry(), platform::UnitsRect(units.x(), units.y(), units.width(), units.height()));
}

void ShellTest::unloadSavesThePlacement()
{
    auto form = testsupport::LoadedWindow();
    form->move(20, 30);
    form->resize(700, 500);
    // MainUnload must save the placement even with a game running.
    game::StartGame(*form->chart, GameMode::Common); // a game in progress is dropped without a word
    shell::MainUnload(*form);
    // Pixels are saved times 15: left 20 becomes 300, top 30 becomes 450, width 700 becomes 10500
    // and height 500 becomes 7500.
    QCOMPARE(Setting("MainLeft"), QStringLiteral("300"));
    QCOMPARE(Setting("MainTop"), QStringLiteral("450"));
    QCOMPARE(Setting("MainWidth"), QStringLiteral("10500"));
    QCOMPARE(Setting("MainHeight"), QStringLiteral("7500"));
    // The unload closes both holding forms as well as saving.
    QVERIFY(!IsOpen(form->chart->frmHold) && !IsOpen(form->chart->frmHold2));
    // The next load sets the saved bounds.
    auto next = testsupport::LoadedWindow();
    QCOMPARE(next->pos(), QPoint(20, 30));
    QCOMPARE(next->size(), QSize(700, 500));
}

namespace {
// Counts the paint events of the widgets inside one.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* inside) : inside_(inside) {}
    int count = 0;
    // Counts Paint events of widgets for which inside_->isAncestorOf is true. Returning false lets
    // every event go on to its widget.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && inside_->isAncestorOf(static_cast<QWidget*>(watched)))
            ++count;
        return false;
    }

private:
    QWidget* inside_;
};

// Has the window draw a frame now and waits until it has: whatever the events before left to be
// painted goes into that same frame, so once the status bar is painted they have been too.
bool NextFrameDrawn(frmMain& form)
{
    // A filter that only records whether any paint event reached the watched widget.
    struct Painted : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } painted;
    QWidget* marker = form.sbStatusBar;
    marker->installEventFilter(&painted);
    // update() schedules a paint of the status bar. Pending repaints of other widgets are drawn in
    // the same frame.
    marker->update();
    // qWaitFor keeps processing events until the paint is seen or its default timeout expires. On
    // timeout it returns false.
    const bool drawn = QTest::qWaitFor([&painted] { return painted.seen; });
    // The filter is removed before painted goes out of scope, so the widget never calls a
    // destroyed object.
    marker->removeEventFilter(&painted);
    return drawn;
}
} // namespace

// Opening a menu takes the keyboard focus from the chart and may make the window inactive; its
// labels and tiles look the same either way and are not painted again (on a large screen that
// repaint took longer than a frame), nor when the menu closes.
void ShellTest::aMenuOpeningPaintsNothingOfTheChart()
{
    auto form = testsupport::LoadedWindow();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    // The chart's Surface starts with the focus, so the FocusOut below takes focus away from where
    // it really was.
    form->chart->Surface->setFocus();
    QTRY_VERIFY(form->chart->Surface->hasFocus());
    // Draining the frames left from showing the window first keeps them out of the count.
    QVERIFY(NextFrameDrawn(*form)); // the first frames
    PaintCounter counter(form->chart->Surface);
    // An application-wide filter sees paint events of every widget, whatever their path.
    qApp->installEventFilter(&counter);
    // As a menu opening on X11: the chart loses the keyboard focus to the popup and the window
    // is no longer the active one; closing gives both back.
    const auto send = [&form](QEvent::Type focus, QEvent::Type activation) {
        QFocusEvent focusEvent(focus, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(form->chart->Surface, &focusEvent);
        QEvent activationEvent(activation);
        QCoreApplication::sendEvent(form.get(), &activationEvent);
        // Each call waits for the next frame, so any repaint the events scheduled is counted
        // before the check.
        return NextFrameDrawn(*form);
    };
    QVERIFY(send(QEvent::FocusOut, QEvent::WindowDeactivate));
    QVERIFY(send(QEvent::FocusIn, QEvent::WindowActivate));
    qApp->removeEventFilter(&counter);
    // Neither losing nor regaining focus and activation may repaint anything inside the chart.
    QCOMPARE(counter.count, 0);
}

void ShellTest::minimisedWindowSavesNothing()
{
    // A value stored beforehand shows whether the unload overwrote it.
    Store("MainLeft", QStringLiteral("150"));
    auto form = testsupport::LoadedWindow();
    form->move(20, 30);
    form->setWindowState(Qt::WindowMinimized);
    shell::MainUnload(*form);
    // A minimised window's bounds are not its normal ones, so the unload leaves the stored left
    // untouched and writes no width.
    QCOMPARE(Setting("MainLeft"), QStringLiteral("150"));
    QCOMPARE(Setting("MainWidth"), QStringLiteral("absent"));
}

void ShellTest::exitClosesTheWindowLikeItsCloseCommand()
{
    // Both the Exit item and the window's own close go through the same unload.
    for (bool viaMenu : {true, false}) {
        // Clearing the settings on each pass makes the check of MainWidth come from this pass's
        // close alone.
        testsupport::ResetSettings();
        auto form = testsupport::LoadedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Casting close()'s result to void gives both branches of the conditional the same type.
        viaMenu ? form->mnuFileExit->trigger() : void(form->close());
        QVERIFY(!form->isVisible());
        // The width key is written, so the unload ran.
        QVERIFY(Setting("MainWidth") != QStringLiteral("absent"));
        // frmHold is closed on both paths.
        QVERIFY(!IsOpen(form->chart->frmHold));
    }
}

void ShellTest::splashTexts()
{
    frmSplash splash;
    // The version caption keeps its placeholder until ShowAndPaint fills it in.
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version"));
    splash.ShowAndPaint();
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(splash.lblProductName->text(), QStringLiteral("velmor08"));
    QCOMPARE(splash.lblUser->text(), QStringLiteral("User"));
    QCOMPARE(splash.size(), QSize(497, 314));
    // ShowAndPaint both shows the splash and has it painted before returning.
    QVERIFY(splash.painted());
    QVERIFY(splash.windowFlags() & Qt::SplashScreen);
    QCOMPARE(splash.lblProductName->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    QCOMPARE(splash.lblProductName->font().pointSizeF(), 29.25);
    QVERIFY(splash.lblProductName->font().bold());
}

void ShellTest::startUpOrder()
{
    QStringList steps;
    bool splashUpDuringLoad = false;
    // The observer records each step in order. On "load-begin" it also checks whether a visible
    // splash is among the top-level windows.
    const auto observe = [&](const char* step) {
        steps << QString::fromLatin1(step);
        if (QLatin1String(step) == QLatin1String("load-begin"))
            for (QWidget* w : QApplication::topLevelWidgets())
                splashUpDuringLoad |= qobject_cast<frmSplash*>(w) && w->isVisible();
    };
    auto form = testsupport::StartedWindow(observe);
    // The splash is painted before the load starts and closed after it ends, and the main window
    // is shown last.
    QCOMPARE(steps, (QStringList{"splash-painted", "load-begin", "load-end", "splash-closed", "main-shown"}));
    QVERIFY(splashUpDuringLoad);
    QVERIFY(form->isVisible());
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    // Once start-up is done, no splash widget remains among the top-level windows, hidden or not.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<frmSplash*>(w));
    form->close();
}

void ShellTest::noDisplay_data()
{
    // An X display number no server listens on: no socket of that number.
    int free = 4000;
    // Probes X socket files from number 4000 upward. The first number with no socket gives a
    // display that no server answers.
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
        ++free;
    const QString silent = QStringLiteral(":%1").arg(free);
    QTest::addColumn<QStringList>("environment"); // variables set for the program, NAME=VALUE
    QTest::addColumn<QString>("said");
    // The message when no X display is named. It closes every row that falls back to X.
    const QString unset = QStringLiteral("an X display (DISPLAY is not set)");
    const QString nowhere = QStringLiteral("the Wayland display \"velmor08-nowhere\"");
    QTest::newRow("no display set") << QStringList{} << unset;
    QTest::newRow("a display that does not answer")
        << QStringList{"DISPLAY=" + silent} << QStringLiteral("the X display \"%1\"").arg(silent);
    QTest::newRow("xcb asked for, no display set") << QStringList{"QT_QPA_PLATFORM=xcb"} << unset;
    QTest::newRow("a Wayland display pointing nowhere")
        << QStringList{"WAYLAND_DISPLAY=velmor08-nowhere"} << nowhere + QStringLiteral(" nor ") + unset;
    QTest::newRow("Wayland asked for, pointing nowhere")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=velmor08-nowhere"} << nowhere;
    QTest::newRow("a platform that is not installed, then xcb")
        << QStringList{"QT_QPA_PLATFORM=velmor08-none;xcb"}
        << QStringLiteral("the \"velmor08-none\" platform (not installed) nor ") + unset;
}

// The program itself, started where it can open no display: one line of its own on standard error
// and exit status 1, in place of the platform's abort.
void ShellTest::noDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, said);
    QProcessEnvironment variables = testsupport::ChildEnvironment();
    // The display variables inherited from the test's own session are removed, so only each row's
    // variables decide what the program finds.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        variables.remove(QString::fromLatin1(name));
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(VELMOR08_BUILD_DIR "/velmor08"), {});
    // The program must end within 20 seconds.
    QVERIFY(program.waitForFinished(20000));
    // A normal exit with code 1, not a crash, is the expected outcome.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()),
             QStringLiteral("velmor08: cannot open %1: is a graphical session running?\n").arg(said));
    // Standard output stays empty: the single line goes to standard error only.
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

VELMOR08_TEST_MAIN(ShellTest)
#include "test_shell.moc"
