#include "text/stored_text_edit.h"

#include "data/treasure_edit.h"
#include "text/edition_code_page.h"
#include "text/look_alikes.h"
#include "text/text_diff.h"
#include "text/typed_text_converter.h"

#include <algorithm>

namespace treasure::text {

namespace {

// How a typed character is stored: through GBK and the tables when they give it a
// code of the edition, else as its own double-byte code in the edition's code page.
// One-byte characters stay with the tables, whose rules (the Japanese edition drops
// them) the edit rules enforce.
void AppendTyped(const CodeTables &tables, Edition edition, char32_t character,
                 StoredTextEdit &result) {
    const std::optional<std::string> gbk = EncodeCharacter(TextEncoding::Gbk, character);
    if (gbk && UnstorableCharacters(tables, edition, *gbk).empty()) {
        result.text.appendGbk(*gbk);
        return;
    }
    if (const auto own = EncodeCharacter(EncodingOf(edition), character); own && own->size() == 2) {
        result.text.appendStored(*own);
        return;
    }
    if (gbk) { // the edit rules name it
        result.text.appendGbk(*gbk);
        return;
    }
    const std::string utf8 = Utf32ToUtf8(std::u32string(1, character));
    if (std::find(result.unencodable.begin(), result.unencodable.end(), utf8) ==
        result.unencodable.end())
        result.unencodable.push_back(utf8);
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
    const std::u32string converted = TypedTextConverter::For(edition).convert(after, typed);

    for (std::size_t i = 0; i < after.size(); ++i) {
        if (!typed[i])
            result.text.appendStored(characters[kept[i]].stored);
        else
            AppendTyped(tables, edition, StoredLookAlike(edition, converted[i]), result);
    }
    return result;
}

StoredText StoredPreview(const CodeTables &tables, Edition edition, const EditedText &text,
                         std::size_t width) {
    return StoredText::Read(tables, edition, EncodeField(tables, edition, text, width, ' '));
}

} // namespace treasure::text
