#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"
#include "data/treasure_record.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

namespace treasure {

inline constexpr int TreasureSlots = 100;
inline constexpr std::size_t HeaderSize = 20;
inline constexpr std::size_t RecordsOffset = HeaderSize;
// The part of the file the editor reads and writes; bytes after it are kept.
inline constexpr std::size_t TableBytes = HeaderSize + TreasureSlots * TreasureRecord::Size;

using HeaderText = std::array<std::uint8_t, HeaderSize>;

// Written when the file had no header of its own: "NOBU12EDIT_V4", 14 14 14 04 00 00 00.
inline constexpr HeaderText DefaultHeaderText = {'N',  'O',  'B',  'U', '1', '2', 'E',
                                                 'D',  'I',  'T',  '_', 'V', '4', 0x14,
                                                 0x14, 0x14, 0x04, 0,   0,   0};

// The other header text that goes with this file: "NOBU12EDITK_V1", 14 14.
inline constexpr std::array<std::uint8_t, 16> ShortHeaderText = {
    'N', 'O', 'B', 'U', '1', '2', 'E', 'D', 'I', 'T', 'K', '_', 'V', '1', 0x14, 0x14};

// The kana written into the reading of records that hold no treasure, as GBK.
inline constexpr std::string_view ReadingFiller = "\xA4\xCB\xA4\xB8\xA4\xE5\xA4\xA6\xA4\xB8\xA4\xE5"
                                                  "\xA4\xA6\xA4\xAD\xA4\xE7\xA4\xAF\xA4\xDB\xA4\xC6"
                                                  "\xA4\xA4";

// The whole treasure table of one edit-data file, in memory.
struct TreasureTable {
    HeaderText header{};
    bool hasHeader = false; // the file held 20 bytes or more; else DefaultHeaderText is saved
    std::array<TreasureRecord, TreasureSlots> records{};

    // Records shown in the list: those used at load, and those added or modified
    // since; only a remove (RemoveTreasure) unlists a record before the next load.
    std::bitset<TreasureSlots> listed;

    // The number of listed records, kept by the table so that no writer of `listed`
    // can leave it behind.
    std::int16_t TreasureCount() const { return static_cast<std::int16_t>(listed.count()); }

    // Listed record indexes, ascending.
    std::vector<int> usedIndexes() const;
    // The largest picture number of a listed record; -1 when none is listed.
    std::int32_t largestPicture() const;
    // Where an add goes: the first record that is not listed and holds no name, else
    // the first that is not listed; none when all 100 are listed.
    std::optional<int> firstFreeIndex() const;
};

// The load's counting rule: the name converted to GBK (empty when its first byte is
// 0), without leading and trailing blanks, is not empty.
bool IsRecordUsed(const CodeTables &tables, Edition edition, const TreasureRecord &record);

// The load's listing: lists every record the counting rule finds used, wherever it
// lies, and gives the reading filler to records whose name field is empty.
void ListUsedRecords(TreasureTable &table, const CodeTables &tables, Edition edition);

// The name field holds nothing at all: every byte is zero or a blank. Only such a
// record may be given the reading filler; any other byte may be part of a name.
bool HasNoNameBytes(const TreasureRecord &record);

// The 33 reading bytes the load gives an unused record: the filler through
// GbkToSjis, padded with zero bytes (33 zero bytes when the Japanese tables are not
// loaded, as in the Chinese edition).
ByteString ReadingFillerBytes(const CodeTables &tables);

} // namespace treasure
