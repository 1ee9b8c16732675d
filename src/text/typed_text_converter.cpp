#include "text/typed_text_converter.h"

#include "text/edition_code_page.h"
#include "text/stored_text.h"

#include <algorithm>
#include <exception>
#include <opencc/opencc.h>

namespace treasure::text {

namespace {

// Converting after the change to traditional, not straight from simplified: the
// first step alone tells which typed characters were simplified ones. Taiwan's
// variants (s2tw = s2t, then t2tw) rather than s2twp, which would also swap whole
// words for the ones Taiwan uses; the Japanese forms (t2jp) for the Japanese edition.
const char *EditionConfig(Edition edition) {
    return edition == Edition::Japanese ? "t2jp.json" : "t2tw.json";
}

std::u32string Run(const opencc::SimpleConverter &converter, std::u32string_view text) {
    try {
        return Utf8ToUtf32(converter.Convert(Utf32ToUtf8(text)));
    } catch (const std::exception &) {
        return std::u32string(text);
    }
}

} // namespace

// Built in place: OpenCC's converters must not be copied, as each frees its data.
struct TypedTextConverter::Dictionaries {
    explicit Dictionaries(const char *editionConfig)
        : toSimplified("t2s.json"), toTraditional("s2t.json"), toEdition(editionConfig) {}

    opencc::SimpleConverter toSimplified;  // t2s
    opencc::SimpleConverter toTraditional; // s2t
    opencc::SimpleConverter toEdition;     // t2tw or t2jp
};

TypedTextConverter::TypedTextConverter(Edition edition) : m_edition(edition) {
    try {
        m_dictionaries = std::make_unique<const Dictionaries>(EditionConfig(edition));
    } catch (const std::exception &e) {
        m_problem = std::string("OpenCC: ") + e.what();
    }
}

TypedTextConverter::~TypedTextConverter() = default;

const TypedTextConverter &TypedTextConverter::For(Edition edition) {
    // Each loaded only when its edition is edited.
    if (edition == Edition::Japanese) {
        static const TypedTextConverter japanese(Edition::Japanese);
        return japanese;
    }
    static const TypedTextConverter chinese(Edition::Chinese);
    return chinese;
}

// Characters read around a typed run: enough for the words of the dictionaries, so
// that a typed character is read in its word, while OpenCC, whose time grows with
// the text, reads far less than a whole biography.
constexpr std::size_t WordContext = 8;

std::u32string TypedTextConverter::convert(std::u32string_view text,
                                           const std::vector<bool> &typed) const {
    std::u32string out(text);
    const auto isTyped = [&](std::size_t i) { return i < typed.size() && typed[i]; };
    // ASCII is never simplified Chinese: most edits end here.
    bool anyToConvert = false;
    for (std::size_t i = 0; i < text.size(); ++i)
        anyToConvert = anyToConvert || (isTyped(i) && text[i] >= 0x80);
    if (!anyToConvert || !available())
        return out;

    // Step one, simplified to traditional, over each typed run with the characters
    // around it: 发 after a kept 頭 is the 髮 of 头发. The dictionaries know words in
    // simplified form, so the kept characters are given in that form. A run whose
    // word changed length is converted without its context, or not at all.
    std::u32string traditional(text);
    for (std::size_t start = 0; start < text.size();) {
        if (!isTyped(start)) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && isTyped(end))
            ++end;
        // Runs whose contexts meet are read together.
        std::size_t windowEnd = std::min(text.size(), end + WordContext);
        for (std::size_t next = end; next < windowEnd; ++next)
            if (isTyped(next)) {
                while (next < text.size() && isTyped(next))
                    ++next;
                end = next;
                windowEnd = std::min(text.size(), end + WordContext);
            }
        const std::size_t windowStart = start > WordContext ? start - WordContext : 0;
        std::u32string window(text.substr(windowStart, windowEnd - windowStart));
        bool keptChinese = false;
        for (std::size_t i = windowStart; i < windowEnd; ++i)
            keptChinese = keptChinese || (!isTyped(i) && text[i] >= 0x80);
        if (keptChinese)
            if (const std::u32string simplified = Run(m_dictionaries->toSimplified, window);
                simplified.size() == window.size())
                for (std::size_t i = windowStart; i < windowEnd; ++i)
                    if (!isTyped(i))
                        window[i - windowStart] = simplified[i - windowStart];
        std::u32string converted = Run(m_dictionaries->toTraditional, window);
        std::size_t offset = windowStart;
        if (converted.size() != window.size()) {
            converted = Run(m_dictionaries->toTraditional, text.substr(start, end - start));
            offset = start;
        }
        if (converted.size() == window.size() || offset == start)
            for (std::size_t i = start; i < end && i - offset < converted.size(); ++i)
                if (isTyped(i))
                    traditional[i] = converted[i - offset];
        start = end;
    }

    // A character the first step leaves alone is no simplified one: it is kept unless
    // the game cannot store it as it is (着, which Taiwan writes 著).
    const TextEncoding page = EncodingOf(m_edition);
    std::vector<std::size_t> changing;
    std::u32string toEdition;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isTyped(i) && (traditional[i] != text[i] || !EncodeCharacter(page, text[i]))) {
            changing.push_back(i);
            toEdition.push_back(traditional[i]);
        }
    if (changing.empty())
        return out;
    // Step two, the edition's forms, is a table of single characters: only the
    // characters that change are read.
    std::u32string edition = Run(m_dictionaries->toEdition, toEdition);
    if (edition.size() != toEdition.size())
        edition = toEdition;
    for (std::size_t k = 0; k < changing.size(); ++k)
        out[changing[k]] = edition[k];
    return out;
}

} // namespace treasure::text
