#include "document/treasure_document.h"

#include "data/treasure_edit.h"
#include "document/edit_data_watcher.h"

#include <QUndoStack>
#include <algorithm>

namespace treasure {

bool DiskChange::canMerge(std::optional<int> typedRecord) const {
    if (state != DiskState::Changed || !merge.clean())
        return false;
    // Typed edits count as a change of their treasure: a merge would replace them.
    return !typedRecord || std::find(merge.fromDisk.begin(), merge.fromDisk.end(), *typedRecord) ==
                               merge.fromDisk.end();
}

TreasureDocument::TreasureDocument(GameSession game, QObject *parent)
    : QObject(parent), m_game(std::move(game)), m_undoStack(new QUndoStack(this)),
      m_watcher(new EditDataWatcher(this)) {
    // The clean state is the file as last read or written: undoing back to it leaves
    // nothing unsaved, and undoing past it leaves something unsaved again.
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    connect(m_watcher, &EditDataWatcher::settled, this, &TreasureDocument::fileMayHaveChanged);
    m_watcher->watch(m_game.file->path());
}

TreasureDocument::~TreasureDocument() {
    // The stack's commands go with it; whatever it says on its way out reaches nobody.
    m_undoStack->disconnect(this);
}

EditContext TreasureDocument::editContext() const {
    // Without a readable archive the pictures of every game and those the table
    // already shows can be given.
    const PictureArchive &pictures = archive();
    const std::optional<std::int32_t> count =
        pictures.isOpen() ? std::optional(pictures.PictureCount()) : std::nullopt;
    return {tables(), edition(), count, table().largestPicture()};
}

bool TreasureDocument::isModified() const {
    return !m_undoStack->isClean();
}

std::optional<int> TreasureDocument::undoRecord() const {
    if (!m_undoStack->canUndo())
        return std::nullopt;
    return static_cast<const RecordCommand *>(m_undoStack->command(m_undoStack->index() - 1))
        ->index();
}

std::optional<int> TreasureDocument::redoRecord() const {
    if (!m_undoStack->canRedo())
        return std::nullopt;
    return static_cast<const RecordCommand *>(m_undoStack->command(m_undoStack->index()))->index();
}

int TreasureDocument::recordsUnsaved() const {
    const TreasureTable &saved = m_game.file->knownTable();
    int count = 0;
    for (int i = 0; i < TreasureSlots; ++i)
        if (RecordState::Of(table(), i) != RecordState::Of(saved, i))
            ++count;
    return count;
}

bool TreasureDocument::storeRecord(const QString &text, int index, const TreasureRecord &record,
                                   std::uint64_t generation) {
    if (generation != m_generation || index < 0 || index >= TreasureSlots)
        return false;
    TreasureTable after = table();
    StoreRecord(after, index, record);
    push(text, {{index, RecordState::Of(table(), index), RecordState::Of(after, index)}});
    return true;
}

bool TreasureDocument::removeRecord(const QString &text, int index) {
    TreasureTable after = table();
    if (!RemoveTreasure(after, tables(), index))
        return false;
    push(text, {{index, RecordState::Of(table(), index), RecordState::Of(after, index)}});
    return true;
}

bool TreasureDocument::restoreRecords(const QString &text, const TreasureTable &restored) {
    std::vector<RecordChange> changes;
    for (int i = 0; i < TreasureSlots; ++i)
        if (RecordState::Of(restored, i) != RecordState::Of(table(), i))
            changes.push_back({i, RecordState::Of(table(), i), RecordState::Of(restored, i)});
    if (changes.empty())
        return false;
    push(text, std::move(changes));
    return true;
}

void TreasureDocument::push(const QString &text, std::vector<RecordChange> changes) {
    std::erase_if(changes,
                  [](const RecordChange &change) { return change.before == change.after; });
    if (changes.empty())
        return; // nothing changes: no step to undo
    m_undoStack->push(new RecordCommand(text, *this, m_nextSerial++, std::move(changes)));
}

void TreasureDocument::applyStep(int index, std::uint64_t serial, const RecordState &state) {
    if (serial < m_takenOver[std::size_t(index)])
        return;
    state.storeInto(m_game.table, index);
    emit recordChanged(index);
}

void TreasureDocument::undo() {
    m_undoStack->undo();
}

void TreasureDocument::redo() {
    m_undoStack->redo();
}

void TreasureDocument::takeOtherVersions(const TreasureTable &table,
                                         const std::vector<int> &indexes) {
    m_game.table.header = table.header;
    m_game.table.hasHeader = table.hasHeader;
    for (const int index : indexes) {
        RecordState::Of(table, index).storeInto(m_game.table, index);
        m_takenOver[std::size_t(index)] = m_nextSerial;
        emit recordChanged(index);
    }
}

Result<DiskChange> TreasureDocument::diskChange() const {
    DiskChange change;
    const Result<DiskState> state = m_game.file->diskState();
    if (!state.ok())
        return state.error();
    change.state = *state;
    change.unsavedRecords = recordsUnsaved();
    if (change.state == DiskState::Changed) {
        Result<TableMerge> merge = m_game.file->mergeWithDisk(table());
        if (!merge.ok())
            return merge.error();
        change.merge = std::move(*merge);
    }
    return change;
}

Result<DiskMerge> TreasureDocument::takeDiskChanges(std::optional<int> typedRecord) {
    // Compared again: the other program may have saved once more while the user read
    // the question.
    Result<DiskChange> change = diskChange();
    if (!change.ok())
        return change.error();
    if (!change->canMerge(typedRecord))
        return DiskMerge{std::move(change->merge), false};
    Result<TableMerge> merge = m_game.file->takeDiskChanges(table());
    if (!merge.ok())
        return merge.error();
    if (!merge->clean())
        return DiskMerge{std::move(*merge), false};
    takeOtherVersions(merge->table, merge->fromDisk);
    // Undo back to the clean state gives the file as read, less the treasures both
    // sides changed alike: that is not the file any more.
    if (!merge->alike.empty())
        m_undoStack->resetClean();
    return DiskMerge{std::move(*merge), true};
}

Status TreasureDocument::reload() {
    const Status loaded = m_game.file->LoadTreasureTable(tables(), edition(), m_game.table);
    ++m_generation;
    m_takenOver = {};
    m_undoStack->clear();
    emit reloaded();
    m_watcher->watch(m_game.file->path());
    return loaded;
}

Result<SaveReport> TreasureDocument::save(IfChangedOnDisk ifChanged,
                                          FileLock::KeepWaiting keepWaiting) {
    EditDataFile &file = *m_game.file;
    file.setLockWait(std::move(keepWaiting));
    Result<SaveReport> saved = file.save(table(), ifChanged);
    file.setLockWait({});
    m_watcher->watch(file.path());
    if (!saved.ok())
        return saved;
    // The file holds the other program's changes to treasures this side left alone:
    // the table takes them, or the next save would take them out again.
    takeOtherVersions(saved->table, saved->mergedRecords);
    m_undoStack->setClean();
    return saved;
}

void TreasureDocument::recheckDisk() {
    m_watcher->rearm();
}

void TreasureDocument::fileMayHaveChanged() {
    // The core compares what it read or last wrote with the disk: our own saves, and
    // another program's save of the same bytes, are no change.
    const Result<DiskState> state = m_game.file->diskState();
    if (state.ok() && *state == DiskState::AsKnown)
        return;
    emit changedOnDisk();
}

} // namespace treasure
