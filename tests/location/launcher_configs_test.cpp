/*
 * Feeds inline config text to the parsers for Lutris, Bottles, Steam and Heroic settings and
 * compares the results exactly. Each table row holds an input, the expected result and a label
 * that is printed when the row fails. No file is read, so parsing is tested apart from the search
 * for prefixes. Input without a usable value must give an empty result, not an error.
 */
#include "location/heroic_games_config.h"
#include "location/lutris_game_config.h"
#include "location/steam_libraries.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace std::string_view_literals;

TEST(LutrisGamePrefix, TakesThePrefixOfTheGameSectionOnly) {
    struct Case {
        const char *what;
        std::string_view yaml;
        std::string_view prefix;
    };
    // Indentation decides what belongs to game:, whether it is two spaces, four or a tab. Quoting
    // is undone, so 'it''s' becomes it's. The last row needs its sv suffix: the text begins with a
    // NUL, and a view made from a plain literal would end there and test only empty input.
    const Case cases[] = {
        {"as Lutris writes it",
         "game:\n  exe: /home/me/Games/n12/drive_c/x.exe\n  prefix: /home/me/Games/n12\n"
         "game_slug: n12\nsystem: {}\nwine:\n  version: lutris-7.2\n",
         "/home/me/Games/n12"},
        {"quoted, with spaces", "game:\n    prefix: '/home/me/My Games/it''s'\n",
         "/home/me/My Games/it's"},
        {"double quotes", "game:\n  prefix: \"/home/me/a \\\"b\\\"\"\n", "/home/me/a \"b\""},
        {"comments and CRLF",
         "# Lutris\r\ngame: # the game\r\n  # prefix: /old\r\n"
         "  prefix: /home/me/n12 # moved\r\n",
         "/home/me/n12"},
        {"a tab as indent", "game:\n\tprefix: /p\n", "/p"},
        {"other sections' prefixes are not the game's",
         "wine:\n  prefix: /wrong\nsystem:\n  prefix: /wrong\ngame:\n  exe: x\n", ""},
        {"a nested prefix is not the game's",
         "game:\n  exe: x\n  options:\n    prefix: /wrong\n  prefix: /right\n", "/right"},
        {"a key that only begins with prefix", "game:\n  prefixes: /wrong\n  prefix:/wrong\n", ""},
        {"empty values", "game:\n  prefix:\n  prefix: ~\n  prefix: ''\n", ""},
        {"the section ends at the next top-level key", "game:\n  exe: x\nprefix: /wrong\n", ""},
        {"game: with a value is no section", "game: x\n  prefix: /wrong\n", ""},
        {"no game section", "system: {}\n", ""},
        {"not YAML at all", "\0\xff\n:\n\n  :"sv, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LutrisGamePrefix(c.yaml), c.prefix) << c.what;
    }
}

// The names the prefix dialog shows: a bottle's, a Lutris game's, a Steam app's.
TEST(LauncherNames, TakeTheTopLevelNameOnly) {
    struct Case {
        const char *what;
        std::string_view yaml;
        std::string_view name;
    };
    // A space must follow the colon, so Name:x is not a Name entry, just as prefix:/wrong was none
    // above.
    const Case cases[] = {
        {"as Bottles writes it", "Arch: win64\nName: N12 PK\nPath: N12\n", "N12 PK"},
        {"quoted, with a comment", "Name: 'Game''s bottle' # mine\n", "Game's bottle"},
        {"a nested Name is not the bottle's", "Parameters:\n  Name: wrong\nPath: x\n", ""},
        {"a key that only begins with Name", "Names: wrong\nName:x\n", ""},
        {"none", "Arch: win64\n", ""},
        {"not YAML at all", "\0\xff\n:\n\n  :"sv, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(YamlTopLevelValue(c.yaml, "Name"), c.name) << c.what;
    }

    // The name counts only as a text inside AppState. A block in its place or another root key
    // gives nothing, while a text cut off by the end of the file is kept as far as it goes.
    EXPECT_EQ(SteamAppName("\"AppState\"\n{\n\t\"appid\"\t\"7\"\n\t\"name\"\t\"Game 12\"\n}\n"),
              "Game 12");
    EXPECT_EQ(SteamAppName("\"AppState\" { \"name\" { \"x\" \"y\" } }"), "") << "a block";
    EXPECT_EQ(SteamAppName("\"AppState\"\n{\n\t\"name\"\t\"Cut"), "Cut") << "cut short";
    EXPECT_EQ(SteamAppName("\"Other\" { \"name\" \"x\" }"), "");
}

TEST(HeroicWinePrefixes, TakesEachGamesWinePrefix) {
    struct Case {
        const char *what;
        std::string_view json;
        std::vector<std::string> prefixes;
    };
    const Case cases[] = {
        {"as Heroic writes it",
         R"({"Fennel": {"winePrefix": "/home/me/Games/Heroic/Prefixes/default/N12",
                        "wineVersion": {"bin": "/usr/bin/wine", "type": "wine"}},
             "version": "v0", "explicit": true})",
         {"/home/me/Games/Heroic/Prefixes/default/N12"}},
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

} // namespace
} // namespace treasure
