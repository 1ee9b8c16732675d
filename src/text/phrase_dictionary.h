#pragma once

#include "text/opencc_dictionaries.h"

#include <cstddef>
#include <functional>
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
        std::size_t length = 0;                              // characters of the word; 0: none
        const std::vector<std::u32string> *values = nullptr; // its conversions, OpenCC's first
    };
    // The longest word of the dictionary that `text` starts with.
    Match matchPrefix(std::u32string_view text) const;

    // Every word, in the order of the dictionary.
    const std::vector<std::u32string> &words() const { return m_words; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::u32string_view text) const {
            return std::hash<std::u32string_view>{}(text);
        }
    };
    std::unordered_map<std::u32string, std::vector<std::u32string>, Hash, std::equal_to<>>
        m_entries;
    std::vector<std::u32string> m_words;
    std::size_t m_longest = 0;
};

} // namespace treasure::text
