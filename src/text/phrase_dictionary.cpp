#include "text/phrase_dictionary.h"

#include "text/stored_text.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace treasure::text {

PhraseDictionary::PhraseDictionary(const ExportedDictionary &exported) {
    m_entries.reserve(exported.count);
    m_words.reserve(exported.count);
    for (std::size_t i = 0; i < exported.count; ++i) {
        const std::string_view line = exported.entries[i];
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        std::u32string key = Utf8ToUtf32(line.substr(0, tab));
        std::vector<std::u32string> values;
        std::string_view rest = line.substr(tab + 1);
        while (!rest.empty()) {
            const std::size_t blank = rest.find(' ');
            values.push_back(Utf8ToUtf32(rest.substr(0, blank)));
            rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
        }
        if (key.empty() || values.empty())
            continue;
        m_longest = std::max(m_longest, key.size());
        // OpenCC keeps the first of a word given twice.
        if (m_entries.emplace(key, std::move(values)).second)
            m_words.push_back(std::move(key));
    }
}

const PhraseDictionary &PhraseDictionary::Named(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<const PhraseDictionary>, std::less<>> loaded;
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(name); found != loaded.end())
        return *found->second;
    for (const ExportedDictionary &exported : ExportedDictionaries())
        if (name == exported.name)
            return *loaded.emplace(std::string(name), std::make_unique<PhraseDictionary>(exported))
                        .first->second;
    std::abort();
}

PhraseDictionary::Match PhraseDictionary::matchPrefix(std::u32string_view text) const {
    for (std::size_t length = std::min(m_longest, text.size()); length > 0; --length)
        if (const auto found = m_entries.find(text.substr(0, length)); found != m_entries.end())
            return {length, &found->second};
    return {};
}

} // namespace treasure::text
