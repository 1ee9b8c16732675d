#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// Byte strings: GBK text as the editor shows it, or a field's bytes in the
// edition's encoding. std::string is only the container; nothing here is UTF-8.
using ByteString = std::string;

// GBK -> Shift-JIS through GbkToSjisTable. One-byte characters are dropped; an
// empty or all-blank text gives an empty result.
ByteString GbkToSjis(const CodeTables &tables, std::string_view gbk);

// Shift-JIS -> GBK through the six block tables. A code inside a block but past its
// table gives a full-width space (A1 A1); other units give nothing.
ByteString SjisToGbk(const CodeTables &tables, std::string_view sjis);

// GBK -> Big5. GB2312 pairs go through GbToBig5Table; other GBK pairs go through the
// character into Big5 when Big5 holds it; every other byte is copied.
ByteString GbkToBig5(const CodeTables &tables, std::string_view gbk);

// Big5 -> GBK through Big5ToGbTable; bytes that form no Big5 pair are copied.
ByteString Big5ToGbk(const CodeTables &tables, std::string_view big5);

// Appends `pad` until the text is `width` bytes long. Never shortens a text.
ByteString PadToWidth(ByteString text, std::int16_t width, char pad);

// The encodings of the stored texts, as the game's Windows code pages read them:
// Shift-JIS as code page 932 (the Japanese edition), Big5 as 950 (the Chinese one),
// and GBK as 936 (the editor's own, and the texts of an undecided edition).
enum class TextEncoding { Gbk, ShiftJis, Big5 };

// The encoding the edition stores its texts in.
TextEncoding EncodingOf(Edition edition);

// The number of bytes of the character `text` starts with (0 for an empty text): two
// for a lead byte followed by a valid second byte of its code page, else one, so a
// lead byte with an invalid second byte, or a lone lead byte at the end, is one
// character of its own. Code page 932: leads 81-9F and E0-FC, trails 40-7E and
// 80-FC; 950: leads 81-FE, trails 40-7E and A1-FE; 936: leads 81-FE, trails 40-7E
// and 80-FE. The one rule by which texts are read and cut.
std::size_t CharacterLength(TextEncoding encoding, std::string_view text);

// The longest prefix of `text` that fits `width` bytes without splitting a
// character of `encoding` (as CharacterLength reads them).
ByteString FitToWidth(std::string_view text, std::size_t width, TextEncoding encoding);

// Removes leading and trailing blanks (0x20 only; tabs, line breaks and the
// ideographic blank stay).
std::string_view TrimBlanks(std::string_view text);

// The conversions between the edition's stored encoding and GBK.
ByteString StoredToGbk(const CodeTables &tables, Edition edition, std::string_view stored);
ByteString GbkToStored(const CodeTables &tables, Edition edition, std::string_view gbk);

// The characters of a GBK text that the edition cannot store: those the tables turn
// into the geta mark, a full-width question mark or a zero byte (unless the
// character is that mark itself), visible one-byte characters (0x21-0x7E, 0x80)
// that the Shift-JIS conversion drops, and GBK pairs that Big5 lacks. Blanks and
// control characters are not named: the conversions drop or copy them as they
// always have. Each character is returned once, as GBK bytes, in the order of
// first appearance.
std::vector<ByteString> UnstorableCharacters(const CodeTables &tables, Edition edition,
                                             std::string_view gbk);

} // namespace treasure
