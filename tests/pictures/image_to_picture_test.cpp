// Turning an image into a picture of the archive's size: pixel for pixel when the
// sizes agree, else fitted or cropped in proportion; transparency onto the background.
#include "pictures/image_to_picture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace treasure {
namespace {

// The three channels differ, so a result with channels swapped cannot pass for the background. Its
// red of 0x20 also keeps it apart from every pixel of Placed, whose red is 0.
constexpr std::uint32_t Background = 0xFF204060;

RgbaImage Solid(int width, int height, std::uint32_t colour) {
    // The width is widened to size_t before the multiplication, so the pixel count is not computed
    // in int.
    return RgbaImage{width, height,
                     std::vector<std::uint32_t>(std::size_t(width) * height, colour)};
}

// Every pixel that names its place, opaque.
RgbaImage Placed(int width, int height) {
    // Starts without pixels and appends them row by row, x in the green byte and y in the blue.
    // Places stay distinct while both sides are at most 256; pixel (2, 1) is 0xFF000201.
    RgbaImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.push_back(0xFF000000u | std::uint32_t(x) << 8 | std::uint32_t(y));
    return image;
}

std::uint32_t At(const DecodedPicture &picture, int x, int y) {
    // Rows follow each other without padding. The vector's at() throws if the picture holds fewer
    // pixels than its size claims, but an x past the width would read from the next row.
    return picture.pixels.at(std::size_t(y) * std::size_t(picture.width) + std::size_t(x));
}

// Within one step of each channel: scaling a colour through linear light may round.
::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected) {
    // Alpha is compared as well as the colours. Each channel is masked and made an int before
    // subtracting, so a difference below zero does not wrap: 0xC0 against 0xC1 passes, against
    // 0xC2 fails.
    for (const int shift : {24, 16, 8, 0})
        if (std::abs(int((actual >> shift) & 0xFF) - int((expected >> shift) & 0xFF)) > 1)
            return ::testing::AssertionFailure()
                   << std::hex << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

TEST(ImageToPicture, OfThePicturesSizeTakesEveryPixelAndFlattensAlphaOntoTheBackground) {
    RgbaImage image = Placed(5, 3);
    // White under an alpha of 0 must vanish completely, so the result is compared with the
    // background exactly.
    image.pixels[0] = 0x00FFFFFF; // transparent
    image.pixels[1] = 0x80FF0000; // half red
    image.pixels[2] = 0x12345678; // nearly transparent
    // With equal sizes there is nothing to fit or crop, so both modes must give the same exact
    // values.
    for (const ImageFit fit : {ImageFit::Fit, ImageFit::Crop}) {
        const Result<DecodedPicture> picture = ImageToPicture(image, 5, 3, fit, Background);
        ASSERT_TRUE(picture.ok()) << picture.error().message;
        EXPECT_EQ(picture->pixels[0], Background);
        // Red (255 * 128 + 0x20 * 127 + 127) / 255, and so on.
        EXPECT_EQ(picture->pixels[1], 0xFF902030u);
        // Alpha 0x12 is 18, leaving 237 parts of background: red (52 * 18 + 32 * 237 + 127) / 255
        // = 33 = 0x21, green comes to 66 = 0x42 and blue to 98 = 0x62.
        EXPECT_EQ(picture->pixels[2], 0xFF214262u);
        // The remaining pixels are opaque and must come through unchanged, without even a rounding
        // step.
        for (std::size_t i = 3; i < image.pixels.size(); ++i)
            ASSERT_EQ(picture->pixels[i], image.pixels[i]) << i;
    }
}

TEST(ImageToPicture, FitShowsTheWholeImageCentredWithMarginsOfTheBackground) {
    struct Case {
        const char *name;
        int imageWidth, imageHeight, width, height;
        // The rectangle of the picture that the scaled image should cover; everything outside it
        // is margin.
        int left, top, fittedWidth, fittedHeight;
    };
    // The smaller of the two side ratios sets the scale. For 200 x 100 into 96 x 96 it is 0.48,
    // giving 96 x 48 with (96 - 48) / 2 = 24 rows above. For 1000 x 1 the height would be 0.096,
    // so it is held at 1, and the odd margin of 95 rows puts 47 above and 48 below.
    const Case cases[] = {
        {"wider, shrunk", 200, 100, 96, 96, 0, 24, 96, 48},
        {"taller, shrunk", 90, 300, 96, 100, 33, 0, 30, 100},
        {"smaller, enlarged", 24, 12, 96, 96, 0, 24, 96, 48},
        {"same proportions", 192, 194, 96, 97, 0, 0, 96, 97},
        {"a line at least a pixel high", 1000, 1, 96, 96, 0, 47, 96, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Result<DecodedPicture> picture =
            ImageToPicture(Solid(c.imageWidth, c.imageHeight, 0xFFC08010), c.width, c.height,
                           ImageFit::Fit, Background);
        ASSERT_TRUE(picture.ok()) << picture.error().message;
        ASSERT_EQ(picture->width, c.width);
        ASSERT_EQ(picture->height, c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const bool inside = x >= c.left && x < c.left + c.fittedWidth && y >= c.top &&
                                    y < c.top + c.fittedHeight;
                // Scaled pixels may be a step off, but margins are not scaled and must match
                // exactly, so the image cannot bleed past its rectangle.
                if (inside)
                    ASSERT_TRUE(Near(At(*picture, x, y), 0xFFC08010)) << x << ", " << y;
                else
                    ASSERT_EQ(At(*picture, x, y), Background) << x << ", " << y;
            }
    }
}

TEST(ImageToPicture, FitKeepsThePixelsOfAnImageThatFitsOneSideExactly) {
    const RgbaImage image = Placed(96, 40);
    // The width already matches, so the scale is 1 and the 40 rows land at (96 - 40) / 2 = 28,
    // filling rows 28 to 67. The comparison is exact: any resampling that altered a pixel would
    // fail it.
    const Result<DecodedPicture> picture = ImageToPicture(image, 96, 96, ImageFit::Fit, Background);
    ASSERT_TRUE(picture.ok());
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(At(*picture, x, y),
                      y >= 28 && y < 68 ? image.pixels[std::size_t((y - 28) * 96 + x)] : Background)
                << x << ", " << y;
}

TEST(ImageToPicture, CropFillsThePictureWithTheImagesMiddle) {
    // Thirds of red, green and blue side by side: a square picture shows the green one,
    // a wide image's top and bottom thirds the same way.
    RgbaImage wide{300, 100, {}};
    // A square crop of 300 x 100 keeps columns 100 to 199, exactly the green third.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            wide.pixels.push_back(x < 100 ? 0xFFFF0000 : x < 200 ? 0xFF00FF00 : 0xFF0000FF);
    // Here the crop keeps rows 40 to 79 and enlarges 40 pixels to 96, so the pair covers both
    // directions of cropping and both shrinking and enlarging.
    RgbaImage tall{40, 120, {}};
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 40; ++x)
            tall.pixels.push_back(y < 40 ? 0xFFFF0000 : y < 80 ? 0xFF00FF00 : 0xFF0000FF);
    for (const RgbaImage *image : {&wide, &tall}) {
        const Result<DecodedPicture> picture =
            ImageToPicture(*image, 96, 96, ImageFit::Crop, Background);
        ASSERT_TRUE(picture.ok());
        // The filter reaches a pixel or two past the middle third at its edges.
        for (int y = 3; y < 93; ++y)
            for (int x = 3; x < 93; ++x)
                ASSERT_TRUE(Near(At(*picture, x, y), 0xFF00FF00)) << x << ", " << y;
        // The border pixels skipped above may blend two thirds, but the crop covers the whole
        // picture, so none may be plain background.
        for (const std::uint32_t pixel : picture->pixels)
            ASSERT_NE(pixel, Background);
    }
}

// Shapes far from the picture's, where a crop keeps less than a pixel of the image
// and a fit makes a line of it: every one comes out whole, in the image's colour.
TEST(ImageToPicture, ExtremeProportionsStillGiveAPicture) {
    // Cropping 6 x 1 to the shape of 3 x 7 keeps a strip only 3/7 of a pixel wide, and fitting
    // 4000 x 1 into 96 x 96 gives a height of 0.024. Either would be an empty area if rounded down
    // to whole pixels.
    const struct {
        int imageWidth, imageHeight, width, height;
    } cases[] = {{6, 1, 3, 7},   {1, 6, 7, 3},  {4000, 1, 96, 96}, {1, 4000, 96, 96},
                 {1, 1, 96, 96}, {2, 1, 1, 96}, {16384, 2, 1, 1},  {1, 1, 4096, 1}};
    for (const auto &c : cases)
        for (const ImageFit fit : {ImageFit::Fit, ImageFit::Crop}) {
            SCOPED_TRACE(std::to_string(c.imageWidth) + " x " + std::to_string(c.imageHeight) +
                         " into " + std::to_string(c.width) + " x " + std::to_string(c.height));
            const Result<DecodedPicture> picture = ImageToPicture(
                Solid(c.imageWidth, c.imageHeight, 0xFFC08010), c.width, c.height, fit, Background);
            ASSERT_TRUE(picture.ok()) << picture.error().message;
            ASSERT_EQ(picture->pixels.size(), std::size_t(c.width) * std::size_t(c.height));
            // A fit leaves margins of the background, so only a crop must show the image's colour
            // everywhere; for a fit the pixel count is checked.
            if (fit == ImageFit::Crop) {
                for (const std::uint32_t pixel : picture->pixels)
                    ASSERT_TRUE(Near(pixel, 0xFFC08010));
            }
        }
}

TEST(ImageToPicture, ATransparentImageOfAnySizeLeavesTheBackground) {
    for (const ImageFit fit : {ImageFit::Fit, ImageFit::Crop}) {
        // The hidden colour is magenta, far from the background, so it would show if scaling let
        // fully transparent pixels contribute their colour.
        const Result<DecodedPicture> picture =
            ImageToPicture(Solid(300, 50, 0x00FF00FF), 96, 96, fit, Background);
        ASSERT_TRUE(picture.ok());
        for (const std::uint32_t pixel : picture->pixels)
            ASSERT_TRUE(Near(pixel, Background));
    }
}

TEST(ImageToPicture, ImagesWithoutPixelsAndSizesNoPictureHasAreRefused) {
    RgbaImage truncated = Solid(3, 3, 0xFFFFFFFF);
    // Leaves 8 pixels where 3 x 3 needs 9, so the stated size alone does not make an image usable.
    truncated.pixels.pop_back();
    // The first two cases ask for a valid picture size and the last two give a valid image, so
    // each refusal has a single cause.
    const struct {
        RgbaImage image;
        int width, height;
        std::string expected;
    } cases[] = {
        {RgbaImage{}, 4, 4, "the image has no pixels"},
        {truncated, 4, 4, "the image has no pixels"},
        {Solid(2, 2, 0xFFFFFFFF), 0, 4, "a picture cannot be 0 x 4 pixels"},
        {Solid(2, 2, 0xFFFFFFFF), 4, PictureArchive::MaxSide + 1, "a picture cannot be 4 x 4097"},
    };
    for (const auto &c : cases) {
        const Result<DecodedPicture> picture =
            ImageToPicture(c.image, c.width, c.height, ImageFit::Fit, Background);
        ASSERT_FALSE(picture.ok());
        EXPECT_EQ(picture.error().kind, ErrorKind::BadData);
        EXPECT_NE(picture.error().message.find(c.expected), std::string::npos)
            << picture.error().message;
    }
}

TEST(PictureBackground, IsTheColourMostOfTheOutermostPixelsHave) {
    // Takes the pixels in reading order, row by row, as the tie case depends on that order.
    const auto picture = [](int width, int height, std::vector<std::uint32_t> pixels) {
        return DecodedPicture{width, height, std::move(pixels)};
    };
    const std::uint32_t a = 0xFFEEE4CC, b = 0xFF102030, c = 0xFF405060;
    // In the 3 x 3 frame, a has six of the eight outer pixels and b two. In a column one pixel
    // wide every pixel is outermost, so the middle one counts too. In the tie, c comes first
    // although b is the smaller number, so choosing by value would fail.
    const struct {
        const char *name;
        DecodedPicture picture;
        std::uint32_t expected;
    } cases[] = {
        // The middle is never counted, however much of it there is.
        {"a frame round another colour", picture(3, 3, {a, b, a, a, c, b, a, a, a}), a},
        {"one pixel", picture(1, 1, {b}), b},
        {"a tie goes to the first in reading order", picture(2, 1, {c, b}), c},
        {"a column", picture(1, 3, {b, a, a}), a},
        {"made opaque", picture(1, 1, {0x00102030}), b},
        {"no pixels", picture(0, 0, {}), 0xFFFFFFFF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PictureBackground(c.picture), c.expected) << c.name;
}

} // namespace
} // namespace treasure
