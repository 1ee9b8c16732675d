// The table files that the build generates, checked against ICU's code pages and
// through the conversions that read them.

#include "byte_strings.h"
#include "codec/conversions.h"
#include "text/icu_code_page.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace treasure {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::CodeBytes;
using text::IcuCodePage;

// The path comes from a macro that the build has to define. It must name the folder holding the
// generated files.
const fs::path TableFolder = TREASURE_TABLE_FOLDER;

// The tables and ICU converters are static and shared by all tests of the suite, which only read
// them. GoogleTest fills them before the first test and releases them after the last.
class GeneratedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Each edition is loaded as a whole, with a report of its problems. The accessors below
        // dereference the result unchecked, so they may be used only between set-up and tear-down.
        SJapanese = LoadCodeTables(Edition::Japanese, TableFolder);
        SChinese = LoadCodeTables(Edition::Chinese, TableFolder);
        // These converters supply the expected values. The names pick particular variants of the
        // code pages, and another variant could map some codes differently and fail the
        // comparisons.
        SSjis = std::make_unique<IcuCodePage>("windows-31j");
        SGbk = std::make_unique<IcuCodePage>("windows-936-2000");
        SBig5 = std::make_unique<IcuCodePage>("windows-950-2000");
    }
    // Releases everything while ICU is still in use by the program, without waiting for static
    // destruction.
    static void TearDownTestSuite() {
        SJapanese = {};
        SChinese = {};
        SSjis.reset();
        SGbk.reset();
        SBig5.reset();
    }

    // Each edition's tables, as the programs load them.
    static const CodeTables &Ja() { return *SJapanese.tables; }
    static const CodeTables &Zh() { return *SChinese.tables; }
    static const IcuCodePage &Sjis() { return *SSjis; }
    static const IcuCodePage &Gbk() { return *SGbk; }
    static const IcuCodePage &Big5() { return *SBig5; }

    // Every double-byte code with a lead byte in [firstLead, lastLead] whose trail
    // byte passes `isTrail`.
    static void ForEachCode(int firstLead, int lastLead, bool (*isTrail)(int),
                            const std::function<void(std::uint16_t)> &visit) {
        // Codes are visited in ascending order. The row lengths match the tables: 188 trails for
        // Shift-JIS, 190 for GBK, 157 for Big5 and 94 for GB2312.
        for (int lead = firstLead; lead <= lastLead; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail)
                if (isTrail(trail))
                    visit(static_cast<std::uint16_t>(lead << 8 | trail));
    }
    // These predicates test only what the loop of ForEachCode leaves open. They do not reject a
    // trail below 0x40 or above 0xFE themselves, so they are no general validity checks.
    static bool SjisTrail(int b) { return b != 0x7F && b <= 0xFC; }
    static bool GbkTrail(int b) { return b != 0x7F; }
    static bool Big5Trail(int b) { return b <= 0x7E || b >= 0xA1; }
    static bool GbTrail(int b) { return b >= 0xA1; }

    // Lead bytes of the six Shift-JIS blocks of GBKN.dat: every double-byte
    // character of code page 932 except the user-defined rows 0xF0-0xF9.
    static bool InSjisBlock(std::uint16_t code) {
        // Leads 0x85, 0x86, 0xEB, 0xEC and 0xEF are left out along with the user-defined rows. The
        // last condition has no upper bound and relies on callers stopping at 0xFC.
        const int lead = code >> 8;
        return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x87 && lead <= 0x9F) ||
               (lead >= 0xE0 && lead <= 0xEA) || lead == 0xED || lead == 0xEE || lead >= 0xFA;
    }

    // Protected and not private, because the first test reads the load reports directly. Inline
    // lets the statics be defined inside the class.
    static inline LoadedCodeTables SJapanese, SChinese;

private:
    static inline std::unique_ptr<IcuCodePage> SSjis, SGbk, SBig5;
};

TEST_F(GeneratedTables, FilesHaveTheirLayoutsSize) {
    // The checks do not stop at a failure, so one run names every file of the wrong size.
    for (const auto &[name, size] :
         {std::pair{GbknFileName, GbknFileSize}, std::pair{JisnFileName, JisnFileSize},
          std::pair{GbFileName, GbFileSize}, std::pair{Big5FileName, Big5FileSize}})
        EXPECT_EQ(fs::file_size(TableFolder / name), size) << name;
    EXPECT_TRUE(SJapanese.report.complete()) << SJapanese.report.describeProblems();
    EXPECT_TRUE(SChinese.report.complete()) << SChinese.report.describeProblems();
}

// Binds a converter to its edition's tables, so that one list can mix all four directions.
struct Known {
    const char *what;
    std::function<std::string(std::string_view)> convert;
    std::string input, expected;
};

