#pragma once

#include <array>
#include <cstdint>

namespace treasure {

// Simple case folding (one code point to one, ICU's u_foldCase with the default
// options) as a table that tools/gen_tables/gen_unicode_tables writes from ICU at
// build time, so that the programs fold names without ICU. A test holds it against
// ICU for every code point.
struct CaseFoldTable {
    // The page of each block of 256 code points (the code point >> 8), 0 for a block
    // in which nothing folds; page 0 folds nothing.
    std::array<std::uint8_t, 0x110000 / 256> page;
    // Pages of 256 differences: the folded code point minus the code point.
    const std::int32_t *deltas;
};

// Generated.
extern const CaseFoldTable SimpleCaseFolding;

} // namespace treasure
