/*
 * Readers that turn one import cell into a value, or into nullopt when the text does not fit
 * completely, so a cell is never half read.
 */
#include "cli/cell_parsing.h"

#include <charconv>

namespace treasure::cli {

std::string_view TrimSpace(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // A character other than padding exists here, so find_last_not_of cannot return npos.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<std::int32_t> ParseNumber(std::string_view text) {
    text = TrimSpace(text);
    // std::from_chars accepts a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and 2147483648 is out of range; both are refused.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<std::string> ParseHex(std::string_view text, std::size_t size) {
    text = TrimSpace(text);
    // With the length checked first, the loop finds two characters for each byte: size 2 needs
    // exactly four digits.
    if (text.size() != size * 2)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // Unsigned, so a sign is no digit; two characters, so "0x" stops short.
        unsigned char byte = 0;
        const char *pair = text.data() + i;
        const auto [end, ec] = std::from_chars(pair, pair + 2, byte, 16);
        if (ec != std::errc{} || end != pair + 2)
            return std::nullopt;
        bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
}

std::optional<std::int32_t> ParseGroupCaption(ValueGroup group, std::string_view text) {
    if (const auto option = OptionForCaption(group, text))
        return option->value;
    return std::nullopt;
}

std::optional<std::int32_t> ParseEnabledCaption(std::string_view text) {
    for (const std::int32_t enabled : {1, 0})
        if (text == EnabledCaption(enabled))
            return enabled;
    return std::nullopt;
}

} // namespace treasure::cli
