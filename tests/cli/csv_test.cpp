/*
 * Checks the CSV reader and writer against literal texts. ParseCsv turns a text into records, each
 * with its fields and the line it starts on, or into an error whose message names a line. The
 * tests go through accepted forms, line numbers, refusals and limits, and end by feeding what
 * CsvLine writes back into ParseCsv.
 */
#include "cli/csv.h"

#include <gtest/gtest.h>

namespace treasure::cli {
namespace {

using Rows = std::vector<std::vector<std::string>>;

Rows Fields(const std::vector<CsvRecord> &records) {
    Rows rows;
    for (const CsvRecord &record : records)
        rows.push_back(record.fields);
    return rows;
}

struct ParseCase {
    const char *what;
    std::string text;
    Rows rows;
};

TEST(Csv, ParsesWhatRfc4180Allows) {
    const std::vector<ParseCase> cases = {
        {"LF and CRLF, last line unended", "a,b\r\nc,d\ne,f", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
        {"quoted comma, quote and line breaks",
         "\"x,y\",\"say \"\"hi\"\"\",\"1\r\n2\n3\"\r\n",
         {{"x,y", "say \"hi\"", "1\r\n2\n3"}}},
        {"empty fields and an empty quoted field", ",\"\",\n", {{"", "", ""}}},
        {"blank lines are no records", "a\n\n\r\nb\n", {{"a"}, {"b"}}},
        {"a byte-order mark is skipped", "\xEF\xBB\xBFindex,name\n", {{"index", "name"}}},
        {"blanks are kept", " a , b ", {{" a ", " b "}}},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.what);
        const auto parsed = ParseCsv(c.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        EXPECT_EQ(Fields(*parsed), c.rows);
    }
}

TEST(Csv, RecordsKnowTheLineTheyStartOn) {
    const auto parsed = ParseCsv("h\n\"two\nlines\"\nthird\n");
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed->size(), 3u);
    EXPECT_EQ((*parsed)[1].line, 2u);
    EXPECT_EQ((*parsed)[2].line, 4u);
}

TEST(Csv, RefusesBrokenQuotingAndTooManyRecordsNamingTheLine) {
    struct Case {
        std::string text;
        std::string message;
        std::size_t maxFieldBytes = SIZE_MAX;
    };
    const std::vector<Case> cases = {
        {"a\n\"open\nstill open", "line 2: a quoted field is never closed"},
        {"a\nb\"c\n", "line 2: a quote inside a field"},
        {"\"a\"b\n", "line 1: text after the closing quote"},
        {"1\n\n2\n3\n4", "line 4: more than 2 records"}, // stops before reading on
        // A field one byte past the limit, quoted or not, last in the text or not.
        {"a,123456789", "line 1: a field of more than 8 bytes", 8},
        {"a\n\"12\n3456789\",b", "line 2: a field of more than 8 bytes", 8},
    };
    for (const Case &c : cases) {
        const auto parsed = ParseCsv(c.text, 2, SIZE_MAX, c.maxFieldBytes);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_NE(parsed.error().message.find(c.message), std::string::npos)
            << parsed.error().message;
    }
}

TEST(Csv, AFieldOfTheLimitIsTaken) {
    // The doubled quote counts as the one byte it stands for: seven digits and a quote make
    // exactly 8.
    const auto parsed = ParseCsv("12345678,\"1234567\"\"\"\r\n12345678", 2, SIZE_MAX, 8);
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    EXPECT_EQ((*parsed)[0].fields, (std::vector<std::string>{"12345678", "1234567\""}));
    EXPECT_EQ((*parsed)[1].fields, std::vector<std::string>{"12345678"});
}

TEST(Csv, WrittenLinesParseBackToTheSameFields) {
    const std::vector<std::string> fields = {"plain",      "",      "a,b", "\"q\"",
                                             "two\nlines", " pad ", "村正"};
    const std::string line = CsvLine(fields);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    EXPECT_EQ(CsvField("plain"), "plain");
    EXPECT_EQ(CsvField("\"q\""), "\"\"\"q\"\"\"");
    // With two copies in a row, the CR LF has to end a record while the line break inside a quoted
    // field must not.
    const auto parsed = ParseCsv(line + line);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(Fields(*parsed), (Rows{fields, fields}));
}

} // namespace
} // namespace treasure::cli
