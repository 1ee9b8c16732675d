#pragma once

// What the table generators share to write C++ sources and table files.

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace treasure::generator {

// Numbers as the elements of a C++ array, twelve to a line: hexadecimal of `digits`
// digits, or decimal for signed numbers.
template <typename Number>
void WriteNumbers(std::ostream &out, const Number *numbers, std::size_t count, int digits) {
    char cell[24];
    for (std::size_t k = 0; k < count; ++k) {
        if constexpr (std::is_signed_v<Number>)
            std::snprintf(cell, sizeof cell, "%ld,", static_cast<long>(numbers[k]));
        else
            std::snprintf(cell, sizeof cell, "0x%0*lX,", digits,
                          static_cast<unsigned long>(numbers[k]));
        out << (k % 12 == 0 ? "    " : " ") << cell << (k % 12 == 11 || k + 1 == count ? "\n" : "");
    }
}

inline void WriteFile(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace treasure::generator
