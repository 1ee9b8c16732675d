#pragma once

#include "common/edition.h"
#include "location/prefix_candidates.h"

#include <filesystem>
#include <string>
#include <vector>

namespace treasure {

// A Wine prefix that holds the game, and which editions of it.
struct FoundPrefix {
    std::filesystem::path prefix;  // as the search came upon it first
    std::vector<Edition> editions; // Japanese before Chinese
    std::string launcher;          // see PrefixCandidate
    std::string name;

    bool holds(Edition edition) const;
};

struct PrefixSearch {
    std::vector<FoundPrefix> prefixes; // in the search's order, each folder once
    std::vector<std::string> searched; // every place looked in, for messages

    // Those that hold `edition`, in the search's order.
    std::vector<FoundPrefix> holding(Edition edition) const;

    // The places looked in as a message lists them: the first MaxListedPlaces, then
    // one line counting the rest.
    std::vector<std::string> placesForMessage() const;
    static constexpr std::size_t MaxListedPlaces = 20;
};

// The editions a prefix holds: an edition counts when the prefix's user.reg has the
// edition's install key, or when its documents folder has the edition's edit-data
// file. Nothing for a folder that is no prefix or cannot be read.
std::vector<Edition> EditionsInPrefix(const std::filesystem::path &prefix);

// Every prefix of the usual places (see ListPrefixCandidates) that holds an edition.
// Folders reached by several roads (links, a library listed twice) count once, at
// the place the search met them first; folders that do not exist, dangling links
// and unreadable files are passed over.
PrefixSearch FindGamePrefixes(const SearchHome &home);

} // namespace treasure
