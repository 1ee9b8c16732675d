/*
 * Holds images to the configured limits, by bytes in the file and by dimensions, and reads a
 * file's bytes under the first of these. The dimension check stands apart, for a caller to apply
 * once it knows the width and height.
 */
#include "pictures/image_limits.h"

#include "common/path_text.h"
#include "data/regular_file.h"

#include <algorithm>

namespace treasure {

Status CheckImageFileSize(const std::string &name, std::uintmax_t bytes,
                          const ImageLimits &limits) {
    if (bytes <= limits.fileBytes)
        return {};
    return Error{"\"" + name + "\" has " + std::to_string(bytes) +
                     " bytes, more than an image file may have (" +
                     std::to_string(limits.fileBytes) + ")",
                 ErrorKind::BadData};
}

Status CheckImageSize(const std::string &name, std::int64_t width, std::int64_t height,
                      const ImageLimits &limits) {
    // The sign is dropped first, so a height of -600 is judged, and reported, as 600. The sides
    // are compared before the product, which is therefore only formed from two values within an
    // int limit and fits 64 bits.
    width = width < 0 ? -width : width;
    height = height < 0 ? -height : height;
    if (width <= limits.side && height <= limits.side && width * height <= limits.pixels)
        return {};
    return Error{"\"" + name + "\" is an image of " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels, larger than an image may be (" +
                     std::to_string(limits.side) + " pixels a side, " +
                     std::to_string(limits.pixels) + " pixels in all)",
                 ErrorKind::BadData};
}

Result<std::vector<std::uint8_t>> ReadImageBytes(const std::filesystem::path &path,
                                                 const ImageLimits &limits,
                                                 std::uintmax_t largest) {
    // A copy carries the smaller of the two limits, so the check and its message below use the
    // bound that really applies. With a bound of 10, up to 11 bytes are requested: 10 received
    // pass, 11 are refused. The default `largest` of SIZE_MAX - 1 leaves room for that extra byte.
    ImageLimits bounded = limits;
    bounded.fileBytes = std::min(limits.fileBytes, largest);
    // One byte past the limit tells a file that is too large from one just large enough.
    Result<std::vector<std::uint8_t>> bytes =
        ReadFilePrefix(path, static_cast<std::size_t>(bounded.fileBytes) + 1);
    if (!bytes.ok())
        return bytes.error();
    // The size check has only a name to work with, so its error is made again with the path.
    if (Status size = CheckImageFileSize(PathText(path), bytes->size(), bounded); !size.ok())
        return Error{size.error().message, ErrorKind::BadData, path};
    return bytes;
}

} // namespace treasure
