/*
 * Converts single characters between Unicode and one code page held in an ICU converter, giving
 * nothing for input without an exact counterpart. The constructor sets the converter to stop at
 * bad input, so both directions learn of it through the status. The 16-bit overloads pack and
 * unpack codes around the byte versions, which do the work. These calls change the converter's
 * state even though they are const, so one object must not be used by two threads at once. The
 * free functions at the end need no converter.
 */
#include "text/icu_code_page.h"

#include <stdexcept>
#include <string>
#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace treasure::text {

namespace {

// The second test takes in planes 15 and 16 whole, U+F0000 to U+10FFFF.
bool is_private_use(char32_t ch) {
    return (ch >= 0xE000 && ch <= 0xF8FF) || ch >= 0xF0000;
}

} // namespace

IcuCodePage::IcuCodePage(const char *icuName) {
    UErrorCode status = U_ZERO_ERROR;
    m_converter = ucnv_open(icuName, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU has no converter ") + icuName + ": " +
                                 u_errorName(status));
    ucnv_setFallback(m_converter, false);
    // Without the stop callbacks ICU would write a substitution character and report success. Both
    // calls share one status: ICU does nothing when it already holds a failure, so a single check
    // afterwards is enough.
    ucnv_setToUCallBack(m_converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(m_converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot set up ") + icuName + ": " +
                                 u_errorName(status));
}

IcuCodePage::~IcuCodePage() {
    ucnv_close(m_converter);
}

// Both bytes are passed even when the high one is zero: 0x8140 becomes 81 40, but 0x41 becomes 00
// 41, which reads as two characters and is refused. One-byte characters need the overload below.
std::optional<char32_t> IcuCodePage::decode(std::uint16_t code) const {
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return decode(std::string_view(bytes, 2));
}

std::optional<char32_t> IcuCodePage::decode(std::string_view bytes) const {
    UChar units[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(m_converter, units, 8, bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    ucnv_resetToUnicode(m_converter);
    if (U_FAILURE(status) || n <= 0)
        return std::nullopt;
    // U16_NEXT moves i past one code point, by one unit or by two for a surrogate pair, so i != n
    // means that more than one character came out.
    int32_t i = 0;
    UChar32 ch = 0;
    U16_NEXT(units, i, n, ch);
    if (i != n || ch == 0xFFFD || is_private_use(static_cast<char32_t>(ch)))
        return std::nullopt;
    return static_cast<char32_t>(ch);
}

std::optional<std::uint16_t> IcuCodePage::encode(char32_t ch) const {
    const std::optional<std::string> bytes = encodeBytes(ch);
    if (!bytes)
        return std::nullopt;
    // The step through unsigned char prevents sign extension: where char is signed, 0x81 would
    // otherwise widen to 0xFF81 and spoil the packed code.
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>((*bytes)[i]));
    };
    return bytes->size() == 1 ? byte(0) : static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
}

std::optional<std::string> IcuCodePage::encodeBytes(char32_t ch) const {
    UChar units[2];
    int32_t length = 0;
    UBool error = false;
    U16_APPEND(units, length, 2, static_cast<UChar32>(ch), error);
    if (error)
        return std::nullopt;
    char bytes[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(m_converter, bytes, 8, units, length, &status);
    ucnv_resetFromUnicode(m_converter);
    // The limit of two bytes is what lets encode() pack the result into 16 bits.
    if (U_FAILURE(status) || n < 1 || n > 2)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(n));
}

std::string ToUtf8(char32_t ch) {
    std::string out;
    icu::UnicodeString(static_cast<UChar32>(ch)).toUTF8String(out);
    return out;
}

// Counts code points, not UTF-16 units, so a character above U+FFFF is still one.
std::optional<char32_t> SingleCharacter(const std::string &utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    if (text.countChar32() != 1)
        return std::nullopt;
    return static_cast<char32_t>(text.char32At(0));
}

// U+F900 gives U+8C48. A form of several characters, as U+0958 has, does not fit the result, so
// the character comes back unchanged.
char32_t CanonicalForm(char32_t ch) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return ch;
    const icu::UnicodeString form =
        nfc->normalize(icu::UnicodeString(static_cast<UChar32>(ch)), status);
    if (U_FAILURE(status) || form.countChar32() != 1)
        return ch;
    return static_cast<char32_t>(form.char32At(0));
}

} // namespace treasure::text
