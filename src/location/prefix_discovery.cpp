#include "location/prefix_discovery.h"

#include "location/candidate_list.h"
#include "location/case_fold.h"
#include "location/game_location.h"
#include "location/utf16.h"
#include "location/wine_location.h"
#include "location/wine_registry.h"

#include <algorithm>
#include <optional>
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

// The keys of user.reg that decide what a prefix holds: the editions' install keys (by
// being there) and the documents folder's.
std::vector<std::string_view> WantedKeys() {
    std::vector<std::string_view> keys = WineLocation::DocumentsFolderKeys();
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        keys.push_back(PathsFor(edition).registryKey);
    }
    return keys;
}

// The prefix's user.reg for the wanted keys, when there is one, it fits in the
// budget and it can be read.
std::optional<WineRegistry> WantedRegistry(const fs::path &prefix, DiscoveryBudget *budget,
                                           std::string &note) {
    const fs::path file = prefix / "user.reg";
    using Limit = DiscoveryBudget::Limit;
    // The file's size is known only once it is open: the budget's room is its limit,
    // and what was read is counted after.
    const std::uintmax_t room =
        budget != nullptr ? std::min(budget->room(Limit::RegistryBytes), WineRegistry::MaxFileSize)
                          : WineRegistry::MaxFileSize;
    std::uintmax_t size = 0;
    auto registry = WineRegistry::LoadKeys(file, WantedKeys(), {WineLocation::DocumentsFolderValue},
                                           room, &size);
    if (budget != nullptr) {
        if (registry.ok()) {
            budget->charge(Limit::RegistryBytes, size);
        } else if (size > room && size <= WineRegistry::MaxFileSize) {
            note = budget->refusalNote(budget->inTime() ? Limit::RegistryBytes : Limit::Time,
                                       PathToUtf8(file));
        }
    }
    return registry.ok() ? std::optional<WineRegistry>(std::move(*registry)) : std::nullopt;
}

// Whether the prefix's folder `windowsFolder` holds an entry named `name` apart from
// case. Listed where the path leads as written, through the drive's link: one look at
// the disk for the usual prefix; only when that folder is not there is the path
// resolved as Windows would (a part in another case, a drive without its link).
bool FolderHolds(WineLocation &location, std::string_view windowsFolder, std::string_view name) {
    if (windowsFolder.size() > 3 && windowsFolder[1] == ':' && windowsFolder[2] == '\\') {
        std::string direct = PathToUtf8(location.prefix()) + "/dosdevices/" +
                             static_cast<char>(windowsFolder[0] | 0x20) + ":";
        bool plain = true;
        std::string_view rest = windowsFolder.substr(3);
        while (plain && !rest.empty()) {
            const std::string_view part = rest.substr(0, rest.find('\\'));
            rest.remove_prefix(std::min(rest.size(), part.size() + 1));
            plain = !part.empty() && part != "." && part != ".." &&
                    part.find('/') == std::string_view::npos;
            (direct += '/') += part;
        }
        std::error_code ec;
        fs::directory_iterator it;
        if (plain) {
            it = fs::directory_iterator(PathFromUtf8(direct), ec);
        }
        if (plain && !ec) {
            for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
                if (EqualIgnoringCase(PathToUtf8(it->path().filename()), name)) {
                    return true;
                }
            }
            return false;
        }
    }
    return WineLocation::FindIgnoringCase(location.ToLocalPath(windowsFolder), name).has_value();
}

std::vector<Edition> EditionsIn(const fs::path &prefix, DiscoveryBudget *budget,
                                std::string &note) {
    // One reading of user.reg serves both editions and the documents folder. Most
    // prefixes of a Steam library belong to other games, so what rules them out comes
    // first and costs the fewest looks at the disk.
    const std::optional<WineRegistry> registry = WantedRegistry(prefix, budget, note);
    const WineRegistry *keys = registry ? &*registry : nullptr;
    const std::string documents = WineLocation::DocumentsFolderOf(prefix, keys);
    WineLocation location(prefix);
    // Both editions keep their files below the publisher's folder: one listing of the
    // documents folder rules out both when it is not there.
    std::error_code ec;
    const std::string_view shared = SharedFirstFolder();
    const bool publisherFolder =
        !documents.empty() && (shared.empty() || FolderHolds(location, documents, shared));

    std::vector<Edition> editions;
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const EditionPaths paths = PathsFor(edition);
        bool holds = keys != nullptr && keys->hasKey(paths.registryKey);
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

} // namespace

bool FoundPrefix::holds(Edition edition) const {
    return std::find(editions.begin(), editions.end(), edition) != editions.end();
}

std::string LauncherText(const FoundPrefix &prefix) {
    if (prefix.launcher.empty()) {
        return "Wine";
    }
    return prefix.name.empty() ? prefix.launcher : prefix.launcher + ": " + prefix.name;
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
    // Where the search was cut short matters more than any place: said whatever comes
    // before it.
    std::size_t more = searched.size() - MaxListedPlaces;
    for (const std::string &limit : limitsReached) {
        if (std::find(places.begin(), places.end(), limit) == places.end()) {
            places.push_back(limit);
            --more;
        }
    }
    if (more > 0) {
        places.push_back("... and " + std::to_string(more) + " more places");
    }
    return places;
}

std::vector<Edition> EditionsInPrefix(const fs::path &prefix) {
    std::string note;
    return EditionsIn(prefix, nullptr, note);
}

std::vector<Edition> EditionsInPrefix(const fs::path &prefix, DiscoveryBudget &budget,
                                      std::string &note) {
    return EditionsIn(prefix, &budget, note);
}

PrefixSearch FindGamePrefixes(const SearchHome &home, DiscoveryLimits limits) {
    DiscoveryBudget budget(limits);
    PrefixSearch search;
    std::set<fs::path> seen;
    // Each candidate is looked at as the search comes upon it: a search cut short by
    // its time has looked at the first places' prefixes.
    CandidateList list(home.home, budget, [&](PrefixCandidate &&candidate, CandidateList &list) {
        std::string note;
        std::vector<Edition> editions = EditionsInPrefix(candidate.folder, budget, note);
        if (!note.empty()) {
            list.noteLimit(std::move(note));
        }
        if (editions.empty()) {
            return;
        }
        // Only the few that hold the game are worth resolving to their real folder.
        std::error_code ec;
        fs::path identity = fs::canonical(candidate.folder, ec);
        if (!ec && seen.insert(std::move(identity)).second) {
            search.prefixes.push_back({std::move(candidate.folder), std::move(editions),
                                       std::move(candidate.launcher), std::move(candidate.name)});
        }
    });
    ListPrefixCandidates(home, list);
    search.searched = list.takeSearched();
    search.limitsReached = list.takeLimitsReached();
    return search;
}

} // namespace treasure
