#include "session/game_prefix.h"
#include "support/fake_home.h"

#include <gtest/gtest.h>
#include <random>

namespace treasure {
namespace {

namespace fs = std::filesystem;

// One search for every front end: one prefix, several (of which the remembered one is
// taken while it still holds the edition), or none, with the places looked in.
TEST(GamePrefixSearchTest, OneSeveralOrNone) {
    const fs::path root =
        fs::temp_directory_path() / ("treasure-search-" + std::to_string(std::random_device{}()));
    FakeHome home(root / "home");
    const SearchHome where{home.root(), {}};
    using Outcome = GamePrefixSearch::Outcome;

    GamePrefixSearch found = SearchGamePrefix(Edition::Japanese, where);
    EXPECT_EQ(found.outcome, Outcome::None);
    EXPECT_FALSE(found.places.empty());

    const WinePrefixBuilder wine = home.prefix(home.path(".wine"));
    wine.writeRegistry({{Edition::Japanese, "C:\\Game"}});
    found = SearchGamePrefix(Edition::Japanese, where);
    EXPECT_EQ(found.outcome, Outcome::One);
    ASSERT_TRUE(found.chosen);
    EXPECT_EQ(found.chosen->prefix, wine.root());
    EXPECT_EQ(SearchGamePrefix(Edition::Chinese, where).outcome, Outcome::None);

    const WinePrefixBuilder bottle = home.prefix(home.path(".local/share/bottles/bottles/b"));
    bottle.writeRegistry({{Edition::Japanese, "C:\\Game"}});
    found = SearchGamePrefix(Edition::Japanese, where);
    EXPECT_EQ(found.outcome, Outcome::Several);
    EXPECT_FALSE(found.chosen);
    EXPECT_EQ(found.holding.size(), 2u);

    // Remembered through a link, as a path may have been written.
    fs::create_directory_symlink(bottle.root(), root / "link");
    found = SearchGamePrefix(Edition::Japanese, where, root / "link");
    EXPECT_EQ(found.outcome, Outcome::Several);
    ASSERT_TRUE(found.chosen);
    EXPECT_EQ(found.chosen->prefix, bottle.root());
    EXPECT_FALSE(SearchGamePrefix(Edition::Japanese, where, root / "gone").chosen);

    std::error_code ec;
    fs::remove_all(root, ec);
}

} // namespace
} // namespace treasure
