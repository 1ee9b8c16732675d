#pragma once

#include "text/opencc_dictionaries.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace treasure::text {

// One of OpenCC's dictionaries in memory: words and their conversions, read as OpenCC
// reads them, by the longest word at the start of a text.
class PhraseDictionary {
public:
    explicit PhraseDictionary(const ExportedDictionary &exported);

    // The dictionary named so among the exported ones, loaded on first use and kept
    // for the run. An unknown name is a fault of the build: it aborts.
    static const PhraseDictionary &Named(std::string_view name);

    struct Match {
        std::size_t length = 0;                      // characters of the word; 0: none
        std::span<const std::u32string_view> values; // its conversions, OpenCC's first
    };
    // The longest word of the dictionary that `text` starts with.
    Match matchPrefix(std::u32string_view text) const;

    // Every word, in the order of the dictionary.
    const std::vector<std::u32string_view> &words() const { return m_words; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view text) const {
            return std::hash<std::u32string_view>{}(text);
        }
    };
    struct Values {
        std::size_t first = 0, count = 0; // in m_values
    };
    // Every word and value back to back, read once, so that a dictionary of tens of
    // thousands of words loads with a handful of allocations: the editor loads it at
    // the first typed Chinese character.
    std::u32string m_text;
    std::vector<std::u32string_view> m_values;
    std::unordered_map<std::u32string_view, Values, Hash, std::equal_to<>> m_entries;
    std::vector<std::u32string_view> m_words;
    std::size_t m_longest = 0;
};

} // namespace treasure::text
