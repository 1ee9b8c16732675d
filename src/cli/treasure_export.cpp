/*
 * Turns treasure records into text, either CSV or a JSON array. ExportTable picks the record
 * indexes and has ExportRecord turn each into a row of strings, one slot per column. Both formats
 * are written from that same row, so they carry the same values. The table is only read.
 */
#include "cli/treasure_export.h"

#include "cli/csv.h"
#include "codec/conversions.h"
#include "data/value_tables.h"
#include "text/stored_text.h"

#include <nlohmann/json.hpp>

namespace treasure::cli {

namespace {

std::string CaptionText(ValueGroup group, std::int32_t value) {
    // A value the group has no option for has no caption; the number column still
    // carries it.
    return std::string(Caption(group, value).value_or(""));
}

} // namespace

std::string DisplayText(const CodeTables &tables, Edition edition, std::string_view stored) {
    return text::StoredText::Read(tables, edition, stored).utf8();
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be signed, and a byte such as 0xE3 would then give a negative index;
        // unsigned, it gives 14 and 3, written "e3".
        const auto b = static_cast<unsigned char>(c);
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

// The index is used unchecked, so it must name an existing record of the table.
ExportedRow ExportRecord(const CodeTables &tables, Edition edition, const TreasureTable &table,
                         int index) {
    const TreasureRecord &record = table.records[static_cast<std::size_t>(index)];
    // A view into the record's own bytes, not a copy. The two opaque values are cut from it so
    // that their hex shows the bytes in stored order: 01 00 00 00 gives "01000000", whatever the
    // host's byte order.
    const std::string_view raw(reinterpret_cast<const char *>(record.bytes().data()),
                               TreasureRecord::Size);
    ExportedRow row;
    // Values are placed by column, so the order of the calls below is free, but each column needs
    // one: a slot left out would reach the output without its value.
    const auto set = [&row](Column column, std::string value) {
        row[ColumnSlot(column)] = std::move(value);
    };
    set(Column::Index, std::to_string(index));
    set(Column::Enabled, std::to_string(record.Enabled()));
    // A zero first byte marks the record unused, whatever follows it; the Shift-JIS
    // conversion would skip the zero and show the old bytes behind it.
    set(Column::Name, record.Name().front() == '\0' ? std::string()
                                                    : DisplayText(tables, edition, record.Name()));
    set(Column::Biography, DisplayText(tables, edition, record.Biography()));
    set(Column::Category, std::to_string(record.Category()));
    set(Column::Grade, std::to_string(record.Grade()));
    set(Column::Origin, std::to_string(record.Origin()));
    set(Column::Tactic, std::to_string(record.Tactic()));
    set(Column::Picture, std::to_string(record.Picture()));
    set(Column::CategoryName, CaptionText(ValueGroup::Category, record.Category()));
    set(Column::GradeName, CaptionText(ValueGroup::Grade, record.Grade()));
    set(Column::OriginName, CaptionText(ValueGroup::Origin, record.Origin()));
    set(Column::TacticName, CaptionText(ValueGroup::Tactic, record.Tactic()));
    set(Column::OpaqueText, HexBytes(record.OpaqueText()));
    set(Column::OpaqueValue1, HexBytes(raw.substr(TreasureRecord::OpaqueValue1Offset, 4)));
    set(Column::OpaqueValue2, HexBytes(raw.substr(TreasureRecord::OpaqueValue2Offset, 4)));
    set(Column::Reading, HexBytes(record.Reading()));
    return row;
}

std::string ExportTable(const CodeTables &tables, Edition edition, const TreasureTable &table,
                        ExportFormat format, bool all) {
    std::vector<int> indexes;
    if (all) {
        // Unused records are included here, so a record's position in the output equals its index.
        for (int i = 0; i < TreasureSlots; ++i)
            indexes.push_back(i);
    } else {
        indexes = table.usedIndexes();
    }

    if (format == ExportFormat::Csv) {
        std::vector<std::string> header;
        // The header follows the order of Columns while the cells below follow the slots, which
        // are the enum's values. They line up only as long as Columns lists the columns in enum
        // order.
        for (const ColumnInfo &info : Columns)
            header.emplace_back(info.name);
        std::string out = CsvLine(header);
        for (const int index : indexes) {
            const ExportedRow row = ExportRecord(tables, edition, table, index);
            out += CsvLine(std::vector<std::string>(row.begin(), row.end()));
        }
        return out;
    }

    // Keys in column order, so that the file reads like the CSV.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const int index : indexes) {
        const ExportedRow row = ExportRecord(tables, edition, table, index);
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const ColumnInfo &info : Columns) {
            const std::string &value = row[ColumnSlot(info.column)];
            // The number cells were made by std::to_string, so stoll reads them back whole.
            // Captions and hex stay texts: hex "00000010" read as a number would lose its leading
            // zeros, and a missing caption is written as an empty text, not null.
            if (info.kind == ColumnKind::Number)
                object[std::string(info.name)] = std::stoll(value);
            else
                object[std::string(info.name)] = value;
        }
        array.push_back(std::move(object));
    }
    // GbkToUtf8 never gives invalid UTF-8; replacing is only the last line of defence
    // against an exception while writing.
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

} // namespace treasure::cli
