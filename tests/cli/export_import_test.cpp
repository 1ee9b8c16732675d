/*
 * Runs the export, import and list commands on a data file and checks the exit code, the messages
 * and the bytes left on disk. Most tests export a CSV, change single fields with EditCsv, import
 * the result and compare the file with what savedByEditor gives for the same change made through
 * the editor's own functions. The betweenReadAndWrite hook plays another program that touches the
 * file after the import has read it and before it writes. The last tests use files of another
 * edition or another kind, which an import has to refuse unless it is forced.
 */
#include "cli/command_line.h"
#include "cli/csv.h"
#include "cli_fixture.h"
#include "codec/conversions.h"
#include "data/treasure_table.h"
#include "support/archive_writer.h"
#include "text/gbk_text.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>

namespace treasure::cli::testing {
namespace {

// Replaces the field `column` of the CSV row whose index is `index`.
std::string EditCsv(const std::string &csv, int index, const std::string &column,
                    const std::string &value) {
    // The parser drops a leading byte-order mark, so the first header field is plain "index" and
    // the text returned here has no mark. An index without a row leaves the fields as they were.
    auto records = ParseCsv(csv);
    EXPECT_TRUE(records.ok());
    std::vector<std::string> &header = records->front().fields;
    const auto at =
        static_cast<std::size_t>(std::find(header.begin(), header.end(), column) - header.begin());
    EXPECT_LT(at, header.size()) << column;
    std::string out;
    // The header goes through the same loop and is written back unchanged, since "index" never
    // equals a number.
    for (CsvRecord &record : *records) {
        if (record.fields.front() == std::to_string(index))
            record.fields[at] = value;
        out += CsvLine(record.fields);
    }
    return out;
}

// TreasureEdit takes its texts in GBK, while the tests write them in UTF-8. This is not yet the
// form in the file, which differs by edition and comes from Stored.
ByteString Gbk(std::string_view utf8) {
    return text::Utf8ToGbk(utf8).gbk;
}

class ExportImport : public CliTest {
protected:
    // The text returned is the captured standard output, byte-order mark included. A failed export
    // is recorded but does not stop the calling test.
    std::string exportCsv(std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--format", "csv"});
        EXPECT_EQ(runOnFile("export", extra), 0) << err;
        return out;
    }

    // Writes the content into the test folder and imports it into the data file. The input path
    // goes before the extra options, and the ending of the name matters because it can tell the
    // command the format.
    int import(const std::string &name, const std::string &content,
               std::vector<std::string> extra = {}) {
        const fs::path in = m_folder / name;
        WriteBytes(in, content);
        extra.insert(extra.begin(), in.string());
        return runOnFile("import", extra);
    }

