/*
 * Checks the reader for Steam's text format and the library list built on top of it. ParseVdf
 * turns text into a tree of VdfNode, Shape flattens that tree into one line for comparison, and
 * ListedSteamLibraries is tested on whole files. Damaged input is expected to give whatever could
 * be read before or around the damage, not an error.
 */
#include "location/steam_libraries.h"
#include "location/vdf_node.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace std::string_view_literals;

// The tree as one line of text, so that a table can say what a file reads as:
// key=value for texts, key{...} for blocks.
std::string Shape(const VdfNode &node) {
    // An empty block prints as b{} and an empty text as b=, so the two cannot be confused. A block
    // without a key adds just its two braces, so a chain of n such blocks is 2n characters long;
    // the depth test relies on this. The recursion goes no deeper than the tree that ParseVdf
    // built.
    std::string text;
    for (const VdfNode &child : node.children) {
        if (!text.empty()) {
            text += ' ';
        }
        text += child.key;
        text += child.block ? "{" + Shape(child) + "}" : "=" + child.value;
    }
    return text;
}

struct VdfCase {
    const char *what;
    std::string_view text;
    std::string_view shape;
};

TEST(VdfNode, ReadsWhatSteamWritesAndWhatPeopleDoToIt) {
    // Keys and values are paired in reading order, and a key still waiting when its block or the
    // file ends is dropped. Control bytes separate bare words like spaces do, which is why the PNG
    // header reads as one pair. Rows with a NUL inside need the sv suffix to keep their full
    // length.
    const VdfCase cases[] = {
        {"nested blocks", "\"a\"\n{\n\t\"b\"\t\t\"1\"\n\t\"c\" { \"d\" \"2\" }\n}\n",
         "a{b=1 c{d=2}}"},
        {"escapes", R"("k" "x\"y\\z\n\t")", "k=x\"y\\z\n\t"},
        {"a backslash that escapes nothing stays", R"("path" "C:\Games\N12")",
         "path=C:\\Games\\N12"},
        {"bare words", "root { key value other 12 }", "root{key=value other=12}"},
        {"comments, also after an entry", "// head\n\"a\" \"1\" // tail\n// \"b\" \"2\"\n", "a=1"},
        {"a slash inside a bare word is no comment", "a b/c", "a=b/c"},
        {"conditions are ignored", "\"a\" \"1\" [$WIN32]\n\"b\" { } [$LINUX]", "a=1 b{}"},
        {"an unclosed condition ends with its line", "\"a\" \"1\" [$WIN32\n\"b\" \"2\"", "a=1 b=2"},
        {"empty texts", R"("" "")", "="},
        {"CRLF and stray control bytes", "\"a\"\r\n{\0\x01\"b\" \"1\"\r\n}"sv, "a{b=1}"},
        {"a block without a key", "{ \"a\" \"1\" }", "{a=1}"},
        {"an unclosed block ends with the file", "\"a\" { \"b\" { \"c\" \"1\"", "a{b{c=1}}"},
        {"an unclosed text ends with the file", "\"a\" \"open", "a=open"},
        {"a stray closing brace is skipped", "} \"a\" \"1\" } \"b\" \"2\"", "a=1 b=2"},
        {"a key without a value is dropped", "\"a\" { \"lonely\" } \"b\"", "a{}"},
        {"a trailing backslash", "\"a\" \"x\\", "a=x\\"},
        {"nothing at all", "", ""},
        {"not a vdf", "\x89PNG\r\n\x1a\n\0\0IHDR"sv, "\x89PNG=IHDR"},
    };
    for (const VdfCase &c : cases) {
        EXPECT_EQ(Shape(ParseVdf(c.text)), c.shape) << c.what;
    }
}

