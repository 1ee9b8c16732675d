/*
 * Checks the Wine prefix builder by round trip: the builder writes a registry, drive links and
 * game files into a temporary folder, and the location module's own readers must find the same
 * values and files there. One test covers registry text, the other how Windows paths turn into
 * local ones. Each test gets a fresh root, removed afterwards, so drive links and registry entries
 * do not carry over.
 */
#include "location/game_location.h"
#include "location/wine_location.h"
#include "location/wine_registry.h"
#include "support/wine_prefix_builder.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace treasure {
namespace {

namespace fs = std::filesystem;

class WinePrefixBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("treasure-builder-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path m_root;
};

// Whatever the builder writes, the registry reader gives back as it was given.
TEST_F(WinePrefixBuilderTest, RegistryReadsBackWhatWasWritten) {
    const WinePrefixBuilder builder(m_root / "prefix", "C:\\users\\me\\My \"Documents\"");
    // The awkward cases for quoting: empty text, quotes inside a name, and a value ending in a
    // backslash, which unescaped would swallow the closing quote.
    const std::vector<UserRegValue> more = {
        {"Software\\Test\\Values", "Empty", ""},
        {"Software\\Test\\Values", "Quoted", "say \"hi\" \\ back\\slash [x]"},
        {"Software\\Test\\Other Key", "With \"quotes\"", "C:\\"},
    };
    builder.writeRegistry({{Edition::Japanese, "C:\\Game\\"}, {Edition::Chinese, "D:\\Tc"}}, more,
                          "a note");

    const auto registry = WineRegistry::Load(builder.registryFile());
    ASSERT_TRUE(registry.ok()) << registry.error().message;
    // A missing value gives nullopt, which equals no string, so a lost "Empty" entry fails instead
    // of passing as "".
    const auto text = [&](std::string_view key, std::string_view name) {
        const RegistryValue *value = registry->find(key, name);
        return value ? RegistryText(*value) : std::nullopt;
    };
    EXPECT_EQ(text(PathsFor(Edition::Japanese).registryKey, "InstallInfo"), "C:\\Game\\");
    EXPECT_EQ(text(PathsFor(Edition::Chinese).registryKey, "InstallInfo"), "D:\\Tc");
    for (const UserRegValue &value : more)
        EXPECT_EQ(text(value.key, value.name), value.text) << value.name;
    EXPECT_EQ(WineLocation(builder.root()).GetDocumentsFolder(), builder.documentsFolder());

    // Text Wine would store as escapes is refused, not written wrong.
    EXPECT_THROW(builder.writeRegistry({{Edition::Chinese, "D:\\遊戲"}}), std::invalid_argument);
}

TEST_F(WinePrefixBuilderTest, WindowsPathsLandBehindTheDrivesLinks) {
    const WinePrefixBuilder builder(m_root / "prefix");
    const fs::path elsewhere = m_root / "elsewhere";
    fs::create_directories(elsewhere);
    builder.linkDrive('D', elsewhere);
    builder.linkDrive('c', "../drive_c"); // again: the old link is replaced

    const fs::path driveC = builder.root() / "drive_c";
    struct Case {
        std::string_view windows;
        fs::path local;
    };
    const Case cases[] = {
        {"C:", driveC},
        {"c:\\Games\\\\Grp\\", driveC / "Games" / "Grp"},
        {"D:\\遊戲\\KAhou.N12", elsewhere / fs::path(u8"遊戲") / "KAhou.N12"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(builder.localPath(c.windows), c.local) << c.windows;

    // Refused in turn: nothing, no drive, a network share, a path relative to the drive's current
    // folder, and a drive never linked.
    for (std::string_view bad : {"", "Grp\\KAhou.N12", "\\\\server\\share", "C:Games", "E:\\x"})
        EXPECT_THROW(builder.localPath(bad), std::invalid_argument) << bad;

    // The game's files go where the location module looks for them.
    builder.writeRegistry({{Edition::Chinese, "D:\\Tc"}});
    builder.writeEditData(Edition::Chinese, std::string_view("data"));
    builder.writeArchive("D:\\Tc", std::string_view("pictures"));
    WineLocation location(builder.root());
    const GamePaths paths = LocateGame(location, Edition::Chinese);
    // Compares the files themselves, since the two paths may be spelled differently through the
    // links; both must exist.
    EXPECT_TRUE(fs::equivalent(paths.editDataFile, builder.editDataFile(Edition::Chinese)));
    EXPECT_TRUE(fs::equivalent(paths.archiveFile, elsewhere / "Tc" / "Grp" / "KAhou.N12"));
}

} // namespace
} // namespace treasure