TEST_F(GeneratedTables, KnownCharacters) {
    // The Shift-JIS directions use the Japanese tables and the Big5 directions the Chinese ones.
    // No capture is needed, since the accessors are static.
    const auto toSjis = [](std::string_view s) { return GbkToSjis(Ja(), s); };
    const auto fromSjis = [](std::string_view s) { return SjisToGbk(Ja(), s); };
    const auto toBig5 = [](std::string_view s) { return GbkToBig5(Zh(), s); };
    const auto fromBig5 = [](std::string_view s) { return Big5ToGbk(Zh(), s); };
    // The rows show the choices that a plain code page mapping would not make. 0xB7A2 becomes the
    // Japanese form 0x94AD one way and the traditional 0xB56F the other. What has no counterpart
    // becomes the geta mark 0x81AC in Shift-JIS but the question mark 0xA148 in Big5, and an
    // unassigned code gives one zero byte.
    const Known cases[] = {
        {"剑 takes its Japanese form 剣", toSjis, Bytes({0xBD, 0xA3}), Bytes({0x8C, 0x95})},
        {"发 takes its Japanese form 発", toSjis, Bytes({0xB7, 0xA2}), Bytes({0x94, 0xAD})},
        {"劍 is in code page 932", toSjis, Bytes({0x84, 0xA6}), Bytes({0x99, 0x98})},
        {"中", toSjis, Bytes({0xD6, 0xD0}), Bytes({0x92, 0x86})},
        {"the reading filler", toSjis,
         Bytes({0xA4, 0xCB, 0xA4, 0xB8, 0xA4, 0xE5, 0xA4, 0xA6, 0xA4, 0xB8, 0xA4, 0xE5, 0xA4,
                0xA6, 0xA4, 0xAD, 0xA4, 0xE7, 0xA4, 0xAF, 0xA4, 0xDB, 0xA4, 0xC6, 0xA4, 0xA4}),
         Bytes({0x82, 0xC9, 0x82, 0xB6, 0x82, 0xE3, 0x82, 0xA4, 0x82, 0xB6, 0x82, 0xE3, 0x82,
                0xA4, 0x82, 0xAB, 0x82, 0xE5, 0x82, 0xAD, 0x82, 0xD9, 0x82, 0xC4, 0x82, 0xA2})},
        {"丂 has no Japanese counterpart", toSjis, Bytes({0x81, 0x40}), Bytes({0x81, 0xAC})},
        {"user-defined GBK", toSjis, Bytes({0xAA, 0xA1, 0xF8, 0xA1}), Bytes({0, 0})},
        {"剣", fromSjis, Bytes({0x8C, 0x95}), CodeBytes(*Gbk().encode(U'剣'))},
        {"hiragana a", fromSjis, Bytes({0x82, 0xA0}), Bytes({0xA4, 0xA2})},
        {"the geta mark", fromSjis, Bytes({0x81, 0xAC}), Bytes({0xA1, 0xFE})},
        {"NEC row 13: circled 1", fromSjis, Bytes({0x87, 0x40}), Bytes({0xA2, 0xD9})},
        {"IBM kanji", fromSjis, Bytes({0xFA, 0x5C}), CodeBytes(*Gbk().encode(U'\u7E8A'))},
        {"katakana middle dot", fromSjis, Bytes({0x81, 0x45}), Bytes({0xA1, 0xA4})},
        {"middle dot", toSjis, Bytes({0xA1, 0xA4}), Bytes({0x81, 0x45})},
        {"unassigned Shift-JIS", fromSjis, Bytes({0x81, 0xAD}), Bytes({0})},
        {"发 becomes 發", toBig5, Bytes({0xB7, 0xA2}), Bytes({0xB5, 0x6F})},
        {"剑 becomes 劍", toBig5, Bytes({0xBD, 0xA3}), Bytes({0xBC, 0x43})},
        {"后 stays", toBig5, Bytes({0xBA, 0xF3}), Bytes({0xA6, 0x5A})},
        {"kana Big5 lacks", toBig5, Bytes({0xA4, 0xCB}), Bytes({0xA1, 0x48})},
        {"中 to Big5", toBig5, Bytes({0xD6, 0xD0}), Bytes({0xA4, 0xA4})},
        {"中 from Big5", fromBig5, Bytes({0xA4, 0xA4}), Bytes({0xD6, 0xD0})},
        {"後", fromBig5, Bytes({0xAB, 0xE1}), Bytes({0xE1, 0xE1})},
        {"劍 from Big5", fromBig5, Bytes({0xBC, 0x43}), Bytes({0x84, 0xA6})},
    };
    for (const Known &c : cases)
        EXPECT_EQ(c.convert(c.input), c.expected) << c.what;
}

