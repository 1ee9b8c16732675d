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

UserMessages::DiskChangeChoice QuestionGate::askAboutDiskChange(const QString &text) {
    return opened([&] { return m_messages.askAboutDiskChange(text); });
}

} // namespace treasure::ui
