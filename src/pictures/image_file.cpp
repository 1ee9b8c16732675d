/*
 * Turns the bytes of a PNG, JPEG or BMP file into 0xAARRGGBB pixels. Reading from a path checks
 * the file's kind and size, loads it whole and hands the bytes to the in-memory decoder, which can
 * also be called on its own and so checks the byte count itself. The decoder takes the dimensions
 * from the header, holds them against the limits, decodes, and repacks the channels. Failures come
 * back as error values that quote the name; the path is added by the route that has one.
 */
#include "pictures/image_file.h"

#include "common/error_kinds.h"
#include "common/path_text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

// stb_image is header-only, which lets the Windows build have it without a mingw-w64
// package; its functions stay private to this file. Only the formats players have
// at hand are compiled in, each a decoder that hostile files reach. The file is read
// here, through the path's own characters, rather than by stb_image's fopen, which
// on Windows goes through the ANSI code page.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_FAILURE_USERMSG
#include <stb_image.h>

namespace treasure {

namespace fs = std::filesystem;

namespace {

constexpr const char *Formats = "PNG, JPEG or BMP";

std::string Quoted(const std::string &name) {
    return "\"" + name + "\"";
}

struct StbFree {
    void operator()(stbi_uc *pixels) const { stbi_image_free(pixels); }
};

// The product is taken in 64 bits because two int sides can overflow an int. Both limits matter:
// with the defaults, 16384 x 16384 passes the side limit but its 268,435,456 pixels are refused,
// while 8000 x 5000 is exactly 40,000,000 and passes.
Status CheckSize(const std::string &name, int width, int height, const ImageLimits &limits) {
    const std::int64_t pixels = std::int64_t{width} * std::int64_t{height};
    if (width > limits.side || height > limits.side || pixels > limits.pixels)
        return Error{Quoted(name) + " is an image of " + std::to_string(width) + " x " +
                         std::to_string(height) + " pixels, larger than an image may be (" +
                         std::to_string(limits.side) + " pixels a side, " +
                         std::to_string(limits.pixels) + " pixels in all)",
                     ErrorKind::BadData};
    return {};
}

} // namespace

Result<RgbaImage> DecodeImage(std::span<const std::uint8_t> bytes, const std::string &name,
                              const ImageLimits &limits) {
    // stb_image takes the length as an int, so INT_MAX caps the size even when the limits allow
    // more; the message names whichever bound is smaller.
    if (bytes.size() > limits.fileBytes || bytes.size() > std::size_t{INT_MAX})
        return Error{Quoted(name) + " has " + std::to_string(bytes.size()) +
                         " bytes, more than an image file may have (" +
                         std::to_string(std::min<std::uintmax_t>(limits.fileBytes, INT_MAX)) + ")",
                     ErrorKind::BadData};
    const auto *data = reinterpret_cast<const stbi_uc *>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    // Call this right after the stb_image call that failed, since the library keeps only its
    // latest reason. The path stays empty here for ReadImageFile to fill in.
    const auto unreadable = [&] {
        const char *reason = stbi_failure_reason();
        return Error{Quoted(name) + " cannot be read as an image (" + Formats +
                         "): " + (reason ? reason : "unknown error"),
                     ErrorKind::BadData,
                     {},
                     reason ? reason : ""};
    };

    // The size first, from the header alone: a huge image is refused before any of its
    // pixels takes memory.
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels))
        return unreadable();
    if (Status size = CheckSize(name, width, height, limits); !size.ok())
        return size.error();

    // Asking for four channels makes stb_image expand grey or RGB images and set their missing
    // alpha to 255, so the loop below can step four bytes a pixel; `channels` still receives the
    // file's own count.
    constexpr int Rgba = 4;
    const std::unique_ptr<stbi_uc, StbFree> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, Rgba));
    if (!decoded)
        return unreadable();
    // The decode has written width and height anew, and these values, not the header's, size the
    // copy below.
    if (Status size = CheckSize(name, width, height, limits); !size.ok())
        return size.error();

    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.resize(std::size_t(width) * std::size_t(height));
    const stbi_uc *rgba = decoded.get();
    // Shifts give the same value on either byte order: stored bytes 12 34 56 FF (red, green, blue,
    // alpha) become 0xFF123456.
    for (std::uint32_t &pixel : image.pixels) {
        pixel = std::uint32_t{rgba[3]} << 24 | std::uint32_t{rgba[0]} << 16 |
                std::uint32_t{rgba[1]} << 8 | std::uint32_t{rgba[2]};
        rgba += Rgba;
    }
    return image;
}

Result<RgbaImage> ReadImageFile(const fs::path &path, const ImageLimits &limits) {
    const std::string name = PathText(path);
    const auto failed = [&](const std::string &why, ErrorKind kind, const std::string &reason) {
        return Error{Quoted(name) + " cannot be read: " + why, kind, path, reason};
    };
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        return failed(ec.message(), KindOf(ec), ec.message());
    // A pipe or a device would block the read or never end.
    if (status.type() == fs::file_type::directory)
        return failed("it is a folder, not an image file", ErrorKind::BadData, {});
    if (status.type() != fs::file_type::regular)
        return failed("it is not a regular file", ErrorKind::BadData, {});
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return failed(ec.message(), KindOf(ec), ec.message());
    // Refused before the buffer is allocated, as its length is the size the file system reports.
    if (size > limits.fileBytes)
        return Error{Quoted(name) + " has " + std::to_string(size) +
                         " bytes, more than an image file may have (" +
                         std::to_string(limits.fileBytes) + ")",
                     ErrorKind::BadData, path};

    // Cleared so that a failed open does not report an error left by an earlier call; if it is
    // still 0 afterwards, a general text stands in.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        const int err = errno;
        const std::string reason = err != 0 ? std::strerror(err) : "cannot open the file";
        return failed(reason, KindOfErrno(err), reason);
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives fewer bytes than asked for and is refused
    // rather than decoded with a tail of zeros.
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return failed("the read stopped short", ErrorKind::Io, {});
    // The decoder knows only the name, so its error is rebuilt with the path while message, kind
    // and reason are kept.
    Result<RgbaImage> image = DecodeImage(bytes, name, limits);
    if (!image.ok())
        return Error{image.error().message, image.error().kind, path, image.error().reason};
    return image;
}

} // namespace treasure
