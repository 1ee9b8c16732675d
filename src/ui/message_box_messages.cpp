#include "ui/message_box_messages.h"

#include "document/path_qt.h"
#include "ui/replace_picture_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace treasure::ui {

namespace {

QMessageBox::Icon BoxIcon(Question::Icon icon) {
    switch (icon) {
    case Question::Icon::Critical:
        return QMessageBox::Critical;
    case Question::Icon::Warning:
        return QMessageBox::Warning;
    case Question::Icon::Question:
        return QMessageBox::Question;
    case Question::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

// The role that places an answer where the platform puts such a button.
QMessageBox::ButtonRole RoleOf(Question::Answer answer) {
    switch (answer) {
    case Question::Answer::Cancel:
    case Question::Answer::No:
    case Question::Answer::Later:
        return QMessageBox::RejectRole;
    case Question::Answer::Discard:
    case Question::Answer::Reload:
        return QMessageBox::DestructiveRole;
    default:
        return QMessageBox::AcceptRole;
    }
}

QString Title(const Question &question) {
    return question.title.isEmpty()
               ? QCoreApplication::translate("treasure::ui::MessageBoxMessages", "宝物编辑器")
               : question.title;
}

} // namespace

Question::Answer MessageBoxMessages::ask(const Question &question) {
    QMessageBox box(BoxIcon(question.icon), Title(question), question.text, QMessageBox::NoButton,
                    m_parent);
    if (!question.details.isEmpty())
        box.setDetailedText(question.details);
    QList<Question::Choice> choices = question.choices;
    if (choices.isEmpty())
        choices.append({Question::Answer::Ok,
                        QCoreApplication::translate("treasure::ui::MessageBoxMessages", "确定")});
    // The buttons speak the window's language, whatever Qt translations are installed,
    // and each says what it does.
    QList<std::pair<QPushButton *, Question::Answer>> buttons;
    for (const Question::Choice &choice : choices) {
        QPushButton *button = box.addButton(choice.caption, RoleOf(choice.answer));
        buttons.append({button, choice.answer});
        if (choice.answer == question.defaultAnswer)
            box.setDefaultButton(button);
        if (choice.answer == question.escapeAnswer)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &[button, answer] : buttons)
        if (box.clickedButton() == button)
            return answer;
    return question.escapeAnswer;
}

bool MessageBoxMessages::keepWaiting(const QString &text, int waitedMs) {
    // A wait that ends at once shows nothing: a box that flashes is worse.
    constexpr int ShowAfterMs = 300;
    if (!m_wait && waitedMs >= ShowAfterMs) {
        m_wait = new QProgressDialog(
            text, QCoreApplication::translate("treasure::ui::MessageBoxMessages", "停止等待"), 0, 0,
            m_parent);
        m_wait->setWindowTitle(
            QCoreApplication::translate("treasure::ui::MessageBoxMessages", "宝物编辑器"));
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

std::optional<std::filesystem::path> MessageBoxMessages::pickFile(const FileQuestion &question) {
    // The folder of the last file picked, across runs: pictures are replaced and written
    // out a few at a time, from one folder of the player's.
    const QString key = QStringLiteral("files/lastFolder");
    QSettings settings;
    const QString folder = settings.value(key, QDir::homePath()).toString();
    const QString picked =
        question.kind == FileQuestion::Kind::Open
            ? QFileDialog::getOpenFileName(m_parent, question.title, folder, question.filter)
            : QFileDialog::getSaveFileName(m_parent, question.title,
                                           QDir(folder).filePath(question.suggested),
                                           question.filter);
    if (picked.isEmpty())
        return std::nullopt;
    settings.setValue(key, QFileInfo(picked).absolutePath());
    return PathFromQString(picked);
}

std::optional<ImageFit>
MessageBoxMessages::confirmReplacement(const ReplacementQuestion &question) {
    ReplacePictureDialog dialog(question, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.fit();
}

} // namespace treasure::ui
