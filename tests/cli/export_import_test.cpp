#include "cli/csv.h"
#include "cli_fixture.h"
#include "codec/conversions.h"
#include "text/gbk_text.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace treasure::cli::testing {
namespace {

// Replaces the field `column` of the CSV row whose index is `index`.
std::string EditCsv(const std::string &csv, int index, const std::string &column,
                    const std::string &value) {
    auto records = ParseCsv(csv);
    EXPECT_TRUE(records.ok());
    std::vector<std::string> &header = records->front().fields;
    const auto at =
        static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    EXPECT_LT(at, header.size()) << column;
    std::string out;
    for (CsvRecord &record : *records) {
        if (record.fields.front() == std::to_string(index))
            record.fields[at] = value;
        out += CsvLine(record.fields);
    }
    return out;
}

ByteString Gbk(std::string_view utf8) {
    return text::Utf8ToGbk(utf8).gbk;
}

class ExportImport : public CliTest {
protected:
    std::string exportCsv(std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--format", "csv"});
        EXPECT_EQ(runOnFile("export", extra), 0) << err;
        return out;
    }

    int import(const std::string &name, const std::string &content,
               std::vector<std::string> extra = {}) {
        const fs::path in = folder / name;
        WriteBytes(in, content);
        extra.insert(extra.begin(), in.string());
        return runOnFile("import", extra);
    }

    bool backupExists() const { return fs::exists(folder / "KDATA000.12T.bak"); }
};

TEST_P(ExportImport, ExportedTableImportsBackWithoutChangingAByte) {
    for (const bool all : {false, true}) {
        for (const std::string format : {"csv", "json"}) {
            SCOPED_TRACE(format + (all ? " --all" : ""));
            std::vector<std::string> options = {"--format", format, "-o",
                                                (folder / ("out." + format)).string()};
            if (all)
                options.push_back("--all");
            ASSERT_EQ(runOnFile("export", options), 0) << err;
            ASSERT_EQ(runOnFile("import", {(folder / ("out." + format)).string()}), 0) << err;
            EXPECT_NE(out.find("no changes"), std::string::npos) << out;
            EXPECT_TRUE(SameBytes(ReadBytes(dataFile), original));
            EXPECT_FALSE(backupExists());
        }
    }
}

TEST_P(ExportImport, ExportShowsTextsValuesAndCaptionsOfUsedRecords) {
    ASSERT_EQ(runOnFile("export"), 0) << err;
    const auto json = nlohmann::json::parse(out);
    ASSERT_EQ(json.size(), std::size(SampleUsed));
    const auto &first = json[0];
    EXPECT_EQ(first["index"], 0);
    EXPECT_EQ(first["name"], "村正");
    EXPECT_EQ(first["biography"], "名刀。");
    EXPECT_EQ(first["grade"], 10);
    EXPECT_EQ(first["grade_name"], "一等級");
    EXPECT_EQ(first["category_name"], "刀劍");
    EXPECT_EQ(first["tactic_name"], "無");
    EXPECT_EQ(first["opaque_text"], "10171e252c333a41484f565d646b7279");
    EXPECT_EQ(first["opaque_value1"], "80878e95");
    EXPECT_EQ(json[1]["name"], "茶碗"); // blank padding is not part of the name
    EXPECT_EQ(json[2]["index"], OddRecord);
    EXPECT_EQ(json[2]["tactic"], 31);
    EXPECT_EQ(json[2]["tactic_name"], ""); // no option: the number stands alone

    // A free record's name is empty in both editions, whatever lies behind its zero.
    ASSERT_EQ(runOnFile("export", {"--all"}), 0) << err;
    EXPECT_EQ(nlohmann::json::parse(out)[2]["name"], "");

    ASSERT_EQ(runOnFile("list"), 0) << err;
    EXPECT_EQ(out, "0\t启用\t村正\t刀劍\t一等級\t日本\t無\t3\n"
                   "1\t启用\t茶碗\t茶碗\t六等級\t明国\t槍衾\t38\n"
                   "4\t未启用\t刀\t刀劍\t一等級\t日本\t31\t3\n");
}

TEST_P(ExportImport, EditedGradeAndNameReachTheFileAsTheEditorsModifyWritesThem) {
    std::string csv = exportCsv();
    csv = EditCsv(csv, 1, "grade", "6");
    csv = EditCsv(csv, 1, "name", "正宗");
    ASSERT_EQ(import("edit.csv", csv), 0) << err;
    EXPECT_NE(out.find("index 1: changed grade, name"), std::string::npos) << out;

    const std::string expected = savedByEditor([&](TreasureTable &table, CodeTables &t) {
        TreasureEdit edit;
        edit.grade = 6;
        edit.name = Gbk("正宗");
        edit.picture = table.records[1].Picture();
        ModifyTreasure(table, t, edition(), 1, edit);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), expected));
    // Converted and filled with blanks, as the modify command stores a name.
    const std::string name = Stored(tables, edition(), "正宗");
    EXPECT_EQ(expected.substr(HeaderSize + TreasureRecord::Size + TreasureRecord::NameOffset,
                              TreasureRecord::NameSize),
              name + std::string(TreasureRecord::NameSize - name.size(), ' '));
    EXPECT_TRUE(backupExists());
    EXPECT_EQ(ReadBytes(folder / "KDATA000.12T.bak"), original);
}

