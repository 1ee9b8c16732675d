#include "cli/command_line.h"
#include "cli/csv.h"
#include "cli/import_source.h"
#include "cli_fixture.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace treasure::cli::testing {
namespace {

// One refused import. `content` gets the whole exported CSV and returns the whole file to import,
// so a case may edit the export, append to it, or ignore it and build JSON. The extension in
// `file` goes with the format of the content.
struct BadImport {
    const char *what;
    std::string file;                                           // name of the import file
    std::function<std::string(const std::string &csv)> content; // from the exported CSV
    std::vector<std::string> messages; // each must appear in the error output
};

// The exported CSV with one line's text replaced.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
    // Just the first match is replaced, which is the sample's first row when the text occurs in
    // several.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // A text that is not found has already failed the test above; the check keeps `replace` from
    // throwing on `npos`, so the remaining cases still run.
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The CSV line of record `index` as export writes it.
std::string Line(const std::string &csv, int index) {
    // The line break in front ties the number to the start of a row: "0," alone would also match
    // inside "10,". It works for the first record too, because the header ends in a line break;
    // the 2 added below steps over it.
    const std::string start = "\r\n" + std::to_string(index) + ",";
    const std::size_t at = csv.find(start) + 2;
    // The row's own line break is part of the result, so the row can be appended to the export as
    // a complete line.
    return csv.substr(at, csv.find("\r\n", at) + 2 - at);
}

// Adds nothing to the fixture; the separate name lets these tests be instantiated for both
// editions at the end.
class ImportChecks : public CliTest {};

TEST_P(ImportChecks, EveryProblemIsNamedAndNothingIsWritten) {
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const std::string csv = out;
    const std::string header = csv.substr(0, csv.find("\r\n") + 2);
    const std::string row0 = Line(csv, 0);

    const std::vector<BadImport> cases = {
        {"invalid UTF-8",
         "in.csv",
         [](const std::string &c) { return Replace(c, "村正", "\xE6\x9D"); },
         {"in.csv, line 2: not valid UTF-8"}},
        {"a misspelt column",
         "in.csv",
         [](const std::string &c) { return Replace(c, ",grade,", ",grad,"); },
         {"unknown column \"grad\""}},
        {"a duplicated index",
         "in.csv",
         [&](const std::string &c) { return c + row0; },
         {"row 4 (line 5), field \"index\": 0 is also the index of row 1"}},
        {"numbers out of range",
         "in.csv",
         [](const std::string &c) {
             return Replace(Replace(c, "0,1,村正,名刀。,8,10,0,34,3,刀劍,一等級,日本,無,",
                                    "0,1,村正,名刀。,36,11,3,31,39,,,,,"),
                            "\r\n4,2,", "\r\n4,5,");
         },
         {"row 1 (line 2), field \"category\": 36 is out of range: 0 to 35",
          "field \"grade\": 11 is out of range: 1 to 10",
          "field \"origin\": 3 is out of range: 0 to 2",
          "field \"tactic\": 31 is out of range: 0 to 29 or 34",
          "field \"picture\": 39 is out of range: 0 to 38",
          "row 3 (line 4), field \"enabled\": 5 is out of range"}},
        {"a name too long",
         "in.csv",
         [](const std::string &c) { return Replace(c, "村正", "村正村正村正村正"); },
         {"row 1 (line 2), field \"name\": is 16 bytes in", "the field holds 15"}},
        {"a character GBK lacks",
         "in.csv",
         [](const std::string &c) { return Replace(c, "名刀。", "名刀한"); },
         {"field \"biography\": the", "edition cannot store 한"}},
        {"an emptied name",
         "in.csv",
         [](const std::string &c) { return Replace(c, "村正", "  "); },
         {"field \"name\": is empty; a treasure needs a name"}},
        {"a name of ideographic blanks",
         "in.csv",
         [](const std::string &c) { return Replace(c, "村正", "\u3000 \u3000"); },
         {"field \"name\": is empty; a treasure needs a name"}},
        {"a caption that is none",
         "in.csv",
         [](const std::string &c) { return Replace(c, ",一等級,", ",超等級,"); },
         {"field \"grade_name\": \"超等級\" is not a caption"}},
        {"number and caption both changed and different",
         "in.csv",
         [](const std::string &c) {
             return Replace(Replace(c, "0,1,村正,名刀。,8,10,", "0,1,村正,名刀。,8,3,"), ",一等級,",
                            ",五等級,");
         },
         {"field \"grade_name\": \"五等級\" stands for 6 but \"grade\" gives 3"}},
        // Taking whichever of the two differs from the file would flip the value back
        // at the next import of the same file.
        {"number changed, caption left as exported",
         "in.csv",
         [](const std::string &c) {
             return Replace(c, "0,1,村正,名刀。,8,10,", "0,1,村正,名刀。,8,9,");
         },
         {"row 1 (line 2), field \"grade_name\": \"一等級\" stands for 10 but \"grade\" gives 9; "
          "give both alike, or leave \"grade_name\" empty"}},
        {"caption changed, number left as exported",
         "in.json",
         [](const std::string &) {
             return std::string(R"([{"index": 0, "enabled": 1, "name": "村正", "biography": "",
                 "category": 8, "grade": 10, "grade_name": "五等級", "origin": 0, "tactic": 34,
                 "picture": 3}])");
         },
         {"in.json, row 1, field \"grade_name\": \"五等級\" stands for 6 but \"grade\" gives 10"}},
        {"every problem of one row",
         "in.csv",
         [](const std::string &c) {
             return Replace(Replace(c, ",一等級,", ",超等級,"), "村正", "村正村正村正村正");
         },
         {"field \"grade_name\": \"超等級\" is not a caption", "field \"name\": is 16 bytes"}},
        {"a row short of fields",
         "in.csv",
         [&](const std::string &c) { return c + "7,1\r\n"; },
         {"row 4 (line 5): 2 fields, the header has 17"}},
        {"an index out of range",
         "in.csv",
         [&](const std::string &c) { return c + "100" + row0.substr(1); },
         {"field \"index\": 100 is out of range: 0 to 99"}},
        {"hex of the wrong length",
         "in.csv",
         [](const std::string &c) {
             return Replace(c, "10171e252c333a41484f565d646b7279", "1017");
         },
         {"field \"opaque_text\": expected 32 hex digits"}},
        {"an unclosed quote",
         "in.csv",
         [](const std::string &c) { return c + "\"5,"; },
         {"in.csv, line 5: a quoted field is never closed"}},
        {"more rows than a table holds",
         "in.csv",
         [&](const std::string &c) {
             std::string many = header;
             for (int i = 0; i < 101; ++i)
                 many += std::to_string(i) + row0.substr(1);
             (void)c;
             return many;
         },
         {"in.csv, line 102: more than 101 records"}},
        {"JSON with more rows than a table holds",
         "in.json",
         [](const std::string &) {
             std::string many = "[";
             for (int i = 0; i < 101; ++i)
                 many += "{},";
             return many + "{}]";
         },
         {"in.json: more than 100 rows; a treasure table holds 100"}},
        // The load writes the filler back into a record without a name: the reading
        // would be lost, and the same file would change it again at every import.
        {"a reading for a record without a name",
         "in.json",
         [](const std::string &) {
             return R"([{"index": 7, "enabled": 0, "name": "", "biography": "", "category": 0,
                 "grade": 0, "origin": 0, "tactic": 0, "picture": 0, "reading": ")" +
                    std::string(TreasureRecord::ReadingSize * 2, '1') + "\"}]";
         },
         {"in.json, row 1, field \"reading\": a record without a name keeps the reading "
          "filler"}},
        {"JSON that is not",
         "in.json",
         [](const std::string &) { return std::string("[{\"index\": 0,]"); },
         {"in.json: not valid JSON"}},
        {"JSON nested too deep",
         "in.json",
         [](const std::string &) { return std::string(100000, '[') + std::string(100000, ']'); },
         {"in.json: not valid JSON", "nest deeper"}},
        {"JSON with a field given twice",
         "in.json",
         [](const std::string &) {
             return std::string(R"([{"index": 0, "enabled": 1, "name": "村正", "biography": "",
                 "category": 8, "grade": 10, "origin": 0, "tactic": 34, "picture": 3,
                 "grade": 3}])");
         },
         {"in.json, row 1: field \"grade\" appears twice"}},
        {"JSON rows without an index and of the wrong kind",
         "in.json",
         [](const std::string &) {
             return std::string(R"([{"index": 0, "enabled": 1, "name": "村正", "biography": "",
                 "category": 8.5, "grade": true, "origin": 0, "tactic": 34}, 7,
                 {"name": "無番"}])");
         },
         {"row 1, field \"category\": not a whole number", "row 1, field \"grade\": must be a",
          "row 2: expected an object", "row 3: field \"index\" is missing"}},
    };

    for (const BadImport &c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path in = m_folder / c.file;
        WriteBytes(in, c.content(csv));
        EXPECT_EQ(runOnFile("import", {in.string()}), 1);
        for (const std::string &message : c.messages)
            EXPECT_NE(err.find(message), std::string::npos) << message << "\nin:\n" << err;
        EXPECT_NE(err.find("was not changed"), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
        EXPECT_FALSE(fs::exists(m_folder / "KDATA000.12T.bak"));
    }
}

