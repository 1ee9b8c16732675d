/*
 * Snapshots a record with its listed flag, and undoes or redoes an edit by handing such snapshots
 * to the document with the edit's serial.
 */
#include "document/record_command.h"

#include "document/treasure_document.h"

#include <utility>

namespace treasure {

RecordState RecordState::Of(const TreasureTable &table, int index) {
    const auto at = std::size_t(index);
    return {table.records[at], table.listed.test(at)};
}

void RecordState::storeInto(TreasureTable &table, int index) const {
    const auto at = std::size_t(index);
    table.records[at] = record;
    table.listed.set(at, listed);
}

RecordCommand::RecordCommand(const QString &text, TreasureDocument &document, std::uint64_t serial,
                             std::vector<RecordChange> changes)
    : QUndoCommand(text), m_document(document), m_serial(serial), m_changes(std::move(changes)) {}

void RecordCommand::undo() {
    // Runs forward like redo(), so an index may occur only once: with A to B and then B to C on
    // one record, undo would end at B.
    for (const RecordChange &change : m_changes)
        m_document.applyStep(change.index, m_serial, change.before);
}

void RecordCommand::redo() {
    for (const RecordChange &change : m_changes)
        m_document.applyStep(change.index, m_serial, change.after);
}

} // namespace treasure
