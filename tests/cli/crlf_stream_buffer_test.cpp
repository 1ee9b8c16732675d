#include "cli/crlf_stream_buffer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace treasure::cli {
namespace {

// What comes out when `pieces` are written one after another.
std::string Written(const std::vector<std::string> &pieces) {
    std::ostringstream target;
    CrlfStreamBuffer lines(target.rdbuf());
    std::ostream out(&lines);
    for (const std::string &piece : pieces)
        out << piece;
    out.flush();
    return target.str();
}

TEST(CrlfStreamBuffer, EveryLineEndsInCrLfOnce) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"a\nb\n"}, "a\r\nb\r\n"},
        {{"\n\n"}, "\r\n\r\n"},
        // A CSV record's own CR LF is not doubled, even split between two writes.
        {{"x,y\r\n1,2\r\n"}, "x,y\r\n1,2\r\n"},
        {{"x,y\r", "\n"}, "x,y\r\n"},
        {{"a\r\n", "\n"}, "a\r\n\r\n"},
        // A CR inside a text is the text's: kept, and it does not stand for a line end.
        {{"a\rb\n"}, "a\rb\r\n"},
        {{"a\r", "b\n"}, "a\rb\r\n"},
        {{"", "no line end"}, "no line end"},
    };
    for (const auto &[pieces, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(pieces));
        EXPECT_EQ(Written(pieces), expected);
    }
}

TEST(CrlfStreamBuffer, CharactersPutOneByOneAsAWhole) {
    std::ostringstream target;
    CrlfStreamBuffer lines(target.rdbuf());
    std::ostream out(&lines);
    for (const char c : std::string("1\r\n2\n3"))
        out.put(c);
    EXPECT_EQ(target.str(), "1\r\n2\r\n3");
}

} // namespace
} // namespace treasure::cli
