#pragma once
// The chart's bare surface and the keys it answers: the widget the client area's controls lie on,
// which lays them out at one scale and reports what reaches no control.
#include <QWidget>

#include <functional>

#include "platform/dragdrop.h"

namespace chart {

// The keys the chart answers: Space, Return and Enter; Escape; the four arrows; none of them with
// a modifier.
enum class Key { Activate, Cancel, Left, Right, Up, Down };

// The bare surface of a window: reports pointer moves, drags and drops that reach no control. It
// holds the window's keyboard focus, and reports the keys of the chart pressed on it or on any
// control inside it; a key is taken when its reaction says so. Its labels and frames are laid out
// in layout units at one scale for all of them; it reports when its shown size changes.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent);

    // How a scale is laid out: exactly, or quickly while the window is being resized: every
    // control is placed at the new scale, the labels keep their fonts and show what they last
    // painted fitted to their new places, and each frame shows the picture it has; until the next
    // exact layout gives the labels their fonts at that scale. The chart decides which, and when.
    enum class Layout { Exact, Quick };
    qreal scale() const { return scale_; }
    // Lays every label and frame on the surface out again at `scale`.
    void setScale(qreal scale, Layout layout = Layout::Exact);

    // Answers whether the key was taken; a callback, since the key event needs the answer.
    std::function<bool(Key)> onKey;

signals:
    // The size the surface is shown at changed (or it was shown).
    void resized();
    // The surface is laid out exactly at another scale than before.
    void scaled(qreal scale);
    void mouseMoved();
    void dragPassed(platform::DragState state);
    void dropped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The surface shows nothing of its keyboard focus (the keyboard's mark is a control of its
    // own): gaining or losing it, as when a menu opens, paints nothing again.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    qreal scale_ = 1.0;
    qreal exactScale_ = 1.0; // the scale of the last exact layout
};

} // namespace chart
