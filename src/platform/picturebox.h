#pragma once
// A picture frame with a two-pixel sunken border. A scaled frame (a board cell) fits its picture to
// the inside of the border; an own-size frame (the holder) takes the size of its picture. A frame
// reports pointer moves, drags passing over it and drops. On a drag source a press of the primary
// button begins a gesture: moving the pointer beyond the platform's drag distance, or off the frame,
// while the button is held starts a drag of its drag image; a release on the frame before that is a
// click.
#include <QPixmap>
#include <QWidget>

#include <cmath>

#include "platform/dragdrop.h"

class QPainter;

namespace platform {

class FrameRings;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    enum class Fit { Scale, OwnSize };
    static constexpr int kBorder = 2;
    // The border's width with the layout drawn at `scale`: two pixels at 1 and below, and as wide
    // as the zoom makes it above 1, so that a zoomed cell is the cell at 1 enlarged.
    static int BorderAt(qreal scale) { return scale > 1 ? int(std::lround(kBorder * scale)) : kBorder; }
    int border() const { return border_; }

    PictureBox(QWidget* parent, QRect unitsRect, Fit fit);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setDragImage(const QPixmap& image) { dragImage_ = image; }
    const QPixmap& dragImage() const { return dragImage_; }
    void setDragSource(bool on) { dragSource_ = on; }
    // A drop target takes the tile dropped on it; any other frame refuses it (the holder).
    void setDropTarget(bool on) { dropTarget_ = on; }
    void setShown(bool shown) { setVisible(shown); }
    bool shown() const { return !isHidden(); }
    // Places the frame for the layout drawn at `scale` (1: as designed); an own-size frame keeps
    // the size of its picture, which is painted for that scale by whoever owns it.
    void applyScale(qreal scale);
    // While the platform's nested drag loop runs.
    bool inDragLoop() const { return dragging_; }

signals:
    void mouseMoved();
    // Drag source only: the press that begins a gesture, and a click (press and release on the
    // frame without a drag).
    void pressed();
    void clicked();
    void dragPassed(platform::DragState state);
    // Drop target only: the tile was dropped here; handled to its end inside the drop event.
    void dropped();
    // After a drag from this frame: whether some target took the tile.
    void dragEnded(bool landed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Runs the drag of the drag image, with the platform's nested drag loop.
    void startDrag();
    void markOpaque();
    void copyFitted(QPainter& painter, const QRect& inside);

    QRect unitsRect_;
    Fit fit_;
    FrameRings* rings_; // shared by the frames on the parent, which keeps them
    bool dragSource_ = false;
    bool dropTarget_ = false;
    bool pressed_ = false; // the primary button went down on this drag source, no drag yet
    QPoint pressAt_;
    bool dragging_ = false;
    int border_ = kBorder;
    QPixmap picture_;
    QPixmap standIn_; // the picture scaled to an inside it is far off, while the window is resized
    QPixmap dragImage_;
};

} // namespace platform
