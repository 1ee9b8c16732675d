#include "ui/message_box_messages.h"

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
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

UserMessages::SaveChoice MessageBoxMessages::askToSaveChanges(const QString &text) {
    QMessageBox box(QMessageBox::Warning, NoTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    // The buttons speak the window's language, whatever Qt translations are installed.
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

bool MessageBoxMessages::confirm(const QString &text) {
    QMessageBox box(QMessageBox::Question, NoTitle, text, QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否"));
    // Nothing is stored unless the user says so.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

UserMessages::DiskChangeChoice MessageBoxMessages::askAboutDiskChange(const QString &text) {
    QMessageBox box(QMessageBox::Warning, NoTitle, text, QMessageBox::NoButton, m_parent);
    QPushButton *reload = box.addButton(QStringLiteral("重新读取"), QMessageBox::DestructiveRole);
    QPushButton *overwrite = box.addButton(QStringLiteral("覆盖"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    // Either other answer loses someone's change: Enter and Escape lose nothing.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == reload)
        return DiskChangeChoice::Reload;
    if (box.clickedButton() == overwrite)
        return DiskChangeChoice::Overwrite;
    return DiskChangeChoice::Cancel;
}

} // namespace treasure::ui
