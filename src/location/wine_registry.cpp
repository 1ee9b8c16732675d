#include "location/wine_registry.h"

#include "common/little_endian.h"
#include "location/bounded_file.h"
#include "location/case_fold.h"
#include "location/utf16.h"

#include <algorithm>
#include <charconv>

namespace treasure {

namespace {

constexpr std::string_view Header = "WINE REGISTRY Version 2";

// One line of the file at a time, without its line break (Wine writes "\n"; a file
// that went through a Windows editor has "\r\n").
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    bool next(std::string_view &line) {
        m_restBefore = m_rest;
        m_doneBefore = m_done;
        if (m_done) {
            return false;
        }
        const std::size_t end = m_rest.find('\n');
        if (end == std::string_view::npos) {
            line = m_rest;
            m_done = true;
        } else {
            line = m_rest.substr(0, end);
            m_rest.remove_prefix(end + 1);
        }
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        return true;
    }

    // Makes the line that next() gave last come again.
    void unread() {
        m_rest = m_restBefore;
        m_done = m_doneBefore;
    }

private:
    std::string_view m_rest;
    bool m_done = false;
    std::string_view m_restBefore;
    bool m_doneBefore = false;
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

void SkipSpaces(std::string_view &text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
}

bool IsHexDigit(char c) {
    std::uint8_t digit = 0;
    return std::from_chars(&c, &c + 1, digit, 16).ec == std::errc{};
}

bool ConsumePrefix(std::string_view &text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) {
        return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

// Reads up to `maxDigits` hex digits as a number; false when there is none. At most
// eight digits are asked for, so the value cannot overflow.
bool ConsumeHex(std::string_view &text, std::size_t maxDigits, std::uint32_t &value) {
    value = 0;
    const char *const first = text.data();
    const auto [end, ec] =
        std::from_chars(first, first + std::min(maxDigits, text.size()), value, 16);
    if (ec != std::errc{}) {
        return false;
    }
    text.remove_prefix(static_cast<std::size_t>(end - first));
    return true;
}

// A quoted text as Wine escapes it, up to the unescaped `endChar`; `text` is left just
// after it. Wine writes every character beyond ASCII as \x with up to four hex digits
// (one UTF-16 unit each), control characters as C or octal escapes, and puts a
// backslash before a backslash and before the delimiters. An escape Wine never writes
// means the text is not Wine's: it is rejected rather than guessed at.
bool ParseQuoted(std::string_view &text, char endChar, std::u16string &out) {
    out.clear();
    while (!text.empty()) {
        const char c = text.front();
        if (c == endChar) {
            text.remove_prefix(1);
            return true;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Wine writes only ASCII, but a hand-edited file may hold UTF-8.
            std::size_t length = 0;
            const std::string_view rest = text;
            const char32_t cp = DecodeUtf8(rest, length);
            if (!IsValidUtf8(rest.substr(0, length))) {
                return false;
            }
            AppendUtf16(out, cp);
            text.remove_prefix(length);
            continue;
        }
        text.remove_prefix(1);
        if (c != '\\') {
            out += static_cast<char16_t>(c);
            continue;
        }
        if (text.empty()) {
            return false;
        }
        const char e = text.front();
        text.remove_prefix(1);
        std::uint32_t value = 0;
        switch (e) {
        case '\\':
        case '"':
        case '[':
        case ']':
            out += static_cast<char16_t>(e);
            break;
        case 'a':
            out += u'\a';
            break;
        case 'b':
            out += u'\b';
            break;
        case 'e':
            out += char16_t{0x1B};
            break;
        case 'f':
            out += u'\f';
            break;
        case 'n':
            out += u'\n';
            break;
        case 'r':
            out += u'\r';
            break;
        case 't':
            out += u'\t';
            break;
        case 'v':
            out += u'\v';
            break;
        case 'x':
            if (!ConsumeHex(text, 4, value)) {
                return false;
            }
            out += static_cast<char16_t>(value);
            break;
        default:
            if (e < '0' || e > '7') {
                return false;
            }
            value = static_cast<std::uint32_t>(e - '0');
            for (int i = 0; i < 2 && !text.empty() && text.front() >= '0' && text.front() <= '7';
                 ++i) {
                value = value * 8 + static_cast<std::uint32_t>(text.front() - '0');
                text.remove_prefix(1);
            }
            out += static_cast<char16_t>(value);
            break;
        }
    }
    return false; // the line ended before the closing delimiter: a cut line
}

bool OnlySpacesLeft(std::string_view text) {
    SkipSpaces(text);
    return text.empty();
}

void AppendUtf16Le(std::vector<std::uint8_t> &data, std::u16string_view text) {
    for (const char16_t unit : text) {
        AppendLittleEndian(data, static_cast<std::uint16_t>(unit));
    }
}

// Comma-separated bytes of one or two hex digits; a line ending in a backslash goes on
// on the next line.
bool ParseHexBytes(std::string_view text, LineReader &lines, std::vector<std::uint8_t> &data) {
    for (;;) {
        SkipSpaces(text);
        while (!text.empty() && IsHexDigit(text.front())) {
            std::uint32_t byte = 0;
            ConsumeHex(text, 2, byte);
            if (!text.empty() && IsHexDigit(text.front())) {
                return false; // more than two digits: no byte
            }
            data.push_back(static_cast<std::uint8_t>(byte));
            SkipSpaces(text);
            if (!text.empty() && text.front() == ',') {
                text.remove_prefix(1);
            }
            SkipSpaces(text);
        }
        if (text.empty()) {
            return true;
        }
        if (text != "\\" || !lines.next(text)) {
            return false;
        }
        // Wine indents a continuation and begins it with a byte. Any other line follows
        // a cut value: it is left to be read as what it is, so that the next value or
        // key is not lost with the cut one, nor its values given to the key before it.
        std::string_view start = text;
        SkipSpaces(start);
        if (start.empty() || !IsHexDigit(start.front())) {
            lines.unread();
            return false;
        }
    }
}

// The part after "name"=.
bool ParseData(std::string_view text, LineReader &lines, RegistryValue &value) {
    value.data.clear();
    std::uint32_t type = RegSz;
    if (ConsumePrefix(text, "str(")) {
        if (!ConsumeHex(text, 8, type) || !ConsumePrefix(text, "):")) {
            return false;
        }
    }
    if (ConsumePrefix(text, "\"")) {
        std::u16string unescaped;
        if (!ParseQuoted(text, '"', unescaped) || !OnlySpacesLeft(text)) {
            return false;
        }
        value.type = type;
        AppendUtf16Le(value.data, unescaped);
        AppendUtf16Le(value.data, std::u16string_view(u"\0", 1));
        return true;
    }
    if (type != RegSz) {
        return false; // str(n): without a quoted text
    }
    if (ConsumePrefix(text, "dword:")) {
        std::uint32_t number = 0;
        if (!ConsumeHex(text, 8, number) || !OnlySpacesLeft(text)) {
            return false;
        }
        value.type = RegDword;
        for (int shift = 0; shift < 32; shift += 8) {
            value.data.push_back(static_cast<std::uint8_t>(number >> shift));
        }
        return true;
    }
    if (ConsumePrefix(text, "hex:")) {
        value.type = RegBinary;
    } else if (ConsumePrefix(text, "hex(")) {
        if (!ConsumeHex(text, 8, value.type) || !ConsumePrefix(text, "):")) {
            return false;
        }
    } else {
        return false;
    }
    return ParseHexBytes(text, lines, value.data);
}

} // namespace

std::optional<std::string> RegistryText(const RegistryValue &value) {
    if (value.type != RegSz && value.type != RegExpandSz) {
        return std::nullopt;
    }
    // A text stored without its terminator or with an odd byte at its end (Wine keeps
    // such values as hex(1):) still reads up to its first whole zero unit.
    std::u16string text;
    for (std::size_t i = 0; i + 1 < value.data.size(); i += 2) {
        const auto unit = static_cast<char16_t>(ReadLittleEndian<std::uint16_t>(&value.data[i]));
        if (unit == 0) {
            break;
        }
        text += unit;
    }
    return Utf16ToUtf8(text);
}

Result<WineRegistry> WineRegistry::Parse(std::string_view text) {
    LineReader lines(text);
    std::string_view line;
    if (!lines.next(line) || line != Header) {
        return Error{"not a Wine registry file (its first line is not \"" + std::string(Header) +
                         "\")",
                     ErrorKind::BadData};
    }
    WineRegistry registry;
    Values *key = nullptr;
    std::u16string name;
    while (lines.next(line)) {
        SkipSpaces(line);
        if (line.empty()) {
            continue;
        }
        const char first = line.front();
        if (first == '[') {
            // "[Software\\KOEI] 1797251982": the escaped path, then its time stamp.
            line.remove_prefix(1);
            key = ParseQuoted(line, ']', name) ? &registry.m_keys[FoldCase(name)] : nullptr;
        } else if (first == '"' || first == '@') {
            line.remove_prefix(1);
            if (first == '@') {
                name.clear();
            } else if (!ParseQuoted(line, '"', name)) {
                continue;
            }
            RegistryValue value;
            if (key != nullptr && ConsumePrefix(line, "=") && ParseData(line, lines, value)) {
                (*key)[FoldCase(name)] = std::move(value);
            }
        }
        // Everything else is a comment or an option of the key (#time=, #class=,
        // #link, ;; ...) or a line that makes no sense: none holds a value.
    }
    return registry;
}

Result<WineRegistry> WineRegistry::Load(const std::filesystem::path &file) {
    const auto text = ReadBoundedFile(file, MaxFileSize);
    if (!text.ok()) {
        return text.error();
    }
    auto registry = Parse(*text);
    if (!registry.ok()) {
        return Error{PathToUtf8(file) + ": " + registry.error().message, registry.error().kind};
    }
    return registry;
}

const RegistryValue *WineRegistry::Find(std::string_view keyPath,
                                        std::string_view valueName) const {
    const auto key = m_keys.find(FoldCase(Utf8ToUtf16(keyPath)));
    if (key == m_keys.end()) {
        return nullptr;
    }
    const auto value = key->second.find(FoldCase(Utf8ToUtf16(valueName)));
    return value == key->second.end() ? nullptr : &value->second;
}

bool WineRegistry::HasKey(std::string_view keyPath) const {
    return m_keys.count(FoldCase(Utf8ToUtf16(keyPath))) != 0;
}

} // namespace treasure
