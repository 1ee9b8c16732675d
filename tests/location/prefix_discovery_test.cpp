/*
 * Builds whole home folders on disk, runs the prefix search over them and checks what it reports:
 * the prefixes in order, the editions each holds, the launcher and name it is known by, and the
 * list of places searched. HomeTest supplies the temporary home and points HOME at it; a test then
 * writes launcher files, prefixes and links, sets WINEPREFIX if it needs it, and calls Search()
 * last, since the search sees the disk and the environment as they are at that moment. One test
 * leaves the search out and asks EditionsInPrefix about single folders. The later tests feed in
 * broken, unreadable and oversized files, beside which a good prefix must still be found.
 */
#include "home_test.h"
#include "location/prefix_discovery.h"
#include "support/scoped_environment.h"
#include "support/user_reg.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace treasure {
namespace {

namespace fs = std::filesystem;

constexpr Edition Ja = Edition::Japanese;
constexpr Edition Zh = Edition::Chinese;

// The namespace block at the end of the file reopens this same unnamed namespace, so its test uses
// this fixture as well.
class PrefixSearchTest : public testing::HomeTest {
protected:
    // Takes HOME and WINEPREFIX from the environment anew on each call, which lets a test change
    // them between two searches.
    static PrefixSearch Search() { return FindGamePrefixes(SearchHome::FromEnvironment()); }
};

TEST_F(PrefixSearchTest, FindsAPrefixInEachPlaceInTheSearchOrder) {
    // Lies beside the home, not in it, so the prefixes here can be found only through WINEPREFIX
    // or the Lutris file that names them.
    const fs::path outside = m_root / "elsewhere";
    ScopedEnvironment env;
    env.set("WINEPREFIX", (outside / "wineprefix").string());

    const fs::path card = m_root / "card";
    // The list names Steam's own folder as well as the card. That folder is also one of the fixed
    // places, yet its prefix 20 is expected once.
    m_home->writeSteamLibraries(m_home->path(".local/share/Steam"),
                                {m_home->path(".local/share/Steam"), card});
    m_home->writeLutrisGame("n12", (outside / "lutris").string());
    // The leading ~ has to be expanded to the home: the expected folder is Games/heroic-n12 below
    // it.
    m_home->writeHeroicGame("Fennel", "~/Games/heroic-n12");

    // In the order the search must report them, each place with a prefix of its own.
    const std::vector<fs::path> expected = {
        outside / "wineprefix",
        m_home->path(".wine"),
        m_home->path(".steam/steam/steamapps/compatdata/1306270/pfx"),
        m_home->path(".local/share/Steam/steamapps/compatdata/20/pfx"),
        card / "steamapps/compatdata/30/pfx",
        m_home->path(
            ".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/40/pfx"),
        m_home->path(".var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata/50/pfx"),
        m_home->path(".local/share/bottles/bottles/Nobunaga"),
        m_home->path(".var/app/com.usebottles.bottles/data/bottles/bottles/Games"),
        outside / "lutris",
        m_home->path("Games/heroic-n12"),
        m_home->path("Games/Heroic/Prefixes/N12"),
        m_home->path("Games/Heroic/Prefixes/default/N12 Tc"),
        m_home->path(".PlayOnLinux/wineprefix/N12"),
        m_home->path(".cxoffice/Nobunaga"),
    };
    // Every other one holds the game only by its edit-data file, the Chinese edition.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The index decides the edition, and the check below relies on the same rule: even places
        // hold the Japanese edition, odd ones the Chinese.
        if (i % 2 == 0) {
            installed(expected[i]);
        } else {
            // The registry is written without an install key, so the edit-data file is all that
            // can qualify this prefix.
            WinePrefixBuilder prefix = m_home->prefix(expected[i]);
            prefix.writeRegistry({});
            prefix.writeEditData(Zh, std::string_view("x"));
        }
    }
    // Folders of those places that hold no game are passed over.
    m_home->prefix(m_home->path(".local/share/Steam/steamapps/compatdata/21/pfx"))
        .writeRegistry({});
    // A bottle folder with nothing in it, not even a registry, must not be reported either.
    fs::create_directories(m_home->path(".local/share/bottles/bottles/Empty"));
    // What the launchers call them: Steam's app manifest, a bottle's own name.
    std::ofstream(m_home->path(".steam/steam/steamapps/appmanifest_1306270.acf"))
        << "\"AppState\"\n{\n\t\"appid\"\t\"1306270\"\n\t\"name\"\t\"Sengoku Strategy 12\"\n}\n";
    // The name differs from the folder's, Nobunaga, so the result shows which of the two was used.
    std::ofstream(m_home->path(".local/share/bottles/bottles/Nobunaga/bottle.yml"))
        << "Arch: win64\nName: N12 PK\nPath: Nobunaga\n";
    // Launcher and name for each entry of `expected`, index by index, so a place added to one list
    // needs its row in the other. WINEPREFIX and ~/.wine belong to no launcher and have neither.
    const std::vector<std::pair<std::string, std::string>> known = {
        {"", ""},
        {"", ""},
        {"Steam", "Sengoku Strategy 12"},
        {"Steam", ""}, // no manifest
        {"Steam", ""},
        {"Steam", ""},
        {"Steam", ""},
        {"Bottles", "N12 PK"},
        {"Bottles", "Games"}, // no bottle.yml: the folder's name
        {"Lutris", "n12"},
        {"Heroic", "Fennel"},
        {"Heroic", "N12"},
        {"Heroic", "N12 Tc"},
        {"PlayOnLinux", "N12"},
        {"CrossOver", "Nobunaga"},
    };

