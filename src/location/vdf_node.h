#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// One entry of Steam's KeyValues text (the ".vdf" files), either a text value or a
// block of further entries:
//
//   "libraryfolders"
//   {
//       "0"   // a comment
//       {
//           "path"    "/home/deck/.local/share/Steam"
//           "apps"    { "1234" "5678" }
//       }
//   }
//
// Steam writes these files, but users and tools edit them too, and a file cut short
// by a crash is common: the reader takes any bytes. Keys and values may be quoted or
// bare; quoted texts know the escapes \n \t \\ \" (any other backslash stays as it
// is, so a Windows path written without escapes survives); "//" starts a comment;
// a condition such as [$WIN32] after an entry is ignored. A block or text left open
// ends with the file, a stray closing brace is skipped, a key without a value is
// dropped, and whatever could be read is kept.
struct VdfNode {
    std::string key;
    std::string value;             // a text value's; empty for a block
    std::vector<VdfNode> children; // a block's entries in file order
    bool block = false;

    // The first entry of this block called `name`; Steam compares keys without
    // regard to ASCII case. Nothing when there is none.
    const VdfNode *find(std::string_view name) const;
};

// Blocks nested deeper than this are skipped with everything in them: no real file
// comes near, and a file of nothing but opening braces must not exhaust the stack of
// whoever walks the tree.
inline constexpr std::size_t MaxVdfDepth = 64;

// Reading stops after this many texts and blocks, keeping what was read: a library
// list holds a few hundred, and a file of empty blocks must not cost a node each.
inline constexpr std::size_t MaxVdfEntries = 65536;

// The file's entries, as the children of an unnamed root block.
VdfNode ParseVdf(std::string_view text);

} // namespace treasure
