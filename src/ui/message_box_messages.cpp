#include "ui/message_box_messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace treasure::ui {

namespace {

QMessageBox::Icon BoxIcon(UserMessages::Icon icon) {
    switch (icon) {
    case UserMessages::Icon::Critical:
        return QMessageBox::Critical;
    case UserMessages::Icon::Warning:
        return QMessageBox::Warning;
    case UserMessages::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The boxes have no title. The platforms show the program's name in place of an
// empty one, so the title is a single blank.
const QString NoTitle = QStringLiteral(" ");

} // namespace

void MessageBoxMessages::show(Icon icon, const QString &text) {
    QMessageBox box(BoxIcon(icon), NoTitle, text, QMessageBox::Ok, m_parent);
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("treasure::ui::MessageBoxMessages", "确定"));
    box.exec();
}

UserMessages::SaveChoice MessageBoxMessages::askToSaveChanges(const QString &text) {
    switch (ask(QMessageBox::Warning, text,
                {{QMessageBox::Save,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "保存文件")},
                 {QMessageBox::Discard,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "不保存")},
                 {QMessageBox::Cancel,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "取消")}},
                QMessageBox::Save, QMessageBox::Cancel)) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

UserMessages::EditChoice MessageBoxMessages::askToApplyEdits(const QString &text,
                                                             const QString &treasure) {
    // Enter or Esc keep the edits and the treasure they belong to. The answer says
    // where the edits go: "save" would read as a save of the file.
    switch (ask(QMessageBox::Question, text,
                {{QMessageBox::Apply,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "应用到「%1」")
                      .arg(treasure)},
                 {QMessageBox::Discard,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "放弃修改")},
                 {QMessageBox::Cancel,
                  QCoreApplication::translate("treasure::ui::MessageBoxMessages", "取消")}},
                QMessageBox::Cancel, QMessageBox::Cancel)) {
    case QMessageBox::Apply:
        return EditChoice::Apply;
    case QMessageBox::Discard:
        return EditChoice::Discard;
    default:
        return EditChoice::Cancel;
    }
}

bool MessageBoxMessages::confirm(const QString &text) {
    // Nothing is stored unless the user says so.
    return ask(QMessageBox::Question, text,
               {{QMessageBox::Yes,
                 QCoreApplication::translate("treasure::ui::MessageBoxMessages", "是")},
                {QMessageBox::No,
                 QCoreApplication::translate("treasure::ui::MessageBoxMessages", "否")}},
               QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton
MessageBoxMessages::ask(QMessageBox::Icon icon, const QString &text,
                        const QList<std::pair<QMessageBox::StandardButton, QString>> &buttons,
                        QMessageBox::StandardButton defaultButton,
                        QMessageBox::StandardButton escapeButton) {
    QMessageBox::StandardButtons shown;
    for (const auto &[button, caption] : buttons)
        shown |= button;
    QMessageBox box(icon, NoTitle, text, shown, m_parent);
    // The buttons speak the window's language, whatever Qt translations are installed.
    for (const auto &[button, caption] : buttons)
        box.button(button)->setText(caption);
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    return QMessageBox::StandardButton(box.exec());
}

UserMessages::DiskChangeChoice MessageBoxMessages::askAboutDiskChange(const QString &text,
                                                                      bool offerMerge) {
    QMessageBox box(QMessageBox::Warning, NoTitle, text, QMessageBox::NoButton, m_parent);
    // Each answer says what it does with whose changes.
    QPushButton *merge =
        offerMerge ? box.addButton(QCoreApplication::translate("treasure::ui::MessageBoxMessages",
                                                               "合并(保留双方的修改,不保存)"),
                                   QMessageBox::AcceptRole)
                   : nullptr;
    QPushButton *reload = box.addButton(
        QCoreApplication::translate("treasure::ui::MessageBoxMessages", "重新读取(放弃这里的修改)"),
        QMessageBox::DestructiveRole);
    QPushButton *overwrite =
        box.addButton(QCoreApplication::translate("treasure::ui::MessageBoxMessages",
                                                  "覆盖(保留这里的修改,其他程序的版本留作备份)"),
                      QMessageBox::AcceptRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("treasure::ui::MessageBoxMessages", "取消"),
                      QMessageBox::RejectRole);
    // Either loss of a change takes a click on its own button: Enter merges, which
    // loses nothing, or else cancels, as Escape does.
    box.setDefaultButton(merge ? merge : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (merge && box.clickedButton() == merge)
        return DiskChangeChoice::Merge;
    if (box.clickedButton() == reload)
        return DiskChangeChoice::Reload;
    if (box.clickedButton() == overwrite)
        return DiskChangeChoice::Overwrite;
    return DiskChangeChoice::Cancel;
}

bool MessageBoxMessages::keepWaiting(const QString &text, int waitedMs) {
    // A wait that ends at once shows nothing: a box that flashes is worse.
    constexpr int ShowAfterMs = 300;
    if (!m_wait && waitedMs >= ShowAfterMs) {
        m_wait = new QProgressDialog(
            text, QCoreApplication::translate("treasure::ui::MessageBoxMessages", "停止等待"), 0, 0,
            m_parent);
        m_wait->setWindowTitle(NoTitle);
        m_wait->setWindowModality(Qt::WindowModal);
        m_wait->setMinimumDuration(0);
        m_wait->setAutoClose(false);
        m_wait->setAutoReset(false);
        m_wait->show();
    }
    if (!m_wait) {
        // Until the modal box shows, the window's input waits: a click there must not
        // start another edit in the middle of the save.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    m_wait->setLabelText(text);
    QCoreApplication::processEvents();
    return !m_wait->wasCanceled();
}

void MessageBoxMessages::waitEnded() {
    delete m_wait;
}

} // namespace treasure::ui
