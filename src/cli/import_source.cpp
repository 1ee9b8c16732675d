#include "cli/import_source.h"

#include "cli/csv.h"
#include "cli/escaped_text.h"
#include "common/path_text.h"
#include "data/regular_file.h"
#include "text/gbk_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace treasure::cli {

namespace {

using Json = nlohmann::json;

// An import file is an array of flat objects; anything nested deeper is refused
// while parsing, before it can take memory.
constexpr int MaxJsonDepth = 2;

std::string TooManyRowsText() {
    return "more than " + std::to_string(MaxImportRows) + " rows; a treasure table holds " +
           std::to_string(MaxImportRows);
}

struct TooDeep : std::runtime_error {
    TooDeep() : std::runtime_error("values nest deeper than an array of objects of plain values") {}
};

struct TooManyRows : std::runtime_error {
    TooManyRows() : std::runtime_error(TooManyRowsText()) {}
};

struct CellTooLong : std::runtime_error {
    explicit CellTooLong(std::size_t row)
        : std::runtime_error("row " + std::to_string(row) + ": a field of more than " +
                             std::to_string(MaxCellBytes) + " bytes") {}
};

struct TooManyKeys : std::runtime_error {
    explicit TooManyKeys(std::size_t row)
        : std::runtime_error("row " + std::to_string(row) + ": more than " +
                             std::to_string(MaxImportColumns) + " fields") {}
};

std::size_t LineOf(std::string_view content, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(
                   content.begin(), content.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

void ParseCsvInto(ImportSource &source, std::string_view content) {
    // The header and at most MaxImportRows rows (a table holds no more); stopping
    // early keeps a file of millions of short lines from taking memory far beyond its
    // size.
    auto parsed = ParseCsv(content, MaxImportRows + 1, MaxImportColumns, MaxCellBytes);
    if (!parsed.ok()) {
        source.problems.push_back(source.name + ", " + parsed.error().message);
        return;
    }
    std::vector<CsvRecord> &records = parsed.value();
    if (records.empty()) {
        source.problems.push_back(source.name + ": no header row");
        return;
    }
    // The header names the columns; their order is free.
    const CsvRecord &header = records.front();
    std::vector<std::optional<Column>> columns;
    std::array<bool, ColumnCount> seen{};
    for (const std::string &name : header.fields) {
        const std::optional<Column> column = ColumnByName(name);
        if (!column) {
            source.problems.push_back(source.name + ", line " + std::to_string(header.line) +
                                      ": unknown column " + QuotedInput(name));
        } else if (seen[ColumnSlot(*column)]) {
            source.problems.push_back(source.name + ", line " + std::to_string(header.line) +
                                      ": column " + QuotedInput(name) + " appears twice");
        } else {
            seen[ColumnSlot(*column)] = true;
        }
        columns.push_back(column);
    }
    for (const ColumnInfo &info : Columns)
        if (IsRequiredColumn(info.column) && !seen[ColumnSlot(info.column)])
            source.problems.push_back(source.name + ": column " + QuotedInput(info.name) +
                                      " is missing");
    if (!source.problems.empty())
        return;

    for (std::size_t r = 1; r < records.size(); ++r) {
        ImportRow row;
        row.row = r;
        row.line = records[r].line;
        const std::vector<std::string> &fields = records[r].fields;
        if (fields.size() != columns.size()) {
            source.problems.push_back(RowPlace(source, row) + ": " + std::to_string(fields.size()) +
                                      " fields, the header has " + std::to_string(columns.size()));
            continue;
        }
        for (std::size_t c = 0; c < fields.size(); ++c)
            row.cells[ColumnSlot(*columns[c])] = fields[c];
        source.rows.push_back(std::move(row));
    }
}

// A JSON value as the cell text the checks read: numbers in decimal, texts as they
// are. Returns nothing for null, which leaves the field as it is.
std::optional<std::string> JsonCell(const Json &value, std::string &problem) {
    if (value.is_null())
        return std::nullopt;
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    if (value.is_number_float()) {
        problem = "not a whole number";
        return std::nullopt;
    }
    problem = "must be a number or a text, not " + std::string(value.type_name());
    return std::nullopt;
}

void ParseJsonInto(ImportSource &source, std::string_view content) {
    // The parser takes a zero byte for the end of its input, so anything after one
    // would pass unread; a JSON text holds none, so the file is refused instead.
    if (const std::size_t zero = content.find('\0'); zero != std::string_view::npos) {
        source.problems.push_back(source.name + ", line " + std::to_string(LineOf(content, zero)) +
                                  ": not valid JSON: a zero byte (byte " + std::to_string(zero) +
                                  ")");
        return;
    }
    Json document;
    try {
        // Limits are checked while parsing: a file within the size limit could still
        // hold millions of tiny values, each taking far more memory than its bytes.
        std::size_t rows = 0;
        // The parsed object keeps one value of a key given twice; which one the user
        // meant cannot be known, so the row is refused.
        std::set<std::string> keys;
        std::size_t keysInRow = 0;
        const Json::parser_callback_t limit = [&](int depth, Json::parse_event_t event,
                                                  Json &parsed) {
            if (depth > MaxJsonDepth)
                throw TooDeep();
            const bool startsRow = depth == 1 && event != Json::parse_event_t::object_end &&
                                   event != Json::parse_event_t::array_end;
            if (startsRow) {
                if (++rows > MaxImportRows)
                    throw TooManyRows();
                keys.clear();
                keysInRow = 0;
            }
            // Counted apart from the set: a key given a million times is a million keys.
            if (depth == 2 && event == Json::parse_event_t::key && ++keysInRow > MaxImportColumns)
                throw TooManyKeys(rows);
            if (parsed.is_string() && parsed.get_ref<const std::string &>().size() > MaxCellBytes)
                throw CellTooLong(rows);
            if (depth == 2 && event == Json::parse_event_t::key && parsed.is_string() &&
                !keys.insert(parsed.get<std::string>()).second) {
                ImportRow row;
                row.row = rows;
                source.problems.push_back(RowPlace(source, row) + ": field " +
                                          QuotedInput(parsed.get<std::string>()) +
                                          " appears twice");
            }
            return true;
        };
        document = Json::parse(content.begin(), content.end(), limit);
    } catch (const CellTooLong &e) {
        source.problems = {source.name + ", " + e.what()};
        return;
    } catch (const TooManyKeys &e) {
        // The file is refused as a whole: what was noted of its rows so far is moot.
        source.problems = {source.name + ", " + e.what()};
        return;
    } catch (const TooManyRows &e) {
        source.problems = {source.name + ": " + e.what()};
        return;
    } catch (const std::exception &e) {
        // nlohmann's messages name the line and column of the fault.
        source.problems = {source.name + ": not valid JSON: " + e.what()};
        return;
    }
    if (!document.is_array()) {
        source.problems.push_back(source.name + ": expected an array of objects, one a treasure");
        return;
    }
    std::size_t r = 0;
    for (const Json &object : document) {
        ImportRow row;
        row.row = ++r;
        if (!object.is_object()) {
            source.problems.push_back(RowPlace(source, row) + ": expected an object, found " +
                                      object.type_name());
            continue;
        }
        bool usable = true;
        for (const auto &[key, value] : object.items()) {
            const std::optional<Column> column = ColumnByName(key);
            if (!column) {
                source.problems.push_back(RowPlace(source, row) + ": unknown field " +
                                          QuotedInput(key));
                usable = false;
                continue;
            }
            std::string problem;
            row.cells[ColumnSlot(*column)] = JsonCell(value, problem);
            if (!problem.empty()) {
                source.problems.push_back(RowPlace(source, row) + ", field " + QuotedInput(key) +
                                          ": " + problem);
                usable = false;
            }
        }
        for (const ColumnInfo &info : Columns) {
            if (IsRequiredColumn(info.column) && !row.cell(info.column)) {
                source.problems.push_back(RowPlace(source, row) + ": field " +
                                          QuotedInput(info.name) + " is missing");
                usable = false;
            }
        }
        if (usable)
            source.rows.push_back(std::move(row));
    }
}

bool EndsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i])
            return false;
    }
    return true;
}

} // namespace

