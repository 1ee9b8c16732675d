/*
 * Feeds the text of launchers' settings files to the functions that read them and compares what
 * comes back: Wine prefixes, bottle names and folders, Steam libraries and game titles. The text
 * is either a fixture loaded by ReadFixture or a short string written in the test; no home folder
 * is set up or searched. Paths are therefore expected just as the files spell them, /home/player
 * included, whether or not they exist. Text that is malformed or lacks the wanted key gives an
 * empty result, except where a test expects a fallback or a partial value.
 */
#include "launcher_fixtures.h"
#include "location/bottles_config.h"
#include "location/heroic_games_config.h"
#include "location/lutris_game_config.h"
#include "location/steam_libraries.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace std::string_view_literals;
using testing::ReadFixture;

// A prefix counts when its key sits directly below a top-level `game:`, whether the file indents
// by two spaces or four. A missing or unusable one is reported as an empty string, not as an
// error, which is why the broken texts can share the loop with the good ones.
TEST(LutrisGameConfig, TakesThePrefixOfTheGameSectionOnly) {
    struct Case {
        const char *what;
        std::string yaml;
        std::string_view prefix;
    };
    const Case cases[] = {
        // As Lutris writes them (fixtures/launchers/README.md).
        {"a prefix beyond ASCII, escaped",
         ReadFixture("launchers/home/.config/lutris/games/nobunaga-12-1700000000.yml"),
         "/home/player/Games/信長の野望12"},
        {"a long prefix, folded onto the next line",
         ReadFixture("launchers/home/.config/lutris/games/nobunaga-12-pk-1700000100.yml"),
         "/home/player/Games/Sengoku strategy collection/Nobunaga no Yabou 12 Kakushin with "
         "Power Up Kit"},
        {"both, with an escaped line break",
         ReadFixture("launchers/home/.config/lutris/games/kakushin-1700000200.yml"),
         "/home/player/Games/信長の野望・革新 パワーアップキット (Power Up Kit) installed from the "
         "original discs"},
        {"CRLF",
         ReadFixture("launchers/home/.local/share/lutris/games/nobunaga-12-tc-1600000000.yml"),
         "/home/player/Games/Nobunaga 12 Tc"},
        // As anyone may have edited them.
        {"quoted, with spaces", "game:\n    prefix: '/home/me/My Games/it''s'\n",
         "/home/me/My Games/it's"},
        {"double quotes", "game:\n  prefix: \"/home/me/a \\\"b\\\"\"\n", "/home/me/a \"b\""},
        {"comments",
         "# Lutris\ngame: # the game\n  # prefix: /old\n  prefix: /home/me/n12 # moved\n",
         "/home/me/n12"},
        {"other sections' prefixes are not the game's",
         "wine:\n  prefix: /wrong\nsystem:\n  prefix: /wrong\ngame:\n  exe: x\n", ""},
        {"a nested prefix is not the game's",
         "game:\n  exe: x\n  options:\n    prefix: /wrong\n  prefix: /right\n", "/right"},
        {"a key that only begins with prefix", "game:\n  prefixes: /wrong\n", ""},
        {"empty values", "game:\n  prefix:\n", ""},
        {"the section ends at the next top-level key", "game:\n  exe: x\nprefix: /wrong\n", ""},
        {"no game section", "system: {}\n", ""},
        {"not YAML at all", std::string("\0\xff\n:\n\n  :"sv), ""},
    };
    for (const Case &c : cases) {
        // The row's description goes into the failure message, since the loop's line number is the
        // same for every row.
        EXPECT_EQ(ReadLutrisGameConfig(c.yaml).prefix, c.prefix) << c.what;
    }
    EXPECT_EQ(ReadLutrisGameConfig("name: 信長の野望12\ngame_slug: n12\n").name, "信長の野望12");
    // Without a top-level name the slug stands in for it; the name nested under `game:` must not
    // be picked up instead.
    EXPECT_EQ(ReadLutrisGameConfig("game_slug: n12\ngame:\n  name: wrong\n").name, "n12");
}

