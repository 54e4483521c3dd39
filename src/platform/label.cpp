#include "platform/label.h"

#include "platform/copy.h"
#include "platform/dragdrop.h"
#include "platform/units.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include <vector>

namespace platform {

QFont SansFont(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// The font and palette of a style.
struct StyleLook {
    qreal pointSize;
    bool bold;
    QRgb colour;
    qint64 parentKey; // the palette of the parent the label takes its own from
    QFont font;
    QPalette palette;
};

StyleLook MakeLook(const LabelStyle& style, const QWidget& label, qint64 parentKey)
{
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, style.colour);
    return {style.pointSize, style.bold, style.colour.rgba(), parentKey, SansFont(style.pointSize, style.bold), palette};
}

// The looks of the labels on one parent, each made once for all the labels of its style (a window
// has more than a hundred labels in a few styles, and making a look costs about as much as the
// label itself). The parent keeps them as a child object, so that they go with it.
class StyleLooks : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static StyleLook LookOf(const LabelStyle& style, const QWidget& label)
    {
        QWidget* parent = label.parentWidget();
        if (!parent)
            return MakeLook(style, label, 0);
        // Made with the parent's first label, so found among its first children.
        auto* looks = parent->findChild<StyleLooks*>(QString(), Qt::FindDirectChildrenOnly);
        if (!looks)
            looks = new StyleLooks(parent);
        return looks->Find(style, label, parent->palette().cacheKey());
    }

private:
    const StyleLook& Find(const LabelStyle& style, const QWidget& label, qint64 parentKey)
    {
        for (const StyleLook& look : looks_)
            if (look.parentKey == parentKey && look.pointSize == style.pointSize && look.bold == style.bold
                && look.colour == style.colour.rgba())
                return look;
        // A parent whose palette changes adds a look each time; the list is kept short.
        if (looks_.size() >= 32)
            looks_.erase(looks_.begin());
        looks_.push_back(MakeLook(style, label, parentKey));
        return looks_.back();
    }

    std::vector<StyleLook> looks_;
};

} // namespace

Label::Label(QWidget* parent, const QString& caption, QRect unitsRect, const LabelStyle& style)
    : QLabel(parent), unitsRect_(unitsRect), pointSize_(style.pointSize), autoSize_(style.autoSize)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    const StyleLook look = StyleLooks::LookOf(style, *this);
    setFont(look.font);
    setPalette(look.palette);
    setAlignment(style.align | Qt::AlignTop);
    setWordWrap(!autoSize_);
    setMouseTracking(true);
    setAcceptDrops(true);
    setGeometry(UnitsRect(unitsRect.x(), unitsRect.y(), unitsRect.width(), unitsRect.height()));
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    fitCaption();
}

void Label::fitCaption()
{
    if (autoSize_)
        resize(CaptionSize(font()));
}

void Label::applyScale(qreal scale, Fonts fonts)
{
    const QRect place = ScaledUnitsRect(unitsRect_, scale);
    if (fonts == Fonts::Kept) {
        // A self-sizing label grows or shrinks with the layout; its caption is not measured again.
        const QSize size = autoSize_ ? (QSizeF(this->size()) * (scale / layoutScale_)).toSize() : place.size();
        layoutScale_ = scale;
        fontKept_ = true;
        setGeometry(QRect(place.topLeft(), size));
        return;
    }
    const bool showedStandIn = fontKept_;
    layoutScale_ = scale;
    fontKept_ = false;
    setFont(FontAt(scale));
    setGeometry(place);
    fitCaption();
    if (showedStandIn)
        update();
}

