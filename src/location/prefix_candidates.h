#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace treasure {

class DiscoveryBudget;

// Where a search for Wine prefixes starts: the user's home folder and the prefix the
// environment names. Either may be empty.
struct SearchHome {
    std::filesystem::path home;
    std::filesystem::path winePrefix; // WINEPREFIX

    // From HOME and WINEPREFIX. Empty on Windows, which finds the game through its own
    // registry: a Windows program run by Wine sees the Linux environment too, but its
    // paths are no folders there.
    static SearchHome FromEnvironment();
};

// A folder that may be a Wine prefix, with what the user knows it by where its
// launcher says: "Steam" and the game's name, "Bottles" and the bottle's, "Lutris"
// and the game's, "Heroic" and the game's title.
struct PrefixCandidate {
    std::filesystem::path folder;
    std::string launcher; // empty when the folder is Wine's own (WINEPREFIX, ~/.wine)
    std::string name;     // the game's or the bottle's; empty when not known
};

// Folders that may be Wine prefixes, in the order the search prefers them, and the
// places it looked in, as the user would recognise them in a message.
struct PrefixCandidates {
    std::vector<PrefixCandidate> folders; // may repeat, may not exist
    std::vector<std::string> searched;
};

// Every place a game run through Wine commonly lives, in this order: WINEPREFIX;
// ~/.wine; on Linux the launchers' prefixes (see AddLauncherPrefixes). Entries of one
// folder come in name order, so the result does not depend on the order a file system
// lists them in. Files that cannot be read are passed over. Within the budget's
// limits (the default ones without a budget given); where one cut the search short, a
// line of `searched` says so.
PrefixCandidates ListPrefixCandidates(const SearchHome &home);
PrefixCandidates ListPrefixCandidates(const SearchHome &home, DiscoveryBudget &budget);

} // namespace treasure
