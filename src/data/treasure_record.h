#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace treasure {

// One treasure as the edit-data file stores it: 249 bytes, fields at fixed offsets,
// integers 32-bit signed little-endian. The record is kept as its bytes, so fields
// the editor does not interpret survive untouched.
class TreasureRecord {
public:
    static constexpr std::size_t Size = 249;

    static constexpr std::size_t OpaqueTextOffset = 0;
    static constexpr std::size_t OpaqueTextSize = 16;
    static constexpr std::size_t OpaqueValue1Offset = 16;
    static constexpr std::size_t OpaqueValue2Offset = 20;
    static constexpr std::size_t EnabledOffset = 24;
    static constexpr std::size_t NameOffset = 28;
    static constexpr std::size_t NameSize = 15;
    static constexpr std::size_t ReadingOffset = 43;
    static constexpr std::size_t ReadingSize = 33;
    static constexpr std::size_t BiographyOffset = 76;
    static constexpr std::size_t BiographySize = 153;
    static constexpr std::size_t TacticOffset = 229;
    static constexpr std::size_t PictureOffset = 233;
    static constexpr std::size_t GradeOffset = 237;
    static constexpr std::size_t CategoryOffset = 241;
    static constexpr std::size_t OriginOffset = 245;

    TreasureRecord() = default; // all zero: an unused record
    explicit TreasureRecord(std::span<const std::uint8_t, Size> bytes);

    std::span<const std::uint8_t, Size> bytes() const { return m_data; }
    std::span<std::uint8_t, Size> bytes() { return m_data; }

    std::int32_t OpaqueValue1() const;
    std::int32_t OpaqueValue2() const;
    std::int32_t Enabled() const;
    std::int32_t Tactic() const;
    std::int32_t Picture() const;
    std::int32_t Grade() const;
    std::int32_t Category() const;
    std::int32_t Origin() const;

    void setEnabled(std::int32_t value);
    void setTactic(std::int32_t value);
    void setPicture(std::int32_t value);
    void setGrade(std::int32_t value);
    void setCategory(std::int32_t value);
    void setOrigin(std::int32_t value);

    // Text fields as their raw bytes (the edition's encoding, padding included).
    std::string_view OpaqueText() const;
    std::string_view Name() const;
    std::string_view Reading() const;
    std::string_view Biography() const;

    // Writes the first bytes of `bytes` into the field; a shorter text leaves the
    // rest of the field zero. Callers pad and fit before they store.
    void setName(std::string_view bytes);
    void setReading(std::string_view bytes);
    void setBiography(std::string_view bytes);

    friend bool operator==(const TreasureRecord &, const TreasureRecord &) = default;

private:
    std::array<std::uint8_t, Size> m_data{};
};

} // namespace treasure