    // A backup appears only when an import really replaces the file, so its absence is the sign
    // that nothing was written.
    bool backupExists() const { return fs::exists(m_folder / "KDATA000.12T.bak"); }
};

TEST_P(ExportImport, ExportedTableImportsBackWithoutChangingAByte) {
    for (const bool all : {false, true}) {
        for (const std::string format : {"csv", "json"}) {
            SCOPED_TRACE(format + (all ? " --all" : ""));
            // The output file is named after its format, out.csv or out.json, and is then read
            // back under that same name.
            std::vector<std::string> options = {"--format", format, "-o",
                                                (m_folder / ("out." + format)).string()};
            if (all)
                options.push_back("--all");
            ASSERT_EQ(runOnFile("export", options), 0) << err;
            ASSERT_EQ(runOnFile("import", {(m_folder / ("out." + format)).string()}), 0) << err;
            EXPECT_NE(out.find("no changes"), std::string::npos) << out;
            EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
            EXPECT_FALSE(backupExists());
        }
    }
}

TEST_P(ExportImport, ExportShowsTextsValuesAndCaptionsOfUsedRecords) {
    ASSERT_EQ(runOnFile("export"), 0) << err;
    const auto json = nlohmann::json::parse(out);
    // Without --all only the used records are exported, so a place in the array is not an index:
    // the third entry is OddRecord, not record 2.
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
    // With --all the free records are listed too, so here place 2 is record 2.
    EXPECT_EQ(nlohmann::json::parse(out)[2]["name"], "");

    ASSERT_EQ(runOnFile("list"), 0) << err;
    // The whole text is compared, so the list has no header line. The columns are index, enabled,
    // name, category, grade, origin, tactic and picture; a tactic without a caption shows its
    // number, as 31 does in the last row.
    EXPECT_EQ(out, "0\t启用\t村正\t刀劍\t一等級\t日本\t無\t3\n"
                   "1\t启用\t茶碗\t茶碗\t六等級\t明国\t槍衾\t38\n"
                   "4\t未启用\t刀\t刀劍\t一等級\t日本\t31\t3\n");
}

TEST_P(ExportImport, EditedGradeAndNameReachTheFileAsTheEditorsModifyWritesThem) {
    std::string csv = exportCsv();
    csv = EditCsv(csv, 1, "grade", "6");
    csv = EditCsv(csv, 1, "grade_name", ""); // else it would contradict the number
    csv = EditCsv(csv, 1, "name", "正宗");
    ASSERT_EQ(import("edit.csv", csv), 0) << err;
    EXPECT_NE(out.find("index 1: changed grade, name"), std::string::npos) << out;

    // The same change made through ModifyTreasure. The edit carries the picture the record already
    // has, so that only the grade and the name differ from the original.
    const std::string expected = savedByEditor([&](TreasureTable &table, const CodeTables &t) {
        TreasureEdit edit;
        edit.grade = 6;
        edit.name = Gbk("正宗");
        edit.picture = table.records[1].Picture();
        ModifyTreasure(table, t, edition(), 1, edit);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));
    // Converted and filled with blanks, as the modify command stores a name.
    const std::string name = Stored(*m_tables, edition(), "正宗");
    // One record size past the header is record 1, the one edited. The converted name is shorter
    // than its field, and blanks fill the rest up to NameSize.
    EXPECT_EQ(expected.substr(HeaderSize + TreasureRecord::Size + TreasureRecord::NameOffset,
                              TreasureRecord::NameSize),
              name + std::string(TreasureRecord::NameSize - name.size(), ' '));
    EXPECT_TRUE(backupExists());
    // The backup holds the file as it was before the import, not a copy of the new one.
    EXPECT_EQ(ReadBytes(m_folder / "KDATA000.12T.bak"), m_original);
}

TEST_P(ExportImport, CaptionsStandForNumbersInEitherColumn) {
    std::string csv = exportCsv();
    // Number and caption are both given here and have to agree. Grade numbers run against the
    // captions: 10 is 一等級, 8 is 三等級 and 6 is 五等級.
    csv = EditCsv(csv, 0, "grade_name", "五等級");
    csv = EditCsv(csv, 0, "grade", "6");
    csv = EditCsv(csv, 1, "category", "香木"); // a caption in the number column
    csv = EditCsv(csv, 1, "category_name", "");
    ASSERT_EQ(import("edit.csv", csv), 0) << err;

    const std::string expected = savedByEditor([&](TreasureTable &table, const CodeTables &t) {
        TreasureEdit grade;
        grade.grade = 6;
        grade.picture = table.records[0].Picture();
        ModifyTreasure(table, t, edition(), 0, grade);
        TreasureEdit category;
        // 35 is the number that the caption 香木, written in the category column above, has to turn
        // into.
        category.category = 35;
        category.picture = table.records[1].Picture();
        ModifyTreasure(table, t, edition(), 1, category);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));
}

TEST_P(ExportImport, RowForAFreeIndexAddsATreasureThereAsTheEditorsAddDoes) {
    // Record 2 is free but holds old bytes behind its zero; the editor's add goes
    // into the first free record, which is this one.
    const std::string json = R"([{"index": 2, "enabled": 1, "name": " 正宗 ", "biography": "",
        "category": 8, "grade": "三等級", "origin": 0, "tactic": 29, "picture": 7}])";
    // The row names index 2 itself, and the grade is given as a caption where a number could
    // stand; the expected edit below spells it as 8.
    ASSERT_EQ(import("add.json", json), 0) << err;
    EXPECT_NE(out.find("index 2: added"), std::string::npos) << out;

    const std::string expected = savedByEditor([&](TreasureTable &table, const CodeTables &t) {
        TreasureEdit edit;
        edit.name = Gbk(" 正宗 ");
        edit.biography = "";
        edit.category = 8;
        edit.grade = 8;
        edit.origin = 0;
        edit.tactic = 29;
        edit.enabled = 1;
        edit.picture = 7;
        // AddTreasure chooses the record on its own and returns its index. If it were not 2, the
        // two files would differ for a reason that has nothing to do with the import.
        ASSERT_EQ(AddTreasure(table, t, edition(), edit), 2);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));

    ASSERT_EQ(runOnFile("list"), 0);
    // The name was given with a blank on either side, and the list shows it without them.
    EXPECT_NE(out.find("2\t启用\t正宗\t刀劍\t三等級\t日本\t火牛計\t7\n"), std::string::npos) << out;
}

