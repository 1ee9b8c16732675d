#include "ui/edition_dialog.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace treasure::ui {

EditionDialog::EditionDialog(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("选择游戏语言版本"));
    setFixedSize(362, 171);
    setModal(true);

    m_japanese = new QPushButton(QStringLiteral("日文版"), this);
    m_japanese->setObjectName(QStringLiteral("Command1"));
    m_japanese->setGeometry(104, 40, 129, 41);
    m_japanese->setAutoDefault(false);

    m_chinese = new QPushButton(QStringLiteral("中文版"), this);
    m_chinese->setObjectName(QStringLiteral("Command2"));
    m_chinese->setGeometry(104, 96, 129, 41);
    m_chinese->setAutoDefault(false);
    setTabOrder(m_japanese, m_chinese);

    connect(m_japanese, &QPushButton::clicked, this, [this] { choose(Edition::Japanese); });
    connect(m_chinese, &QPushButton::clicked, this, [this] { choose(Edition::Chinese); });

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void EditionDialog::choose(Edition edition) {
    m_chosen = edition;
    accept();
}

Edition EditionDialog::ask() {
    EditionDialog dialog;
    dialog.exec();
    return dialog.chosen();
}

} // namespace treasure::ui
