// The chart on small and scaled screens, on a real X server (a private Xvfb) with real input from
// xdotool. The window takes the whole screen, as a window manager maximising it would; the chart
// must show whole in it and a player must be able to place tiles on the actinide row, the bottom
// one, by a real drag, by click-then-click and by the keyboard; at 300 % the dialogs and the help
// must fit the screen. The suite runs this test on the
// tests' usual screen (the window larger than the layout: the chart as designed), on a 640x480
// screen, and with QT_SCALE_FACTOR=2 on the usual 1280x1024 screen (a 640x512 logical screen).
#include "xtestsupport.h"

#include "catalogue/elements.h"
#include "catalogue/families.h"
#include "catalogue/tiles.h"
#include "game/game.h"
#include "platform/focusmark.h"
#include "shell/frmMain.h"
#include "shell/help.h"
#include "chart/scale.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>

#include <vector>

using namespace xtestsupport;

namespace {

constexpr int kThorium = 89, kUranium = 91, kLawrencium = 102; // the actinide row's first, third and last
enum Way { Drag, Click, Keys };

} // namespace

class SmallScreenTest : public WholeScreenPlay {
    Q_OBJECT
public:
    SmallScreenTest() : WholeScreenPlay(20250301) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wholeChartShows();
    void placeOnTheActinideRow_data();
    void placeOnTheActinideRow();
    void dialogsAndHelpWithinTheScreen();
};

void SmallScreenTest::initTestCase() { start(); }

void SmallScreenTest::cleanupTestCase() { stop(); }

void SmallScreenTest::wholeChartShows()
{
    frmMain& f = *form_;
    const QRect screen = f.screen()->geometry();
    QCOMPARE(f.frameGeometry(), screen);
    const qreal scale = chart::FitScale(f.chart->Surface->size());
    QTRY_COMPARE_WITH_TIMEOUT(f.chart->Surface->scale(), scale, kWait);
    const bool small = f.chart->Surface->width() * 15 < chart::kClientWidth || f.chart->Surface->height() * 15 < chart::kSurfaceHeight;
    QCOMPARE(scale < 1, small);
    if (!small) // as designed
        QCOMPARE(f.chart->Image1[kLawrencium]->geometry(), QRect(560, 464, 35, 45));

    game::StartGame(*f.chart, GameMode::All);
    const QRect client = GlobalRect(f.chart->Surface);
    for (const PictureBox* frame : f.chart->Image1) {
        const int i = f.chart->CellOf(frame);
        QVERIFY2(client.contains(GlobalRect(frame)) && screen.contains(GlobalRect(frame)), qPrintable(Name(i)));
        // The pointer finds the cell at its centre.
        QCOMPARE(f.chart->Surface->childAt(frame->geometry().center()), frame);
    }
    QVERIFY(f.chart->imgHolder->isVisible() && client.contains(GlobalRect(f.chart->imgHolder)));
    // The tiles of the scaled cells are painted for the screen's pixels: each is drawn one to one.
    for (int i = 0; i < catalogue::kElementCount; ++i) {
        const QSize inside = (QSizeF(f.chart->Image1[i]->size() - QSize(4, 4)) * Ratio()).toSize();
        QCOMPARE(f.chart->frmHold.Picture(i).size(), inside);
        QCOMPARE(f.chart->frmHold2.Picture(i).size(), inside);
    }
    QCOMPARE(f.chart->imgHolder->size(), f.chart->Image1[f.chart->CurrentElement]->size());
}

void SmallScreenTest::placeOnTheActinideRow_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<int>("cell");
    QTest::newRow("a real drag onto lawrencium") << int(Drag) << kLawrencium;
    QTest::newRow("click, then click on thorium") << int(Click) << kThorium;
    QTest::newRow("the keyboard onto uranium") << int(Keys) << kUranium;
}

