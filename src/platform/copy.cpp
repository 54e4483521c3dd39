#include "platform/copy.h"

#include <QPainter>

#include <cmath>

namespace platform {

void CopyPicture(QPainter& painter, QPoint at, const QPixmap& picture, QRect source)
{
    const QRect part = source.isNull() ? picture.rect() : source;
    const qreal ratio = picture.devicePixelRatio();
    if (ratio > 1 && ratio == std::floor(ratio) && painter.device()->devicePixelRatio() == ratio
        && painter.transform().isIdentity()) {
        painter.save();
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter.drawPixmap(QRectF(QPointF(at) * ratio + part.topLeft(), part.size()), picture, part);
        painter.restore();
        return;
    }
    painter.drawPixmap(QRectF(QPointF(at) + QPointF(part.topLeft()) / ratio, QSizeF(part.size()) / ratio), picture, part);
}

} // namespace platform