bool IsRequiredColumn(Column column) {
    return column == Column::Index;
}

ImportFormat DetectImportFormat(const std::filesystem::path &path, std::string_view content) {
    const std::string name = PathText(path.filename());
    if (EndsWith(name, ".csv"))
        return ImportFormat::Csv;
    if (EndsWith(name, ".json"))
        return ImportFormat::Json;
    // A byte-order mark, which Windows editors write before UTF-8, is not content.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (content.substr(0, Bom.size()) == Bom)
        content.remove_prefix(Bom.size());
    const std::size_t first = content.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && (content[first] == '[' || content[first] == '{'))
        return ImportFormat::Json;
    return ImportFormat::Csv;
}

std::string RowPlace(const ImportSource &source, const ImportRow &row) {
    std::string place = source.name + ", row " + std::to_string(row.row);
    if (row.line > 0)
        place += " (line " + std::to_string(row.line) + ")";
    return place;
}

ImportSource ParseImport(std::string name, std::string_view content, ImportFormat format) {
    ImportSource source;
    source.name = std::move(name);
    // Every text of the file must be UTF-8; one check up front keeps bad bytes out
    // of every later message.
    if (!text::IsValidUtf8(content)) {
        const std::size_t offset = text::FirstInvalidUtf8(content);
        source.problems.push_back(source.name + ", line " +
                                  std::to_string(LineOf(content, offset)) +
                                  ": not valid UTF-8 (byte " + std::to_string(offset) + ")");
        return source;
    }
    if (format == ImportFormat::Csv)
        ParseCsvInto(source, content);
    else
        ParseJsonInto(source, content);
    return source;
}

ImportSource ReadImportFile(const std::filesystem::path &path) {
    ImportSource source;
    source.name = PathText(path);
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file.ok()) {
        source.unreadable = file.error();
        return source;
    }
    if (file->size() > MaxImportBytes) {
        source.problems.push_back(source.name + ": " + std::to_string(file->size()) +
                                  " bytes; an import file may hold at most " +
                                  std::to_string(MaxImportBytes));
        return source;
    }
    // A file that grew since its size was taken is cut to what was measured; one
    // that shrank gives what it holds.
    std::string content(static_cast<std::size_t>(file->size()), '\0');
    const Result<std::size_t> read =
        file->readAt(0, reinterpret_cast<std::uint8_t *>(content.data()), content.size());
    if (!read.ok()) {
        source.unreadable = read.error();
        return source;
    }
    content.resize(*read);
    return ParseImport(std::move(source.name), content, DetectImportFormat(path, content));
}

} // namespace treasure::cli
