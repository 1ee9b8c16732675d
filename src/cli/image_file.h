#pragma once

#include "common/result.h"
#include "pictures/rgba_image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace treasure::cli {

// How large an image may be. A picture of the game is about 96 pixels a side, so
// nothing near these limits is needed; they keep a damaged or hostile file from
// taking the memory of a decode (four bytes a pixel, several times over).
struct ImageLimits {
    std::uintmax_t fileBytes = std::uintmax_t{256} << 20;
    int side = 16384;
    std::int64_t pixels = 40'000'000;
};

// Decodes a PNG, JPEG or BMP image from its bytes, each by the library made for it:
// PNG of any bit depth, palette, grey or colour, with or without alpha, interlaced or
// not (libpng); JPEG, baseline or progressive (libjpeg-turbo); BMP (stb_image). `name` names it in
// errors. An image that cannot be read, or is larger than `limits`, is
// ErrorKind::BadData, with a sentence that says why (the limit, when it is one).
Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const std::string &name,
                              const ImageLimits &limits = {});

// Reads and decodes an image file. A file that cannot be read gives its path and the
// system's reason.
Result<RgbaImage> ReadImageFile(const std::filesystem::path &path, const ImageLimits &limits = {});

} // namespace treasure::cli
