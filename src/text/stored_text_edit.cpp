#include "text/stored_text_edit.h"

#include "data/treasure_edit.h"
#include "text/edition_code_page.h"
#include "text/look_alikes.h"
#include "text/text_diff.h"
#include "text/typed_text_converter.h"

#include <algorithm>

namespace treasure::text {

namespace {

// How a typed form is stored: through GBK and the tables when they give it a code of
// the edition, else as its own double-byte code in the edition's code page. One-byte
// characters stay with the tables, whose rules (the Japanese edition drops them) the
// edit rules enforce. False when neither holds it.
bool AppendStorable(const CodeTables &tables, Edition edition, char32_t character,
                    EditedText &text) {
    const std::optional<std::string> gbk = EncodeCharacter(TextEncoding::Gbk, character);
    if (gbk && UnstorableCharacters(tables, edition, *gbk).empty()) {
        text.appendGbk(*gbk);
        return true;
    }
    if (const auto own = EncodeCharacter(EncodingOf(edition), character); own && own->size() == 2) {
        text.appendStored(*own);
        return true;
    }
    return false;
}

void AppendOnce(std::vector<std::string> &list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

// Stores the first of a typed character's forms that the edition can store; when
// none can, the first form that GBK holds, for the edit rules to refuse.
void AppendTyped(const CodeTables &tables, Edition edition, char32_t typed,
                 std::u32string_view forms, StoredTextEdit &result) {
    std::optional<char32_t> stored;
    for (const char32_t form : forms)
        if (AppendStorable(tables, edition, StoredLookAlike(edition, form), result.text)) {
            stored = form;
            break;
        }
    if (!stored)
        for (const char32_t form : forms)
            if (const auto gbk =
                    EncodeCharacter(TextEncoding::Gbk, StoredLookAlike(edition, form))) {
                result.text.appendGbk(*gbk);
                stored = form;
                break;
            }
    if (!stored) {
        AppendOnce(result.unencodable, Utf32ToUtf8(std::u32string(1, typed)));
        return;
    }
    if (*stored != typed) {
        const TypedConversion conversion{Utf32ToUtf8(std::u32string(1, typed)),
                                         Utf32ToUtf8(std::u32string(1, *stored))};
        if (std::find(result.conversions.begin(), result.conversions.end(), conversion) ==
            result.conversions.end())
            result.conversions.push_back(conversion);
    }
}

} // namespace

StoredTextEdit EditStoredText(const CodeTables &tables, Edition edition, const StoredText &before,
                              std::string_view edited) {
    StoredTextEdit result;
    const std::u32string after = Utf8ToUtf32(edited, &result.invalidUtf8);
    const std::vector<StoredCharacter> &characters = before.characters();
    const std::vector<std::size_t> kept = KeptCharacters(before.shown(), after);

    std::vector<bool> typed(after.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        typed[i] = kept[i] == NotKept;
    const std::vector<std::u32string> forms =
        TypedTextConverter::For(edition).convert(after, typed);

    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!typed[i])
            result.text.appendStored(characters[kept[i]].stored);
        else
            AppendTyped(tables, edition, after[i], forms[i], result);
    }
    return result;
}

StoredText StoredPreview(const CodeTables &tables, Edition edition, const EditedText &text,
                         std::size_t width) {
    return StoredText::Read(tables, edition, EncodeField(tables, edition, text, width, ' '));
}

std::string TypedOrigin(const std::vector<TypedConversion> &conversions,
                        const std::string &character) {
    for (const TypedConversion &conversion : conversions)
        if (conversion.became == character)
            return conversion.typed;
    return character;
}

} // namespace treasure::text
