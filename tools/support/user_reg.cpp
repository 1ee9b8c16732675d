/*
 * Builds the registry text in one pass over the values, in the order given, passing keys, names
 * and texts through the same escaping before they are appended.
 */
#include "support/user_reg.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace treasure {

namespace {

// 2026-01-01 00:00:00 UTC, in seconds since 1970 and as a Windows FILETIME.
constexpr std::int64_t UnixTime = 1767225600;
// FILETIME counts 100-nanosecond ticks from 1601, hence the shift of 11644473600 seconds:
// 13411699200 s becomes 134116992000000000.
constexpr std::uint64_t FileTime =
    (static_cast<std::uint64_t>(UnixTime) + 11644473600ull) * 10000000ull;

// Wine doubles backslashes and escapes quotes inside names and texts.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass this test without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            throw std::invalid_argument("user.reg writer: not ASCII: " + std::string(text));
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string WriteUserReg(const std::vector<UserRegValue> &values, std::string_view note) {
    std::string out = "WINE REGISTRY Version 2\n"
                      ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n";
    if (!note.empty())
        out += ";; " + std::string(note) + "\n";
    out += "\n#arch=win64\n";
    char time[64];
    // Starts with the bracket that closes a section's key, so it is appended right after the key.
    std::snprintf(time, sizeof time, "] %lld\n#time=%llx\n", static_cast<long long>(UnixTime),
                  static_cast<unsigned long long>(FileTime));
    const std::string *currentKey = nullptr;
    for (const UserRegValue &value : values) {
        // Only neighbours share a section: keys A, A, B, A give three, with A opened twice.
        if (currentKey == nullptr || value.key != *currentKey) {
            out += "\n[" + Escaped(value.key) + time;
            currentKey = &value.key;
        }
        out += "\"" + Escaped(value.name) + "\"=\"" + Escaped(value.text) + "\"\n";
    }
    return out;
}

} // namespace treasure
