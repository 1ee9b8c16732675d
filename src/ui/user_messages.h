#pragma once

#include <QList>
#include <QString>

namespace treasure::ui {

// One question or message of the editor, as a value: what it is about (for whoever
// answers it in place of a person, a test), how it looks, what it says and which
// answers it offers.
struct Question {
    // What it is about; a message that only tells is Message.
    enum class Topic {
        Message,
        PendingEdits,   // edits not yet applied stand in the way
        RedoOverTyping, // redo would replace typed edits
        TextCut,        // a text longer than its field
        Remove,         // remove a treasure
        Close,          // close with unsaved work
        DiskChange,     // another program changed the file, with unsaved work here
        Reload,         // another program changed the file, nothing unsaved here
        DiskGone,       // another program removed or emptied the file
        SaveConflict,   // a save found treasures changed on both sides
        SuspiciousFile, // the file does not look like the edition's
        HardLinks,      // the file has other names
        Restore,        // a recovery copy of unsaved changes
        FileLocked,     // at start, another program holds the edit-data file: try again?
        GameMissing,    // at start, the game is not found: pick its edit-data file?
        ArchiveMissing, // at start, the game's pictures are missing: pick its folder?
    };
    enum class Icon { Information, Question, Warning, Critical };
    // Each answer there is; a question offers some of them.
    enum class Answer {
        Ok,
        Yes,
        No,
        Apply,
        Add,
        Discard,
        Cancel,
        Save,
        Merge,
        Reload,
        KeepMine,
        WriteBack,
        Later,
    };
    struct Choice {
        Answer answer;
        QString caption; // says what the answer does, in the window's language
    };

    Topic topic = Topic::Message;
    Icon icon = Icon::Information;
    QString title;
    QString text;
    QString details; // shown on request: the system's and the core's own words
    QList<Choice> choices;
    Answer defaultAnswer = Answer::Ok; // Enter
    Answer escapeAnswer = Answer::Ok;  // Esc, closing the box
};

// What the editor asks and tells the user. The window, its session's presenter and
// the start speak only through this, so that tests answer without a modal box.
class UserMessages {
public:
    virtual ~UserMessages() = default;

    // Shows the question modally and returns the answer chosen.
    virtual Question::Answer ask(const Question &question) = 0;

    // Asked between the short steps of a wait for another program's save of the file
    // (every few tens of milliseconds, `waitedMs` since the wait began): shows the
    // wait and says whether to go on; false stops it. Whatever shows the wait may
    // handle its own events here, and only here. The default waits without a word.
    virtual bool keepWaiting(const QString &text, int waitedMs) {
        (void)text;
        (void)waitedMs;
        return true;
    }
    // The wait is over (the file is ours, the wait was stopped or ran out).
    virtual void waitEnded() {}
};

// A message with an OK button.
void Tell(UserMessages &messages, Question::Icon icon, const QString &text,
          const QString &details = {});

} // namespace treasure::ui
