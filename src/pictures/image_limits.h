#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace treasure {

// How large an image that becomes a picture may be, in the window and the command
// line alike. A picture of the game is about 96 pixels a side, so nothing near these
// limits is needed; they keep a damaged or hostile file from taking the memory of a
// decode (four bytes a pixel, several times over).
struct ImageLimits {
    std::uintmax_t fileBytes = std::uintmax_t{256} << 20;
    int side = 16384;
    std::int64_t pixels = 40'000'000;
};

// ErrorKind::BadData, naming `name` and the limit, for an image file of `bytes` bytes
// or an image of `width` x `height` pixels (either sign) beyond `limits`.
Status CheckImageFileSize(const std::string &name, std::uintmax_t bytes, const ImageLimits &limits);
Status CheckImageSize(const std::string &name, std::int64_t width, std::int64_t height,
                      const ImageLimits &limits);

// The bytes of the image file `path`, read as a plain file only (a folder, a pipe or
// a device is refused before a byte is read) and refused past `limits.fileBytes`
// (and past `largest`, what the decoder can take). Errors name the file.
Result<std::vector<std::uint8_t>> ReadImageBytes(const std::filesystem::path &path,
                                                 const ImageLimits &limits,
                                                 std::uintmax_t largest = SIZE_MAX - 1);

} // namespace treasure
