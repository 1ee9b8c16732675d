#include "cli/import_source.h"
#include "cli_fixture.h"

#include <algorithm>

namespace treasure::cli::testing {
namespace {

class ImportLimits : public CliTest {
protected:
    int import(const std::string &name, const std::string &content) {
        WriteBytes(m_folder / name, content);
        return runOnFile("import", {(m_folder / name).string()});
    }

    // The exported CSV of the sample.
    std::string exportCsv() {
        EXPECT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
        return out;
    }
};

std::size_t Lines(const std::string &text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Adds whole units while they fit, so the result may be shorter than `bytes` but never longer: a
// 3-byte unit and 10 bytes give 9. No unit is cut in half, which would change the problem a case
// is built for.
std::string Repeat(std::string_view unit, std::size_t bytes) {
    std::string text;
    text.reserve(bytes);
    while (text.size() + unit.size() <= bytes)
        text += unit;
    return text;
}

// Files as large as an import may be, built to make as many problems as they can:
// each must be answered at once, in a few lines, and leave the file alone.
TEST_P(ImportLimits, AFileAtTheSizeLimitIsAnsweredQuicklyInAFewLines) {
    const std::string header = exportCsv().substr(0, out.find("\r\n") + 2);
    struct Case {
        const char *what;
        const char *name;
        std::string content;
        const char *message;
    };
    const Case cases[] = {
        {"commas on one line", "in.csv", std::string(MaxImportBytes, ','),
         "in.csv, line 1: more than 64 fields"},
        {"lines of commas", "in.csv", Repeat(",,,,,,,,,,,,,,,,\n", MaxImportBytes),
         "more than 101 records"},
        {"rows of commas after a header", "in.csv",
         header + Repeat(",,,,,,,,,,,,,,,,\r\n", MaxImportBytes - header.size()),
         "more than 101 records"},
        {"one object of many keys", "in.json",
         "[{" + Repeat("\"k\":1,", MaxImportBytes - 8) + "\"k\":1}]",
         "in.json, row 1: more than 64 fields"},
        {"objects of a few keys", "in.json",
         "[" + Repeat("{\"a\":1,\"b\":2},", MaxImportBytes - 8) + "{}]", "more than 100 rows"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.content.size(), MaxImportBytes);
        EXPECT_EQ(import(c.name, c.content), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err.substr(0, 2000);
        EXPECT_LE(Lines(err), 52u) << err.substr(0, 2000);
        EXPECT_LT(err.size(), 16u * 1024) << err.substr(0, 2000);
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
}

TEST_P(ImportLimits, FiftyProblemsAreListedThenTheirCount) {
    const std::string csv = exportCsv();
    const std::string header = csv.substr(0, csv.find("\r\n") + 2);
    const std::string row0 =
        csv.substr(header.size(), csv.find("\r\n", header.size()) + 2 - header.size());
    // Each row of its own index, each with a grade that is no number.
    std::string rows = header;
    // Exactly 100 rows with indices 0 to 99: the most a table holds, so neither the row limit nor
    // a repeated index adds a problem.
    for (int index = 0; index < 100; ++index) {
        std::string row = std::to_string(index) + row0.substr(1);
        // Turns grade 10 into "x". The caption stays in the row but adds no problem of its own, so
        // 100 rows make 100 problems.
        row.replace(row.find(",8,10,"), 6, ",8,x,");
        rows += row;
    }
    EXPECT_EQ(import("in.csv", rows), 1);
    std::size_t listed = 0;
    for (std::size_t at = err.find("field \"grade\""); at != std::string::npos;
         at = err.find("field \"grade\"", at + 1))
        ++listed;
    EXPECT_EQ(listed, 50u) << err;
    // 100 problems less the 50 listed leave 50; the closing line still gives the full total.
    EXPECT_NE(err.find("\n... and 50 more\ntreasure-cli: 100 problems;"), std::string::npos) << err;
}

// What an input holds is shown, not passed on: a zero byte in a message cuts it short
// for many readers, an ESC starts a terminal command, a line break fakes a message.
TEST_P(ImportLimits, InputBytesInMessagesAreEscaped) {
    const std::string csv = exportCsv();
    struct Case {
        const char *what;
        const char *name;
        std::string content;
        std::string message;
    };
    const Case cases[] = {
        {"a zero byte in a caption", "in.csv",
         std::string(csv).replace(csv.find(",一等級,"), 11, std::string(",一\0等級,", 12)),
         "field \"grade_name\": \"一\\x00等級\" is not a caption"},
        {"an ESC and a line break in a column name", "in.csv",
         "\"\x1b[2J\r\nok\"" + csv.substr(csv.find(",")), "unknown column \"\\x1b[2J\\r\\nok\""},
        {"a C1 control, a backslash and a quote in a key", "in.json",
         "[{\"\xC2\x9B"
         "1m\\\\\\\"\": 1}]",
         "unknown field \"\\u009b1m\\\\\\\"\""},
        {"an ESC in a number", "in.json",
         R"([{"index": "\u001b[31m", "enabled": 1, "name": "x", "biography": "", "category": 0,
              "grade": 1, "origin": 0, "tactic": 0, "picture": 0}])",
         "field \"index\": \"\\x1b[31m\" is not a number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(import(c.name, c.content), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        for (const char raw : {'\0', '\x1b', '\r'})
            EXPECT_EQ(err.find(raw), std::string::npos) << int(raw) << " in:\n" << err;
        EXPECT_EQ(err.find("\xC2\x9B"), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
}

// A long header cell is named by its first 60 characters, not echoed whole.
TEST_P(ImportLimits, LongInputIsCutInMessages) {
    const std::string csv = exportCsv();
    const std::string cell = Repeat("寶", 300) + std::string(MaxCellBytes - 900, 'x');
    EXPECT_EQ(import("in.csv", cell + csv.substr(csv.find(","))), 1);
    EXPECT_NE(err.find("unknown column \"" + Repeat("寶", 180) + "\"... (" +
                       std::to_string(cell.size()) + " bytes in all)"),
              std::string::npos)
        << err.substr(0, 1000);
    EXPECT_LT(err.size(), 2000u);
}

// The JSON parser stops at a zero byte as at the end of its input, so whatever
// follows one would pass unread.
TEST_P(ImportLimits, AJsonDocumentIsFollowedByWhitespaceOnly) {
    ASSERT_EQ(runOnFile("export"), 0) << err;
    const std::string json = out;
    struct Case {
        const char *what;
        std::string after;
        bool accepted;
        const char *message;
    };
    const Case cases[] = {
        {"blanks and line breaks", " \r\n\t\n", true, ""},
        {"a zero byte, then garbage", std::string("\0garbage", 8), false,
         "not valid JSON: a zero byte"},
        {"a zero byte alone", std::string(1, '\0'), false, "not valid JSON: a zero byte"},
        {"a second document", "[]", false, "not valid JSON"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(import("in.json", json + c.after), c.accepted ? 0 : 1) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ImportLimits,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