TEST_F(GeneratedTables, ShiftJisCharactersThatGbkHoldsKeepTheirCharacter) {
    int checked = 0;
    ForEachCode(0x81, 0xFC, SjisTrail, [&](std::uint16_t code) {
        // Outside the blocks SjisToGbk returns an empty text, which would fail every check below.
        if (!InSjisBlock(code))
            return;
        const std::string gbkText = SjisToGbk(Ja(), CodeBytes(code));
        const std::optional<char32_t> ch = Sjis().decode(code);
        if (!ch) {
            // Unassigned: past a table a full-width space, inside one a zero byte.
            EXPECT_TRUE(gbkText == Bytes({0}) || gbkText == Bytes({0xA1, 0xA1}))
                << std::hex << code;
            return;
        }
        const std::optional<std::uint16_t> expected = Gbk().encode(*ch);
        // Where GBK holds the character the code must match exactly. Otherwise the choice of
        // substitute is left open, and only its size of two bytes is checked, which rules out a
        // zero entry.
        if (expected) {
            EXPECT_EQ(gbkText, CodeBytes(*expected)) << std::hex << code;
            ++checked;
        } else {
            EXPECT_EQ(gbkText.size(), 2u) << std::hex << code;
        }
    });
    // Guards against a hollow pass: if ICU decoded or encoded next to nothing, the comparisons
    // above would hardly run.
    EXPECT_GT(checked, 6000);
}

TEST_F(GeneratedTables, GbkCharactersThatShiftJisHoldsKeepTheirCharacter) {
    ForEachCode(0x81, 0xFE, GbkTrail, [&](std::uint16_t code) {
        const std::optional<char32_t> ch = Gbk().decode(code);
        const std::string out = GbkToSjis(Ja(), CodeBytes(code));
        if (!ch) {
            // A code that GBK does not assign must have a zero entry, which is written as one
            // byte.
            EXPECT_EQ(out, Bytes({0})) << std::hex << code;
        } else if (const auto expected = Sjis().encode(*ch)) {
            EXPECT_EQ(out, CodeBytes(*expected)) << std::hex << code;
        } else {
            // A character that Shift-JIS lacks must still give two bytes, be it a Japanese form or
            // the geta mark.
            EXPECT_EQ(out.size(), 2u) << std::hex << code;
        }
    });
}

TEST_F(GeneratedTables, ChineseTablesKeepEveryCharacterBothSidesHold) {
    ForEachCode(0xA1, 0xF7, GbTrail, [&](std::uint16_t code) {
        const std::optional<char32_t> ch = Gbk().decode(code);
        const std::string out = GbkToBig5(Zh(), CodeBytes(code));
        if (!ch) {
            // A GB2312 character that Big5 lacks falls through both branches unchecked, because it
            // may become a traditional form or the question mark.
            EXPECT_EQ(out, Bytes({0})) << std::hex << code;
        } else if (const auto expected = Big5().encode(*ch)) {
            EXPECT_EQ(out, CodeBytes(*expected)) << std::hex << code;
        }
    });
    // The rest of GBK through the supplement, where Big5 holds the character.
    ForEachCode(0x81, 0xFE, GbkTrail, [&](std::uint16_t code) {
        const int lead = code >> 8, trail = code & 0xFF;
        // Skipped because GB.DAT substitutes what Big5 lacks, whereas the supplement leaves such
        // pairs to be copied as they are.
        if (lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1) // GB2312, through GB.DAT
            return;
        const std::optional<char32_t> ch = Gbk().decode(code);
        const std::optional<std::uint16_t> expected = ch ? Big5().encode(*ch) : std::nullopt;
        const std::string out = GbkToBig5(Zh(), CodeBytes(code));
        // Each code is converted alone, so a copied trail byte has no successor to pair with and
        // the two bytes come back unchanged.
        EXPECT_EQ(out, expected ? CodeBytes(*expected) : CodeBytes(code)) << std::hex << code;
    });
    ForEachCode(0xA1, 0xFE, Big5Trail, [&](std::uint16_t code) {
        const std::optional<char32_t> ch = Big5().decode(code);
        const std::string out = Big5ToGbk(Zh(), CodeBytes(code));
        if (!ch) {
            EXPECT_EQ(out, Bytes({0})) << std::hex << code;
        } else if (const auto expected = Gbk().encode(*ch)) {
            EXPECT_EQ(out, CodeBytes(*expected)) << std::hex << code;
        } else {
            // A character that GBK lacks becomes the GBK geta mark, which keeps it apart from an
            // unassigned code with its zero byte.
            EXPECT_EQ(out, Bytes({0xA1, 0xFE})) << std::hex << code;
        }
    });
}

std::string Share(int part, int whole) {
    char text[64];
    // Starting with 100.0 keeps the division in floating point: 1 of 8 gives 12.500%. The buffer
    // holds the longest result of two int counts with part at most whole.
    std::snprintf(text, sizeof text, "%d of %d (%.3f%%)", part, whole, 100.0 * part / whole);
    return text;
}

