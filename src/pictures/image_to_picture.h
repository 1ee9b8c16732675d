#pragma once

#include "common/result.h"
#include "pictures/picture_archive.h"
#include "pictures/rgba_image.h"

#include <cstdint>

namespace treasure {

// How an image of another size than the picture's is made to fit it. Both keep the
// image in proportion and centre it.
enum class ImageFit {
    Fit,  // the whole image shown, as large as fits; the margins show the background
    Crop, // the whole picture filled; what reaches past its edges is cut off
};

// The colour a picture is painted on, which a new image's transparent pixels and the
// margins of ImageFit::Fit show. The archive stores no transparency and no such
// colour: the game draws every picture opaque, on a ground that reaches its edges.
// So it is the colour most of the picture's outermost pixels (its first and last row
// and column) have; of colours as frequent, the first in reading order. 0xFFRRGGBB.
std::uint32_t PictureBackground(const DecodedPicture &picture);

// The picture of `width` x `height` pixels that `image` becomes: pixel for pixel when
// it has that size, else scaled by `fit` with stb_image_resize's filters (Mitchell
// when shrinking, Catmull-Rom when enlarging), in linear light. Transparency is
// flattened onto `background` first, so a pixel half transparent shows half of it.
// An image without pixels, or a size no picture can have, is ErrorKind::BadData.
Result<DecodedPicture> ImageToPicture(const RgbaImage &image, int width, int height, ImageFit fit,
                                      std::uint32_t background);

// What `image` becomes in place of a picture that shows `shown`: at its size, on its
// background (PictureBackground), fitted by `fit` when the sizes differ. The one way
// the window and the command line make a replacement's pixels.
Result<DecodedPicture> ImageForPicture(const DecodedPicture &shown, const RgbaImage &image,
                                       ImageFit fit);

} // namespace treasure
