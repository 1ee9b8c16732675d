// A save of the table and of the pictures replaced, failed at each of its steps in
// turn: both files and every backup are as they were, or both files are written, and
// a failure says truly which, if either, was written. Another program's change to
// the archive is merged picture by picture; one to the same picture is named.
#include "../data/save_fixture.h"
#include "../pictures/archive_fixture.h"
#include "session/game_save.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace treasure {
namespace {

using namespace treasure::testing;
using test::PatternPicture;

class GameSaveTest : public SafeSaveTest {
protected:
    void SetUp() override {
        SafeSaveTest::SetUp();
        m_archivePath = m_folder / "KAhou.N12";
        m_originalArchive = WritePictureArchive(
            {PatternPicture(0, 2, 2), PatternPicture(1, 4, 3, 6, 5), PatternPicture(2, 3, 3)});
        WriteFile(m_archivePath, m_originalArchive);
    }

    // A run of the editor on both files, with the steps of both saves.
    GameSession Open(const SaveSteps &steps = SaveSteps::System()) const {
        GameSession game;
        game.edition = Edition::Japanese;
        game.tables = std::make_shared<const CodeTables>(m_japanese);
        game.file = std::make_unique<EditDataFile>(m_file, steps);
        const Status loaded = game.file->LoadTreasureTable(m_japanese, game.edition, game.table);
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        const Status opened = game.archive.Open(m_archivePath);
        EXPECT_TRUE(opened.ok()) << opened.error().message;
        game.archiveFile = std::make_unique<ArchiveFile>(m_archivePath, steps);
        game.archiveFile->setLockPatience(std::chrono::milliseconds{0});
        game.file->setLockPatience(std::chrono::milliseconds{0});
        return game;
    }

    // Picture `number` filled with one colour, and treasure 2 given another picture:
    // a change to each file.
    static void Edit(GameSession &game, int number, std::uint32_t colour) {
        const Result<DecodedPicture> shown = game.archive.DecodePicture(number);
        ASSERT_TRUE(shown.ok());
        const DecodedPicture filled{
            shown->width, shown->height,
            std::vector<std::uint32_t>(shown->pixels.size(), 0xFF000000u | colour)};
        Result<PictureReplacement> replacement =
            game.pictures.replacement(game.archive, number, filled);
        ASSERT_TRUE(replacement.ok()) << replacement.error().message;
        game.pictures.apply(*replacement);
        game.table.records[2].setPicture(22);
    }

    // Every name of both files that a user looks at, with what it holds.
    std::map<fs::path, Bytes> atNames() const {
        std::map<fs::path, Bytes> found;
        for (const fs::path &target : {m_file, m_archivePath})
            for (int g = -1; g <= EditDataFile::OlderBackups; ++g) {
                fs::path name = target;
                if (g >= 0)
                    name += g == 0 ? ".bak" : ".bak." + std::to_string(g);
                if (fs::is_regular_file(name))
                    found[name] = ReadFile(name);
            }
        return found;
    }

    std::vector<fs::path> allLeftovers() const {
        std::vector<fs::path> found;
        for (const auto &entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".tmp" && entry.is_regular_file())
                found.push_back(entry.path());
        return found;
    }

