#pragma once

#include "ui/user_messages.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

namespace treasure::ui {

// User messages as modal message boxes over the editor's window (or over nothing
// while the window does not exist yet).
class MessageBoxMessages final : public UserMessages {
public:
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    void show(Icon icon, const QString &text) override;
    SaveChoice askToSaveChanges(const QString &text) override;
    EditChoice askToApplyEdits(const QString &text, const QString &treasure) override;
    bool confirm(const QString &text) override;
    DiskChangeChoice askAboutDiskChange(const QString &text, bool offerMerge) override;
    bool keepWaiting(const QString &text, int waitedMs) override;
    void waitEnded() override;

private:
    // A modal question with the given buttons and captions; the button clicked.
    QMessageBox::StandardButton
    ask(QMessageBox::Icon icon, const QString &text,
        const QList<std::pair<QMessageBox::StandardButton, QString>> &buttons,
        QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton);

    QPointer<QWidget> m_parent;
    QPointer<QProgressDialog> m_wait; // while a wait is shown
};

} // namespace treasure::ui
