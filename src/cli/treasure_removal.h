#pragma once

#include "data/treasure_table.h"

#include <string>
#include <vector>

namespace treasure::cli {

// What `remove INDEX...` does: the treasures to remove, or why none is.
struct RemovalPlan {
    std::vector<int> indexes;          // ascending, each once
    std::vector<std::string> problems; // each names the word it is about
    bool ok() const { return problems.empty(); }
};

// Checks every word before anything is removed: each must be the index of a treasure
// in use (listed), as the editor can remove only those. An index given twice is
// removed once.
RemovalPlan PlanRemoval(const TreasureTable &table, const std::vector<std::string> &words);

} // namespace treasure::cli
