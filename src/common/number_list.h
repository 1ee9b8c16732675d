#pragma once

#include <string>
#include <vector>

namespace treasure {

// Numbers as a sentence names them: "3", "3 and 7", "3, 7 and 12".
template <typename Number> std::string NumberList(const std::vector<Number> &numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? " and " : ", ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

} // namespace treasure
