#include "platform/picturebox.h"

#include "platform/accessible.h"
#include "platform/copy.h"
#include "platform/label.h"
#include "platform/units.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

namespace platform {

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    standIn_ = QPixmap();
    if (fit_ == Fit::OwnSize && !picture_.isNull()) {
        const QSize inside = picture_.deviceIndependentSize().toSize();
        resize(inside.width() + 2 * border_, inside.height() + 2 * border_);
    }
    markOpaque();
    update();
    AccessibleTextChanged(this); // what a frame says is what it shows
}

void PictureBox::markOpaque()
{
    // A frame whose opaque picture fills its inside exactly paints every pixel, at a whole device
    // pixel ratio: the window then leaves out the surface's background beneath it.
    const qreal ratio = devicePixelRatioF();
    const QSize inside = size() - 2 * QSize(border_, border_);
    setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel() && ratio == std::floor(ratio)
                                              && picture_.deviceIndependentSize().toSize() == inside);
}

void PictureBox::applyScale(qreal scale)
{
    const QRect rect = ScaledUnitsRect(unitsRect_, scale);
    border_ = BorderAt(scale);
    if (fit_ == Fit::OwnSize && !picture_.isNull())
        move(rect.topLeft());
    else
        setGeometry(rect);
    markOpaque();
}

namespace {

constexpr QRgb kOuterDark = 0xFF808080, kOuterLight = 0xFFFFFFFF, kInnerDark = 0xFF404040, kInnerLight = 0xFFD4D0C8;

// The sunken border of `border` rings inside `outer`: dark above and to the left, light below and
// to the right; the outer ring takes the outer half of the width. Filled one-pixel strips are much
// cheaper to paint than pen lines.
void PaintBorder(QPainter& painter, const QRect& outer, int border)
{
    const int outerRings = border / 2;
    for (int ring = 0; ring < border; ++ring) {
        const QRect r = outer.adjusted(ring, ring, -ring, -ring);
        const QColor dark = QColor::fromRgb(ring < outerRings ? kOuterDark : kInnerDark);
        const QColor light = QColor::fromRgb(ring < outerRings ? kOuterLight : kInnerLight);
        painter.fillRect(r.left(), r.top(), r.width(), 1, dark);
        painter.fillRect(r.left(), r.top(), 1, r.height(), dark);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, light);
        painter.fillRect(r.right(), r.top(), 1, r.height(), light);
    }
}

// The part `part` (in device pixels) of the sunken border PaintBorder paints for a cell of `size`
// at a whole device pixel ratio, pixel by pixel: a pixel belongs to the ring of its nearest edge,
// and is light where it lies on that ring's bottom or right side. Setting a strip's pixels costs
// less than painting the whole border with a painter and copying the strip out of it.
QPixmap BorderStrip(QSize size, int border, int ratio, const QRect& part)
{
    // Each pixel's distance in rings from the four edges, by column and by row.
    struct Edges {
        int nearer; // to the left or top edge
        int farther; // to the right or bottom edge
    };
    const auto edges = [ratio](int first, int count, int length) {
        std::vector<Edges> distances(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int at = (first + i) / ratio;
            distances[std::size_t(i)] = {at, length - 1 - at};
        }
        return distances;
    };
    const std::vector<Edges> columns = edges(part.left(), part.width(), size.width());
    const std::vector<Edges> rows = edges(part.top(), part.height(), size.height());
    QImage strip(part.size(), QImage::Format_RGB32);
    const int outerRings = border / 2;
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        const Edges row = rows[std::size_t(y)];
        for (int x = 0; x < part.width(); ++x) {
            const Edges column = columns[std::size_t(x)];
            const int ring = std::min({column.nearer, column.farther, row.nearer, row.farther});
            const bool light = column.farther == ring || row.farther == ring;
            line[x] = ring < outerRings ? (light ? kOuterLight : kOuterDark) : (light ? kInnerLight : kInnerDark);
        }
    }
    QPixmap picture = QPixmap::fromImage(std::move(strip));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

// A cell's sunken border, painted once for each size, border width and device pixel ratio and kept
// as its four strips: a window of a hundred cells copies them a hundred times, four copies each,
// where painting the border takes eight strips each; the inside is not kept.
struct FrameRing {
    QSize size;
    int border;
    qreal ratio;
    std::array<QPixmap, 4> strips; // top, bottom, left, right
    std::array<QPoint, 4> places;  // where each lies in the cell, in device pixels
};

FrameRing MakeRing(QSize size, int border, qreal ratio)
{
    const int ring = qRound(border * ratio), width = qRound(size.width() * ratio), height = qRound(size.height() * ratio);
    const std::array<QRect, 4> parts = {QRect(0, 0, width, ring), QRect(0, height - ring, width, ring),
                                        QRect(0, ring, ring, height - 2 * ring), QRect(width - ring, ring, ring, height - 2 * ring)};
    FrameRing frame{size, border, ratio, {}, {}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        frame.strips[i] = BorderStrip(size, border, int(ratio), parts[i]);
        frame.places[i] = parts[i].topLeft();
    }
    return frame;
}

} // namespace

// The border rings of the frames on one parent: a few cell sizes at each scale, the last 32 kept.
// The parent keeps them as a child object, so that they go with the window and its pictures.
class FrameRings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The rings of the frames on `parent`, made with its first frame; null for no parent.
    static FrameRings* Of(QWidget* parent)
    {
        if (!parent)
            return nullptr;
        auto* rings = parent->findChild<FrameRings*>(QString(), Qt::FindDirectChildrenOnly);
        return rings ? rings : new FrameRings(parent);
    }

    const FrameRing& For(QSize size, int border, qreal ratio)
    {
        for (const FrameRing& frame : rings_)
            if (frame.size == size && frame.border == border && frame.ratio == ratio)
                return frame;
        if (rings_.size() >= 32)
            rings_.erase(rings_.begin());
        rings_.push_back(MakeRing(size, border, ratio));
        return rings_.back();
    }