TEST_P(ImportChecks, TextsTheEditionCannotStoreAreRefused) {
    // GBK holds both, but the Japanese conversion drops one-byte letters and Big5
    // has no kana: each edition names its own loss.
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const std::string csv = out;
    const std::string text = edition() == Edition::Japanese ? "Masamune" : "村あ";
    WriteBytes(m_folder / "in.csv", Replace(csv, "村正", text));
    EXPECT_EQ(runOnFile("import", {(m_folder / "in.csv").string()}), 1);
    EXPECT_NE(
        err.find("field \"name\": " +
                 std::string(edition() == Edition::Japanese ? "the Japanese" : "the Chinese") +
                 " edition cannot store"),
        std::string::npos)
        << err;
    // Half-width letters come with the full-width forms the edition stores.
    if (edition() == Edition::Japanese) {
        EXPECT_NE(err.find("; try their full-width forms: Ｍ ａ"), std::string::npos) << err;
    }
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));

    // 铀 is 鈾, and neither has a code in Shift-JIS: the refusal names what was typed.
    if (edition() == Edition::Japanese) {
        WriteBytes(m_folder / "in.csv", Replace(csv, "村正", "铀"));
        EXPECT_EQ(runOnFile("import", {(m_folder / "in.csv").string()}), 1);
        EXPECT_NE(err.find("cannot store 鈾 (from 铀)"), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }

    // A refused character's variants that the edition stores are named, its own forms
    // first: 麺 for the Japanese edition's 麵, 劍 for the Chinese edition's 剣.
    const bool japanese = edition() == Edition::Japanese;
    WriteBytes(m_folder / "in.csv", Replace(csv, "村正", japanese ? "麵条" : "刀剣"));
    EXPECT_EQ(runOnFile("import", {(m_folder / "in.csv").string()}), 1);
    EXPECT_NE(err.find(japanese ? "cannot store 麵; in place of 麵 it can store 麺, 面 or 麪"
                                : "cannot store 剣; in place of 剣 it can store 劍"),
              std::string::npos)
        << err;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
}

