/*
 * Builds a status bar with a stretching text panel and two sunken date and time panels. refresh
 * reads the clock through now_, updates the panels, then restarts a single-shot precise timer for
 * the next moment the locale's short time can read differently. NextClockChange finds that moment
 * from the smallest field the format shows. The top-level window's state changes reach
 * eventFilter, which calls refresh again, and refresh stops the timer while that window is
 * minimised.
 */
#include "platform/statusbar.h"

#include "platform/dragdrop.h"
#include "platform/testing.h"
#include "platform/units.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace platform {
namespace {

// The smallest unit of time a QLocale time format shows, in milliseconds: the letters outside
// quoted text ('' is a quote itself) name the fields.
qint64 ShownStepMs(const QString& format)
{
    // Letters inside quotes are literal text, so "h 'min'" shows no minutes and yields an hour;
    // "HH:mm:ss" yields 1000.
    bool quoted = false, minutes = false, seconds = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('m'))
            minutes = true;
        else if (!quoted && (c == QLatin1Char('s') || c == QLatin1Char('z')))
            seconds = true;
    }
    return seconds ? 1000 : minutes ? 60'000 : 3'600'000;
}

QLabel* Panel(QWidget* parent, const QString& text, int minWidthUnits)
{
    auto* panel = new QLabel(text, parent);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setMinimumWidth(UnitsToPixels(minWidthUnits));
    panel->setMouseTracking(true);
    return panel;
}
} // namespace

StatusBar::StatusBar(QWidget* parent, const QString& text) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
    setMouseTracking(true);
    setAcceptDrops(true);
    text_ = Panel(this, text, 0);
    date_ = Panel(this, QString(), 1440);
    time_ = Panel(this, QString(), 1440);
    date_->setAlignment(Qt::AlignCenter);
    time_->setAlignment(Qt::AlignCenter);
    addWidget(text_, 1);
    addPermanentWidget(date_);
    addPermanentWidget(time_);
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer); // a coarse timer may come up to 5 % of a minute late
    connect(&clock_, &QTimer::timeout, this, &StatusBar::refresh);
    // Without a parent there is no window to watch, and the clock then never stops for minimising.
    if (parent)
        parent->window()->installEventFilter(this);
    refresh();
}

QDateTime NextClockChange(const QDateTime& now, const QString& timeFormat)
{
    // Whole seconds, minutes and hours of the local time; midnight is one of each.
    const qint64 step = ShownStepMs(timeFormat);
    const qint64 sinceMidnight = now.time().msecsSinceStartOfDay();
    // At 10:15:42.300 with a 60 000 ms step: sinceMidnight is 36 942 300, 615 whole steps have
    // passed, and the result adds 17 700 ms to reach 10:16:00. Exactly on a boundary it adds a
    // full step, never zero.
    return now.addMSecs((sinceMidnight / step + 1) * step - sinceMidnight);
}

void StatusBar::refresh()
{
    const QDateTime now = now_();
    const QLocale locale;
    const QString date = locale.toString(now.date(), QLocale::ShortFormat);
    const QString time = locale.toString(now.time(), QLocale::ShortFormat);
    if (date_->text() != date)
        date_->setText(date);
    if (time_->text() != time)
        time_->setText(time);
    const QWidget* window = this->window();
    // A bar with no parent is its own window and keeps ticking.
    if (window != this && window->isMinimized()) {
        clock_.stop(); // nothing to show until the window comes back
        return;
    }
    const qint64 wait = now.msecsTo(NextClockChange(now, locale.timeFormat(QLocale::ShortFormat)));
    // The clamp keeps the interval between 1 ms and one hour, so the int conversion fits and the
    // timer never starts with zero.
    clock_.start(int(std::clamp<qint64>(wait, 1, 3'600'000)));
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    // Minimising stops the clock through refresh; restoring shows the current date and time at
    // once and sets the timer again.
    if (event->type() == QEvent::WindowStateChange && watched == window())
        refresh();
    return QStatusBar::eventFilter(watched, event);
}

QString StatusBar::text() const { return text_->text(); }

void StatusBar::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void StatusBar::dragEnterEvent(QDragEnterEvent* event) { TakeDragEnter(event); }

void testing::SetStatusBarClock(StatusBar& bar, std::function<QDateTime()> now)
{
    bar.now_ = std::move(now);
    // Refreshing here makes the panels show the injected clock's reading at once and schedules
    // from it.
    bar.refresh();
}

QString testing::StatusBarDate(const StatusBar& bar) { return bar.date_->text(); }
QString testing::StatusBarTime(const StatusBar& bar) { return bar.time_->text(); }

} // namespace platform
