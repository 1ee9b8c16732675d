#include "text/stored_text_edit.h"

#include "data/treasure_edit.h"
#include "text/character_variants.h"
#include "text/edition_code_page.h"
#include "text/half_width_katakana.h"
#include "text/look_alikes.h"
#include "text/text_diff.h"
#include "text/typed_text_converter.h"

#include <algorithm>

namespace treasure::text {

namespace {

// Whether the edition's code page reads `stored` as `character` and nothing else.
bool ReadsAs(Edition edition, std::string_view stored, char32_t character) {
    const TextEncoding page = EncodingOf(edition);
    return !stored.empty() && CharacterLength(page, stored) == stored.size() &&
           DecodeCharacter(page, stored) == character;
}

// How a typed form is stored as itself: through GBK and the tables when they give it
// a code of the edition that the edition's code page reads as that very character,
// else as its own double-byte code in the edition's code page (龍 for the Japanese
// edition, which the tables give as 竜; 后 for the Chinese one, which they give as
// 後). False when neither holds it as itself; one-byte characters the tables drop or
// refuse are left to the caller.
bool AppendStorable(const CodeTables &tables, Edition edition, char32_t character,
                    EditedText &text) {
    const std::optional<std::string> gbk = EncodeCharacter(TextEncoding::Gbk, character);
    if (gbk && UnstorableCharacters(tables, edition, *gbk).empty() &&
        ReadsAs(edition, GbkToStored(tables, edition, *gbk), character)) {
        text.appendGbk(*gbk);
        return true;
    }
    if (const auto own = EncodeCharacter(EncodingOf(edition), character); own && own->size() == 2) {
        text.appendStored(*own);
        return true;
    }
    return false;
}

bool Storable(const CodeTables &tables, Edition edition, char32_t character) {
    EditedText scratch;
    return AppendStorable(tables, edition, character, scratch);
}

// What the edition can store in place of `character`: its variants that it stores as
// themselves (麺 and 面 for 麵 in the Japanese edition), in the edition's encoding.
std::vector<ByteString> StorableVariants(const CodeTables &tables, Edition edition,
                                         char32_t character) {
    std::vector<ByteString> stored;
    for (const char32_t variant : VariantsOf(edition, character)) {
        EditedText text;
        if (AppendStorable(tables, edition, variant, text))
            stored.push_back(ToStored(tables, edition, text));
    }
    return stored;
}

void AppendOnce(std::vector<std::string> &list, std::string item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

// The edited text as it is stored: each character with the stored character it keeps
// (NotKept for a typed one) and what the user typed for it.
struct EditedCharacters {
    std::u32string text;
    std::vector<std::size_t> kept;
    std::vector<std::u32string> typed;
};

// Typed half-width katakana become full-width, which both editions store (the
// Japanese one drops one-byte characters, Big5 has none); a typed voiced mark joins
// the typed kana before it where the edition stores the two as one (ﾀﾞ is ダ; ﾜﾞ
// stays ワ゛).
EditedCharacters WidenTypedKatakana(const CodeTables &tables, Edition edition,
                                    std::u32string_view text, std::vector<std::size_t> kept) {
    EditedCharacters out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool typed = kept[i] == NotKept;
        const std::optional<char32_t> full = typed ? FullWidthKatakana(text[i]) : std::nullopt;
        if (!full) {
            out.text.push_back(text[i]);
            out.kept.push_back(kept[i]);
            out.typed.emplace_back(1, text[i]);
            continue;
        }
        std::optional<char32_t> joined;
        if (i + 1 < text.size() && kept[i + 1] == NotKept)
            joined = JoinedKatakana(text[i], text[i + 1]);
        if (joined && Storable(tables, edition, *joined)) {
            out.text.push_back(*joined);
            out.typed.push_back(std::u32string(text.substr(i, 2)));
            ++i;
        } else {
            out.text.push_back(*full);
            out.typed.emplace_back(1, text[i]);
        }
        out.kept.push_back(NotKept);
    }
    return out;
}

// Stores the first of a typed character's forms that the edition stores as itself;
// when none can be, the first form that GBK holds, which the tables may still store
// (a look-alike) or the edit rules refuse, naming what the edition can store in its
// place. `typed` is what the user typed for it.
void AppendTyped(const CodeTables &tables, Edition edition, std::u32string_view typed,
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
                if (!UnstorableCharacters(tables, edition, *gbk).empty())
                    result.text.noteVariants({*gbk, StorableVariants(tables, edition, form)});
                stored = form;
                break;
            }
    if (!stored) {
        AppendOnce(result.unencodable, Utf32ToUtf8(typed));
        return;
    }
    if (typed != std::u32string(1, *stored)) {
        const TypedConversion conversion{Utf32ToUtf8(typed),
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
    const std::u32string text = Utf8ToUtf32(edited, &result.invalidUtf8);
    const std::vector<StoredCharacter> &characters = before.characters();
    const EditedCharacters after =
        WidenTypedKatakana(tables, edition, text, KeptCharacters(before.shown(), text));

    std::vector<bool> typed(after.text.size());
    for (std::size_t i = 0; i < after.text.size(); ++i)
        typed[i] = after.kept[i] == NotKept;
    const std::vector<std::u32string> forms =
        TypedTextConverter::For(edition).convert(after.text, typed);

    for (std::size_t i = 0; i < after.text.size(); ++i) {
        if (!typed[i])
            result.text.appendStored(characters[after.kept[i]].stored);
        else
            AppendTyped(tables, edition, after.typed[i], forms[i], result);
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
