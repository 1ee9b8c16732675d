#pragma once

#include "data/edit_rules.h"
#include "ui/editor_session.h"
#include "ui/question_gate.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QUndoStack;

namespace treasure::ui {

class EditDataWatcher;

// Edits typed into a view and not yet applied to the table.
struct PendingEdits {
    bool any = false;
    QString treasure; // the name of the treasure they belong to, as the list shows it
    int record = -1;  // and its index
};

// One open game: its table, the edit-data file and picture archive behind it, the
// undo stack of every change to the table, and the questions about the file. The
// table changes only through this object; it is modified exactly when the undo
// stack is not at its clean state, which every save and every load set. Views (the
// main window, its list and editors) are handed a document and show it; they keep no
// table of their own, and a document outlives its views.
class TreasureDocument : public QObject {
    Q_OBJECT
public:
    TreasureDocument(std::unique_ptr<EditorSession> session, UserMessages &messages,
                     QObject *parent = nullptr);
    ~TreasureDocument() override;

    // Everything the document holds about the game, to look at.
    const EditorSession &session() const { return *m_session; }
    Edition edition() const { return m_session->edition; }
    const CodeTables &tables() const { return *m_session->tables; }
    const GamePaths &paths() const { return m_session->paths; }
    const PictureArchive &archive() const { return m_session->archive; }
    const TreasureTable &table() const { return m_session->table; }
    // The edit-data file; none before the start has read it.
    const EditDataFile *file() const { return m_session->file ? &*m_session->file : nullptr; }
    // What the edit rules need to know about this game.
    EditContext editContext() const;
    // The edit-data file as the player knows it: the game's own path inside a Wine
    // prefix (C:\users\…\Documents\…), never the prefix's drive links; a file named
    // on the command line as the system names it.
    QString shownFile() const;
    // The Wine prefix the file is in (see PrefixCaption); empty text when none.
    QString shownPrefix() const;

    // Bumped by every load of the table: a record worked out against an older table is
    // never stored into the new one. A merge of another program's changes leaves it:
    // it takes only treasures the user did not change, and never while a question
    // (during which a record may be worked out) is open.
    std::uint64_t generation() const { return m_generation; }

    // Every question and message about this document goes through here, one at a time.
    QuestionGate &messages() { return m_gate; }

    bool isModified() const;
    const QUndoStack &undoStack() const { return *m_undoStack; }
    // The record that undo (redo) would change; none when there is nothing to undo (redo).
    std::optional<int> undoRecord() const;
    std::optional<int> redoRecord() const;

    // Stores `record` at `index` as one step of the undo stack; `text` names the step.
    // Refused (false) when the table was read anew since `generation`.
    bool storeRecord(const QString &text, int index, const TreasureRecord &record,
                     std::uint64_t generation);
    // Clears listed record `index` to an unused slot (RemoveTreasure) as one step of the
    // undo stack. Refused (false) when the record is not listed.
    bool removeRecord(const QString &text, int index);
    void undo();
    void redo();

    // After the table's first load: the file as read is the clean state. Warns about a
    // file that does not look like the edition's and starts watching it.
    void tableLoaded();

    // Writes the table into the file, with the questions that go with it (a file that
    // does not look like the edition's, another program's change) and the message
    // that says how it went. True when the file was written.
    bool save();
    // Reads the table anew from the file; the undo stack goes with the old table.
    void reload();

    // Asked before the table is read anew, so the question can say which typed edits
    // would be lost with it.
    void setPendingEdits(std::function<PendingEdits()> probe) { m_pendingEdits = std::move(probe); }

    // How long the file must stay quiet before it is compared: another program's save
    // is a burst of events (temporary file, backup, rename).
    static int settleMilliseconds();

signals:
    // One record changed (an edit, its undo or redo): what shows it must follow.
    void recordChanged(int index);
    // The whole table was read anew.
    void reloaded();
    void modifiedChanged(bool modified);

private:
    // Pushes the change of record `index` from the table to `after` as one undo step;
    // nothing when the record and its listing stay as they are.
    void pushChange(const QString &text, int index, const TreasureTable &after);
    void diskChanged();
    bool saveChecked(IfChangedOnDisk ifChanged);
    bool saveAsked(IfChangedOnDisk ifChanged);
    Result<SaveReport> saveWaiting(IfChangedOnDisk ifChanged);
    void mergeFromDisk(const PendingEdits &pending);
    void takeOtherVersions(const TreasureTable &merged, const std::vector<int> &fromDisk);
    QString treasureNames(const std::vector<int> &indexes) const;
    QString conflictText(const TableMerge &merge) const;
    QString failureText(const Error &error) const;
    void rememberSavedTable();
    int recordsUnsaved() const;
    PendingEdits pendingEdits() const;
    QString lossText(const PendingEdits &pending) const;
    QString changedText() const;
    QString fileAndPrefix() const;
    QString suspicionText() const;

    std::unique_ptr<EditorSession> m_session;
    QuestionGate m_gate;
    QUndoStack *m_undoStack = nullptr;
    EditDataWatcher *m_watcher = nullptr;
    TreasureTable m_savedTable; // the table as the file held it at the last load or save
    std::uint64_t m_generation = 0;
    bool m_suspiciousOk = false; // the user agreed to write a file that looks wrong
    std::function<PendingEdits()> m_pendingEdits;
};

} // namespace treasure::ui
