#pragma once

#include <cstdint>

namespace treasure {

// Which edition of the game owns the file being edited. Chosen once at start.
enum class Edition : std::uint8_t {
    Japanese = 0,   // texts stored in Shift-JIS
    Chinese = 1,    // texts stored in Big5
    Undecided = 99, // only while the edition dialog is open
};

} // namespace treasure
