// What the start-up costs in picture work: open an archive of 10 000 pictures and
// decode 40 of 96 x 96 pixels (one large picture and 39 thumbnails). Measured against
// plain reads of the same byte ranges, which is the least any decoder has to do; the
// decoder should stay within 1.5 times of them.
#include "pictures/picture_archive.h"
#include "ratio_reporter.h"
#include "support/archive_writer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace treasure;

constexpr int ArchivePictures = 10000;
constexpr int DecodedPictures = 40;
constexpr int Side = 96;
constexpr int Spread = ArchivePictures / DecodedPictures;
constexpr std::size_t PictureHeaderSize = 22;

// The 40 decoded pictures lie spread over the archive so the reads seek; the others
// are small to keep the file a few megabytes.
class BenchArchive {
public:
    BenchArchive() {
        std::vector<ArchivePicture> pictures;
        pictures.reserve(ArchivePictures);
        for (int k = 0; k < ArchivePictures; ++k) {
            const int side = k % Spread == 0 ? Side : 8;
            std::vector<std::uint32_t> pixels(std::size_t(side) * side);
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = std::uint32_t(k * 7919 + int(i));
            pictures.push_back(MakeArchivePicture(side, side, std::move(pixels)));
        }
        const auto bytes = WritePictureArchive(pictures);
        m_path = std::filesystem::temp_directory_path() /
                 ("bench-pictures-" + std::to_string(std::random_device{}()) + ".N12");
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));

        PictureArchive archive;
        if (const Status opened = archive.Open(m_path); !opened.ok()) {
            std::fprintf(stderr, "%s\n", opened.error().message.c_str());
            std::abort();
        }
        for (int n = 0; n < DecodedPictures; ++n)
            m_offsets.push_back(archive.PictureOffset(n * Spread));
    }
    ~BenchArchive() {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }

    const std::filesystem::path &path() const { return m_path; }
    const std::vector<std::int32_t> &offsets() const { return m_offsets; }

private:
    std::filesystem::path m_path;
    std::vector<std::int32_t> m_offsets;
};

const BenchArchive &Archive() {
    static const BenchArchive archive;
    return archive;
}

void DecodeForty(const PictureArchive &archive, benchmark::State &state) {
    for (int n = 0; n < DecodedPictures; ++n) {
        auto picture = archive.DecodePicture(n * Spread);
        if (!picture.ok()) {
            state.SkipWithError(picture.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(picture->pixels.data());
    }
}

// The reference: the header, the whole index, then each picture's header and pixels,
// read with one plain read each into buffers made once.
void RawReadForty(std::FILE *file, std::vector<unsigned char> &index,
                  std::vector<unsigned char> &pixels) {
    unsigned char header[PictureHeaderSize];
    for (std::int32_t offset : Archive().offsets()) {
        std::fseek(file, offset, SEEK_SET);
        if (std::fread(header, 1, sizeof header, file) != sizeof header ||
            std::fread(pixels.data(), 1, pixels.size(), file) != pixels.size())
            std::abort();
        benchmark::DoNotOptimize(pixels.data());
    }
    benchmark::DoNotOptimize(index.data());
}

std::FILE *RawOpen(std::vector<unsigned char> &index) {
#ifdef _WIN32
    // The wide name: the narrow one passes through the ANSI code page, which need not
    // hold the user's name in the temporary folder.
    std::FILE *file = _wfopen(Archive().path().c_str(), L"rb");
#else
    std::FILE *file = std::fopen(Archive().path().c_str(), "rb");
#endif
    unsigned char header[12];
    if (!file || std::fread(header, 1, sizeof header, file) != sizeof header ||
        std::fread(index.data(), 1, index.size(), file) != index.size())
        std::abort();
    return file;
}

void BM_OpenAndDecode40(benchmark::State &state) {
    for (auto _ : state) {
        PictureArchive archive;
        if (const Status opened = archive.Open(Archive().path()); !opened.ok()) {
            state.SkipWithError(opened.error().message.c_str());
            return;
        }
        DecodeForty(archive, state);
    }
}

void BM_RawOpenAndRead40(benchmark::State &state) {
    std::vector<unsigned char> index(std::size_t(ArchivePictures) * 20);
    std::vector<unsigned char> pixels(std::size_t(Side) * Side * 4);
    for (auto _ : state) {
        std::FILE *file = RawOpen(index);
        RawReadForty(file, index, pixels);
        std::fclose(file);
    }
}

// The same without the open: what each draw after start-up costs.
void BM_Decode40(benchmark::State &state) {
    PictureArchive archive;
    if (const Status opened = archive.Open(Archive().path()); !opened.ok()) {
        state.SkipWithError(opened.error().message.c_str());
        return;
    }
    for (auto _ : state)
        DecodeForty(archive, state);
}

void BM_RawRead40(benchmark::State &state) {
    std::vector<unsigned char> index(std::size_t(ArchivePictures) * 20);
    std::vector<unsigned char> pixels(std::size_t(Side) * Side * 4);
    std::FILE *file = RawOpen(index);
    for (auto _ : state)
        RawReadForty(file, index, pixels);
    std::fclose(file);
}

// Plain reads again, but each picture into memory of its own, as any reader that hands
// pictures out must: shows how much of the gap is the allocation, how much the pixels'
// conversion.
void BM_RawReadFresh40(benchmark::State &state) {
    std::vector<unsigned char> index(std::size_t(ArchivePictures) * 20);
    std::FILE *file = RawOpen(index);
    unsigned char header[PictureHeaderSize];
    for (auto _ : state)
        for (std::int32_t offset : Archive().offsets()) {
            std::vector<std::uint32_t> pixels(std::size_t(Side) * Side);
            std::fseek(file, offset, SEEK_SET);
            if (std::fread(header, 1, sizeof header, file) != sizeof header ||
                std::fread(pixels.data(), 4, pixels.size(), file) != pixels.size())
                std::abort();
            benchmark::DoNotOptimize(pixels.data());
        }
    std::fclose(file);
}

BENCHMARK(BM_RawOpenAndRead40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndDecode40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawRead40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawReadFresh40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decode40)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    using treasure::bench::Clock;
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"BM_OpenAndDecode40", "BM_RawOpenAndRead40", "open and decode / plain reads", Clock::Wall,
          1.5},
         {"BM_Decode40", "BM_RawRead40", "decode / plain reads", Clock::Wall, 1.5},
         {"BM_Decode40", "BM_RawReadFresh40", "decode / plain reads into fresh memory",
          Clock::Wall}});
}
