#pragma once

#include "cli/treasure_columns.h"
#include "common/result.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::cli {

// Bounds on what an import reads: a treasure table has 100 records, so a larger
// input is a mistake, and reading it whole must not exhaust memory.
inline constexpr std::uintmax_t MaxImportBytes = 16 * 1024 * 1024;
inline constexpr std::size_t MaxImportRows = 100;
// A row has 17 columns; one of many more is no table of ours, and naming each of its
// unknown columns would bury the output (a file of commas has millions of them).
inline constexpr std::size_t MaxImportColumns = 64;
// The longest field holds 153 bytes (the biography), at most 4 bytes of UTF-8 a
// character, and the longest hex column 66 digits; a cell of more than this is no
// treasure's. Refused as it is read, so that a cell of megabytes costs no more than
// the limit: the checks behind would make many times its size of it.
inline constexpr std::size_t MaxCellBytes = 4096;

// One row of an import file: the text of each column it gives; nothing for a column
// the row does not give (a JSON key left out or null, a CSV column not in the header).
struct ImportRow {
    std::size_t row = 0;  // 1-based, the header not counted
    std::size_t line = 0; // where the row starts in a CSV file; 0 for JSON
    std::array<std::optional<std::string>, ColumnCount> cells;

    const std::optional<std::string> &cell(Column column) const {
        return cells[ColumnSlot(column)];
    }
};

struct ImportSource {
    std::string name; // the file as the user named it, for messages
    std::vector<ImportRow> rows;
    std::vector<std::string> problems; // problems of the file's form, each naming where
    std::optional<Error> unreadable;   // the file could not be read at all
};

enum class ImportFormat { Csv, Json };

// By the name's extension (.csv, .json), else by the content: a JSON file starts
// with '[' or '{'.
ImportFormat DetectImportFormat(const std::filesystem::path &path, std::string_view content);

// Parses an import text in either format. Checks the form only: known columns, the
// columns every row needs, one value per column; what the values mean is checked
// against the table later.
ImportSource ParseImport(std::string name, std::string_view content, ImportFormat format);

// Reads the file (at most MaxImportBytes) and parses it. A file that cannot be read
// (missing, not permitted, a folder or a pipe, which is never waited on) is
// `unreadable`, with the error's kind.
ImportSource ReadImportFile(const std::filesystem::path &path);

// "in.csv, row 3 (line 4)" - the start of every message about a row.
std::string RowPlace(const ImportSource &source, const ImportRow &row);

// The columns every row must give: only the index. Any other may be left out and
// then changes nothing (a new treasure takes what the window's add gives).
bool IsRequiredColumn(Column column);

} // namespace treasure::cli
