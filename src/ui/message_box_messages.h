#pragma once

#include "ui/user_messages.h"

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

namespace treasure::ui {

// User messages as modal message boxes over the editor's window (or over nothing
// while the window does not exist yet).
class MessageBoxMessages final : public UserMessages {
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    Question::Answer ask(const Question &question) override;
    bool keepWaiting(const QString &text, int waitedMs) override;
    void waitEnded() override;
    // The system's file dialog, starting in the folder of the last file picked.
    std::optional<std::filesystem::path> pickFile(const FileQuestion &question) override;
    std::optional<ImageFit> confirmReplacement(const ReplacementQuestion &question) override;

private:
    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_wait; // while a wait is shown
};

} // namespace treasure::ui
