#include "location/wine_registry.h"
#include "wine_registry_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace treasure {
namespace {

using testing::RegistryFile;

std::optional<std::string> TextIn(const WineRegistry &registry, std::string_view key,
                                  std::string_view value) {
    const RegistryValue *found = registry.find(key, value);
    if (found == nullptr) {
        return std::nullopt;
    }
    return RegistryText(*found);
}

// One value line read back from a file built around it.
std::optional<std::string> ParseOne(const std::string &line) {
    // RegistryFile puts the line under its default key, Software\Test, so the lookup below uses
    // that key. The value name must be A, in either case.
    const auto registry = WineRegistry::Parse(RegistryFile(line));
    EXPECT_TRUE(registry.ok());
    return registry.ok() ? TextIn(*registry, "Software\\Test", "A") : std::nullopt;
}

TEST(WineRegistry, ReadsEveryValueOfTheFileARealWineWrote) {
    ASSERT_TRUE(std::filesystem::exists(testing::WineFixture())) << testing::FixtureMissing;
    const auto registry = WineRegistry::Load(testing::WineFixture());
    ASSERT_TRUE(registry.ok()) << registry.error().message;

    for (const auto &c : testing::FixtureTexts()) {
        EXPECT_EQ(TextIn(*registry, c.key, c.value), c.text) << c.key << " / " << c.value;
    }
    EXPECT_EQ(RegistryText(*registry->find("Software\\Fixture\\Values", "Long"))->size(), 273u);
    EXPECT_EQ(registry->find("Software\\Fixture\\Values", "Expand")->type, RegExpandSz);

    const RegistryValue *number = registry->find("Software\\Fixture\\Values", "Number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->type, RegDword);
    EXPECT_EQ(number->data, (std::vector<std::uint8_t>{0x2a, 0, 0, 0}));
    EXPECT_EQ(RegistryText(*number), std::nullopt); // a number is no text

    // A binary value over several lines, as Wine wraps them.
    const RegistryValue *font =
        registry->find("Control Panel\\Desktop\\WindowMetrics", "CaptionFont");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->type, RegBinary);
    EXPECT_EQ(font->data.size(), 92u); // a LOGFONTW

    EXPECT_EQ(registry->find("Software\\Fixture\\Values", "Missing"), nullptr);
    EXPECT_EQ(registry->find("Software\\Fixture", "Empty"), nullptr);
    EXPECT_TRUE(registry->hasKey("Software\\Fixture\\Values"));
}

TEST(WineRegistry, UndoesWinesEscapes) {
    struct Case {
        std::string line;
        std::string text;
    };
    // The raw strings show each line just as it stands in the file, with Wine's own backslashes.
    // In the hex(1) and hex(2) cases the bytes are UTF-16 with the low byte first: 68,00,69,00 is
    // "hi", and in the longer one the zero unit ends the text before 41,00 can add an "A".
    const Case cases[] = {
        {R"("A"="C:\\Games\\")", "C:\\Games\\"},
        {R"("A"="say \"hi\"")", "say \"hi\""},
        {R"("A"="\x904a\x6232")", "遊戲"},
        {R"("A"="\xe9t\xe9")", "été"},  // fewer than four digits
        {R"("A"="\x00e9B")", "éB"},     // four digits end the escape
        {R"("A"="\xd83d\xde00")", "😀"}, // a surrogate pair
        {R"("A"="tab\there\nnew\rline")", "tab\there\nnew\rline"},
        {R"("A"="\033[0m\e")", "\x1b[0m\x1b"}, // octal and \e
        {R"("A"="cut\0here")", "cut"},         // the text ends at its first zero
        {R"("A"="[x] ]y[")", "[x] ]y["},
        {R"("A"=str(2):"%PATH%\\x")", "%PATH%\\x"}, // REG_EXPAND_SZ, unexpanded
        {"\"A\"=\"caf\xC3\xA9\"", "café"},          // UTF-8 from a hand-edited file
        {R"("A"="")", ""},
        {R"("A"=hex(1):68,00,69,00)", "hi"}, // a text Wine kept as bytes
        {R"("A"=hex(2):68,00,69,00,00,00,41,00)", "hi"},
        {R"("A"=hex(1):68,00,69)", "h"}, // an odd byte at the end
        {R"("a"="lower-case name")", "lower-case name"},
    };
    for (const Case &c : cases) {
        // A nullopt from ParseOne never equals a text, not even the empty one, so the case with ""
        // also proves that the value was found.
        EXPECT_EQ(ParseOne(c.line), c.text) << c.line;
    }
}

TEST(WineRegistry, ReadsNumbersBytesAndDefaultValues) {
    const auto registry = WineRegistry::Parse(
        RegistryFile("@=\"default\"\n"
                     "\"Dword\"=dword:0000002a\n"
                     "\"Blob\"=hex:01,02,\\\n  03,ff\n"
                     "\"Empty\"=hex:\n"
                     "\"Multi\"=hex(7):61,00,00,00,00,00\n"
                     "\"After\"=\"still read\"",
                     "Software\\\\A\\]B\\[C")); // ']' and '[' are escaped in key names
    ASSERT_TRUE(registry.ok());
    const std::string key = "Software\\A]B[C";
    EXPECT_EQ(TextIn(*registry, key, ""), "default");
    EXPECT_EQ(registry->find(key, "Dword")->data, (std::vector<std::uint8_t>{0x2a, 0, 0, 0}));
    EXPECT_EQ(registry->find(key, "Blob")->data, (std::vector<std::uint8_t>{1, 2, 3, 0xff}));
    EXPECT_EQ(registry->find(key, "Blob")->type, RegBinary);
    EXPECT_TRUE(registry->find(key, "Empty")->data.empty());
    EXPECT_EQ(registry->find(key, "Multi")->type, 7u);
    // Neither numbers nor bytes nor lists of texts are handed out as text.
    for (const char *name : {"Dword", "Blob", "Empty", "Multi"}) {
        EXPECT_EQ(TextIn(*registry, key, name), std::nullopt) << name;
    }
    EXPECT_EQ(TextIn(*registry, key, "After"), "still read");
}

TEST(WineRegistry, MergesAKeyThatAppearsTwiceAndToleratesWindowsLineBreaks) {
    // The key comes back in another case and after a different key, so merging cannot rely on the
    // same spelling or on the two blocks being neighbours. The later "A" replaces the first, while
    // "B", which the second block lacks, stays.
    const std::string text = "WINE REGISTRY Version 2\r\n"
                             "[Software\\\\K] 1\r\n\"A\"=\"first\"\r\n\"B\"=\"kept\"\r\n"
                             "[Software\\\\Other] 1\r\n"
                             "[SOFTWARE\\\\k] 2\r\n\"A\"=\"second\"\r\n";
    const auto registry = WineRegistry::Parse(text);
    ASSERT_TRUE(registry.ok());
    EXPECT_EQ(TextIn(*registry, "Software\\K", "A"), "second");
    EXPECT_EQ(TextIn(*registry, "Software\\K", "B"), "kept");
}

// A damaged line loses its own value and nothing else.
TEST(WineRegistry, SkipsDamagedLinesAndKeepsTheRest) {
    struct Case {
        const char *what;
        std::string lines;
    };
    const Case cases[] = {
        {"cut line", "\"A\"=\"C:\\\\Games\\\\Nobu"},
        {"cut escape", "\"A\"=\"C:\\"},
        {"unknown escape", R"("A"="C:\qGames")"},
        {"\\x without digits", R"("A"="\xg")"},
        {"cut name", "\"A=x"},
        {"no equals sign", R"("A" "x")"},
        {"unknown type", R"("A"=float:1.5)"},
        {"str( without text", R"("A"=str(2):0)"},
        {"str( not closed", R"("A"=str(2"x")"},
        {"dword too long", R"("A"=dword:0000000001)"},
        {"dword without digits", R"("A"=dword:)"},
        {"hex with three digits", R"("A"=hex:012,00)"},
        {"hex with junk", R"("A"=hex:01,zz)"},
        {"hex cut after a continuation", "\"A\"=hex:01,\\"},
        {"not UTF-8", "\"A\"=\"\xC3(\""},
        {"junk after the text", R"("A"="x"y)"},
    };
    for (const Case &c : cases) {
        const auto registry = WineRegistry::Parse(RegistryFile(c.lines + "\n\"B\"=\"next\"\n"));
        ASSERT_TRUE(registry.ok()) << c.what;
        EXPECT_EQ(registry->find("Software\\Test", "A"), nullptr) << c.what;
        EXPECT_EQ(TextIn(*registry, "Software\\Test", "B"), "next") << c.what;
    }
}

// A binary value cut after its backslash is followed by the file's next line, not by a
// continuation: that line keeps its meaning, so the next key's values stay in that key
// and never answer for the key before it.
TEST(WineRegistry, CutBinaryValueLeavesTheNextKeyItsValues) {
    const auto registry = WineRegistry::Parse("WINE REGISTRY Version 2\n"
                                              "[Software\\\\KOEI\\\\Nobunaga12PK\\\\Install] 1\n"
                                              "\"Blob\"=hex:01,02,\\\n"
                                              "[Software\\\\KOEI\\\\Nobunaga12PK Tc\\\\Install] 2\n"
                                              "\"InstallInfo\"=\"D:\\\\Tc\"\n");
    ASSERT_TRUE(registry.ok());
    EXPECT_EQ(registry->find("Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo"), nullptr);
    EXPECT_EQ(registry->find("Software\\KOEI\\Nobunaga12PK\\Install", "Blob"), nullptr);
    EXPECT_EQ(TextIn(*registry, "Software\\KOEI\\Nobunaga12PK Tc\\Install", "InstallInfo"),
              "D:\\Tc");
}

TEST(WineRegistry, GivesValuesOfADamagedKeyLineToNoKey) {
    const auto registry = WineRegistry::Parse("WINE REGISTRY Version 2\n"
                                              "[Software\\\\Good] 1\n\"A\"=\"good\"\n"
                                              "[Software\\\\Cut\n\"A\"=\"orphan\"\n"
                                              "\"B\"=\"orphan\"\n");
    ASSERT_TRUE(registry.ok());
    EXPECT_EQ(TextIn(*registry, "Software\\Good", "A"), "good");
    EXPECT_EQ(registry->find("Software\\Good", "B"), nullptr);
    EXPECT_FALSE(registry->hasKey("Software\\Cut"));
}

TEST(WineRegistry, RefusesTextsThatAreNotWinesRegistry) {
    // These are errors rather than empty registries, so a caller can tell a wrong file from one
    // that lacks a value. The last text needs its length of 8 spelled out, since it starts with a
    // zero byte that would otherwise end it at once.
    const std::string notRegistry[] = {
        "",
        "[Software\\\\Test]\n\"A\"=\"x\"\n",     // no header
        "REGEDIT4\n[HKEY_CURRENT_USER\\Test]\n", // another program's format
        "WINE REGISTRY Version 1\n",
        std::string("\0\xff\xfe junk", 8),
    };
    for (const std::string &text : notRegistry) {
        EXPECT_FALSE(WineRegistry::Parse(text).ok()) << text;
    }
}

TEST(WineRegistry, SurvivesBinaryJunkAfterTheHeader) {
    std::mt19937 random(12);
    for (int round = 0; round < 200; ++round) {
        std::string text = "WINE REGISTRY Version 2\n[Software\\\\Test] 1\n";
        const std::size_t size = random() % 2000;
        for (std::size_t i = 0; i < size; ++i) {
            // Plenty of the characters the grammar cares about, and any byte.
            static constexpr char Syntax[] = "\"\\[]@=:,x0a\n(";
            text += (random() % 2) ? Syntax[random() % (sizeof Syntax - 1)]
                                   : static_cast<char>(random() % 256);
        }
        const auto registry = WineRegistry::Parse(text);
        ASSERT_TRUE(registry.ok());
        if (const RegistryValue *value = registry->find("Software\\Test", "")) {
            (void)RegistryText(*value);
        }
    }
}

class WineRegistryFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps test runs that share the temporary folder out of each other's
        // way.
        m_folder = std::filesystem::temp_directory_path() /
                   ("treasure-registry-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(WineRegistryFile, RefusesAFileLargerThanTheLimit) {
    const std::filesystem::path file = m_folder / "user.reg";
    {
        // The inner block closes the stream, so that all bytes are in the file before Load opens
        // it.
        std::ofstream out(file, std::ios::binary);
        out << RegistryFile("\"A\"=\"x\"");
    }
    // Shows that the content itself is accepted, so the refusal below can be put down to the added
    // size.
    ASSERT_TRUE(WineRegistry::Load(file).ok());

    std::filesystem::resize_file(file, WineRegistry::MaxFileSize + 1); // zeros after it
    const auto tooLarge = WineRegistry::Load(file);
    ASSERT_FALSE(tooLarge.ok());
    // Zeros after the text could be refused for other reasons; the limit named in the message
    // shows that the size was the cause.
    EXPECT_NE(tooLarge.error().message.find("64 MiB"), std::string::npos);
}

TEST_F(WineRegistryFile, ReportsAFileThatCannotBeRead) {
    for (const auto &file : {m_folder / "missing.reg", m_folder /* a folder */}) {
        EXPECT_FALSE(WineRegistry::Load(file).ok());
        const auto keys = WineRegistry::LoadKeys(file, {"Software\\Test"});
        ASSERT_FALSE(keys.ok());
        EXPECT_EQ(keys.error().path, file);
    }
    EXPECT_EQ(WineRegistry::Load(m_folder / "missing.reg").error().kind, ErrorKind::NotFound);
    EXPECT_FALSE(WineRegistry::Load(m_folder / "missing.reg").error().reason.empty());

#ifndef _WIN32
    // A pipe put where user.reg should be is refused at once, not waited on.
    const std::filesystem::path pipe = m_folder / "pipe.reg";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(WineRegistry::Load(pipe).ok());
    EXPECT_FALSE(WineRegistry::LoadKeys(pipe, {"Software\\Test"}).ok());
#endif
}

// Reading only some keys gives for them what reading the whole file gives: in the file
// a real Wine wrote, and where the file's pieces cut its lines anywhere.
TEST_F(WineRegistryFile, ReadingSomeKeysGivesWhatTheWholeFileGives) {
    ASSERT_TRUE(std::filesystem::exists(testing::WineFixture())) << testing::FixtureMissing;
    const auto whole = WineRegistry::Load(testing::WineFixture());
    ASSERT_TRUE(whole.ok());
    std::vector<std::string_view> keys;
    for (const auto &c : testing::FixtureTexts()) {
        keys.push_back(c.key);
    }
    keys.push_back("Control Panel\\Desktop\\WindowMetrics"); // values over several lines
    const auto some = WineRegistry::LoadKeys(testing::WineFixture(), keys);
    ASSERT_TRUE(some.ok()) << some.error().message;
    for (const auto &c : testing::FixtureTexts()) {
        EXPECT_EQ(TextIn(*some, c.key, c.value), c.text) << c.key << " / " << c.value;
    }
    EXPECT_EQ(some->find("Control Panel\\Desktop\\WindowMetrics", "CaptionFont")->data,
              whole->find("Control Panel\\Desktop\\WindowMetrics", "CaptionFont")->data);
    EXPECT_FALSE(some->hasKey("Control Panel\\Desktop")) << "a key not asked for";
    EXPECT_TRUE(whole->hasKey("Control Panel\\Desktop"));

    // Lines of every length around the pieces' size of 1 MiB, and the wanted key's name
    // in other case, escaped ("\x4b" is K) and in UTF-8, as a hand edit may leave it.
    std::string text = "WINE REGISTRY Version 2\r\n";
    for (int i = 0; text.size() < 3u * 1024 * 1024; ++i) {
        text += "[Software\\\\Other" + std::to_string(i) + "] 1\n\"" + std::string(i % 977, 'v') +
                "\"=\"x\"\n";
        if (i % 1000 == 0) {
            text += "[software\\\\\\x4bOEI\\\\Nobunaga12PK\\\\Install] 1\r\n\"N" +
                    std::to_string(i) + "\"=\"値" + std::to_string(i) + "\"\r\n";
            text += "  [SOFTWARE\\\\KOEI\\\\NOBUNAGA12PK\\\\INSTALL] 1\n\"M" + std::to_string(i) +
                    "\"=hex:01,\\\n  02\n";
        }
    }
    const std::filesystem::path file = m_folder / "large.reg";
    std::ofstream(file, std::ios::binary) << text;
    const auto full = WineRegistry::Parse(text);
    const auto part = WineRegistry::LoadKeys(file, {"Software\\KOEI\\Nobunaga12PK\\Install"});
    ASSERT_TRUE(full.ok());
    ASSERT_TRUE(part.ok()) << part.error().message;
    int compared = 0;
    for (int i = 0; i < 4000; i += 1000) {
        for (const std::string &name : {"N" + std::to_string(i), "M" + std::to_string(i)}) {
            const RegistryValue *expected =
                full->find("Software\\KOEI\\Nobunaga12PK\\Install", name);
            const RegistryValue *got = part->find("Software\\KOEI\\Nobunaga12PK\\Install", name);
            ASSERT_NE(expected, nullptr) << name;
            ASSERT_NE(got, nullptr) << name;
            EXPECT_EQ(got->data, expected->data) << name;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 8);
    EXPECT_EQ(TextIn(*part, "Software\\KOEI\\Nobunaga12PK\\Install", "N2000"), "値2000");

    // A line with two carriage returns keeps one, and is no value then (found by
    // fuzzing): the same in both readers.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << RegistryFile("\"A\"=\"crlf\"\r\r\n\"B\"=\"x\"\r");
    const auto twice = WineRegistry::LoadKeys(file, {"Software\\Test"}, {"A", "B"});
    ASSERT_TRUE(twice.ok());
    EXPECT_EQ(twice->find("Software\\Test", "A"), nullptr);
    EXPECT_EQ(TextIn(*twice, "Software\\Test", "B"), "x");

    // What is not a registry is known by its first line, whatever follows.
    std::filesystem::resize_file(file, 0);
    std::filesystem::resize_file(file, 32u * 1024 * 1024);
    const auto zeros = WineRegistry::LoadKeys(file, {"Software\\Test"});
    ASSERT_FALSE(zeros.ok());
    EXPECT_NE(zeros.error().message.find("not a Wine registry file"), std::string::npos);
}

} // namespace
} // namespace treasure
