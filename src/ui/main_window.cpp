#include "ui/main_window.h"

#include "document/editing_session.h"
#include "document/path_qt.h"
#include "ui/artwork.h"
#include "ui/document_captions.h"
#include "ui/edition_caption.h"
#include "ui/error_text.h"
#include "ui/focus_mark.h"
#include "ui/image_button.h"
#include "ui/image_reader.h"
#include "ui/key_help.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/picture_image.h"
#include "ui/picture_usage.h"
#include "ui/screen_fit.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_panel.h"
#include "ui/ui_fonts.h"
#include "ui/ui_language.h"
#include "ui/user_messages.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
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
    connect(m_pictureChooser, &PictureChooser::replacePictureAsked, this,
            &MainWindow::replacePicture);
    connect(m_pictureChooser, &PictureChooser::exportPictureAsked, this,
            &MainWindow::exportPicture);
    showArchive();
    TrackPictureUsage(m_document, m_pictureChooser->usage());
    buildShortcuts();
    applyTabOrder();
    new FocusMark(client, m_pictureChooser);

    connect(&m_document, &TreasureDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_session, &EditingSession::selectionChanged, this, &MainWindow::showSelection);
    connect(&m_session, &EditingSession::draftChanged, this,
            [this](DraftFields fields) { showDraft(fields.to_ulong()); });
    connect(&m_session, &EditingSession::refusedAt, m_editors, &TreasureEditors::focusField);
    connect(&m_document, &TreasureDocument::pictureChanged, this, &MainWindow::pictureChanged);
    connect(&m_document, &TreasureDocument::picturesReloaded, this, [this] {
        showArchive();
        showPicture(m_session.draft().picture);
    });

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
        QPalette dark = note->palette();
        dark.setColor(QPalette::WindowText, QColor(72, 52, 32)); // over the frame's light paper
        note->setPalette(dark);
        const std::filesystem::path &archive = m_document.paths().archiveFile;
        note->setToolTip(
            archive.empty()
                ? tr("没有指定也没有找到图片库 KAhou.N12。列表、编辑和保存照常。")
                : tr("无法读取图片库:\n%1\n列表、编辑和保存照常。").arg(PathToQString(archive)));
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

// The help sits at the end of the filter's line, in room the design leaves free. Its
// menu holds the keys' help and the window's language, each language named in its own
// words so that a player who cannot read the window finds theirs.
void MainWindow::buildHelpButton(QWidget *client) {
    m_helpButton = new QToolButton(client);
    m_helpButton->setObjectName(QStringLiteral("helpButton"));
    m_helpButton->setText(QStringLiteral("?"));
    m_helpButton->setGeometry(851, 2, 22, 20);
    m_helpButton->setToolTip(tr("按键说明 (F1) 与窗口语言"));
    m_helpButton->setAccessibleName(tr("按键说明与窗口语言"));
    m_helpButton->setFocusPolicy(Qt::StrongFocus);

    auto *menu = new QMenu(m_helpButton);
    menu->setObjectName(QStringLiteral("helpMenu"));
    // F1 itself is the window's own shortcut; the menu only names it.
    QAction *keys = menu->addAction(tr("按键说明") + QLatin1Char('\t') +
                                        QKeySequence(Qt::Key_F1).toString(QKeySequence::NativeText),
                                    this, &MainWindow::showKeyHelp);
    keys->setObjectName(QStringLiteral("keyHelpAction"));
    menu->addSection(tr("窗口语言"));
    auto *languages = new QActionGroup(menu);
    for (const QString &code : UiLanguages()) {
        QAction *language = menu->addAction(UiLanguageName(code));
        language->setObjectName(QStringLiteral("languageAction_") + code);
        language->setCheckable(true);
        language->setChecked(code == CurrentUiLanguage());
        languages->addAction(language);
        connect(language, &QAction::triggered, this, [this, code] {
            if (code != CurrentUiLanguage())
                emit languageChosen(code);
        });
    }
    // Opened by the button rather than set as its menu, whose arrow would leave the "?"
    // no room.
    connect(m_helpButton, &QToolButton::clicked, menu, [this, menu] {
        menu->popup(m_helpButton->mapToGlobal(QPoint(0, m_helpButton->height())));
    });
}

