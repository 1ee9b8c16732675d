#include "cli/png_writer.h"

// stb_image_write is header-only, which lets the Windows build have it without a
// mingw-w64 package; its functions stay private to this file, and the file-writing
// half is left out: the command writes the bytes itself, naming any failure.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace treasure::cli {

namespace {

void AppendBytes(void *context, void *data, int size) {
    auto *png = static_cast<std::vector<std::uint8_t> *>(context);
    const auto *bytes = static_cast<const std::uint8_t *>(data);
    png->insert(png->end(), bytes, bytes + size);
}

} // namespace

Result<std::vector<std::uint8_t>> EncodePng(const DecodedPicture &picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return Error{"the picture has no pixels to write", ErrorKind::BadData};

    // Pixels are 0xFFRRGGBB values; taking the channels out by shifting keeps the
    // bytes in PNG order whatever the host's byte order.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const std::uint32_t pixel : picture.pixels) {
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }

    std::vector<std::uint8_t> png;
    constexpr int Channels = 3;
    if (!stbi_write_png_to_func(AppendBytes, &png, picture.width, picture.height, Channels,
                                rgb.data(), picture.width * Channels))
        return Error{"PNG encoding failed: out of memory", ErrorKind::Io};
    return png;
}

} // namespace treasure::cli
