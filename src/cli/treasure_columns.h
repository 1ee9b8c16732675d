#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace treasure::cli {

// The columns of an exported treasure table, in the order export writes them.
enum class Column {
    Index,
    Enabled,
    Name,
    Biography,
    Category,
    Grade,
    Origin,
    Tactic,
    Picture,
    CategoryName,
    GradeName,
    OriginName,
    TacticName,
    OpaqueText,
    OpaqueValue1,
    OpaqueValue2,
    Reading,
};

enum class ColumnKind {
    Number,  // a stored number; JSON writes it as a number
    Text,    // a name or biography, UTF-8
    Caption, // the caption of a stored number, informative
    Hex,     // a field the editor does not interpret, as its bytes in hex
};

struct ColumnInfo {
    Column column;
    std::string_view name;
    ColumnKind kind;
};

inline constexpr std::array<ColumnInfo, 17> Columns{{
    {Column::Index, "index", ColumnKind::Number},
    {Column::Enabled, "enabled", ColumnKind::Number},
    {Column::Name, "name", ColumnKind::Text},
    {Column::Biography, "biography", ColumnKind::Text},
    {Column::Category, "category", ColumnKind::Number},
    {Column::Grade, "grade", ColumnKind::Number},
    {Column::Origin, "origin", ColumnKind::Number},
    {Column::Tactic, "tactic", ColumnKind::Number},
    {Column::Picture, "picture", ColumnKind::Number},
    {Column::CategoryName, "category_name", ColumnKind::Caption},
    {Column::GradeName, "grade_name", ColumnKind::Caption},
    {Column::OriginName, "origin_name", ColumnKind::Caption},
    {Column::TacticName, "tactic_name", ColumnKind::Caption},
    {Column::OpaqueText, "opaque_text", ColumnKind::Hex},
    {Column::OpaqueValue1, "opaque_value1", ColumnKind::Hex},
    {Column::OpaqueValue2, "opaque_value2", ColumnKind::Hex},
    {Column::Reading, "reading", ColumnKind::Hex},
}};

inline constexpr std::size_t ColumnCount = Columns.size();

constexpr std::size_t ColumnSlot(Column column) {
    return static_cast<std::size_t>(column);
}

constexpr const ColumnInfo &InfoOf(Column column) {
    return Columns[ColumnSlot(column)];
}

std::optional<Column> ColumnByName(std::string_view name);

} // namespace treasure::cli
