// The zoom on a real X server (a private Xvfb) with real input from xdotool: the window takes the
// whole screen, the player zooms with the real keys or Ctrl and the real wheel, to 200 % and to fit
// to window, and places tiles by a real drag, by click-then-click and by the keyboard, and resizes
// the window by a run of sizes as its border is dragged; the dialogs and the help follow the zoom.
// The suite
// runs it on the tests' usual 1280x1024 screen (where 200 % shrinks to fit), on a 1920x1080 one, and
// with QT_SCALE_FACTOR=2 on a 3840x2160 one (1920x1080 logical pixels, two device pixels to each).
#include "zoomplay.h"

#include "shell/help.h"

#include <QCursor>
#include <QLabel>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QWindow>

using namespace xtestsupport;
using namespace zoomplay;

namespace {

// The pointer on a point of a widget, reached from a pixel beside it so that a move is seen even
// when the pointer is there already.
const Screen kXScreen{
    [](const QWidget* widget, QPoint local) {
        const QPoint global = widget->mapToGlobal(local);
        return MoveTo(global - QPoint(1, 0)) + MoveTo(global);
    },
    [](const QWidget* widget, QPoint local) { return ScreenPixel(widget->mapToGlobal(local)); }};

// Counts the platform's paints of the whole of a window: each puts the whole frame on the X server
// again (a widget's own update is painted without one).
class WholeWindowPaints : public QObject {
public:
    explicit WholeWindowPaints(QWindow* window) : window_(window) { window->installEventFilter(this); }
    ~WholeWindowPaints() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint
            && (QRegion(QRect(QPoint(), window_->size())) - static_cast<QPaintEvent*>(event)->region()).isEmpty())
            ++count;
        return false;
    }
    int count = 0;

private:
    QPointer<QWindow> window_;
};

