#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/edited_text.h"
#include "text/stored_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// A typed character stored as another one (头 as 頭; ｱ as ア), in UTF-8; a half-width
// kana and its voiced mark stored as one character are typed as two (ﾀﾞ as ダ).
struct TypedConversion {
    std::string typed;
    std::string became;
    friend bool operator==(const TypedConversion &, const TypedConversion &) = default;
};

// What the user made of a stored text, ready for the edit rules.
struct StoredTextEdit {
    EditedText text;
    // Every typed character stored as another one, once each in order, so that a
    // refusal of a character the user never typed can name what was typed.
    std::vector<TypedConversion> conversions;
    // Typed characters that neither GBK nor the edition's code page holds, in UTF-8,
    // once each in order: they are left out of `text`.
    std::vector<std::string> unencodable;
    bool invalidUtf8 = false; // `edited` was not valid UTF-8; the bad bytes are left out
};

// `edited` (UTF-8, the editor's text) as an edit of `before` (the text the editor
// was given): every character of `before` that the user left in place keeps the bytes
// it was stored as; only inserted and replaced characters are converted. Typed
// half-width katakana take their full-width forms (ｱ is ア, ﾀﾞ is ダ); then every
// typed character is read as the edition's reader would write it (TypedTextConverter,
// StoredLookAlike) and goes through GBK and the code tables where they store it as
// itself; a character they cannot carry, or would store as another one, but the
// edition's code page holds (♪, or 龍 typed for the Japanese edition) is stored as
// its code in that code page. A typed character the edition cannot store goes into
// `text` for the edit rules to refuse, with the variants it can store in its place
// noted (EditedText::noteVariants).
StoredTextEdit EditStoredText(const CodeTables &tables, Edition edition, const StoredText &before,
                              std::string_view edited);

// The text a field of `width` bytes will hold after `text` is stored into it (trimmed
// and cut as the store does), as the views will show it.
StoredText StoredPreview(const CodeTables &tables, Edition edition, const EditedText &text,
                         std::size_t width);

// The typed character that became `character` (UTF-8) by `conversions`, or
// `character` itself when it was typed as it is.
std::string TypedOrigin(const std::vector<TypedConversion> &conversions,
                        const std::string &character);

} // namespace treasure::text
