#include "platform/copy.h"

#include <QPainter>

#include <cmath>

namespace platform {

void CopyPicture(QPainter& painter, QPoint at, const QPixmap& picture, QPoint offset)
{
    const qreal ratio = picture.devicePixelRatio();
    if (ratio > 1 && ratio == std::floor(ratio) && painter.device()->devicePixelRatio() == ratio
        && painter.transform().isIdentity()) {
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawPixmap(QRectF(QPointF(at) * ratio + offset, picture.size()), picture, QRectF(picture.rect()));
        painter.restore();
        return;
    }
    painter.drawPixmap(QPointF(at) + QPointF(offset) / ratio, picture);
}

QPixmap WithoutPainter(const QPixmap& picture)
{
    // A large picture keeps it: beside its pixels the engine is small, and copying them would cost
    // the fresh pages of memory a copy that large is given.
    if (qint64(picture.width()) * picture.height() > 128 * 128)
        return picture;
    return QPixmap::fromImage(picture.toImage().copy());
}

} // namespace platform
