/*
 * Builds the registry text in memory and returns it; saving it is left to the caller. One pass
 * over the values opens a section whenever the key changes, so values of the same key must stand
 * next to each other.
 */
#include "user_reg.h"

#include <cstdint>
#include <cstdio>

namespace treasure::demo {

namespace {

// 2026-01-01 00:00:00 UTC, in seconds since 1970 and as a Windows FILETIME.
constexpr std::int64_t UnixTime = 1767225600;
// FILETIME counts 100 ns ticks from 1601, hence the added seconds between 1601 and 1970 and the
// factor of ten million.
constexpr std::uint64_t FileTime =
    (static_cast<std::uint64_t>(UnixTime) + 11644473600ull) * 10000000ull;

// Wine doubles backslashes and escapes quotes inside names and texts.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string WriteUserReg(const std::vector<RegistryText> &values, std::string_view note) {
    std::string out = "WINE REGISTRY Version 2\n"
                      ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n";
    out += ";; " + std::string(note) + "\n\n#arch=win64\n";
    // Shared tail of each section header: it closes the bracket opened in the loop, and needs
    // about 35 of the 64 bytes.
    char time[64];
    std::snprintf(time, sizeof time, "] %lld\n#time=%llx\n", static_cast<long long>(UnixTime),
                  static_cast<unsigned long long>(FileTime));
    std::string_view currentKey;
    for (const RegistryText &value : values) {
        if (value.key != currentKey) {
            out += "\n[" + escaped(value.key) + time;
            currentKey = value.key;
        }
        out += "\"" + escaped(value.name) + "\"=\"" + escaped(value.text) + "\"\n";
    }
    return out;
}

} // namespace treasure::demo
