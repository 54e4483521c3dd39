// The zoom with the game as a native Wayland client of a private weston (run-in-weston.sh, on a
// 2560x1440 screen so that 200 % fits whole): the player zooms with the real keys or Ctrl and the
// real wheel, through the compositor, and places a tile by a real drag, by click-then-click and by
// the keyboard. Every cell is where the pointer and the screen reader find it, its tile painted for
// the zoomed size, and the placed tile shows on the screen where the compositor puts the window.
#include "wtestsupport.h"
#include "zoomplay.h"

#include "shell/startup.h"

#include <QImage>

#include <algorithm>

using namespace xtestsupport;
using namespace zoomplay;

namespace {

// The colour of one pixel of the X screen, as the compositor shows it there.
QColor XScreenPixel(QPoint onScreen)
{
    const QString shot = testsupport::TestHome() + QStringLiteral("/pixel.png");
    const QString crop = QStringLiteral("1x1+%1+%2").arg(onScreen.x()).arg(onScreen.y());
    if (QProcess::execute(QStringLiteral("import"), {"-window", "root", "-crop", crop, shot}) != 0)
        return QColor();
    const QImage pixel(shot);
    return pixel.isNull() ? QColor() : pixel.pixelColor(0, 0);
}

} // namespace

class WaylandZoomTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playZoomed_data();
    void playZoomed();

private:
    void Play(std::vector<Step> steps) { PlaySteps(log_, std::move(steps)); }

    std::unique_ptr<frmMain> form_;
    EventLog log_;
    Seat seat_;
    // The pointer and the screen through weston's window.
    const Screen screen_{[this](const QWidget* widget, QPoint local) { return seat_.moveTo(widget, local); },
                         [this](const QWidget* widget, QPoint local) { return XScreenPixel(seat_.at(widget, local)); }};
    SeededDraws draws_{20261211};
};

void WaylandZoomTest::initTestCase()
{
    RequireWeston();
    if (QTest::currentTestFailed())
        return;
    StartWaylandWindow(form_, log_, draws_, seat_, QRect(0, 0, 2000, 1250));
}

void WaylandZoomTest::cleanupTestCase()
{
    CloseMainWindow(form_, log_);
}

void WaylandZoomTest::playZoomed_data()
{
    AddZoomColumns();
    QTest::newRow("200 % by Ctrl+wheel, click then click on thorium") << kWheel4 << 2.0 << int(Click) << kThorium;
    QTest::newRow("fit to window by Ctrl+9, the keyboard onto uranium") << QStringList{"key", "ctrl+9"} << chart::kFitToWindow
                                                                        << int(Keys) << kUranium;
    // Last: weston 10 takes the keyboard from the window when a drag starts and gives it to no
    // surface when the drag ends, until the player clicks a window.
    QTest::newRow("200 % by Ctrl+Plus, a real drag onto lawrencium") << kPlus4 << 2.0 << int(Drag) << kLawrencium;
}

void WaylandZoomTest::playZoomed()
{
    QFETCH(QStringList, zoom);
    QFETCH(qreal, asked);
    QFETCH(int, way);
    QFETCH(int, cell);
    frmMain& f = *form_;
    chart::Chart& c = *f.chart;
    QTRY_VERIFY_WITH_TIMEOUT(HasKeyboard(&f), kWait);

    // Back to 1:1 and zoomed again, with the pointer over the chart for the wheel.
    Play({Input({"key", "ctrl+0"}, [&c] { return c.Zoom == 1.0 && c.Surface->scale() == 1.0; }, "Ctrl+0 back to 1:1"),
          Input(seat_.moveTo(c.Image1[kIron]), [this, &f] {
                    const QList<QWidget*> widgets = f.findChildren<QWidget*>();
                    return std::any_of(widgets.begin(), widgets.end(), [this](QWidget* w) { return log_.seen(w, QEvent::MouseMove); });
                },
                "pointer on the chart where iron's cell is")});
    if (QTest::currentTestFailed())
        return;
    const qreal scale = chart::FitScale(c.Surface->size(), asked == chart::kFitToWindow ? chart::kLargestFit : asked);
    QVERIFY2(scale >= 1.5, qPrintable(QStringLiteral("the window leaves room for %1 only").arg(scale)));
    Play({Input(zoom, [&c, asked, scale] { return c.Zoom == asked && c.Surface->scale() == scale; }, "the zoom")});
    if (QTest::currentTestFailed())
        return;
    if (asked != chart::kFitToWindow)
        QCOMPARE(scale, asked);

    // Every cell inside the client area.
    CheckCells(c, scale, f.devicePixelRatioF(), [&c](const PictureBox* frame) { return c.Surface->rect().contains(frame->geometry()); });
    if (QTest::currentTestFailed())
        return;

    draws_.want(cell);
    game::StartGame(c, GameMode::All);
    QCOMPARE(int(c.CurrentElement), cell);
    Play(PlaceSteps(Way(way), c, cell, log_, screen_));
    if (QTest::currentTestFailed())
        return;
    CheckPlaced(c, cell, scale, screen_);
    game::EndKeyboardPlacement(c);
}

VELMOR08_TEST_MAIN(WaylandZoomTest)
#include "wtest_zoom.moc"
