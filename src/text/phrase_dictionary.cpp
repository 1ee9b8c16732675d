/*
 * Loads exported OpenCC dictionaries as UTF-32 and finds the longest key that begins a text. The
 * constructor decodes every usable line into one buffer, m_text, and keys and values are views
 * into it. The values of a key lie side by side in m_values, where its map entry gives their start
 * and count. Named builds a dictionary when it is first asked for and keeps it until the program
 * exits, so callers can hold on to the reference.
 */
#include "text/phrase_dictionary.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace treasure::text {

namespace {

// The next character of valid UTF-8 (the generator wrote it from OpenCC's own).
char32_t NextCharacter(std::string_view &text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = std::min(text.size(), std::size_t(lead < 0x80   ? 1
                                                                 : lead < 0xE0 ? 2
                                                                 : lead < 0xF0 ? 3
                                                                               : 4));
    // The mask keeps the payload bits of the lead byte, and each later byte adds six: for E4 BD A0
    // the lead gives 4, then 0x13D, then 0x4F60.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i)
        c = c << 6 | (byte(i) & 0x3F);
    text.remove_prefix(length);
    return c;
}

} // namespace

PhraseDictionary::PhraseDictionary(const ExportedDictionary &exported) {
    // No more characters than bytes: m_text never grows past this, so the views into
    // it stay valid.
    std::size_t bytes = 0;
    for (const std::string_view part : exported.parts)
        bytes += part.size();
    m_text.reserve(bytes);
    m_entries.reserve(exported.count);
    m_words.reserve(exported.count);
    const auto take = [this](std::string_view utf8) {
        const std::size_t start = m_text.size();
        while (!utf8.empty())
            m_text.push_back(NextCharacter(utf8));
        return std::u32string_view(m_text).substr(start);
    };
    for (const std::string_view part : exported.parts) {
        for (std::string_view lines = part; !lines.empty();) {
            const std::string_view line = lines.substr(0, lines.find('\n'));
            // A last line without a line break is as long as what remains, so the step past the
            // break is capped there.
            lines.remove_prefix(std::min(line.size() + 1, lines.size()));
            const std::size_t tab = line.find('\t');
            if (tab == 0 || tab == std::string_view::npos || tab + 1 == line.size())
                continue;
            const std::u32string_view key = take(line.substr(0, tab));
            Values values{m_values.size(), 0};
            for (std::string_view rest = line.substr(tab + 1); !rest.empty();) {
                const std::size_t blank = rest.find(' ');
                m_values.push_back(take(rest.substr(0, blank)));
                ++values.count;
                // Without another blank this was the last value, and emptying rest ends the loop.
                // Values keep their order, so the one OpenCC writes stays first.
                rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
            }
            // OpenCC keeps the first of a word given twice.
            if (m_entries.emplace(key, values).second) {
                m_words.push_back(key);
                m_longest = std::max(m_longest, key.size());
            }
        }
    }
}

const PhraseDictionary &PhraseDictionary::Named(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<const PhraseDictionary>, std::less<>> loaded;
    // Held while a dictionary is built as well, so two threads asking for the same name cannot
    // both load it.
    const std::lock_guard lock(mutex);
    if (const auto found = loaded.find(name); found != loaded.end())
        return *found->second;
    for (const ExportedDictionary &exported : ExportedDictionaries())
        if (name == exported.name)
            return *loaded.emplace(std::string(name), std::make_unique<PhraseDictionary>(exported))
                        .first->second;
    // Only exported names may be asked for; any other ends the program.
    std::abort();
}

PhraseDictionary::Match PhraseDictionary::matchPrefix(std::u32string_view text) const {
    // Lengths are tried downwards from the longest key or the whole text, whichever is shorter, so
    // the first hit is the longest: a three-character key wins over its own first character.
    for (std::size_t length = std::min(m_longest, text.size()); length > 0; --length)
        if (const auto found = m_entries.find(text.substr(0, length)); found != m_entries.end())
            return {length, std::span(m_values).subspan(found->second.first, found->second.count)};
    return {};
}

} // namespace treasure::text
