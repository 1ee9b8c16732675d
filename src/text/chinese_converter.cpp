/*
 * Converts text in two passes: convert first cuts it into pieces with the segmentation dictionary,
 * then runs each piece through the chain, each step rewriting what the step before it produced.
 * The pieces are joined only at the end, so no dictionary match can reach across a cut. The shared
 * converters differ only in the dictionaries they are given.
 */
#include "text/chinese_converter.h"

#include <utility>

namespace treasure::text {

namespace {

const PhraseDictionary &Named(const char *name) {
    return PhraseDictionary::Named(name);
}

// The order of the dictionaries outranks match length: if the first matches one character and the
// second would match two, the one-character match is used.
std::u32string ConvertWord(const ChineseConverter::Step &step, std::u32string_view word) {
    std::u32string out;
    out.reserve(word.size());
    for (std::size_t at = 0; at < word.size();) {
        PhraseDictionary::Match match;
        for (const PhraseDictionary *dictionary : step) {
            match = dictionary->matchPrefix(word.substr(at));
            if (match.length > 0)
                break;
        }
        if (match.length == 0) {
            // No dictionary knows this character, so it is copied and the loop still advances.
            out.push_back(word[at++]);
        } else {
            out += match.values.front();
            at += match.length;
        }
    }
    return out;
}

} // namespace

ChineseConverter::ChineseConverter(const PhraseDictionary &segmentation, std::vector<Step> chain)
    : m_segmentation(segmentation), m_chain(std::move(chain)) {}

const ChineseConverter &ChineseConverter::SimplifiedToTraditional() {
    // Built on the first call and shared afterwards; it keeps a reference and pointers to the
    // dictionaries, which must outlive it.
    static const ChineseConverter converter(Named("STPhrases"),
                                            {{&Named("STPhrases"), &Named("STCharacters")}});
    return converter;
}

const ChineseConverter &ChineseConverter::TraditionalToSimplified() {
    static const ChineseConverter converter(Named("TSPhrases"),
                                            {{&Named("TSPhrases"), &Named("TSCharacters")}});
    return converter;
}

const ChineseConverter &ChineseConverter::TraditionalToTaiwan() {
    static const ChineseConverter converter(Named("TWVariants"), {{&Named("TWVariants")}});
    return converter;
}

const ChineseConverter &ChineseConverter::TraditionalToJapanese() {
    static const ChineseConverter converter(Named("JPVariants"), {{&Named("JPVariants")}});
    return converter;
}

const ChineseConverter &ChineseConverter::SimplifiedToTraditionalByUse() {
    // STCharactersByUse stands before STCharacters so that its choice wins; STCharacters serves
    // only the characters it lacks.
    static const ChineseConverter converter(
        Named("STPhrases"),
        {{&Named("STPhrases"), &Named("STCharactersByUse"), &Named("STCharacters")}});
    return converter;
}

const ChineseConverter &ChineseConverter::SimplifiedToTraditionalByWords() {
    static const ChineseConverter converter(Named("STPhrases"), {{&Named("STPhrases")}});
    return converter;
}

// If only BC is a word, ABCD gives the lengths 0, 2 and 0, and so the pieces A, BC and D.
std::u32string ChineseConverter::convert(std::u32string_view text) const {
    // Words by the longest match; the characters between them form one piece each.
    std::vector<std::u32string> pieces;
    std::u32string unmatched;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = m_segmentation.matchPrefix(text.substr(at)).length;
        if (length == 0) {
            unmatched.push_back(text[at++]);
            continue;
        }
        // The pending characters go in before the word to keep the text's order; the clear is
        // needed because a moved-from string has no specified content.
        if (!unmatched.empty())
            pieces.push_back(std::move(unmatched));
        unmatched.clear();
        pieces.emplace_back(text.substr(at, length));
        at += length;
    }
    if (!unmatched.empty())
        pieces.push_back(std::move(unmatched));

    std::u32string out;
    out.reserve(text.size());
    for (std::u32string &piece : pieces) {
        for (const Step &step : m_chain)
            piece = ConvertWord(step, piece);
        out += piece;
    }
    return out;
}

} // namespace treasure::text
