#pragma once

#include <cstdint>
#include <vector>

namespace treasure {

// The archive's integers are little-endian whatever the host; reading them byte by
// byte also keeps unaligned reads out of the code.
inline std::int32_t ReadInt32LE(const std::uint8_t *bytes) {
    const std::uint32_t value = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    return static_cast<std::int32_t>(value);
}

inline std::uint32_t ReadUint32LE(const std::uint8_t *bytes) {
    return static_cast<std::uint32_t>(ReadInt32LE(bytes));
}

inline void AppendInt32LE(std::vector<std::uint8_t> &out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

inline void AppendInt16LE(std::vector<std::uint8_t> &out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(bits));
    out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

} // namespace treasure