// Whether the X server holds the chart as the window paints it, pixel for pixel.
bool ServerShowsChart(const chart::Chart& c)
{
    const QWidget* window = c.Surface->window();
    const QRect place(c.Surface->mapTo(window, QPoint(0, 0)), c.Surface->size());
    const QImage shown = window->screen()
                             ->grabWindow(window->winId(), place.x(), place.y(), place.width(), place.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    return shown == c.Surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ZoomTest : public WholeScreenPlay {
    Q_OBJECT
public:
    ZoomTest() : WholeScreenPlay(20251211) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playZoomed_data();
    void playZoomed();
    void resizedByItsBorderEndsExact();
    void shrunkWindowIsPutOnce();
    void dialogsAndHelpFollowTheZoom();
};

void ZoomTest::initTestCase() { start(); }

void ZoomTest::cleanupTestCase() { stop(); }

void ZoomTest::playZoomed_data()
{
    AddZoomColumns();
    const QStringList equal4 = {"key", "ctrl+equal", "ctrl+equal", "ctrl+equal", "ctrl+equal"};
    const QStringList fit = {"key", "ctrl+9"};
    QTest::newRow("200 % by Ctrl+Plus, a real drag onto lawrencium") << kPlus4 << 2.0 << int(Drag) << kLawrencium;
    QTest::newRow("200 % by Ctrl+wheel, click then click on thorium") << kWheel4 << 2.0 << int(Click) << kThorium;
    QTest::newRow("200 % by Ctrl+=, the keyboard onto uranium") << equal4 << 2.0 << int(Keys) << kUranium;
    QTest::newRow("150 % by Ctrl+Plus, the keyboard onto thorium") << QStringList{"key", "ctrl+plus", "ctrl+plus"} << 1.5
                                                                   << int(Keys) << kThorium;
    QTest::newRow("fit to window, a real drag onto iron") << fit << chart::kFitToWindow << int(Drag) << kIron;
    QTest::newRow("fit to window, the keyboard onto lawrencium") << fit << chart::kFitToWindow << int(Keys) << kLawrencium;
}

void ZoomTest::playZoomed()
{
    QFETCH(QStringList, zoom);
    QFETCH(qreal, asked);
    QFETCH(int, way);
    QFETCH(int, cell);
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    QCOMPARE(f.frameGeometry(), f.screen()->geometry());
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f, kWait));

    // Back to 1:1 and zoomed again, with the pointer over the chart for the wheel.
    const qreal scale = chart::FitScale(c.Surface->size(), asked == chart::kFitToWindow ? chart::kLargestFit : asked);
    Play({Input({"key", "ctrl+0"}, [&c] { return c.Zoom == 1.0 && c.Surface->scale() == 1.0; }, "Ctrl+0 back to 1:1")});
    if (QTest::currentTestFailed())
        return;
    Play({Input(kXScreen.pointToMiddle(c.Image1[kIron]), [&c] { return GlobalRect(c.Image1[kIron]).contains(QCursor::pos()); },
                "pointer on the chart"),
          Input(zoom, [&c, asked, scale] { return c.Zoom == asked && c.Surface->scale() == scale; }, "the zoom")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(scale >= 1.5);

    // The chart whole on the screen from the window's top-left corner.
    const QRect client = GlobalRect(c.Surface);
    const QRect screen = f.screen()->geometry();
    CheckCells(c, scale, Ratio(), [&client, &screen](const PictureBox* frame) {
        return client.contains(GlobalRect(frame)) && screen.contains(GlobalRect(frame));
    });
    if (QTest::currentTestFailed())
        return;

    draws_.want(cell);
    game::StartGame(c, GameMode::All);
    QCOMPARE(int(c.CurrentElement), cell);
    QVERIFY(client.contains(GlobalRect(c.imgHolder)));
    Play(PlaceSteps(Way(way), c, cell, log_, kXScreen));
    if (QTest::currentTestFailed())
        return;
    CheckPlaced(c, cell, scale, kXScreen);
    game::EndKeyboardPlacement(c);
}

// The window resized by its border, a new size every frame as a window manager sends them, with the
// zoom fitting it. Where the tiles cost more than a frame (on the 3840x2160 screen at 200 %) the
// chart is drawn quickly at each size meanwhile; once the sizes stop it is drawn exactly: every
// cell's tile and every label's font are those of the chart's scale.
void ZoomTest::resizedByItsBorderEndsExact()
{
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    const QRect screen = f.screen()->geometry();
    Play({Input({"key", "ctrl+9"}, [&c] { return c.Zoom == chart::kFitToWindow && c.Scaler->state() == chart::Scaling::State::Exact; }, "Ctrl+9")});
    if (QTest::currentTestFailed())
        return;
    const qreal before = c.Surface->scale(), ratio = Ratio(), nameFont = c.lblName->font().pointSizeF();
    QStringList sizes;
    QSize last;
    for (int i = 1; i <= 30; ++i) {
        last = QSize(qRound(screen.width() * ratio) - 8 * i, qRound(screen.height() * ratio) - 5 * i);
        sizes << "windowsize" << QString::number(f.winId()) << QString::number(last.width())
              << QString::number(last.height()) << "sleep" << "0.0167";
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), sizes);
    bool quick = false;
    QTRY_VERIFY_WITH_TIMEOUT((quick |= c.Scaler->state() != chart::Scaling::State::Exact, xdotool.state() == QProcess::NotRunning), kWait);
    QTRY_COMPARE_WITH_TIMEOUT(f.size() * ratio, last, kWait);
    QTRY_VERIFY_WITH_TIMEOUT(c.Scaler->state() == chart::Scaling::State::Exact && c.frmHold.scale() == c.Surface->scale(), kWait);
    QCOMPARE(quick, catalogue::SymbolsFilledAt(before, ratio));

    const qreal scale = c.Surface->scale();
    QCOMPARE(scale, chart::FitScale(c.Surface->size(), chart::kLargestFit));
    QCOMPARE(c.lblName->font().pointSizeF(), nameFont * scale / before);
    CheckCells(c, scale, ratio, [](const PictureBox*) { return true; });
    for (const PictureBox* cell : c.Image1)
        if (!cell->picture().isNull())
            QCOMPARE(cell->picture().deviceIndependentSize().toSize(), catalogue::TileSize(c.CellOf(cell), scale));
    Play({Input({"windowsize", QString::number(f.winId()), QString::number(qRound(screen.width() * ratio)),
                 QString::number(qRound(screen.height() * ratio))},
                [&f, &c, screen] { return f.frameGeometry() == screen && c.Scaler->state() == chart::Scaling::State::Exact; }, "the whole screen again")});
}

// The window shrunk twice while the zoom fits it: the server holds each new size's chart as the
// window paints it, and the frame is put on the server once, not a second time for the expose of
// the whole window that Qt sends itself after a shrink. The exposes the server sends are answered:
// a window that covered part of the chart goes away and leaves the chart there again.
void ZoomTest::shrunkWindowIsPutOnce()
{
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    Play({Input({"key", "ctrl+9"}, [&c] { return c.Zoom == chart::kFitToWindow && c.Scaler->state() == chart::Scaling::State::Exact; }, "Ctrl+9")});
    if (QTest::currentTestFailed())
        return;
    const qreal ratio = Ratio();
    const auto native = [&f, ratio] { return (QSizeF(f.size()) * ratio).toSize(); };
    const QSize whole = native();
    WholeWindowPaints paints(f.windowHandle());
    for (const QSize smaller : {whole - QSize(48, 30), whole - QSize(96, 60)}) {
        Play({Input({"windowsize", QString::number(f.winId()), QString::number(smaller.width()),
                     QString::number(smaller.height())},
                    [&] { return native() == smaller && c.Scaler->state() == chart::Scaling::State::Exact; }, "the window shrunk")});
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY_WITH_TIMEOUT(ServerShowsChart(c), kWait);
    }
    QCOMPARE(paints.count, 0);

    QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(GlobalRect(c.Image1[kIron]).center(), QSize(160, 120)));
    cover.setAutoFillBackground(true);
    cover.setPalette(QPalette(Qt::white));
    cover.show();
    QTRY_VERIFY_WITH_TIMEOUT(cover.windowHandle()->isExposed() && !ServerShowsChart(c), kWait);
    cover.hide();
    QTRY_VERIFY_WITH_TIMEOUT(ServerShowsChart(c), kWait);

    Play({Input({"windowsize", QString::number(f.winId()), QString::number(whole.width()), QString::number(whole.height())},
                [&] { return native() == whole && c.Scaler->state() == chart::Scaling::State::Exact; }, "the whole screen again")});
}

