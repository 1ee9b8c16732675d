#pragma once

#include <filesystem>
#include <optional>

namespace treasure {

// The game's picture archive (Grp\KAhou.N12) in `folder`, matched without regard to
// case as Windows matches names; nothing when the folder holds no such file (a folder
// or a pipe by that name is none).
std::optional<std::filesystem::path> ArchiveInFolder(const std::filesystem::path &folder);

// The game's install folder when the registry names none: the game opens its archive
// relative to the folder it was started from, and its start message says to start it
// from the game's folder. So the current folder, then the program's own folder, when
// it holds the archive (see ArchiveInFolder); nothing when neither does. Either folder
// may be empty (unknown).
std::optional<std::filesystem::path>
FindInstallFolderBeside(const std::filesystem::path &currentFolder,
                        const std::filesystem::path &programFolder);

} // namespace treasure
