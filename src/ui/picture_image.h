#pragma once

#include <QImage>
#include <QSize>

namespace treasure {
class PictureArchive;
}

namespace treasure::ui {

// Picture `number` of the archive as an image at its display size; a null image for a
// number outside the archive or a damaged picture.
QImage TreasureImage(const PictureArchive &archive, int number);

// `image` as a surface with room for at most `largest` shows it: whole and upright,
// scaled down in proportion only when it does not fit.
QImage FittedImage(const QImage &image, QSize largest);

} // namespace treasure::ui