void MainWindow::showKeyHelp() {
    Tell(m_messages, Question::Icon::Information, KeyHelp::Text());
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
    shortcut("helpAction", {QKeySequence(Qt::Key_F1)}, [this] { showKeyHelp(); });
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
    m_saveButton->setToolTip(tr("把宝物数据写入文件,替换的图片写入图片库 (Ctrl+S)\n"
                                "撤销 Ctrl+Z,重做 Ctrl+Y"));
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
    QList<QWidget *> order{m_choosePictureButton,
                           m_pictureChooser->replaceButton(),
                           m_pictureChooser->exportButton(),
                           m_pictureChooser->hideButton(),
                           editors.name,
                           editors.biography,
                           m_list->filterEdit(),
                           m_helpButton,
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
    DrawTreasurePicture(m_document.archive(), number, *m_pictureView, &m_document.pictures());
    m_pictureChooser->setCurrentPicture(number);
}

void MainWindow::showArchive() {
    m_pictureChooser->setArchive(m_document.archive(), &m_document.pictures(),
                                 m_document.canReplacePictures());
}

void MainWindow::pictureChanged(int number) {
    m_pictureChooser->pictureChanged(number);
    if (number == m_session.draft().picture)
        showPicture(number);
}

void MainWindow::replacePicture(int number) {
    FileQuestion question;
    question.title = tr("选择替换图 %1 的图像").arg(number);
    question.filter = tr("图像 (*.png *.jpg *.jpeg *.bmp);;所有文件 (*)");
    const std::optional<std::filesystem::path> file = m_messages.pickFile(question);
    if (!file)
        return;
    const Result<RgbaImage> image = ReadImage(*file);
    if (!image.ok()) {
        const ErrorText worded = WordImageError(image.error());
        Tell(m_messages, Question::Icon::Critical, worded.text, worded.details);
        return;
    }
    const Result<DecodedPicture> shown = m_document.decodePicture(number);
    if (!shown.ok()) {
        const ErrorText worded = WordPictureError(shown.error());
        Tell(m_messages, Question::Icon::Critical, worded.text, worded.details);
        return;
    }
    const std::optional<ImageFit> fit = m_messages.confirmReplacement({number, *shown, *image});
    if (fit)
        m_session.replacePicture(number, *image, *fit, tr("替换图片 %1").arg(number));
}

void MainWindow::exportPicture(int number) {
    const Result<DecodedPicture> shown = m_document.decodePicture(number);
    if (!shown.ok()) {
        const ErrorText worded = WordPictureError(shown.error());
        Tell(m_messages, Question::Icon::Critical, worded.text, worded.details);
        return;
    }
    FileQuestion question;
    question.kind = FileQuestion::Kind::Save;
    question.title = tr("把图 %1 存为 PNG 文件").arg(number);
    question.filter = tr("PNG 图像 (*.png)");
    question.suggested = QStringLiteral("%1.png").arg(number, 4, 10, QLatin1Char('0'));
    const std::optional<std::filesystem::path> file = m_messages.pickFile(question);
    if (!file)
        return;
    // Written whole or not at all: a file of the same name stays as it was on failure.
    QSaveFile out(PathToQString(*file));
    if (!out.open(QIODevice::WriteOnly) || !PictureToImage(*shown).save(&out, "PNG") ||
        !out.commit()) {
        Tell(m_messages, Question::Icon::Critical,
             tr("没能写入 PNG 文件:\n%1").arg(UnbrokenPath(*file)), out.errorString());
        return;
    }
}

void MainWindow::choosePicture(int number) {
    if (DrawTreasurePicture(m_document.archive(), number, *m_pictureView, &m_document.pictures())) {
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

void MainWindow::takeViewOf(const MainWindow &previous) {
    m_list->filterEdit()->setText(previous.m_list->filterEdit()->text());
    if (previous.m_pictureChooser->isVisible())
        m_pictureChooser->open();
    // The same control by its place in the tab order: an option's name is its group's.
    const QList<QWidget *> before = previous.findChildren<QWidget *>();
    const QList<QWidget *> now = findChildren<QWidget *>();
    if (const qsizetype focused = before.indexOf(previous.focusWidget());
        focused >= 0 && focused < now.size() &&
        now[focused]->objectName() == before[focused]->objectName())
        now[focused]->setFocus(Qt::OtherFocusReason);
    // Where the previous window was, once this one has fitted itself to the screen.
    move(previous.pos());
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
