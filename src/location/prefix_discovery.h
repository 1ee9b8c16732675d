#pragma once

#include "common/edition.h"
#include "location/discovery_budget.h"
#include "location/prefix_candidates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace treasure {

// A Wine prefix that holds the game, and which editions of it. Defined on every
// system: on Windows no search finds one, but what shows a prefix is built there too.
struct FoundPrefix {
    std::filesystem::path prefix;  // as the search came upon it first
    std::vector<Edition> editions; // Japanese before Chinese
    std::string launcher;          // see PrefixCandidate
    std::string name;

    bool holds(Edition edition) const;
};

// What the user knows the prefix by, in a line of text: the launcher and, where it
// gives one, the game's or bottle's name ("Steam: Sengoku Strategy 12", "Bottles: N12
// PK"); "Wine" for Wine's own prefixes.
std::string LauncherText(const FoundPrefix &prefix);

struct PrefixSearch {
    std::vector<FoundPrefix> prefixes; // in the search's order, each folder once
    std::vector<std::string> searched; // every place looked in, for messages
    // The lines of `searched` that say where one of the search's limits was reached.
    std::vector<std::string> limitsReached;

    // Those that hold `edition`, in the search's order.
    std::vector<FoundPrefix> holding(Edition edition) const;

    // The places looked in as a message lists them: the first MaxListedPlaces, then
    // the limits reached further on, then one line counting the rest.
    std::vector<std::string> placesForMessage() const;
    static constexpr std::size_t MaxListedPlaces = 20;
};

// The editions a prefix holds: an edition counts when the prefix's user.reg has the
// edition's install key, or when its documents folder has the edition's edit-data
// file. Nothing for a folder that is no prefix or cannot be read. With a budget, a
// user.reg it has no room for is not read (the edit-data file in the profile's own
// documents folder still counts), and `note` gets the line that says so the first
// time.
std::vector<Edition> EditionsInPrefix(const std::filesystem::path &prefix);
std::vector<Edition> EditionsInPrefix(const std::filesystem::path &prefix, DiscoveryBudget &budget,
                                      std::string &note);

// Every prefix of the usual places (see ListPrefixCandidates) that holds an edition,
// the whole search within `limits`. Folders reached by several roads (links, a
// library listed twice) count once, at the place the search met them first; folders
// that do not exist, dangling links and unreadable files are passed over.
PrefixSearch FindGamePrefixes(const SearchHome &home, DiscoveryLimits limits = {});

} // namespace treasure
