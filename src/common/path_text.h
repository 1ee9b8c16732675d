#pragma once

#include <filesystem>
#include <string>

namespace treasure {

// A path as UTF-8 text for messages; never throws, whatever the characters:
// u8string() cannot fail on a name the ANSI code page cannot hold, unlike string().
// One definition for every library, so that a program linking several has one.
inline std::string PathText(const std::filesystem::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The path in double quotes, as messages name a file.
inline std::string QuotedPath(const std::filesystem::path &path) {
    return "\"" + PathText(path) + "\"";
}

} // namespace treasure