    const PrefixSearch search = Search();
    EXPECT_EQ(Folders(search), expected);
    // The loop indexes `known` by the search's results, so a differing count has to end the test
    // first.
    ASSERT_EQ(search.prefixes.size(), known.size());
    for (std::size_t i = 0; i < search.prefixes.size(); ++i) {
        EXPECT_EQ(search.prefixes[i].editions, std::vector<Edition>{i % 2 == 0 ? Ja : Zh})
            << search.prefixes[i].prefix;
        EXPECT_EQ(search.prefixes[i].launcher, known[i].first) << search.prefixes[i].prefix;
        EXPECT_EQ(search.prefixes[i].name, known[i].second) << search.prefixes[i].prefix;
    }
    // Of the 15 places, the odd indexes 1 to 13 hold the Chinese edition; that makes 7, which is
    // what the integer division 15 / 2 gives.
    EXPECT_EQ(search.holding(Zh).size(), expected.size() / 2);
}

// Each row builds one folder and states the editions EditionsInPrefix must see in it. An empty
// list means the folder is no prefix of the game, and a missing or damaged folder gives that same
// answer instead of an exception.
TEST_F(PrefixSearchTest, APrefixQualifiesByItsInstallKeyOrItsEditDataFile) {
    struct Case {
        const char *what;
        std::function<void(const fs::path &)> build;
        std::vector<Edition> editions;
    };
    const Case cases[] = {
        {"the Japanese install key", [&](const fs::path &p) { installed(p, Ja); }, {Ja}},
        {"both install keys",
         [&](const fs::path &p) {
             // Written Chinese first but expected Japanese first: the result's order does not
             // follow the registry's.
             m_home->prefix(p).writeRegistry({{Zh, "D:\\N12 Tc"}, {Ja, "C:\\N12"}});
         },
         {Ja, Zh}},
        {"the Chinese edit-data file in the recorded documents folder",
         [&](const fs::path &p) {
             WinePrefixBuilder prefix = m_home->prefix(p, "C:\\users\\me\\My Documents");
             prefix.writeRegistry({});
             prefix.writeEditData(Zh, std::string_view("x"));
         },
         {Zh}},
        {"the edit-data file in other case than the game names it",
         [&](const fs::path &p) {
             WinePrefixBuilder prefix = m_home->prefix(p, "C:\\users\\ME\\documents");
             prefix.writeRegistry({});
             prefix.writeEditData(Ja, std::string_view("x"));
             // Renamed after the file is written, so on a file system that tells case apart the
             // game's own spelling KOEI no longer leads to it, and the lookup has to ignore case
             // as Windows does.
             fs::rename(prefix.localPath("C:\\users\\ME\\documents\\KOEI"),
                        prefix.localPath("C:\\users\\ME\\documents\\koei"));
         },
         {Ja}},
        {"Proton's user without a user.reg yet",
         [&](const fs::path &p) {
             // No writeRegistry call here, so there is no user.reg to name a documents folder and
             // the search has to fall back on Proton's usual one.
             m_home->prefix(p, std::string(FakeHome::ProtonDocumentsFolder))
                 .writeEditData(Ja, std::string_view("x"));
         },
         {Ja}},
        {"Proton's user when user.reg cannot be read",
         [&](const fs::path &p) {
             WinePrefixBuilder prefix =
                 m_home->prefix(p, std::string(FakeHome::ProtonDocumentsFolder));
             prefix.writeEditData(Zh, std::string_view("x"));
             // A folder under the registry file's name: something is there, but it cannot be read
             // as a file. The fallback to Proton's folder must work in this case too.
             fs::create_directories(prefix.registryFile());
         },
         {Zh}},
        {"an edit-data file outside the recorded documents folder",
         [&](const fs::path &p) {
             WinePrefixBuilder prefix = m_home->prefix(p, "C:\\users\\me\\Documents");
             prefix.writeRegistry({});
             // The second builder works on the same prefix but writes no registry, so the recorded
             // folder remains that of "me" while the file lies with "other".
             m_home->prefix(p, "C:\\users\\other\\Documents")
                 .writeEditData(Ja, std::string_view("x"));
         },
         {}},
        {"a folder where the edit-data file should be",
         [&](const fs::path &p) {
             WinePrefixBuilder prefix = m_home->prefix(p);
             prefix.writeRegistry({});
             // The path exists, so a mere check for existence would count it; it has to be a file.
             fs::create_directories(prefix.editDataFile(Ja));
         },
         {}},
        {"another game's install key",
         [&](const fs::path &p) {
             // The first list, the game's own install keys, is empty; the key of the other title
             // goes in separately. Sharing the KOEI branch of the registry is not enough.
             m_home->prefix(p).writeRegistry(
                 {}, {{"Software\\KOEI\\Nobunaga11", "InstallInfo", "C:\\"}});
         },
         {}},
        {"a damaged user.reg",
         [&](const fs::path &p) {
             m_home->prefix(p).writeRegistryBytes(std::string_view("\xff\xfe[Software"));
         },
         {}},
        {"an empty folder", [](const fs::path &p) { fs::create_directories(p); }, {}},
        {"a file", [](const fs::path &p) { WriteFileBytes(p, std::string_view("x")); }, {}},
        {"nothing there", [](const fs::path &) {}, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        // A new folder for each row, case0, case1 and so on, so nothing one row builds can qualify
        // the next.
        const fs::path folder = m_root / ("case" + std::to_string(n++));
        c.build(folder);
        EXPECT_EQ(EditionsInPrefix(folder), c.editions) << c.what;
    }
}

TEST_F(PrefixSearchTest, FindsBothEditionsInASteamDeckHome) {
    const fs::path card = m_root / "run/media/mmcblk0p1";
    for (const SteamGame &game : BuildSteamDeckHome(*m_home, card)) {
        game.prefix.writeEditData(game.edition, std::string_view("x"));
    }

    // Comparing the whole list also fixes its length at two, which the indexing below depends on.
    const PrefixSearch search = Search();
    // ~/.steam/steam, ~/.steam/root and the first library listed are one library.
    ASSERT_EQ(Folders(search),
              (std::vector<fs::path>{m_home->path(".steam/steam/steamapps/compatdata/1306270/pfx"),
                                     card / "steamapps/compatdata/1306280/pfx"}));
    EXPECT_EQ(search.prefixes[0].editions, std::vector<Edition>{Ja});
    EXPECT_EQ(search.prefixes[1].editions, std::vector<Edition>{Zh});
    EXPECT_EQ(search.holding(Ja).size(), 1u);
    EXPECT_EQ(search.holding(Zh).size(), 1u);
    const auto searched = [&](const fs::path &place) {
        return std::count(search.searched.begin(), search.searched.end(), place.string());
    };
    EXPECT_EQ(searched(card / "steamapps/compatdata/*/pfx"), 1);
    EXPECT_EQ(searched(m_home->path(".steam/steam/steamapps/compatdata/*/pfx")), 1);
    // The same library under its other path. A count of 0 shows that a repeated library is left
    // out of the list of places too, not just out of the results; it is listed under the path met
    // first.
    EXPECT_EQ(searched(m_home->path(".local/share/Steam/steamapps/compatdata/*/pfx")), 0);
}

// Three prefixes are reachable by several paths each: the bottle through Bottles, Lutris and
// PlayOnLinux, ~/.wine also through WINEPREFIX, and the Steam library as a fixed place and three
// times in its own list.
TEST_F(PrefixSearchTest, AFolderReachedBySeveralRoadsCountsOnceWhereFirstMet) {
    const fs::path bottle = m_home->path(".local/share/bottles/bottles/N12");
    installed(bottle, Zh);
    m_home->link(".PlayOnLinux/wineprefix/N12", bottle);
    // The trailing slash makes the text differ from the bottle's path although the folder is the
    // same, so comparing the strings would not find the repeat.
    m_home->writeLutrisGame("n12", bottle.string() + "/");
    installed(m_home->path(".wine"));
    ScopedEnvironment env;
    env.set("WINEPREFIX", m_home->path("./.wine").string());

    const fs::path steam = m_home->path(".local/share/Steam");
    installed(steam / "steamapps/compatdata/7/pfx");
    m_home->writeSteamLibraries(steam, {steam, steam / ".", steam});

    const PrefixSearch search = Search();
    // Paths compare part by part, so "./.wine" is not equal to ".wine" here: the result must keep
    // the spelling of WINEPREFIX, which is searched first.
    EXPECT_EQ(Folders(search),
              (std::vector<fs::path>{m_home->path("./.wine"), steam / "steamapps/compatdata/7/pfx",
                                     bottle}));
}

// The good prefix lies in the same Steam folder as the junk list and a dangling link, so a reader
// that gave up on the whole folder at the first error would lose it.
TEST_F(PrefixSearchTest, BrokenInputsArePassedOver) {
    const fs::path steam = m_home->path(".local/share/Steam");
    const fs::path good = steam / "steamapps/compatdata/99/pfx";
    installed(good);

    // Junk where Steam's list of libraries should be, and a pipe no one writes to.
    std::mt19937 random(7);
    // The generator's seed is fixed, so the junk is the same bytes on every run and a failure can
    // be repeated.
    std::string junk(4096, '\0');
    std::generate(junk.begin(), junk.end(), [&] { return static_cast<char>(random()); });
    WriteFileBytes(steam / "steamapps/libraryfolders.vdf", junk);
    fs::create_directories(m_home->path(".var/app/com.valvesoftware.Steam/data/Steam/steamapps"));
    // Opening a pipe for reading normally waits until someone opens it for writing. A search that
    // opened this one like a file would hang, so the kind of file has to be checked first.
    ASSERT_EQ(mkfifo(m_home
                         ->path(".var/app/com.valvesoftware.Steam/data/Steam/steamapps/"
                                "libraryfolders.vdf")
                         .c_str(),
                     0600),
              0);
    fs::create_directories(m_home->path(".config/lutris/games"));
    ASSERT_EQ(mkfifo(m_home->path(".config/lutris/games/pipe.yml").c_str(), 0600), 0);
    // A folder whose name matches the *.json pattern, so a matching name does not yet mean a file
    // to read.
    fs::create_directories(m_home->path(".config/heroic/GamesConfig/folder.json"));
    WriteFileBytes(m_home->path(".config/heroic/GamesConfig/junk.json"), junk);
    m_home->writeLutrisGame("relative", "Games/n12");

    // Links that lead nowhere, or round in a circle.
    m_home->link(".steam/steam", m_root / "gone");
    // Sits beside 99, the good prefix, in compatdata: one dead entry must not end the walk through
    // the others.
    m_home->link(steam / "steamapps/compatdata/1/pfx", m_root / "gone");
    m_home->link(".local/share/bottles/bottles/gone", m_root / "gone");
    // The link points to itself, so resolving it fails with an error, which the search has to take
    // as "no prefix here" and not throw.
    m_home->link(".cxoffice/loop", m_home->path(".cxoffice/loop"));
    m_home->writeHeroicGame("Gone", (m_root / "gone").string());
    ScopedEnvironment env;
    env.set("WINEPREFIX", (m_root / "gone").string());

    // compatdata as a file; a bottle no one may enter (for a user other than root).
    WriteFileBytes(
        m_home->path(".var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata"),
        std::string_view("x"));
    const fs::path locked = m_home->path(".PlayOnLinux/wineprefix/Locked");
    installed(locked);
    // Taken away only after the prefix is built, as building it needs the access. HomeTest's
    // TearDown gives the permissions back before it deletes the folders.
    fs::permissions(locked, fs::perms::none);
    const fs::path lockedFolder = m_home->path(".local/share/bottles/bottles");
    // This time the folder that holds the bottles is closed, so listing it fails, not just
    // entering one entry. The dead link inside had to be made before this.
    fs::permissions(lockedFolder, fs::perms::none);

    const PrefixSearch search = Search();
    std::vector<fs::path> expected{good};
    // Root does get into the locked prefix and finds the game, after the good one because
    // PlayOnLinux is searched after Steam. The locked bottles folder adds nothing even then, as it
    // holds only a dead link.
    if (geteuid() == 0) {
        // Permissions do not stop root.
        expected.push_back(locked);
    }
    EXPECT_EQ(Folders(search), expected);
}

// The list is compared whole and in order, so a place added to the search, moved or reworded has
// to be changed here too. Places are named whether or not they exist: almost none of these folders
// were created.
TEST_F(PrefixSearchTest, WithNothingFoundTheSearchNamesEveryPlaceItLooked) {
    const fs::path card = m_root / "card";
    // The list names the card alone; Steam's own folder is searched all the same, being one of the
    // fixed places.
    m_home->writeSteamLibraries(m_home->path(".local/share/Steam"), {card});

    PrefixSearch search = Search();
    EXPECT_TRUE(search.prefixes.empty());
    const std::string h = m_home->root().string();
    const std::vector<std::string> places = {
        "WINEPREFIX (not set)",
        h + "/.wine",
        h + "/.steam/steam/steamapps/compatdata/*/pfx",
        h + "/.local/share/Steam/steamapps/compatdata/*/pfx",
        card.string() + "/steamapps/compatdata/*/pfx",
        h + "/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/*/pfx",
        h + "/.var/app/com.valvesoftware.Steam/data/Steam/steamapps/compatdata/*/pfx",
        h + "/.local/share/bottles/bottles/*",
        h + "/.var/app/com.usebottles.bottles/data/bottles/bottles/*",
        h + "/.config/lutris/games/*.yml (game: prefix:)",
        h + "/.local/share/lutris/games/*.yml (game: prefix:)",
        h + "/.var/app/net.lutris.Lutris/config/lutris/games/*.yml (game: prefix:)",
        h + "/.var/app/net.lutris.Lutris/data/lutris/games/*.yml (game: prefix:)",
        h + "/.config/heroic/GamesConfig/*.json (winePrefix)",
        h + "/.var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/*.json (winePrefix)",
        h + "/Games/Heroic/Prefixes/*",
        h + "/.PlayOnLinux/wineprefix/*",
        h + "/.cxoffice/*",
    };
    EXPECT_EQ(search.searched, places);

    ScopedEnvironment env;
    env.set("WINEPREFIX", "/opt/prefix");
    search = Search();
    EXPECT_EQ(search.searched.front(), "/opt/prefix (WINEPREFIX)");

    // An empty HOME counts as not set, as an empty WINEPREFIX does. The places below the home then
    // drop out, leaving WINEPREFIX and a note on what was missing.
    env.set("HOME", "");
    EXPECT_EQ(Search().searched,
              (std::vector<std::string>{"/opt/prefix (WINEPREFIX)", "HOME (not set)"}));
}

} // namespace
} // namespace treasure

