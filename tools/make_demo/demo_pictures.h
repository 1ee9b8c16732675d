#pragma once

#include "support/archive_writer.h"

#include <cstdint>
#include <vector>

namespace treasure::demo {

// The demo archive holds two pictures of every category, in category order, so
// that the chooser's 39 thumbnails show the tea utensils, arms and first books.
inline constexpr int CategoryCount = 36;
inline constexpr int PicturesPerCategory = 2;
inline constexpr int DemoPictureCount = CategoryCount * PicturesPerCategory;

constexpr std::int32_t DemoPictureNumber(int category, int variant) {
    return category * PicturesPerCategory + variant;
}

// All pictures of the demo archive, drawn afresh; the same pixels on every run.
std::vector<ArchivePicture> DrawDemoPictures();

} // namespace treasure::demo
