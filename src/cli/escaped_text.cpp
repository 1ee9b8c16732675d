/*
 * Turns untrusted bytes into text a terminal can show, walking them once and copying valid UTF-8
 * through while escaping the rest. Both public functions share one escaping loop and differ in
 * whether quotes and backslashes are escaped too. The quoted form first measures its cut on the
 * raw bytes, so escapes don't count towards the limit.
 */
#include "cli/escaped_text.h"

#include "text/gbk_text.h"

#include <algorithm>
#include <cstdio>

namespace treasure::cli {

namespace {

// Bytes of the UTF-8 sequence that `lead` starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

void AppendHex(std::string &out, const char *format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    out += buffer;
}

std::string Escape(std::string_view text, bool quoting) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F) {
            switch (byte) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                AppendHex(out, "\\x%02x", byte);
            }
            ++i;
            continue;
        }
        if (byte < 0x80) {
            if (quoting && (byte == '\\' || byte == '"'))
                out += '\\';
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        const std::size_t length = SequenceLength(byte);
        // Only the lead byte is escaped, and the bytes after it are judged afresh: E2 82 41 gives
        // \xe2\x82A.
        if (length == 0 || i + length > text.size() || !text::IsValidUtf8(text.substr(i, length))) {
            AppendHex(out, "\\x%02x", byte);
            ++i;
            continue;
        }
        // U+0080 to U+009F: some terminals take 0x9B as the start of a command.
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (byte == 0xC2 && second < 0xA0)
            AppendHex(out, "\\u%04x", second);
        else
            out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

} // namespace

std::string EscapedText(std::string_view text) {
    return Escape(text, false);
}

std::string QuotedInput(std::string_view text) {
    // Counted in characters, so a cut never splits one.
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < MaxQuotedCharacters;
         ++characters) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[end]));
        // The minimum keeps a truncated last sequence from moving the end past the text.
        end += length == 0 ? 1 : std::min(length, text.size() - end);
    }
    if (end >= text.size())
        return "\"" + Escape(text, true) + "\"";
    return "\"" + Escape(text.substr(0, end), true) + "\"... (" + std::to_string(text.size()) +
           " bytes in all)";
}

} // namespace treasure::cli
