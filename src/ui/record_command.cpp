/*
 * Keeps a record's state before and after a change and copies one or the other into the live
 * table. QUndoStack::push() calls redo() at once, so the first redo performs the edit itself and
 * the caller must not have changed the table beforehand.
 */
#include "ui/record_command.h"

#include <utility>

namespace treasure::ui {

RecordState RecordState::Of(const TreasureTable &table, int index) {
    const auto at = std::size_t(index);
    return {table.records[at], table.listed.test(at), table.TreasureCount()};
}

void RecordState::storeInto(TreasureTable &table, int index) const {
    const auto at = std::size_t(index);
    table.records[at] = record;
    table.listed.set(at, listed);
}

RecordCommand::RecordCommand(const QString &text, TreasureTable &table, int index,
                             RecordState before, RecordState after,
                             std::function<void(int index)> applied)
    : QUndoCommand(text), m_table(table), m_index(index), m_before(std::move(before)),
      m_after(std::move(after)), m_applied(std::move(applied)) {}

// The document offers the state to every command on its stack, so other indexes are skipped. With
// steps for records 5, 9 and 5, taking over 5 rewrites the first and third, which then store the
// same state in both directions.
void RecordCommand::takeOver(int index, const RecordState &state) {
    if (index != m_index)
        return;
    m_before = state;
    m_after = state;
}

void RecordCommand::undo() {
    m_before.storeInto(m_table, m_index);
    m_applied(m_index);
}

void RecordCommand::redo() {
    m_after.storeInto(m_table, m_index);
    m_applied(m_index);
}

} // namespace treasure::ui
