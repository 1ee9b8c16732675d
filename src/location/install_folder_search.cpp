#include "location/install_folder_search.h"

#include <system_error>

namespace treasure {

std::filesystem::path ArchiveIn(const std::filesystem::path &installFolder) {
    // The parts of ArchiveRelativePath; Windows matches their case as it likes, and a
    // copied game keeps the names as the game's installer wrote them.
    return installFolder / "Grp" / "KAhou.N12";
}

std::optional<std::filesystem::path>
FindInstallFolder(const std::vector<std::filesystem::path> &candidates) {
    for (const std::filesystem::path &folder : candidates) {
        if (folder.empty())
            continue;
        std::error_code ec;
        if (std::filesystem::is_regular_file(ArchiveIn(folder), ec))
            return folder;
    }
    return std::nullopt;
}

} // namespace treasure
