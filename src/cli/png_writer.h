#pragma once

#include "common/result.h"
#include "pictures/picture_archive.h"

#include <cstdint>
#include <vector>

namespace treasure::cli {

// A decoded picture as the bytes of an 8-bit RGB PNG file.
Result<std::vector<std::uint8_t>> EncodePng(const DecodedPicture &picture);

} // namespace treasure::cli
