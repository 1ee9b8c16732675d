// Saving the archive among other programs: every way a save can fail leaves the
// archive, its backups and the run's changes as they were; another program's change
// to other pictures is kept, one to the same picture is a conflict.
#include "../data/data_fixture.h"
#include "../data/test_steps.h"
#include "archive_fixture.h"
#include "data/file_lock.h"
#include "pictures/archive_file.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace treasure {
namespace {

namespace fs = std::filesystem;
using test::PatternPicture;
using testing::Bytes;
using testing::ReadFile;
using testing::WriteFile;

// Picture 1's pixels, as another program or this run would write them: one colour.
DecodedPicture Filled(std::uint32_t colour) {
    // 4 x 3 is the size picture 1 shows in the archive SetUp writes, hence 12 pixels without row
    // padding. The top byte is 0xFF, as decoding yields it, so the result can be compared with
    // DecodePicture's pixels as it is.
    return DecodedPicture{4, 3, std::vector<std::uint32_t>(12, 0xFF000000u | colour)};
}

// `bytes` with picture `number`'s first stored pixel given another colour.
Bytes WithFirstPixel(Bytes bytes, int number, std::uint8_t blue) {
    // The index entry holds the offset of the picture's block, and the pixels start
    // PictureHeaderBytes into it. Blue is a pixel's lowest byte and comes first; PatternPixel
    // makes it 0 at x = 0, so any value but 0 is a real change.
    bytes.at(std::size_t(test::GetInt32(bytes, test::IndexOffsetAt(number))) +
             std::size_t(PictureHeaderBytes)) = blue;
    return bytes;
}

// Each test starts from a fresh three-picture archive, opens a Run on it, replaces picture 1 in
// memory and then lets the disk change behind the run's back before saving. The helpers look at
// the folder directly, so the checks do not rest on what the save reports.
class ArchiveSave : public testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        m_path = m_folder / "KAhou.N12";
        // Picture 1 is stored as 6 x 5 but shows only 4 x 3, so a save that ignored the row length
        // or touched the hidden pixels would give other bytes. The other two have no padding.
        m_original = WritePictureArchive(
            {PatternPicture(0, 2, 2), PatternPicture(1, 4, 3, 6, 5), PatternPicture(2, 3, 3)});
        WriteFile(m_path, m_original);
    }

    // A run of the editor on the archive, with picture `number` replaced.
    struct Run {
        PictureArchive archive;
        PictureChanges changes;
        // The file is built on these steps and still follows a setBefore made later, so they are
        // declared ahead of it and are destroyed after it.
        testing::TestSteps steps;
        std::unique_ptr<ArchiveFile> file;
    };
    // The Run lives on the heap, so the address of its steps stays the same when it is handed to
    // the test. A failed open is reported with EXPECT, since ASSERT cannot be used in a function
    // that returns a value.
    std::unique_ptr<Run> Open() {
        auto run = std::make_unique<Run>();
        EXPECT_TRUE(run->archive.Open(m_path).ok());
        run->file = std::make_unique<ArchiveFile>(m_path, run->steps);
        // With no patience a lock held elsewhere fails the save at once instead of slowing the
        // test.
        run->file->setLockPatience(std::chrono::milliseconds{0});
        return run;
    }
    // Works in memory only: the replacement is worked out against the open archive and then
    // applied to the run's changes. The disk sees nothing of it until save.
    static void Replace(Run &run, std::uint32_t colour) {
        Result<PictureReplacement> replacement =
            run.changes.replacement(run.archive, 1, Filled(colour));
        ASSERT_TRUE(replacement.ok()) << replacement.error().message;
        run.changes.apply(*replacement);
    }
    // Another program's write, which the file's time shows even within one tick of
    // the file system's clock.
    void writeAsAnotherProgram(const Bytes &bytes) const {
        // Taken before the write, so the new time is two seconds past the one the file had until
        // then, however fast the test runs.
        const auto before = fs::last_write_time(m_path);
        WriteFile(m_path, bytes);
        fs::last_write_time(m_path, before + std::chrono::seconds(2));
    }

    // Gives nothing for a missing file and for a folder alike. A removed archive therefore
    // compares equal before and after a save, and a folder in the backup's place does not count as
    // a backup.
    std::optional<Bytes> contents(const fs::path &file) const {
        if (!fs::is_regular_file(file))
            return std::nullopt;
        return ReadFile(file);
    }
    // Generation 0 is "KAhou.N12.bak", generation 1 "KAhou.N12.bak.1". The suffix is added with
    // +=, because /= would make it a file inside a folder.
    fs::path backup(int generation) const {
        fs::path backup = m_path;
        backup += generation == 0 ? ".bak" : ".bak." + std::to_string(generation);
        return backup;
    }
    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> found;
        for (const auto &entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".tmp")
                found.push_back(entry.path());
        return found;
    }

    fs::path m_path;
    Bytes m_original;
};

