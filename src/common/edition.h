#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace treasure {

// Which edition of the game owns the file being edited. Chosen once at start.
enum class Edition : std::uint8_t {
    Japanese = 0, // texts stored in Shift-JIS
    Chinese = 1,  // texts stored in Big5
};

inline constexpr std::array<Edition, 2> Editions = {Edition::Japanese, Edition::Chinese};

// The edition's code on command lines and in settings files: "ja", "zh".
constexpr std::string_view EditionCode(Edition edition) {
    return edition == Edition::Japanese ? "ja" : "zh";
}

// The edition's name in English sentences: "Japanese", "Chinese".
constexpr std::string_view EditionName(Edition edition) {
    return edition == Edition::Japanese ? "Japanese" : "Chinese";
}

constexpr Edition OtherEdition(Edition edition) {
    return edition == Edition::Japanese ? Edition::Chinese : Edition::Japanese;
}

// The edition of a code as EditionCode() gives it; nothing for any other text.
constexpr std::optional<Edition> ParseEdition(std::string_view code) {
    for (const Edition edition : Editions)
        if (code == EditionCode(edition))
            return edition;
    return std::nullopt;
}

} // namespace treasure
