/*
 * Connects the editing session to the user by implementing the session's question interface on top
 * of a gate. The ask, confirm and keepWaiting overrides return the user's decision to the caller
 * as a value, while the tell overrides return nothing. The wording draws on a document that is
 * read through a const reference. The gate is owned here and lent out by reference, so other
 * questions can share its one open-or-not state.
 */
#pragma once

#include "document/session_questions.h"
#include "ui/edit_prompts.h"
#include "ui/question_gate.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace treasure::ui {

// The editing session's questions and messages in the window's words: each one
// becomes a Question, asked through the gate, one at a time. What is asked, and
// what an answer does, is the session's.
class SessionPresenter final : public SessionQuestions {
    // Gives this class tr() without making it a QObject. The literal is the translation context,
    // so changing it detaches the existing translations. The macro leaves the access at private,
    // hence the public: that follows.
    Q_DECLARE_TR_FUNCTIONS(SessionPresenter)
public:
    SessionPresenter(const TreasureDocument &document, UserMessages &messages);

    // Every question of this document goes through it.
    QuestionGate &gate() { return m_gate; }

    // Read from the gate rather than kept as a flag, so a question that other code opens through
    // gate() counts as well.
    bool isAsking() const override { return m_gate.isOpen(); }
    PendingAnswer askPending(const PendingDraft &pending, SettleReason reason) override;
    bool confirmRedoOverTyping(const PendingDraft &pending) override;
    bool acceptEdit(EditKind kind, const EditOutcome &outcome, const TreasureEdit &edit,
                    const TypedTexts &typed) override;
    bool confirmRemove(int record, bool dropsTyping) override;
    CloseAnswer askClose(const UnsavedWork &unsaved) override;
    DiskAnswer askDiskChange(const DiskChange &change, std::optional<int> typedRecord,
                             bool canMerge) override;
    bool confirmReload(const DiskChange &change) override;
    GoneAnswer askDiskGone(const DiskChange &change) override;
    DiskAnswer askSaveConflict(const TableMerge &merge) override;
    bool confirmOverwritePictures(const std::vector<std::int32_t> &pictures) override;
    bool confirmSuspiciousSave(const FileSuspicion &suspicion) override;
    bool confirmHardLinks(std::uintmax_t names) override;
    bool confirmRestore(int records) override;
    bool keepWaiting(std::chrono::milliseconds waited) override;
    void waitEnded() override;
    void tellAdded(int record) override;
    void tellSaved(const GameSaveReport &report) override;
    void tellMerged(const TableMerge &merge) override;
    void tellNotMerged(const TableMerge &merge) override;
    void tellReloadedMeanwhile() override;
    void tellSuspicious(const FileSuspicion &suspicion) override;
    void tellSaveFailure(const GameSaveError &failed) override;
    void tellFailure(Failure what, const Error &error) override;

private:
    Question::Answer ask(Question::Topic topic, Question::Icon icon, const QString &text,
                         const QList<Question::Choice> &choices, Question::Answer defaultAnswer,
                         Question::Answer escapeAnswer);
    void tell(Question::Icon icon, const QString &text, const QString &details = {});
    QString nameOf(int record) const;
    QString namesOf(const std::vector<int> &records) const;
    QString conflictText(const TableMerge &merge) const;
    QString changedText() const;
    QString fileAndPrefix() const;
    QString archiveName() const;
    QString suspicionText(const FileSuspicion &suspicion) const;

    // Held by reference, so the document must outlive the presenter.
    const TreasureDocument &m_document;
    // Held by value: a reference obtained from gate() is good for as long as the presenter lives.
    QuestionGate m_gate;
    EditPrompts m_prompts;
};

} // namespace treasure::ui
