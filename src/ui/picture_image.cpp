#include "ui/picture_image.h"

#include "pictures/picture_archive.h"

namespace treasure::ui {

QImage TreasureImage(const PictureArchive &archive, int number) {
    if (number < 0 || number >= archive.PictureCount())
        return {};
    const Result<DecodedPicture> decoded = archive.DecodePicture(number);
    if (!decoded.ok())
        return {};
    const DecodedPicture &picture = decoded.value();
    const QImage view(reinterpret_cast<const uchar *>(picture.pixels.data()), picture.width,
                      picture.height, picture.width * 4, QImage::Format_RGB32);
    return view.copy(); // the decoded pixels go away with `decoded`
}

QImage FittedImage(const QImage &image, QSize largest) {
    if (image.width() <= largest.width() && image.height() <= largest.height())
        return image;
    return image.scaled(largest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace treasure::ui
