/*
 * Picks single values out of YAML text line by line, without building a tree. Both public
 * functions cut lines from the front of their view, let ValueOf test each for the wanted key and
 * hand what follows the colon to Scalar for unquoting. LutrisGamePrefix also carries state from
 * line to line, namely whether it is inside the section and how far that section's keys are
 * indented.
 */
#include "location/lutris_game_config.h"

#include <optional>

namespace treasure {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Lines are cut at '\n' alone, so the '\r' of a CRLF file is still there and has to go too.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// The value after "key:" when `line` (without its indent) is that key, else nothing.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key) {
    // The second substr runs only once the key has matched, so its start is never past the end of
    // the line, which would throw.
    if (line.substr(0, key.size()) != key || line.substr(key.size(), 1) != ":") {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(key.size() + 1);
    if (!rest.empty() && !IsBlank(rest.front())) {
        return std::nullopt; // "prefix:x" is a key of another name in YAML
    }
    return Trim(rest);
}

// A scalar as YAML writes it: in single quotes ('' for a quote), in double quotes
// (backslash escapes), or plain up to a comment.
std::string Scalar(std::string_view value) {
    std::string out;
    if (!value.empty() && value.front() == '\'') {
        for (std::size_t i = 1; i < value.size(); ++i) {
            if (value[i] == '\'') {
                if (i + 1 < value.size() && value[i + 1] == '\'') {
                    out += '\'';
                    ++i;
                    continue;
                }
                break;
            }
            out += value[i];
        }
        return out;
    }
    if (!value.empty() && value.front() == '"') {
        for (std::size_t i = 1; i < value.size(); ++i) {
            if (value[i] == '"') {
                break;
            }
            // Stepping over the backslash keeps an escaped quote from ending the value.
            if (value[i] == '\\' && i + 1 < value.size()) {
                ++i;
                out += value[i] == 't' ? '\t' : value[i];
                continue;
            }
            out += value[i];
        }
        return out;
    }
    // The blank before # matters: /games/a#b stays whole, while "/games/a # old" becomes /games/a.
    if (const std::size_t comment = value.find(" #"); comment != std::string_view::npos) {
        value = value.substr(0, comment);
    }
    value = Trim(value);
    if (value == "~" || value == "null") {
        return {}; // YAML's empty value
    }
    return std::string(value);
}

} // namespace

std::string LutrisGamePrefix(std::string_view yaml) {
    bool inGame = false;
    constexpr std::size_t Unknown = std::string_view::npos;
    std::size_t keyIndent = Unknown; // of the game section's own keys
    while (!yaml.empty()) {
        const std::size_t end = yaml.find('\n');
        std::string_view line = yaml.substr(0, end);
        // A last line without a newline takes all the remaining text, which ends the loop.
        yaml.remove_prefix(end == std::string_view::npos ? yaml.size() : end + 1);

        std::size_t indent = 0;
        while (indent < line.size() && IsBlank(line[indent])) {
            ++indent;
        }
        line = Trim(line.substr(indent));
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (indent == 0) {
            const std::optional<std::string_view> game = ValueOf(line, "game");
            // "game: x" has a value of its own and opens no section. Any other unindented key
            // closes the section.
            inGame = game && (game->empty() || game->front() == '#');
            keyIndent = Unknown;
            continue;
        }
        if (!inGame) {
            continue;
        }
        // The section's first key sets the depth: with "exe:" at 2 blanks, a "prefix:" at 4 is
        // skipped.
        if (keyIndent == Unknown) {
            keyIndent = indent;
        }
        if (indent != keyIndent) {
            continue; // inside a nested mapping or a list
        }
        if (const std::optional<std::string_view> value = ValueOf(line, "prefix")) {
            std::string prefix = Scalar(*value);
            // An empty or null prefix does not end the search; a later one at the same depth can
            // still be returned.
            if (!prefix.empty()) {
                return prefix;
            }
        }
    }
    return {};
}

std::string YamlTopLevelValue(std::string_view yaml, std::string_view key) {
    while (!yaml.empty()) {
        const std::size_t end = yaml.find('\n');
        const std::string_view line = yaml.substr(0, end);
        yaml.remove_prefix(end == std::string_view::npos ? yaml.size() : end + 1);
        if (line.empty() || IsBlank(line.front())) {
            continue; // a nested key or a continued value
        }
        if (const std::optional<std::string_view> value = ValueOf(Trim(line), key)) {
            // The first match decides, even when its value is empty.
            return Scalar(*value);
        }
    }
    return {};
}

} // namespace treasure
