/*
 * Turns places in a home folder into candidates, handing each to the callback at once and keeping
 * the lines that tell where the search looked. Folders pass through add() and settings files
 * through readSettings(), and both ask the shared budget first. A refusal goes to refused(), which
 * may set m_stopped; nothing here clears it, and from then on nothing more is read, listed, noted
 * or handed on. The budget is held by reference and must outlive the list.
 */
#include "location/candidate_list.h"

#include "location/bounded_file.h"
#include "location/utf16.h"

#include <algorithm>

namespace treasure {

namespace fs = std::filesystem;

CandidateList::CandidateList(fs::path home, DiscoveryBudget &budget, Take take)
    : m_home(std::move(home)), m_budget(budget), m_take(std::move(take)) {}

// `relative` must not begin with a slash: path's operator/ would then drop the home folder.
fs::path CandidateList::home(std::string_view relative) const {
    return m_home / PathFromUtf8(relative);
}

void CandidateList::note(std::string place) {
    if (!m_stopped) {
        m_searched.push_back(std::move(place));
    }
}

void CandidateList::looked(const fs::path &place, std::string_view what) {
    note(PathToUtf8(place) + std::string(what));
}

void CandidateList::noteLimit(std::string line) {
    if (!m_stopped) {
        m_limitsReached.push_back(line);
        m_searched.push_back(std::move(line));
    }
}

// The line is noted before m_stopped is set, as noteLimit() drops whatever comes after the stop. A
// byte limit does not stop the search: a smaller file may still fit, and prefixes can still be
// taken.
void CandidateList::refused(DiscoveryBudget::Limit limit, const fs::path &place) {
    std::string line = m_budget.refusalNote(limit, PathToUtf8(place));
    if (!line.empty()) {
        noteLimit(std::move(line));
    }
    if (limit == DiscoveryBudget::Limit::Time || limit == DiscoveryBudget::Limit::Prefixes) {
        m_stopped = true;
    }
}

bool CandidateList::add(fs::path folder, std::string launcher, std::string name) {
    if (m_stopped) {
        return false;
    }
    if (const auto limit = m_budget.takePrefix()) {
        refused(*limit, folder);
        return false;
    }
    m_take({std::move(folder), std::move(launcher), std::move(name)}, *this);
    // The callback gets this list and may run into a limit itself, so the flag is read again after
    // it.
    return !m_stopped;
}

void CandidateList::addConfigured(std::string_view text, std::string launcher, std::string name) {
    fs::path folder;
    if (text == "~" || text.substr(0, 2) == "~/") {
        // The slash goes too, since an absolute right side would replace the home: "~/Games"
        // leaves "Games", and "~" alone, one character long, leaves nothing.
        folder = m_home / PathFromUtf8(text.substr(std::min<std::size_t>(text.size(), 2)));
    } else {
        folder = PathFromUtf8(text);
    }
    if (folder.is_absolute()) {
        add(std::move(folder), std::move(launcher), std::move(name));
    }
}

void CandidateList::addEntries(const fs::path &folder, const std::string &launcher) {
    looked(folder / "*");
    for (fs::path &entry : entries(folder)) {
        // Taken before add(), which `entry` is moved into.
        std::string name = PathToUtf8(entry.filename());
        if (!add(std::move(entry), launcher, std::move(name))) {
            return;
        }
    }
}

std::string CandidateList::readSettings(const fs::path &file, Format format) {
    if (m_stopped) {
        return {};
    }
    // Only a regular file has a size: a pipe or a folder in a settings file's place is
    // passed over unopened.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        return {};
    }
    const std::uintmax_t maxSize = format == Format::Yaml ? MaxYamlFile : MaxSettingsFile;
    if (size > maxSize) {
        looked(file, " (passed over: " + std::to_string(size / 1024) +
                         " KiB, larger than any settings file)");
        return {};
    }
    const auto kind = format == Format::Yaml ? DiscoveryBudget::Limit::YamlBytes
                                             : DiscoveryBudget::Limit::SettingsBytes;
    // Charged before the reading, and not given back if that fails.
    if (const auto limit = m_budget.takeFile(kind, size)) {
        refused(*limit, file);
        return {};
    }
    auto text = ReadBoundedFile(file, maxSize);
    return text.ok() ? std::move(*text) : std::string();
}

std::vector<fs::path> CandidateList::entries(const fs::path &folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (m_stopped) {
        return found;
    }
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    std::size_t listed = 0;
    // Counts entries of other extensions too, in the order the folder gives them; sorting comes
    // after this cut. The step past the last counted entry shows whether more follow: with 4096
    // entries the iterator is at its end, with 4097 it is not.
    for (; !ec && it != fs::directory_iterator() && listed < MaxListedEntries;
         it.increment(ec), ++listed) {
        const fs::path &entry = it->path();
        if (extension.empty() || entry.extension() == extension) {
            found.push_back(entry);
        }
    }
    const bool more = !ec && it != fs::directory_iterator();
    // All in one folder: their texts sort as their names do, and cost less to compare.
    std::sort(found.begin(), found.end(),
              [](const fs::path &a, const fs::path &b) { return a.native() < b.native(); });
    // Judged before the resize, while the full count is known: 300 matches give "the first 256 of
    // 300".
    const bool trimmed = found.size() > MaxPerSource;
    if (more) {
        looked(folder,
               " (only the first " + std::to_string(MaxListedEntries) + " entries looked at" +
                   (trimmed ? ", and of them the first " + std::to_string(MaxPerSource) + " taken)"
                            : std::string(")")));
    } else if (trimmed) {
        looked(folder, " (only the first " + std::to_string(MaxPerSource) + " of " +
                           std::to_string(found.size()) + " entries taken)");
    }
    found.resize(std::min(found.size(), MaxPerSource));
    return found;
}

} // namespace treasure
