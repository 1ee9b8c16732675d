// Export's JSON, which it writes row by row, against the JSON library's dump of the
// same rows built as one document: byte for byte, for texts the library escapes
// (quotes, backslashes, control characters) and texts it writes as they are.

#include "cli/treasure_columns.h"
#include "cli/treasure_export.h"
#include "cli_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace treasure::cli::testing {
namespace {

std::string LibraryDump(const CodeTables &tables, Edition edition, const TreasureTable &table,
                        bool all) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (int index = 0; index < TreasureSlots; ++index) {
        if (!all && !table.listed.test(static_cast<std::size_t>(index)))
            continue;
        const ExportedRow row = ExportRecord(tables, edition, table, index);
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const ColumnInfo &info : Columns) {
            const std::string &value = row[ColumnSlot(info.column)];
            if (info.kind == ColumnKind::Number)
                object[std::string(info.name)] = std::stoll(value);
            else
                object[std::string(info.name)] = value;
        }
        array.push_back(std::move(object));
    }
    return array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

TEST(ExportJson, IsTheLibrarysDumpOfTheRows) {
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        SCOPED_TRACE(EditionCode(edition));
        const std::shared_ptr<const CodeTables> tables = LoadedTables(edition);
        TreasureTable table;
        EXPECT_EQ(ExportTable(*tables, edition, table, ExportFormat::Json, false), "[]\n");

        // Names the game's code pages read as ASCII, with what JSON escapes among them.
        const std::string names[] = {
            Stored(*tables, edition, "九十九髪茄子"),
            "A\"B\\C",
            "\x01\x1F\x7F tab\there",
            Stored(*tables, edition, "茶碗") + "  ",
        };
        for (std::size_t i = 0; i < std::size(names); ++i) {
            TreasureRecord &record = table.records[i * 3];
            record.setName(names[i]);
            record.setBiography(Stored(*tables, edition, "天下三肩衝の一つ、") + names[i]);
            record.setGrade(static_cast<std::int32_t>(i) - 1);
            table.listed.set(i * 3);
        }
        for (const bool all : {false, true})
            EXPECT_EQ(ExportTable(*tables, edition, table, ExportFormat::Json, all),
                      LibraryDump(*tables, edition, table, all))
                << (all ? "--all" : "used records");
    }
}

} // namespace
} // namespace treasure::cli::testing
