#include "location/prefix_discovery.h"

#include "location/game_location.h"
#include "location/wine_location.h"
#include "location/wine_registry.h"

#include <algorithm>
#include <set>

namespace treasure {

namespace fs = std::filesystem;

namespace {

std::string_view FirstFolder(Edition edition) {
    std::string_view relative = PathsFor(edition).editDataRelative;
    relative.remove_prefix(1); // the leading backslash
    return relative.substr(0, relative.find('\\'));
}

// The folder below the documents folder that holds both editions' files (the
// publisher's), or empty text should they ever lie apart.
std::string_view SharedFirstFolder() {
    const std::string_view japanese = FirstFolder(Edition::Japanese);
    return japanese == FirstFolder(Edition::Chinese) ? japanese : std::string_view();
}

} // namespace

bool FoundPrefix::holds(Edition edition) const {
    return std::find(editions.begin(), editions.end(), edition) != editions.end();
}

std::vector<FoundPrefix> PrefixSearch::holding(Edition edition) const {
    std::vector<FoundPrefix> found;
    std::copy_if(prefixes.begin(), prefixes.end(), std::back_inserter(found),
                 [edition](const FoundPrefix &prefix) { return prefix.holds(edition); });
    return found;
}

std::vector<std::string> PrefixSearch::placesForMessage() const {
    if (searched.size() <= MaxListedPlaces) {
        return searched;
    }
    std::vector<std::string> places(searched.begin(), searched.begin() + MaxListedPlaces);
    places.push_back("... and " + std::to_string(searched.size() - MaxListedPlaces) +
                     " more places");
    return places;
}

std::vector<Edition> EditionsInPrefix(const fs::path &prefix) {
    // One reading of user.reg serves both editions and the documents folder. Most
    // prefixes of a Steam library belong to other games, so what rules them out comes
    // first and costs the fewest looks at the disk.
    const auto registry = WineRegistry::Load(prefix / "user.reg");
    const WineRegistry *keys = registry.ok() ? &*registry : nullptr;
    const std::string documents = WineLocation::DocumentsFolderOf(prefix, keys);
    WineLocation location(prefix);
    // Both editions keep their files below the publisher's folder: one listing of the
    // documents folder rules out both when it is not there.
    std::error_code ec;
    const std::string_view shared = SharedFirstFolder();
    const bool publisherFolder =
        !documents.empty() &&
        (shared.empty() || WineLocation::FindIgnoringCase(location.ToLocalPath(documents), shared));

    std::vector<Edition> editions;
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const EditionPaths paths = PathsFor(edition);
        bool holds = keys != nullptr && keys->HasKey(paths.registryKey);
        if (!holds && publisherFolder) {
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
    for (PrefixCandidate &candidate : candidates.folders) {
        // Only the few that hold the game are worth resolving to their real folder.
        std::vector<Edition> editions = EditionsInPrefix(candidate.folder);
        if (editions.empty()) {
            continue;
        }
        std::error_code ec;
        fs::path identity = fs::canonical(candidate.folder, ec);
        if (!ec && seen.insert(std::move(identity)).second) {
            search.prefixes.push_back({std::move(candidate.folder), std::move(editions),
                                       std::move(candidate.launcher), std::move(candidate.name)});
        }
    }
    return search;
}

} // namespace treasure
