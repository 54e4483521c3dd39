/*
 * Draws a keylined frame one pixel outside a sibling widget and gives that widget the focus.
 * markWidget swaps the watched target and installs an event filter on it, so the frame is refitted
 * when the target moves or resizes. For UntilClick marks it also installs an application-wide
 * filter that clears the mark on any press in the same window.
 */
#include "platform/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace platform {

FocusMark::FocusMark(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::markWidget(QWidget* target, Lasts lasts)
{
    // This is read before the target changes, so the focus goes back to the parent only if the old
    // target held it.
    const bool hadFocus = target_ && target_->hasFocus();
    if (target_)
        target_->removeEventFilter(this);
    // lasts_ still holds the old mode here, so the application-wide filter is removed only where
    // it was installed.
    if (lasts_ == Lasts::UntilClick)
        qApp->removeEventFilter(this);
    target_ = target;
    lasts_ = target ? lasts : Lasts::UntilTaken;
    if (!target) {
        hide();
        if (hadFocus && parentWidget())
            parentWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    target->installEventFilter(this);
    if (lasts_ == Lasts::UntilClick)
        qApp->installEventFilter(this);
    frame();
    raise();
    show();
    update();
    target->setFocus(Qt::OtherFocusReason);
}

// The frame is one pixel wider on each side, so the outer keyline lies outside the target.
void FocusMark::frame() { setGeometry(target_->geometry().adjusted(-1, -1, 1, 1)); }

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (lasts_ == Lasts::UntilClick && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == window()) {
        markWidget(nullptr);
        return false;
    }
    if (watched == target_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        frame();
    return false;
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    const auto ring = [&painter](const QRect& r, int width, const QColor& colour) {
        painter.fillRect(r.left(), r.top(), r.width(), width, colour);
        painter.fillRect(r.left(), r.bottom() - width + 1, r.width(), width, colour);
        painter.fillRect(r.left(), r.top(), width, r.height(), colour);
        painter.fillRect(r.right() - width + 1, r.top(), width, r.height(), colour);
    };
    ring(outer, 1, kKeyline);
    ring(outer.adjusted(1, 1, -1, -1), kWidth, kColour);
    // Over the tile's own black edge, and over the neighbour's border where a neighbour overlaps.
    ring(outer.adjusted(1 + kWidth, 1 + kWidth, -1 - kWidth, -1 - kWidth), 1, kKeyline);
}

} // namespace platform
