/*
 * Pins down the byte layout of a stored record: where each number and text lies, in which byte
 * order, and that a setter stays within its field. The getters read a record whose bytes count
 * upwards, so each expected value follows from the offset alone.
 */
#include "data/treasure_record.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace treasure {
namespace {

// A record whose every byte differs from its neighbours, so a field read at a wrong
// offset or in the wrong byte order shows.
TreasureRecord CountingRecord() {
    std::array<std::uint8_t, TreasureRecord::Size> bytes{};
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return TreasureRecord(bytes);
}

std::int32_t LittleEndianAt(std::size_t offset) {
    // Byte i of CountingRecord holds i + 1.
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(offset + i + 1); };
    // At offset 16 the bytes are 17, 18, 19 and 20, which gives 0x14131211. The shifts are done
    // unsigned because from offset 229 on the top byte reaches the sign bit.
    return static_cast<std::int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

TEST(TreasureRecord, IntegersAreLittleEndianAtTheirOffsets) {
    const TreasureRecord r = CountingRecord();
    EXPECT_EQ(r.OpaqueValue1(), LittleEndianAt(16));
    EXPECT_EQ(r.OpaqueValue2(), LittleEndianAt(20));
    EXPECT_EQ(r.Enabled(), LittleEndianAt(24));
    EXPECT_EQ(r.Tactic(), LittleEndianAt(229));
    EXPECT_EQ(r.Picture(), LittleEndianAt(233));
    EXPECT_EQ(r.Grade(), LittleEndianAt(237));
    EXPECT_EQ(r.Category(), LittleEndianAt(241));
    EXPECT_EQ(r.Origin(), LittleEndianAt(245));
}

TEST(TreasureRecord, TextFieldsCoverTheirBytes) {
    const TreasureRecord r = CountingRecord();
    const auto field = [](std::string_view f) {
        // The first byte is the offset plus one, so 29 means offset 28. Name, reading and
        // biography follow each other without a gap: 28 + 15 = 43, 43 + 33 = 76, and 76 + 153 =
        // 229, where the tactic begins.
        return std::pair{static_cast<std::uint8_t>(f.front()), f.size()};
    };
    EXPECT_EQ(field(r.OpaqueText()), (std::pair<std::uint8_t, std::size_t>{1, 16}));
    EXPECT_EQ(field(r.Name()), (std::pair<std::uint8_t, std::size_t>{29, 15}));
    EXPECT_EQ(field(r.Reading()), (std::pair<std::uint8_t, std::size_t>{44, 33}));
    EXPECT_EQ(field(r.Biography()), (std::pair<std::uint8_t, std::size_t>{77, 153}));
}

TEST(TreasureRecord, SettersChangeOnlyTheirField) {
    const TreasureRecord before = CountingRecord();
    TreasureRecord r = before;
    r.setGrade(-2); // negative values go through two's complement
    EXPECT_EQ(r.Grade(), -2);
    std::array<std::uint8_t, TreasureRecord::Size> expected{};
    std::copy(before.bytes().begin(), before.bytes().end(), expected.begin());
    const std::uint8_t minusTwo[] = {0xFE, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(minusTwo), std::end(minusTwo),
              expected.begin() + TreasureRecord::GradeOffset);
    // Comparing whole records also catches a write outside the four bytes of the grade.
    EXPECT_EQ(r, TreasureRecord(expected));

    r = before;
    r.setName("AB");
    EXPECT_EQ(r.Name(), std::string("AB") + std::string(13, '\0'));
    r.setName(std::string(20, 'x')); // more than the field: cut, neighbours intact
    EXPECT_EQ(r.Name(), std::string(15, 'x'));
    // The reading starts right after the name and the enabled value ends right before it, so these
    // two would show an overrun.
    EXPECT_EQ(r.Reading(), before.Reading());
    EXPECT_EQ(r.Enabled(), before.Enabled());
}

} // namespace
} // namespace treasure
