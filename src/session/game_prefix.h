#pragma once

#include "common/edition.h"
#include "location/game_location.h"
#include "location/prefix_candidates.h"
#include "location/prefix_discovery.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace treasure {

// What one search for the Wine prefixes holding an edition found.
struct GamePrefixSearch {
    enum class Outcome { One, Several, None };
    Outcome outcome = Outcome::None;
    std::vector<FoundPrefix> holding; // those holding the edition, in the search's order
    // The prefix to use: the only one; of several the remembered one while it still
    // holds the edition; else empty (the user must choose).
    std::filesystem::path chosen;
    std::vector<std::string> places; // looked in, as a message lists them
};

// Searches the usual places of `home` for prefixes holding `edition`.
GamePrefixSearch SearchGamePrefix(Edition edition, const SearchHome &home,
                                  const std::optional<std::filesystem::path> &remembered = {});

// Where the game's files are, and in which prefix; the prefix is empty on Windows
// and for named files.
struct FoundGame {
    GamePaths paths;
    std::filesystem::path prefix;
    std::vector<FoundPrefix> others; // other prefixes holding the edition, not taken
};

// "ja, zh": the editions a prefix holds, as the command line names them.
std::string EditionsText(const std::vector<Edition> &editions);

} // namespace treasure
