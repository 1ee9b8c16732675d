#pragma once

#include "data/treasure_table.h"

#include <vector>

namespace treasure {

// The three-way merge of a table that another program changed on the disk while
// this one edited it. A record is compared as its bytes and whether it is listed.
struct TableMerge {
    // Each record from the side that changed it (from either when both made it the
    // same); the header likewise.
    TreasureTable table;
    // Records the other program changed and this side did not: they come from the disk.
    std::vector<int> fromDisk;
    // Records both sides changed to the same: the disk already holds this side's change.
    std::vector<int> alike;
    // Records both sides changed, each differently: no merge can keep both.
    std::vector<int> conflicts;
    // The header was changed on both sides, differently.
    bool headerConflict = false;
    // The table as the other program left it, to name its side of a conflict.
    TreasureTable disk;

    bool clean() const { return conflicts.empty() && !headerConflict; }
};

// `base` is the table as this side read it (or last saved it), `disk` the table the
// file holds now, `mine` the table in memory.
TableMerge MergeTables(const TreasureTable &base, const TreasureTable &disk,
                       const TreasureTable &mine);

} // namespace treasure
