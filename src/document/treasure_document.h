#pragma once

#include "data/edit_data_file.h"
#include "data/edit_rules.h"
#include "data/file_lock.h"
#include "document/record_command.h"
#include "session/game_save.h"
#include "session/game_session.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QUndoStack;

namespace treasure {

class EditDataWatcher;

// What another program did to the edit-data file since this document read or last
// saved it, as data: the front end decides what to ask.
struct DiskChange {
    DiskState state = DiskState::AsKnown;
    // Changed: this side's table against the disk's (what a merge would take, what
    // conflicts).
    TableMerge merge;
    // Treasures changed here and not saved: what reading the file anew would drop
    // (typed edits not yet applied are the editing session's to count), and the
    // pictures replaced and not saved, which go with them.
    int unsavedRecords = 0;
    int unsavedPictures = 0;

    // Whether a merge keeps everything of both sides, `typedRecord` (a treasure with
    // typed edits not yet applied) counting as changed here.
    bool canMerge(std::optional<int> typedRecord) const;
};

// What taking another program's changes found: whether they were taken, and the
// merge that says which (or why not).
struct DiskMerge {
    TableMerge merge;
    bool taken = false;
};

// One open game: its table, the edit-data file and picture archive behind it, and
// the undo stack of every change to the table and of every picture replaced. Both
// change only through this object; it is modified exactly when the undo stack is not
// at its clean state, which every save and every load set. It reports what happens (signals,
// results, another program's change as data); it never asks and never words anything. Views are
// handed a document and show it; a document outlives its views.
class TreasureDocument : public QObject {
    Q_OBJECT
public:
    explicit TreasureDocument(GameSession game, QObject *parent = nullptr);
    ~TreasureDocument() override;

    // Everything the document holds about the game, to look at.
    const GameSession &game() const { return m_game; }
    Edition edition() const { return m_game.edition; }
    const CodeTables &tables() const { return *m_game.tables; }
    const GamePaths &paths() const { return m_game.paths; }
    const PictureArchive &archive() const { return m_game.archive; }
    const TreasureTable &table() const { return m_game.table; }
    const EditDataFile &file() const { return *m_game.file; }
    // What the edit rules need to know about this game.
    EditContext editContext() const;

    // Bumped by every load of the table: a record worked out against an older table is
    // never stored into the new one. A merge of another program's changes leaves it:
    // it takes only treasures the user did not change.
    std::uint64_t generation() const { return m_generation; }

    bool isModified() const;
    const QUndoStack &undoStack() const { return *m_undoStack; }
    bool canUndo() const;
    bool canRedo() const;
    // The record that undo (redo) would change; none when there is nothing to undo
    // (redo) or the step replaces a picture.
    std::optional<int> undoRecord() const;
    std::optional<int> redoRecord() const;
    // The picture that undo (redo) would change back; none unless the step replaces one.
    std::optional<std::int32_t> undoPicture() const;
    std::optional<std::int32_t> redoPicture() const;
    // Treasures that differ from the file as it was last read or saved.
    int recordsUnsaved() const;
    // Pictures replaced that differ from the archive as last read or saved.
    int picturesUnsaved() const;

    // The pictures replaced, over the archive as read.
    const PictureChanges &pictures() const { return m_game.pictures; }
    // Whether pictures can be replaced: the archive is open and can be written to.
    bool canReplacePictures() const { return m_game.archiveFile != nullptr; }
    // Picture `number` as it now stands, replacements shown (PictureArchive::DecodePicture).
    Result<DecodedPicture> decodePicture(std::int32_t number,
                                         std::uint32_t background = 0xFFFFFFFF) const;
    // The replacement of picture `number`'s pixels by `pixels`, of its display size,
    // not applied (PictureChanges::replacement): an error when the archive is not open,
    // the number is out of range or the archive may not be written.
    Result<PictureReplacement> pictureReplacement(std::int32_t number,
                                                  const DecodedPicture &pixels) const;

    // Stores `record` at `index` (and lists it) as one step of the undo stack; `text`
    // names the step. Refused (false) when the table was read anew since `generation`
    // or the index is out of range; true without a step when nothing changes.
    bool storeRecord(const QString &text, int index, const TreasureRecord &record,
                     std::uint64_t generation);
    // Clears listed record `index` to an unused slot (RemoveTreasure) as one step.
    // Refused (false) when the record is not listed.
    bool removeRecord(const QString &text, int index);
    // Puts every record of `table` that differs from this one in place, as one step
    // (a recovery copy of unsaved changes). False when nothing differs.
    bool restoreRecords(const QString &text, const TreasureTable &table);
    // Applies `replacement` as one step of the undo stack; `text` names the step. False
    // without a step when it changes nothing.
    bool replacePicture(const QString &text, PictureReplacement replacement);
    void undo();
    void redo();

    // What another program did to the file, compared now.
    Result<DiskChange> diskChange() const;
    // Takes another program's changes to the treasures this side left alone into the
    // table without saving, when the merge (compared again now) keeps everything of
    // both sides; the treasures taken are no longer unsaved. Otherwise nothing changes
    // and the merge returned says why.
    Result<DiskMerge> takeDiskChanges(std::optional<int> typedRecord);
    // Reads the table anew from the file, and the archive anew without the pictures
    // replaced: the undo stack goes with the old table.
    Status reload();
    // Writes the table into the file and the pictures replaced into the archive, both
    // or neither (SaveGame): on success the table takes what the file now holds
    // (another program's treasures merged) and is saved. `keepWaiting` is asked while
    // another program holds either file's lock.
    Result<GameSaveReport, GameSaveError> save(SaveChoices choices,
                                               FileLock::KeepWaiting keepWaiting = {});

    // Looks at the file again once it has been quiet for a moment, for when another
    // program's change could not be taken up when it came (a question was open).
    void recheckDisk();

signals:
    // One record changed (an edit, its undo or redo, another program's version taken).
    void recordChanged(int index);
    // The whole table was read anew.
    void reloaded();
    void modifiedChanged(bool modified);
    // Another program changed the file (or removed it): diskChange() tells how.
    void changedOnDisk();
    // Picture `number` shows other pixels (a replacement, its undo or redo).
    void pictureChanged(std::int32_t number);
    // Any picture may show otherwise: the archive was read anew, or a save took in
    // another program's pictures.
    void picturesReloaded();

private:
    friend class RecordCommand;
    friend class PictureCommand;
    // A step of the undo stack shows the pixels after `replacement` (or before it).
    void applyPicture(const PictureReplacement &replacement, bool after);
    // A step of the undo stack puts `state` into record `index`, unless another
    // program's version of that record came in after the step was made: undo and
    // redo then leave it as it now is, or they would silently put back the version
    // it replaced.
    void applyStep(int index, std::uint64_t serial, const RecordState &state);
    void push(const QString &text, std::vector<RecordChange> changes);
    // Records `indexes` of `table` are another program's: taken into the table as they
    // are there, beyond the reach of the steps made before.
    void takeOtherVersions(const TreasureTable &table, const std::vector<int> &indexes);
    void fileMayHaveChanged();

    GameSession m_game;
    QUndoStack *m_undoStack = nullptr;
    EditDataWatcher *m_watcher = nullptr;
    std::uint64_t m_generation = 0;
    std::uint64_t m_nextSerial = 1;
    // Per record, the serial of the first step made after another program's version
    // came in; steps with a smaller serial leave the record alone.
    std::array<std::uint64_t, TreasureSlots> m_takenOver{};
};

} // namespace treasure
