#include "text/search_folding.h"
#include "text/stored_text.h"

#include <gtest/gtest.h>

namespace treasure::text {
namespace {

// The filter's rule as a table: what is looked for, where, and whether it is found.
TEST(SearchFolding, FindsEveryFormOfACharacter) {
    struct Case {
        std::u32string wanted;
        std::u32string text;
        bool found;
    };
    const Case cases[] = {
        // Simplified, traditional and Japanese forms alike, in both directions.
        {U"刀剑", U"刀劍", true},
        {U"刀劍", U"刀劍", true},
        {U"刀剣", U"刀劍", true},
        {U"刀劍", U"刀剣", true},
        {U"突击", U"槍突擊", true},
        {U"突撃", U"突擊", true},
        {U"突擊", U"突撃", true},
        {U"九十九发", U"九十九髮茄子", true},
        {U"九十九发", U"九十九髪茄子", true},
        {U"九十九發", U"九十九髪茄子", true},
        {U"战场", U"桶狹間的戰場", true},
        {U"面", U"麺条", true},
        {U"龙", U"竜野", true},
        // Widths, voiced marks and case.
        {U"ｱｲｳ", U"アイウ", true},
        {U"アイウ", U"ｱｲｳ", true},
        {U"ﾀﾞ", U"ダ", true},
        {U"ダ", U"ﾀﾞ", true},
        {U"ﾊﾟ", U"パン", true},
        {U"Ａ", U"a", true},
        {U"sword", U"SWORD", true},
        {U"ｓｗｏｒｄ", U"Sword", true},
        // What is not there is not found.
        {U"刀剑", U"刀工", false},
        {U"突击", U"突進", false},
        {U"ダ", U"タ", false},
        {U"ﾀﾞ", U"タ", false},
        {U"九十九发茶", U"九十九髮茄子", false},
        // Nothing looked for is in every text; something is in no empty text.
        {U"", U"", true},
        {U"", U"茶入", true},
        {U"茶", U"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(HoldsForSearch(c.text, c.wanted), c.found)
            << Utf32ToUtf8(c.wanted) << " in " << Utf32ToUtf8(c.text);
}

} // namespace
} // namespace treasure::text