// Runs every case through the same steps: restore the archive, open, replace picture 1, cause the
// failure, save, and compare the folder and the run with their state just before the save.
TEST_F(ArchiveSave, EveryFailureLeavesTheArchiveTheBackupsAndTheChangesAsTheyWere) {
    struct Failure {
        const char *name;
        // Done between the run's replacement and its save.
        std::function<void(Run &)> make;
        ErrorKind kind;
        std::string message;
        IfChangedOnDisk ifChanged = IfChangedOnDisk::Merge;
    };
    // Outside the table, so that the lock taken in a case's function is still held while save
    // runs; the end of the loop lets it go.
    std::optional<FileLock> held;
    const Failure failures[] = {
        {"another program holds the lock",
         [&](Run &) { held = FileLock::TryAcquire(m_path).value(); }, ErrorKind::Locked, ""},
        {"marked read-only",
         [&](Run &) {
             fs::permissions(m_path, fs::perms::owner_read | fs::perms::group_read |
                                         fs::perms::others_read);
         },
         ErrorKind::ReadOnly, "the file is marked read-only"},
#ifndef _WIN32
        // Windows removes no file that a program holds open, as the run holds it.
        {"removed", [&](Run &) { fs::remove(m_path); }, ErrorKind::NotFound,
         "the file is not there any more"},
#endif
        {"cut short by another program",
         [&](Run &) { writeAsAnotherProgram(Bytes(m_original.begin(), m_original.begin() + 80)); },
         ErrorKind::BadData, "a damaged archive is not written"},
        {"another picture damaged by another program",
         [&](Run &) {
             Bytes bytes = m_original;
             // Picture 2's index entry is at 28 + 20 * 2 = 68; its block's DisplayHeight goes from
             // 3 to 0. The run never touched this picture, yet the save must refuse.
             test::PutInt32(bytes,
                            std::size_t(test::GetInt32(bytes, test::IndexOffsetAt(2))) +
                                test::DisplayHeightAt,
                            0);
             writeAsAnotherProgram(bytes);
         },
         ErrorKind::BadData, "picture 2: DisplayHeight is 0"},
        {"the same picture changed by another program",
         [&](Run &) { writeAsAnotherProgram(WithFirstPixel(m_original, 1, 7)); },
         ErrorKind::ChangedOnDisk, "changed the same picture 1 as this one"},
        {"the picture's size changed by another program, even to overwrite",
         [&](Run &) {
             Bytes bytes = m_original;
             // Shows 4 x 2 instead of 4 x 3, so the run's 12 pixels no longer fit and even
             // Overwrite has to refuse.
             test::PutInt32(bytes,
                            std::size_t(test::GetInt32(bytes, test::IndexOffsetAt(1))) +
                                test::DisplayHeightAt,
                            2);
             writeAsAnotherProgram(bytes);
         },
         ErrorKind::ChangedOnDisk, "changed the size of picture 1", IfChangedOnDisk::Overwrite},
        {"the picture taken out by another program",
         [&](Run &) { writeAsAnotherProgram(WritePictureArchive({PatternPicture(0, 2, 2)})); },
         ErrorKind::ChangedOnDisk, "changed the size of picture 1 or took it out"},
        {"any change, when told to refuse one",
         [&](Run &) { writeAsAnotherProgram(WithFirstPixel(m_original, 2, 7)); },
         ErrorKind::ChangedOnDisk, "changed on the disk by another program",
         IfChangedOnDisk::Refuse},
        {"a folder where the backup goes", [&](Run &) { fs::create_directory(backup(0)); },
         ErrorKind::Io, "is in the way of the backup copies"},
        {"the replace fails",
         [&](Run &run) {
             // Only the Replace step fails; the steps ahead of it really run, so the checks below
             // also cover the clearing up of what they made.
             run.steps.setBefore([](const SaveStep &step, int) {
                 return step.kind == SaveStep::Kind::Replace
                            ? Status(Error{"the disk is full", ErrorKind::Io})
                            : Status();
             });
         },
         ErrorKind::Io, "the disk is full"},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.name);
        // The case before may have removed, cut or altered the archive, or put a folder where the
        // backup goes; remove_all clears a file and a folder alike.
        WriteFile(m_path, m_original);
        fs::remove_all(backup(0));
        std::unique_ptr<Run> run = Open();
        Replace(*run, 0x00AA55);
        failure.make(*run);
        // Read after the failure was caused: what must survive is the other program's version, not
        // the original.
        const std::optional<Bytes> before = contents(m_path);

        const Result<ArchiveSaveReport> saved =
            run->file->save(run->archive, run->changes, failure.ifChanged);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, failure.kind) << saved.error().message;
        // Searching backwards from position 0 can match only there, so this tests that the message
        // starts with the path.
        EXPECT_EQ(saved.error().message.rfind("\"" + PathText(m_path) + "\" was not saved: ", 0),
                  0u)
            << saved.error().message;
        EXPECT_NE(saved.error().message.find(failure.message), std::string::npos)
            << saved.error().message;
        EXPECT_EQ(contents(m_path), before);
        EXPECT_FALSE(contents(backup(0)).has_value());
        EXPECT_FALSE(fs::exists(backup(1)));
        EXPECT_TRUE(leftovers().empty());
        EXPECT_EQ(run->changes.unsaved(), std::vector<std::int32_t>{1});
        // The run goes on with its archive, read again where the save had let it go.
        EXPECT_TRUE(run->archive.isOpen());

        // Both would stop the next case from writing the archive. The error code is ignored
        // because the file is not there after the "removed" case, where the other overload would
        // throw.
        held.reset();
        std::error_code ignored;
        fs::permissions(m_path, fs::perms::owner_write, fs::perm_options::add, ignored);
    }
}

