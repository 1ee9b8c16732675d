#include "ui/artwork.h"

#include <QResource>
#include <QString>
#include <charconv>
#include <optional>

namespace treasure::ui {

namespace {

const QString Folder = QStringLiteral(":/artwork/");

// Reads the next decimal number of a PPM header and the one blank after it.
std::optional<int> HeaderNumber(const char *&at, const char *end) {
    int value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || next == end || (*next != ' ' && *next != '\n'))
        return std::nullopt;
    at = next + 1;
    return value;
}

// The pixels of a binary PPM as Qt's writer puts it ("P6\n<width> <height>\n255\n",
// then the rows), without copying them; null for any other form.
QImage PixelsOfPpm(const uchar *data, qint64 size) {
    const char *at = reinterpret_cast<const char *>(data);
    const char *end = at + size;
    if (size < 3 || at[0] != 'P' || at[1] != '6' || at[2] != '\n')
        return {};
    at += 3;
    const std::optional<int> width = HeaderNumber(at, end);
    const std::optional<int> height = HeaderNumber(at, end);
    const std::optional<int> maximum = HeaderNumber(at, end);
    if (!width || !height || maximum != 255 || *width <= 0 || *height <= 0)
        return {};
    const qint64 rowBytes = 3 * qint64(*width);
    if (end - at < rowBytes * *height)
        return {};
    return QImage(reinterpret_cast<const uchar *>(at), *width, *height, rowBytes,
                  QImage::Format_RGB888);
}

} // namespace

QPixmap Artwork(const char *name) {
    return QPixmap(Folder + QLatin1StringView(name));
}

QImage BackgroundArtwork() {
    const QString path = Folder + QLatin1StringView("background.ppm");
    const QResource resource(path);
    QImage pixels;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        pixels = PixelsOfPpm(resource.data(), resource.size());
    // Stored otherwise, Qt's own reader decodes it.
    if (pixels.isNull())
        pixels = QImage(path);
    return pixels.convertToFormat(QImage::Format_RGB32);
}

} // namespace treasure::ui
