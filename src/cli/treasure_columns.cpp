/*
 * Finds a column by scanning Columns for an exact, case-sensitive name; others give nothing.
 */
#include "cli/treasure_columns.h"

namespace treasure::cli {

std::optional<Column> ColumnByName(std::string_view name) {
    for (const ColumnInfo &info : Columns)
        if (info.name == name)
            return info.column;
    return std::nullopt;
}

} // namespace treasure::cli
