/*
 * Forwards each call to the wrapped UserMessages, and wraps those that show or ask something in
 * opened(), which raises m_open until the answer is back. TreasureDocument reads isOpen() when the
 * disk changes and rearms its watcher instead of asking while the count is above zero.
 */
#include "ui/question_gate.h"

namespace treasure::ui {

void QuestionGate::show(Icon icon, const QString &text) {
    opened([&] {
        m_messages.show(icon, text);
        return 0;
    });
}

UserMessages::SaveChoice QuestionGate::askToSaveChanges(const QString &text) {
    return opened([&] { return m_messages.askToSaveChanges(text); });
}

UserMessages::EditChoice QuestionGate::askToApplyEdits(const QString &text,
                                                       const QString &treasure) {
    return opened([&] { return m_messages.askToApplyEdits(text, treasure); });
}

bool QuestionGate::confirm(const QString &text) {
    return opened([&] { return m_messages.confirm(text); });
}

UserMessages::DiskChangeChoice QuestionGate::askAboutDiskChange(const QString &text,
                                                                bool offerMerge) {
    return opened([&] { return m_messages.askAboutDiskChange(text, offerMerge); });
}

// The wait handles events only inside this call: the watcher must not ask then.
bool QuestionGate::keepWaiting(const QString &text, int waitedMs) {
    return opened([&] { return m_messages.keepWaiting(text, waitedMs); });
}

// Not counted as open, since no answer is awaited. TreasureDocument calls this after its save has
// returned, when the last keepWaiting() is already over.
void QuestionGate::waitEnded() {
    m_messages.waitEnded();
}

} // namespace treasure::ui
