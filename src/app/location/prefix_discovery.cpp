/*
 * Finds the Wine prefixes that hold an edition of the game. FindGamePrefixes takes the candidate
 * folders, drops those that cannot be resolved or that lead to a folder already looked at, and has
 * EditionsInPrefix test the rest; a prefix without an edition is left out.
 */
#include "app/location/prefix_discovery.h"

#include "app/location/game_location.h"
#include "app/location/wine_location.h"
#include "app/location/wine_registry.h"

#include <algorithm>
#include <set>

namespace treasure {

namespace fs = std::filesystem;

bool FoundPrefix::holds(Edition edition) const {
    return std::find(editions.begin(), editions.end(), edition) != editions.end();
}

std::vector<FoundPrefix> PrefixSearch::holding(Edition edition) const {
    std::vector<FoundPrefix> found;
    std::copy_if(prefixes.begin(), prefixes.end(), std::back_inserter(found),
                 [edition](const FoundPrefix &prefix) { return prefix.holds(edition); });
    return found;
}

std::vector<Edition> EditionsInPrefix(const fs::path &prefix) {
    std::vector<Edition> editions;
    std::error_code ec;
    if (!fs::is_directory(prefix, ec)) {
        return editions;
    }
    // One reading of user.reg serves both editions and the documents folder.
    const auto registry = WineRegistry::Load(prefix / "user.reg");
    // Null when user.reg could not be loaded. An edition can then still be found by its edit-data
    // file. The pointer refers into registry, so registry has to stay alive through the loop.
    const WineRegistry *keys = registry.ok() ? &*registry : nullptr;
    const std::string documents = WineLocation::DocumentsFolderOf(prefix, keys);
    WineLocation location(prefix);
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const EditionPaths paths = PathsFor(edition);
        bool holds = keys != nullptr && keys->HasKey(paths.registryKey);
        // The file is looked for only when the registry key did not settle the question.
        if (!holds && !documents.empty()) {
            const fs::path file =
                location.ToLocalPath(JoinWindowsPath(documents, paths.editDataRelative));
            holds = fs::is_regular_file(file, ec);
        }
        if (holds) {
            editions.push_back(edition);
        }
    }
    return editions;
}

PrefixSearch FindGamePrefixes(const SearchHome &home) {
    PrefixCandidates candidates = ListPrefixCandidates(home);
    PrefixSearch search;
    search.searched = std::move(candidates.searched);
    std::set<fs::path> seen;
    for (fs::path &folder : candidates.folders) {
        std::error_code ec;
        fs::path identity = fs::canonical(folder, ec);
        // Two spellings of one folder, such as a symbolic link and its target, share a canonical
        // path, so the first one listed wins.
        if (ec || !seen.insert(std::move(identity)).second) {
            continue;
        }
        std::vector<Edition> editions = EditionsInPrefix(folder);
        if (!editions.empty()) {
            // The path is kept as the candidate list spelled it, not in its canonical form.
            search.prefixes.push_back({std::move(folder), std::move(editions)});
        }
    }
    return search;
}

} // namespace treasure
