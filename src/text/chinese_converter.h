#pragma once

#include "text/phrase_dictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// A conversion of Chinese text as OpenCC makes it from its dictionaries: the text is
// cut into words by the longest match in the segmentation dictionary, then each word
// goes through each step of the chain in turn, a step writing, at each position, the
// first conversion of the longest word its first dictionary that holds one finds.
// The same on every platform, since the dictionaries are compiled in.
class ChineseConverter {
public:
    using Step = std::vector<const PhraseDictionary *>;
    ChineseConverter(const PhraseDictionary &segmentation, std::vector<Step> chain);

    // OpenCC's configurations of the same names.
    static const ChineseConverter &SimplifiedToTraditional(); // s2t
    static const ChineseConverter &TraditionalToSimplified(); // t2s
    static const ChineseConverter &TraditionalToTaiwan();     // t2tw
    static const ChineseConverter &TraditionalToJapanese();   // t2jp
    // s2t, except that a character read alone takes the traditional form that
    // OpenCC's words give it most often (钟 is 鐘, not 鍾): the Japanese edition's
    // first step, as a Japanese reader knows the character from its words.
    static const ChineseConverter &SimplifiedToTraditionalByUse();
    // s2t with its words only: a character changes only where a word of STPhrases
    // changes it (后 of 后藤), never read alone.
    static const ChineseConverter &SimplifiedToTraditionalByWords();

    std::u32string convert(std::u32string_view text) const;

private:
    const PhraseDictionary &m_segmentation;
    std::vector<Step> m_chain;
};

} // namespace treasure::text