// On a projector the dialogs are drawn at the chart's scale: the congratulation and the name box at
// 200 %, and the help, which follows the zoom while it is open; none is larger than the screen.
void ZoomTest::dialogsAndHelpFollowTheZoom()
{
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f, kWait));
    const qreal scale = chart::FitScale(c.Surface->size(), 2.0);
    Play({Input({"key", "ctrl+0"}, [&c] { return c.Surface->scale() == 1.0; }, "Ctrl+0 back to 1:1"),
          Input({"key", "ctrl+plus", "ctrl+plus", "ctrl+plus", "ctrl+plus"}, [&c, scale] { return c.Surface->scale() == scale; },
                "Ctrl+Plus to 200 %")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(scale >= 1.5);
    QStringList seen;
    InspectDialogs(f, log_, [&seen, scale](QDialog* dialog) {
        const QWidget* text = dialog->findChild<QLabel*>();
        if (!text || text->font().pointSizeF() != DialogPointSize(scale) || !WithinScreen(dialog))
            seen << QStringLiteral("%1: %2 pt, %3").arg(dialog->metaObject()->className()).arg(text ? text->font().pointSizeF() : 0)
                        .arg(WithinScreen(dialog) ? "within the screen" : "larger than the screen");
        else
            seen << QStringLiteral("ok");
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(seen, (QStringList{"ok", "ok"}));

    // The help at 200 %, then smaller and larger again with the keys of the game window.
    const auto help = [&f] { return f.findChild<frmHelp*>(QString(), Qt::FindDirectChildrenOnly); };
    const auto drawnAt = [&help](qreal at) {
        const frmHelp* h = help();
        const QLabel* text = h ? h->findChild<QLabel*>() : nullptr;
        return text && h->isVisible() && text->font().pointSizeF() == DialogPointSize(at) && WithinScreen(h);
    };
    const qreal smaller = chart::FitScale(c.Surface->size(), 1.75);
    Play({Input({"key", "F1"}, [&] { return HasKeyboard(help()) && drawnAt(scale); }, "F1 opens the help at the chart's scale"),
          {[&f] {
               f.activateWindow();
               return true;
           },
           [&f] { return HasKeyboard(&f); }, "the game window takes the keyboard, the help stays open"},
          Input({"key", "ctrl+minus"}, [&] { return c.Surface->scale() == smaller && drawnAt(smaller); },
                "Ctrl+Minus: the help follows the smaller zoom"),
          Input({"key", "ctrl+0"}, [&] { return c.Surface->scale() == 1.0 && drawnAt(1.0); }, "Ctrl+0: the help at 1:1")});
    if (help())
        help()->close();
}

VELMOR08_TEST_MAIN(ZoomTest)
#include "xtest_zoom.moc"
