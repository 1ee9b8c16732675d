#pragma once

#include "location/discovery_budget.h"
#include "location/prefix_candidates.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// The search's way through the places of a home: what it has looked in (for
// messages), the candidates it came upon (handed on as they come, so that a search cut
// short by its time has looked at the first places' prefixes), and the bounds of each
// step, within one budget for the whole search.
class CandidateList {
public:
    using Take = std::function<void(PrefixCandidate &&candidate, CandidateList &list)>;

    // A launcher's settings file of a usual kind is a few KiB; anything larger is no
    // settings file, and reading it would cost the search its bounds.
    static constexpr std::uintmax_t MaxSettingsFile = 1024u * 1024;
    // YAML costs about fifty times what JSON does to read: real ones are under 64 KiB.
    static constexpr std::uintmax_t MaxYamlFile = 256u * 1024;
    // A source of prefixes (a Steam library, a launcher's folder, a settings file)
    // gives at most this many: real ones hold tens.
    static constexpr std::size_t MaxPerSource = 256;
    // A folder's entries looked at before the first MaxPerSource of them by name are
    // taken: a folder of a million entries costs no more than this many.
    static constexpr std::size_t MaxListedEntries = 4096;

    CandidateList(std::filesystem::path home, DiscoveryBudget &budget, Take take);

    // A path below the home, "/"-separated.
    std::filesystem::path home(std::string_view relative) const;
    DiscoveryBudget &budget() { return m_budget; }

    // Whether the search has stopped (its time is up, or it takes no more prefixes):
    // then nothing is read or listed any more, and nothing more is noted as looked in.
    bool stopped() const { return m_stopped; }

    void note(std::string place);
    void looked(const std::filesystem::path &place, std::string_view what = {});
    // A line saying where a limit of the budget was reached (see refused()).
    void noteLimit(std::string line);
    // After a refusal of the budget at `place`: its line, the first time, and a stop
    // when the search can take nothing more.
    void refused(DiscoveryBudget::Limit limit, const std::filesystem::path &place);

    // Hands a folder on as a candidate; false once the search takes no more.
    bool add(std::filesystem::path folder, std::string launcher = {}, std::string name = {});
    // A prefix a launcher's settings name: "~/" is the home folder; a relative path has
    // nothing it could be relative to and names no prefix.
    void addConfigured(std::string_view text, std::string launcher, std::string name);
    // Every entry of `folder` (see entries()), as bottles of `launcher`, which keeps one
    // per folder and knows it by the folder's name.
    void addEntries(const std::filesystem::path &folder, const std::string &launcher);

    enum class Format { Text, Yaml };
    // A launcher's file, or empty text when it cannot be read, is too large to be one
    // (said in a line) or does not fit in the budget.
    std::string readSettings(const std::filesystem::path &file, Format format = Format::Text);

    // The entries of `folder` in name order, the first MaxPerSource of them (of the first
    // MaxListedEntries); `extension` given, only files ending in it. Says so when some
    // are left out.
    std::vector<std::filesystem::path> entries(const std::filesystem::path &folder,
                                               std::string_view extension = {});

    std::vector<std::string> takeSearched() { return std::move(m_searched); }
    std::vector<std::string> takeLimitsReached() { return std::move(m_limitsReached); }

private:
    std::filesystem::path m_home;
    DiscoveryBudget &m_budget;
    Take m_take;
    std::vector<std::string> m_searched;
    std::vector<std::string> m_limitsReached;
    bool m_stopped = false;
};

// The search's walk through the places of `home` (see the other ListPrefixCandidates),
// into `list`.
void ListPrefixCandidates(const SearchHome &home, CandidateList &list);

} // namespace treasure
