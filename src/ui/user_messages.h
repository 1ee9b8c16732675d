#pragma once

#include <QString>

namespace treasure::ui {

// What the editor tells and asks the user. The window and the start sequence speak
// only through this, so tests can answer without a modal box blocking them.
class UserMessages {
public:
    enum class Icon { Critical, Warning, Information };
    enum class SaveChoice { Save, Discard, Cancel };
    enum class DiskChangeChoice { Merge, Reload, Overwrite, Cancel };
    enum class EditChoice { Apply, Discard, Cancel };

    virtual ~UserMessages() = default;

    // A modal message with an OK button and an empty title.
    virtual void show(Icon icon, const QString &text) = 0;

    // Asked when the window closes with changes that are not saved yet.
    virtual SaveChoice askToSaveChanges(const QString &text) = 0;

    // Asked before the editors are filled with another treasure (or an add, an undo)
    // while they hold edits not yet applied to the treasure they show. Cancel, which
    // keeps everything as it is, is the default answer.
    // `treasure` names the treasure the edits would be applied to, for the answer.
    virtual EditChoice askToApplyEdits(const QString &text, const QString &treasure) = 0;

    // A yes-or-no question before something the user may not expect, such as a text
    // cut to fit its field; true for yes.
    virtual bool confirm(const QString &text) = 0;

    // Asked when another program changed the edit-data file while the window holds
    // changes of its own: read the file anew (dropping them), write over the other
    // program's change, or leave both as they are; with `offerMerge` (no treasure was
    // changed on both sides) also take the other program's changes beside our own.
    virtual DiskChangeChoice askAboutDiskChange(const QString &text, bool offerMerge) = 0;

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

} // namespace treasure::ui
