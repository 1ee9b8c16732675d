#include "pictures/image_to_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

// stb_image_resize is header-only, which lets the Windows build have it without a
// mingw-w64 package; its functions stay private to this file.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb_image_resize.h>

namespace treasure {

namespace {

constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr int Channels = 3;

// Red, green and blue bytes, in that order, of each pixel: what the resizer takes.
using RgbBytes = std::vector<std::uint8_t>;

std::uint8_t Channel(std::uint32_t pixel, int shift) {
    return static_cast<std::uint8_t>(pixel >> shift);
}

// Straight alpha over an opaque ground, rounded to the nearest value: an opaque pixel
// keeps its colour exactly, a transparent one becomes the ground.
RgbBytes Flatten(const RgbaImage &image, std::uint32_t background) {
    RgbBytes rgb;
    rgb.reserve(image.pixels.size() * Channels);
    for (const std::uint32_t pixel : image.pixels) {
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            const unsigned colour = Channel(pixel, shift);
            const unsigned ground = Channel(background, shift);
            rgb.push_back(
                static_cast<std::uint8_t>((colour * alpha + ground * (255 - alpha) + 127) / 255));
        }
    }
    return rgb;
}

DecodedPicture ToPicture(const RgbBytes &rgb, int width, int height) {
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(std::size_t(width) * std::size_t(height));
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = Opaque | std::uint32_t{rgb[i * Channels]} << 16 |
                            std::uint32_t{rgb[i * Channels + 1]} << 8 | rgb[i * Channels + 2];
    return picture;
}

// Resizes the source into `width` x `height` pixels at `target`, whose rows are
// `targetStride` bytes apart.
bool Resize(const RgbBytes &source, int sourceWidth, int sourceHeight, std::uint8_t *target,
            int width, int height, int targetStride) {
    return stbir_resize_uint8_generic(source.data(), sourceWidth, sourceHeight,
                                      sourceWidth * Channels, target, width, height, targetStride,
                                      Channels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                                      STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_SRGB, nullptr) != 0;
}

} // namespace

std::uint32_t PictureBackground(const DecodedPicture &picture) {
    const int width = picture.width;
    const int height = picture.height;
    if (width <= 0 || height <= 0 ||
        picture.pixels.size() < std::size_t(width) * std::size_t(height))
        return 0xFFFFFFFFu;
    const auto at = [&](int x, int y) {
        return picture.pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] | Opaque;
    };
    std::vector<std::uint32_t> ring;
    for (int x = 0; x < width; ++x)
        ring.push_back(at(x, 0));
    for (int y = 1; y < height; ++y) {
        ring.push_back(at(0, y));
        if (width > 1)
            ring.push_back(at(width - 1, y));
    }
    if (height > 1)
        for (int x = 1; x + 1 < width; ++x)
            ring.push_back(at(x, height - 1));

    std::unordered_map<std::uint32_t, int> counts;
    for (const std::uint32_t colour : ring)
        ++counts[colour];
    std::uint32_t best = ring.front();
    for (const std::uint32_t colour : ring)
        if (counts[colour] > counts[best])
            best = colour;
    return best;
}

Result<DecodedPicture> ImageToPicture(const RgbaImage &image, int width, int height, ImageFit fit,
                                      std::uint32_t background) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
        return Error{"the image has no pixels", ErrorKind::BadData};
    if (width <= 0 || height <= 0 || width > PictureArchive::MaxSide ||
        height > PictureArchive::MaxSide)
        return Error{"a picture cannot be " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels",
                     ErrorKind::BadData};

    const RgbBytes flat = Flatten(image, background);
    if (image.width == width && image.height == height)
        return ToPicture(flat, width, height);

    const int stride = width * Channels;
    RgbBytes canvas(std::size_t(stride) * std::size_t(height));
    for (std::size_t i = 0; i < canvas.size(); i += Channels) {
        canvas[i] = Channel(background, 16);
        canvas[i + 1] = Channel(background, 8);
        canvas[i + 2] = Channel(background, 0);
    }

    // Compared as products, so that the choice of the side that limits is exact.
    const std::int64_t imageWider =
        std::int64_t{image.width} * height - std::int64_t{image.height} * width;
    bool resized = false;
    if (fit == ImageFit::Fit) {
        // The side that limits is filled; the other is the image's in proportion,
        // at least a pixel, centred.
        int fitted = 0;
        if (imageWider >= 0)
            fitted = std::max(
                1, static_cast<int>(std::lround(double(image.height) * width / image.width)));
        else
            fitted = std::max(
                1, static_cast<int>(std::lround(double(image.width) * height / image.height)));
        const int fittedWidth = imageWider >= 0 ? width : std::min(fitted, width);
        const int fittedHeight = imageWider >= 0 ? std::min(fitted, height) : height;
        const int left = (width - fittedWidth) / 2;
        const int top = (height - fittedHeight) / 2;
        std::uint8_t *target =
            canvas.data() + std::size_t(top) * std::size_t(stride) + std::size_t(left) * Channels;
        if (fittedWidth == image.width && fittedHeight == image.height) {
            // Only the margins are new: the image keeps its pixels.
            for (int y = 0; y < image.height; ++y)
                std::copy_n(flat.data() + std::size_t(y) * std::size_t(image.width) * Channels,
                            std::size_t(image.width) * Channels,
                            target + std::size_t(y) * std::size_t(stride));
            resized = true;
        } else {
            resized =
                Resize(flat, image.width, image.height, target, fittedWidth, fittedHeight, stride);
        }
    } else {
        // The part of the image of the picture's proportions, centred, fills it: whole
        // pixels of it, at least one, since the resizer's own cut of a region of the
        // image fails on a region of a pixel or two.
        int left = 0, top = 0, shownWidth = image.width, shownHeight = image.height;
        if (imageWider > 0) {
            shownWidth =
                std::clamp(static_cast<int>(std::lround(double(image.height) * width / height)), 1,
                           image.width);
            left = (image.width - shownWidth) / 2;
        } else if (imageWider < 0) {
            shownHeight =
                std::clamp(static_cast<int>(std::lround(double(image.width) * height / width)), 1,
                           image.height);
            top = (image.height - shownHeight) / 2;
        }
        RgbBytes shown(std::size_t(shownWidth) * std::size_t(shownHeight) * Channels);
        for (int y = 0; y < shownHeight; ++y)
            std::copy_n(flat.data() +
                            (std::size_t(top + y) * std::size_t(image.width) + std::size_t(left)) *
                                Channels,
                        std::size_t(shownWidth) * Channels,
                        shown.data() + std::size_t(y) * std::size_t(shownWidth) * Channels);
        resized = Resize(shown, shownWidth, shownHeight, canvas.data(), width, height, stride);
    }
    if (!resized)
        return Error{"the image could not be scaled to " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels: out of memory",
                     ErrorKind::Io};
    return ToPicture(canvas, width, height);
}

Result<DecodedPicture> ImageForPicture(const DecodedPicture &shown, const RgbaImage &image,
                                       ImageFit fit) {
    return ImageToPicture(image, shown.width, shown.height, fit, PictureBackground(shown));
}

} // namespace treasure
