/*
 * Chooses the one folder that an edition's code tables are read from: the candidates are listed
 * first, then probed in that order, and the single-folder LoadCodeTables does the reading.
 */
#include "codec/code_table_folders.h"

#include <algorithm>
#include <system_error>

// Set by the build from the install layout; a build that defines neither only looks
// in the program's own folder.
#ifndef TREASURE_RELATIVE_TABLES_DIR
#define TREASURE_RELATIVE_TABLES_DIR ""
#endif
#ifndef TREASURE_INSTALLED_TABLES_DIR
#define TREASURE_INSTALLED_TABLES_DIR ""
#endif

namespace treasure {

namespace fs = std::filesystem;

std::vector<fs::path> CodeTableFolders(const fs::path &programFolder) {
    std::vector<fs::path> folders{programFolder};
    const auto add = [&folders](const fs::path &folder) {
        if (!folder.empty() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    const fs::path relative(TREASURE_RELATIVE_TABLES_DIR);
    // Joining an empty path would add a trailing separator, and "bin/" does not compare equal to
    // "bin", so the duplicate check would let it in.
    if (!relative.empty())
        add((programFolder / relative).lexically_normal());
    add(fs::path(TREASURE_INSTALLED_TABLES_DIR).lexically_normal());
    return folders;
}

LoadedCodeTables LoadCodeTables(Edition edition, const std::vector<fs::path> &folders) {
    const bool japanese = edition == Edition::Japanese;
    const char *first = japanese ? GbknFileName : GbFileName;
    const char *second = japanese ? JisnFileName : Big5FileName;
    const auto holdsAny = [&](const fs::path &folder) {
        std::error_code ec;
        // With an error code, a folder that cannot be examined counts as holding nothing instead
        // of throwing.
        return fs::exists(folder / first, ec) || fs::exists(folder / second, ec);
    };
    const auto found = std::find_if(folders.begin(), folders.end(), holdsAny);
    // With no match the first folder is still loaded from, so the report gets its per-file
    // entries.
    const fs::path folder =
        found != folders.end() ? *found : (folders.empty() ? fs::path() : folders.front());
    LoadedCodeTables loaded = LoadCodeTables(edition, folder);
    if (found == folders.end())
        loaded.report.searched = folders;
    return loaded;
}

} // namespace treasure