namespace {

// Whether Qt fills the outlines of this font's glyphs at every draw (it keeps glyphs of up to 64
// device pixels rasterised), and the label's place falls on whole device pixels, where the text
// of a picture of its own is drawn on the same pixels as the label's.
bool WorthAPicture(const QFont& font, qreal ratio)
{
    return ratio == std::floor(ratio) && QFontInfo(font).pixelSize() * ratio > kLargestKeptGlyph;
}

// The smallest rectangle holding every pixel of a picture that is not wholly transparent.
QRect InkedRect(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QByteArray Label::KeyFor(const QFont& font, QSize size) const
{
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << text() << font.key() << size << devicePixelRatioF() << palette().color(foregroundRole()).rgba()
        << int(alignment()) << wordWrap() << isEnabled();
    return key;
}

const Label::Painted& Label::PaintedFor(const QFont& font, QSize size)
{
    const QByteArray key = KeyFor(font, size);
    for (auto it = painted_.begin(); it != painted_.end(); ++it)
        if (it->key == key) {
            std::rotate(painted_.begin(), it, it + 1);
            return painted_.front();
        }
    const qreal ratio = devicePixelRatioF();
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // As QLabel paints a plain-text caption without a frame: in its contents rectangle, in
        // its palette's colour for its foreground.
        QPainter painter(&picture);
        painter.setFont(font);
        QStyleOption option;
        option.initFrom(this);
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0)
                          | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, QRect(QPoint(), size), flags, option.palette, isEnabled(), text(),
                              foregroundRole());
    }
    // Only the part the text covers is kept: copying the rest, transparent, onto the window would
    // cost as much per pixel as the text. The copy also leaves the painter behind.
    const QRect inked = InkedRect(picture.toImage());
    painted_.insert(painted_.begin(), {key, text(), size, inked.topLeft(), inked.isEmpty() ? QPixmap() : picture.copy(inked)});
    if (painted_.size() > 2) // the one shown and the one of the scale the chart settles at
        painted_.pop_back();
    return painted_.front();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (fontKept_) {
        // Placed quickly: the caption painted last, fitted to the new place, stands in for it.
        const auto kept = std::find_if(painted_.begin(), painted_.end(),
                                       [this](const Painted& painted) { return painted.caption == text(); });
        if (kept != painted_.end()) {
            const qreal ratio = kept->picture.devicePixelRatio();
            const qreal across = qreal(width()) / kept->size.width(), down = qreal(height()) / kept->size.height();
            QPainter painter(this);
            if (!kept->picture.isNull())
                painter.drawPixmap(QRectF(kept->at.x() / ratio * across, kept->at.y() / ratio * down,
                                          kept->picture.width() / ratio * across, kept->picture.height() / ratio * down),
                                   kept->picture, QRectF(kept->picture.rect()));
            return;
        }
    }
    if (!KeepsPictureAt(font())) {
        painted_.clear();
        QLabel::paintEvent(event);
        return;
    }
    const Painted& painted = PaintedFor(font(), size());
    // Drawn exactly: only the caption shown is kept, not those of scales or texts shown before.
    painted_.erase(painted_.begin() + 1, painted_.end());
    if (painted.picture.isNull())
        return;
    QPainter painter(this);
    CopyPicture(painter, QPoint(), painted.picture, painted.at);
}

QFont Label::FontAt(qreal scale) const
{
    QFont scaled = font();
    scaled.setPointSizeF(pointSize_ * scale);
    return scaled;
}

QSize Label::CaptionSize(const QFont& font) const
{
    // An empty caption keeps the height of one line, as a self-sizing label does.
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text()) + 1, metrics.height()};
}

QSize Label::SizeAt(qreal scale, const QFont& font) const
{
    return autoSize_ ? CaptionSize(font) : ScaledUnitsRect(unitsRect_, scale).size();
}

bool Label::KeepsPictureAt(const QFont& font) const
{
    return !text().isEmpty() && frameWidth() == 0 && margin() == 0 && WorthAPicture(font, devicePixelRatioF());
}

void Label::prepareCaption(qreal scale)
{
    const QFont scaled = FontAt(scale);
    if (isHidden() || !KeepsPictureAt(scaled))
        return;
    PaintedFor(scaled, SizeAt(scale, scaled));
}

void Label::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked();
}

// A tile over a label lands nowhere: the label takes the drag so the surface below stays out of it,
// and refuses the drop so the drag source learns that nothing received the tile.
void Label::dragEnterEvent(QDragEnterEvent* event) { TakeDragEnter(event); }
void Label::dragMoveEvent(QDragMoveEvent* event) { event->ignore(); }
void Label::dropEvent(QDropEvent* event) { event->ignore(); }

} // namespace platform

#include "label.moc"