TEST_P(ExportImport, CaptionsStandForNumbersAndAnEditedCaptionColumnWins) {
    std::string csv = exportCsv();
    csv = EditCsv(csv, 0, "grade_name", "五等級"); // the number column left as it was
    csv = EditCsv(csv, 1, "category", "香木");     // a caption in the number column
    ASSERT_EQ(import("edit.csv", csv), 0) << err;

    const std::string expected = savedByEditor([&](TreasureTable &table, CodeTables &t) {
        TreasureEdit grade;
        grade.grade = 6;
        grade.picture = table.records[0].Picture();
        ModifyTreasure(table, t, edition(), 0, grade);
        TreasureEdit category;
        category.category = 35;
        category.picture = table.records[1].Picture();
        ModifyTreasure(table, t, edition(), 1, category);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), expected));
}

TEST_P(ExportImport, RowForAFreeIndexAddsATreasureThereAsTheEditorsAddDoes) {
    // Record 2 is free but holds old bytes behind its zero; the editor's add goes
    // into the first free record, which is this one.
    const std::string json = R"([{"index": 2, "enabled": 1, "name": " 正宗 ", "biography": "",
        "category": 8, "grade": "三等級", "origin": 0, "tactic": 29, "picture": 7}])";
    ASSERT_EQ(import("add.json", json), 0) << err;
    EXPECT_NE(out.find("index 2: added"), std::string::npos) << out;

    const std::string expected = savedByEditor([&](TreasureTable &table, CodeTables &t) {
        TreasureEdit edit;
        edit.name = Gbk(" 正宗 ");
        edit.biography = "";
        edit.category = 8;
        edit.grade = 8;
        edit.origin = 0;
        edit.tactic = 29;
        edit.enabled = 1;
        edit.picture = 7;
        ASSERT_EQ(AddTreasure(table, t, edition(), edit), 2);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), expected));

    ASSERT_EQ(runOnFile("list"), 0);
    EXPECT_NE(out.find("2\t启用\t正宗\t刀劍\t三等級\t日本\t火牛計\t7\n"), std::string::npos) << out;
}

TEST_P(ExportImport, OpaqueColumnsApplyWhenGivenAndKeepWhenLeftOut) {
    std::string csv = exportCsv();
    csv = EditCsv(csv, 0, "opaque_value2", "01020304");
    csv = EditCsv(csv, 1, "reading", ""); // empty: stays as it is
    ASSERT_EQ(import("edit.csv", csv), 0) << err;
    EXPECT_NE(out.find("index 0: changed opaque_value2\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("index 1"), std::string::npos) << out;
    const std::string expected = savedByEditor([](TreasureTable &table, CodeTables &) {
        std::copy_n("\x01\x02\x03\x04", 4,
                    table.records[0].bytes().begin() + TreasureRecord::OpaqueValue2Offset);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), expected));
}

TEST_P(ExportImport, DryRunListsTheChangesAndWritesNothing) {
    const std::string csv = EditCsv(exportCsv(), 4, "grade", "1");
    ASSERT_EQ(import("edit.csv", csv, {"--dry-run"}), 0) << err;
    EXPECT_NE(out.find("index 4: changed grade"), std::string::npos) << out;
    EXPECT_NE(out.find("dry run"), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), original));
    EXPECT_FALSE(backupExists());
}

TEST_P(ExportImport, ByteOrderMarkBeforeJsonOfAnyNameIsSkipped) {
    // Editors on Windows save UTF-8 with a byte-order mark, and the name need not
    // tell the format; the content then does, after the mark.
    ASSERT_EQ(runOnFile("export"), 0) << err;
    ASSERT_EQ(import("edit.txt", "\xEF\xBB\xBF" + out), 0) << err;
    EXPECT_NE(out.find("no changes"), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(dataFile), original));
}

TEST_P(ExportImport, ExportNeverWritesOverTheGameFileAndSaysWhyAWriteFails) {
    // -o given the game file itself, by its own name or another: refused, untouched.
    fs::create_directory(folder / "sub");
    for (const fs::path &out : {dataFile, folder / "sub" / ".." / dataFile.filename()}) {
        SCOPED_TRACE(out.string());
        EXPECT_EQ(runOnFile("export", {"-o", out.string()}), 1);
        EXPECT_NE(err.find("is the edit-data file"), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(dataFile), original));
    }

    const fs::path nowhere = folder / "missing" / "out.json";
    EXPECT_EQ(runOnFile("export", {"-o", nowhere.string()}), 1);
    EXPECT_NE(
        err.find(nowhere.filename().string() + "\" cannot be written: " + std::strerror(ENOENT)),
        std::string::npos)
        << err;
}

INSTANTIATE_TEST_SUITE_P(Editions, ExportImport,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
