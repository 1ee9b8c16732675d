#pragma once

#include "ui/user_messages.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace treasure::uitest {

// User messages that a test reads afterwards instead of boxes that wait for a click.
class RecordingMessages : public ui::UserMessages {
public:
    struct Shown {
        Icon icon;
        QString text;
    };

    void show(Icon icon, const QString &text) override { shown.append({icon, text}); }
    SaveChoice askToSaveChanges(const QString &) override {
        ++questions;
        return answer;
    }

    EditChoice askToApplyEdits(const QString &text, const QString &) override {
        editQuestions.append(text);
        return editAnswer;
    }

    bool confirm(const QString &text) override {
        confirmations.append(text);
        return confirmAnswer;
    }

    DiskChangeChoice askAboutDiskChange(const QString &text, bool offerMerge) override {
        diskQuestions.append(text);
        mergeOffers.append(offerMerge);
        // A person can only click the buttons there are: without the merge, cancel.
        return diskAnswer == DiskChangeChoice::Merge && !offerMerge ? DiskChangeChoice::Cancel
                                                                    : diskAnswer;
    }

    bool keepWaiting(const QString &text, int) override {
        waitTexts.append(text);
        return !waitAnswer || waitAnswer(waitTexts.size());
    }
    void waitEnded() override { ++waitsEnded; }

    QList<Shown> shown;
    int questions = 0;
    SaveChoice answer = SaveChoice::Cancel;
    QStringList confirmations; // the yes-or-no questions asked, in order
    bool confirmAnswer = false;
    QStringList diskQuestions; // asked about another program's change, in order
    DiskChangeChoice diskAnswer = DiskChangeChoice::Cancel;
    QList<bool> mergeOffers; // whether each of diskQuestions offered the merge
    QStringList waitTexts;   // each step of a wait for another program's save
    std::function<bool(qsizetype step)> waitAnswer; // go on waiting? (always when empty)
    int waitsEnded = 0;
    QStringList editQuestions; // asked about edits not yet applied, in order
    // Tests about other things go on as if the edits had never been made.
    EditChoice editAnswer = EditChoice::Discard;
};

} // namespace treasure::uitest
