/*
 * Translates between the numbers a record stores and the captions shown for them. One constant
 * table per group holds index, stored value and caption; Options() picks the table, and the
 * lookups by value and by caption scan it from the front. Caption() builds on the lookup by value
 * and CaptionOrNumber() on Caption(), so a change to a table reaches them all. The enabled flag
 * has no table and goes its own way.
 */
#include "data/value_tables.h"

#include <array>

namespace treasure {

namespace {

// Category, Origin and Tactic store the option's index; Grade stores 10 - index, so
// the first grade ("一等級") is the stored value 10.
constexpr std::array<ValueOption, 36> CategoryOptions{{
    {0, 0, "茶入"},     {1, 1, "茶壺"},     {2, 2, "茶釜"},     {3, 3, "茶碗"},
    {4, 4, "花入"},     {5, 5, "茶杓"},     {6, 6, "香炉"},     {7, 7, "水指"},
    {8, 8, "刀劍"},     {9, 9, "槍"},       {10, 10, "名馬"},   {11, 11, "弓"},
    {12, 12, "火繩銃"}, {13, 13, "管打銃"}, {14, 14, "短筒"},   {15, 15, "具足"},
    {16, 16, "兜"},     {17, 17, "劍術書"}, {18, 18, "馬術書"}, {19, 19, "弓術書"},
    {20, 20, "炮術書"}, {21, 21, "忍術書"}, {22, 22, "大筒"},   {23, 23, "水軍書"},
    {24, 24, "建筑書"}, {25, 25, "農業書"}, {26, 26, "商業書"}, {27, 27, "知識書"},
    {28, 28, "兵法書"}, {29, 29, "軍記書"}, {30, 30, "醫書"},   {31, 31, "水墨畫"},
    {32, 32, "彩色畫"}, {33, 33, "菓子"},   {34, 34, "地酒"},   {35, 35, "香木"},
}};

constexpr std::array<ValueOption, 3> OriginOptions{{
    {0, 0, "日本"},
    {1, 1, "南蛮"},
    {2, 2, "明国"},
}};

// Index and value run in opposite directions and add up to 10, so one must not be passed for the
// other: the fifth grade has index 4 and value 6.
constexpr std::array<ValueOption, 10> GradeOptions{{
    {0, 10, "一等級"},
    {1, 9, "二等級"},
    {2, 8, "三等級"},
    {3, 7, "四等級"},
    {4, 6, "五等級"},
    {5, 5, "六等級"},
    {6, 4, "七等級"},
    {7, 3, "八等級"},
    {8, 2, "九等級"},
    {9, 1, "十等級"},
}};

// There are no options 30..33: those tactic values name nothing.
constexpr std::array<ValueOption, 31> TacticOptions{{
    {0, 0, "槍衾"},   {1, 1, "槍突擊"},   {2, 2, "槍車"},     {3, 3, "亂戰"},
    {4, 4, "強襲"},   {5, 5, "千成衾"},   {6, 6, "先驅"},     {7, 7, "突進"},
    {8, 8, "突擊"},   {9, 9, "啄木鳥"},   {10, 10, "乘崩"},   {11, 11, "車懸"},
    {12, 12, "齊射"}, {13, 13, "火矢"},   {14, 14, "連射"},   {15, 15, "三矢訓"},
    {16, 16, "早擊"}, {17, 17, "二段擊"}, {18, 18, "三段擊"}, {19, 19, "捨奸"},
    {20, 20, "組擊"}, {21, 21, "釣瓶擊"}, {22, 22, "罵聲"},   {23, 23, "鼓舞"},
    {24, 24, "威壓"}, {25, 25, "混乱"},   {26, 26, "籠絡"},   {27, 27, "同士讨"},
    {28, 28, "治療"}, {29, 29, "火牛計"}, {34, 34, "無"},
}};

constexpr std::string_view EnabledOn = "启用";
constexpr std::string_view EnabledOff = "未启用";

} // namespace

// The spans view constant tables that last for the whole run, so callers may keep them.
std::span<const ValueOption> Options(ValueGroup group) {
    switch (group) {
    case ValueGroup::Category:
        return CategoryOptions;
    case ValueGroup::Grade:
        return GradeOptions;
    case ValueGroup::Origin:
        return OriginOptions;
    case ValueGroup::Tactic:
        return TacticOptions;
    }
    // Reached only by a value outside the enum; the empty span makes the lookups find nothing.
    return {};
}

std::optional<ValueOption> OptionForValue(ValueGroup group, std::int32_t value) {
    // Compares values instead of using the value as a position: tactic 34 sits at position 30, and
    // grade 10 at position 0.
    for (const ValueOption &option : Options(group))
        if (option.value == value)
            return option;
    return std::nullopt;
}

std::optional<std::string_view> Caption(ValueGroup group, std::int32_t value) {
    // The returned view outlives `option` because it points at a string literal.
    if (auto option = OptionForValue(group, value))
        return option->caption;
    return std::nullopt;
}

std::string CaptionOrNumber(ValueGroup group, std::int32_t value) {
    if (const auto caption = Caption(group, value))
        return std::string(*caption);
    // Tactic 31 has no option, for example, and comes out as "31".
    return std::to_string(value);
}

// The match is byte for byte on the UTF-8 text, so a caption with an added blank finds nothing.
std::optional<ValueOption> OptionForCaption(ValueGroup group, std::string_view caption) {
    for (const ValueOption &option : Options(group))
        if (option.caption == caption)
            return option;
    return std::nullopt;
}

std::string_view EnabledCaption(std::int32_t enabled) {
    // The editor writes only 0 and 1, but the game's file may hold anything: every
    // value other than 1 reads as not enabled.
    return enabled == 1 ? EnabledOn : EnabledOff;
}

} // namespace treasure
