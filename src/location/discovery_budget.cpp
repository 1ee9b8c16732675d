/*
 * Keeps the running totals of one search and holds them against its limits. takePrefix() and
 * takeFile() check and count in one step, while room() and charge() split the two for a caller
 * that must read in between. A refusal counts nothing and returns the limit behind it, which
 * refusalNote() turns into a line once per limit.
 */
#include "location/discovery_budget.h"

#include <algorithm>

namespace treasure {

namespace {

// Rounds down: 1536 KiB is written as "1 MiB".
std::string Size(std::uintmax_t bytes) {
    return bytes >= 1024 * 1024 ? std::to_string(bytes / (1024 * 1024)) + " MiB"
                                : std::to_string(bytes / 1024) + " KiB";
}

} // namespace

// The steady clock keeps the deadline in place when the system's clock is set.
DiscoveryBudget::DiscoveryBudget(DiscoveryLimits limits)
    : m_limits(limits), m_deadline(std::chrono::steady_clock::now() + limits.time) {}

bool DiscoveryBudget::late() const {
    return std::chrono::steady_clock::now() >= m_deadline;
}

std::optional<DiscoveryBudget::Limit> DiscoveryBudget::takePrefix() {
    if (late()) {
        return Limit::Time;
    }
    if (m_prefixes >= m_limits.prefixes) {
        return Limit::Prefixes;
    }
    ++m_prefixes;
    return std::nullopt;
}

std::uintmax_t DiscoveryBudget::room(Limit kind) const {
    if (late()) {
        return 0;
    }
    // charge() tests no limit, so the bytes spent can pass it; a plain unsigned subtraction would
    // then wrap to a huge room.
    const auto left = [](std::uintmax_t spent, std::uintmax_t limit) {
        return spent < limit ? limit - spent : 0;
    };
    switch (kind) {
    case Limit::RegistryBytes:
        return left(m_registries, m_limits.registryBytes);
    case Limit::YamlBytes:
        return std::min(left(m_yaml, m_limits.yamlBytes), left(m_settings, m_limits.settingsBytes));
    default:
        return left(m_settings, m_limits.settingsBytes);
    }
}

void DiscoveryBudget::charge(Limit kind, std::uintmax_t bytes) {
    if (kind == Limit::RegistryBytes) {
        m_registries += bytes;
        return;
    }
    // Goes on to the settings total as well, so 200 KiB of YAML raises both.
    if (kind == Limit::YamlBytes) {
        m_yaml += bytes;
    }
    m_settings += bytes;
}

std::optional<DiscoveryBudget::Limit> DiscoveryBudget::takeFile(Limit kind, std::uintmax_t size) {
    // Tested ahead of room(), which gives 0 when late: the refusal would name a byte limit, and an
    // empty file would pass.
    if (late()) {
        return Limit::Time;
    }
    if (size > room(kind)) {
        // A YAML file within the YAML limit may still not fit in that of all
        // launchers' files.
        const bool yamlFits = m_yaml <= m_limits.yamlBytes && size <= m_limits.yamlBytes - m_yaml;
        // With 8100 of 8192 KiB of settings spent and no YAML yet, a 100 KiB YAML file exceeds the
        // 92 KiB of room but fits the YAML limit, so SettingsBytes is named.
        return kind == Limit::YamlBytes && yamlFits ? Limit::SettingsBytes : kind;
    }
    charge(kind, size);
    return std::nullopt;
}

std::string DiscoveryBudget::refusalNote(Limit limit, const std::string &place) {
    // The enumerator's value is the bit's position: RegistryBytes, value 3, has bit 8.
    const unsigned bit = 1u << static_cast<unsigned>(limit);
    if ((m_noted & bit) != 0) {
        return {};
    }
    m_noted |= bit;
    std::string why;
    switch (limit) {
    case Limit::Prefixes:
        why = "not looked at, nor any further prefix: the search looks at no more than " +
              std::to_string(m_limits.prefixes) + " prefixes";
        break;
    case Limit::SettingsBytes:
        why = "not read, nor any further launcher's file: the search reads no more than " +
              Size(m_limits.settingsBytes) + " of them";
        break;
    case Limit::YamlBytes:
        why = "not read, nor any further YAML file: the search reads no more than " +
              Size(m_limits.yamlBytes) + " of YAML";
        break;
    case Limit::RegistryBytes:
        why = "not read, nor any further registry: the search reads no more than " +
              Size(m_limits.registryBytes) + " of registries";
        break;
    case Limit::Time:
        why = "not looked at, nor anything after it: the search stops after " +
              std::to_string(m_limits.time.count()) + " ms";
        break;
    }
    return place + " (" + why + ")";
}

} // namespace treasure
