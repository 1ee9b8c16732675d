#pragma once

#include "data/treasure_record.h"
#include "data/treasure_table.h"

#include <QUndoCommand>
#include <cstdint>
#include <vector>

namespace treasure {

class TreasureDocument;

// One record of the table as an edit finds it or leaves it: the whole record with
// every byte, and whether the list shows it.
struct RecordState {
    TreasureRecord record;
    bool listed = false;

    static RecordState Of(const TreasureTable &table, int index);
    void storeInto(TreasureTable &table, int index) const;
    friend bool operator==(const RecordState &, const RecordState &) = default;
};

// One record's change by an add, a modify, a remove or a restore.
struct RecordChange {
    int index = -1;
    RecordState before;
    RecordState after;
};

// An edit on the undo stack: redo puts the states after into the table and undo the
// states before, so both give back the exact bytes. The document applies them, and
// leaves alone a record that another program's version replaced since the edit was
// made (TreasureDocument::applyStep).
class RecordCommand : public QUndoCommand {
public:
    RecordCommand(const QString &text, TreasureDocument &document, std::uint64_t serial,
                  std::vector<RecordChange> changes);

    void undo() override;
    void redo() override;

    // The record the edit changed; the first of them for a restore of several.
    int index() const { return m_changes.front().index; }

private:
    TreasureDocument &m_document;
    std::uint64_t m_serial; // the order of the edits, for the document's take-overs
    std::vector<RecordChange> m_changes;
};

} // namespace treasure