TEST_P(ExportImport, OpaqueColumnsApplyWhenGivenAndKeepWhenLeftOut) {
    std::string csv = exportCsv();
    // Opaque columns are hexadecimal, two digits to a byte: 01020304 becomes the four bytes 1, 2,
    // 3 and 4 copied into the expected table below.
    csv = EditCsv(csv, 0, "opaque_value2", "01020304");
    csv = EditCsv(csv, 1, "reading", ""); // empty: stays as it is
    ASSERT_EQ(import("edit.csv", csv), 0) << err;
    // The line end is part of the text looked for: it proves that no second column follows
    // opaque_value2 in the list of changes.
    EXPECT_NE(out.find("index 0: changed opaque_value2\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("index 1"), std::string::npos) << out;
    const std::string expected = savedByEditor([](TreasureTable &table, const CodeTables &) {
        std::copy_n("\x01\x02\x03\x04", 4,
                    table.records[0].bytes().begin() + TreasureRecord::OpaqueValue2Offset);
    });
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));
}

TEST_P(ExportImport, DryRunListsTheChangesAndWritesNothing) {
    // The caption is emptied along with the new number, because the old caption would contradict
    // it and the import would fail for that instead.
    const std::string csv = EditCsv(EditCsv(exportCsv(), 4, "grade", "1"), 4, "grade_name", "");
    ASSERT_EQ(import("edit.csv", csv, {"--dry-run"}), 0) << err;
    EXPECT_NE(out.find("index 4: changed grade"), std::string::npos) << out;
    EXPECT_NE(out.find("dry run"), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    EXPECT_FALSE(backupExists());
}

TEST_P(ExportImport, ByteOrderMarkBeforeJsonOfAnyNameIsSkipped) {
    // Editors on Windows save UTF-8 with a byte-order mark, and the name need not
    // tell the format; the content then does, after the mark.
    ASSERT_EQ(runOnFile("export"), 0) << err;
    // The file name ends in .txt, so only the content can show that this is JSON.
    ASSERT_EQ(import("edit.txt", "\xEF\xBB\xBF" + out), 0) << err;
    EXPECT_NE(out.find("no changes"), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
}

TEST_P(ExportImport, ExportNeverWritesOverTheGameFileAndSaysWhyAWriteFails) {
    // -o given the game file itself, by its own name or another: refused, untouched.
    fs::create_directory(m_folder / "sub");
    // The second path goes down into "sub" and up again, so it names the same file with different
    // text; comparing the path strings would miss it. The folder has to exist for that path to
    // resolve.
    for (const fs::path &out : {m_dataFile, m_folder / "sub" / ".." / m_dataFile.filename()}) {
        SCOPED_TRACE(out.string());
        EXPECT_EQ(runOnFile("export", {"-o", out.string()}), 2);
        EXPECT_NE(err.find("is the edit-data file"), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }

    // A place that cannot be written: nothing was written (4), no bad data (1).
    const fs::path nowhere = m_folder / "missing" / "out.json";
    // The folder "missing" is never created, so opening the output fails with ENOENT, and the
    // message has to carry the system's own words for it.
    EXPECT_EQ(runOnFile("export", {"-o", nowhere.string()}), 4);
    EXPECT_NE(err.find(nowhere.filename().string() + "\" cannot be written: "), std::string::npos)
        << err;
    EXPECT_NE(err.find(std::strerror(ENOENT)), std::string::npos) << err;
}

TEST_P(ExportImport, ImportMergesAnotherProgramsChangeToOtherTreasuresAndRefusesTheSame) {
    const std::string csv = EditCsv(exportCsv(), 0, "picture", "7");
    // The low byte of record 0's picture, a two-byte number with the low byte first.
    const std::size_t pictureByte = HeaderSize + TreasureRecord::PictureOffset;

    // Another program changes a record the import does not name while it runs: both
    // changes are kept, and the other program's version is the backup.
    std::string changed = m_original;
    const std::size_t otherByte = HeaderSize + 50 * TreasureRecord::Size;
    // The exclusive or with a value other than zero changes the byte whatever it held, so record
    // 50 is sure to differ from what the import read.
    changed[otherByte] = static_cast<char>(changed[otherByte] ^ 0x5A);
    betweenReadAndWrite = [&] { WriteBytes(m_dataFile, changed); };
    ASSERT_EQ(import("in.csv", csv), 0) << err;
    EXPECT_NE(out.find("merged with another program's changes to 1 treasure"), std::string::npos)
        << out;
    EXPECT_EQ(ReadBytes(m_dataFile)[otherByte], changed[otherByte]);
    EXPECT_EQ(ReadBytes(m_dataFile)[pictureByte], '\x07');
    // The backup is the file found at the moment of writing, with the other program's change in
    // it, not the one the import read at first.
    EXPECT_TRUE(SameBytes(ReadBytes(m_folder / "KDATA000.12T.bak"), changed));

    // The same treasure changed by both: refused, named, nothing written.
    const std::string merged = ReadBytes(m_dataFile);
    std::string same = merged;
    // Sets the high byte, which makes the other program's picture 7 + 256 = 263 while the import
    // wants 9. Both now change record 0, and there is no way to keep both.
    same[pictureByte + 1] = '\x01';
    const std::string again = EditCsv(exportCsv(), 0, "picture", "9");
    betweenReadAndWrite = [&] { WriteBytes(m_dataFile, same); };
    EXPECT_EQ(import("in.csv", again), ExitBusy);
    EXPECT_NE(err.find("changed on the disk"), std::string::npos) << err;
    EXPECT_NE(err.find("(index 0)"), std::string::npos) << err;
    // The other program's version stays, down to the byte.
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), same));
}

