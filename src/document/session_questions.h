#pragma once

#include "common/result.h"
#include "data/edit_data_file.h"
#include "data/edit_rules.h"
#include "data/file_suspicion.h"
#include "document/treasure_document.h"
#include "document/treasure_draft.h"
#include "text/stored_text_edit.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace treasure {

// Edits in the editors that are not yet in the table, as a question names them.
struct PendingDraft {
    int record = -1; // the treasure they belong to; -1: a draft of a new treasure
    TreasureDraft draft;
};

// The texts of a draft as the edition would store them.
struct TypedTexts {
    text::StoredTextEdit name;
    text::StoredTextEdit biography;
};

// Why the editing session must settle edits not yet applied before it goes on.
enum class SettleReason {
    Select, // another treasure is to be loaded
    Save,   // the file is to be written
    Close,  // the window is to close
};

// What closing would lose: treasures changed and pictures replaced, not saved, and
// whether the editors hold edits not yet applied.
struct UnsavedWork {
    int records = 0;
    int pictures = 0;
    bool typing = false;
};

enum class PendingAnswer { Apply, Discard, Cancel }; // Apply: modify, or add a new treasure
enum class CloseAnswer { Save, Discard, Cancel };
enum class DiskAnswer { Merge, Reload, KeepMine, Cancel }; // KeepMine: save over, per treasure
enum class GoneAnswer { WriteBack, Later };                // the file was removed or emptied

// What an editing session asks and tells the user: a front end words each of these
// and answers with the user's choice. The session decides what is asked and what
// happens with the answer; the front end decides only how it is said. No question is
// asked while another is open (see isAsking).
class SessionQuestions {
public:
    virtual ~SessionQuestions() = default;

    // A question or message is open now (a modal box runs the event loop).
    virtual bool isAsking() const = 0;

    // Edits not yet applied stand in the way of `reason`: apply them (to their
    // treasure, or as a new one), discard them, or cancel (the default).
    virtual PendingAnswer askPending(const PendingDraft &pending, SettleReason reason) = 0;
    // Redo would replace typed edits to `pending.record`: true to discard them and redo.
    virtual bool confirmRedoOverTyping(const PendingDraft &pending) = 0;
    // What the edit rules found in an edit about to be stored: refusals are told, a
    // text that will be cut is asked about. True to store the outcome's record.
    // `typed` says, of each text the edit gives, what was typed and what of it no
    // code holds (those characters never reach the rules).
    virtual bool acceptEdit(EditKind kind, const EditOutcome &outcome, const TreasureEdit &edit,
                            const TypedTexts &typed) = 0;
    // Remove treasure `record`? `dropsTyping`: its typed edits go with it.
    virtual bool confirmRemove(int record, bool dropsTyping) = 0;
    // The window closes (or the editor switches to another game) with unsaved work.
    virtual CloseAnswer askClose(const UnsavedWork &unsaved) = 0;
    // Another program changed the file while there is unsaved work here (typed edits
    // to `typedRecord`, when any); `canMerge` offers the merge.
    virtual DiskAnswer askDiskChange(const DiskChange &change, std::optional<int> typedRecord,
                                     bool canMerge) = 0;
    // Another program changed the file and nothing here is unsaved: read it anew?
    virtual bool confirmReload(const DiskChange &change) = 0;
    // Another program removed or emptied the file: write this side's table back now?
    virtual GoneAnswer askDiskGone(const DiskChange &change) = 0;
    // A save found treasures changed here and by another program: keep this side's
    // version of them (KeepMine; the other program's changes to the rest are taken),
    // read the file anew (Reload) or cancel.
    virtual DiskAnswer askSaveConflict(const TableMerge &merge) = 0;
    // A save found pictures replaced here that another program changed too in the
    // archive: true to write this side's over them (the other program's archive is
    // kept as the backup).
    virtual bool confirmOverwritePictures(const std::vector<std::int32_t> &pictures) = 0;
    // The file does not look like the edition's edit-data file: save it anyway?
    virtual bool confirmSuspiciousSave(const FileSuspicion &suspicion) = 0;
    // The file has `names` names (hard links); the others keep the old file after a save.
    virtual bool confirmHardLinks(std::uintmax_t names) = 0;
    // A recovery copy of the last run's unsaved changes to this file: restore them?
    virtual bool confirmRestore(int records) = 0;

    // Between the short steps of a wait for another program's save: go on waiting?
    virtual bool keepWaiting(std::chrono::milliseconds waited) = 0;
    virtual void waitEnded() = 0;

    // What happened, to tell.
    virtual void tellAdded(int record) = 0;
    virtual void tellSaved(const GameSaveReport &report) = 0;
    virtual void tellMerged(const TableMerge &merge) = 0;
    virtual void tellNotMerged(const TableMerge &merge) = 0;
    virtual void tellReloadedMeanwhile() = 0;
    virtual void tellSuspicious(const FileSuspicion &suspicion) = 0;
    // A save failed: which file, why, and what it left written.
    virtual void tellSaveFailure(const GameSaveError &failed) = 0;
    // Something else failed: reading the file anew, comparing it with the disk, making
    // a picture's replacement.
    enum class Failure { Reload, Compare, ReplacePicture };
    virtual void tellFailure(Failure what, const Error &error) = 0;
};

} // namespace treasure
