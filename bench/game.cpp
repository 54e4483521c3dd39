// The game side of the benchmark; links the game's library and runs its start-up procedure.
//   (no argument)  the start-up as a player sees it, splash included; reports the first painted
//                  frame of the main window (see firstframe.h) and the moment of each start-up step
//   tiles [SCALE]  the first pass of painting the 218 tiles, in a window created as at start-up, for
//                  the chart at SCALE (1 when not given)
//   pictures DIR   writes what the start-up paints into DIR, to compare two builds pixel for
//                  pixel: the main window's first frame as the screen shows it, the window
//                  rendered again, the splash, and every tile of both sets at several device pixel
//                  ratios and chart scales
//   actions        the game as a player starts it, reporting for the action benchmark
//                  (bench/actions.py) one line per input event it receives and one per frame it
//                  hands to the window system (see ActionReporter)
//   drops          a whole game of mode 0, each element dropped on its own cell; the time of one
//                  drop including the next draw, of the drop with its repaint, and of the last
//                  drop, which completes the game
// The score folder is $HOME/scores: the benchmark runs with a private home.
#include "firstframe.h"

#include "catalogue/picturestore.h"
#include "catalogue/tiles.h"
#include "game/game.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "platform/dragdrop.h"
#include "platform/testing.h"
#include "scores/highscores.h"
#include "shell/frmMain.h"
#include "shell/startup.h"
#include "shell/testing.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double Ms(std::int64_t ns) { return double(ns) / 1e6; }

// The score tables of a measured run, in a folder of the home the benchmark runs in.
scores::Places BenchPlaces()
{
    scores::Places places = scores::InstalledPlaces();
    places.shared = QDir::home().filePath(QStringLiteral("scores"));
    places.writer.clear(); // the game writes them itself
    return places;
}

// The two dialogs answered at once: OK, and no name.
struct NoAnswers : platform::testing::DialogAnswers {
    void Message(const QString&, const QString&) override {}
    QString Input(const QString&, const QString&) override { return {}; }
};

int StartUpToFirstFrame(QApplication& app, std::int64_t entered, std::int64_t opened)
{
    // The moment of every start-up step ("splash-painted" as splash_painted_ns).
    QString steps = QStringLiteral("main_entered_ns=%1 app_opened_ns=%2").arg(entered).arg(opened);
    bench::ReportFirstFrame([&] { return steps; });
    const auto form = shell::testing::ObservedStartUp(BenchPlaces(), [&](const char* step) {
        const std::int64_t now = bench::MonotonicNs();
        bench::MarkStep(step);
        const QString key = QString::fromLatin1(step).replace(QLatin1Char('-'), QLatin1Char('_'));
        steps += QStringLiteral(" %1_ns=%2 %1_cpu_ms=%3 %1_faults=%4")
                     .arg(key)
                     .arg(now)
                     .arg(double(bench::ProcessCpuNs()) / 1e6, 0, 'f', 3)
                     .arg(bench::MinorFaults());
    });
    return app.exec();
}