TEST(BottlesConfig, ReadsTheNamesAndPathsBottlesWrites) {
    // bottle.yml as Bottles writes it: sorted keys, an indent of 4, the name escaped.
    EXPECT_EQ(BottleName(ReadFixture("launchers/home/ゲーム/Bottles/信長の野望12/bottle.yml")),
              "信長の野望12");
    // YAML writes a quote inside single quotes twice, so 'Game''s bottle' reads as Game's bottle.
    // The remark behind the closing quote is no part of the name.
    EXPECT_EQ(BottleName("Arch: win64\nName: 'Game''s bottle' # mine\nPath: x\n"), "Game's bottle");
    EXPECT_EQ(BottleName("Parameters:\n    Name: wrong\nPath: x\n"), "") << "a nested Name";
    EXPECT_EQ(BottleName("Names: wrong\n"), "");
    // The sv suffix keeps the text's full length. As a plain C string it would end at its leading
    // NUL, and the test would cover empty text only.
    EXPECT_EQ(BottleName("\0\xff\n:\n\n  :"sv), "");

    EXPECT_EQ(CustomBottlesPath(ReadFixture("launchers/home/.local/share/bottles/data.yml")),
              "/home/player/ゲーム/Bottles");
    EXPECT_EQ(CustomBottlesPath("notes: {}\n"), "");

    // The entries keep the file's order, and their paths come back unresolved: the first is a bare
    // folder name, the second an absolute path, so whoever uses the list has to handle both forms.
    const std::vector<LibraryBottle> library =
        LibraryBottles(ReadFixture("launchers/home/.local/share/bottles/library.yml"));
    // Stops the test here on a wrong count, as the lines below index the vector.
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[0].name, "信長の野望12");
    EXPECT_EQ(library[0].path, "信長の野望12");
    EXPECT_EQ(library[1].name, "信長之野望12 繁體中文版");
    EXPECT_EQ(library[1].path, "/home/player/Games/Custom Bottles/N12 Tc");
    // Two programs of one bottle name it once; entries without a bottle name none.
    EXPECT_EQ(LibraryBottles("a:\n  bottle: {name: B, path: b}\nb:\n  bottle: {name: B, path: b}\n"
                             "c:\n  name: program\nd: 3\n")
                  .size(),
              1u);
}

// Steam's two files have a reader each: ConfiguredSteamLibraries for config.vdf,
// ListedSteamLibraries for libraryfolders.vdf.
TEST(SteamLibraries, ReadsTheLibrariesOfOlderClientsAndOfSteamForWindows) {
    EXPECT_EQ(ConfiguredSteamLibraries(
                  ReadFixture("launchers/home/.local/share/Steam/config/config.vdf")),
              std::vector<std::filesystem::path>{"/home/player/Steam Library 2"});
    // Windows paths come back as Steam wrote them, backslashes undoubled; they are no
    // absolute paths here, so the search passes them over.
    const auto windows = ConfiguredSteamLibraries(ReadFixture("steam-windows/config.vdf"));
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].string(), "D:\\SteamLibrary");
    EXPECT_EQ(windows[1].string(), "E:\\Games\\Steam");
    // On a POSIX system an absolute path begins with a slash; a drive letter and backslashes are
    // ordinary characters of a file name there.
    EXPECT_FALSE(windows[0].is_absolute());
    const auto listed = ListedSteamLibraries(ReadFixture("steam-windows/libraryfolders.vdf"));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].string(), "C:\\Program Files (x86)\\Steam");
    EXPECT_EQ(listed[1].string(), "D:\\SteamLibrary");

    // Of three keys one survives: _x does not end in a number, _2 holds a block instead of a text,
    // and basEInstallFolder_3 counts because key names are compared without regard to case.
    EXPECT_EQ(ConfiguredSteamLibraries("\"InstallConfigStore\" { \"Software\" { \"Valve\" { "
                                       "\"Steam\" { \"BaseInstallFolder_x\" \"/a\" "
                                       "\"BaseInstallFolder_2\" { } \"basEInstallFolder_3\" \"/c\" "
                                       "} } } }"),
              std::vector<std::filesystem::path>{"/c"});
    // Software is a text here where a block is expected, so the way down to the Steam block ends
    // early and gives an empty list.
    EXPECT_TRUE(ConfiguredSteamLibraries("\"InstallConfigStore\" { \"Software\" \"x\" }").empty());
}