// Only the index is needed: what a row leaves out stays as it is, and a new treasure
// takes for it what the window's add gives.
TEST_P(ImportChecks, LeftOutColumnsChangeNothing) {
    const fs::path in = m_folder / "in.csv";
    WriteBytes(in, std::string("index,grade\r\n0,5\r\n"));
    ASSERT_EQ(runOnFile("import", {in.string()}), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\n')), "index 0: changed grade");
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const std::string afterGrade = out;

    WriteBytes(in, std::string("index,name\r\n7,新刀\r\n"));
    ASSERT_EQ(runOnFile("import", {in.string()}), 0) << err;
    EXPECT_EQ(out.rfind("index 7: added", 0), 0u) << out;
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    EXPECT_NE(out.find("\r\n7,0,新刀,,0,10,0,34,0,茶入,一等級,日本,無,"), std::string::npos) << out;
    // Every other row as it was.
    for (std::size_t start = 0, end; (end = afterGrade.find("\r\n", start)) != std::string::npos;
         start = end + 2)
        EXPECT_NE(out.find(afterGrade.substr(start, end + 2 - start)), std::string::npos);
}

TEST_P(ImportChecks, TextsTheJapaneseEditionWouldChangeAreRefusedWhereBig5KeepsThem) {
    // The Japanese conversion drops every one-byte character, control characters too:
    // a name of a tab or a line break alone would be stored as blanks, and the treasure
    // would leave the list at the next load; a line break or an ESC inside a text would
    // vanish while the import said it was stored. Big5 keeps such bytes, the treasure
    // stays listed, and the list shows them as escapes.
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const std::string csv = out;
    struct Case {
        const char *what;
        std::string name; // as a CSV field
        std::string biography;
        std::vector<std::string> japanese; // messages
        std::string listedByBig5;
    };
    const std::string nothing =
        "field \"name\": holds nothing the Japanese edition can store; a treasure needs a name";
    const Case cases[] = {
        {"a tab alone", "\t", "名刀。", {nothing}, "\\t"},
        {"a line break alone", "\"\r\n\"", "名刀。", {nothing}, "\\r\\n"},
        {"a line break in a name, an ESC and a DEL in a biography",
         "\"村\n正\"",
         "名刀\x1b。\x7f",
         {"field \"name\": holds control characters that the Japanese edition would drop: \\n",
          "field \"biography\": holds control characters that the Japanese edition would drop: "
          "\\x1b \\x7f"},
         "村\\n正"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_dataFile, m_original);
        WriteBytes(m_folder / "in.csv",
                   Replace(Replace(csv, "村正", c.name), "名刀。", c.biography));
        const int code = runOnFile("import", {(m_folder / "in.csv").string()});
        if (edition() == Edition::Japanese) {
            EXPECT_EQ(code, 1);
            for (const std::string &message : c.japanese)
                EXPECT_NE(err.find("row 1 (line 2), " + message), std::string::npos) << err;
            EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
        } else {
            ASSERT_EQ(code, 0) << err;
            ASSERT_EQ(runOnFile("list"), 0) << err;
            EXPECT_EQ(out.substr(0, out.find('\n')),
                      "0\t启用\t" + c.listedByBig5 + "\t刀劍\t一等級\t日本\t無\t3");
        }
        EXPECT_EQ(err.find('\x1b'), std::string::npos);
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
    }
}

TEST_P(ImportChecks, AHugeFileIsRefusedBeforeItIsRead) {
    const fs::path in = m_folder / "huge.csv";
    {
        std::ofstream file(in, std::ios::binary);
        file.seekp(static_cast<std::streamoff>(MaxImportBytes));
        file.put('\n');
    }
    EXPECT_EQ(runOnFile("import", {in.string()}), 1);
    EXPECT_NE(err.find("an import file may hold at most"), std::string::npos) << err;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
}

TEST_P(ImportChecks, AnEmptyOrZeroFileIsNotWrittenWithoutForce) {
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const fs::path in = m_folder / "in.csv";
    WriteBytes(in, out);
    for (const std::string &content : {std::string(), std::string(500, '\0')}) {
        SCOPED_TRACE(content.size());
        WriteBytes(m_dataFile, content);
        EXPECT_EQ(runOnFile("import", {in.string()}), 1);
        EXPECT_NE(err.find("it is empty or holds only zero bytes"), std::string::npos) << err;
        EXPECT_EQ(ReadBytes(m_dataFile), content);
    }
}

// A file that is not there is no bad data: it exits as "not read" (4), not as 1.
TEST_P(ImportChecks, MissingFilesExitAsNotReadNotCrashes) {
    EXPECT_EQ(runOnFile("import", {(m_folder / "none.csv").string()}), 4);
    EXPECT_NE(err.find("none.csv\" cannot be read: "), std::string::npos) << err;

    EXPECT_EQ(run({"list", "--edition", editionWord(), (m_folder / "none.12T").string()}), 4);
    EXPECT_NE(err.find("none.12T\" is not an edit-data file: no such file"), std::string::npos)
        << err;
    EXPECT_FALSE(fs::exists(m_folder / "none.12T"));
}

#ifndef _WIN32
TEST(ImportFile, OneThatCannotBeOpenedIsNamedWithTheReason) {
    const fs::path folder = TestFolder("treasure-cli-");
    const fs::path in = folder / "in.csv";
    WriteBytes(in, "index,enabled,name,biography,category,grade,origin,tactic,picture\n");
    // The file itself reads, and one that is not there gives its reason. (These first
    // reads also let the sanitizers check the types they use once; below they could
    // not, having no descriptor for it.)
    EXPECT_EQ(ReadImportFile(in).problems.size(), 0u);
    EXPECT_EQ(ReadImportFile(folder / "none.csv").unreadable->kind, ErrorKind::NotFound);
    // With no file descriptor left, the open fails after the size was read, as for a
    // file the user may not read (which an administrator running the tests could).
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit none = old;
    none.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const ImportSource source = ReadImportFile(in);
    setrlimit(RLIMIT_NOFILE, &old);
    fs::remove_all(folder);

    EXPECT_TRUE(source.problems.empty());
    ASSERT_TRUE(source.unreadable);
    EXPECT_EQ(source.unreadable->kind, ErrorKind::Io);
    EXPECT_EQ(source.unreadable->reason, std::strerror(EMFILE));
    EXPECT_EQ(source.unreadable->message,
              "\"" + in.string() + "\" cannot be read: " + std::strerror(EMFILE));
}
#endif

// An archive named with --archive that cannot be opened is said, with what is wrong
// with it, and stops the import: the pictures would be checked against another set.
TEST_P(ImportChecks, AnArchiveNamedThatCannotBeUsedIsSaidAndNothingIsWritten) {
    const fs::path in = m_folder / "in.csv";
    WriteBytes(in, "index,picture\r\n0,2\r\n");
    WriteBytes(m_folder / "garbage.N12", "TEST");
    struct Case {
        const char *name;
        fs::path archive;
        int code;
        std::string says;
    };
    std::vector<Case> cases = {
        {"missing", m_folder / "none.N12", ExitNotWritten, "none.N12"},
        {"garbage", m_folder / "garbage.N12", ExitBadData, "garbage.N12"},
        {"a folder", m_folder, ExitBadData, "a folder, not a file"},
    };
#ifndef _WIN32
    ASSERT_EQ(::mkfifo((m_folder / "pipe.N12").c_str(), 0600), 0);
    cases.push_back(
        {"a pipe", m_folder / "pipe.N12", ExitBadData, "a pipe or a device, not a file"});
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runOnFile("import", {in.string(), "--archive", c.archive.string()}), c.code);
        EXPECT_NE(err.find("--archive: "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_NE(err.find("(name the game's Grp\\KAhou.N12, or a copy of it)"), std::string::npos)
            << err;
        EXPECT_TRUE(out.empty()) << out;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
}

#ifndef _WIN32
// Files that are not what they should be, each named with what to do instead of the
// system's bare reason ("Operation not supported", or "no such file" for a folder
// the user may not read).
TEST_P(ImportChecks, FilesThatAreNotWhatTheyShouldBeAreNamedWithWhatToDo) {
    const fs::path pipe = m_folder / "KAhou.N12";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path closed = m_folder / "closed";
    fs::create_directories(closed);
    fs::copy_file(m_dataFile, closed / "KDATA000.12T");
    struct Case {
        const char *name;
        std::vector<std::string> words;
        int code;
        std::string says;
        std::string never;
        bool asOrdinaryUser = false;
    };
    const std::string out = (m_folder / "out").string();
    const Case cases[] = {
        {"a pipe as the archive",
         {"pictures", pipe.string(), out},
         1,
         "it is a pipe or a device, not a file",
         "not supported"},
        {"a folder as the archive",
         {"pictures", m_folder.string(), out},
         1,
         "it is a folder, not a file",
         "not supported"},
        {"a folder as the edit-data file",
         {"list", "--edition", editionWord(), closed.string()},
         1,
         "is not an edit-data file: it is a folder",
         "no such file"},
        {"a file that is not there",
         {"list", "--edition", editionWord(), (m_folder / "none.12T").string()},
         4,
         "no such file; check the path",
         "cannot be read"},
        {"a folder the user may not read",
         {"list", "--edition", editionWord(), (closed / "KDATA000.12T").string()},
         4,
         "read permission",
         "no such file",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asOrdinaryUser) {
            EXPECT_EQ(run(c.words), c.code) << err;
            EXPECT_NE(err.find(c.says), std::string::npos) << err;
            EXPECT_EQ(err.find(c.never), std::string::npos) << err;
            continue;
        }
        ::chmod(closed.c_str(), 0700);
        const bool held = HoldsForAnOrdinaryUser([&] {
            return run(c.words) == c.code && err.find(c.says) != std::string::npos &&
                   err.find(c.never) == std::string::npos;
        });
        ::chmod(closed.c_str(), 0755);
        EXPECT_TRUE(held);
    }
}
#endif

// Runs each parameterized test twice; the value is what `edition()` tells the tests apart by.
INSTANTIATE_TEST_SUITE_P(Editions, ImportChecks,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
