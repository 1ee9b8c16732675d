#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/treasure_table.h"

#include <cstdint>
#include <span>
#include <vector>

namespace treasure {

// Signs that a file is not an edit-data file of the chosen edition: another file
// given by mistake (the picture archive, anything else), or the other edition's
// file. Saving such a file would rewrite bytes the game reads as something else,
// so the front ends warn and ask before they write it.
struct FileSuspicion {
    // The file is not empty and begins with neither header text of the edit-data file.
    bool unknownHeader = false;
    // Records whose name field holds a name that the edition cannot read: the load did
    // not list them, so their names are in another encoding than the edition's.
    std::vector<int> unreadableNames;

    // The file exists but is empty, or shorter than a table and holds only zero
    // bytes: nothing in it says it is an edit-data file (a file truncated by a crash,
    // or a placeholder), and a save would write a whole table into it.
    bool emptyOrZeros = false;
    // Listed records whose name the other edition reads plainly better: well-formed
    // in its encoding, with kana or everyday characters, where this edition shows
    // replacement, private-use or unassigned characters (as its code tables say). A
    // name the edition cannot read at all is not listed and is among unreadableNames.
    std::vector<int> otherEditionNames;

    bool suspicious() const {
        return unknownHeader || !unreadableNames.empty() || emptyOrZeros ||
               !otherEditionNames.empty();
    }
};

// The listed records of `table`, loaded for `edition`, whose names read as the
// other edition's (FileSuspicion::otherEditionNames).
std::vector<int> NamesOfTheOtherEdition(const TreasureTable &table, Edition edition,
                                        const CodeTables &tables);

// Fewer bytes than a whole table, and all of them zero (or none at all).
bool IsShortAndBlank(std::span<const std::uint8_t> bytes);

// Whether `bytes` begin with one of the two header texts of the edit-data file.
bool HasKnownHeader(std::span<const std::uint8_t> bytes);

// Inspects a file's bytes and the table the load made of them.
FileSuspicion InspectEditData(std::span<const std::uint8_t> bytes, const TreasureTable &table);

} // namespace treasure
