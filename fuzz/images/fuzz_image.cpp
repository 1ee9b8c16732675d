// Decodes any bytes as an image, turns it into pictures of several stored shapes, both
// fitted and cropped, and makes each the replacement of a picture of a small archive:
// the image path must give errors, never a crash or a read outside a buffer, and a
// replacement must change only the colours of the pixels shown.
#include "cli/image_file.h"
#include "pictures/image_to_picture.h"
#include "pictures/picture_changes.h"
#include "support/archive_writer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace treasure;
using cli::DecodeImage;

// Smaller than a player's limits, so that each input stays quick: a header that claims
// a large image is refused before its pixels are decoded.
constexpr ImageLimits Limits{std::uintmax_t{1} << 20, 1024, 1 << 16};

// Pictures as the archive stores them: as shown, rows longer than shown, more rows
// stored than shown, rows shorter than shown.
const PictureArchive &Archive() {
    static const PictureArchive archive = [] {
        std::vector<ArchivePicture> pictures;
        const int shapes[][4] = {{6, 4, 6, 4}, {5, 3, 8, 3}, {3, 4, 3, 7}, {7, 2, 4, 2}};
        for (const auto &shape : shapes) {
            ArchivePicture picture;
            picture.displayWidth = shape[0];
            picture.displayHeight = shape[1];
            picture.rowLength = shape[2];
            picture.storedRows = shape[3];
            for (int i = 0; i < shape[2] * shape[3]; ++i)
                picture.pixels.push_back(0xA5000000u | std::uint32_t(i));
            pictures.push_back(std::move(picture));
        }
        PictureArchive loaded;
        if (!loaded.LoadFromBytes(WritePictureArchive(pictures)).ok())
            __builtin_trap();
        return loaded;
    }();
    return archive;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Result<RgbaImage> image = DecodeImage(std::span(data, size), "fuzz", Limits);
    if (!image.ok())
        return 0;
    if (image->pixels.size() != std::size_t(image->width) * std::size_t(image->height))
        __builtin_trap();

    const PictureArchive &archive = Archive();
    for (std::int32_t number = 0; number < archive.PictureCount(); ++number) {
        const PictureHeader header = *archive.ReadHeader(number);
        const std::vector<std::uint8_t> before = *archive.readShownRows(number);
        for (const ImageFit fit : {ImageFit::Fit, ImageFit::Crop}) {
            const Result<DecodedPicture> picture =
                ImageToPicture(*image, header.DisplayWidth, header.DisplayHeight, fit,
                               PictureBackground(*archive.DecodePicture(number)));
            if (!picture.ok())
                continue;
            const Result<PictureReplacement> replacement =
                PictureChanges().replacement(archive, number, *picture);
            if (!replacement.ok() || replacement->before != before ||
                replacement->after.size() != before.size())
                __builtin_trap();
            // Only the colour bytes of the columns shown may differ, and they are the
            // picture's.
            const std::size_t columns =
                std::size_t(std::min(header.RowLength, header.DisplayWidth));
            for (std::size_t at = 0; at < before.size(); ++at) {
                const std::size_t pixel = at / StoredPixelBytes;
                const std::size_t x = pixel % std::size_t(header.RowLength);
                const std::size_t y = pixel / std::size_t(header.RowLength);
                const std::size_t channel = at % StoredPixelBytes;
                if (x >= columns || channel == 3) {
                    if (replacement->after[at] != before[at])
                        __builtin_trap();
                    continue;
                }
                const std::uint32_t colour = picture->pixels[y * std::size_t(picture->width) + x];
                if (replacement->after[at] != std::uint8_t(colour >> (8 * channel)))
                    __builtin_trap();
            }
        }
    }
    return 0;
}
