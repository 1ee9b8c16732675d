#include "home_test.h"
#include "launcher_fixtures.h"
#include "location/prefix_discovery.h"

#include <gtest/gtest.h>
#include <random>

namespace treasure {
namespace {

namespace fs = std::filesystem;

// A home holding the launchers' files as the launchers write them
// (fixtures/launchers/home, README.md there), and a prefix holding the game at each
// place they name.
class LauncherHome : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        testing::InstallLauncherHome(m_home->root());
    }
};

TEST_F(LauncherHome, FindsEveryPrefixTheLaunchersFilesName) {
    struct Expected {
        const char *folder; // below the home
        const char *launcher;
        const char *name;
    };
    const Expected expected[] = {
        // Listed by config/config.vdf only, as older Steam clients keep their libraries.
        {"Steam Library 2/steamapps/compatdata/1306270/pfx", "Steam",
         "NOBUNAGA'S AMBITION: Kakushin with Power Up Kit"},
        // In the folder data.yml names; known by the name bottle.yml gives, escaped there.
        {"ゲーム/Bottles/信長の野望12", "Bottles", "信長の野望12"},
        // A bottle of its own folder, which only library.yml names.
        {"Games/Custom Bottles/N12 Tc", "Bottles", "信長之野望12 繁體中文版"},
        // Lutris' files in name order: a prefix escaped and folded, escaped, folded.
        {"Games/信長の野望・革新 パワーアップキット (Power Up Kit) installed from the original "
         "discs",
         "Lutris", "kakushin"},
        {"Games/信長の野望12", "Lutris", "nobunaga-12"},
        {"Games/Sengoku strategy collection/Nobunaga no Yabou 12 Kakushin with Power Up Kit",
         "Lutris", "nobunaga-12-pk"},
        // The older place of Lutris' files; CRLF.
        {"Games/Nobunaga 12 Tc", "Lutris", "nobunaga-12-tc"},
        // Heroic's games by their titles from its installed-games files.
        {"Games/Heroic/Prefixes/default/1453375253", "Heroic",
         "NOBUNAGA'S AMBITION Kakushin with Power Up Kit"},
        {"Games/Heroic/Prefixes/default/Fennel", "Heroic",
         "信長の野望・革新 with パワーアップキット"},
        {"Games/Heroic/Prefixes/default/kZ3b9uE1m0aQ", "Heroic", "信長之野望12 繁體中文版"},
    };
    for (const Expected &e : expected) {
        m_home->prefix(m_home->path(e.folder)).writeRegistry({{Edition::Japanese, "C:\\Game"}});
    }

    const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment());
    ASSERT_EQ(search.prefixes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(search.prefixes[i].prefix, m_home->path(expected[i].folder)) << i;
        EXPECT_EQ(search.prefixes[i].launcher, expected[i].launcher) << expected[i].folder;
        EXPECT_EQ(search.prefixes[i].name, expected[i].name) << expected[i].folder;
    }
    const auto searched = [&](const fs::path &place) {
        return std::count(search.searched.begin(), search.searched.end(), place.string());
    };
    EXPECT_EQ(searched(m_home->path("ゲーム/Bottles/*")), 1);
    EXPECT_EQ(searched(m_home->path("Steam Library 2/steamapps/compatdata/*/pfx")), 1);
}

// Bottles keeps its bottles in the folder data.yml names only while that folder is
// there; its own folder's bottles are found either way.
TEST_F(LauncherHome, BottlesOwnFolderCountsBesideTheOneChosen) {
    const fs::path chosen = m_home->path("ゲーム/Bottles/信長の野望12");
    const fs::path own = m_home->path(".local/share/bottles/bottles/Old");
    m_home->prefix(chosen).writeRegistry({{Edition::Japanese, "C:\\Game"}});
    m_home->prefix(own).writeRegistry({{Edition::Chinese, "C:\\Game"}});

    const auto bottles = [] {
        std::vector<fs::path> found;
        for (const FoundPrefix &prefix : FindGamePrefixes(SearchHome::FromEnvironment()).prefixes) {
            if (prefix.launcher == "Bottles") {
                found.push_back(prefix.prefix);
            }
        }
        return found;
    };
    EXPECT_EQ(bottles(), (std::vector<fs::path>{chosen, own}));
    fs::rename(m_home->path("ゲーム"), m_home->path("moved"));
    EXPECT_EQ(bottles(), std::vector<fs::path>{own});
}

} // namespace
} // namespace treasure
