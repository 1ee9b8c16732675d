#include "text/text_diff.h"

#include <dtl/dtl.hpp>
#include <string>

namespace treasure::text {

std::vector<std::size_t> KeptCharacters(std::u32string_view before, std::u32string_view after) {
    std::vector<std::size_t> kept(after.size(), NotKept);
    // What the two share at their ends is kept without a search: most edits change one
    // place, and the script then only covers the characters between.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) {
        kept[head] = head;
        ++head;
    }
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        kept[after.size() - 1 - tail] = before.size() - 1 - tail;
        ++tail;
    }
    const std::u32string middleBefore(before.substr(head, before.size() - head - tail));
    const std::u32string middleAfter(after.substr(head, after.size() - head - tail));
    if (middleBefore.empty() || middleAfter.empty())
        return kept;

    dtl::Diff<char32_t, std::u32string> diff(middleBefore, middleAfter);
    diff.compose();
    for (const auto &[character, info] : diff.getSes().getSequence()) {
        // The script counts from 1.
        if (info.type == dtl::SES_COMMON)
            kept[head + static_cast<std::size_t>(info.afterIdx - 1)] =
                head + static_cast<std::size_t>(info.beforeIdx - 1);
    }
    return kept;
}

} // namespace treasure::text
