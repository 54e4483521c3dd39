#include "platform/label.h"

#include "platform/dragdrop.h"
#include "platform/units.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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

// The font and palette of a style, made once for all the labels that share it (a window has more
// than a hundred labels in a few styles): making them costs about as much as the label itself.
struct StyleLook {
    qreal pointSize;
    bool bold;
    QRgb colour;
    qint64 parentKey; // the palette of the parent the label takes its own from
    QFont font;
    QPalette palette;
};

const StyleLook& LookOf(const LabelStyle& style, const QWidget& label)
{
    static std::vector<StyleLook> looks;
    const qint64 parentKey = label.parentWidget() ? label.parentWidget()->palette().cacheKey() : 0;
    for (const StyleLook& look : looks)
        if (parentKey != 0 && look.parentKey == parentKey && look.pointSize == style.pointSize && look.bold == style.bold
            && look.colour == style.colour.rgba())
            return look;
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, style.colour);
    looks.push_back({style.pointSize, style.bold, style.colour.rgba(), parentKey, SansFont(style.pointSize, style.bold),
                     palette});
    // A label without a parent, or of a parent whose palette changes, adds a look each time; the
    // list is kept short.
    if (looks.size() > 32)
        looks.erase(looks.begin());
    return looks.back();
}

} // namespace

Label::Label(QWidget* parent, const QString& caption, QRect unitsRect, const LabelStyle& style)
    : QLabel(parent), unitsRect_(unitsRect), pointSize_(style.pointSize), autoSize_(style.autoSize)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    const StyleLook& look = LookOf(style, *this);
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
    if (autoSize_) {
        const QFontMetrics metrics(font());
        // An empty caption keeps the height of one line, as a self-sizing label does.
        resize(metrics.horizontalAdvance(text()) + 1, metrics.height());
    }
}

void Label::applyScale(qreal scale)
{
    QFont scaled = font();
    scaled.setPointSizeF(pointSize_ * scale);
    setFont(scaled);
    setGeometry(ScaledUnitsRect(unitsRect_, scale));
    fitCaption();
}

void Label::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    // On a screen of a fractional ratio a label's place falls between device pixels, where its
    // text is drawn on other pixels than on a picture of its own: it is painted directly there.
    if (text().isEmpty() || ratio != std::floor(ratio) || frameWidth() != 0 || margin() != 0) {
        QLabel::paintEvent(event);
        return;
    }
    QByteArray key;
    {
        QDataStream out(&key, QIODevice::WriteOnly);
        out << text() << font().key() << size() << ratio << palette().color(foregroundRole()).rgba() << int(alignment())
            << wordWrap() << isEnabled();
    }
    if (key != paintedKey_) {
        painted_ = QPixmap(size() * ratio);
        painted_.setDevicePixelRatio(ratio);
        painted_.fill(Qt::transparent);
        // As QLabel paints a plain-text caption without a frame: in its contents rectangle, in its
        // palette's colour for its foreground.
        QPainter painter(&painted_);
        painter.setFont(font());
        QStyleOption option;
        option.initFrom(this);
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const int flags = int(QStyle::visualAlignment(direction, alignment())) | (wordWrap() ? Qt::TextWordWrap : 0)
                          | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
        style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
        paintedKey_ = key;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, painted_);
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
