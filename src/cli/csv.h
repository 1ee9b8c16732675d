#pragma once

#include "common/result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::cli {

// One record of a CSV text and the line it starts on, so that a message can point
// at it even when quoted fields hold line breaks.
struct CsvRecord {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

// RFC 4180: fields separated by commas, records by CRLF or LF; a field in double
// quotes may hold commas, line breaks and doubled quotes. A UTF-8 byte-order mark at
// the start is skipped (spreadsheets write one) and blank lines are ignored. An
// error names the line of a quote left open or of a stray quote inside a field, or
// says that the text holds more than `maxRecords` records, a record more than
// `maxFields` fields or a field more than `maxFieldBytes` bytes; the parse stops
// there, so a huge input costs no more memory than those limits allow.
Result<std::vector<CsvRecord>> ParseCsv(std::string_view text, std::size_t maxRecords = SIZE_MAX,
                                        std::size_t maxFields = SIZE_MAX,
                                        std::size_t maxFieldBytes = SIZE_MAX);

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote, a line
// break or leading or trailing blanks, with its quotes doubled.
std::string CsvField(std::string_view value);

// Fields joined by commas, ended by CRLF as RFC 4180 asks.
std::string CsvLine(std::span<const std::string> fields);

} // namespace treasure::cli
