/*
 * Converts between UTF-8 and UTF-16 one code point at a time. UTF-8 is judged in DecodeUtf8 alone;
 * its callers here move on by the length it sets, which is at least 1, so their loops end on any
 * input. UTF-8 is written by PutUtf8, which checks neither the value nor the room, so its callers
 * replace surrogates beforehand and provide the space.
 */
#include "location/utf16.h"

namespace treasure {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Writes one code point as UTF-8 at `out` and returns the end of what it wrote.
char *PutUtf8(char *out, char32_t cp) {
    // The lead byte's high bits tell the sequence's length, and each later byte carries six bits:
    // U+20AC becomes E2 82 AC.
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

} // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t &length) {
    // Set before the first return, so a failure skips one byte and decoding resumes at the next.
    // Empty text gives 1 as well, so callers test for it before they advance.
    length = 1;
    if (text.empty()) {
        return Replacement;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return lead;
    }
    std::size_t count = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        // A continuation byte with no lead, or a byte from F8 up.
        return Replacement;
    }
    // Keeps the loop below from reading past the end of a sequence cut short.
    if (text.size() < count) {
        return Replacement;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return Replacement;
        }
        // C0 80 gives 0 here, under the minimum of 0x80 for two bytes, and so is refused below.
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return Replacement;
    }
    length = count;
    return cp;
}

void AppendUtf16(std::u16string &out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        // Twenty bits remain, ten for each unit: U+1F600 leaves 0xF600, which gives D83D and DE00.
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

char *WriteUtf8(char *out, char32_t codePoint) {
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        codePoint = Replacement;
    return PutUtf8(out, codePoint);
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence gives more units than it has bytes, four bytes giving two.
    out.reserve(text.size());
    while (!text.empty()) {
        // ASCII, most of any name, a run at a time.
        std::size_t ascii = 0;
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(ascii));
        text.remove_prefix(ascii);
        if (text.empty()) {
            break;
        }
        std::size_t length = 0;
        AppendUtf16(out, DecodeUtf8(text, length));
        text.remove_prefix(length);
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = 0;
        // U+FFFD may also stand in the text itself; its own bytes tell that from a failure.
        if (DecodeUtf8(text, length) == Replacement && text.substr(0, 3) != "\xEF\xBF\xBD") {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    // A unit gives at most three bytes, a surrogate pair four for its two: written
    // into room for all of them, then cut to what was written.
    std::string out(text.size() * 3, '\0');
    char *end = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A high surrogate at the very end fails the bounds test and falls to the replacement
        // below.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            end = PutUtf8(end, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low surrogate is used up with its partner and must not be seen again as a lone
            // one.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            end = PutUtf8(end, Replacement);
        } else {
            end = PutUtf8(end, unit);
        }
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

std::filesystem::path PathFromUtf8(std::string_view text) {
    // The element type char8_t is what makes the path read the bytes as UTF-8.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathToUtf8(const std::filesystem::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace treasure