TEST_F(ArchiveSave, AnotherProgramsChangeToAnotherPictureIsKeptAndBackedUp) {
    std::unique_ptr<Run> run = Open();
    Replace(*run, 0x00AA55);
    const Bytes theirs = WithFirstPixel(m_original, 2, 7);
    writeAsAnotherProgram(theirs);

    const Result<ArchiveSaveReport> saved = run->file->save(run->archive, run->changes);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_TRUE(saved->changedOnDisk);
    EXPECT_TRUE(saved->keptOtherVersion);
    EXPECT_EQ(ReadFile(backup(0)), theirs);
    // Theirs, with this run's colours in picture 1's pixels shown (4 x 3 of rows of 6).
    Bytes expected = theirs;
    const std::size_t block =
        std::size_t(test::GetInt32(m_original, test::IndexOffsetAt(1))) + PictureHeaderBytes;
    // Colour 0x00AA55 is stored as 55 AA 00, blue first. The last pixel shown, x = 3 and y = 2, is
    // at (2 * 6 + 3) * 4 = 60 bytes into the block. The fourth bytes and the padding stay as the
    // other program left them.
    for (std::size_t y = 0; y < 3; ++y)
        for (std::size_t x = 0; x < 4; ++x)
            for (const auto &[channel, value] :
                 {std::pair{0, 0x55}, std::pair{1, 0xAA}, std::pair{2, 0x00}})
                expected[block + (y * 6 + x) * 4 + std::size_t(channel)] = std::uint8_t(value);
    EXPECT_EQ(ReadFile(m_path), expected);
    EXPECT_EQ(run->archive.DecodePicture(1)->pixels, Filled(0x00AA55).pixels);
}

