#pragma once

#include "ui/user_messages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace treasure::uitest {

// User messages that a test reads afterwards instead of boxes that wait for a click.
// Each question is answered by its topic, with the answers a test sets; what it
// said is kept as a person reads it (without the joiners that keep paths whole).
class RecordingMessages : public ui::UserMessages {
public:
    using Answer = ui::Question::Answer;
    using Icon = ui::Question::Icon;
    using Topic = ui::Question::Topic;

    struct Shown {
        Icon icon;
        QString text;
        QString details;
    };

    Answer ask(const ui::Question &question) override {
        // Time passes while the user reads a question: whatever happens then.
        if (question.topic != Topic::Message)
            if (const std::function<void()> act = std::exchange(whileAsking, {})) {
                act();
                QTest::qWait(WhileAskingMilliseconds);
            }
        asked.append(question);
        asked.last().text = Readable(question.text);
        const QString text = asked.last().text;
        switch (question.topic) {
        case Topic::Message:
            shown.append({question.icon, text, question.details});
            return Answer::Ok;
        case Topic::PendingEdits:
            editQuestions.append(text);
            // A draft with no treasure is applied by adding it.
            return Offered(question, editAnswer == Answer::Apply ? Answer::Add : editAnswer,
                           editAnswer);
        case Topic::Close:
            ++questions;
            return Offered(question, answer);
        case Topic::DiskChange:
        case Topic::SaveConflict:
            diskQuestions.append(text);
            mergeOffers.append(Offers(question, Answer::Merge));
            return Offered(question, diskAnswer);
        case Topic::DiskGone:
            diskQuestions.append(text);
            return Offered(question, goneAnswer);
        case Topic::FileLocked:
        case Topic::GameMissing:
        case Topic::ArchiveMissing:
            // Told as a message is, with an offer to mend it.
            shown.append({question.icon, text, question.details});
            return Offered(question, startAnswer);
        case Topic::RedoOverTyping:
            confirmations.append(text);
            return confirmAnswer ? Answer::Discard : Answer::Cancel;
        default:
            // Yes or no: a cut, a remove, a reload, a suspicious file, hard links,
            // a recovery copy.
            confirmations.append(text);
            return Offered(question, confirmAnswer ? Answer::Yes : Answer::No);
        }
    }

    bool keepWaiting(const QString &text, int) override {
        waitTexts.append(Readable(text));
        return !waitAnswer || waitAnswer(waitTexts.size());
    }
    void waitEnded() override { ++waitsEnded; }

    std::optional<std::filesystem::path> pickFile(const ui::FileQuestion &question) override {
        fileQuestions.append(question);
        return fileAnswer;
    }
    std::optional<ImageFit> confirmReplacement(const ui::ReplacementQuestion &question) override {
        replacements.append(question);
        return fitAnswer;
    }

    // The texts of messages shown, in order.
    QStringList shownTexts() const {
        QStringList texts;
        for (const Shown &message : shown)
            texts.append(message.text);
        return texts;
    }

    // Done once, inside the next question, before it is answered.
    std::function<void()> whileAsking;
    static constexpr int WhileAskingMilliseconds = 800;

    QList<ui::Question> asked; // every question and message, in order
    QList<Shown> shown;        // the messages that only tell
    int questions = 0;         // asked to save before closing
    Answer answer = Answer::Cancel;
    QStringList confirmations; // the yes-or-no questions asked, in order
    bool confirmAnswer = false;
    QStringList diskQuestions; // asked about another program's change, in order
    Answer diskAnswer = Answer::Cancel;
    Answer goneAnswer = Answer::Later;
    QList<bool> mergeOffers; // whether each of diskQuestions offered the merge
    QStringList waitTexts;   // each step of a wait for another program's save
    std::function<bool(qsizetype step)> waitAnswer; // go on waiting? (always when empty)
    int waitsEnded = 0;
    // To the start's offers: Yes tries again or picks the game's file or folder, Ok
    // gives up (goes on without pictures, or ends).
    Answer startAnswer = Answer::Ok;
    QStringList editQuestions; // asked about edits not yet applied, in order
    // Tests about other things go on as if the edits had never been made.
    Answer editAnswer = Answer::Discard;
    QList<ui::FileQuestion> fileQuestions;             // files asked for, in order
    std::optional<std::filesystem::path> fileAnswer;   // the file picked (none: cancelled)
    QList<ui::ReplacementQuestion> replacements;       // images shown beside their pictures
    std::optional<ImageFit> fitAnswer = ImageFit::Fit; // none: the picture is kept

private:
    static QString Readable(QString text) { return text.remove(QChar(0x2060)); }
    static bool Offers(const ui::Question &question, Answer answer) {
        for (const ui::Question::Choice &choice : question.choices)
            if (choice.answer == answer)
                return true;
        return false;
    }
    // A person can only click the buttons there are: else the escape answer.
    static Answer Offered(const ui::Question &question, Answer wanted,
                          Answer alternative = Answer::Cancel) {
        if (Offers(question, wanted))
            return wanted;
        if (Offers(question, alternative))
            return alternative;
        return question.escapeAnswer;
    }
};

} // namespace treasure::uitest
