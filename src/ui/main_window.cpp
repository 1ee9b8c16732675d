#include "ui/main_window.h"

#include "document/editing_session.h"
#include "document/path_qt.h"
#include "ui/artwork.h"
#include "ui/document_captions.h"
#include "ui/edition_caption.h"
#include "ui/focus_mark.h"
#include "ui/image_button.h"
#include "ui/key_help.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/picture_usage.h"
#include "ui/screen_fit.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_panel.h"
#include "ui/ui_fonts.h"
#include "ui/user_messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>

namespace treasure::ui {

namespace {

const QString Title = QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel!");

} // namespace

MainWindow::MainWindow(EditingSession &session, UserMessages &messages, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_session(session), m_document(session.document()), m_messages(messages) {
    setObjectName(QStringLiteral("mainWindow"));
    updateTitle();
    setWindowIcon(QIcon(Artwork("icon.pam")));
    setFont(UiFont());
    QWidget *client = buildClientArea();

    buildPictureArea(client);
    m_editors = new TreasureEditors(m_session, client);
    m_list = new TreasureListPanel(m_document, client);
    connect(m_list, &TreasureListPanel::recordSelected, this, &MainWindow::rowClicked);
    buildCommands(client);
    buildHelpButton(client);
    m_pictureChooser = new PictureChooser(client);
    connect(m_pictureChooser, &PictureChooser::pictureChosen, this, &MainWindow::choosePicture);
    m_pictureChooser->setArchive(m_document.archive());
    TrackPictureUsage(m_document, m_pictureChooser->usage());
    buildShortcuts();
    applyTabOrder();
    new FocusMark(client, m_pictureChooser);

    connect(&m_document, &TreasureDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_session, &EditingSession::selectionChanged, this, &MainWindow::showSelection);
    connect(&m_session, &EditingSession::draftChanged, this,
            [this](DraftFields fields) { showDraft(fields.to_ulong()); });
    connect(&m_session, &EditingSession::refusedAt, m_editors, &TreasureEditors::focusField);

    showPicture(m_session.draft().picture);
    showSelection(m_session.selectedIndex());
    setWindowModified(m_document.isModified());
    fitToScreen();
}

MainWindow::~MainWindow() {
    // The session outlives the window: nothing of it may call back into a window
    // that is gone.
    m_session.disconnect(this);
    m_document.disconnect(this);
}

// The client area keeps its designed size and places; the window shows it whole
// where the screen has room, and scrolls it where it has not (a laptop at 200%).
QWidget *MainWindow::buildClientArea() {
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("clientArea"));
    QPalette background = client->palette();
    const QPixmap picture = QPixmap::fromImage(BackgroundArtwork());
    // The design's picture is drawn unscaled from the top-left corner.
    background.setBrush(QPalette::Window,
                        picture.isNull() ? QBrush(QColor(52, 58, 58)) : QBrush(picture));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    client->setFixedSize(ClientWidth, ClientHeight);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("clientScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area only follows the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    return client;
}

void MainWindow::fitToScreen() {
    FitToScreen(*this, QSize(ClientWidth, ClientHeight));
}

void MainWindow::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Now with the real frame, and again whenever the window moves to another screen.
    fitToScreen();
    if (QWindow *window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &MainWindow::fitToScreen,
                Qt::UniqueConnection);
}

void MainWindow::buildPictureArea(QWidget *client) {
    auto *frame = new QLabel(client);
    frame->setObjectName(QStringLiteral("pictureFrame"));
    frame->setGeometry(48, 24, 105, 106);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    frame->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frame->setPixmap(Artwork("frame.ppm"));

    // The picture takes its display size inside the frame, as far as the frame goes.
    m_pictureView = new PictureBox(QSize(97, 97), QSize(99, 99), frame);
    m_pictureView->setObjectName(QStringLiteral("pictureView"));
    m_pictureView->move(3, 4);

    // Said once, where the pictures would be, rather than in a box at start: the user
    // who opened a file without its archive expects no pictures.
    if (!m_document.archive().isOpen()) {
        auto *note = new QLabel(tr("没有图片库\n不显示图片"), frame);
        note->setObjectName(QStringLiteral("noArchiveNote"));
        note->setGeometry(3, 4, 99, 99);
        note->setAlignment(Qt::AlignCenter);
        note->setWordWrap(true);
        QPalette light = note->palette();
        light.setColor(QPalette::WindowText, Qt::white); // over the dark frame
        note->setPalette(light);
        const std::filesystem::path &archive = m_document.paths().archiveFile;
        note->setToolTip(
            archive.empty()
                ? tr("没有指定也没有找到图片库 KAhou.N12。列表、编辑和保存照常。")
                : tr("无法读取图片库 %1。列表、编辑和保存照常。").arg(PathToQString(archive)));
    }

    m_choosePictureButton =
        new ImageButton(Artwork("button.ppm"), Artwork("button_pressed.ppm"), client);
    m_choosePictureButton->setObjectName(QStringLiteral("choosePictureButton"));
    m_choosePictureButton->setGeometry(40, 136, 113, 25);
    m_choosePictureButton->setAccessibleName(tr("选择宝物图片")); // it has no caption
    m_choosePictureButton->setToolTip(tr("选择宝物图片:游戏图片库中的每一张都可选用"));
    connect(m_choosePictureButton, &QAbstractButton::clicked, this,
            [this] { m_pictureChooser->open(); });
}

// The help sits at the end of the filter's line, in room the design leaves free.
void MainWindow::buildHelpButton(QWidget *client) {
    m_helpButton = new QToolButton(client);
    m_helpButton->setObjectName(QStringLiteral("helpButton"));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setGeometry(851, 2, 22, 20);
    m_helpButton->setToolTip(tr("按键说明 (F1)"));
    m_helpButton->setFocusPolicy(Qt::StrongFocus);
    connect(m_helpButton, &QToolButton::clicked, this,
            [this] { Tell(m_messages, Question::Icon::Information, KeyHelp::text()); });
}

void MainWindow::buildShortcuts() {
    const auto shortcut = [this](const char *name, const QList<QKeySequence> &keys, auto slot) {
        auto *action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Undo takes back typing first, so it is there whenever something can be undone.
    shortcut("undoAction", {QKeySequence::Undo}, [this] { m_session.undo(); });
    shortcut("redoAction",
             {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
             [this] { m_session.redo(); });
    shortcut("saveAction", {QKeySequence::Save}, [this] { m_session.save(); });
    shortcut("modifyAction",
             {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             [this] {
                 if (m_modifyButton->isEnabled())
                     m_session.modify();
             });
    shortcut("addAction",
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Enter)},
             [this] { m_session.add(); });

    // Remove belongs to the list: Delete in a text editor deletes a character.
    m_removeAction = new QAction(tr("删除宝物"), this);
    m_removeAction->setObjectName(QStringLiteral("removeAction"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetShortcut);
    m_removeAction->setEnabled(false);
    connect(m_removeAction, &QAction::triggered, this, [this] { m_session.remove(); });
    QWidget *list = m_list->listView();
    list->addAction(m_removeAction);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    shortcut("filterAction", {QKeySequence::Find}, [this] { m_list->showFilter(); });
#ifndef _WIN32
    // On Windows the registry names the one game there is.
    shortcut("choosePrefixAction", {ChoosePrefixKey}, [this] {
        emit choosePrefixRequested();
    })->setText(tr("重新选择 Wine 前缀"));
#endif
    shortcut("helpAction", {QKeySequence(Qt::Key_F1)},
             [this] { Tell(m_messages, Question::Icon::Information, KeyHelp::text()); });
}

void MainWindow::buildCommands(QWidget *client) {
    const auto command = [client](const char *name, const QString &caption, int y) {
        auto *button = new QPushButton(caption, client);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(720, y, 153, 25);
        return button;
    };
    m_addButton =
        command("addButton",
                QCoreApplication::translate("treasure::ui::MainWindow", "No.1 增加新宝物"), 200);
    m_modifyButton =
        command("modifyButton",
                QCoreApplication::translate("treasure::ui::MainWindow", "No.1-1保存修改"), 224);
    m_saveButton =
        command("saveButton",
                QCoreApplication::translate("treasure::ui::MainWindow", "No.E 保存数据"), 248);
    m_addButton->setToolTip(tr("以编辑器中的内容增加一件新宝物"));
    m_modifyButton->setToolTip(tr("把编辑器中的修改存入列表中选中的宝物"));
    m_saveButton->setToolTip(tr("把宝物数据写入文件 (Ctrl+S);撤销 Ctrl+Z,重做 Ctrl+Y"));
    // Until a row has been clicked there is no record whose editors these are.
    m_modifyButton->setEnabled(false);
    connect(m_addButton, &QPushButton::clicked, this, [this] { m_session.add(); });
    connect(m_modifyButton, &QPushButton::clicked, this, [this] { m_session.modify(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { m_session.save(); });
}

// The tab key reads the window as a page: the top band from left to right, then the
// left column down (category, grade, enabled), the right column down (origin,
// tactic), and the commands last, as a dialog's buttons come. The chooser's hide
// button follows the button that opens it; it is a stop only while the chooser is open.
void MainWindow::applyTabOrder() {
    const TreasureEditors::TabStops editors = m_editors->tabStops();
    QList<QWidget *> order{m_choosePictureButton, m_pictureChooser->hideButton(), editors.name,
                           editors.biography,     m_list->filterEdit(),           m_helpButton,
                           m_list->listView()};
    order << editors.category << editors.grade << editors.enabled << editors.origin
          << editors.tactic << m_addButton << m_modifyButton << m_saveButton;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Which file is open, and in which prefix: with two prefixes holding the game, the
// title is where the player sees which one the edits go to.
void MainWindow::updateTitle() {
    QString title = Title + QStringLiteral(" - ") + EditionCaption(m_document.edition());
    if (const QString file = ShownFile(m_document); !file.isEmpty())
        title += QLatin1Char(' ') + file;
    if (const QString prefix = ShownPrefix(m_document); !prefix.isEmpty())
        title += QStringLiteral(" - ") + prefix;
    setWindowTitle(title + QStringLiteral("[*]"));
}

void MainWindow::showSelection(int index) {
    m_modifyButton->setEnabled(index >= 0);
    m_removeAction->setEnabled(index >= 0);
    m_list->highlightRecord(index);
}

void MainWindow::showDraft(unsigned long bits) {
    const DraftFields fields(bits);
    m_editors->show(fields);
    if (fields.test(std::size_t(EditField::Picture)))
        showPicture(m_session.draft().picture);
}

void MainWindow::showPicture(int number) {
    // A number the archive does not hold leaves the picture as it was.
    DrawTreasurePicture(m_document.archive(), number, *m_pictureView);
    m_pictureChooser->setCurrentPicture(number);
}

void MainWindow::choosePicture(int number) {
    if (DrawTreasurePicture(m_document.archive(), number, *m_pictureView)) {
        m_pictureChooser->setCurrentPicture(number);
        m_session.setPicture(number);
    }
}

void MainWindow::rowClicked(int index) {
    if (m_session.select(index))
        return;
    // Back to the treasure the editors still show, once the view has finished moving
    // its highlight (a click selects after it moves the current row).
    QTimer::singleShot(0, this, [this] { m_list->highlightRecord(m_session.selectedIndex()); });
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Edits in the editors count as unsaved as much as those already applied.
    if (!m_session.close()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closeAccepted();
}

} // namespace treasure::ui
