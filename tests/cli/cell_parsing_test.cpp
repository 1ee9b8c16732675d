/*
 * Checks how text cells become numbers, bytes and caption values: the parsers run over inputs with
 * their expected results, where an empty optional means the cell is refused.
 */
#include "cli/cell_parsing.h"

#include <gtest/gtest.h>

namespace treasure::cli {
namespace {

TEST(CellParsing, NumbersAsSpreadsheetsWriteThem) {
    // Blanks around the number and a single sign are accepted. 2147483647 is the largest 32-bit
    // value, so one more is refused rather than wrapped.
    const std::vector<std::pair<std::string_view, std::optional<std::int32_t>>> cases = {
        {"40", 40},         {" +7\t", 7}, {"-1", -1},  {"2147483647", 2147483647},
        {"2147483648", {}}, {"", {}},     {"+", {}},   {"4 0", {}},
        {"0x10", {}},       {"1.0", {}},  {"++1", {}},
    };
    for (const auto &[text, number] : cases)
        EXPECT_EQ(ParseNumber(text), number) << '"' << text << '"';
}

TEST(CellParsing, HexGivesExactlyTheBytesAsked) {
    // The expected bytes carry a length because a zero byte would end a plain C string.
    const std::vector<std::pair<std::string_view, std::optional<std::string>>> cases = {
        {"00ff7A", std::string("\x00\xff\x7a", 3)},
        {" 0A0b0C\t", std::string("\x0a\x0b\x0c", 3)},
        {"00ff", {}},     // too short
        {"00ff7a00", {}}, // too long
        {"0x10ff", {}},   // a prefix is no digit
        {"+1ffff", {}},   // nor a sign
        {"-1ffff", {}},
        {"g0ffff", {}},
        {"0 ffff", {}},
    };
    for (const auto &[text, bytes] : cases)
        EXPECT_EQ(ParseHex(text, 3), bytes) << '"' << text << '"';
}

TEST(CellParsing, CaptionsStandForTheirValues) {
    EXPECT_EQ(ParseEnabledCaption("启用"), 1);
    EXPECT_EQ(ParseEnabledCaption("未启用"), 0);
    EXPECT_EQ(ParseEnabledCaption("1"), std::nullopt);
    EXPECT_EQ(ParseGroupCaption(ValueGroup::Grade, "五等級"), 6); // grades count down
    // A caption counts only within its own group.
    EXPECT_EQ(ParseGroupCaption(ValueGroup::Category, "五等級"), std::nullopt);
}

} // namespace
} // namespace treasure::cli
