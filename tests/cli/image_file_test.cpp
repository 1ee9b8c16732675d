// Images players bring, as image programs write them, and files that are not images
// or are too large to be one.
#include "cli/image_file.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <zlib.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace treasure::cli::testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The macro has to come from the build, as nothing here defines it. The path is read within test
// bodies, after static initialisation is done.
const fs::path Fixtures = TREASURE_IMAGE_FIXTURES;

// The fixtures' pattern (fixtures/images/README.md) as 0xAARRGGBB.
std::uint32_t Pattern(int x, int y, bool alpha) {
    // One alpha per row, so y must stay within 0 to 3. Row 1 is fully transparent yet keeps its
    // colours, so a decoder that blanks or premultiplies such pixels fails. With alpha, x = 5 and
    // y = 2 give 0x80C87832: 128, 200, 120, 50.
    const std::uint32_t rowAlpha[] = {255, 0, 128, 255};
    return (alpha ? rowAlpha[y] : 255u) << 24 | std::uint32_t(40 * x) << 16 |
           std::uint32_t(60 * y) << 8 | std::uint32_t(200 - 30 * x);
}

// stb_image_write may hand over a file in several pieces, so each call adds to the end of the
// vector that `context` points to. That vector must start empty.
void AppendBytes(void *context, void *data, int size) {
    auto *bytes = static_cast<Bytes *>(context);
    bytes->insert(bytes->end(), static_cast<std::uint8_t *>(data),
                  static_cast<std::uint8_t *>(data) + size);
}

// The pattern in `channels` bytes a pixel (3: RGB, 4: RGBA).
std::vector<std::uint8_t> PatternBytes(int channels) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            // Rows go top to bottom without padding. The shifts 16, 8, 0, 24 turn 0xAARRGGBB into
            // the byte order R, G, B, A, and the last is left out for 3 channels: 72 bytes in all,
            // or 96 with alpha.
            const std::uint32_t pixel = Pattern(x, y, channels == 4);
            for (const int shift : {16, 8, 0, 24})
                if (shift != 24 || channels == 4)
                    bytes.push_back(std::uint8_t(pixel >> shift));
        }
    return bytes;
}

struct LosslessCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // Called in the test body, so a file is encoded or read when its case runs, not when the cases
    // are registered.
    std::function<Bytes()> file;
    bool alpha;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the struct's raw bytes.
void PrintTo(const LosslessCase &c, std::ostream *os) {
    *os << c.name;
}

class LosslessImage : public ::testing::TestWithParam<LosslessCase> {};