// The holder's tile dropped on a cell as the platform drops it: the cell's drop event, then what
// the drop queued (the end of a completed game).
void DropOn(frmMain& form, int cell)
{
    QWidget* target = form.chart->Image1[cell];
    QMimeData mime;
    mime.setData(platform::kTileMimeType, QByteArray());
    QDropEvent drop(QRectF(target->rect()).center(), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(target)->event(&drop); // no drag runs, so straight to the cell's handler
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

int FirstTilePass(qreal scale)
{
    frmMain form(BenchPlaces(), {});
    const qreal ratio = form.devicePixelRatioF();
    const std::int64_t begin = bench::MonotonicNs();
    // A set is painted when its first picture is asked for.
    form.chart->frmHold.Open(ratio);
    form.chart->frmHold.SetScale(scale);
    form.chart->frmHold2.SetScale(scale);
    form.chart->frmHold.Picture(0);
    const std::int64_t numbered = bench::MonotonicNs();
    form.chart->frmHold2.Open(ratio);
    form.chart->frmHold2.Picture(0);
    const std::int64_t end = bench::MonotonicNs();
    bench::Report(QStringLiteral("tiles_ms=%1 numbered_set_ms=%2 plain_set_ms=%3")
                      .arg(Ms(end - begin), 0, 'f', 3)
                      .arg(Ms(numbered - begin), 0, 'f', 3)
                      .arg(Ms(end - numbered), 0, 'f', 3));
    return 0;
}

// For the action benchmark: one line per input event the game receives,
//   input <kind> <monotonic ns> [<width>x<height>]   kind: key, press, release, move, drop, resize
// and one line per frame, once every widget painted since the last frame has been handed to the
// window system and the server has taken it (one round trip),
//   frame <monotonic ns> <width>x<height> holder=<x>,<y> cell=<x>,<y> window=<id> scale=<s>
// with the main window's size in device pixels, and the centres of the holder and of the cell of
// the element to place, in the screen's device pixels, so that the driver can drag one to the other;
// and the scale the chart is laid out at, so that the driver tells a zoom key that drew the chart
// at another scale from one that changed nothing.
class ActionReporter : public QObject {
public:
    explicit ActionReporter(frmMain*& form) : form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType() && !watched->isWindowType())
            return false;
        const char* kind = nullptr;
        switch (event->type()) {
        case QEvent::KeyPress: kind = "key"; break;
        case QEvent::MouseButtonPress: kind = "press"; break;
        case QEvent::MouseButtonRelease: kind = "release"; break;
        case QEvent::MouseMove: kind = "move"; break;
        case QEvent::Drop: kind = "drop"; break;
        case QEvent::Resize:
            if (form_ && watched == form_ && event->spontaneous())
                kind = "resize";
            break;
        case QEvent::Paint:
            if (!frameDue_) {
                frameDue_ = true;
                QTimer::singleShot(0, this, [this] { ReportFrame(); });
            }
            break;
        default: break;
        }
        if (kind && (event->spontaneous() || event->type() == QEvent::Drop)) {
            const QSize size = form_ ? form_->size() * form_->devicePixelRatioF() : QSize();
            std::printf("input %s %lld %dx%d\n", kind, static_cast<long long>(bench::MonotonicNs()), size.width(),
                        size.height());
            std::fflush(stdout);
        }
        return false;
    }

private:
    void ReportFrame()
    {
        frameDue_ = false;
        bench::SyncWithServer();
        const std::int64_t now = bench::MonotonicNs();
        if (!form_)
            return;
        const qreal ratio = form_->devicePixelRatioF();
        const auto centre = [ratio](const QWidget* w) {
            const QPoint c = w->mapToGlobal(w->rect().center());
            return QStringLiteral("%1,%2").arg(qRound(c.x() * ratio)).arg(qRound(c.y() * ratio));
        };
        const chart::Chart& c = *form_->chart;
        std::printf("frame %lld %dx%d holder=%s cell=%s window=%llu scale=%g\n", static_cast<long long>(now),
                    qRound(form_->width() * ratio), qRound(form_->height() * ratio), qPrintable(centre(c.imgHolder)),
                    qPrintable(centre(c.Image1[c.CurrentElement])), static_cast<unsigned long long>(form_->winId()),
                    c.Surface->scale());
        std::fflush(stdout);
    }

    frmMain*& form_;
    bool frameDue_ = false;
};

int PlayForActions(QApplication& app)
{
    frmMain* shown = nullptr;
    app.installEventFilter(new ActionReporter(shown));
    const auto form = shell::StartUp(BenchPlaces());
    shown = form.get();
    return app.exec();
}

int WritePictures(QApplication& app, const QString& folder)
{
    QDir().mkpath(folder);
    const auto save = [&folder](const QImage& image, const QString& name) {
        if (!image.save(QDir(folder).filePath(name + QStringLiteral(".png"))))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    };
    QImage splash;
    std::unique_ptr<frmMain> form;
    bench::ReportFirstFrame([&] {
        // The frame as the server has it, then the window painted once more into an image.
        QScreen* screen = form->screen();
        save(screen->grabWindow(0).toImage(), QStringLiteral("screen"));
        save(form->grab().toImage(), QStringLiteral("window"));
        save(splash, QStringLiteral("splash"));
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0})
            for (qreal scale : {1.0, 0.5, 0.75, 1.5, 2.0})
                for (bool numbered : {true, false})
                    for (int i = 0; i < catalogue::kElementCount; ++i)
                        save(catalogue::PaintTile(i, numbered, ratio, scale).toImage(),
                             QStringLiteral("tile-%1-%2-%3-%4").arg(ratio).arg(scale).arg(numbered).arg(i));
        return QStringLiteral("pictures=1");
    });
    form = shell::testing::ObservedStartUp(BenchPlaces(), [&](const char* step) {
        if (std::strcmp(step, "splash-painted") == 0)
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->inherits("frmSplash"))
                    splash = window->grab().toImage();
    });
    return app.exec();
}

