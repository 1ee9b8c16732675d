#pragma once

#include "data/treasure_record.h"
#include "data/treasure_table.h"

#include <QUndoCommand>
#include <cstdint>
#include <functional>

namespace treasure::ui {

// One record of the table as an add, a modify or a remove finds it or leaves it: the whole
// record with every byte, whether the list shows it, and the table's TreasureCount.
struct RecordState {
    TreasureRecord record;
    bool listed = false;
    std::int16_t treasureCount = 0;

    static RecordState Of(const TreasureTable &table, int index);
    void storeInto(TreasureTable &table, int index) const;
    friend bool operator==(const RecordState &, const RecordState &) = default;
};

// An add, a modify or a remove on the undo stack. Redo puts the state after into the table and
// undo the state before, so both give back the exact bytes; `applied` then brings the
// window up to date with the record.
class RecordCommand : public QUndoCommand {
public:
    RecordCommand(const QString &text, TreasureTable &table, int index, RecordState before,
                  RecordState after, std::function<void(int index)> applied);

    void undo() override;
    void redo() override;

    int index() const { return m_index; }

    // Another program's version of record `index` came into the table in place of
    // one the user had not changed: undo and redo leave it as it now is, or they would
    // silently put back the version it replaced.
    void takeOver(int index, const RecordState &state);

private:
    TreasureTable &m_table;
    int m_index;
    RecordState m_before;
    RecordState m_after;
    std::function<void(int)> m_applied;
};

} // namespace treasure::ui
