// Opens any bytes as a picture archive and decodes its pictures: a damaged or hostile
// archive must give errors, never a crash, a read outside a buffer or a huge allocation.
#include "pictures/picture_archive.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Bounds the work of one input so the fuzzer keeps its pace: a count near 2^31 or
// many 4096 x 4096 pictures would otherwise make every run slow without finding more.
constexpr std::int32_t MaxPictures = 64;
constexpr std::int64_t MaxPixelsPerInput = std::int64_t{1} << 24;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    treasure::PictureArchive archive;
    if (!archive.LoadFromBytes(std::vector<std::uint8_t>(data, data + size)).ok())
        return 0;

    std::int64_t pixelBudget = MaxPixelsPerInput;
    const std::int32_t count = archive.PictureCount();
    for (std::int32_t number = -1; number <= count && number < MaxPictures; ++number) {
        auto header = archive.ReadHeader(number);
        if (header.ok()) {
            const std::int64_t pixels = std::int64_t{header->DisplayWidth} * header->DisplayHeight;
            if (pixels > pixelBudget)
                continue;
            pixelBudget -= pixels;
        }
        auto picture = archive.DecodePicture(number);
        if (picture.ok() &&
            picture->pixels.size() != std::size_t(picture->width) * std::size_t(picture->height))
            __builtin_trap();
    }
    return 0;
}