// The names the prefix dialog shows: a Steam app's.
TEST(SteamAppName, TakesTheManifestsName) {
    EXPECT_EQ(SteamAppName("\"AppState\"\n{\n\t\"appid\"\t\"7\"\n\t\"name\"\t\"Game 12\"\n}\n"),
              "Game 12");
    EXPECT_EQ(SteamAppName("\"AppState\" { \"name\" { \"x\" \"y\" } }"), "") << "a block";
    // A value cut off before its closing quote is still returned as far as it goes, unlike
    // Heroic's JSON below, where a cut file gives nothing.
    EXPECT_EQ(SteamAppName("\"AppState\"\n{\n\t\"name\"\t\"Cut"), "Cut") << "cut short";
    EXPECT_EQ(SteamAppName("\"Other\" { \"name\" \"x\" }"), "");
}

// winePrefix is taken from the top level or from an object directly below it, no deeper, and has
// to be a text that is not empty. JSON that does not parse as a whole yields nothing: the "cut
// short" row lacks just its last brace, yet its complete "/p" is dropped too.
TEST(HeroicWinePrefixes, TakesEachGamesWinePrefix) {
    struct Case {
        const char *what;
        std::string json;
        std::vector<std::string> prefixes;
    };
    const Case cases[] = {
        {"as Heroic writes it",
         ReadFixture("launchers/home/.config/heroic/GamesConfig/Fennel.json"),
         {"/home/player/Games/Heroic/Prefixes/default/Fennel"}},
        {"several games, escapes",
         R"({"a": {"winePrefix": "/p/\u904a\u6232"}, "b": {"winePrefix": "/q \"r\""}})",
         {"/p/遊戲", "/q \"r\""}},
        {"at the top level", R"({"winePrefix": "/top"})", {"/top"}},
        {"not a text, or empty",
         R"({"a": {"winePrefix": 3}, "b": {"winePrefix": ""}, "c": {"winePrefix": null}})",
         {}},
        {"deeper is no game's", R"({"a": {"b": {"winePrefix": "/deep"}}})", {}},
        {"cut short", R"({"a": {"winePrefix": "/p"})", {}},
        {"not an object", R"(["/p"])", {}},
        {"not JSON", "winePrefix=/p", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(HeroicWinePrefixes(c.json), c.prefixes) << c.what;
    }
}

// AddHeroicTitles adds to the map it is given, so the calls build on one another and their order
// matters: the first title stored for a game is the one kept.
TEST(HeroicTitles, TakesEachInstalledGamesTitle) {
    std::map<std::string, std::string> titles;
    for (const char *file : {"legendaryConfig/legendary/installed.json", "gog_store/installed.json",
                             "sideload_apps/library.json"}) {
        AddHeroicTitles(ReadFixture("launchers/home/.config/heroic/" + std::string(file)), titles);
    }
    EXPECT_EQ(titles, (std::map<std::string, std::string>{
                          {"Fennel", "信長の野望・革新 with パワーアップキット"},
                          // GOG's file has no titles: the install folder's name.
                          {"1453375253", "NOBUNAGA'S AMBITION Kakushin with Power Up Kit"},
                          {"kZ3b9uE1m0aQ", "信長之野望12 繁體中文版"},
                      }));

    // A title already known stays; entries without one, or not of these shapes, add none.
    AddHeroicTitles(R"({"Fennel": {"title": "other"}, "x": {"title": 3}, "y": "z"})", titles);
    // GOG's shape: the title is the last folder of install_path, with the trailing slash ignored,
    // so "/a/Game/" gives "Game". The bare 7 in the list is skipped without losing the entry
    // before it.
    AddHeroicTitles(R"({"installed": [{"appName": "g", "install_path": "/a/Game/"}, 7]})", titles);
    // An app_name without a title and a title without an app_name are both half an entry, and
    // neither is stored.
    AddHeroicTitles(R"({"games": [{"app_name": "s"}, {"title": "t"}]})", titles);
    AddHeroicTitles("[[[", titles);
    EXPECT_EQ(titles.at("Fennel"), "信長の野望・革新 with パワーアップキット");
    EXPECT_EQ(titles.at("g"), "Game");
    // Three titles from the fixtures and "g" make four; the entries x, y, s and the unnamed "t"
    // added nothing.
    EXPECT_EQ(titles.size(), 4u);
}

} // namespace
} // namespace treasure
