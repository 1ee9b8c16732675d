#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace treasure {

// What one search for the game may spend, all places together. Each place is bounded
// on its own as well (a settings file, a folder's entries), but a home of many such
// places must not add up to a long wait: the search runs at every start of the editor
// before its window shows. Real homes stay far below each figure.
struct DiscoveryLimits {
    // Folders looked at as prefixes (a Steam library's games, a launcher's bottles).
    std::size_t prefixes = 1024;
    // Launchers' files read (library lists, app manifests, game settings).
    std::uintmax_t settingsBytes = 8u * 1024 * 1024;
    // Of those, YAML (Lutris', Bottles'), whose reading costs far more per byte.
    std::uintmax_t yamlBytes = 1024u * 1024;
    // Prefixes' user.reg files read (each for the few keys the search wants).
    std::uintmax_t registryBytes = 256u * 1024 * 1024;
    // Wall time from the start of the search.
    std::chrono::milliseconds time{1000};
};

// The part of the limits one search has spent. Work asks before it is done; once a
// limit is reached, work it covers is passed over for the rest of the search, and the
// first refusal of each limit gives a line for the list of places searched.
class DiscoveryBudget {
public:
    enum class Limit { Prefixes, SettingsBytes, YamlBytes, RegistryBytes, Time };

    // The time counts from here.
    explicit DiscoveryBudget(DiscoveryLimits limits = {});

    // Counts one folder looked at as a prefix; the limit that forbids it, if any.
    std::optional<Limit> takePrefix();
    // Counts a file of `size` bytes to be read: a launcher's file (SettingsBytes), a
    // YAML one (YamlBytes, counted among the launchers' files too) or a registry
    // (RegistryBytes). The limit that forbids it, if any: then nothing is counted.
    std::optional<Limit> takeFile(Limit kind, std::uintmax_t size);
    // For a reader that learns a file's size only as it opens it: the bytes of `kind`
    // still free (0 once the time is up), and what it read, counted afterwards.
    std::uintmax_t room(Limit kind) const;
    void charge(Limit kind, std::uintmax_t bytes);
    // Whether the search is still within its time.
    bool inTime() const { return !late(); }

    // The line for the places searched the first time `limit` refuses something, at
    // `place`: the place and what is passed over from there on, and why. Empty text
    // each later time.
    std::string refusalNote(Limit limit, const std::string &place);

private:
    bool late() const;

    DiscoveryLimits m_limits;
    std::chrono::steady_clock::time_point m_deadline;
    std::size_t m_prefixes = 0;
    std::uintmax_t m_settings = 0;
    std::uintmax_t m_yaml = 0;
    std::uintmax_t m_registries = 0;
    unsigned m_noted = 0; // a bit per Limit already reported
};

} // namespace treasure
