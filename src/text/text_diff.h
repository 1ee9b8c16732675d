#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace treasure::text {

inline constexpr std::size_t NotKept = static_cast<std::size_t>(-1);

// Which characters of `after` are characters of `before` left where they were, by a
// shortest edit script between the two: for each character of `after`, the index of
// the character of `before` it is, or NotKept where it was inserted or replaced.
// Characters kept keep their order; a character moved elsewhere counts as deleted
// and inserted.
std::vector<std::size_t> KeptCharacters(std::u32string_view before, std::u32string_view after);

} // namespace treasure::text
