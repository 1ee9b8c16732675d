#include "location/yaml_node.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace std::string_view_literals;

// The prefix of a Lutris file's game section, or "(none)" without a document.
std::string GamePrefix(std::string_view yaml) {
    const std::optional<YamlNode> file = ParseYaml(yaml);
    if (!file) {
        return "(none)";
    }
    const YamlNode *game = file->find("game");
    return game != nullptr ? game->text("prefix") : std::string();
}

// The shapes PyYAML gives a text, as Lutris and Bottles write their files, and what
// anyone editing one may make of it: each comes back as its value.
TEST(ParseYaml, ReadsEveryFormOfAValue) {
    struct Case {
        const char *what;
        std::string_view yaml;
        std::string_view prefix;
    };
    const Case cases[] = {
        {"plain", "game:\n  prefix: /home/me/n12\n", "/home/me/n12"},
        {"escapes beyond ASCII, as safe_dump writes them",
         "game:\n  prefix: \"/home/me/Games/\\u4FE1\\u9577\\u306E\\u91CE\\u671B12\"\n",
         "/home/me/Games/信長の野望12"},
        {"an escape beyond the first plane", "game:\n  prefix: \"/p/\\U0002000B\"\n", "/p/𠀋"},
        {"a plain value folded onto a deeper line",
         "game:\n  prefix: /home/me/My Games/a long name\n    with more words\nwine: {}\n",
         "/home/me/My Games/a long name with more words"},
        {"a quoted value broken with an escaped line break",
         "game:\n  prefix: \"/home/me/\\u4FE1\\\n    \\ name\"\n", "/home/me/信 name"},
        {"single quotes", "game:\n  prefix: '/home/me/it''s # not a comment'\n",
         "/home/me/it's # not a comment"},
        {"a comment after a plain value", "game:\n  prefix: /home/me/n12 # moved\n",
         "/home/me/n12"},
        {"CRLF", "game:\r\n  prefix: /home/me/n12\r\nwine: {}\r\n", "/home/me/n12"},
        {"a byte order mark", "\xEF\xBB\xBFgame:\n  prefix: /p\n", "/p"},
        {"flow style", "{game: {prefix: /p, exe: x}}", "/p"},
        {"indent 4", "game:\n    exe: x\n    prefix: /p\n", "/p"},
        {"an alias of an anchored section", "base: &b\n  prefix: /p\ngame: *b\n", "/p"},
        {"a literal block", "game:\n  prefix: |-\n    /p\n", "/p"},
        {"null", "game:\n  prefix: ~\n", ""},
        {"a number is text too", "game:\n  prefix: 12\n", "12"},
        {"a list is no text", "game:\n  prefix: [/p]\n", ""},
        {"the first document only", "game:\n  prefix: /first\n---\ngame:\n  prefix: /second\n",
         "/first"},
        {"a tab as indent, which YAML forbids", "game:\n\tprefix: /p\n", "(none)"},
        {"a value where a section was", "game: x\n  prefix: /wrong\n", "(none)"},
        {"cut inside a quoted value", "game:\n  prefix: \"/p", "(none)"},
        {"binary junk", "\0\xff\n:\n\n  :"sv, "(none)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(GamePrefix(c.yaml), c.prefix) << c.what;
    }

    // Keys that are no text are valid YAML; their entries are dropped.
    const std::optional<YamlNode> complex = ParseYaml("? [a, b]\n: x\nkey: y\n");
    ASSERT_TRUE(complex);
    ASSERT_EQ(complex->children.size(), 1u);
    EXPECT_EQ(complex->text("key"), "y");
}

// A damaged or hostile file costs no more than the bounds, and is then passed over
// whole: nesting, collections in their thousands, and aliases that unfold without end.
TEST(ParseYaml, RefusesWhatGoesBeyondItsBounds) {
    std::string deep;
    for (std::size_t i = 0; i < MaxYamlDepth; ++i) {
        deep += "[";
    }
    EXPECT_TRUE(ParseYaml(deep + std::string(MaxYamlDepth, ']')));
    EXPECT_FALSE(ParseYaml("[" + deep + std::string(MaxYamlDepth + 1, ']')));
    EXPECT_FALSE(ParseYaml(std::string(1000000, '['))) << "a file of nothing but brackets";

    std::string indented;
    for (std::size_t i = 0; i <= MaxYamlDepth; ++i) {
        indented += std::string(i * 2, ' ') + "k:\n";
    }
    EXPECT_FALSE(ParseYaml(indented)) << "block mappings nested too deep";

    std::string many = "[";
    for (std::size_t i = 0; i < MaxYamlNodes; ++i) {
        many += "1,";
    }
    EXPECT_FALSE(ParseYaml(many + "1]"));
    EXPECT_TRUE(ParseYaml("[" + std::string(1000, '1') + "]")) << "a long text is one node";

    // Each level holds the one before it nine times: nine to the ninth nodes, in a file
    // of a few hundred bytes.
    std::string laughs = "a0: &a0 [x]\n";
    for (int level = 1; level < 10; ++level) {
        const std::string before = "*a" + std::to_string(level - 1);
        laughs += "a" + std::to_string(level) + ": &a" + std::to_string(level) + " [";
        for (int i = 0; i < 9; ++i) {
            laughs += before + (i < 8 ? ", " : "]\n");
        }
    }
    EXPECT_FALSE(ParseYaml(laughs));
    EXPECT_TRUE(ParseYaml("a: &a [x, y]\nb: [*a, *a]\n")) << "a few aliases are fine";
}

} // namespace
} // namespace treasure