void Report(const char *key, const std::string &value) {
    // Printed as well as recorded, since a recorded property goes to the XML or JSON report and
    // not to the console.
    std::printf("[  SHARE   ] %s: %s\n", key, value.c_str());
    ::testing::Test::RecordProperty(key, value);
}

TEST_F(GeneratedTables, ShiftJisRoundTrip) {
    int all = 0, sameCode = 0, sameCharacter = 0;
    // The held counters cover a subset of the codes in the first line: characters that GBK has and
    // that are their own canonical form. Only for these is an unchanged character required.
    int held = 0, heldSameCode = 0, heldSameCharacter = 0, heldWindowsCode = 0;
    ForEachCode(0x81, 0xFC, SjisTrail, [&](std::uint16_t code) {
        const std::optional<char32_t> ch = Sjis().decode(code);
        if (!ch)
            return;
        const std::string back = GbkToSjis(Ja(), SjisToGbk(Ja(), CodeBytes(code)));
        const bool codeKept = back == CodeBytes(code);
        // The size is tested first, as the text may be empty or a single zero byte. The casts to
        // unsigned keep a byte such as 0x81 from being sign-extended over the other half of the
        // code.
        const bool charKept =
            back.size() == 2 &&
            Sjis().decode(static_cast<std::uint16_t>(static_cast<std::uint8_t>(back[0]) << 8 |
                                                     static_cast<std::uint8_t>(back[1]))) == ch;
        ++all;
        sameCode += codeKept;
        sameCharacter += charKept;
        // Such a code is already counted in the overall shares, but its character may legitimately
        // come back as another one.
        if (!Gbk().encode(*ch) || text::CanonicalForm(*ch) != *ch)
            return;
        ++held;
        // Counts the codes that ICU itself would write for their character, the most that a round
        // trip through GBK can keep.
        heldWindowsCode += Sjis().encode(*ch) == code;
        heldSameCode += codeKept;
        heldSameCharacter += charKept;
        // A character with two Shift-JIS codes comes back as the one Windows writes.
        EXPECT_EQ(back, CodeBytes(*Sjis().encode(*ch))) << std::hex << code;
    });
    Report("sjis_same_code", Share(sameCode, all));
    Report("sjis_same_character", Share(sameCharacter, all));
    Report("sjis_gbk_held_same_code", Share(heldSameCode, held));
    Report("sjis_gbk_held_same_character", Share(heldSameCharacter, held));
    // The rest are second codes of a character (NEC and IBM rows), which come back as
    // the code Windows writes for it.
    Report("sjis_gbk_held_windows_code", Share(heldWindowsCode, held));
    // One GBK code can return only one Shift-JIS code, so of two codes for the same character just
    // one survives. 0xED40 and 0xFA5C are both U+7E8A, and 0xFA5C is the one that comes back.
    EXPECT_EQ(heldSameCode, heldWindowsCode);
    EXPECT_EQ(heldSameCharacter, held);
}

TEST_F(GeneratedTables, Big5RoundTrip) {
    int hanzi = 0, hanziKept = 0, all = 0, allKept = 0;
    std::string lost;
    ForEachCode(0xA1, 0xFE, Big5Trail, [&](std::uint16_t code) {
        if (!Big5().decode(code))
            return;
        const bool kept = GbkToBig5(Zh(), Big5ToGbk(Zh(), CodeBytes(code))) == CodeBytes(code);
        ++all;
        allKept += kept;
        // The two hanzi levels of Big5. Comparing whole codes is enough, since ForEachCode has
        // already removed invalid trails. Level 1 has 34 * 157 + 63 = 5401 codes and level 2 has
        // 48 * 157 + 116 = 7652, together the 13053 expected below.
        if (!((code >= 0xA440 && code <= 0xC67E) || (code >= 0xC940 && code <= 0xF9D5)))
            return;
        ++hanzi;
        hanziKept += kept;
        // Limits the failure message: each code adds five characters, so at most 40 are listed.
        if (!kept && lost.size() < 200) {
            char hex[8];
            std::snprintf(hex, sizeof hex, " %04X", code);
            lost += hex;
        }
    });
    Report("big5_hanzi_same_code", Share(hanziKept, hanzi));
    Report("big5_all_same_code", Share(allKept, all));
    // Of 13053 hanzi at least 13040 must survive, so 13 may be lost.
    EXPECT_GE(hanziKept, hanzi * 0.999) << "lost:" << lost;
    // Also keeps the check above from passing on an empty count, as 0 >= 0 would.
    EXPECT_EQ(hanzi, 13053);
}

} // namespace
} // namespace treasure
