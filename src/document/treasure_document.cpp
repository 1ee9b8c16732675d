#include "document/treasure_document.h"

#include "data/treasure_edit.h"
#include "document/edit_data_watcher.h"
#include "document/picture_command.h"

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

bool TreasureDocument::canUndo() const {
    return m_undoStack->canUndo();
}

bool TreasureDocument::canRedo() const {
    return m_undoStack->canRedo();
}

namespace {

// The step at `index` of `stack` as a command of type `Command`; none when there is
// no step there or it is of another type.
template <typename Command> const Command *StepAt(const QUndoStack &stack, int index) {
    if (index < 0 || index >= stack.count())
        return nullptr;
    return dynamic_cast<const Command *>(stack.command(index));
}

} // namespace

std::optional<int> TreasureDocument::undoRecord() const {
    if (const auto *step = StepAt<RecordCommand>(*m_undoStack, m_undoStack->index() - 1))
        return step->index();
    return std::nullopt;
}

std::optional<int> TreasureDocument::redoRecord() const {
    if (const auto *step = StepAt<RecordCommand>(*m_undoStack, m_undoStack->index()))
        return step->index();
    return std::nullopt;
}

std::optional<std::int32_t> TreasureDocument::undoPicture() const {
    if (const auto *step = StepAt<PictureCommand>(*m_undoStack, m_undoStack->index() - 1))
        return step->picture();
    return std::nullopt;
}

std::optional<std::int32_t> TreasureDocument::redoPicture() const {
    if (const auto *step = StepAt<PictureCommand>(*m_undoStack, m_undoStack->index()))
        return step->picture();
    return std::nullopt;
}

int TreasureDocument::recordsUnsaved() const {
    const TreasureTable &saved = m_game.file->knownTable();
    int count = 0;
    for (int i = 0; i < TreasureSlots; ++i)
        if (RecordState::Of(table(), i) != RecordState::Of(saved, i))
            ++count;
    return count;
}

int TreasureDocument::picturesUnsaved() const {
    return static_cast<int>(m_game.pictures.unsaved().size());
}

Result<DecodedPicture> TreasureDocument::decodePicture(std::int32_t number,
                                                       std::uint32_t background) const {
    return m_game.pictures.decode(m_game.archive, number, background);
}

Result<PictureReplacement>
TreasureDocument::pictureReplacement(std::int32_t number, const DecodedPicture &pixels) const {
    if (!canReplacePictures())
        return Error{m_game.noArchive ? m_game.noArchive->message
                                      : std::string("no picture archive is open"),
                     ErrorKind::NotFound};
    return m_game.pictures.replacement(m_game.archive, number, pixels);
}

bool TreasureDocument::replacePicture(const QString &text, PictureReplacement replacement) {
    if (replacement.changesNothing())
        return false;
    m_undoStack->push(new PictureCommand(text, *this, std::move(replacement)));
    return true;
}

void TreasureDocument::applyPicture(const PictureReplacement &replacement, bool after) {
    if (after)
        m_game.pictures.apply(replacement);
    else
        m_game.pictures.takeBack(replacement);
    emit pictureChanged(replacement.number);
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
    change.unsavedPictures = picturesUnsaved();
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
    const bool picturesShown = m_game.archive.isOpen();
    if (m_game.archiveFile) {
        // The replacements go with the steps that made them; the archive as the disk
        // now holds it shows what another program wrote meanwhile.
        m_game.pictures.clear();
        (void)m_game.archive.Open(m_game.paths.archiveFile);
    }
    emit reloaded();
    if (picturesShown)
        emit picturesReloaded();
    m_watcher->watch(m_game.file->path());
    return loaded;
}

Result<GameSaveReport, GameSaveError> TreasureDocument::save(SaveChoices choices,
                                                             FileLock::KeepWaiting keepWaiting) {
    EditDataFile &file = *m_game.file;
    file.setLockWait(keepWaiting);
    if (m_game.archiveFile)
        m_game.archiveFile->setLockWait(keepWaiting);
    Result<GameSaveReport, GameSaveError> saved = SaveGame(m_game, choices);
    file.setLockWait({});
    if (m_game.archiveFile)
        m_game.archiveFile->setLockWait({});
    m_watcher->watch(file.path());
    if (!saved.ok())
        return saved;
    // The file holds the other program's changes to treasures this side left alone:
    // the table takes them, or the next save would take them out again.
    takeOtherVersions(saved->table.table, saved->table.mergedRecords);
    m_undoStack->setClean();
    if (saved->pictures.changedOnDisk)
        emit picturesReloaded();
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
