// The floor the game's main window is measured against: the bare main window (barewindow.h)
// alone, shown as the game shows its window. With "size" it prints its window size and ends; with
// "actions" it stays up and reports its resizes and frames as the game does for bench/actions.py
// (the floor of a window resize: the window painted again whole, at that size, with nothing on
// it). With "idle" it stays up as with "actions" but reports nothing and its status bar's clock is
// stopped: the floor of a window that wakes for nothing (bench/wakeups.sh).
#include "barewindow.h"
#include "firstframe.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// Prints "input resize <ns> <W>x<H>" for each resize the window system gives the window, and
// "frame <ns> <W>x<H> holder=0,0 cell=0,0 window=<id>" once each frame is with the X server.
class ResizeReporter : public QObject {
public:
    explicit ResizeReporter(QMainWindow& window) : window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize && event->spontaneous())
            Print("input resize %lld %s\n", bench::MonotonicNs());
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !frameDue_) {
            frameDue_ = true;
            QTimer::singleShot(0, this, [this] {
                frameDue_ = false;
                bench::SyncWithServer();
                Print("frame %lld %s holder=0,0 cell=0,0 window=%llu\n", bench::MonotonicNs());
            });
        }
        return false;
    }

private:
    void Print(const char* format, std::int64_t ns)
    {
        const QSize size = window_.size() * window_.devicePixelRatioF();
        const QByteArray pixels = QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toLatin1();
        std::printf(format, static_cast<long long>(ns), pixels.constData(), static_cast<unsigned long long>(window_.winId()));
        std::fflush(stdout);
    }

    QMainWindow& window_;
    bool frameDue_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    const std::int64_t entered = bench::MonotonicNs();
    bench::MarkStep("main-entered");
    QApplication app(argc, argv);
    const std::int64_t opened = bench::MonotonicNs();
    bench::MarkStep("app-opened");
    const bool sizeOnly = argc > 1 && std::strcmp(argv[1], "size") == 0;
    const bool idle = argc > 1 && std::strcmp(argv[1], "idle") == 0;
    const bool actions = idle || (argc > 1 && std::strcmp(argv[1], "actions") == 0);
    std::int64_t shown = 0;
    if (!sizeOnly && !actions)
        bench::ReportFirstFrame([&] {
            return QStringLiteral("main_entered_ns=%1 app_opened_ns=%2 main_shown_ns=%3").arg(entered).arg(opened).arg(shown);
        });

    const auto window = bench::BareMainWindow();
    if (sizeOnly) {
        bench::Report(QStringLiteral("%1 %2").arg(window->width()).arg(window->height()));
        return 0;
    }
    bench::MarkStep("main-created");
    if (actions) {
        // Over the whole screen, as the action benchmark places the game's window.
        if (idle)
            window->findChild<QTimer*>()->stop();
        else
            app.installEventFilter(new ResizeReporter(*window));
        window->setGeometry(window->screen()->geometry());
        window->show();
    } else {
        window->showMaximized();
    }
    shown = bench::MonotonicNs();
    bench::MarkStep("main-shown");
    return app.exec();
}
