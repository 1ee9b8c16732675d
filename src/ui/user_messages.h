#pragma once

#include "pictures/image_to_picture.h"
#include "pictures/picture_archive.h"
#include "pictures/rgba_image.h"

#include <QList>
#include <QString>
#include <filesystem>
#include <optional>

namespace treasure::ui {

// One question or message of the editor, as a value: what it is about (for whoever
// answers it in place of a person, a test), how it looks, what it says and which
// answers it offers.
struct Question {
    // What it is about; a message that only tells is Message.
    enum class Topic {
        Message,
        PendingEdits,    // edits not yet applied stand in the way
        RedoOverTyping,  // redo would replace typed edits
        TextCut,         // a text longer than its field
        Remove,          // remove a treasure
        Close,           // close with unsaved work
        DiskChange,      // another program changed the file, with unsaved work here
        Reload,          // another program changed the file, nothing unsaved here
        DiskGone,        // another program removed or emptied the file
        SaveConflict,    // a save found treasures changed on both sides
        PictureConflict, // a save found pictures changed on both sides
        SuspiciousFile,  // the file does not look like the edition's
        HardLinks,       // the file has other names
        Restore,         // a recovery copy of unsaved changes
        FileLocked,      // at start, another program holds the edit-data file: try again?
        GameMissing,     // at start, the game is not found: pick its edit-data file?
        ArchiveMissing,  // at start, the game's pictures are missing: pick its folder?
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

// A file the user picks in the system's file dialog.
struct FileQuestion {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString filter;    // as QFileDialog takes it: "图像 (*.png *.jpg)"
    QString suggested; // Save: the file name offered
};

// An image about to take a picture's place: the picture as it shows now and the image,
// for the user to see both at the game's size and choose how an image of another size
// fits.
struct ReplacementQuestion {
    int number = -1;
    DecodedPicture shown;
    RgbaImage image;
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

    // A file picked, or nothing when the user cancels. The default picks none.
    virtual std::optional<std::filesystem::path> pickFile(const FileQuestion &question) {
        (void)question;
        return std::nullopt;
    }
    // How the image is to fit the picture, or nothing when the user keeps the picture
    // as it is. The default keeps it.
    virtual std::optional<ImageFit> confirmReplacement(const ReplacementQuestion &question) {
        (void)question;
        return std::nullopt;
    }
};

// A message with an OK button.
void Tell(UserMessages &messages, Question::Icon icon, const QString &text,
          const QString &details = {});

} // namespace treasure::ui