private:
    std::vector<FrameRing> rings_;
};

namespace {

// Copies the border ring of a cell whose outer rectangle is `outer`, leaving its inside alone.
void CopyBorder(QPainter& painter, const QRect& outer, const FrameRing& frame)
{
    for (std::size_t i = 0; i < frame.strips.size(); ++i)
        CopyPicture(painter, outer.topLeft(), frame.strips[i], frame.places[i]);
}

// Whether a picture lies within two pixels of a size each way: copied at its own size, centred,
// it then stands in for a picture of that size.
bool Near(const QPixmap& picture, QSize size)
{
    const QSize off = picture.deviceIndependentSize().toSize() - size;
    return std::abs(off.width()) <= 2 && std::abs(off.height()) <= 2;
}

// Copies a picture of about the inside's size at its own size, centred and clipped to the inside.
void CopyCentred(QPainter& painter, const QRect& inside, const QPixmap& picture)
{
    const QSize off = picture.deviceIndependentSize().toSize() - inside.size();
    if (off.isNull()) {
        CopyPicture(painter, inside.topLeft(), picture);
        return;
    }
    painter.save();
    painter.setClipRect(inside);
    CopyPicture(painter, inside.topLeft() - QPoint(off.width() / 2, off.height() / 2), picture);
    painter.restore();
}

} // namespace

// Copies the picture fitted to the inside. A picture within two pixels of the inside's size (a
// tile of the scale before, shown while the window is being resized, until the tile of the new
// scale is painted) is copied at its own size, centred: scaling it would cost more than the rest
// of the frame. One further off is scaled to the inside once, and that stand-in copied the same
// way while the inside stays within two pixels of it: a border drag changes a cell by a fraction
// of a pixel at each size.
void PictureBox::copyFitted(QPainter& painter, const QRect& inside)
{
    if (Near(picture_, inside.size())) {
        standIn_ = QPixmap();
        CopyCentred(painter, inside, picture_);
        return;
    }
    if (standIn_.isNull() || !Near(standIn_, inside.size())) {
        const qreal ratio = picture_.devicePixelRatio();
        standIn_ = QPixmap(inside.size() * ratio);
        standIn_.setDevicePixelRatio(ratio);
        QPainter scaler(&standIn_);
        scaler.drawPixmap(QRect(QPoint(), inside.size()), picture_);
    }
    CopyCentred(painter, inside, standIn_);
}

PictureBox::PictureBox(QWidget* parent, QRect unitsRect, Fit fit)
    : QWidget(parent), unitsRect_(unitsRect), fit_(fit), rings_(FrameRings::Of(parent))
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setGeometry(UnitsRect(unitsRect.x(), unitsRect.y(), unitsRect.width(), unitsRect.height()));
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inside = outer.adjusted(border_, border_, -border_, -border_);
    // An opaque picture fitted to the inside covers all of it; at a whole device pixel ratio every
    // edge lies on a device pixel, so the border can come whole from a picture of it with any
    // inside. Otherwise the inside must show what lies beneath the frame where nothing covers it.
    const qreal ratio = devicePixelRatioF();
    if (fit_ == Fit::Scale && !picture_.isNull() && !picture_.hasAlphaChannel() && ratio == std::floor(ratio)
        && painter.transform().type() == QTransform::TxNone) {
        if (rings_) {
            CopyBorder(painter, outer, rings_->For(outer.size(), border_, ratio));
        } else {
            CopyBorder(painter, outer, MakeRing(outer.size(), border_, ratio));
        }
        copyFitted(painter, inside);
        return;
    }
    PaintBorder(painter, outer, border_);
    if (picture_.isNull())
        return;
    if (fit_ == Fit::Scale)
        painter.drawPixmap(inside, picture_);
    else
        painter.drawPixmap(inside.topLeft(), picture_);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved();
    if (pressed_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint at = event->position().toPoint();
        if ((at - pressAt_).manhattanLength() >= QApplication::startDragDistance() || !rect().contains(at))
            startDrag();
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!dragSource_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    pressAt_ = event->position().toPoint();
    emit pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressed_ || event->button() != Qt::LeftButton)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::startDrag()
{
    pressed_ = false;
    if (dragging_)
        return;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kTileMimeType, QByteArray());
    drag->setMimeData(mime);
    if (!dragImage_.isNull()) {
        drag->setPixmap(dragImage_);
        drag->setHotSpot(QPoint(dragImage_.deviceIndependentSize().toSize().width() / 2,
                                dragImage_.deviceIndependentSize().toSize().height() / 2));
    }
    dragging_ = true;
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    dragging_ = false;
    emit dragEnded(result != Qt::IgnoreAction);
}

void PictureBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (EnterWithTile(event))
        emit dragPassed(DragState::Enter);
}

// Cells take the tile; the holder refuses a drop on itself.
void PictureBox::dragMoveEvent(QDragMoveEvent* event)
{
    MoveWithTile(event, dropTarget_);
    emit dragPassed(DragState::Over);
}

void PictureBox::dragLeaveEvent(QDragLeaveEvent*) { emit dragPassed(DragState::Leave); }

void PictureBox::dropEvent(QDropEvent* event)
{
    if (DropTile(event, dropTarget_))
        emit dropped();
}

} // namespace platform

#include "picturebox.moc"
