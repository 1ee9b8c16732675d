#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"
#include "data/edited_text.h"
#include "data/treasure_table.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace treasure {

// The values of the editors, as the add and modify commands store them.
// A field left empty keeps what the record holds: a text the user did not change
// keeps its stored bytes, a group with no button selected keeps its value.
struct TreasureEdit {
    std::optional<EditedText> name; // blanks are trimmed when stored
    std::optional<EditedText> biography;
    std::optional<std::int32_t> category;
    std::optional<std::int32_t> origin;
    std::optional<std::int32_t> grade; // the stored value, 1..10
    std::optional<std::int32_t> tactic;
    std::optional<std::int32_t> enabled;
    std::int32_t picture = 0;
};

// A text in the edition's encoding (ToStored), trimmed of blanks, cut after the last
// whole character that fits and padded with `pad` to `width` bytes.
ByteString EncodeField(const CodeTables &tables, Edition edition, const EditedText &text,
                       std::size_t width, char pad);

// An add fills a record that held no treasure and pads its texts with zero bytes, as
// the game's own tools do; a modify pads with blanks.
enum class EditKind { Add, Modify };

// `record` with `edit` stored into it as `kind` stores it; nothing is listed.
TreasureRecord StoredRecord(const CodeTables &tables, Edition edition, EditKind kind,
                            const TreasureRecord &record, const TreasureEdit &edit);

// Puts a record made by StoredRecord (or the edit rules) into the table at `index` and
// lists it; TreasureCount() follows. False when `index` is out of range.
bool StoreRecord(TreasureTable &table, int index, const TreasureRecord &record);

// Stores `edit` into the first free record with zero padding, lists it and raises
// TreasureCount. Returns the record's index, or nothing when the table is full.
// The caller refuses an empty name before calling.
std::optional<int> AddTreasure(TreasureTable &table, const CodeTables &tables, Edition edition,
                               const TreasureEdit &edit);

// Stores `edit` into record `index` as an add stores it (zero padding), lists it and
// raises TreasureCount(). For an import that puts a treasure at the index its row
// names; false when `index` is out of range or already listed.
bool AddTreasureAt(TreasureTable &table, const CodeTables &tables, Edition edition, int index,
                   const TreasureEdit &edit);

// Stores `edit` into record `index` with blank padding; the record stays listed.
void ModifyTreasure(TreasureTable &table, const CodeTables &tables, Edition edition, int index,
                    const TreasureEdit &edit);

// `record` as the game reads a slot that holds no treasure, and as a load leaves one:
// the name, the biography and every value the editor shows are zero, the reading is
// the filler (ReadingFillerBytes). The bytes the editor does not own are kept.
TreasureRecord ClearedRecord(const CodeTables &tables, const TreasureRecord &record);

// Clears listed record `index` (ClearedRecord) and takes it out of the list, so an
// add may take the slot and TreasureCount drops. False when `index` is out of range
// or not listed.
bool RemoveTreasure(TreasureTable &table, const CodeTables &tables, int index);

} // namespace treasure
