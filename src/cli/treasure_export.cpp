#include "cli/treasure_export.h"

#include "cli/csv.h"
#include "codec/conversions.h"
#include "data/value_tables.h"
#include "text/gbk_text.h"
#include "text/stored_text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace treasure::cli {

namespace {

std::string CaptionText(ValueGroup group, std::int32_t value) {
    // A value the group has no option for has no caption; the number column still
    // carries it.
    return std::string(Caption(group, value).value_or(""));
}

// The rows as one JSON array of objects, keys in column order so that the file reads
// like the CSV, byte for byte as nlohmann's dump with an indent of 2 writes it. The
// rows are written as they come: building the whole document first and dumping it
// cost more than all the rest of an export.
class JsonRows {
public:
    JsonRows() {
        // Column names are ASCII letters, digits and underscores: nothing to escape.
        for (const ColumnInfo &info : Columns)
            m_keys.push_back('"' + std::string(info.name) + '"');
    }

    void add(const ExportedRow &row) {
        m_text += m_rows++ == 0 ? "[\n  {\n" : ",\n  {\n";
        for (std::size_t i = 0; i < ColumnCount; ++i) {
            const ColumnInfo &info = Columns[i];
            m_text += "    ";
            m_text += m_keys[i];
            m_text += ": ";
            // A number column holds the decimal digits of a stored integer, as JSON
            // writes the number.
            const std::string &value = row[ColumnSlot(info.column)];
            if (info.kind == ColumnKind::Number)
                m_text += value;
            else
                appendString(value);
            m_text += i + 1 < ColumnCount ? ",\n" : "\n";
        }
        m_text += "  }";
    }

    std::string text() && {
        m_text += m_rows == 0 ? "[]\n" : "\n]\n";
        return std::move(m_text);
    }

private:
    // A JSON string. Well-formed UTF-8 without a quote, a backslash or a control
    // character is written as it is, which is what the library writes for it; every
    // other text is the library's to escape. The texts are UTF-8 from the
    // conversions: replacing what is not is only the last line of defence against an
    // exception while writing.
    void appendString(std::string_view text) {
        const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
        });
        if (plain && text::IsValidUtf8(text)) {
            m_text += '"';
            m_text += text;
            m_text += '"';
            return;
        }
        m_value.get_ref<std::string &>().assign(text);
        m_text += m_value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    std::vector<std::string> m_keys;
    nlohmann::json m_value = "";
    std::string m_text;
    std::size_t m_rows = 0;
};

} // namespace

std::string DisplayText(const CodeTables &, Edition edition, std::string_view stored) {
    return text::ShownUtf8(edition, stored);
}

std::string HexBytes(std::string_view bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0x0F]);
    }
    return out;
}

ExportedRow ExportRecord(const CodeTables &tables, Edition edition, const TreasureTable &table,
                         int index) {
    const TreasureRecord &record = table.records[static_cast<std::size_t>(index)];
    const std::string_view raw(reinterpret_cast<const char *>(record.bytes().data()),
                               TreasureRecord::Size);
    ExportedRow row;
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
        for (int i = 0; i < TreasureSlots; ++i)
            indexes.push_back(i);
    } else {
        indexes = table.usedIndexes();
    }

    if (format == ExportFormat::Csv) {
        std::vector<std::string> header;
        for (const ColumnInfo &info : Columns)
            header.emplace_back(info.name);
        std::string out = CsvLine(header);
        for (const int index : indexes) {
            const ExportedRow row = ExportRecord(tables, edition, table, index);
            out += CsvLine(row);
        }
        return out;
    }

    JsonRows json;
    for (const int index : indexes)
        json.add(ExportRecord(tables, edition, table, index));
    return std::move(json).text();
}

} // namespace treasure::cli