TEST(VdfNode, FindsKeysWithoutRegardToCaseFirstOneFirst) {
    // Both keys match PATH once case is ignored, so the value 1 shows that the earlier entry wins.
    const VdfNode file = ParseVdf("\"LibraryFolders\" { \"Path\" \"1\" \"path\" \"2\" }");
    const VdfNode *folders = file.find("libraryfolders");
    ASSERT_NE(folders, nullptr);
    ASSERT_NE(folders->find("PATH"), nullptr);
    EXPECT_EQ(folders->find("PATH")->value, "1");
    EXPECT_EQ(folders->find("label"), nullptr);
}

TEST(VdfNode, SkipsBlocksBeyondTheDepthLimitWithWhatIsInThem) {
    std::string deep;
    // Each level stores its own number, counted from 0, which tells later which level was the last
    // one kept.
    for (std::size_t i = 0; i < MaxVdfDepth + 10; ++i) {
        deep += "\"k\" { \"v\" \"" + std::to_string(i) + "\" ";
    }
    // Closes every level, including the skipped ones. If the reader lost count of those braces,
    // the last entry would not end up at the root.
    deep += std::string(MaxVdfDepth + 10, '}') + " \"after\" \"1\"";
    const VdfNode file = ParseVdf(deep);

    std::size_t depth = 0;
    const VdfNode *node = &file;
    while (const VdfNode *inner = node->find("k")) {
        node = inner;
        ++depth;
    }
    EXPECT_EQ(depth, MaxVdfDepth);
    // The first block holds 0, so the one at depth MaxVdfDepth holds MaxVdfDepth - 1.
    EXPECT_EQ(node->find("v")->value, std::to_string(MaxVdfDepth - 1));
    ASSERT_NE(file.find("after"), nullptr); // reading goes on behind the skipped blocks
    EXPECT_EQ(file.find("after")->value, "1");

    // Millions of opening braces cost neither stack nor a tree of that depth.
    EXPECT_EQ(Shape(ParseVdf(std::string(2'000'000, '{'))).size(), 2 * MaxVdfDepth);
}

TEST(SteamLibraries, ListsTheLibrariesOfBothFormats) {
    struct Case {
        const char *what;
        std::string_view vdf;
        std::vector<std::filesystem::path> libraries;
    };
    // A library is either a numbered block with a path text in it or, in the older form, a
    // numbered text. Other keys, such as contentstatsid or x, are not libraries. The raw string
    // holds D:\\SteamLibrary with two backslashes, which the reader turns into one. In the cut
    // file the first library is complete and is kept.
    const Case cases[] = {
        {"since 2021",
         R"("libraryfolders"
{
	"contentstatsid"		"-4390429352945098458"
	"0"
	{
		"path"		"/home/deck/.local/share/Steam"
		"label"		""
		"apps" { "1306270" "2500000000" }
	}
	"1"
	{
		"path"		"/run/media/mmcblk0p1"
	}
})",
         {"/home/deck/.local/share/Steam", "/run/media/mmcblk0p1"}},
        {"before 2021",
         R"("LibraryFolders"
{
	"TimeNextStatsReport"		"1634920442"
	"ContentStatsID"		"-4390429352945098458"
	"1"		"/mnt/games/SteamLibrary"
	"2"		"/media/usb/Steam Library"
})",
         {"/mnt/games/SteamLibrary", "/media/usb/Steam Library"}},
        {"Windows paths keep their escapes undone",
         R"("libraryfolders" { "0" { "path" "D:\\SteamLibrary" } })",
         {"D:\\SteamLibrary"}},
        {"entries without a path or with an empty one",
         R"("libraryfolders" { "0" { "label" "x" } "1" { "path" "" } "2" { "path" { } } "x" "/y" })",
         {}},
        {"cut short",
         "\"libraryfolders\" { \"0\" { \"path\" \"/mnt/a\" } \"1\" { \"pa",
         {"/mnt/a"}},
        {"another file", R"("config" { "0" { "path" "/mnt/a" } })", {}},
        {"junk", "\x7f\x45LF{{{}}}\"\"\\", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ListedSteamLibraries(c.vdf), c.libraries) << c.what;
    }
}

} // namespace
} // namespace treasure
