#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// One text value of HKEY_CURRENT_USER: key path, value name, text (ASCII).
struct UserRegValue {
    std::string key;
    std::string name;
    std::string text;
};

// The text of a Wine user.reg holding `values`, in the format Wine itself saves:
// the version line, the root comment, the architecture, then one section per key
// with its modification time. The time is fixed, so the file never changes. `note`,
// when given, becomes a comment line under the header, where Wine keeps its own.
// Wine stores characters beyond ASCII as escapes this writer does not make, so a
// value holding one is refused with std::invalid_argument rather than written wrong.
std::string WriteUserReg(const std::vector<UserRegValue> &values, std::string_view note = {});

} // namespace treasure