TEST_P(ExportImport, CsvBeginsWithAByteOrderMarkSoSpreadsheetsReadItAsUtf8) {
    const std::string mark = "\xEF\xBB\xBF";
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    // Three bytes of mark and the six characters of "index," open the output.
    EXPECT_EQ(out.substr(0, mark.size() + 6), mark + "index,");
    const std::string printed = out;
    const fs::path file = m_folder / "out.csv";
    ASSERT_EQ(runOnFile("export", {"--format", "csv", "-o", file.string()}), 0) << err;
    // Writing to a file with -o gives the same bytes as printing, mark included.
    EXPECT_EQ(ReadBytes(file), printed);
    // JSON has no byte-order mark (RFC 8259).
    ASSERT_EQ(runOnFile("export"), 0) << err;
    EXPECT_EQ(out.front(), '[');
}

TEST_P(ExportImport, AFileEmptiedOrRemovedDuringTheImportIsWrittenBackAndSaidSo) {
    const std::string csv = EditCsv(exportCsv(), 0, "picture", "7");
    // The table as the editor would save it; the game's bytes after it went with the
    // file.
    const std::string expected = savedByEditor([](TreasureTable &table, const CodeTables &) {
                                     table.records[0].setPicture(7);
                                 }).substr(0, TableBytes);
    struct Case {
        const char *name;
        std::function<void()> change;
        const char *said;
    };
    const Case cases[] = {
        {"emptied", [&] { WriteBytes(m_dataFile, ""); },
         "which another program had emptied: its treasures were written back"},
        {"removed", [&] { fs::remove(m_dataFile); },
         "which another program had removed: it was written anew"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases end with a rewritten file, so each starts again from the original table and
        // without a backup. The CSV exported before the loop then fits every time.
        WriteBytes(m_dataFile, m_original);
        fs::remove(m_folder / "KDATA000.12T.bak");
        betweenReadAndWrite = c.change;
        ASSERT_EQ(import("in.csv", csv), 0) << err;
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));
    }
}

