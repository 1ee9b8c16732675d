#include "cli/treasure_export.h"

#include "cli/csv.h"
#include "codec/conversions.h"
#include "data/value_tables.h"
#include "text/gbk_text.h"
#include "text/stored_text.h"

#include <nlohmann/json.hpp>

namespace treasure::cli {

namespace {

std::string CaptionText(ValueGroup group, std::int32_t value) {
    // A value the group has no option for has no caption; the number column still
    // carries it.
    return std::string(Caption(group, value).value_or(""));
}

// Whether nlohmann's dump writes a string as it is, between quotes: when it is
// well-formed UTF-8 without a quote, a backslash or a control character. One pass:
// ASCII is looked at byte by byte, each run of other bytes checked as UTF-8 (an ASCII
// byte never continues a sequence, so the runs are well-formed when the whole is).
bool WrittenAsItIs(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == '"' || c == '\\')
                return false;
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80)
            ++end;
        if (!text::IsValidUtf8(text.substr(i, end - i)))
            return false;
        i = end;
    }
    return true;
}

// The rows as one JSON array of objects, keys in column order so that the file reads
// like the CSV, byte for byte as nlohmann's dump with an indent of 2 writes it. The
// rows are written as they come: building the whole document first and dumping it
// cost more than all the rest of an export.
class JsonRows {
public:
    explicit JsonRows(std::size_t rows) {
        // What stands before each value: the end of the line before it, the indent
        // and the key. Column names are ASCII letters, digits and underscores:
        // nothing to escape.
        for (std::size_t i = 0; i < ColumnCount; ++i)
            m_keys.push_back((i == 0 ? "    \"" : ",\n    \"") + std::string(Columns[i].name) +
                             "\": ");
        // About what a row of long texts takes, so that the text grows once or twice.
        m_text.reserve(rows * 1024);
    }

    void add(const ExportedRow &row) {
        m_text += m_rows++ == 0 ? "[\n  {\n" : ",\n  {\n";
        for (std::size_t i = 0; i < ColumnCount; ++i) {
            const ColumnInfo &info = Columns[i];
            m_text += m_keys[i];
            const std::string &value = row[ColumnSlot(info.column)];
            switch (info.kind) {
            case ColumnKind::Number:
                // The decimal digits of a stored integer, as JSON writes the number.
                m_text += value;
                break;
            case ColumnKind::Hex:
                // Hex digits: nothing to escape.
                appendQuoted(value);
                break;
            case ColumnKind::Text:
            case ColumnKind::Caption:
                appendString(value);
                break;
            }
        }
        m_text += "\n  }";
    }

    std::string text() && {
        m_text += m_rows == 0 ? "[]\n" : "\n]\n";
        return std::move(m_text);
    }

private:
    void appendQuoted(std::string_view text) {
        m_text += '"';
        m_text += text;
        m_text += '"';
    }

    // A JSON string. A text the library writes as it is, is written so here; every
    // other text is the library's to escape. The texts are UTF-8 from the
    // conversions: replacing what is not is only the last line of defence against an
    // exception while writing.
    void appendString(std::string_view text) {
        if (WrittenAsItIs(text)) {
            appendQuoted(text);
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
    std::string out(bytes.size() * 2, '\0');
    char *digit = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *digit++ = Digits[b >> 4];
        *digit++ = Digits[b & 0x0F];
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
        out.reserve(indexes.size() * 1024);
        for (const int index : indexes) {
            const ExportedRow row = ExportRecord(tables, edition, table, index);
            out += CsvLine(row);
        }
        return out;
    }

    JsonRows json(indexes.size());
    for (const int index : indexes)
        json.add(ExportRecord(tables, edition, table, index));
    return std::move(json).text();
}

} // namespace treasure::cli