TEST_P(LosslessImage, GivesEveryPixelWithItsAlpha) {
    const Result<RgbaImage> image = DecodeImage(GetParam().file(), "image");
    ASSERT_TRUE(image.ok()) << image.error().message;
    // The size is asserted before the loop because the index y * 6 + x relies on it. Pixels are
    // compared exactly, which suits these formats but not JPEG.
    ASSERT_EQ(image->width, 6);
    ASSERT_EQ(image->height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(image->pixels[std::size_t(y * 6 + x)], Pattern(x, y, GetParam().alpha))
                << "(" << x << ", " << y << ")";
}

Bytes Fixture(const char *name) {
    const std::string bytes = ReadBytes(Fixtures / name);
    return Bytes(bytes.begin(), bytes.end());
}

INSTANTIATE_TEST_SUITE_P(
    ImageFile, LosslessImage,
    ::testing::Values(
        // What `treasure-cli pictures` writes.
        LosslessCase{"PngOfStbImageWrite",
                     [] {
                         Bytes png;
                         // The temporary from PatternBytes lives until the end of this full
                         // expression, so its pointer is valid throughout the call. The last
                         // argument is the row stride in bytes, 18.
                         stbi_write_png_to_func(AppendBytes, &png, 6, 4, 3, PatternBytes(3).data(),
                                                6 * 3);
                         return png;
                     },
                     false},
        LosslessCase{"BmpWithAlphaOfStbImageWrite",
                     [] {
                         Bytes bmp;
                         stbi_write_bmp_to_func(AppendBytes, &bmp, 6, 4, 4, PatternBytes(4).data());
                         return bmp;
                     },
                     true},
        LosslessCase{"PngWithAPaletteAndTransparency",
                     [] { return Fixture("indexed-transparent.png"); }, true},
        LosslessCase{"PngOf16BitsAChannel", [] { return Fixture("rgba-16-bit.png"); }, true},
        LosslessCase{"Bmp24Bit", [] { return Fixture("rgb-24-bit.bmp"); }, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ImageFile, GreyComesAsGreyPixels) {
    const Result<RgbaImage> image = ReadImageFile(Fixtures / "grey.png");
    ASSERT_TRUE(image.ok()) << image.error().message;
    ASSERT_EQ(image->pixels.size(), 24u);
    // Comparing red and green with blue checks for grey whatever the level; a file without alpha
    // must come out opaque.
    for (const std::uint32_t pixel : image->pixels) {
        EXPECT_EQ(pixel >> 24, 0xFFu);
        EXPECT_EQ((pixel >> 16) & 0xFF, pixel & 0xFF);
        EXPECT_EQ((pixel >> 8) & 0xFF, pixel & 0xFF);
    }
}

TEST(ImageFile, JpegsBaselineAndProgressiveGiveTheirColours) {
    for (const char *name : {"baseline.jpg", "progressive.jpg"}) {
        SCOPED_TRACE(name);
        const Result<RgbaImage> image = ReadImageFile(Fixtures / name);
        ASSERT_TRUE(image.ok()) << image.error().message;
        ASSERT_EQ(image->width, 64);
        ASSERT_EQ(image->height, 48);
        // The middle of each quarter, away from the edges where compression blurs.
        const struct {
            int x, y, red, green;
        } quarters[] = {{16, 12, 200, 60}, {48, 12, 30, 60}, {16, 36, 200, 180}, {48, 36, 30, 180}};
        // Red depends on the left or right half, green on the upper or lower, and blue is 100
        // throughout. The 6 levels of tolerance allow for lossy compression. The quarter at (48,
        // 12) is read from index 12 * 64 + 48 = 816.
        for (const auto &quarter : quarters) {
            const std::uint32_t pixel = image->pixels[std::size_t(quarter.y * 64 + quarter.x)];
            EXPECT_EQ(pixel >> 24, 0xFFu);
            EXPECT_NEAR(int((pixel >> 16) & 0xFF), quarter.red, 6);
            EXPECT_NEAR(int((pixel >> 8) & 0xFF), quarter.green, 6);
            EXPECT_NEAR(int(pixel & 0xFF), 100, 6);
        }
    }
}

// PNG stores its integers most significant byte first: 20000 becomes 00 00 4E 20.
void AppendBigEndian(Bytes &bytes, std::uint32_t value) {
    for (const int shift : {24, 16, 8, 0})
        bytes.push_back(std::uint8_t(value >> shift));
}

// A PNG's signature, its header chunk claiming `width` x `height` pixels, and the start
// of its pixels: an empty data chunk.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    AppendBigEndian(png, width);
    AppendBigEndian(png, height);
    png.insert(png.end(), {8, 6, 0, 0, 0});
    // A chunk's CRC covers its type and data but not its length. The type starts at 12, after the
    // 8-byte signature and 4-byte length, and 4 + 13 bytes follow.
    AppendBigEndian(png, std::uint32_t(crc32(0, png.data() + 12, 17)));
    png.insert(png.end(), {0, 0, 0, 0, 'I', 'D', 'A', 'T'});
    // The data chunk is empty, so its CRC covers just the four type bytes appended last.
    AppendBigEndian(png, std::uint32_t(crc32(0, png.data() + png.size() - 4, 4)));
    return png;
}

// A BMP of `width` x 1 pixels as stb_image_write writes it, with another height put in.
Bytes TopDownBmp(int width, std::int32_t height) {
    Bytes bmp;
    // The pattern's 72 bytes are read as a single row, so `width` may be at most 24.
    stbi_write_bmp_to_func(AppendBytes, &bmp, width, 1, 3, PatternBytes(3).data());
    // The height is a little-endian field at offset 22 of a BMP. Going through uint32_t keeps the
    // two's complement bits: -20000000 is 0xFECED300, stored as 00 D3 CE FE.
    for (std::size_t i = 0; i < 4; ++i)
        bmp[22 + i] = std::uint8_t(std::uint32_t(height) >> (8 * i));
    return bmp;
}

TEST(ImageFile, WhatIsNoImageOrTooLargeIsRefusedWithWhy) {
    Bytes png;
    stbi_write_png_to_func(AppendBytes, &png, 6, 4, 3, PatternBytes(3).data(), 6 * 3);
    Bytes tga;
    // A well-formed image whose format is not among the three taken.
    stbi_write_tga_to_func(AppendBytes, &tga, 6, 4, 3, PatternBytes(3).data());
    struct Case {
        const char *name;
        Bytes bytes;
        ImageLimits limits;
        std::string expected;
    };
    // Each size case isolates its limit where it can: 20000 x 10 is just 200000 pixels but has too
    // long a side, while 8000 x 8000 has allowed sides but 64000000 pixels. These headers have no
    // pixels to match, so the refusal has to come from the claimed size. In the last case the 24
    // pixels fit the limit of 100, leaving the byte count as the reason.
    const Case cases[] = {
        {"nothing", {}, {}, "\"x\" cannot be read as an image (PNG, JPEG or BMP): "},
        {"text", {'h', 'e', 'l', 'l', 'o'}, {}, "cannot be read as an image"},
        {"a format not taken", tga, {}, "cannot be read as an image"},
        {"cut short", Bytes(png.begin(), png.begin() + 60), {}, "cannot be read as an image"},
        {"a side past the limit",
         PngHeader(20000, 10),
         {},
         "\"x\" is an image of 20000 x 10 pixels, larger than an image may be (16384 pixels a "
         "side, 40000000 pixels in all)"},
        {"too many pixels", PngHeader(8000, 8000), {}, "is an image of 8000 x 8000 pixels"},
        // Stored top row first: a negative height in its header.
        {"a BMP of too many rows", TopDownBmp(3, -20000000), {}, "is an image of 3 x 20000000"},
        {"a file past the limit", png, ImageLimits{10, 16384, 100},
         "\"x\" has " + std::to_string(png.size()) +
             " bytes, more than an image file may have (10)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Result<RgbaImage> image = DecodeImage(c.bytes, "x", c.limits);
        ASSERT_FALSE(image.ok());
        EXPECT_EQ(image.error().kind, ErrorKind::BadData);
        // `expected` need only be part of the message, so a case can leave out wording that
        // depends on the decoder.
        EXPECT_NE(image.error().message.find(c.expected), std::string::npos)
            << image.error().message;
    }
}

TEST(ImageFile, AFileThatCannotBeReadIsNamedWithTheSystemsReason) {
    const fs::path missing = fs::temp_directory_path() / "treasure-no-such-image.png";
    const Result<RgbaImage> gone = ReadImageFile(missing);
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().kind, ErrorKind::NotFound);
    EXPECT_EQ(gone.error().path, missing);
    // The reason's wording is the system's, so it is only required to be there.
    EXPECT_FALSE(gone.error().reason.empty());
    EXPECT_NE(gone.error().message.find("treasure-no-such-image.png\" cannot be read: "),
              std::string::npos)
        << gone.error().message;

    // A folder exists, so it is reported as BadData, unlike the missing file's NotFound.
    const Result<RgbaImage> folder = ReadImageFile(Fixtures);
    ASSERT_FALSE(folder.ok());
    EXPECT_EQ(folder.error().kind, ErrorKind::BadData);
    EXPECT_NE(folder.error().message.find("it is a folder"), std::string::npos);
}

} // namespace
} // namespace treasure::cli::testing
