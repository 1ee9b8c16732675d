/*
 * Converts through ICU in two ways: strictly, one character at a time in either direction, and
 * leniently, a whole text into UTF-16. Both classes take their converter from OpenConverter and
 * own it until destruction; they differ in the to-Unicode callback, which stops with an error in
 * one and writes U+FFFD in the other. Their const methods still change the converter's state, so
 * one object must not serve two threads at once. The free functions at the end handle single
 * characters without a converter.
 */
#include "text/icu_code_page.h"

#include "text/edition_code_page.h"

#include <stdexcept>
#include <string>
#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace treasure::text {

namespace {

// A converter without best-fit fallbacks that reads with `toUnicode` and writes with
// `fromUnicode` where a byte or character is no character of the code page.
UConverter *OpenConverter(const char *icuName, UConverterToUCallback toUnicode,
                          UConverterFromUCallback fromUnicode) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(icuName, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU has no converter ") + icuName + ": " +
                                 u_errorName(status));
    ucnv_setFallback(converter, false);
    ucnv_setToUCallBack(converter, toUnicode, nullptr, nullptr, nullptr, &status);
    ucnv_setFromUCallBack(converter, fromUnicode, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status)) {
        // No destructor runs for an object whose constructor throws, so the converter must be
        // closed here.
        ucnv_close(converter);
        throw std::runtime_error(std::string("cannot set up ") + icuName + ": " +
                                 u_errorName(status));
    }
    return converter;
}

} // namespace

IcuCodePage::IcuCodePage(const char *icuName)
    : m_converter(OpenConverter(icuName, UCNV_TO_U_CALLBACK_STOP, UCNV_FROM_U_CALLBACK_STOP)) {}

IcuCodePage::~IcuCodePage() {
    ucnv_close(m_converter);
}

std::optional<char32_t> IcuCodePage::decode(std::uint16_t code) const {
    // Both bytes are sent even for a code below 0x100: 0x0041 reads as U+0000 and A, two
    // characters, and so gives nothing.
    const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    return decode(std::string_view(bytes, 2));
}

std::optional<char32_t> IcuCodePage::decode(std::string_view bytes) const {
    UChar units[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_toUChars(m_converter, units, 8, bytes.data(),
                                    static_cast<int32_t>(bytes.size()), &status);
    // Later calls share this converter, so nothing of a rejected or cut-off sequence may stay in
    // it.
    ucnv_resetToUnicode(m_converter);
    if (U_FAILURE(status) || n <= 0)
        return std::nullopt;
    int32_t i = 0;
    UChar32 ch = 0;
    U16_NEXT(units, i, n, ch);
    // U16_NEXT moved i past one code point, by two units for a surrogate pair, so any units left
    // mean more than one character.
    if (i != n || ch == 0xFFFD || IsPrivateUse(static_cast<char32_t>(ch)))
        return std::nullopt;
    return static_cast<char32_t>(ch);
}

std::optional<std::uint16_t> IcuCodePage::encode(char32_t ch) const {
    const std::optional<std::string> bytes = encodeBytes(ch);
    if (!bytes)
        return std::nullopt;
    // Where char is signed, 0x81 would widen to 0xFF81 and spoil the code; going through unsigned
    // char keeps it 0x81, so the bytes 81 40 give 0x8140.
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
    // A value beyond U+10FFFF fails here. A lone surrogate is appended as one unit, and the
    // converter stops at it.
    if (error)
        return std::nullopt;
    char bytes[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(m_converter, bytes, 8, units, length, &status);
    ucnv_resetFromUnicode(m_converter);
    if (U_FAILURE(status) || n < 1 || n > 2)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(n));
}

namespace {

void Replace(const void *, UConverterToUnicodeArgs *args, const char *, int32_t,
             UConverterCallbackReason reason, UErrorCode *status) {
    // ICU also calls back when a converter is reset, closed or cloned, and then there is no
    // sequence to replace.
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
        return;
    // The status arrives holding the error for the bad sequence; unless it is cleared, ICU writes
    // nothing and ends the conversion.
    static const UChar replacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

} // namespace

IcuLenientReader::IcuLenientReader(const char *icuName)
    : m_converter(OpenConverter(icuName, Replace, UCNV_FROM_U_CALLBACK_STOP)) {}

IcuLenientReader::~IcuLenientReader() {
    ucnv_close(m_converter);
}

std::u16string IcuLenientReader::read(std::string_view bytes) const {
    // An earlier read that threw may have left state behind.
    ucnv_resetToUnicode(m_converter);
    // One byte never gives more than one UTF-16 unit.
    std::u16string units(bytes.size() + 1, u'\0');
    UChar *target = reinterpret_cast<UChar *>(units.data());
    const char *source = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    // The flush argument is true because no more bytes follow: a lead byte at the very end then
    // reaches Replace instead of waiting in the converter for its pair.
    ucnv_toUnicode(m_converter, &target, target + units.size(), &source,
                   bytes.data() + bytes.size(), nullptr, true, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU failed to read: ") + u_errorName(status));
    // ICU moved target past the last unit it wrote, so its distance from the start is the length
    // without the spare zeros.
    units.resize(static_cast<std::size_t>(target - reinterpret_cast<UChar *>(units.data())));
    return units;
}

std::string ToUtf8(char32_t ch) {
    std::string out;
    icu::UnicodeString(static_cast<UChar32>(ch)).toUTF8String(out);
    return out;
}

std::optional<char32_t> SingleCharacter(const std::string &utf8) {
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    if (text.countChar32() != 1)
        return std::nullopt;
    return static_cast<char32_t>(text.char32At(0));
}

char32_t CanonicalForm(char32_t ch) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return ch;
    const icu::UnicodeString form =
        nfc->normalize(icu::UnicodeString(static_cast<UChar32>(ch)), status);
    // Some characters normalise to a sequence and are returned unchanged: U+0958 becomes U+0915
    // U+093C, which no single character can hold, while U+F900 simply becomes U+8C48.
    if (U_FAILURE(status) || form.countChar32() != 1)
        return ch;
    return static_cast<char32_t>(form.char32At(0));
}

} // namespace treasure::text
