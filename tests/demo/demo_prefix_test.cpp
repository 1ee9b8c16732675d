// The demo prefix as the editor meets it: found through its user.reg, its edit-data
// files loaded with the real code tables, its archive opened and every picture decoded.

#include "data/edit_data_file.h"
#include "demo_pictures.h"
#include "demo_prefix.h"
#include "demo_treasures.h"
#include "location/game_location.h"
#include "pictures/picture_archive.h"
#include "text/gbk_text.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <set>

namespace treasure::demo {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so no byte is translated. A path that cannot be opened
// gives an empty vector, not an error.
std::vector<char> FileBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One prefix is written for the whole suite and shared. Tests that need to write elsewhere use
// sibling folders named after it with a suffix, so the shared files stay as the setup left them.
class DemoPrefixTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // ctest runs every test in a process of its own, two at a time with -j2: each
        // process needs a folder no other one is writing or removing.
        SPrefix = fs::temp_directory_path() /
                  ("treasure-demo-test-" + std::to_string(std::random_device{}()));
        // Clears whatever an earlier run may have left under the same random number, because
        // WriteDemoPrefix refuses a folder holding files it did not write. Removing a path that
        // does not exist is no error.
        fs::remove_all(SPrefix);
        const Status status = WriteDemoPrefix(SPrefix);
        ASSERT_TRUE(status.ok()) << status.error().message;
    }
    static void TearDownTestSuite() { fs::remove_all(SPrefix); }

    // Static because the suite setup runs before any fixture object exists, and each test gets a
    // fresh object.
    static fs::path SPrefix;
};

fs::path DemoPrefixTest::SPrefix;

struct EditionCase {
    Edition edition;
    const char *name;
};
// The name goes into the failure trace, since each edition runs through the same checks in one
// test.
const EditionCase Editions[] = {{Edition::Japanese, "Japanese"}, {Edition::Chinese, "Chinese"}};

TEST_F(DemoPrefixTest, EditDataFilesHoldTheDemoTreasures) {
    for (const EditionCase &c : Editions) {
        SCOPED_TRACE(c.name);
        const fs::path path = DemoEditDataFile(SPrefix, c.edition);
        EXPECT_EQ(fs::file_size(path), TableBytes);

        const LoadedCodeTables loaded = LoadCodeTables(c.edition, TREASURE_TABLE_FOLDER);
        // Fatal on failure, because the tables are dereferenced on the next line.
        ASSERT_TRUE(loaded.report.complete()) << loaded.report.describeProblems();
        const CodeTables &tables = *loaded.tables;
        EditDataFile file(path);
        TreasureTable table;
        const Status status = file.LoadTreasureTable(tables, c.edition, table);
        ASSERT_TRUE(status.ok()) << status.error().message;

        EXPECT_EQ(table.header, DefaultHeaderText);
        const auto treasures = DemoTreasures();
        // Fatal on a wrong count, because the loop below uses record indexes to look into the
        // treasure list. The cast gives both sides the same type.
        ASSERT_EQ(table.TreasureCount(), static_cast<std::int16_t>(treasures.size()));
        // The treasures must fill the table from record 0 without a gap, in list order: three
        // treasures would give 0, 1, 2.
        std::vector<int> expectedIndexes(treasures.size());
        for (std::size_t i = 0; i < treasures.size(); ++i)
            expectedIndexes[i] = static_cast<int>(i);
        EXPECT_EQ(table.usedIndexes(), expectedIndexes);

        // Every value lies where the window has an option for it.
        int disabled = 0;
        for (int i : table.usedIndexes()) {
            const TreasureRecord &r = table.records[static_cast<std::size_t>(i)];
            SCOPED_TRACE(i);
            EXPECT_GE(r.Category(), 0);
            EXPECT_LE(r.Category(), 35);
            EXPECT_GE(r.Grade(), 1);
            EXPECT_LE(r.Grade(), 10);
            EXPECT_GE(r.Origin(), 0);
            EXPECT_LE(r.Origin(), 2);
            // Tactic has a hole in its range: 29 and 34 pass, while 30 to 33 and 35 fail.
            EXPECT_TRUE((r.Tactic() >= 0 && r.Tactic() <= 29) || r.Tactic() == 34);
            EXPECT_NE(r.OpaqueValue1(), 0);
            // The comparison adds 1 for a record whose Enabled is 0 and nothing otherwise. The
            // counter starts again for each edition.
            disabled += r.Enabled() == 0;
            // Record i was written from treasure i, so one index serves both.
            const DemoTreasure &t = treasures[static_cast<std::size_t>(i)];
            EXPECT_EQ(r.Picture(), DemoPictureNumber(t.category, t.pictureVariant));
            // The name reads back through the editor's own conversions as it was written.
            const ByteString gbk = c.edition == Edition::Japanese ? SjisToGbk(tables, r.Name())
                                                                  : Big5ToGbk(tables, r.Name());
            const std::string_view expected =
                c.edition == Edition::Japanese ? t.japaneseName : t.chineseName;
            // The converted name may carry zero bytes after its text, so it is cut at the first
            // one: two Chinese characters take four GBK bytes, and substr(0, 4) keeps just those.
            // Without a zero byte, find gives npos and the whole name is kept.
            EXPECT_EQ(text::GbkToUtf8(gbk.substr(0, gbk.find('\0'))), expected);
        }
        EXPECT_EQ(disabled, 1);
    }
}

