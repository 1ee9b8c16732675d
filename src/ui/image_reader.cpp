/*
 * Turns an image file into rows of 32-bit pixels, in stages that each pass on an error instead of
 * continuing. The bytes are loaded under the limits, the size is checked before and after
 * decoding, and the converted rows are copied out.
 */
#include "ui/image_reader.h"

#include "common/path_text.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace treasure::ui {

Result<RgbaImage> ReadImage(const std::filesystem::path &path, const ImageLimits &limits) {
    const std::string name = PathText(path);
    // Qt's buffers count in int.
    Result<std::vector<std::uint8_t>> bytes = ReadImageBytes(path, limits, INT32_MAX - 1);
    if (!bytes.ok())
        return bytes.error();

    // This wraps the bytes without copying them, so `bytes` must stay alive and unchanged while
    // the reader works.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes->data()),
                                              static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const auto unreadable = [&](const QString &why) {
        const std::string reason = why.toStdString();
        return Error{"\"" + name + "\" cannot be read as an image: " + reason, ErrorKind::BadData,
                     path, reason};
    };
    // The size the file states, before any pixel is decoded.
    if (const QSize stated = reader.size(); stated.isValid())
        if (Status size = CheckImageSize(name, stated.width(), stated.height(), limits); !size.ok())
            return Error{size.error().message, ErrorKind::BadData, path};
    QImage image = reader.read();
    if (image.isNull())
        return unreadable(reader.errorString());
    // Checked again on the real result, since the orientation may have swapped width and height.
    if (Status size = CheckImageSize(name, image.width(), image.height(), limits); !size.ok())
        return Error{size.error().message, ErrorKind::BadData, path};

    // ARGB32 keeps alpha unpremultiplied and takes four bytes a pixel, which the copy below relies
    // on.
    image.convertTo(QImage::Format_ARGB32);
    RgbaImage rgba;
    rgba.width = image.width();
    rgba.height = image.height();
    rgba.pixels.resize(std::size_t(rgba.width) * std::size_t(rgba.height));
    // At width 100, row 2 starts at pixel 200 and copies 400 bytes.
    for (int y = 0; y < rgba.height; ++y)
        std::memcpy(rgba.pixels.data() + std::size_t(y) * std::size_t(rgba.width),
                    image.constScanLine(y), std::size_t(rgba.width) * 4);
    return rgba;
}

} // namespace treasure::ui
