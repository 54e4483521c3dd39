/*
 * Implements the bench measuring points: clocks read with clock_gettime, memory read from /proc
 * and getrusage, callgrind step marks, and the first-frame report. ReportFirstFrame installs an
 * application-wide filter that waits for the first paint inside a QMainWindow. A zero timer then
 * syncs with the X server, prints one line with the caller's extra pairs, and ends the process
 * with _exit, so Report must flush each line itself.
 */
#include "firstframe.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <valgrind/callgrind.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {
namespace {

class FirstPaintFilter : public QObject {
public:
    explicit FirstPaintFilter(std::function<QString()> extra) : extra_(std::move(extra)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // seen_ lets only the first qualifying paint schedule a report. A paint whose top-level
        // window is not a QMainWindow, such as a splash, is passed over.
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (qobject_cast<const QMainWindow*>(window)) {
                seen_ = true;
                const std::int64_t paintBegins = MonotonicNs();
                MarkStep("paint-begins");
                // Paint events arrive while the frame is drawn; the zero timer runs once the
                // whole frame is drawn and flushed to the window.
                QTimer::singleShot(0, [extra = extra_, paintBegins] {
                    // The sync comes before the clock is read, so the moment includes the server's
                    // round trip.
                    SyncWithServer();
                    const std::int64_t now = MonotonicNs();
                    MarkStep("first-frame");
                    QString pairs = QStringLiteral("first_frame_ns=%1 rss_kb=%2 cpu_ms=%3 minor_faults=%4 paint_begins_ns=%5")
                                        .arg(now)
                                        .arg(ResidentKb())
                                        .arg(double(ProcessCpuNs()) / 1e6, 0, 'f', 3)
                                        .arg(MinorFaults())
                                        .arg(paintBegins);
                    // extra is called only now, so pairs the caller added after installing the
                    // filter, such as later start-up steps, are included.
                    if (extra)
                        pairs += QLatin1Char(' ') + extra();
                    Report(pairs);
                    ::_exit(0);
                });
            }
        }
        // Returns false so every event still reaches its target; the filter only observes.
        return false;
    }

private:
    std::function<QString()> extra_;
    bool seen_ = false;
};

} // namespace

void SyncWithServer()
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // GetInputFocus has a reply, and the server answers requests in order, so getting the reply
    // means all earlier requests were handled. On a platform other than X11 the function returns
    // at once.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 5 ns give 2000000005.
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

std::int64_t ProcessCpuNs()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return std::int64_t(used.tv_sec) * 1000000000 + used.tv_nsec;
}

long ResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report no size: read until the end rather than testing atEnd().
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

long MinorFaults()
{
    rusage usage {};
    return ::getrusage(RUSAGE_SELF, &usage) == 0 ? usage.ru_minflt : -1;
}

void ReportFirstFrame(std::function<QString()> extraPairs)
{
    qApp->installEventFilter(new FirstPaintFilter(std::move(extraPairs)));
}

void MarkStep(const char* step)
{
    // The macro takes a non-const text.
    QByteArray name(step);
    CALLGRIND_DUMP_STATS_AT(name.data());
}

void Report(const QString& pairs)
{
    std::printf("%s\n", qPrintable(pairs));
    // The flush is needed because _exit, which can follow a report, does not flush stdio buffers.
    // Standard output into the launcher's pipe is fully buffered.
    std::fflush(stdout);
}

} // namespace bench
