#include "data/treasure_table.h"

#include <algorithm>

namespace treasure {

std::vector<int> TreasureTable::usedIndexes() const {
    std::vector<int> indexes;
    for (int i = 0; i < TreasureSlots; ++i)
        if (listed.test(static_cast<std::size_t>(i)))
            indexes.push_back(i);
    return indexes;
}

std::int32_t TreasureTable::largestPicture() const {
    std::int32_t largest = -1;
    for (const int i : usedIndexes())
        largest = std::max(largest, records[static_cast<std::size_t>(i)].Picture());
    return largest;
}

namespace {

// A name that holds nothing: its first byte is zero, or it is blanks and zeros only.
bool HasEmptyName(const TreasureRecord &record) {
    const std::string_view name = record.Name();
    return name.front() == '\0' ||
           name.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

} // namespace

std::optional<int> TreasureTable::firstFreeIndex() const {
    // Used records may lie anywhere in the file; an add fills the first gap rather
    // than the slot after the count, which could be a used record. A record that is
    // not listed may still hold a name the counting rule cannot see (in the Japanese
    // edition an ASCII-only name converts to nothing), so an empty record is taken
    // first and such a record only when no other is left.
    std::optional<int> firstUnlisted;
    for (int i = 0; i < TreasureSlots; ++i) {
        if (listed.test(static_cast<std::size_t>(i)))
            continue;
        if (HasEmptyName(records[static_cast<std::size_t>(i)]))
            return i;
        if (!firstUnlisted)
            firstUnlisted = i;
    }
    return firstUnlisted;
}

bool HasNoNameBytes(const TreasureRecord &record) {
    return record.Name().find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

bool IsRecordUsed(const CodeTables &tables, Edition edition, const TreasureRecord &record) {
    const std::string_view name = record.Name();
    if (name.front() == '\0')
        return false;
    // Only the ASCII blank is trimmed. Zero bytes are characters here, and so is the
    // ideographic blank (A1 A1): the conversions give it for Shift-JIS codes their
    // tables do not reach, and such a name holds bytes the user would lose if an
    // add took the record for free.
    return !TrimBlanks(StoredToGbk(tables, edition, name)).empty();
}

void ListUsedRecords(TreasureTable &table, const CodeTables &tables, Edition edition) {
    // Every used record is listed wherever it lies, so none is hidden from the list
    // or taken for free by an add. Only records with an empty name field get the
    // reading filler: a used record's reading is the game's text for that treasure,
    // and a record the edition cannot read may be a treasure of the other edition.
    const ByteString filler = ReadingFillerBytes(tables);
    for (std::size_t i = 0; i < TreasureSlots; ++i) {
        TreasureRecord &record = table.records[i];
        if (IsRecordUsed(tables, edition, record))
            table.listed.set(i);
        else if (HasNoNameBytes(record))
            record.setReading(filler);
    }
}

ByteString ReadingFillerBytes(const CodeTables &tables) {
    return PadToWidth(GbkToSjis(tables, ReadingFiller),
                      static_cast<std::int16_t>(TreasureRecord::ReadingSize), '\0');
}

} // namespace treasure
