#pragma once

#include "common/result.h"
#include "pictures/image_limits.h"
#include "pictures/rgba_image.h"

#include <filesystem>

namespace treasure::ui {

// Reads an image file (PNG, JPEG, BMP, and whatever else Qt's image readers read) for
// a picture: its pixels with straight alpha, upright as the file's orientation says.
// The file is read as a plain file only (data/regular_file.h), and a file or an image
// beyond `limits` is refused before it is decoded; what cannot be read is
// ErrorKind::BadData with the reader's reason.
Result<RgbaImage> ReadImage(const std::filesystem::path &path, const ImageLimits &limits = {});

} // namespace treasure::ui
