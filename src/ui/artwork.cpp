#include "ui/artwork.h"

#include <QResource>
#include <QString>
#include <QSysInfo>
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace treasure::ui {

namespace {

const QString Folder = QStringLiteral(":/artwork/");

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [next, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || next != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

// Reads the next decimal number of a PPM header and the one blank after it.
std::optional<int> HeaderNumber(const char *&at, const char *end) {
    const char *blank = std::find_if(at, end, [](char c) { return c == ' ' || c == '\n'; });
    if (blank == end)
        return std::nullopt;
    const std::optional<int> value = Number(std::string_view(at, std::size_t(blank - at)));
    at = blank + 1;
    return value;
}

struct Raster {
    int width = 0;
    int height = 0;
    int depth = 0; // bytes per pixel
    QImage::Format format = QImage::Format_Invalid;
    const char *pixels = nullptr;
};

// A PPM's header as Qt's writer puts it: "<width> <height>\n255\n" after "P6\n".
std::optional<Raster> PpmHeader(const char *at, const char *end) {
    const std::optional<int> width = HeaderNumber(at, end);
    const std::optional<int> height = HeaderNumber(at, end);
    const std::optional<int> maximum = HeaderNumber(at, end);
    if (!width || !height || maximum != 255)
        return std::nullopt;
    return Raster{*width, *height, 3, QImage::Format_RGB888, at};
}

// The pixel forms of a PAM the window takes: RGB with alpha, and the screen's own
// opaque form (Qt's RGB32 as a little-endian machine holds it: blue first, the fourth
// byte unused), which it takes as it is stored (on another machine the piece is
// missing and drawn as its stand-in).
std::optional<QImage::Format> PamFormat(std::string_view type) {
    if (type == "RGB_ALPHA")
        return QImage::Format_RGBA8888;
    if (type == "BGRX" && QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        return QImage::Format_RGB32;
    return std::nullopt;
}

// A PAM's header after "P7\n": lines of a name and its value up to "ENDHDR".
std::optional<Raster> PamHeader(const char *at, const char *end) {
    Raster raster;
    std::optional<int> maximum;
    std::string_view type;
    while (at != end) {
        const char *lineEnd = std::find(at, end, '\n');
        if (lineEnd == end)
            return std::nullopt;
        const std::string_view line(at, std::size_t(lineEnd - at));
        at = lineEnd + 1;
        if (line == "ENDHDR") {
            const std::optional<QImage::Format> format = PamFormat(type);
            if (raster.width <= 0 || raster.height <= 0 || raster.depth != 4 || maximum != 255 ||
                !format)
                return std::nullopt;
            raster.format = *format;
            raster.pixels = at;
            return raster;
        }
        const std::size_t space = line.find(' ');
        const std::string_view name = line.substr(0, space);
        const std::string_view value =
            space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
        if (name == "TUPLTYPE")
            type = value;
        else if (name == "WIDTH")
            raster.width = Number(value).value_or(0);
        else if (name == "HEIGHT")
            raster.height = Number(value).value_or(0);
        else if (name == "DEPTH")
            raster.depth = Number(value).value_or(0);
        else if (name == "MAXVAL")
            maximum = Number(value);
    }
    return std::nullopt;
}

// The pixels of a binary PPM or PAM as the artwork tool writes them, without copying
// them; null for any other form.
QImage PixelsOf(const uchar *data, qint64 size) {
    const char *at = reinterpret_cast<const char *>(data);
    const char *end = at + size;
    if (size < 3 || at[0] != 'P' || at[2] != '\n')
        return {};
    const std::optional<Raster> raster = at[1] == '6'   ? PpmHeader(at + 3, end)
                                         : at[1] == '7' ? PamHeader(at + 3, end)
                                                        : std::nullopt;
    if (!raster)
        return {};
    const qint64 rowBytes = qint64(raster->depth) * raster->width;
    if ((end - raster->pixels) / rowBytes < raster->height)
        return {};
    return QImage(reinterpret_cast<const uchar *>(raster->pixels), raster->width, raster->height,
                  rowBytes, raster->format);
}

QImage Pixels(const QString &path) {
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return PixelsOf(resource.data(), resource.size());
    // Stored compressed after all: the pixels are copied out of what it unpacks.
    const QByteArray bytes = resource.uncompressedData();
    return PixelsOf(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size()).copy();
}

} // namespace

QPixmap Artwork(const char *name) {
    return QPixmap::fromImage(Pixels(Folder + QLatin1StringView(name)));
}

QImage BackgroundArtwork() {
    // Stored in the screen's form: used where it lies, not copied (2 MB the start
    // would write).
    return Pixels(Folder + QLatin1StringView("background.pam"))
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace treasure::ui
