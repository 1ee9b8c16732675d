#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"

#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// One character of a stored text: the bytes it is stored as and what the editor
// shows for it.
struct StoredCharacter {
    ByteString stored; // in the edition's encoding, one or two bytes
    char32_t shown = 0;
    friend bool operator==(const StoredCharacter &, const StoredCharacter &) = default;
};

// A stored name or biography as every view shows it, each character tied to its
// bytes, so that an edit can keep the bytes of the characters the user leaves alone.
// A character shows as the game shows it: as the edition's code page reads it, so
// that the game's ♪ or ⑪ shows as itself even though GBK, and so the tables, lack
// it, and Shift-JIS 96 CB as 麺. A code the code page does not assign is no
// character the game shows, whatever the tables would give for it (GBK's 丂 for Big5
// 81 40, a blank for Shift-JIS 84 BF): it shows as U+FFFD, and keeps its bytes
// through an edit.
class StoredText {
public:
    StoredText() = default;

    // The text of a field: up to its first zero byte (the padding of an add) and
    // without trailing blanks (the padding of a modify). The code tables are not
    // read: what is shown is the code page's.
    static StoredText Read(const CodeTables &tables, Edition edition, std::string_view field);

    const std::vector<StoredCharacter> &characters() const { return m_characters; }
    std::u32string shown() const;
    std::string utf8() const;

private:
    std::vector<StoredCharacter> m_characters;
};

// What StoredText::Read(...).utf8() gives for a field, written straight from its
// bytes: for the command line's list and export, which show every name and biography
// once and edit none.
std::string ShownUtf8(Edition edition, std::string_view field);

// UTF-8 <-> UTF-32 for the texts of the editors. Bytes that are not UTF-8 are left
// out of the result, and `invalid` (when given) is set.
std::u32string Utf8ToUtf32(std::string_view utf8, bool *invalid = nullptr);
std::string Utf32ToUtf8(std::u32string_view text);

} // namespace treasure::text
