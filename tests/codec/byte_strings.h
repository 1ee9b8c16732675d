#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace treasure::testing {

// A byte string written as byte values, for texts that are not ASCII.
inline std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(static_cast<std::uint8_t>(v));
    return out;
}

// The bytes of a code, lead byte first.
inline std::string CodeBytes(std::uint16_t code) {
    return code >= 0x100 ? Bytes({code >> 8, code & 0xFF}) : Bytes({code});
}

} // namespace treasure::testing
