#include "cli/image_file.h"

#include "common/path_text.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <turbojpeg.h>
#include <vector>

// stb_image is header-only, which lets the Windows build have it without a mingw-w64
// package; only its BMP decoder is compiled in, its functions stay private to this
// file. Its PNG and JPEG decoders (version 2.27, Debian 12's) write past their tables
// and shift past their widths on damaged files, which libpng and libjpeg-turbo
// refuse cleanly.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_BMP
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace treasure::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char *Formats = "PNG, JPEG or BMP";

std::string Quoted(const std::string &name) {
    return "\"" + name + "\"";
}

// stb_image's BMP header gives a picture stored top row first a negative height: it is
// that many rows all the same (CheckImageSize takes either sign).
Status CheckSize(const std::string &name, std::int64_t width, std::int64_t height,
                 const ImageLimits &limits) {
    return CheckImageSize(name, width, height, limits);
}

Error Unreadable(const std::string &name, const std::string &why) {
    return Error{Quoted(name) + " cannot be read as an image (" + Formats + "): " + why,
                 ErrorKind::BadData,
                 {},
                 why};
}

// Four bytes a pixel, red, green, blue and alpha, as 0xAARRGGBB.
RgbaImage FromRgba(const std::uint8_t *rgba, int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    for (std::uint32_t &pixel : image.pixels) {
        pixel = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 |
                std::uint32_t{rgba[1]} << 8 | std::uint32_t{rgba[2]};
        rgba += 4;
    }
    return image;
}

// One read of a PNG through libpng. libpng reports an error by a jump back to where
// its session began, so the two functions that run it hold nothing that a jump would
// skip the destruction of; what they need lives here and in the caller.
struct PngRead {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    char message[256] = "";
};

void PngReadBytes(png_structp png, png_bytep out, png_size_t count) {
    auto *read = static_cast<PngRead *>(png_get_io_ptr(png));
    if (count > read->bytes.size() - read->position)
        png_error(png, "the file ends early");
    std::memcpy(out, read->bytes.data() + read->position, count);
    read->position += count;
}

[[noreturn]] void PngFailed(png_structp png, png_const_charp message) {
    auto *read = static_cast<PngRead *>(png_get_error_ptr(png));
    std::snprintf(read->message, sizeof read->message, "%s", message);
    png_longjmp(png, 1);
}

void PngWarned(png_structp, png_const_charp) {}

