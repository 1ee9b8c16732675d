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
struct PrefixCandidates {
    std::vector<std::filesystem::path> folders; // may repeat, may not exist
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
