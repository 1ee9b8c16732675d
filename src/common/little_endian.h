#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace treasure {

// The game's files store integers little-endian whatever the host. Reading and
// writing them byte by byte keeps the host's order and unaligned access out of the
// code; the arithmetic is unsigned, so negative values round-trip without undefined
// shifts. The one reader and writer of the core, its tools and its tests.

template <std::integral T> T ReadLittleEndian(const std::uint8_t *bytes) {
    using Unsigned = std::make_unsigned_t<T>;
    Unsigned value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = static_cast<Unsigned>(value | static_cast<Unsigned>(bytes[i]) << (8 * i));
    return static_cast<T>(value);
}

template <std::integral T> void WriteLittleEndian(std::uint8_t *bytes, T value) {
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <std::integral T> void AppendLittleEndian(std::vector<std::uint8_t> &out, T value) {
    const std::size_t at = out.size();
    out.resize(at + sizeof(T));
    WriteLittleEndian(out.data() + at, value);
}

} // namespace treasure
