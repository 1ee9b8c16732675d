#include "data/treasure_edit.h"

namespace treasure {

namespace {

// Stores the editors' values that are common to add and modify. A text given as
// nothing keeps the record's bytes, so a name the user did not touch survives
// byte for byte even where the conversions would not give it back.
void Store(TreasureRecord &record, const CodeTables &tables, Edition edition,
           const TreasureEdit &edit, char pad) {
    if (edit.name)
        record.setName(EncodeField(tables, edition, *edit.name, TreasureRecord::NameSize, pad));
    if (edit.biography)
        record.setBiography(
            EncodeField(tables, edition, *edit.biography, TreasureRecord::BiographySize, pad));
    record.setPicture(edit.picture);
    if (edit.category)
        record.setCategory(*edit.category);
    if (edit.origin)
        record.setOrigin(*edit.origin);
    if (edit.grade)
        record.setGrade(*edit.grade);
    if (edit.tactic)
        record.setTactic(*edit.tactic);
    if (edit.enabled)
        record.setEnabled(*edit.enabled);
}

} // namespace

TreasureRecord StoredRecord(const CodeTables &tables, Edition edition, EditKind kind,
                            const TreasureRecord &record, const TreasureEdit &edit) {
    TreasureRecord stored = record;
    Store(stored, tables, edition, edit, kind == EditKind::Add ? '\0' : ' ');
    return stored;
}

bool StoreRecord(TreasureTable &table, int index, const TreasureRecord &record) {
    if (index < 0 || index >= TreasureSlots)
        return false;
    table.records[static_cast<std::size_t>(index)] = record;
    // A record emptied by a modify stays in the list until the next load, so the
    // count the user sees never drops under the rows shown.
    table.listed.set(static_cast<std::size_t>(index));
    return true;
}

ByteString EncodeField(const CodeTables &tables, Edition edition, const EditedText &text,
                       std::size_t width, char pad) {
    // Trimmed after the conversion: a blank is the byte 0x20 in every encoding here,
    // and no double-byte character has it as its second byte.
    const ByteString converted = ToStored(tables, edition, text);
    const std::string_view stored = TrimBlanks(converted);
    // Cut on a character boundary: half a double-byte character would join with the
    // pad byte into a different character in the game.
    return PadToWidth(FitToWidth(stored, width, EncodingOf(edition)),
                      static_cast<std::int16_t>(width), pad);
}

std::optional<int> AddTreasure(TreasureTable &table, const CodeTables &tables, Edition edition,
                               const TreasureEdit &edit) {
    const std::optional<int> index = table.firstFreeIndex();
    if (!index || !AddTreasureAt(table, tables, edition, *index, edit))
        return std::nullopt;
    return index;
}

bool AddTreasureAt(TreasureTable &table, const CodeTables &tables, Edition edition, int index,
                   const TreasureEdit &edit) {
    if (index < 0 || index >= TreasureSlots || table.listed.test(static_cast<std::size_t>(index)))
        return false;
    const TreasureRecord &record = table.records[static_cast<std::size_t>(index)];
    return StoreRecord(table, index, StoredRecord(tables, edition, EditKind::Add, record, edit));
}

void ModifyTreasure(TreasureTable &table, const CodeTables &tables, Edition edition, int index,
                    const TreasureEdit &edit) {
    if (index < 0 || index >= TreasureSlots)
        return;
    const TreasureRecord &record = table.records[static_cast<std::size_t>(index)];
    StoreRecord(table, index, StoredRecord(tables, edition, EditKind::Modify, record, edit));
}

TreasureRecord ClearedRecord(const CodeTables &tables, const TreasureRecord &record) {
    TreasureRecord cleared = record;
    // A name that starts with a zero byte is what marks the slot unused; the whole
    // field is zero so that no stale half of a name remains for another tool to read.
    cleared.setName({});
    cleared.setBiography({});
    cleared.setReading(ReadingFillerBytes(tables));
    cleared.setEnabled(0);
    cleared.setTactic(0);
    cleared.setPicture(0);
    cleared.setGrade(0);
    cleared.setCategory(0);
    cleared.setOrigin(0);
    return cleared;
}

bool RemoveTreasure(TreasureTable &table, const CodeTables &tables, int index) {
    if (index < 0 || index >= TreasureSlots || !table.listed.test(static_cast<std::size_t>(index)))
        return false;
    auto &record = table.records[static_cast<std::size_t>(index)];
    record = ClearedRecord(tables, record);
    table.listed.reset(static_cast<std::size_t>(index));
    return true;
}

} // namespace treasure
