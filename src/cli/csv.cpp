/*
 * Reads CSV text into records and writes fields back as CSV. The parser walks the bytes once,
 * collecting a field, then a record, then the list; the first malformed byte or exceeded limit
 * ends it with an error, and no partial list is returned. The writers share one quoting routine,
 * which doubles quotes just as the parser undoubles them.
 */
#include "cli/csv.h"

#include <algorithm>

namespace treasure::cli {

namespace {

Error TooManyRecords(std::size_t line, std::size_t maxRecords) {
    return Error{"line " + std::to_string(line) + ": more than " + std::to_string(maxRecords) +
                     " records",
                 ErrorKind::BadData};
}

Error FieldTooLong(std::size_t line, std::size_t maxFieldBytes) {
    return Error{"line " + std::to_string(line) + ": a field of more than " +
                     std::to_string(maxFieldBytes) + " bytes",
                 ErrorKind::BadData};
}

Error TooManyFields(std::size_t line, std::size_t maxFields) {
    return Error{"line " + std::to_string(line) + ": more than " + std::to_string(maxFields) +
                     " fields",
                 ErrorKind::BadData};
}

// Appends a field as CsvField writes it.
void AppendCsvField(std::string &out, std::string_view value) {
    // One pass over the bytes: find_first_of looks each byte up in the set anew.
    const bool needsQuotes =
        std::any_of(value.begin(), value.end(),
                    [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }) ||
        (!value.empty() && (value.front() == ' ' || value.back() == ' '));
    if (!needsQuotes) {
        out += value;
        return;
    }
    out.push_back('"');
    for (char c : value) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

} // namespace

Result<std::vector<CsvRecord>> ParseCsv(std::string_view text, std::size_t maxRecords,
                                        std::size_t maxFields, std::size_t maxFieldBytes) {
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    // substr stops at the end of the text, so one shorter than the mark is simply unequal.
    if (text.substr(0, Bom.size()) == Bom)
        text.remove_prefix(Bom.size());

    std::vector<CsvRecord> records;
    CsvRecord record;
    std::string field;
    std::size_t line = 1;
    record.line = line;
    bool quoted = false;       // inside a quoted field
    bool wasQuoted = false;    // the current field was quoted and its quote is closed
    bool fieldStarted = false; // the record has at least one character or comma

    const auto endField = [&] {
        record.fields.push_back(std::move(field));
        // A moved-from string has no specified content, so it is cleared before the next field
        // grows in it.
        field.clear();
        wasQuoted = false;
    };
    const auto endRecord = [&] {
        // A blank line has set nothing and adds no record, while a line holding just "" has, and
        // gives one empty field.
        if (fieldStarted) {
            endField();
            records.push_back(std::move(record));
        }
        record = CsvRecord{};
        // The line break must be counted before this runs, or the next record would carry the
        // number of the line just ended.
        record.line = line;
        fieldStarted = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        // A field grows at most one byte past the limit before it is refused.
        if (field.size() > maxFieldBytes)
            return FieldTooLong(record.line, maxFieldBytes);
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                // A quote directly followed by another is one quote of data, so "a""b" yields a"b;
                // the second is skipped lest it be taken as the closing one.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                // Breaks inside quotes advance the count too, but record.line stays at the
                // record's start.
                if (c == '\n')
                    ++line;
                field.push_back(c);
            }
            continue;
        }
        if (c == ',') {
            fieldStarted = true;
            endField();
            // The comma announces one more field, so the limit is already passed when it is
            // reached: with maxFields 2, "a,b" is accepted and "a,b," refused at its second comma.
            if (record.fields.size() >= maxFields)
                return TooManyFields(record.line, maxFields);
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            // The LF of a CR LF is consumed here, so the pair counts as one line. A CR without an
            // LF does not get here and is treated as ordinary text.
            if (c == '\r')
                ++i;
            ++line;
            endRecord();
            // Checked after adding, so the last record is the first one too many and its line is
            // the one to name.
            if (records.size() > maxRecords)
                return TooManyRecords(records.back().line, maxRecords);
        } else if (c == '"') {
            if (!field.empty() || wasQuoted)
                return Error{"line " + std::to_string(line) +
                                 ": a quote inside a field that does not start with one",
                             ErrorKind::BadData};
            quoted = true;
            fieldStarted = true;
        } else {
            // After a closing quote a field may only end, so even a blank before the comma is
            // refused.
            if (wasQuoted)
                return Error{"line " + std::to_string(line) +
                                 ": text after the closing quote of a field",
                             ErrorKind::BadData};
            field.push_back(c);
            fieldStarted = true;
        }
    }
    // The open quote has swallowed the rest of the text, so the record's first line is a better
    // pointer than the last line counted.
    if (quoted)
        return Error{"line " + std::to_string(record.line) + ": a quoted field is never closed",
                     ErrorKind::BadData};
    // The check in the loop runs before each byte, so a field that crosses the limit with the very
    // last byte is caught only here.
    if (field.size() > maxFieldBytes)
        return FieldTooLong(record.line, maxFieldBytes);
    // Adds a last record that has no line break; after a final line break nothing has started and
    // nothing is added.
    endRecord();
    if (records.size() > maxRecords)
        return TooManyRecords(records.back().line, maxRecords);
    return records;
}

std::string CsvField(std::string_view value) {
    std::string out;
    AppendCsvField(out, value);
    return out;
}

std::string CsvLine(std::span<const std::string> fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.push_back(',');
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
    return out;
}

} // namespace treasure::cli
