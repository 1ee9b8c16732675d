#include "text/gbk_text.h"

#include <algorithm>
#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace treasure::text {

namespace {

// ICU's name for code page 936 as Windows has it: GBK plus the euro sign at 0x80.
constexpr const char *GbkConverterName = "windows-936-2000";

struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// Fallback mappings are off: a character that GBK only approximates must be named
// to the user, not quietly stored as a look-alike.
Converter OpenGbk() {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(GbkConverterName, &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setFallback(converter.get(), false);
    return converter;
}

void AppendUtf8(std::string &out, UChar32 c) {
    char buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, c, error);
    if (!error)
        out.append(buffer, static_cast<std::size_t>(length));
}

// Bytes that are not GBK become U+FFFD. ICU's own substitute would give U+001A for a
// lone bad byte of this converter, which shows as nothing at all.
void ToUnicodeReplacement(const void *, UConverterToUnicodeArgs *args, const char *, int32_t,
                          UConverterCallbackReason reason, UErrorCode *status) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    static const UChar replacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

struct Unencodable {
    std::vector<UChar32> characters;
};

// Collects the characters GBK lacks and leaves them out, so that the caller can name
// every one of them at once instead of the first only.
void FromUnicodeCollect(const void *context, UConverterFromUnicodeArgs *, const UChar *, int32_t,
                        UChar32 codePoint, UConverterCallbackReason reason, UErrorCode *status) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    auto *found = static_cast<Unencodable *>(const_cast<void *>(context));
    if (std::find(found->characters.begin(), found->characters.end(), codePoint) ==
        found->characters.end())
        found->characters.push_back(codePoint);
    *status = U_ZERO_ERROR;
}

} // namespace

std::string GbkToUtf8(std::string_view gbk) {
    std::string out;
    if (gbk.empty())
        return out;
    Converter converter = OpenGbk();
    if (!converter)
        return out;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(converter.get(), ToUnicodeReplacement, nullptr, nullptr, nullptr, &status);
    // One GBK byte never gives more than one UTF-16 unit.
    std::u16string units(gbk.size() + 1, u'\0');
    UChar *target = reinterpret_cast<UChar *>(units.data());
    UChar *const targetStart = target;
    const char *source = gbk.data();
    ucnv_toUnicode(converter.get(), &target, targetStart + units.size(), &source,
                   gbk.data() + gbk.size(), nullptr, true, &status);
    if (U_FAILURE(status))
        return out;
    const auto count = static_cast<int32_t>(target - targetStart);
    out.reserve(static_cast<std::size_t>(count) * 3);
    for (int32_t i = 0; i < count;) {
        UChar32 c = 0;
        U16_NEXT(targetStart, i, count, c);
        AppendUtf8(out, U_IS_SURROGATE(c) ? 0xFFFD : c);
    }
    return out;
}

GbkEncoding Utf8ToGbk(std::string_view utf8) {
    GbkEncoding result;
    // UTF-8 -> UTF-16 by hand so that a bad sequence is noticed, not replaced.
    std::u16string units;
    units.reserve(utf8.size());
    const auto *bytes = reinterpret_cast<const uint8_t *>(utf8.data());
    const auto length = static_cast<std::ptrdiff_t>(utf8.size());
    for (std::ptrdiff_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            result.invalidUtf8 = true;
            continue;
        }
        if (U_IS_BMP(c)) {
            units.push_back(static_cast<char16_t>(c));
        } else {
            units.push_back(static_cast<char16_t>(U16_LEAD(c)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c)));
        }
    }
    if (units.empty())
        return result;

    Converter converter = OpenGbk();
    // Without ICU's data nothing converts: name the whole text rather than lose it.
    if (!converter) {
        result.unencodable.push_back(std::string(utf8));
        return result;
    }
    Unencodable found;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), FromUnicodeCollect, &found, nullptr, nullptr, &status);
    // GBK needs at most two bytes per UTF-16 unit.
    std::string gbk(units.size() * 2 + 8, '\0');
    char *target = gbk.data();
    const UChar *source = reinterpret_cast<const UChar *>(units.data());
    ucnv_fromUnicode(converter.get(), &target, gbk.data() + gbk.size(), &source,
                     source + units.size(), nullptr, true, &status);
    if (U_FAILURE(status)) {
        result.unencodable.push_back(std::string(utf8));
        return result;
    }
    gbk.resize(static_cast<std::size_t>(target - gbk.data()));
    result.gbk = std::move(gbk);
    for (UChar32 c : found.characters) {
        std::string character;
        AppendUtf8(character, c);
        result.unencodable.push_back(std::move(character));
    }
    return result;
}

std::size_t FirstInvalidUtf8(std::string_view utf8) {
    const auto *bytes = reinterpret_cast<const uint8_t *>(utf8.data());
    const auto length = static_cast<std::ptrdiff_t>(utf8.size());
    for (std::ptrdiff_t i = 0; i < length;) {
        const std::ptrdiff_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0)
            return static_cast<std::size_t>(start);
    }
    return std::string_view::npos;
}

} // namespace treasure::text
