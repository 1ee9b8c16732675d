/*
 * Turns archive pictures into QImage values that own their pixels, and shrinks images to fit a
 * given room; a bad number or failed decode ends as a null image.
 */
#include "ui/picture_image.h"

#include "pictures/picture_archive.h"
#include "pictures/picture_changes.h"

namespace treasure::ui {

QImage TreasureImage(const PictureArchive &archive, int number, const PictureChanges *changes) {
    if (number < 0 || number >= archive.PictureCount())
        return {};
    const Result<DecodedPicture> decoded =
        changes ? changes->decode(archive, number) : archive.DecodePicture(number);
    if (!decoded.ok())
        return {};
    return PictureToImage(*decoded);
}

QImage PictureToImage(const DecodedPicture &picture) {
    // Only borrows the decoded pixels, read as rows of width * 4 bytes with no padding between
    // them.
    const QImage view(reinterpret_cast<const uchar *>(picture.pixels.data()), picture.width,
                      picture.height, picture.width * 4, QImage::Format_RGB32);
    return view.copy(); // the pixels may go away after this
}

QImage FittedImage(const QImage &image, QSize largest) {
    if (image.width() <= largest.width() && image.height() <= largest.height())
        return image;
    // With room for 100 x 100, a 400 x 200 image becomes 100 x 50.
    return image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace treasure::ui
