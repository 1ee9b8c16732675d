/*
 * Reduces a search of the Wine prefixes to one outcome, with the prefix to use where that is
 * settled. One holder is taken at once; of several, only the remembered one is. On Windows nothing
 * is searched and the outcome stays None.
 */
#include "session/game_prefix.h"

#include <system_error>

namespace treasure {

#ifndef _WIN32
namespace {

// The same folder, however it was written (a link, a trailing separator).
bool SameFolder(const std::filesystem::path &a, const std::filesystem::path &b) {
    // A remembered folder that no longer exists sets the error code and counts as different,
    // instead of throwing.
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace
#endif

std::string EditionsText(const std::vector<Edition> &editions) {
    std::string text;
    for (const Edition edition : editions)
        text += std::string(text.empty() ? "" : ", ") + std::string(EditionCode(edition));
    return text;
}

GamePrefixSearch SearchGamePrefix(Edition edition, const SearchHome &home,
                                  const std::optional<std::filesystem::path> &remembered) {
    GamePrefixSearch result;
#ifdef _WIN32
    (void)edition, (void)home, (void)remembered;
#else
    const PrefixSearch search = FindGamePrefixes(home);
    result.places = search.placesForMessage();
    result.holding = search.holding(edition);
    if (result.holding.size() == 1) {
        result.outcome = GamePrefixSearch::Outcome::One;
        result.chosen = result.holding.front();
    } else if (result.holding.size() > 1) {
        // The outcome stays Several even when the remembered prefix is found below, so a caller
        // can still offer the choice again.
        result.outcome = GamePrefixSearch::Outcome::Several;
        if (remembered)
            for (const FoundPrefix &found : result.holding)
                if (SameFolder(found.prefix, *remembered)) {
                    result.chosen = found;
                    break;
                }
    }
#endif
    return result;
}

} // namespace treasure
