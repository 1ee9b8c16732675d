/*
 * Fills a CandidateList with the places to search, most preferred first. The overloads that return
 * a result set up such a list with a collecting callback, run the listing, then take the searched
 * places from it.
 */
#include "location/prefix_candidates.h"

#include "location/candidate_list.h"
#include "location/discovery_budget.h"
#ifndef _WIN32
#include "location/launcher_prefixes.h"
#endif

#include <cstdlib>

namespace treasure {

namespace {

namespace fs = std::filesystem;

// An unset and an empty variable both give an empty path, which the listing notes as not set.
[[maybe_unused]] fs::path EnvironmentPath(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

} // namespace

SearchHome SearchHome::FromEnvironment() {
#ifdef _WIN32
    return {};
#else
    return {EnvironmentPath("HOME"), EnvironmentPath("WINEPREFIX")};
#endif
}

void ListPrefixCandidates(const SearchHome &home, CandidateList &list) {
    // This step needs no home, so a set WINEPREFIX is listed even without HOME.
    if (!home.winePrefix.empty()) {
        list.looked(home.winePrefix, " (WINEPREFIX)");
        list.add(home.winePrefix);
    } else {
        list.note("WINEPREFIX (not set)");
    }
    if (home.home.empty()) {
        // Without a home every other place is unknown.
        list.note("HOME (not set)");
        return;
    }
    list.looked(list.home(".wine"));
    list.add(list.home(".wine"));
#ifndef _WIN32
    AddLauncherPrefixes(list);
#endif
}

PrefixCandidates ListPrefixCandidates(const SearchHome &home) {
    DiscoveryBudget budget;
    return ListPrefixCandidates(home, budget);
}

PrefixCandidates ListPrefixCandidates(const SearchHome &home, DiscoveryBudget &budget) {
    PrefixCandidates result;
    // The callback holds `result` by reference, so `result` is declared first and outlives the
    // list.
    CandidateList list(home.home, budget, [&result](PrefixCandidate &&candidate, CandidateList &) {
        result.folders.push_back(std::move(candidate));
    });
    ListPrefixCandidates(home, list);
    result.searched = list.takeSearched();
    return result;
}

} // namespace treasure
