#pragma once

namespace treasure {

class CandidateList;

// The prefixes of the launchers that run Windows games on Linux, in the search's order:
// each Steam library's compatdata/*/pfx (Steam native and from Flatpak, and the further
// libraries its libraryfolders.vdf or, for an older client, config/config.vdf lists);
// Bottles' bottles (native and Flatpak, in the folder data.yml names and its own, and
// those its library.yml names); the prefixes Lutris games are configured with;
// Heroic's configured prefixes and its default folder; PlayOnLinux's and CrossOver's
// bottles. Each with the launcher's name for it where the launcher gives one. Built
// on Linux only: its launchers' files are Linux ones.
void AddLauncherPrefixes(CandidateList &list);

} // namespace treasure