TEST_F(DemoPrefixTest, BothArchivesOpenAndEveryPictureDecodes) {
    for (const EditionCase &c : Editions) {
        SCOPED_TRACE(c.name);
        PictureArchive archive;
        const Status status = archive.Open(DemoArchiveFile(SPrefix, c.edition));
        ASSERT_TRUE(status.ok()) << status.error().message;
        EXPECT_GE(archive.PictureCount(), 60);

        std::set<std::pair<int, int>> sizes;
        // Decodes by number from 0 to the count less one, so a single broken picture fails the
        // test and its number is in the message.
        for (std::int32_t n = 0; n < archive.PictureCount(); ++n) {
            const auto picture = archive.DecodePicture(n);
            ASSERT_TRUE(picture.ok()) << n << ": " << picture.error().message;
            // Allows 93 to 99 pixels each way.
            EXPECT_NEAR(picture->width, 96, 3) << n;
            EXPECT_NEAR(picture->height, 96, 3) << n;
            // The set keeps distinct sizes only, so more than one entry at the end means that at
            // least two pictures differ.
            sizes.insert({picture->width, picture->height});
        }
        EXPECT_GT(sizes.size(), 1u) << "a few pictures differ in size";

        // Each treasure shows a picture the archive holds.
        for (const DemoTreasure &t : DemoTreasures())
            EXPECT_LT(DemoPictureNumber(t.category, t.pictureVariant), archive.PictureCount());
    }
}

TEST_F(DemoPrefixTest, TheLocationLayerFindsTheFilesThroughUserReg) {
    // Set before the location is created, so the demo prefix is in place whenever the variable is
    // read. The last argument replaces a value inherited from the user's environment.
    ASSERT_EQ(setenv("WINEPREFIX", SPrefix.c_str(), 1), 0);
    const std::unique_ptr<GameLocation> location = CreatePlatformLocation();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->GetDocumentsFolder(), DemoDocumentsFolder);

    const struct {
        Edition edition;
        std::string_view installFolder;
        std::string_view archivePath;
    } cases[] = {
        {Edition::Japanese, JapaneseInstallFolder, "C:\\KOEI\\Nobunaga12PK\\Grp\\KAhou.N12"},
        // No final backslash in the registry: the join adds exactly one.
        {Edition::Chinese, ChineseInstallFolder,
         "C:\\Program Files (x86)\\KOEI\\Nobunaga12PK Tc\\Grp\\KAhou.N12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edition));
        const GamePaths paths = LocateGame(*location, c.edition);
        EXPECT_EQ(paths.InstallFolder, c.installFolder);
        EXPECT_EQ(paths.archivePath, c.archivePath);
        // Both files must exist before the comparisons below, since fs::equivalent throws for a
        // missing file.
        ASSERT_TRUE(fs::exists(paths.editDataFile)) << paths.editDataFile;
        ASSERT_TRUE(fs::exists(paths.archiveFile)) << paths.archiveFile;
        // Compares the files themselves, not the spelling of their paths, so a route through the
        // drive link and one through drive_c count as equal.
        EXPECT_TRUE(fs::equivalent(paths.editDataFile, DemoEditDataFile(SPrefix, c.edition)));
        EXPECT_TRUE(fs::equivalent(paths.archiveFile, DemoArchiveFile(SPrefix, c.edition)));
    }
    // The environment belongs to the whole process, so the variable is taken out again for tests
    // that run after this one.
    unsetenv("WINEPREFIX");
}

