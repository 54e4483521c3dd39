#pragma once
// Copying a picture onto a widget pixel for pixel, and pictures kept without their painter.
#include <QPixmap>
#include <QPoint>

class QPainter;

namespace platform {

// Draws `picture` at its own device pixel ratio with its top-left corner at `at`, in logical
// pixels, moved by `offset` device pixels. At a whole ratio above 1 with no transform of the
// painter's own, the copy is made in device pixels: Qt otherwise scales the picture by exactly 1
// through its path for scaled images, at several times the cost of a copy. The pixels are the same.
void CopyPicture(QPainter& painter, QPoint at, const QPixmap& picture, QPoint offset = QPoint());

// A painted picture without the paint engine its painting left on it: a picture keeps the engine
// that painted it (2 kB and more) as long as it lives, and the window keeps hundreds of small
// painted pictures. The copy costs far less than the painting. A picture larger than 128 by 128
// pixels is given back as it is.
QPixmap WithoutPainter(const QPixmap& picture);

} // namespace platform
