#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace treasure::demo {

// One text value of HKEY_CURRENT_USER: key path, value name, text (ASCII).
struct RegistryText {
    std::string_view key;
    std::string_view name;
    std::string_view text;
};

// The text of a Wine user.reg holding `values`, in the format Wine itself saves:
// the version line, the root comment, the architecture, then one section per key
// with its modification time. The time is fixed, so the file never changes. `note`
// becomes a comment line under the header, where Wine keeps its own.
std::string WriteUserReg(const std::vector<RegistryText> &values, std::string_view note);

} // namespace treasure::demo
