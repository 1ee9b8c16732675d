#include "text/edition_code_page.h"

#include "code_page.h"

#include <cstdint>

namespace treasure::text {

const tables::CodePage &EditionCodePage(Edition edition) {
    thread_local const tables::CodePage japanese("windows-31j");
    thread_local const tables::CodePage chinese("windows-950-2000");
    return edition == Edition::Chinese    ? chinese
           : edition == Edition::Japanese ? japanese
                                          : GbkCodePage();
}

const tables::CodePage &GbkCodePage() {
    thread_local const tables::CodePage gbk("windows-936-2000");
    return gbk;
}

std::size_t CharacterLength(Edition edition, std::string_view text) {
    if (text.size() < 2)
        return text.size();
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