TEST_F(DemoPrefixTest, WritingAgainGivesTheSameBytes) {
    // A sibling of the shared prefix, not a folder inside it.
    const fs::path again = SPrefix.string() + "-again";
    fs::remove_all(again);
    const Status status = WriteDemoPrefix(again);
    ASSERT_TRUE(status.ok()) << status.error().message;
    // The paths are made relative because joining an absolute path with the / operator would drop
    // the prefix on its left.
    const fs::path files[] = {"user.reg", DemoEditDataFile("", Edition::Japanese).relative_path(),
                              DemoEditDataFile("", Edition::Chinese).relative_path(),
                              DemoArchiveFile("", Edition::Japanese).relative_path(),
                              DemoArchiveFile("", Edition::Chinese).relative_path()};
    for (const fs::path &file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(FileBytes(SPrefix / file), FileBytes(again / file));
    }
    // Reads the link's own text without following it. The target is relative to dosdevices, so it
    // leads to the drive_c of the same prefix wherever that folder lies.
    EXPECT_EQ(fs::read_symlink(again / "dosdevices" / "c:"), "../drive_c");
    // Over an existing prefix the link is replaced, not an error.
    EXPECT_TRUE(WriteDemoPrefix(again).ok());
    fs::remove_all(again);
}

TEST_F(DemoPrefixTest, AnotherWinePrefixIsRefusedAndLeftAlone) {
    const fs::path foreign = SPrefix.string() + "-foreign";
    fs::remove_all(foreign);
    fs::create_directories(foreign);
    const std::string reg = "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\n";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // WriteDemoPrefix looks at them.
    std::ofstream(foreign / "user.reg", std::ios::binary) << reg;

    const Status status = WriteDemoPrefix(foreign);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().message.find("not a demo prefix"), std::string::npos)
        << status.error().message;
    EXPECT_EQ(FileBytes(foreign / "user.reg"), std::vector<char>(reg.begin(), reg.end()));
    // A refusal must come before any folder is made, not only before user.reg is touched.
    EXPECT_FALSE(fs::exists(foreign / "drive_c"));
    fs::remove_all(foreign);
}

TEST_F(DemoPrefixTest, AFileItDidNotWriteIsNeverOverwritten) {
    // Files a user put in the folder, or treasures saved into the demo since: the
    // whole run is refused before anything is written.
    struct Case {
        const char *name;
        // True writes a complete demo first, so that the user's bytes replace one of its files;
        // false starts from an empty place.
        bool demoFirst;
        fs::path file;
    };
    const Case cases[] = {
        {"edit-data file in a new folder", false, DemoEditDataFile("", Edition::Japanese)},
        {"archive in a new folder", false, DemoArchiveFile("", Edition::Chinese)},
        {"treasures saved into the demo", true, DemoEditDataFile("", Edition::Chinese)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses the same folder, so it is removed before and after.
        const fs::path prefix = SPrefix.string() + "-own";
        fs::remove_all(prefix);
        if (c.demoFirst) {
            ASSERT_TRUE(WriteDemoPrefix(prefix).ok());
        }
        const fs::path own = prefix / c.file.relative_path();
        fs::create_directories(own.parent_path());
        const std::string bytes = "the user's own bytes";
        // Opening for output truncates, so in the demoFirst case nothing of the demo's own file
        // remains.
        std::ofstream(own, std::ios::binary) << bytes;

        const Status status = WriteDemoPrefix(prefix);
        ASSERT_FALSE(status.ok());
        // The message must name the full path of the file in the way.
        EXPECT_NE(status.error().message.find(own.string()), std::string::npos)
            << status.error().message;
        EXPECT_EQ(FileBytes(own), std::vector<char>(bytes.begin(), bytes.end()));
        // With no demo written first, user.reg must be absent, which shows that the refused run
        // had not begun writing. In the demoFirst case it is there from the first run.
        EXPECT_EQ(fs::exists(prefix / "user.reg"), c.demoFirst);
        fs::remove_all(prefix);
    }
}

} // namespace
} // namespace treasure::demo
