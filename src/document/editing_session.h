#pragma once

#include "data/treasure_edit.h"
#include "document/session_questions.h"
#include "document/treasure_document.h"
#include "document/treasure_draft.h"
#include "pictures/image_to_picture.h"
#include "text/stored_text.h"
#include "text/stored_text_edit.h"

#include <QObject>
#include <QString>
#include <optional>

namespace treasure {

// The editing of one open document: which treasure the editors show (the selection),
// what they hold (the draft), and every rule of settling, adding, modifying,
// removing, undoing, saving and closing. A window binds its widgets to it: it passes
// on what the user types and clicks, and shows what the session says; it decides
// nothing itself. Questions go through SessionQuestions.
//
// Pending: the draft differs from what it was loaded from, field by field — a
// treasure's fields as a modify would store them (a value or text equal to the
// record's is no change), or with no treasure loaded the draft as it stood when the
// editors were last given one (at start the blank editors, after a remove the
// removed treasure, after an add was undone the added one).
//
// Undo and redo with typed edits: undo first takes back the typing, as a text editor
// does (the editors return to what they were loaded from) and asks nothing; redo
// right after that brings the typing back. Otherwise undo and redo act on the step
// the stack holds, after the editors hold nothing pending (redo asks to discard
// typing, since applying it would end the redo history); the treasure a step changes
// is the one shown afterwards.
class EditingSession : public QObject {
    Q_OBJECT
public:
    EditingSession(TreasureDocument &document, SessionQuestions &questions,
                   QObject *parent = nullptr);
    ~EditingSession() override;

    TreasureDocument &document() const { return m_document; }
    // The record the editors show; -1 when they show none.
    int selectedIndex() const { return m_selected; }
    const TreasureDraft &draft() const { return m_draft; }
    bool isPending() const { return pendingFields().any(); }
    DraftFields pendingFields() const;
    // Anything unsaved: applied changes, or edits not yet applied.
    bool hasUnsavedWork() const { return m_document.isModified() || isPending(); }

    // The user changes the draft.
    void setName(const QString &text);
    void setBiography(const QString &text);
    void setValue(EditField field, std::optional<std::int32_t> value);
    void setPicture(std::int32_t number);
    // The editors show a text the session gave them otherwise (a line break as the
    // widget keeps it): the draft takes it as what was loaded, not as typing.
    void takeShownText(EditField field, const QString &text);

    // A text of the draft as the edition would store it: every character the user
    // left in place keeps its bytes, only what was typed is converted.
    text::StoredTextEdit editedText(EditField field) const;
    // The draft as an edit: for a modify, texts the user did not change are left
    // out, so that their bytes survive.
    TreasureEdit edit(EditKind kind) const;

    // Commands, each true when it did what it says (false: refused or cancelled).
    // Loads record `index` into the editors, once edits not yet applied are settled.
    bool select(int index);
    // Stores the draft as a new treasure in the first free record and shows it; the
    // treasure the editors showed keeps what it holds.
    bool add();
    // Stores the draft into the treasure shown.
    bool modify();
    // Clears the treasure shown to an unused slot, once the user confirmed.
    bool remove();
    bool undo();
    bool redo();
    // Puts `image` in place of picture `number` (ImageForPicture, by `fit`), as one
    // step of the undo stack named `text`; the archive is written by the next save.
    // False when the picture cannot be replaced (told) or nothing changes.
    bool replacePicture(std::int32_t number, const RgbaImage &image, ImageFit fit,
                        const QString &text);
    // Writes the file, and the archive when pictures were replaced (edits not yet
    // applied are settled first).
    bool save();
    // May the window close? Asks about unsaved work: true when saved, discarded or
    // there was nothing to lose.
    bool close();
    // Takes up another program's change to the file (the document's changedOnDisk);
    // while a question is open it waits for it to be answered.
    void takeDiskChange();
    // Says so when the file opened does not look like the edition's edit-data file.
    void warnIfSuspicious();
    // Offers a recovery copy of the last run's unsaved changes (RecoveryCopy).
    void offerRecovery(const TreasureTable &recovered);
    // The table as it would be saved now, with edits not yet applied stored where the
    // edit rules take them as they are: what a recovery copy keeps.
    TreasureTable tableWithDraft() const;

signals:
    // The editors were given record `index` (again), or none (-1).
    void selectionChanged(int index);
    // The session itself changed these fields of the draft (a load, a discard, a
    // take-back): the editors show them anew.
    void draftChanged(DraftFields fields);
    void pendingChanged(bool pending);
    // An edit was refused because of this field: the editors put the focus there.
    void refusedAt(EditField field);

private:
    enum class Settle { Ask, Apply };
    bool settle(SettleReason reason, Settle how = Settle::Ask);
    bool applyDraft();
    bool saveTable(Settle how, SaveChoices choices = {});
    void reloadTable();
    void mergeFromDisk(std::optional<int> typedRecord);
    void load(int index);
    void showStepped(int index, unsigned loadsBefore);
    // The editors show no treasure any more; they keep what they hold as a draft.
    void dropSelection();
    void setDraft(const TreasureDraft &draft, bool asLoaded);
    void draftEdited(const TreasureDraft &draft);
    bool storeChecked(const QString &text, EditKind kind, int index, const EditOutcome &outcome);
    void recordChanged(int index);
    void tableReloaded();
    void notePending();

    TreasureDocument &m_document;
    SessionQuestions &m_questions;
    int m_selected = -1;
    unsigned m_loads = 0; // how often a record was loaded into the draft
    TreasureDraft m_draft = TreasureDraft::Blank();
    // What the draft was loaded from (the record as shown, or the draft when the
    // editors were last given one).
    TreasureDraft m_loaded = TreasureDraft::Blank();
    // The texts of the record loaded, each character with its bytes, and the record
    // they were read from (a text whose bytes are the same is not read again).
    text::StoredText m_storedName;
    text::StoredText m_storedBiography;
    std::optional<TreasureRecord> m_storedFrom;
    // The typing the last undo took back, while the draft is as that undo left it.
    std::optional<TreasureDraft> m_undoneTyping;
    bool m_pending = false;      // as last announced
    bool m_suspiciousOk = false; // the user agreed to write a file that looks wrong
    bool m_hardLinksOk = false;  // the user agreed to give the file's name a new file
};

} // namespace treasure
