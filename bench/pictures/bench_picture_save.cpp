// What replacing a picture and saving the archive costs, as `picture set` does it:
// open the archive, make the replacement, then the save (lock, the disk's archive read
// again and checked, the new file written and flushed, the backup, the replace); and
// as the window saves it, with the edit-data file as one save of both files.
// Measured on an archive of the demo's size (72 pictures) and on one of 4000, against
// copying the same file (or both files) with the system's copy, which is the least a
// save that replaces the file has to do. The save should stay within a few times of
// the copy; what it adds is mostly the flush to the disk that a copy does not wait for.
#include "../common/ratio_reporter.h"
#include "codec/code_tables.h"
#include "data/table_image.h"
#include "pictures/archive_file.h"
#include "pictures/picture_changes.h"
#include "session/game_save.h"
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

namespace fs = std::filesystem;
using namespace treasure;

constexpr int Side = 96;

// An archive of `count` pictures of the game's size in a folder of its own.
class BenchArchive {
public:
    explicit BenchArchive(int count) {
        m_folder = fs::temp_directory_path() /
                   ("bench-picture-save-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_folder);
        m_path = m_folder / "KAhou.N12";
        std::vector<ArchivePicture> pictures;
        pictures.reserve(std::size_t(count));
        for (int k = 0; k < count; ++k) {
            std::vector<std::uint32_t> pixels(std::size_t(Side) * Side);
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = std::uint32_t(k * 7919 + int(i));
            pictures.push_back(MakeArchivePicture(Side, Side, std::move(pixels)));
        }
        const std::vector<std::uint8_t> bytes = WritePictureArchive(pictures);
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        // An edit-data file beside it, for the window's save of both.
        m_table = m_folder / "KDATA000.12T";
        const std::vector<std::uint8_t> table = TableImage(TreasureTable{});
        std::ofstream(m_table, std::ios::binary)
            .write(reinterpret_cast<const char *>(table.data()), std::streamsize(table.size()));
    }
    ~BenchArchive() {
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    const fs::path &path() const { return m_path; }
    const fs::path &table() const { return m_table; }
    const fs::path &folder() const { return m_folder; }

    // The backups a run of saves leaves, which a run of the program would find.
    void removeBackups() const {
        for (int generation = 0; generation <= ArchiveFile::OlderBackups; ++generation) {
            std::error_code ignored;
            fs::remove(ArchiveFile(m_path).backupPath(generation), ignored);
            fs::remove(EditDataFile(m_table).backupPath(generation), ignored);
        }
    }

private:
    fs::path m_folder;
    fs::path m_path;
    fs::path m_table;
};

const BenchArchive &Archive(int count) {
    static const BenchArchive demo(72);
    static const BenchArchive large(4000);
    return count == 72 ? demo : large;
}

DecodedPicture Filled(std::uint32_t colour) {
    return DecodedPicture{Side, Side, std::vector<std::uint32_t>(std::size_t(Side) * Side, colour)};
}

// One run of `picture set`: each a first save of its program, so each makes a backup.
void BM_ReplaceAndSave(benchmark::State &state) {
    const BenchArchive &archive = Archive(int(state.range(0)));
    std::uint32_t colour = 0xFF000000u;
    for (auto _ : state) {
        PictureArchive opened;
        if (const Status status = opened.Open(archive.path()); !status.ok()) {
            state.SkipWithError(status.error().message.c_str());
            return;
        }
        PictureChanges changes;
        Result<PictureReplacement> replacement =
            changes.replacement(opened, 5, Filled(colour += 0x010203));
        if (!replacement.ok()) {
            state.SkipWithError(replacement.error().message.c_str());
            return;
        }
        changes.apply(*replacement);
        Result<ArchiveSaveReport> saved = ArchiveFile(archive.path()).save(opened, changes);
        if (!saved.ok()) {
            state.SkipWithError(saved.error().message.c_str());
            return;
        }
        state.PauseTiming();
        archive.removeBackups();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(fs::file_size(archive.path())));
}

// One save of the window's: the table and the picture replaced, as one save of both
// files, each run a first save of its program.
void BM_ReplaceAndSaveWithTable(benchmark::State &state) {
    const BenchArchive &archive = Archive(int(state.range(0)));
    static const auto tables = std::make_shared<const CodeTables>();
    std::uint32_t colour = 0xFF000000u;
    for (auto _ : state) {
        GameSession game;
        game.tables = tables;
        game.file = std::make_unique<EditDataFile>(archive.table());
        if (const Status loaded = game.file->LoadTreasureTable(*tables, game.edition, game.table);
            !loaded.ok()) {
            state.SkipWithError(loaded.error().message.c_str());
            return;
        }
        if (const Status status = game.archive.Open(archive.path()); !status.ok()) {
            state.SkipWithError(status.error().message.c_str());
            return;
        }
        game.archiveFile = std::make_unique<ArchiveFile>(archive.path());
        Result<PictureReplacement> replacement =
            game.pictures.replacement(game.archive, 5, Filled(colour += 0x010203));
        if (!replacement.ok()) {
            state.SkipWithError(replacement.error().message.c_str());
            return;
        }
        game.pictures.apply(*replacement);
        game.table.records[3].setPicture(std::int32_t(colour & 0xFF));
        const Result<GameSaveReport, GameSaveError> saved = SaveGame(game);
        if (!saved.ok()) {
            state.SkipWithError(saved.error().error.message.c_str());
            return;
        }
        state.PauseTiming();
        archive.removeBackups();
        state.ResumeTiming();
    }
}

// The system's copy of `from` over `to`. Removed first: mingw-w64's copy_file takes
// any two files for the same one (Windows' stat has no inode numbers) and refuses to
// copy over an existing file.
void CopyOver(const fs::path &from, const fs::path &to) {
    fs::remove(to);
    fs::copy_file(from, to);
}

// The reference: the system's copy of the same file into the same folder.
void BM_CopyArchive(benchmark::State &state) {
    const BenchArchive &archive = Archive(int(state.range(0)));
    const fs::path copy = archive.folder() / "copy.N12";
    for (auto _ : state)
        CopyOver(archive.path(), copy);
    state.SetBytesProcessed(std::int64_t(state.iterations()) *
                            std::int64_t(fs::file_size(archive.path())));
}

// And of both files, for the window's save.
void BM_CopyBothFiles(benchmark::State &state) {
    const BenchArchive &archive = Archive(int(state.range(0)));
    const fs::path copy = archive.folder() / "copy.N12";
    const fs::path tableCopy = archive.folder() / "copy.12T";
    for (auto _ : state) {
        CopyOver(archive.path(), copy);
        CopyOver(archive.table(), tableCopy);
    }
}

BENCHMARK(BM_CopyArchive)->Arg(72)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAndSave)->Arg(72)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBothFiles)->Arg(72)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAndSaveWithTable)->Arg(72)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    using treasure::bench::Clock;
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"BM_ReplaceAndSave/72", "BM_CopyArchive/72", "picture set, 72 pictures / cp",
          Clock::Wall},
         {"BM_ReplaceAndSave/4000", "BM_CopyArchive/4000", "picture set, 4000 pictures / cp",
          Clock::Wall},
         {"BM_ReplaceAndSaveWithTable/72", "BM_CopyBothFiles/72",
          "window's save of both files, 72 pictures / cp of both", Clock::Wall},
         {"BM_ReplaceAndSaveWithTable/4000", "BM_CopyBothFiles/4000",
          "window's save of both files, 4000 pictures / cp of both", Clock::Wall}});
}
