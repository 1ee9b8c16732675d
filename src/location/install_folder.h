#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace treasure {

// The game's picture archive (Grp\KAhou.N12) in `folder`, matched without regard to
// case as Windows matches names; nothing when the folder holds no such file (a folder
// or a pipe by that name is none).
std::optional<std::filesystem::path> ArchiveInFolder(const std::filesystem::path &folder);

// The archive's file below an install folder of this machine: as found there (see
// ArchiveInFolder), else by the name the game gives it.
std::filesystem::path ArchiveIn(const std::filesystem::path &installFolder);

// The game's install folder when the registry names none: the first of `candidates`
// that holds the archive (see ArchiveInFolder); nothing when none does. The game opens
// its archive relative to the folder it was started from, and its start message says
// to start it from the game's folder, so a front end names the folder the player
// picked before, the current folder and the program's own. Empty paths (unknown
// folders) and folders that cannot be read are passed over.
std::optional<std::filesystem::path>
FindInstallFolder(const std::vector<std::filesystem::path> &candidates);

} // namespace treasure
