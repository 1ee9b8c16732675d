#pragma once

#include "pictures/picture_archive.h"

#include <QImage>
#include <QSize>

namespace treasure {
class PictureChanges;
}

namespace treasure::ui {

// Picture `number` of the archive as an image at its display size, as `changes` (when
// given) replaced it; a null image for a number outside the archive or a damaged
// picture.
QImage TreasureImage(const PictureArchive &archive, int number,
                     const PictureChanges *changes = nullptr);
// A picture's pixels as an image at their size.
QImage PictureToImage(const DecodedPicture &picture);

// `image` as a surface with room for at most `largest` shows it: whole and upright,
// scaled down in proportion only when it does not fit.
QImage FittedImage(const QImage &image, QSize largest);

} // namespace treasure::ui
