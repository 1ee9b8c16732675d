/*
 * Converts a single character between Unicode and Windows code page 932, 950 or 936 with the Win32
 * calls, and gives nothing instead of a substitute when the system has no exact counterpart.
 */
#include "location/utf16.h"
#include "text/edition_code_page.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace treasure::text {

namespace {

UINT SystemCodePage(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return 932;
    case TextEncoding::Big5:
        return 950;
    case TextEncoding::Gbk:
        break;
    }
    return 936;
}

} // namespace

std::optional<char32_t> DecodeCharacter(TextEncoding encoding, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 2)
        return std::nullopt;
    wchar_t wide[4];
    const int written = MultiByteToWideChar(SystemCodePage(encoding), MB_ERR_INVALID_CHARS,
                                            bytes.data(), static_cast<int>(bytes.size()), wide, 4);
    // Two one-byte characters convert to two units and are refused here, as is a failed call,
    // which returns 0.
    if (written != 1 || wide[0] == 0xFFFD || IsPrivateUse(wide[0]))
        return std::nullopt;
    return static_cast<char32_t>(wide[0]);
}

std::optional<std::string> EncodeCharacter(TextEncoding encoding, char32_t character) {
    std::u16string wide;
    AppendUtf16(wide, character);
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(SystemCodePage(encoding), WC_NO_BEST_FIT_CHARS,
                                            reinterpret_cast<const wchar_t *>(wide.data()),
                                            static_cast<int>(wide.size()), bytes, sizeof bytes,
                                            nullptr, &usedDefault);
    // The system reports success even when it wrote its default character for one the code page
    // lacks; only usedDefault tells that apart from a real encoding.
    if (written < 1 || written > 2 || usedDefault)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(written));
}

} // namespace treasure::text
