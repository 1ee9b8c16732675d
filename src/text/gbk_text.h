#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// GBK (code page 936) <-> UTF-8, for the window and the command-line tool. Nowhere
// else does GBK meet Unicode.

// GBK bytes as UTF-8. Bytes that are not GBK become U+FFFD.
std::string GbkToUtf8(std::string_view gbk);

struct GbkEncoding {
    std::string gbk;                      // the text as GBK; unencodable characters left out
    std::vector<std::string> unencodable; // UTF-8 characters GBK lacks, once each, in order
    bool invalidUtf8 = false;             // the input was not valid UTF-8
    bool ok() const { return unencodable.empty() && !invalidUtf8; }
};

// UTF-8 as GBK, naming what GBK cannot hold.
GbkEncoding Utf8ToGbk(std::string_view utf8);

// The offset of the first byte that does not begin a well-formed UTF-8 sequence
// (overlong forms and encoded surrogates included), or npos.
std::size_t FirstInvalidUtf8(std::string_view utf8);
inline bool IsValidUtf8(std::string_view utf8) {
    return FirstInvalidUtf8(utf8) == std::string_view::npos;
}

} // namespace treasure::text
