#include "ui/edition_dialog.h"

#include "ui/edition_caption.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

namespace treasure::ui {

EditionDialog::EditionDialog(QWidget *parent)
    // A window of its own (with a taskbar button), not a tool window: it is the
    // program's first, with nothing under it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("editionDialog"));
    setWindowTitle(QCoreApplication::translate("treasure::ui::EditionDialog", "选择游戏语言版本"));
    setFixedSize(362, 171);
    setModal(true);

    m_japaneseButton = new QPushButton(EditionCaption(Edition::Japanese), this);
    m_japaneseButton->setObjectName(QStringLiteral("japaneseButton"));
    m_japaneseButton->setGeometry(104, 40, 129, 41);

    m_chineseButton = new QPushButton(EditionCaption(Edition::Chinese), this);
    m_chineseButton->setObjectName(QStringLiteral("chineseButton"));
    m_chineseButton->setGeometry(104, 96, 129, 41);
    setTabOrder(m_japaneseButton, m_chineseButton);
    // Enter chooses the button that has the focus (the first to begin with), and the
    // focus shows before any key has been pressed.
    m_japaneseButton->setDefault(true);
    m_japaneseButton->setFocus(Qt::TabFocusReason);

    connect(m_japaneseButton, &QPushButton::clicked, this, [this] { choose(Edition::Japanese); });
    connect(m_chineseButton, &QPushButton::clicked, this, [this] { choose(Edition::Chinese); });

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void EditionDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // The style draws the focus only once a key has moved it: it is shown at once.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void EditionDialog::choose(Edition edition) {
    // Stored before accept(), which ends the exec() that ask() waits in.
    m_chosen = edition;
    accept();
}

std::optional<Edition> EditionDialog::Ask() {
    EditionDialog dialog;
    dialog.exec();
    return dialog.chosen();
}

} // namespace treasure::ui
