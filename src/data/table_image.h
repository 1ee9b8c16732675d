#pragma once

#include "data/treasure_table.h"

#include <cstdint>
#include <span>
#include <vector>

namespace treasure {

// The table as the file holds it: the header, then the 100 records, TableBytes bytes
// in all; bytes after them belong to the game. These two are the only places that
// know this layout: the file's load and save, the tools and the tests all go
// through them.

// The header and the records in `bytes`, which may be shorter than TableBytes or
// longer (the rest is ignored). Bytes the image does not reach stay zero, which marks
// their records unused; a header shorter than HeaderSize leaves hasHeader false.
// Nothing is listed: listing needs the edition's tables (ListUsedRecords).
TreasureTable ReadTreasureTable(std::span<const std::uint8_t> bytes);

// The TableBytes bytes a save writes for `table`: its header (DefaultHeaderText when
// it has none of its own) and its 100 records.
std::vector<std::uint8_t> TableImage(const TreasureTable &table);

} // namespace treasure
