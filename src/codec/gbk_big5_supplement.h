#pragma once

#include <array>
#include <cstdint>

namespace treasure {

// Big5 codes of the GBK characters outside the GB2312 area (GBK/3, GBK/4 and the
// symbol rows), indexed like GbkToSjisTable: (lead - 0x81) * 190 + GBK column. Most of
// these are traditional characters that the Chinese edition can store; GB.DAT only
// covers GB2312. 0 where Big5 lacks the character. Generated at build time.
extern const std::array<std::uint16_t, 23940> GbkToBig5Supplement;

} // namespace treasure
