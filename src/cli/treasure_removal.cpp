/*
 * Sorts each word into an index or a problem without changing the table; indexes may be filled
 * even when another word failed, so ok() decides whether the plan counts.
 */
#include "cli/treasure_removal.h"

#include "cli/cell_parsing.h"
#include "cli/escaped_text.h"

#include <algorithm>

namespace treasure::cli {

RemovalPlan PlanRemoval(const TreasureTable &table, const std::vector<std::string> &words) {
    RemovalPlan plan;
    for (const std::string &word : words) {
        const std::optional<std::int32_t> index = ParseNumber(word);
        const std::string place = "INDEX " + QuotedInput(word) + ": ";
        if (!index)
            plan.problems.push_back(place + "not a number");
        else if (*index < 0 || *index >= TreasureSlots)
            plan.problems.push_back(place + "out of range: 0 to " +
                                    std::to_string(TreasureSlots - 1));
        else if (!table.listed.test(static_cast<std::size_t>(*index)))
            plan.problems.push_back(place + "holds no treasure");
        else
            plan.indexes.push_back(*index);
    }
    // std::unique drops only adjacent repeats, so sorting comes first: 7 3 7 becomes 3 7 7, then 3
    // 7.
    std::sort(plan.indexes.begin(), plan.indexes.end());
    plan.indexes.erase(std::unique(plan.indexes.begin(), plan.indexes.end()), plan.indexes.end());
    return plan;
}

} // namespace treasure::cli
