#include "home_test.h"
#include "location/prefix_discovery.h"
#include "support/scoped_environment.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace treasure {
namespace {

namespace fs = std::filesystem;

constexpr Edition Ja = Edition::Japanese;

class DiscoveryLimitsTest : public testing::HomeTest {
protected:
    // The lines of the places searched that hold `text`.
    static std::vector<std::string> Lines(const PrefixSearch &search, std::string_view text) {
        std::vector<std::string> lines;
        std::copy_if(search.searched.begin(), search.searched.end(), std::back_inserter(lines),
                     [&](const std::string &line) { return line.find(text) != std::string::npos; });
        return lines;
    }
    // The default limits but the time's: what a search reaches must not depend on how
    // busy the machine is (or how slow a sanitizer's build).
    static DiscoveryLimits Untimed() {
        DiscoveryLimits limits;
        limits.time = std::chrono::hours(1);
        return limits;
    }
};

// Each limit of the search, reached in a home built to reach it: what comes before is
// found, what comes after is passed over, and one line says where and why.
TEST_F(DiscoveryLimitsTest, EachLimitPassesOverWhatIsBeyondItAndSaysSo) {
    struct Case {
        const char *what;
        std::function<void(DiscoveryLimits &)> limit;
        std::vector<std::string> found; // below the home
        std::string line;               // the place, and the limit's words
    };
    // Three places of each kind, each with a prefix holding the game: PlayOnLinux's
    // bottles, Heroic's settings (JSON), Lutris' games (YAML).
    std::vector<std::uintmax_t> heroicSizes, lutrisSizes, registrySizes;
    for (const char *name : {"a", "b", "c"}) {
        installed(m_home->path(".PlayOnLinux/wineprefix/" + std::string(name)));
        installed(m_home->path("heroic/" + std::string(name)));
        m_home->writeHeroicGame(name, m_home->path("heroic/" + std::string(name)).string());
        installed(m_home->path("lutris/" + std::string(name)));
        m_home->writeLutrisGame(name, m_home->path("lutris/" + std::string(name)).string());
        heroicSizes.push_back(fs::file_size(
            m_home->path(".config/heroic/GamesConfig/" + std::string(name) + ".json")));
        lutrisSizes.push_back(
            fs::file_size(m_home->path(".config/lutris/games/" + std::string(name) + ".yml")));
        registrySizes.push_back(fs::file_size(
            m_home->path(".PlayOnLinux/wineprefix/" + std::string(name) + "/user.reg")));
    }
    const std::vector<std::string> all = {"lutris/a",
                                          "lutris/b",
                                          "lutris/c",
                                          "heroic/a",
                                          "heroic/b",
                                          "heroic/c",
                                          ".PlayOnLinux/wineprefix/a",
                                          ".PlayOnLinux/wineprefix/b",
                                          ".PlayOnLinux/wineprefix/c"};
    const std::string h = m_home->root().string() + "/";
    const Case cases[] = {
        {"none reached", [](DiscoveryLimits &) {}, all, ""},
        {"prefixes: ~/.wine and the first seven are looked at",
         [](DiscoveryLimits &l) { l.prefixes = 8; },
         {"lutris/a", "lutris/b", "lutris/c", "heroic/a", "heroic/b", "heroic/c",
          ".PlayOnLinux/wineprefix/a"},
         h + ".PlayOnLinux/wineprefix/b (not looked at, nor any further prefix: the search looks "
             "at no more than 8 prefixes)"},
        {"launchers' files: the first two Heroic files fit",
         [&](DiscoveryLimits &l) {
             l.settingsBytes =
                 lutrisSizes[0] + lutrisSizes[1] + lutrisSizes[2] + heroicSizes[0] + heroicSizes[1];
         },
         {"lutris/a", "lutris/b", "lutris/c", "heroic/a", "heroic/b", ".PlayOnLinux/wineprefix/a",
          ".PlayOnLinux/wineprefix/b", ".PlayOnLinux/wineprefix/c"},
         h + ".config/heroic/GamesConfig/c.json (not read, nor any further launcher's file: the "
             "search reads no more than"},
        {"YAML: the first Lutris file fits",
         [&](DiscoveryLimits &l) { l.yamlBytes = lutrisSizes[0]; },
         {"lutris/a", "heroic/a", "heroic/b", "heroic/c", ".PlayOnLinux/wineprefix/a",
          ".PlayOnLinux/wineprefix/b", ".PlayOnLinux/wineprefix/c"},
         h + ".config/lutris/games/b.yml (not read, nor any further YAML file: the search reads "
             "no more than"},
        {"registries: seven fit", // all nine are of one size
         [&](DiscoveryLimits &l) { l.registryBytes = 7 * registrySizes[0]; },
         {"lutris/a", "lutris/b", "lutris/c", "heroic/a", "heroic/b", "heroic/c",
          ".PlayOnLinux/wineprefix/a"},
         h + ".PlayOnLinux/wineprefix/b/user.reg (not read, nor any further registry: the search "
             "reads no more than"},
        {"time",
         [](DiscoveryLimits &l) { l.time = std::chrono::milliseconds(0); },
         {},
         h + ".wine (not looked at, nor anything after it: the search stops after 0 ms)"},
    };
    ASSERT_EQ(registrySizes[0], registrySizes[2]);
    for (const Case &c : cases) {
        DiscoveryLimits limits = Untimed();
        c.limit(limits);
        const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment(), limits);
        std::vector<fs::path> expected;
        for (const std::string &folder : c.found) {
            expected.push_back(m_home->path(folder));
        }
        EXPECT_EQ(Folders(search), expected) << c.what;
        const std::vector<std::string> notes = Lines(search, ", nor ");
        if (c.line.empty()) {
            EXPECT_TRUE(notes.empty()) << c.what << ": " << notes.front();
        } else {
            ASSERT_EQ(notes.size(), 1u) << c.what;
            EXPECT_EQ(notes[0].substr(0, c.line.size()), c.line) << c.what;
        }
    }
}