TEST_F(ArchiveSave, OverwriteTakesThisRunsPixelsAndKeepsTheOtherProgramsAsTheBackup) {
    std::unique_ptr<Run> run = Open();
    Replace(*run, 0x00AA55);
    // The other program changed the fourth byte too, which is not this run's to write.
    Bytes theirs = WithFirstPixel(m_original, 1, 7);
    const std::size_t fourth =
        std::size_t(test::GetInt32(m_original, test::IndexOffsetAt(1))) + PictureHeaderBytes + 3;
    theirs[fourth] = 0x99;
    writeAsAnotherProgram(theirs);

    // The default refuses the conflict, and the same run can then save with Overwrite: the refusal
    // cost it neither its archive nor its changes.
    ASSERT_FALSE(run->file->save(run->archive, run->changes).ok());
    const Result<ArchiveSaveReport> saved =
        run->file->save(run->archive, run->changes, IfChangedOnDisk::Overwrite);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(run->archive.DecodePicture(1)->pixels, Filled(0x00AA55).pixels);
    EXPECT_EQ(ReadFile(m_path).at(fourth), 0x99);
    EXPECT_EQ(ReadFile(backup(0)), theirs);
    // What was written is what the run now knows the disk holds.
    EXPECT_FALSE(run->changes.hasUnsaved());
    // The same colour again equals what the disk now holds, so it does not count as a change.
    Replace(*run, 0x00AA55);
    EXPECT_FALSE(run->changes.hasUnsaved());
}

// After run r, generation g holds the archive as run r - g found it: after run 1, ".bak" is what
// run 1 found and ".bak.1" the original. Each save uses a colour of its own, so a backup in the
// wrong place shows.
TEST_F(ArchiveSave, BackupsMoveOnAGenerationPerRunAndTheOldestIsDropped) {
    std::vector<Bytes> foundByRun;
    for (int round = 0; round < ArchiveFile::OlderBackups + 3; ++round) {
        SCOPED_TRACE("run " + std::to_string(round));
        foundByRun.push_back(ReadFile(m_path));
        std::unique_ptr<Run> run = Open();
        Replace(*run, 0x010101u * std::uint32_t(round + 1));
        ASSERT_TRUE(run->file->save(run->archive, run->changes).ok());
        // A second save of the same run keeps the backups as they are.
        Replace(*run, 0xFEFEFEu - std::uint32_t(round));
        ASSERT_TRUE(run->file->save(run->archive, run->changes).ok());

        for (int generation = 0; generation <= ArchiveFile::OlderBackups; ++generation) {
            ASSERT_EQ(run->file->backupPath(generation), backup(generation));
            if (generation > round)
                EXPECT_FALSE(fs::exists(backup(generation))) << generation;
            else
                EXPECT_EQ(ReadFile(backup(generation)), foundByRun[std::size_t(round - generation)])
                    << generation;
        }
        EXPECT_FALSE(fs::exists(backup(ArchiveFile::OlderBackups + 1)));
    }
    // The oldest kept is the archive as the third run found it: the first two are gone.
    EXPECT_NE(ReadFile(backup(ArchiveFile::OlderBackups)), m_original);
}

#ifndef _WIN32
// Replacing the link itself would leave a plain file at m_path and the game's file unchanged. The
// backup and the lock belong beside the file the link names, so the paths are spelled out here
// instead of using backup().
TEST_F(ArchiveSave, ALinkStaysALinkAndTheFileItNamesIsWritten) {
    const fs::path game = m_folder / "game";
    fs::create_directory(game);
    fs::rename(m_path, game / "KAhou.N12");
    fs::create_symlink(game / "KAhou.N12", m_path);

    std::unique_ptr<Run> run = Open();
    Replace(*run, 0x00AA55);
    const Result<ArchiveSaveReport> saved = run->file->save(run->archive, run->changes);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_TRUE(fs::is_symlink(m_path));
    EXPECT_EQ(ReadFile(game / "KAhou.N12.bak"), m_original);
    EXPECT_TRUE(fs::exists(game / "KAhou.N12.lock"));
    EXPECT_NE(ReadFile(game / "KAhou.N12"), m_original);
}
#endif

} // namespace
} // namespace treasure