namespace treasure {
namespace {

// Homes built to make the search slow or large: settings files far larger than any
// launcher writes, and a library list naming thousands of libraries. Each must still
// find the real prefix beside them, and say what it passed over.
TEST_F(PrefixSearchTest, HostileHomesAreSearchedWithinBounds) {
    const fs::path steam = m_home->path(".local/share/Steam");
    const fs::path good = steam / "steamapps/compatdata/99/pfx";
    installed(good);

    // 2 * 1024 * 1024 bytes are 2048 KiB, the size the messages checked below must quote; change
    // one and the other has to follow.
    const std::size_t large = 2 * 1024 * 1024;
    WriteFileBytes(m_home->path(".config/heroic/GamesConfig/brackets.json"),
                   std::string(large, '['));
    std::string blocks;
    // Two bytes a turn, so large / 2 turns give a text of exactly `large` bytes.
    for (std::size_t i = 0; i < large / 2; ++i)
        blocks += "{}";
    // Goes into ~/.steam/steam, a separate folder in this home, so it does not overwrite the long
    // library list written for ~/.local/share/Steam further down.
    WriteFileBytes(m_home->path(".steam/steam/steamapps/libraryfolders.vdf"), blocks);
    // Just under the size limit, but nested as deep as it goes.
    WriteFileBytes(m_home->path(".config/heroic/GamesConfig/nested.json"),
                   std::string(1000 * 1000, '['));

    // Steam's own folder comes first and so lies within the 256 libraries that are looked at. With
    // the 5000 that follow, none of which is created, the list has 5001 entries.
    std::vector<fs::path> libraries{steam};
    for (int i = 0; i < 5000; ++i)
        libraries.push_back(m_root / "libraries" / std::to_string(i));
    m_home->writeSteamLibraries(steam, libraries);

    // What it costs is bench_discovery's and scripts/hostile_homes.sh's to say; here,
    // that every bound held.
    const PrefixSearch search = Search();
    // Neither the oversized files nor the cut library list may cost the real prefix or add a false
    // one.
    EXPECT_EQ(Folders(search), std::vector<fs::path>{good});

    const auto mentions = [&](const std::string &text) {
        return std::count_if(
            search.searched.begin(), search.searched.end(),
            [&](const std::string &place) { return place.find(text) != std::string::npos; });
    };
    EXPECT_EQ(mentions("brackets.json (passed over: 2048 KiB"), 1);
    // A count of 1 also shows that the 5001-library list, which has the same file name, was read
    // and not passed over for its size.
    EXPECT_EQ(mentions("libraryfolders.vdf (passed over: 2048 KiB"), 1);
    EXPECT_EQ(mentions("(only the first 256 of 5001 libraries)"), 1);
    // The empty home's list above has 17 places besides the card's. With at most 256 libraries and
    // a few notes on what was passed over that stays below 300, whereas uncut the libraries alone
    // would give 5001.
    EXPECT_LT(search.searched.size(), 300u);

    // A message lists 20 places and counts the rest.
    const std::vector<std::string> shown = search.placesForMessage();
    // One line more than the limit, because the last line holds the count of the rest. With 275
    // places searched and 20 listed, it would read "... and 255 more places".
    ASSERT_EQ(shown.size(), PrefixSearch::MaxListedPlaces + 1);
    EXPECT_EQ(shown.back(),
              "... and " + std::to_string(search.searched.size() - PrefixSearch::MaxListedPlaces) +
                  " more places");
}

} // namespace
} // namespace treasure
