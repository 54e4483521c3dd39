#pragma once
// A status bar with a text panel and two panels that keep the date and the time up to date by
// themselves, in the locale's short forms. The clock wakes only when what the panels show changes:
// at the next minute where the locale's time shows minutes, the next second where it shows
// seconds, the next hour where it shows neither (a new date comes at midnight, one of these). It
// sleeps while the window is minimised and shows the time again when the window comes back.
#include <QDateTime>
#include <QStatusBar>
#include <QTimer>

#include <functional>

class QLabel;

namespace platform {
class StatusBar;
namespace testing {
void SetStatusBarClock(StatusBar& bar, std::function<QDateTime()> now);
QString StatusBarDate(const StatusBar& bar);
QString StatusBarTime(const StatusBar& bar);
} // namespace testing

// The first moment after `now` at which a time written in `timeFormat` (a QLocale time format)
// or a date can read differently: the next whole second, minute or hour of `now`'s local time.
QDateTime NextClockChange(const QDateTime& now, const QString& timeFormat);

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    StatusBar(QWidget* parent, const QString& text);

    QString text() const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    // The window minimised or restored.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the date and the time now, and sets the clock for the next change of either.
    void refresh();

    QLabel* text_;
    QLabel* date_;
    QLabel* time_;
    QTimer clock_{this}; // single shot, at the next change
    std::function<QDateTime()> now_ = [] { return QDateTime::currentDateTime(); };
    friend void testing::SetStatusBarClock(StatusBar& bar, std::function<QDateTime()> now);
    friend QString testing::StatusBarDate(const StatusBar& bar);
    friend QString testing::StatusBarTime(const StatusBar& bar);
};

} // namespace platform
