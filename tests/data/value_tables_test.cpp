/*
 * Checks the tables that tie a stored number to an option index and a caption, for four value
 * groups and the enabled flag. Sample values go through OptionForValue and come back through
 * OptionForCaption, so the two lookups must agree with each other.
 */
#include "data/value_tables.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

TEST(ValueTables, GroupsHaveTheirOptionsAndNoOthers) {
    EXPECT_EQ(Options(ValueGroup::Category).size(), 36u);
    EXPECT_EQ(Options(ValueGroup::Origin).size(), 3u);
    EXPECT_EQ(Options(ValueGroup::Grade).size(), 10u);
    EXPECT_EQ(Options(ValueGroup::Tactic).size(), 31u);

    // The tactics have a hole: 0 to 29 and 34 make up the 31 options. Since 34 also has index 34,
    // an index is not a position in the list.
    for (int tactic = 30; tactic <= 33; ++tactic)
        EXPECT_FALSE(Caption(ValueGroup::Tactic, tactic)) << tactic;
    for (std::int32_t grade : {0, 11, -1})
        EXPECT_FALSE(Caption(ValueGroup::Grade, grade)) << grade;
    EXPECT_FALSE(Caption(ValueGroup::Category, 36));
    EXPECT_FALSE(Caption(ValueGroup::Origin, 3));
}

TEST(ValueTables, CaptionsForStoredValues) {
    struct Case {
        ValueGroup group;
        std::int32_t value;
        int index;
        std::string_view caption;
    };
    // A grade's index runs against its value, as 10 minus the value: 10 gives 0, 6 gives 4 and 1
    // gives 9. In the other groups' samples the index equals the value.
    const Case cases[] = {
        {ValueGroup::Category, 0, 0, "茶入"},   {ValueGroup::Category, 24, 24, "建筑書"},
        {ValueGroup::Category, 35, 35, "香木"}, {ValueGroup::Origin, 2, 2, "明国"},
        {ValueGroup::Grade, 10, 0, "一等級"},   {ValueGroup::Grade, 6, 4, "五等級"},
        {ValueGroup::Grade, 1, 9, "十等級"},    {ValueGroup::Tactic, 0, 0, "槍衾"},
        {ValueGroup::Tactic, 27, 27, "同士讨"}, {ValueGroup::Tactic, 29, 29, "火牛計"},
        {ValueGroup::Tactic, 34, 34, "無"},
    };
    for (const Case &c : cases) {
        const auto option = OptionForValue(c.group, c.value);
        ASSERT_TRUE(option) << c.caption;
        EXPECT_EQ(option->index, c.index) << c.caption;
        EXPECT_EQ(option->caption, c.caption);
        const auto back = OptionForCaption(c.group, c.caption);
        ASSERT_TRUE(back) << c.caption;
        EXPECT_EQ(back->value, c.value) << c.caption;
    }
}

TEST(ValueTables, OnlyOneIsEnabled) {
    // Captions exist for 2 and -1 too: they read like 0, not as an unknown value.
    EXPECT_EQ(EnabledCaption(1), "启用");
    for (std::int32_t v : {0, 2, -1})
        EXPECT_EQ(EnabledCaption(v), "未启用") << v;
}

} // namespace
} // namespace treasure
