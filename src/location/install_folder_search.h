#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace treasure {

// The first of `candidates` that holds the game's picture archive (Grp\KAhou.N12,
// ArchiveRelativePath) as a file: the game's install folder where the registry names
// none, as when the game was copied rather than installed and the editor is started
// from its folder. Folders that cannot be read are passed over.
std::optional<std::filesystem::path>
FindInstallFolder(const std::vector<std::filesystem::path> &candidates);

// The archive's file below an install folder of this machine.
std::filesystem::path ArchiveIn(const std::filesystem::path &installFolder);

} // namespace treasure
