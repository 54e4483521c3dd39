/*
 * The bare client area beneath every control. It rescales its direct label and picture-box
 * children, reports its size once it is shown, turns plain keys into Key values for onKey, and
 * passes mouse moves, drags and drops on as signals for the rules to handle. A Quick layout keeps
 * the labels' fonts, while an Exact one sets their fonts at the new scale.
 */
#include "chart/surface.h"

#include "platform/label.h"
#include "platform/picturebox.h"

#include <QDragEnterEvent>
#include <QKeyEvent>

#include <optional>

namespace chart {

using platform::DragState;
using platform::DropTile;
using platform::EnterWithTile;
using platform::MoveWithTile;
using platform::Label;
using platform::PictureBox;

Surface::Surface(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Surface::setScale(qreal scale, Layout layout)
{
    scale_ = scale;
    for (QObject* child : children()) {
        if (auto* label = qobject_cast<Label*>(child))
            label->applyScale(scale, layout == Layout::Quick ? Label::Fonts::Kept : Label::Fonts::AtScale);
        else if (auto* frame = qobject_cast<PictureBox*>(child))
            frame->applyScale(scale);
    }
    // exactScale_ changes only on an Exact layout. So a Quick pass followed by an Exact pass at
    // the same scale still emits scaled once, and an Exact pass repeated at an unchanged scale
    // emits nothing.
    if (layout == Layout::Exact && scale != exactScale_) {
        exactScale_ = scale;
        emit scaled(scale);
    }
}

// Only a shown surface reports its size: a window lays itself out once before it is shown, and
// the platform may give it another size (maximised, say) as it shows it.
void Surface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        emit resized();
}

void Surface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Emitted even without a resize, since the size a hidden surface got was not reported.
    emit resized();
}

void Surface::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked off so that keypad Enter and arrows count as plain keys; any other
    // modifier leaves key empty.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    std::optional<Key> key;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: key = Key::Activate; break;
        case Qt::Key_Escape: key = Key::Cancel; break;
        case Qt::Key_Left: key = Key::Left; break;
        case Qt::Key_Right: key = Key::Right; break;
        case Qt::Key_Up: key = Key::Up; break;
        case Qt::Key_Down: key = Key::Down; break;
        default: break;
        }
    }
    // Without a handler, or when it declines, the event goes to QWidget and on to the parent.
    if (key && onKey && onKey(*key))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Surface::focusInEvent(QFocusEvent* event) { event->accept(); }
void Surface::focusOutEvent(QFocusEvent* event) { event->accept(); }

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
}

void Surface::dragEnterEvent(QDragEnterEvent* event)
{
    // Enter is reported only for a drag that EnterWithTile takes.
    if (EnterWithTile(event))
        emit dragPassed(DragState::Enter);
}

void Surface::dragMoveEvent(QDragMoveEvent* event)
{
    MoveWithTile(event, true);
    emit dragPassed(DragState::Over);
}

void Surface::dragLeaveEvent(QDragLeaveEvent*) { emit dragPassed(DragState::Leave); }

void Surface::dropEvent(QDropEvent* event)
{
    if (DropTile(event, true))
        emit dropped();
}

} // namespace chart
