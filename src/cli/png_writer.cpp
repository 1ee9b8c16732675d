#include "cli/png_writer.h"

#include <cstring>
#include <png.h>

namespace treasure::cli {

Result<std::vector<std::uint8_t>> EncodePng(const DecodedPicture &picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() !=
            static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
        return Error{"the picture has no pixels to write"};

    // Pixels are 0xFFRRGGBB values; taking the channels out by shifting keeps the
    // bytes in PNG order whatever the host's byte order.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.pixels.size() * 3);
    for (const std::uint32_t pixel : picture.pixels) {
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }

    // libpng's simplified API reports errors through the image, not by longjmp,
    // which would skip the destructors of this function.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;

    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        Error error{std::string("PNG encoding failed: ") + image.message};
        png_image_free(&image);
        return error;
    }
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
        Error error{std::string("PNG encoding failed: ") + image.message};
        png_image_free(&image);
        return error;
    }
    png.resize(size);
    return png;
}

} // namespace treasure::cli
