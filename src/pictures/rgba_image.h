#pragma once

#include <cstdint>
#include <vector>

namespace treasure {

// An image as an image file or a window's reader gives it: width x height pixels, top
// row first, each 0xAARRGGBB with straight (not premultiplied) alpha, the layout of
// QImage::Format_ARGB32. A picture is made of it by ImageToPicture.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace treasure