// Whatever stops the write, the exit code says of what kind it was, and what to do.
TEST_P(ExportImport, ExitCodesFollowTheKindOfWhatStoppedTheWrite) {
    // Exported before any obstacle is set up, so that the import is the step that meets it.
    const std::string csv = EditCsv(exportCsv(), 0, "picture", "7");
    struct Case {
        const char *name;
        std::function<void()> make, undo;
        int code;
        std::string says;
    };
    const fs::path backup = m_folder / "KDATA000.12T.bak";
    // Each obstacle stops the write at a different place, the backup or the file itself, yet both
    // give the same exit code. Only the message tells them apart.
    const Case cases[] = {
        {"a folder at the backup's name", [&] { fs::create_directory(backup); },
         [&] { fs::remove(backup); }, ExitNotWritten, "KDATA000.12T.bak\": it is in the way"},
        {"the file marked read-only",
         [&] { fs::permissions(m_dataFile, fs::perms::owner_write, fs::perm_options::remove); },
         [&] { fs::permissions(m_dataFile, fs::perms::owner_write, fs::perm_options::add); },
         ExitNotWritten, "(give yourself write permission"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // These checks do not end the test when they fail, so undo still runs and the next case
        // does not inherit this one's obstacle.
        EXPECT_EQ(import("in.csv", csv), c.code) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
        c.undo();
    }
}

// Every test of this fixture runs once for each edition, because names and captions are stored
// differently in the two.
INSTANTIATE_TEST_SUITE_P(Editions, ExportImport,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

// Files that are not what the command line takes them for: warned on when read,
// never written without --force.
class SuspiciousFile : public ::testing::Test, protected CliRunner {
protected:
    void SetUp() override { m_folder = TestFolder("treasure-cli-"); }
    void TearDown() override {
        std::error_code ec;
        // With an error code given, a folder that cannot be removed does not throw out of the
        // teardown.
        fs::remove_all(m_folder, ec);
    }
    fs::path m_folder;
};

// Builds a valid picture archive of three pictures in one colour each, 100 by 100 or 10000 pixels.
// It is a well-formed file of the wrong kind, not a damaged one.
std::string ArchiveBytes() {
    std::vector<ArchivePicture> pictures;
    for (std::uint32_t colour : {0x102030u, 0x405060u, 0x708090u})
        pictures.push_back(MakeArchivePicture(100, 100, std::vector<std::uint32_t>(10000, colour)));
    const std::vector<std::uint8_t> bytes = WritePictureArchive(pictures);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(SuspiciousFile, IsWarnedOnByListAndExportAndNotImportedWithoutForce) {
    const std::shared_ptr<const CodeTables> chinese = LoadedTables(Edition::Chinese);
    struct Case {
        const char *name;
        std::string bytes;
        const char *edition;
        const char *why;
    };
    const Case cases[] = {
        {"Chinese file, Japanese edition", SampleEditData(*chinese, Edition::Chinese), "ja",
         "the Japanese edition cannot read"},
        {"picture archive", ArchiveBytes(), "zh", "header"},
        {"text", "index,name\r\n0,x\r\n", "ja", "header"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = m_folder / "KDATA000.12T";
        WriteBytes(file, c.bytes);
        for (const char *command : {"list", "export"}) {
            // Reading only warns: the command still succeeds with exit code 0, and the reason goes
            // to the error output, apart from the data.
            EXPECT_EQ(run({command, "--edition", c.edition, file.string()}), 0) << err;
            EXPECT_NE(err.find("warning"), std::string::npos) << err;
            EXPECT_NE(err.find(c.why), std::string::npos) << err;
        }
        // --all is needed for a row with index 99 to exist; the edit below relies on it.
        ASSERT_EQ(run({"export", "--edition", c.edition, file.string(), "--format", "csv", "--all",
                       "-o", (m_folder / "all.csv").string()}),
                  0);
        // The changed name gives the import something to save, so the refusal is not mistaken for
        // a run that found no changes.
        const std::string csv = EditCsv(ReadBytes(m_folder / "all.csv"), 99, "name", "刀");
        WriteBytes(m_folder / "in.csv", csv);
        // An empty word stands for no option. A dry run is refused as well, although it would
        // write nothing.
        for (const char *dryRun : {"", "--dry-run"}) {
            std::vector<std::string> words = {"import", "--edition", c.edition, file.string(),
                                              (m_folder / "in.csv").string()};
            if (*dryRun)
                words.push_back(dryRun);
            EXPECT_EQ(run(words), 1);
            EXPECT_NE(err.find("--force"), std::string::npos) << err;
            EXPECT_EQ(ReadBytes(file), c.bytes);
            EXPECT_FALSE(fs::exists(m_folder / "KDATA000.12T.bak"));
        }
        // All cases use the same path, so a lock file left there is cleared before the next one.
        fs::remove(m_folder / "KDATA000.12T.lock");
    }
}

TEST_F(SuspiciousFile, ForcedImportGivesTheReadingFillerOnlyToEmptyNameFields) {
    // The other edition's treasures keep every byte; only the added record, which
    // was empty, gets the filler.
    const std::shared_ptr<const CodeTables> chinese = LoadedTables(Edition::Chinese);
    const std::string bytes = SampleEditData(*chinese, Edition::Chinese);
    const fs::path file = m_folder / "KDATA000.12T";
    WriteBytes(file, bytes);
    ASSERT_EQ(run({"export", "--edition", "ja", file.string(), "--format", "csv", "--all", "-o",
                   (m_folder / "all.csv").string()}),
              0);
    // The inner call sets the name and the outer one the grade, both in row 99, so a single record
    // is changed by the input.
    WriteBytes(
        m_folder / "in.csv",
        EditCsv(EditCsv(ReadBytes(m_folder / "all.csv"), 99, "name", "刀"), 99, "grade", "1"));
    ASSERT_EQ(run({"import", "--edition", "ja", file.string(), (m_folder / "in.csv").string(),
                   "--force"}),
              0)
        << err;
    const std::string saved = ReadBytes(file);
    ASSERT_EQ(saved.size(), bytes.size());
    // Cuts one whole record out of a file's bytes; record 0 starts right after the header.
    const auto record = [](const std::string &file, int index) {
        return file.substr(HeaderSize + static_cast<std::size_t>(index) * TreasureRecord::Size,
                           TreasureRecord::Size);
    };
    // Stops at 98, because record 99 is the one the import fills.
    for (int index = 0; index < 99; ++index) {
        const std::string before = record(bytes, index);
        // A name is empty when it holds nothing but blanks and zeros. The length 2 is needed:
        // without it the string would end at the zero and hold only the blank.
        const bool emptyName = before.substr(TreasureRecord::NameOffset, TreasureRecord::NameSize)
                                   .find_first_not_of(std::string(" \0", 2)) == std::string::npos;
        // Records with an empty name are left out of the comparison, since those are the ones that
        // may receive the filler.
        if (!emptyName) {
            EXPECT_EQ(record(saved, index), before) << index;
        }
    }
    // Without this check the test would also pass for an import that changed nothing.
    EXPECT_NE(record(saved, 99), record(bytes, 99));
}

} // namespace
} // namespace treasure::cli::testing
