#include "location/utf16.h"
#include "text/gbk_text.h"

#include <algorithm>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace treasure::text {

namespace {

// Code page 936 as Windows has it: GBK plus the euro sign at 0x80, the same table as
// ICU's "windows-936-2000" on Linux.
constexpr UINT GbkCodePage = 936;
constexpr char32_t Replacement = 0xFFFD;

// The system's conversion of GBK bytes that must all be valid; false for any byte
// that is not, so that the caller can place the replacement itself.
bool GbkToWide(std::string_view gbk, std::wstring &wide) {
    wide.clear();
    if (gbk.empty())
        return true;
    const int size = static_cast<int>(gbk.size());
    wide.resize(gbk.size());
    const int written =
        MultiByteToWideChar(GbkCodePage, MB_ERR_INVALID_CHARS, gbk.data(), size, wide.data(), size);
    if (written <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(written));
    return true;
}

// The system's conversion of UTF-16 into GBK. Best-fit mappings are off: a character
// that GBK only approximates must be named to the user, not stored as a look-alike.
// False when any character has no GBK form.
bool WideToGbk(std::u16string_view wide, std::string &gbk) {
    gbk.clear();
    if (wide.empty())
        return true;
    const auto *units = reinterpret_cast<const wchar_t *>(wide.data());
    const int size = static_cast<int>(wide.size());
    gbk.resize(wide.size() * 2);
    BOOL usedDefault = FALSE;
    const int written =
        WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, units, size, gbk.data(),
                            static_cast<int>(gbk.size()), nullptr, &usedDefault);
    if (written <= 0 || usedDefault)
        return false;
    gbk.resize(static_cast<std::size_t>(written));
    return true;
}

std::string WideToUtf8(const std::wstring &wide) {
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

std::string CodePointToUtf8(char32_t c) {
    std::u16string units;
    AppendUtf16(units, c);
    return Utf16ToUtf8(units);
}

// One UTF-8 sequence at the start of `text`; `valid` is false for a byte that does
// not begin a well-formed sequence (the location module's reading also gives U+FFFD
// for those, but always with a length of one).
char32_t NextCodePoint(std::string_view text, std::size_t &length, bool &valid) {
    const char32_t c = DecodeUtf8(text, length);
    valid = !(length == 1 && static_cast<unsigned char>(text.front()) >= 0x80);
    return c;
}

} // namespace

std::string GbkToUtf8(std::string_view gbk) {
    std::wstring wide;
    if (GbkToWide(gbk, wide))
        return WideToUtf8(wide);

    // Some bytes are not GBK: convert character by character so that each bad one
    // becomes U+FFFD and the rest stays. A lead byte whose pair does not convert is
    // bad alone; the byte after it is read again, as a blank after it is a blank.
    std::string out;
    out.reserve(gbk.size() * 3 / 2);
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t width = IsDBCSLeadByteEx(GbkCodePage, static_cast<BYTE>(gbk[i])) ? 2 : 1;
        if (i + width <= gbk.size() && GbkToWide(gbk.substr(i, width), wide)) {
            out += WideToUtf8(wide);
            i += width;
        } else {
            out += CodePointToUtf8(Replacement);
            i += 1;
        }
    }
    return out;
}

GbkEncoding Utf8ToGbk(std::string_view utf8) {
    GbkEncoding result;
    // The code points, each as its UTF-16 units; a bad UTF-8 sequence is noticed and
    // left out, not replaced.
    std::vector<std::u16string> characters;
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        bool valid = true;
        const char32_t c = NextCodePoint(utf8.substr(i), length, valid);
        i += length;
        if (!valid) {
            result.invalidUtf8 = true;
            continue;
        }
        std::u16string character;
        AppendUtf16(character, c);
        units += character;
        characters.push_back(std::move(character));
    }
    if (WideToGbk(units, result.gbk))
        return result;

    // Some characters have no GBK form: one at a time, naming each missing one once
    // and keeping the others, so that the user sees every one of them at once.
    result.gbk.clear();
    std::string gbk;
    for (const std::u16string &character : characters) {
        if (WideToGbk(character, gbk)) {
            result.gbk += gbk;
            continue;
        }
        std::string missing = Utf16ToUtf8(character);
        if (std::find(result.unencodable.begin(), result.unencodable.end(), missing) ==
            result.unencodable.end())
            result.unencodable.push_back(std::move(missing));
    }
    return result;
}

} // namespace treasure::text
