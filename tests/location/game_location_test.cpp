/*
 * Checks how the game's Windows paths are joined, chosen per edition and turned into local files,
 * without needing a real registry or documents folder. A fake location supplies the two base
 * folders, logs the registry lookups and marks converted paths, so LocateGame can be tested from
 * its inputs to its result. The join and the edition table are tested alone first, as the expected
 * full paths depend on both.
 */
#include "location/game_location.h"

#include <gtest/gtest.h>
#include <vector>

namespace treasure {
namespace {

// Answers as configured and remembers what it was asked.
class FakeLocation final : public GameLocation {
public:
    std::string documents;
    std::string installFolder;
    // Owns copies of the key and value, because the string views passed in need not outlive the
    // call.
    struct Query {
        std::uint32_t root;
        std::string key;
        std::string value;
    };
    std::vector<Query> queries;

    std::string GetDocumentsFolder() override { return documents; }
    std::string ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                   std::string_view valueName) override {
        queries.push_back({root, std::string(keyPath), std::string(valueName)});
        // Any non-empty key gets the same answer, so a wrong key shows up only in the recorded
        // queries.
        return keyPath.empty() ? std::string() : installFolder;
    }
    // Does no real translation: even an empty input gives a non-empty path, so an empty file path
    // in a result cannot have come from here.
    std::filesystem::path ToLocalPath(std::string_view windowsPath) override {
        return std::filesystem::path("local") / std::string(windowsPath);
    }
};

TEST(JoinWindowsPath, PutsExactlyOneBackslashBetween) {
    struct Case {
        std::string_view folder;
        std::string_view relative;
        std::string_view joined;
    };
    // Separators are trimmed on both sides of the seam, forward slashes included, while those
    // inside the folder stay: D:/Game/ gives D:/Game\Grp. An empty folder adds no backslash.
    const Case cases[] = {
        {"D:\\Game\\", "Grp\\KAhou.N12", "D:\\Game\\Grp\\KAhou.N12"},
        // The registry value without its final backslash once gave D:\GameGrp\KAhou.N12.
        {"D:\\Game", "Grp\\KAhou.N12", "D:\\Game\\Grp\\KAhou.N12"},
        {"D:\\Game\\\\", "\\Grp\\KAhou.N12", "D:\\Game\\Grp\\KAhou.N12"},
        {"D:/Game/", "Grp\\KAhou.N12", "D:/Game\\Grp\\KAhou.N12"},
        {"D:\\", "Grp\\KAhou.N12", "D:\\Grp\\KAhou.N12"},
        {"C:\\Users\\me\\Documents", "\\KOEI\\x", "C:\\Users\\me\\Documents\\KOEI\\x"},
        {"", "\\Grp\\KAhou.N12", "Grp\\KAhou.N12"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(JoinWindowsPath(c.folder, c.relative), c.joined)
            << c.folder << " + " << c.relative;
    }
}

TEST(PathsFor, NamesEachEditionsFileAndRegistryKey) {
    const EditionPaths japanese = PathsFor(Edition::Japanese);
    EXPECT_EQ(japanese.editDataRelative, "\\KOEI\\Nobunaga12\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(japanese.registryKey, "Software\\KOEI\\Nobunaga12PK\\Install");
    EXPECT_EQ(japanese.registryValue, "InstallInfo");

    const EditionPaths chinese = PathsFor(Edition::Chinese);
    EXPECT_EQ(chinese.editDataRelative, "\\KOEI\\Nobunaga12 Tc\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(chinese.registryKey, "Software\\KOEI\\Nobunaga12PK Tc\\Install");
    EXPECT_EQ(chinese.registryValue, "InstallInfo");
}

TEST(LocateGame, BuildsBothPathsFromDocumentsFolderAndRegistry) {
    FakeLocation location;
    location.documents = "C:\\Users\\me\\Documents";
    location.installFolder = "D:\\遊戲\\寶物 測試"; // no final backslash

    const GamePaths paths = LocateGame(location, Edition::Chinese);

    // Stops the test here on a wrong count, since the next lines index queries[0].
    ASSERT_EQ(location.queries.size(), 1u);
    EXPECT_EQ(location.queries[0].root, 0x80000001u);
    EXPECT_EQ(location.queries[0].key, "Software\\KOEI\\Nobunaga12PK Tc\\Install");
    EXPECT_EQ(location.queries[0].value, "InstallInfo");
    EXPECT_EQ(paths.documentsFolder, "C:\\Users\\me\\Documents");
    EXPECT_EQ(paths.EditDataPath,
              "C:\\Users\\me\\Documents\\KOEI\\Nobunaga12 Tc\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(paths.InstallFolder, "D:\\遊戲\\寶物 測試");
    EXPECT_EQ(paths.archivePath, "D:\\遊戲\\寶物 測試\\Grp\\KAhou.N12");
    EXPECT_EQ(paths.editDataFile, std::filesystem::path("local") / paths.EditDataPath);
    EXPECT_EQ(paths.archiveFile, std::filesystem::path("local") / paths.archivePath);
}

TEST(LocateGame, LeavesPathsEmptyWhereTheirFolderIsUnknown) {
    FakeLocation location; // neither a documents folder nor an install folder

    const GamePaths paths = LocateGame(location, Edition::Japanese);

    // The text keeps the original's bare relative path, but there is no file to open:
    // the caller reports it instead of creating folders below the current folder.
    EXPECT_EQ(paths.EditDataPath, "\\KOEI\\Nobunaga12\\EDIT\\SETDATA\\KDATA000.12T");
    // The file path is what tells the caller the folder is unknown, as EditDataPath is not empty
    // here.
    EXPECT_TRUE(paths.editDataFile.empty());
    EXPECT_TRUE(paths.InstallFolder.empty());
    // Unlike EditDataPath, the archive's text is left empty too when its folder is missing.
    EXPECT_TRUE(paths.archivePath.empty());
    EXPECT_TRUE(paths.archiveFile.empty());
}

} // namespace
} // namespace treasure