    fs::path m_archivePath;
    Bytes m_originalArchive;
};

TEST_F(GameSaveTest, EachStepFailedInTurnLeavesBothFilesAsTheyWereOrBothWritten) {
    // What a save with nothing failed writes.
    Bytes savedTable;
    Bytes savedArchive;
    {
        GameSession game = Open();
        Edit(game, 1, 0x00AA55);
        Result<GameSaveReport, GameSaveError> saved = SaveGame(game);
        ASSERT_TRUE(saved.ok()) << saved.error().error.message;
        EXPECT_EQ(saved->pictures.written, std::vector<std::int32_t>{1});
        savedTable = ReadFile(m_file);
        savedArchive = ReadFile(m_archivePath);
        ASSERT_NE(savedTable, m_original);
        ASSERT_NE(savedArchive, m_originalArchive);
    }

    for (const bool undoFails : {false, true})
        for (int failing = 0;; ++failing) {
            SCOPED_TRACE("step " + std::to_string(failing) +
                         (undoFails ? ", and taking back fails" : ""));
            for (const auto &entry : fs::directory_iterator(m_folder))
                fs::remove_all(entry.path());
            WriteFile(m_file, m_original);
            WriteFile(m_archivePath, m_originalArchive);
            const std::map<fs::path, Bytes> before = atNames();

            std::optional<SaveStep::Kind> failed;
            const TestSteps steps = FailingStep(failing, undoFails, failed);
            GameSession game = Open(steps);
            Edit(game, 1, 0x00AA55);
            const Result<GameSaveReport, GameSaveError> saved = SaveGame(game);
            if (!failed) {
                ASSERT_TRUE(saved.ok()) << saved.error().error.message;
                break; // every step was failed once
            }
            if (saved.ok()) {
                // Only the clean-up after both replaces may fail: it says so, and the
                // next save removes what it left.
                EXPECT_TRUE(*failed == SaveStep::Kind::RemoveDropped ||
                            *failed == SaveStep::Kind::RemoveHeld);
                EXPECT_FALSE(saved->pictures.warnings.empty() && saved->table.warnings.empty());
                EXPECT_EQ(ReadFile(m_file), savedTable);
                EXPECT_EQ(ReadFile(m_archivePath), savedArchive);
                EXPECT_FALSE(game.pictures.hasUnsaved());
                continue;
            }
            const GameSaveError &error = saved.error();
            EXPECT_TRUE(error.withPictures);
            EXPECT_NE(error.error.message.find("injected failure"), std::string::npos)
                << error.error.message;
            // The edits stay, to be saved again.
            EXPECT_EQ(game.pictures.unsaved(), std::vector<std::int32_t>{1});
            EXPECT_TRUE(game.archive.isOpen());
            EXPECT_EQ(ReadFile(m_file), m_original);
            if (error.archiveWritten) {
                // The archive as it was is kept where the next save removes it, and
                // as the backup of this run's first save.
                EXPECT_TRUE(undoFails);
                EXPECT_EQ(ReadFile(m_archivePath), savedArchive);
                EXPECT_EQ(ReadFile(game.archiveFile->backupPath()), m_originalArchive);
            } else {
                EXPECT_TRUE(allLeftovers().empty());
                EXPECT_EQ(ReadFile(m_archivePath), m_originalArchive);
                if (!undoFails) {
                    EXPECT_EQ(atNames(), before);
                }
            }
        }
}

TEST_F(GameSaveTest, AnotherProgramsPicturesAreMergedAndTheSamePictureIsNamed) {
    struct Case {
        const char *name;
        int otherChanges; // the picture another program changes
        bool resize;      // and whether it changes its size
        GameSaveError::File failed;
        std::vector<std::int32_t> conflicts; // none: the save succeeds
    };
    const Case cases[] = {
        {"another picture", 2, false, GameSaveError::File::Archive, {}},
        {"the same picture", 1, false, GameSaveError::File::Archive, {1}},
        {"the same picture, resized", 1, true, GameSaveError::File::Archive, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto &entry : fs::directory_iterator(m_folder))
            fs::remove_all(entry.path());
        WriteFile(m_file, m_original);
        WriteFile(m_archivePath, m_originalArchive);
        GameSession game = Open();
        Edit(game, 1, 0x00AA55);

        Bytes other = m_originalArchive;
        const std::size_t at =
            std::size_t(test::GetInt32(other, test::IndexOffsetAt(c.otherChanges)));
        if (c.resize)
            test::PutInt32(other, at + test::DisplayHeightAt, 2);
        else
            other.at(at + PictureHeaderBytes) ^= 0xFF;
        const auto stamp = fs::last_write_time(m_archivePath);
        WriteFile(m_archivePath, other);
        fs::last_write_time(m_archivePath, stamp + std::chrono::seconds(2));

        const Result<GameSaveReport, GameSaveError> saved = SaveGame(game);
        if (c.otherChanges != 1) {
            ASSERT_TRUE(saved.ok()) << saved.error().error.message;
            EXPECT_TRUE(saved->pictures.changedOnDisk);
            PictureArchive disk;
            ASSERT_TRUE(disk.Open(m_archivePath).ok());
            // The other program's picture as it left it, this run's as replaced.
            EXPECT_EQ(disk.readShownRows(2).value(), [&] {
                PictureArchive theirs;
                EXPECT_TRUE(theirs.LoadFromBytes(other).ok());
                return theirs.readShownRows(2).value();
            }());
            EXPECT_EQ(disk.DecodePicture(1).value().pixels.front(), 0xFF00AA55u);
            EXPECT_EQ(ReadFile(game.archiveFile->backupPath()), other);
            continue;
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().failed, c.failed);
        EXPECT_EQ(saved.error().error.kind, ErrorKind::ChangedOnDisk);
        EXPECT_EQ(saved.error().pictureConflicts, c.conflicts);
        EXPECT_EQ(ReadFile(m_file), m_original);
        EXPECT_EQ(ReadFile(m_archivePath), other);
        if (!c.resize) {
            // Told to write over it, the save takes this run's picture.
            const Result<GameSaveReport, GameSaveError> again =
                SaveGame(game, {IfChangedOnDisk::Merge, IfChangedOnDisk::Overwrite});
            ASSERT_TRUE(again.ok()) << again.error().error.message;
            PictureArchive disk;
            ASSERT_TRUE(disk.Open(m_archivePath).ok());
            EXPECT_EQ(disk.DecodePicture(1).value().pixels.front(), 0xFF00AA55u);
            EXPECT_NE(ReadFile(m_file), m_original);
        }
    }
}

} // namespace
} // namespace treasure
