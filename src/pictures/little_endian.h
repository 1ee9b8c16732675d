#pragma once

#include <cstdint>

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

} // namespace treasure
