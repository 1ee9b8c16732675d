#pragma once

#include "cli/treasure_columns.h"
#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/treasure_table.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::cli {

// One record as export writes it: the text of every column, by ColumnSlot.
using ExportedRow = std::array<std::string, ColumnCount>;

// A stored name or biography as the editor shows it (text::StoredText), in UTF-8.
std::string DisplayText(const CodeTables &tables, Edition edition, std::string_view stored);

// Bytes as lowercase hex, two digits a byte, in file order.
std::string HexBytes(std::string_view bytes);

ExportedRow ExportRecord(const CodeTables &tables, Edition edition, const TreasureTable &table,
                         int index);

enum class ExportFormat { Csv, Json };

// The used records, or all 100 with `all`, in the given format.
std::string ExportTable(const CodeTables &tables, Edition edition, const TreasureTable &table,
                        ExportFormat format, bool all);

} // namespace treasure::cli
