#pragma once

#include "cli/import_source.h"
#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/treasure_edit.h"
#include "data/treasure_table.h"

#include <optional>
#include <string>
#include <vector>

namespace treasure::cli {

// Bytes of the fields the editor does not interpret, given in hex by an import.
struct OpaqueChange {
    std::size_t offset = 0;
    std::string bytes;
};

// What one row of an import does to its record.
struct RecordChange {
    int index = 0;
    bool adds = false; // the record was not in use: stored as the editor's add stores
    TreasureEdit edit; // fields that keep their value are empty
    std::vector<OpaqueChange> opaque;
    std::vector<std::string> fields; // names of the changed fields, for the summary
};

struct ImportPlan {
    std::vector<RecordChange> changes; // rows that change nothing are left out
    std::vector<std::string> problems; // each names the file, the row and the field
    bool ok() const { return problems.empty(); }
};

// Checks every row against the table, through the editor's edit rules, before anything
// is changed. A value equal to what the record holds is kept as it is, even where the
// editor could not set it, so that an exported table imports back without a change.
// `archivePictures` is the picture count of the game's archive, when it is known.
ImportPlan PlanImport(const CodeTables &tables, Edition edition, const TreasureTable &table,
                      const ImportSource &source,
                      std::optional<std::int32_t> archivePictures = std::nullopt);

// Stores a checked plan into the table: a used record as the editor's modify
// stores it, an unused one as its add does, into the row's index.
void ApplyImport(TreasureTable &table, const CodeTables &tables, Edition edition,
                 const ImportPlan &plan);

} // namespace treasure::cli
