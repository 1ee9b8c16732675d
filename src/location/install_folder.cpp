/*
 * Walks the archive's relative path down from a folder, one part at a time; the other two
 * functions rest on that walk to name the archive or to pick a folder.
 */
#include "location/install_folder.h"

#include "location/game_location.h"
#include "location/utf16.h"
#include "location/wine_location.h"

#include <string_view>

namespace treasure {

namespace fs = std::filesystem;

std::optional<fs::path> ArchiveInFolder(const fs::path &folder) {
    // An empty path would make the lookups below relative to the current folder.
    if (folder.empty()) {
        return std::nullopt;
    }
    fs::path file = folder;
    std::string_view rest = ArchiveRelativePath;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\\');
        const std::string_view part = rest.substr(0, end);
        // For Grp\KAhou.N12 the first pass takes "Grp" and leaves "KAhou.N12"; the second finds no
        // backslash, takes the remainder and empties `rest`, which ends the loop.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // The name as the game writes it first: one look where case does not matter
        // or already agrees.
        std::error_code ec;
        if (fs::exists(file / PathFromUtf8(part), ec)) {
            file /= PathFromUtf8(part);
        } else if (const auto found = WineLocation::FindIgnoringCase(file, part)) {
            file /= *found;
        } else {
            return std::nullopt;
        }
    }
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

fs::path ArchiveIn(const fs::path &installFolder) {
    if (const std::optional<fs::path> found = ArchiveInFolder(installFolder))
        return *found;
    // Nothing was found, so this path may not exist.
    return installFolder / "Grp" / "KAhou.N12";
}

std::optional<fs::path> FindInstallFolder(const std::vector<fs::path> &candidates) {
    for (const fs::path &folder : candidates)
        if (ArchiveInFolder(folder))
            return folder;
    return std::nullopt;
}

} // namespace treasure