// The header (and the chunks up to the pixels), and the transformations that make
// every kind of PNG 8-bit RGBA with
// straight alpha, as image programs show them: 16-bit samples scaled to 8 bits, no
// gamma applied (as Qt, browsers and image programs do without colour management).
bool ReadPngHeader(PngRead &read, png_uint_32 &width, png_uint_32 &height) {
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_set_read_fn(read.png, &read, PngReadBytes);
    // Text and profiles are not needed, and a compressed one may unpack to much.
    png_set_chunk_malloc_max(read.png, png_alloc_size_t{8} << 20);
    png_read_info(read.png, read.info);
    const png_byte type = png_get_color_type(read.png, read.info);
    png_set_scale_16(read.png);
    png_set_packing(read.png);
    if (type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(read.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_expand_gray_1_2_4_to_8(read.png);
        png_set_gray_to_rgb(read.png);
    }
    if (png_get_valid(read.png, read.info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(read.png);
    else if (!(type & PNG_COLOR_MASK_ALPHA))
        png_set_filler(read.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(read.png);
    png_read_update_info(read.png, read.info);
    width = png_get_image_width(read.png, read.info);
    height = png_get_image_height(read.png, read.info);
    if (png_get_rowbytes(read.png, read.info) != std::size_t(width) * 4)
        png_error(read.png, "its pixels do not come out as RGBA");
    return true;
}

bool ReadPngRows(PngRead &read, png_bytepp rows) {
    if (setjmp(png_jmpbuf(read.png)))
        return false;
    png_read_image(read.png, rows);
    png_read_end(read.png, nullptr);
    return true;
}

Result<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, const std::string &name,
                            const ImageLimits &limits) {
    PngRead read;
    read.bytes = bytes;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, PngFailed, PngWarned);
    if (read.png)
        read.info = png_create_info_struct(read.png);
    if (!read.info) {
        png_destroy_read_struct(read.png ? &read.png : nullptr, nullptr, nullptr);
        return Unreadable(name, "out of memory");
    }
    const auto failed = [&](const std::string &why) {
        png_destroy_read_struct(&read.png, &read.info, nullptr);
        return Unreadable(name, why);
    };

    png_uint_32 width = 0, height = 0;
    if (!ReadPngHeader(read, width, height))
        return failed(read.message);
    if (Status size = CheckSize(name, static_cast<int>(width), static_cast<int>(height), limits);
        !size.ok()) {
        png_destroy_read_struct(&read.png, &read.info, nullptr);
        return size.error();
    }
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = rgba.data() + y * std::size_t(width) * 4;
    if (!ReadPngRows(read, rows.data()))
        return failed(read.message);
    png_destroy_read_struct(&read.png, &read.info, nullptr);
    return FromRgba(rgba.data(), static_cast<int>(width), static_cast<int>(height));
}

struct TurboJpegFree {
    void operator()(void *handle) const { tjDestroy(handle); }
};

// libjpeg-turbo's TurboJPEG: a damaged file, or one it can only read with warnings
// (cut short, say), is refused; so are files that would take long, with more scans
// than any image program writes.
Result<RgbaImage> DecodeJpeg(std::span<const std::uint8_t> bytes, const std::string &name,
                             const ImageLimits &limits) {
    const std::unique_ptr<void, TurboJpegFree> jpeg(tjInitDecompress());
    if (!jpeg)
        return Unreadable(name, "the JPEG decoder could not start");
    auto *data = const_cast<unsigned char *>(bytes.data());
    const unsigned long size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(jpeg.get(), data, size, &width, &height, &subsampling, &colourspace) !=
        0)
        return Unreadable(name, tjGetErrorStr2(jpeg.get()));
    if (Status checked = CheckSize(name, width, height, limits); !checked.ok())
        return checked.error();
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    if (tjDecompress2(jpeg.get(), data, size, rgba.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return Unreadable(name, tjGetErrorStr2(jpeg.get()));
    return FromRgba(rgba.data(), width, height);
}

struct StbFree {
    void operator()(stbi_uc *pixels) const { stbi_image_free(pixels); }
};

Result<RgbaImage> DecodeBmp(std::span<const std::uint8_t> bytes, const std::string &name,
                            const ImageLimits &limits) {
    const auto *data = reinterpret_cast<const stbi_uc *>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    const auto unreadable = [&] {
        const char *reason = stbi_failure_reason();
        return Unreadable(name, reason ? reason : "unknown error");
    };
    // The size first, from the header alone: a huge image is refused before any of its
    // pixels takes memory.
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return unreadable();
    if (Status size = CheckSize(name, width, height, limits); !size.ok())
        return size.error();
    constexpr int Rgba = 4;
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, Rgba));
    if (!decoded)
        return unreadable();
    if (Status size = CheckSize(name, width, height, limits); !size.ok())
        return size.error();
    return FromRgba(decoded.get(), width, height);
}

} // namespace

Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const std::string &name,
                              const ImageLimits &limits) {
    // The decoders count in int.
    ImageLimits bounded = limits;
    bounded.fileBytes = std::min<std::uintmax_t>(limits.fileBytes, INT_MAX);
    if (Status size = CheckImageFileSize(name, bytes.size(), bounded); !size.ok())
        return size.error();
    const auto starts = [&](std::initializer_list<std::uint8_t> signature) {
        return bytes.size() >= signature.size() &&
               std::equal(signature.begin(), signature.end(), bytes.begin());
    };
    if (starts({0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}))
        return DecodePng(bytes, name, limits);
    if (starts({0xFF, 0xD8, 0xFF}))
        return DecodeJpeg(bytes, name, limits);
    if (starts({'B', 'M'}))
        return DecodeBmp(bytes, name, limits);
    return Unreadable(name, "it is none of these formats");
}

Result<RgbaImage> ReadImageFile(const fs::path &path, const ImageLimits &limits) {
    Result<std::vector<std::uint8_t>> bytes = ReadImageBytes(path, limits);
    if (!bytes.ok())
        return bytes.error();
    Result<RgbaImage> image = DecodeImage(*bytes, PathText(path), limits);
    if (!image.ok())
        return Error{image.error().message, image.error().kind, path, image.error().reason};
    return image;
}

} // namespace treasure::cli
