#pragma once

#include "common/result.h"
#include "pictures/image_limits.h"
#include "pictures/rgba_image.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace treasure::cli {

// Decodes a PNG, JPEG or BMP image from its bytes, each by the library made for it:
// PNG of any bit depth, palette, grey or colour, with or without alpha, interlaced or
// not (libpng); JPEG, baseline or progressive (libjpeg-turbo); BMP (stb_image). `name` names it in
// errors. An image that cannot be read, or is larger than `limits`, is
// ErrorKind::BadData, with a sentence that says why (the limit, when it is one).
Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const std::string &name,
                              const ImageLimits &limits = {});

// Reads and decodes an image file. A file that cannot be read gives its path and the
// system's reason; what is not a plain file (a folder, a pipe) is refused before a
// byte is read.
Result<RgbaImage> ReadImageFile(const std::filesystem::path &path, const ImageLimits &limits = {});

} // namespace treasure::cli
