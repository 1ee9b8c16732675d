#include "text/typed_text_converter.h"

#include "text/chinese_converter.h"
#include "text/edition_code_page.h"
#include "text/phrase_dictionary.h"

#include <algorithm>

namespace treasure::text {

namespace {

// The first step, simplified to traditional: the Japanese edition reads a character
// alone as its words most often write it (钟 is 鐘).
const ChineseConverter &ToTraditional(Edition edition) {
    return edition == Edition::Japanese ? ChineseConverter::SimplifiedToTraditionalByUse()
                                        : ChineseConverter::SimplifiedToTraditional();
}

// The second step, the edition's variants. Taiwan's (t2tw) rather than OpenCC's
// s2twp, which would also swap whole words for the ones Taiwan uses.
const ChineseConverter &ToEdition(Edition edition) {
    return edition == Edition::Japanese ? ChineseConverter::TraditionalToJapanese()
                                        : ChineseConverter::TraditionalToTaiwan();
}

// Characters read around a typed run: enough for the words of the dictionaries, so
// that a typed character is read in its word, while the conversion, whose time grows
// with the text, reads far less than a whole biography.
constexpr std::size_t WordContext = 8;

// Step one over each typed run with the characters around it: 发 after a kept 頭 is
// the 髮 of 头发. The dictionaries know words in simplified form, so the kept
// characters are given in that form. A run whose word changed length is converted
// without its context.
std::u32string Traditional(const ChineseConverter &converter, std::u32string_view text,
                           const std::vector<bool> &typed) {
    const auto isTyped = [&](std::size_t i) { return i < typed.size() && typed[i]; };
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
            if (const std::u32string simplified =
                    ChineseConverter::TraditionalToSimplified().convert(window);
                simplified.size() == window.size())
                for (std::size_t i = windowStart; i < windowEnd; ++i)
                    if (!isTyped(i))
                        window[i - windowStart] = simplified[i - windowStart];
        std::u32string converted = converter.convert(window);
        std::size_t offset = windowStart;
        if (converted.size() != window.size()) {
            converted = converter.convert(text.substr(start, end - start));
            offset = start;
        }
        if (converted.size() == window.size() || offset == start)
            for (std::size_t i = start; i < end && i - offset < converted.size(); ++i)
                if (isTyped(i))
                    traditional[i] = converted[i - offset];
        start = end;
    }
    return traditional;
}

// Whether OpenCC's characters give `c` itself among its traditional forms (征: 徵 征;
// 后: 後 后): a traditional character as well as a simplified one.
bool IsOwnTraditionalForm(char32_t c) {
    const PhraseDictionary::Match match =
        PhraseDictionary::Named("STCharacters").matchPrefix(std::u32string_view(&c, 1));
    return std::find(match.values.begin(), match.values.end(), std::u32string_view(&c, 1)) !=
           match.values.end();
}

// Whether `c` is a character of the edition's standard set, which its reader writes
// as it is: for the Chinese edition any character of code page 950; for the Japanese
// edition those of JIS X 0208, code page 932's lead bytes 81-84, 88-9F and E0-EA.
// The rows Windows adds (NEC's and IBM's, lead bytes 87, ED-EE and FA-FC) hold the
// variants of JIS's characters, 德 beside 徳 and 黑 beside 黒, which typed text
// gives for the standard form when it has one.
bool InStandardSet(Edition edition, char32_t c) {
    const std::optional<std::string> code = EncodeCharacter(EncodingOf(edition), c);
    if (!code)
        return false;
    if (edition != Edition::Japanese || code->size() != 2)
        return true;
    const auto lead = static_cast<unsigned char>(code->front());
    return (lead >= 0x81 && lead <= 0x84) || (lead >= 0x88 && lead <= 0x9F) ||
           (lead >= 0xE0 && lead <= 0xEA);
}

void AddForm(std::u32string &forms, char32_t form) {
    if (forms.find(form) == std::u32string::npos)
        forms.push_back(form);
}

} // namespace

TypedTextConverter::TypedTextConverter(Edition edition) : m_edition(edition) {}

const TypedTextConverter &TypedTextConverter::For(Edition edition) {
    static const TypedTextConverter japanese(Edition::Japanese);
    static const TypedTextConverter chinese(Edition::Chinese);
    return edition == Edition::Japanese ? japanese : chinese;
}

std::vector<std::u32string> TypedTextConverter::convert(std::u32string_view text,
                                                        const std::vector<bool> &typed) const {
    std::vector<std::u32string> forms(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        forms[i] = std::u32string(1, text[i]);
    const auto isTyped = [&](std::size_t i) { return i < typed.size() && typed[i]; };
    // ASCII is never Chinese: most edits end here.
    bool anyToConvert = false;
    for (std::size_t i = 0; i < text.size(); ++i)
        anyToConvert = anyToConvert || (isTyped(i) && text[i] >= 0x80);
    if (!anyToConvert)
        return forms;

    std::u32string traditional = Traditional(ToTraditional(m_edition), text, typed);
    // For the Japanese edition a character that is its own traditional form as well
    // is a Japanese one in its own right (征夷, 芸術, 了): it changes only where a word
    // of the dictionaries says so (后藤 is 後藤, 冲田 is 沖田), never read alone.
    if (m_edition == Edition::Japanese) {
        std::vector<std::size_t> ambiguous;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (isTyped(i) && traditional[i] != text[i] && IsOwnTraditionalForm(text[i]))
                ambiguous.push_back(i);
        if (!ambiguous.empty()) {
            const std::u32string byWords =
                Traditional(ChineseConverter::SimplifiedToTraditionalByWords(), text, typed);
            for (const std::size_t i : ambiguous)
                if (byWords[i] == text[i])
                    traditional[i] = text[i];
        }
    }
    // A character the first step leaves alone is no simplified one: it is the
    // player's own spelling and kept where the edition's standard set holds it (龍 and
    // 髮 in the Japanese edition, as Japanese names write them). Else it takes the
    // edition's form when it has one: 着 is 著, which Taiwan writes; 擊 is 撃 and 德
    // is 徳 for the Japanese edition.
    std::vector<std::size_t> changing;
    std::u32string toEdition;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (isTyped(i) && text[i] >= 0x80 &&
            (traditional[i] != text[i] || !InStandardSet(m_edition, text[i]))) {
            changing.push_back(i);
            toEdition.push_back(traditional[i]);
        }
    // Step two is a table of single characters: only the characters that change are
    // read.
    std::u32string edition = ToEdition(m_edition).convert(toEdition);
    if (edition.size() != toEdition.size())
        edition = toEdition;
    for (std::size_t k = 0; k < changing.size(); ++k) {
        const std::size_t i = changing[k];
        std::u32string &options = forms[i];
        options.clear();
        AddForm(options, edition[k]);
        AddForm(options, traditional[i]);
        AddForm(options, text[i]);
    }
    return forms;
}

} // namespace treasure::text