// A registry the search has no room for is not read, but the edit-data file in the
// profile's own documents folder still counts.
TEST_F(DiscoveryLimitsTest, APrefixWhoseRegistryIsNotReadStillCountsByItsFile) {
    WinePrefixBuilder prefix =
        m_home->prefix(m_home->path(".wine"), "C:\\users\\player\\Documents");
    prefix.writeRegistry({{Ja, "C:\\Game"}});
    prefix.writeEditData(Edition::Chinese, std::string_view("x"));
    ScopedEnvironment env;
    env.set("USER", "player");

    DiscoveryLimits limits;
    limits.registryBytes = 0;
    const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment(), limits);
    ASSERT_EQ(Folders(search), std::vector<fs::path>{m_home->path(".wine")});
    EXPECT_EQ(search.prefixes[0].editions, std::vector<Edition>{Edition::Chinese});
    EXPECT_EQ(FindGamePrefixes(SearchHome::FromEnvironment()).prefixes[0].editions,
              (std::vector<Edition>{Ja, Edition::Chinese}));
}

// The homes an adversary built, made smaller: settings files of just under the size
// limit naming thousands of prefixes each, and prefixes whose user.reg are all one
// large registry. The search stays within its limits and still finds the real prefix
// that comes first. (scripts/hostile_homes.sh measures the full-size homes.)
TEST_F(DiscoveryLimitsTest, HostileHomesStayWithinTheLimits) {
    const fs::path good = m_home->path(".local/share/Steam/steamapps/compatdata/99/pfx");
    installed(good);

    // Heroic settings files of nearly 1 MiB, each naming some 17 000 prefixes: each gives
    // its first 256, and the fourth file reaches the search's 1024.
    std::string many = "{";
    for (int i = 0; many.size() < 1024 * 1024 - 100; ++i) {
        many += "\"g" + std::to_string(i) + "\": {\"winePrefix\": \"/nowhere/p" +
                std::to_string(i) + "\"},";
    }
    many += "\"version\": \"v0\"}";
    ASSERT_LT(many.size(), 1024u * 1024);
    const fs::path configs = m_home->path(".config/heroic/GamesConfig");
    for (int i = 0; i < 6; ++i) {
        WriteFileBytes(configs / ("h" + std::to_string(i) + ".json"), many);
    }
    PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment(), Untimed());
    EXPECT_EQ(Folders(search), std::vector<fs::path>{good});
    const std::vector<std::string> limit =
        Lines(search, "(not looked at, nor any further prefix: the search looks at no more "
                      "than 1024 prefixes)");
    ASSERT_EQ(limit.size(), 1u);
    EXPECT_EQ(search.limitsReached, limit);
    fs::remove_all(configs);

    // PlayOnLinux bottles whose user.reg are one registry of 8 MiB, and room for four.
    std::string registry = "WINE REGISTRY Version 2\n";
    for (int i = 0; registry.size() < 8u * 1024 * 1024; ++i) {
        registry += "[Software\\\\Vendor\\\\Key" + std::to_string(i) +
                    "] 1797251982\n#time=1dd8bc831362a5e\n\"Value\"=\"C:\\\\x\"\n";
    }
    const fs::path shared = m_root / "shared.reg";
    WriteFileBytes(shared, registry);
    for (int i = 0; i < 8; ++i) {
        const fs::path bottle = m_home->path(".PlayOnLinux/wineprefix/p" + std::to_string(i));
        fs::create_directories(bottle);
        fs::create_hard_link(shared, bottle / "user.reg");
    }
    DiscoveryLimits limits = Untimed();
    limits.registryBytes = 4 * registry.size() + 64 * 1024;
    search = FindGamePrefixes(SearchHome::FromEnvironment(), limits);
    EXPECT_EQ(Folders(search), std::vector<fs::path>{good});
    EXPECT_EQ(Lines(search, "wineprefix/p4/user.reg (not read, nor any further registry").size(),
              1u);
}

// A message says where the search was cut short, however many places came before.
TEST(PrefixSearchMessage, NamesTheLimitsReachedBeyondThePlacesItLists) {
    PrefixSearch search;
    for (int i = 0; i < 30; ++i) {
        search.searched.push_back("/place" + std::to_string(i));
    }
    search.searched[25] += " (not read, nor any further registry: ...)";
    search.limitsReached = {search.searched[25]};
    std::vector<std::string> expected(search.searched.begin(),
                                      search.searched.begin() + PrefixSearch::MaxListedPlaces);
    expected.push_back(search.searched[25]);
    expected.push_back("... and 9 more places");
    EXPECT_EQ(search.placesForMessage(), expected);

    search.searched.resize(PrefixSearch::MaxListedPlaces);
    search.limitsReached = {search.searched[3]};
    EXPECT_EQ(search.placesForMessage(), search.searched) << "a limit among the places listed";
}

} // namespace
} // namespace treasure
