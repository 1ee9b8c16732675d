#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace treasure {

// Where a search for Wine prefixes starts: the user's home folder and the prefix the
// environment names. Either may be empty.
struct SearchHome {
    std::filesystem::path home;
    std::filesystem::path winePrefix; // WINEPREFIX

    // From HOME and WINEPREFIX.
    static SearchHome FromEnvironment();
};

// Folders that may be Wine prefixes, in the order the search prefers them, and the
// places it looked in, as the user would recognise them in a message.
// One of them, with what the user knows it by where its launcher says: "Steam" and
// the game's name, "Bottles" and the bottle's, "Lutris" and the game's.
struct PrefixCandidate {
    std::filesystem::path folder;
    std::string launcher; // empty when the folder is Wine's own (WINEPREFIX, ~/.wine)
    std::string name;     // the game's or the bottle's; empty when not known
};

struct PrefixCandidates {
    std::vector<PrefixCandidate> folders; // may repeat, may not exist
    std::vector<std::string> searched;
};

// Every place a game run through Wine commonly lives on Linux, in this order:
// WINEPREFIX; ~/.wine; each Steam library's compatdata/*/pfx (Steam native and from
// Flatpak, and the further libraries its libraryfolders.vdf lists); Bottles' bottles
// (native and Flatpak); the prefixes Lutris games are configured with; Heroic's
// configured prefixes and its default folder; PlayOnLinux's and CrossOver's bottles.
// Entries of one folder come in name order, so the result does not depend on the
// order a file system lists them in. Files that cannot be read are passed over.
PrefixCandidates ListPrefixCandidates(const SearchHome &home);

} // namespace treasure
