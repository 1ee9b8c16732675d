/*
 * Starts the merged table as a copy of mine and compares it slot by slot with disk and base. Only
 * what disk alone changed is copied over it. A conflict therefore leaves this side's version in
 * place, with the disk's whole table kept beside it.
 */
#include "data/table_merge.h"

namespace treasure {

namespace {

bool SameRecord(const TreasureTable &a, const TreasureTable &b, std::size_t i) {
    return a.listed.test(i) == b.listed.test(i) && a.records[i] == b.records[i];
}

bool SameHeader(const TreasureTable &a, const TreasureTable &b) {
    return a.hasHeader == b.hasHeader && (!a.hasHeader || a.header == b.header);
}

} // namespace

TableMerge MergeTables(const TreasureTable &base, const TreasureTable &disk,
                       const TreasureTable &mine) {
    TableMerge merge;
    merge.table = mine;
    merge.disk = disk;
    for (std::size_t i = 0; i < TreasureSlots; ++i) {
        if (SameRecord(disk, base, i))
            continue; // only this side changed it, if any
        // Tested before the conflict check: with base at A and both sides at B, mine differs from
        // base too and would count as a conflict.
        if (SameRecord(disk, mine, i)) {
            merge.alike.push_back(static_cast<int>(i));
            continue;
        }
        if (!SameRecord(mine, base, i)) {
            merge.conflicts.push_back(static_cast<int>(i));
            continue;
        }
        merge.table.records[i] = disk.records[i];
        merge.table.listed.set(i, disk.listed.test(i));
        merge.fromDisk.push_back(static_cast<int>(i));
    }
    if (!SameHeader(disk, base) && !SameHeader(disk, mine)) {
        if (SameHeader(mine, base)) {
            merge.table.header = disk.header;
            merge.table.hasHeader = disk.hasHeader;
        } else {
            merge.headerConflict = true;
        }
    }
    return merge;
}

} // namespace treasure
