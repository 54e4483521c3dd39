#pragma once
// Copying a picture onto a widget pixel for pixel.
#include <QPixmap>
#include <QPoint>
#include <QRect>

class QPainter;

namespace platform {

// Draws the part `source` (in the picture's own pixels; all of it when null) of `picture` where it
// lies when the whole picture is drawn with its top-left corner at `at`, in logical pixels, at its
// own device pixel ratio. At a whole ratio above 1 with no transform of the painter's own, the copy
// is made in device pixels: Qt otherwise scales the picture by exactly 1 through its path for
// scaled images, at several times the cost of a copy. The pixels are the same.
void CopyPicture(QPainter& painter, QPoint at, const QPixmap& picture, QRect source = QRect());

} // namespace platform
