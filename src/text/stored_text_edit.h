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

// A typed character stored as another one (头 as 頭), in UTF-8.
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
// it was stored as; only inserted and replaced characters are converted. Those are
// read as the edition's reader would write them (TypedTextConverter, StoredLookAlike)
// and go through GBK and the code tables; a character GBK or the tables cannot carry
// but the edition's code page holds (♪ typed for the Japanese edition) is stored as
// its code in that code page.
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
