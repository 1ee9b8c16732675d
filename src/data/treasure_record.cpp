/*
 * Keeps a record as one byte array in the file's own layout and reads or writes its fields in
 * place at fixed offsets. The assertions tie those offsets into an unbroken chain, and the getters
 * and setters go through four small helpers, two for integers and two for text. Values are not
 * checked for range or encoding, so callers pass text already encoded and fitted.
 */
#include "data/treasure_record.h"

#include "common/little_endian.h"

#include <algorithm>

namespace treasure {

namespace {

using R = TreasureRecord;

// The fields follow each other without a gap and fill the record exactly; the file
// layout depends on it.
static_assert(R::OpaqueTextOffset == 0);
static_assert(R::OpaqueTextOffset + R::OpaqueTextSize == R::OpaqueValue1Offset);
static_assert(R::OpaqueValue1Offset + 4 == R::OpaqueValue2Offset);
static_assert(R::OpaqueValue2Offset + 4 == R::EnabledOffset);
static_assert(R::EnabledOffset + 4 == R::NameOffset);
static_assert(R::NameOffset + R::NameSize == R::ReadingOffset);
static_assert(R::ReadingOffset + R::ReadingSize == R::BiographyOffset);
static_assert(R::BiographyOffset + R::BiographySize == R::TacticOffset);
static_assert(R::TacticOffset + 4 == R::PictureOffset);
static_assert(R::PictureOffset + 4 == R::GradeOffset);
static_assert(R::GradeOffset + 4 == R::CategoryOffset);
static_assert(R::CategoryOffset + 4 == R::OriginOffset);
static_assert(R::OriginOffset + 4 == R::Size);
// Counted back from this end, the last five integers start at 229, 233, 237, 241 and 245, so the
// biography must end at 229.
static_assert(R::Size == 249);

// Integers are little-endian in the file whatever the host's order.
std::int32_t ReadInt(const std::array<std::uint8_t, TreasureRecord::Size> &data,
                     std::size_t offset) {
    // Offsets need not be multiples of four (Origin sits at 245), so an int pointer into the array
    // could be misaligned.
    return ReadLittleEndian<std::int32_t>(data.data() + offset);
}

void WriteInt(std::array<std::uint8_t, TreasureRecord::Size> &data, std::size_t offset,
              std::int32_t value) {
    WriteLittleEndian(data.data() + offset, value);
}

// The view spans the whole field, padding included, with no terminator promised. It points into
// the record, so a later set shows through it and it must not outlive the record.
std::string_view TextField(const std::array<std::uint8_t, TreasureRecord::Size> &data,
                           std::size_t offset, std::size_t size) {
    return {reinterpret_cast<const char *>(data.data() + offset), size};
}

void SetTextField(std::array<std::uint8_t, TreasureRecord::Size> &data, std::size_t offset,
                  std::size_t size, std::string_view bytes) {
    // Longer input is cut by bytes, which can split a double-byte character; EncodeField fits the
    // text to the width beforehand.
    const std::size_t n = std::min(size, bytes.size());
    // Clears the old tail, so 3 bytes stored over 10 leave none of the old ones. It runs before
    // the copy, so `bytes` must not view this same field. Empty input leaves the field all zero.
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(offset), size, std::uint8_t{0});
    std::copy_n(reinterpret_cast<const std::uint8_t *>(bytes.data()), n,
                data.begin() + static_cast<std::ptrdiff_t>(offset));
}

} // namespace

// The span's fixed extent demands exactly Size bytes; they are copied, so the source may go away
// afterwards.
TreasureRecord::TreasureRecord(std::span<const std::uint8_t, Size> bytes) {
    std::copy(bytes.begin(), bytes.end(), m_data.begin());
}

std::int32_t TreasureRecord::OpaqueValue1() const {
    return ReadInt(m_data, OpaqueValue1Offset);
}
std::int32_t TreasureRecord::OpaqueValue2() const {
    return ReadInt(m_data, OpaqueValue2Offset);
}
std::int32_t TreasureRecord::Enabled() const {
    return ReadInt(m_data, EnabledOffset);
}
std::int32_t TreasureRecord::Tactic() const {
    return ReadInt(m_data, TacticOffset);
}
std::int32_t TreasureRecord::Picture() const {
    return ReadInt(m_data, PictureOffset);
}
std::int32_t TreasureRecord::Grade() const {
    return ReadInt(m_data, GradeOffset);
}
std::int32_t TreasureRecord::Category() const {
    return ReadInt(m_data, CategoryOffset);
}
std::int32_t TreasureRecord::Origin() const {
    return ReadInt(m_data, OriginOffset);
}

void TreasureRecord::setEnabled(std::int32_t value) {
    WriteInt(m_data, EnabledOffset, value);
}
void TreasureRecord::setTactic(std::int32_t value) {
    WriteInt(m_data, TacticOffset, value);
}
void TreasureRecord::setPicture(std::int32_t value) {
    WriteInt(m_data, PictureOffset, value);
}
// Stored as given: ClearedRecord writes 0 here, outside the editors' 1 to 10.
void TreasureRecord::setGrade(std::int32_t value) {
    WriteInt(m_data, GradeOffset, value);
}
void TreasureRecord::setCategory(std::int32_t value) {
    WriteInt(m_data, CategoryOffset, value);
}
void TreasureRecord::setOrigin(std::int32_t value) {
    WriteInt(m_data, OriginOffset, value);
}

std::string_view TreasureRecord::OpaqueText() const {
    return TextField(m_data, OpaqueTextOffset, OpaqueTextSize);
}
std::string_view TreasureRecord::Name() const {
    return TextField(m_data, NameOffset, NameSize);
}
std::string_view TreasureRecord::Reading() const {
    return TextField(m_data, ReadingOffset, ReadingSize);
}
std::string_view TreasureRecord::Biography() const {
    return TextField(m_data, BiographyOffset, BiographySize);
}

void TreasureRecord::setName(std::string_view bytes) {
    SetTextField(m_data, NameOffset, NameSize, bytes);
}
void TreasureRecord::setReading(std::string_view bytes) {
    SetTextField(m_data, ReadingOffset, ReadingSize, bytes);
}
void TreasureRecord::setBiography(std::string_view bytes) {
    SetTextField(m_data, BiographyOffset, BiographySize, bytes);
}

} // namespace treasure
