/*
 * Checks KeptCharacters, which ties characters of a new text to their places in the old one. Short
 * rows fix the exact answer, a longer pair checks that as many as possible are kept and in order,
 * and a huge pair checks only what holds for any valid answer.
 */
#include "text/text_diff.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace treasure::text {
namespace {

constexpr std::size_t N = NotKept;

TEST(KeptCharacters, TiesEveryUnchangedCharacterToItsPlaceBefore) {
    struct Case {
        const char *what;
        std::u32string before;
        std::u32string after;
        // One entry per character of `after`, each an index into `before`: 村正 to 村の正 gives 0, N,
        // 1.
        std::vector<std::size_t> kept;
    };
    const Case cases[] = {
        {"no change", U"村正♪", U"村正♪", {0, 1, 2}},
        {"insert at the start", U"村正", U"妖村正", {N, 0, 1}},
        {"insert in the middle", U"村正", U"村の正", {0, N, 1}},
        {"insert at the end", U"村正", U"村正刀", {0, 1, N}},
        {"delete at the start", U"妖村正", U"村正", {1, 2}},
        {"delete in the middle", U"村の正", U"村正", {0, 2}},
        {"delete at the end", U"村正刀", U"村正", {0, 1}},
        {"replace at the start", U"♪村正", U"妖村正", {N, 1, 2}},
        {"replace in the middle", U"村♪正", U"村妖正", {0, N, 2}},
        {"replace at the end", U"村正♪", U"村正刀", {0, 1, N}},
        {"two places at once", U"a♪b♪c", U"x♪b♪y", {N, 1, 2, 3, N}},
        {"a repeated character", U"ああ", U"あいあ", {0, N, 1}},
        {"everything replaced", U"村正", U"刀", {N}},
        {"from nothing", U"", U"刀", {N}},
        {"to nothing", U"村正", U"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeptCharacters(c.before, c.after), c.kept) << c.what;
}

TEST(KeptCharacters, KeepsAsManyAsTheLongestCommonSubsequence) {
    // An edit script that kept fewer would convert characters the user never touched.
    const std::u32string before = U"天下三肩衝之一♪名物";
    const std::u32string after = U"天下♪三肩衝之二名物也";
    const std::vector<std::size_t> kept = KeptCharacters(before, after);
    std::size_t count = 0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (kept[i] == NotKept)
            continue;
        EXPECT_EQ(before[kept[i]], after[i]);
        if (count > 0) {
            // Strictly greater: kept characters neither cross nor share a place.
            EXPECT_GT(kept[i], last);
        }
        last = kept[i];
        ++count;
    }
    EXPECT_EQ(count, 8u); // 天下 三肩衝之 名物
}

TEST(KeptCharacters, AHugePasteEnds) {
    const std::u32string before(153, U'あ');
    std::u32string after;
    // Odd places get あ, so half of the paste could match, far more than the 153 there are.
    for (int i = 0; i < 100000; ++i)
        after.push_back(i % 2 ? U'あ' : U'い');
    const std::vector<std::size_t> kept = KeptCharacters(before, after);
    // ASSERT, because the loop below indexes `kept` by places in `after`.
    ASSERT_EQ(kept.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        if (kept[i] != NotKept) {
            EXPECT_EQ(after[i], U'あ');
        }
}

} // namespace
} // namespace treasure::text