// A start that ends as File, Exit ends it: its unload keeps the tiles it painted for later starts.
struct Spread {
    double median, worst;
    int worstAt; // 1 for the first drop of the game
};

Spread SpreadOf(std::vector<double> values)
{
    const int worstAt = int(std::max_element(values.begin(), values.end()) - values.begin()) + 1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.back(), worstAt};
}

int WholeGame()
{
    const auto form = shell::StartUp(BenchPlaces());
    NoAnswers answers;
    platform::testing::AnswerDialogs(form->Dialogs, &answers);
    QElapsedTimer waited;
    waited.start();
    while (!(form->windowHandle() && form->windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();

    game::StartGame(*form->chart, rankrules::GameMode::All);
    QCoreApplication::processEvents();
    // Drops that bring a next draw, and the last one, which ends the game instead: it stops the
    // clock, answers the two dialogs (answered at once here) and saves the table if the time ranks.
    std::vector<double> drops, withPaint;
    double completion = 0, completionWithPaint = 0;
    for (int n = 0; n < catalogue::kElementCount && form->chart->PlacedCount < catalogue::kElementCount; ++n) {
        const std::int64_t begin = bench::MonotonicNs();
        DropOn(*form, form->chart->CurrentElement);
        const std::int64_t handled = bench::MonotonicNs();
        QCoreApplication::processEvents(); // the repaint of the cell and the holder
        const std::int64_t painted = bench::MonotonicNs();
        if (form->chart->PlacedCount < catalogue::kElementCount) {
            drops.push_back(Ms(handled - begin));
            withPaint.push_back(Ms(painted - begin));
        } else {
            completion = Ms(handled - begin);
            completionWithPaint = Ms(painted - begin);
        }
    }
    const Spread drop = SpreadOf(drops), paint = SpreadOf(withPaint);
    bench::Report(QStringLiteral("drops=%1 drop_median_ms=%2 drop_worst_ms=%3 drop_worst_at=%4 "
                                 "drop_paint_median_ms=%5 drop_paint_worst_ms=%6 drop_paint_worst_at=%7 "
                                 "last_drop_ms=%8 last_drop_paint_ms=%9")
                      .arg(drops.size())
                      .arg(drop.median, 0, 'f', 4)
                      .arg(drop.worst, 0, 'f', 4)
                      .arg(drop.worstAt)
                      .arg(paint.median, 0, 'f', 4)
                      .arg(paint.worst, 0, 'f', 4)
                      .arg(paint.worstAt)
                      .arg(completion, 0, 'f', 4)
                      .arg(completionWithPaint, 0, 'f', 4));
    ::_exit(0); // no unload: nothing of the run is saved
}

} // namespace

int main(int argc, char** argv)
{
    const std::int64_t entered = bench::MonotonicNs();
    bench::MarkStep("main-entered");
    // Opened as the game opens it.
    const auto app = platform::OpenApplication(argc, argv);
    const std::int64_t opened = bench::MonotonicNs();
    bench::MarkStep("app-opened");
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "tiles") == 0)
        return FirstTilePass(argc > 2 ? std::atof(argv[2]) : 1.0);
    if (std::strcmp(what, "pictures") == 0 && argc > 2)
        return WritePictures(*app, QString::fromLocal8Bit(argv[2]));
    if (std::strcmp(what, "actions") == 0)
        return PlayForActions(*app);
    if (std::strcmp(what, "drops") == 0)
        return WholeGame();
    return StartUpToFirstFrame(*app, entered, opened);
}
