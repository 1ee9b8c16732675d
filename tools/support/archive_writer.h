#pragma once

#include <cstdint>
#include <vector>

namespace treasure {

// One picture as the archive stores it. `pixels` holds rowLength * storedRows values
// 0x00RRGGBB (the top byte is written as given), the top row first. The writer stores
// the pixels as given even when their number disagrees with the sizes, so tests can
// build damaged archives.
struct ArchivePicture {
    std::int32_t displayWidth = 0;
    std::int32_t displayHeight = 0;
    std::int32_t rowLength = 0;
    std::int32_t storedRows = 0;
    std::vector<std::uint32_t> pixels;
};

// Builds an archive file's bytes: header, index, then each picture's 22-byte header
// and pixels. For tests and demo data: the editor only writes pixels into an archive
// it read, never lays one out, so the writer lives here rather than in the core.
std::vector<std::uint8_t> WritePictureArchive(const std::vector<ArchivePicture> &pictures);

// A picture whose stored size equals its display size.
ArchivePicture MakeArchivePicture(std::int32_t width, std::int32_t height,
                                  std::vector<std::uint32_t> pixels);

} // namespace treasure
