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

Error NotAWineRegistry() {
    return Error{"not a Wine registry file (its first line is not \"" + std::string(Header) + "\")",
                 ErrorKind::BadData};
}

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

// Whether a key's or a value's name is one of those wanted. Wine writes names in ASCII
// with their backslashes doubled, so most are decided by comparing the text as it
// stands; a name with other escapes or other characters is unescaped and case-folded
// as the full reader does.
class NameFilter {
public:
    // `end` closes a name: ']' for a key, '"' for a value.
    NameFilter(const std::vector<std::string_view> &names, char end)
        : m_end(end), m_names(names.begin(), names.end()) {}

    bool empty() const { return m_names.empty(); }

    // `text` is what follows the name's opening '[' or '"'.
    bool wants(std::string_view text) {
        m_plain.clear();
        bool simple = true;
        std::size_t i = 0;
        for (; i < text.size() && text[i] != m_end; ++i) {
            const char c = text[i];
            if (static_cast<unsigned char>(c) >= 0x80) {
                simple = false;
            } else if (c == '\\') {
                if (i + 1 >= text.size() || text[i + 1] != '\\') {
                    simple = false;
                }
                ++i;
            }
            m_plain += c;
        }
        if (i >= text.size()) {
            return false; // not closed: a name the full reader would not take
        }
        std::optional<std::u16string> folded;
        for (std::size_t k = 0; k < m_names.size(); ++k) {
            const std::string_view wanted = m_names[k];
            if (simple && IsAscii(wanted)) {
                if (EqualIgnoringAsciiCase(m_plain, wanted)) {
                    return true;
                }
                continue;
            }
            if (!folded) {
                std::u16string name;
                folded = ParseQuoted(text, m_end, name) ? FoldCase(name) : std::u16string(1, 0);
            }
            if (*folded == FoldCase(Utf8ToUtf16(wanted))) {
                return true;
            }
        }
        return false;
    }

    // The key's default value ("@").
    bool wantsDefault() {
        const char closed[] = {m_end, '\0'};
        return wants(closed);
    }

private:
    static bool IsAscii(std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

    char m_end;
    std::vector<std::string_view> m_names;
    std::string m_plain; // the text's name with its doubled backslashes single
};

// The lines of the wanted keys and values, gathered from pieces of a file into a
// registry text of their own for the full reader.
class KeyLines {
public:
    // Lines longer than this are no line of a key anyone wants (a path, a name); they
    // are dropped rather than gathered without end.
    static constexpr std::size_t MaxLine = 1024 * 1024;
    // The wanted keys of a real registry hold a few KiB; a file that repeats them
    // without end gives no more than this.
    static constexpr std::size_t MaxGathered = 4 * 1024 * 1024;

    KeyLines(const std::vector<std::string_view> &keyPaths,
             const std::vector<std::string_view> &valueNames)
        : m_keys(keyPaths, ']'), m_values(valueNames, '"') {}

    // Whether more of the file is wanted: not once its first line shows it is no
    // registry.
    bool take(std::string_view piece) {
        while (!piece.empty()) {
            const std::size_t end = piece.find('\n');
            const std::string_view part = piece.substr(0, end);
            if (m_partial.size() + part.size() <= MaxLine) {
                m_partial.append(part);
            } else {
                m_overlong = true;
            }
            if (end == std::string_view::npos) {
                // A first line longer than the header is none.
                if (!m_headerChecked && m_partial.size() > Header.size() + 1) {
                    endLine();
                }
                break;
            }
            piece.remove_prefix(end + 1);
            endLine();
        }
        return !m_headerChecked || m_headerSeen;
    }

    // The gathered text, or an error when the file is not a Wine registry.
    Result<std::string> finish() {
        if (!m_partial.empty() || m_overlong) {
            endLine();
        }
        if (!m_headerSeen) {
            return NotAWineRegistry();
        }
        return std::move(m_text);
    }

private:
    void gather(std::string_view line) {
        if (m_text.size() + line.size() < MaxGathered) {
            m_text.append(line);
            m_text += '\n';
        }
    }

    void endLine() {
        std::string_view line = m_partial;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!m_headerChecked) {
            m_headerChecked = true;
            m_headerSeen = !m_overlong && line == Header;
            m_text.assign(line);
            m_text += '\n';
        } else if (m_headerSeen && !m_overlong) {
            sort(line);
        }
        m_partial.clear();
        m_overlong = false;
    }

    // Gathers the line (`line` without its carriage return), or not, as the key and the
    // value it belongs to are wanted.
    void sort(std::string_view line) {
        std::string_view start = line;
        SkipSpaces(start);
        const char first = start.empty() ? '\0' : start.front();
        if (first == '[') {
            m_gathering = m_keys.wants(start.substr(1));
            m_skippingValue = false;
        } else if (!m_gathering || m_values.empty()) {
        } else if (first == '"' || first == '@') {
            m_skippingValue =
                !(first == '@' ? m_values.wantsDefault() : m_values.wants(start.substr(1)));
            if (m_skippingValue) {
                // A line that continues no value in its place, so that a wanted value
                // cut before it ends where it ended in the file; what follows up to the
                // next value (the value's further lines) goes with it.
                gather(";");
                return;
            }
        } else if (m_skippingValue) {
            return;
        }
        if (m_gathering) {
            // As it was, carriage return and all: the reader takes it off once more.
            gather(m_partial);
        }
    }

    NameFilter m_keys;
    NameFilter m_values;
    std::string m_partial; // the line so far
    bool m_overlong = false;
    bool m_headerChecked = false;
    bool m_headerSeen = false;
    bool m_gathering = false;     // within a wanted key
    bool m_skippingValue = false; // within a value not wanted
    std::string m_text;
};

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
        return NotAWineRegistry();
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
        return Error{PathToUtf8(file) + ": " + registry.error().message, registry.error().kind,
                     file};
    }
    return registry;
}

Result<WineRegistry> WineRegistry::LoadKeys(const std::filesystem::path &file,
                                            const std::vector<std::string_view> &keyPaths,
                                            const std::vector<std::string_view> &valueNames,
                                            std::uintmax_t maxSize, std::uintmax_t *fileSize) {
    KeyLines lines(keyPaths, valueNames);
    const Status read = ReadBoundedPieces(
        file, maxSize, [&lines](std::string_view piece) { return lines.take(piece); }, fileSize);
    if (!read.ok()) {
        return read.error();
    }
    const Result<std::string> text = lines.finish();
    if (!text.ok()) {
        return Error{PathToUtf8(file) + ": " + text.error().message, text.error().kind, file};
    }
    return Parse(*text);
}

const RegistryValue *WineRegistry::find(std::string_view keyPath,
                                        std::string_view valueName) const {
    const auto key = m_keys.find(FoldCase(Utf8ToUtf16(keyPath)));
    if (key == m_keys.end()) {
        return nullptr;
    }
    const auto value = key->second.find(FoldCase(Utf8ToUtf16(valueName)));
    return value == key->second.end() ? nullptr : &value->second;
}

bool WineRegistry::hasKey(std::string_view keyPath) const {
    return m_keys.count(FoldCase(Utf8ToUtf16(keyPath))) != 0;
}

} // namespace treasure
