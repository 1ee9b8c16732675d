#pragma once

#include <QString>

namespace treasure::ui {

// What the editor tells and asks the user. The window and the start sequence speak
// only through this, so tests can answer without a modal box blocking them.
class UserMessages {
public:
    enum class Icon { Critical, Warning, Information };
    enum class SaveChoice { Save, Discard, Cancel };

    virtual ~UserMessages() = default;

    // A modal message with an OK button and an empty title.
    virtual void show(Icon icon, const QString &text) = 0;

    // Asked when the window closes with changes that are not saved yet.
    virtual SaveChoice askToSaveChanges(const QString &text) = 0;

    // A yes-or-no question before something the user may not expect, such as a text
    // cut to fit its field; true for yes.
    virtual bool confirm(const QString &text) = 0;
};

} // namespace treasure::ui
