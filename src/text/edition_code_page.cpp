/*
 * Gives the code page of an edition and the length of the character at the start of its text. An
 * edition still undecided is treated as GBK in both.
 */
#include "text/edition_code_page.h"

#include <cstdint>

namespace treasure::text {

CodePage CodePageOf(Edition edition) {
    switch (edition) {
    case Edition::Japanese:
        return CodePage::Japanese;
    case Edition::Chinese:
        return CodePage::Chinese;
    case Edition::Undecided:
        break;
    }
    return CodePage::Gbk;
}

// Goes by byte ranges only, not by whether the code is assigned. In Japanese text 0x83 0x5C counts
// as 2, so the second byte is not taken for a backslash; a lead byte with an unfitting second byte
// counts as 1.
std::size_t CharacterLength(Edition edition, std::string_view text) {
    if (text.size() < 2)
        return text.size();
    // char may be signed, and bytes from 0x80 up would then fail the comparisons.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    const auto trail = static_cast<std::uint8_t>(text[1]);
    bool pair = false;
    switch (edition) {
    case Edition::Japanese:
        pair = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
               trail >= 0x40 && trail <= 0xFC && trail != 0x7F;
        break;
    case Edition::Chinese:
        pair = lead >= 0x81 && lead <= 0xFE &&
               ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
        break;
    case Edition::Undecided:
        pair = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
        break;
    }
    return pair ? 2 : 1;
}

} // namespace treasure::text
