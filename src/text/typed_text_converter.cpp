#include "text/typed_text_converter.h"

#include "code_page.h"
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

} // namespace

TypedTextConverter::TypedTextConverter(Edition edition) : m_edition(edition) {
    try {
        m_toSimplified = std::make_unique<opencc::SimpleConverter>("t2s.json");
        m_toTraditional = std::make_unique<opencc::SimpleConverter>("s2t.json");
        m_toEdition = std::make_unique<opencc::SimpleConverter>(EditionConfig(edition));
    } catch (const std::exception &e) {
        m_toSimplified.reset();
        m_toTraditional.reset();
        m_toEdition.reset();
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

std::u32string TypedTextConverter::run(const opencc::SimpleConverter &converter,
                                       std::u32string_view text) const {
    try {
        return Utf8ToUtf32(converter.Convert(Utf32ToUtf8(text)));
    } catch (const std::exception &) {
        return std::u32string(text);
    }
}

std::u32string TypedTextConverter::convert(std::u32string_view text,
                                           const std::vector<bool> &typed) const {
    std::u32string out(text);
    // ASCII is never simplified Chinese: most edits end here.
    bool anyToConvert = false;
    for (std::size_t i = 0; i < text.size(); ++i)
        anyToConvert = anyToConvert || (i < typed.size() && typed[i] && text[i] >= 0x80);
    if (!anyToConvert || !available())
        return out;

    // The whole text at once, so that a typed character is read in the word it
    // stands in: 发 after a kept 頭 is the 髮 of 头发. The dictionaries know the words
    // in simplified form, so the kept characters around are given in that form.
    // They map a word to one of the same length; where one did not, each typed run
    // is converted alone.
    std::u32string context(text);
    if (const std::u32string simplified = run(*m_toSimplified, text);
        simplified.size() == text.size())
        for (std::size_t i = 0; i < text.size() && i < typed.size(); ++i)
            if (!typed[i])
                context[i] = simplified[i];
    std::u32string traditional = run(*m_toTraditional, context);
    std::u32string edition = run(*m_toEdition, traditional);
    if (traditional.size() != text.size() || edition.size() != text.size()) {
        traditional.assign(text);
        edition.assign(text);
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = start;
            while (end < text.size() && end < typed.size() && typed[end])
                ++end;
            if (end == start) {
                ++start;
                continue;
            }
            const std::u32string_view part = text.substr(start, end - start);
            const std::u32string partTraditional = run(*m_toTraditional, part);
            const std::u32string partEdition = run(*m_toEdition, partTraditional);
            if (partTraditional.size() == part.size() && partEdition.size() == part.size()) {
                std::copy(partTraditional.begin(), partTraditional.end(),
                          traditional.begin() + std::ptrdiff_t(start));
                std::copy(partEdition.begin(), partEdition.end(),
                          edition.begin() + std::ptrdiff_t(start));
            }
            start = end;
        }
    }

    const tables::CodePage &page = EditionCodePage(m_edition);
    for (std::size_t i = 0; i < text.size() && i < typed.size(); ++i) {
        if (!typed[i])
            continue;
        // A character the first step leaves alone is no simplified one: it is kept
        // unless the game cannot store it as it is (着, which Taiwan writes 著).
        const bool simplified = traditional[i] != text[i];
        if (simplified || !page.encode(text[i]))
            out[i] = edition[i];
    }
    return out;
}

} // namespace treasure::text