void SmallScreenTest::placeOnTheActinideRow()
{
    QFETCH(int, way);
    QFETCH(int, cell);
    frmMain& f = *form_;
    draws_.want(cell);
    game::StartGame(*f.chart, GameMode::All);
    QCOMPARE(int(f.chart->CurrentElement), cell);
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f, kWait));
    PictureBox* holder = f.chart->imgHolder;
    PictureBox* target = f.chart->Image1[cell];
    const auto placed = [&f, cell] { return f.chart->PlacedCount == 1 && !f.chart->frmHold.Pending(cell); };

    std::vector<Step> steps;
    switch (Way(way)) {
    case Drag: {
        const QRect around = holder->geometry();
        const QPoint bare = f.chart->Surface->mapToGlobal(QPoint(around.center().x(), around.bottom() + 12));
        steps = {Input(MoveTo(CentreOf(holder) - QPoint(1, 0)) + MoveToWidget(holder), [this, holder] { return log_.seen(holder, QEvent::MouseMove); },
                       "pointer on the holder"),
                 Input({"mousedown", "1"}, [this, holder] { return log_.seen(holder, QEvent::MouseButtonPress); }, "a press on the holder"),
                 Input(MoveTo(bare), [this, &f] { return log_.seen(f.chart->Surface, QEvent::DragMove); }, "the tile dragged over bare window"),
                 Input(MoveToWidget(target), [this, target] { return log_.seen(target, QEvent::DragMove); },
                       QStringLiteral("the tile dragged over ") + Name(cell)),
                 Input({"mouseup", "1"}, placed, "the release places the tile")};
        break;
    }
    case Click:
        steps = {Input(MoveToWidget(holder), [this, holder] { return log_.seen(holder, QEvent::MouseMove); }, "pointer on the holder"),
                 Input({"click", "1"}, [&f] { return f.chart->Carry->active(); }, "a click lifts the tile onto the pointer"),
                 Input(MoveToWidget(target), [this, target] { return log_.seen(target, QEvent::MouseMove); },
                       QStringLiteral("the carried tile over ") + Name(cell)),
                 Input({"click", "1"}, placed, "a click on the cell places the tile")};
        break;
    case Keys: {
        // The mark on screen: its frame over the cell's border, a black keyline either side.
        const auto markShows = [target] {
            const QPoint border = target->mapToGlobal(QPoint(0, target->height() / 2));
            return ScreenPixel(border - QPoint(1, 0)) == platform::FocusMark::kKeyline
                && ScreenPixel(border) == platform::FocusMark::kColour
                && ScreenPixel(border + QPoint(2, 0)) == platform::FocusMark::kKeyline;
        };
        steps = {Input({"key", "space"}, [&f] { return game::MarkedCell(*f.chart) == 0; }, "Space picks the tile up"),
                 Input(QStringList{"key"} + KeysToCell(cell),
                       [&f, cell, markShows] { return game::MarkedCell(*f.chart) == cell && markShows(); },
                       QStringLiteral("the arrow keys take the mark, on screen, to ") + Name(cell)),
                 Input({"key", "Return"}, placed, "Enter places the tile")};
        break;
    }
    }
    Play(std::move(steps));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target->picture().cacheKey(), f.chart->frmHold.Picture(cell).cacheKey());
    // The placed tile shows in its cell on the screen.
    const QPoint fill = target->mapToGlobal(QPoint(PictureBox::kBorder + 2, PictureBox::kBorder + 3));
    QTRY_VERIFY2_WITH_TIMEOUT(Near(ScreenPixel(fill), catalogue::FamilyColour(cell).rgb()),
                              qPrintable(ScreenPixel(fill).name()), kWait);
    QVERIFY(GlobalRect(f.chart->Surface).contains(GlobalRect(target)));
    game::EndKeyboardPlacement(*f.chart);
}

// At 300 % the chart is drawn as large as the screen allows, and the dialogs and the help at that
// scale; none is larger than the screen: where the help's texts need more room they scroll, and
// each of them can be scrolled into view.
void SmallScreenTest::dialogsAndHelpWithinTheScreen()
{
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f, kWait));
    Play({Input({"key", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus"},
                [&c] { return c.Zoom == 3.0; }, "Ctrl+Plus to 300 %")});
    if (QTest::currentTestFailed())
        return;
    const qreal scale = c.Surface->scale();
    QStringList seen;
    InspectDialogs(f, log_, [&seen, scale](QDialog* dialog) {
        const QWidget* text = dialog->findChild<QLabel*>();
        seen << QStringLiteral("%1 pt, %2").arg(text ? text->font().pointSizeF() : 0)
                    .arg(WithinScreen(dialog) ? "within the screen" : "larger than the screen");
    });
    if (QTest::currentTestFailed())
        return;
    const QString fits = QStringLiteral("%1 pt, within the screen").arg(DialogPointSize(scale));
    QCOMPARE(seen, (QStringList{fits, fits}));

    frmHelp* help = nullptr;
    Play({Input({"key", "F1"},
                [&] {
                    help = f.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly);
                    return HasKeyboard(help);
                },
                "F1 opens the help")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(WithinScreen(help), qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4").arg(help->frameGeometry().width())
                                                .arg(help->frameGeometry().height()).arg(help->screen()->availableGeometry().width())
                                                .arg(help->screen()->availableGeometry().height())));
    auto* scroll = help->findChild<QScrollArea*>();
    QVERIFY(scroll);
    for (QLabel* label : help->findChildren<QLabel*>()) {
        QCOMPARE(label->font().pointSizeF(), DialogPointSize(scale));
        scroll->ensureWidgetVisible(label, 0, 0);
        const QRect shown(label->mapTo(scroll->viewport(), QPoint(0, 0)), label->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown) || label->height() > scroll->viewport()->height(),
                 qPrintable(label->text()));
    }
    help->close();
    Play({Input({"key", "ctrl+0"}, [&c] { return c.Zoom == 1.0; }, "Ctrl+0 back to 1:1")});
}

VELMOR08_TEST_MAIN(SmallScreenTest)
#include "xtest_smallscreen.moc"
