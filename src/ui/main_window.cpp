#include "ui/main_window.h"

#include "data/edit_rules.h"
#include "ui/edit_prompts.h"
#include "ui/edition_caption.h"
#include "ui/focus_mark.h"
#include "ui/image_button.h"
#include "ui/path_qt.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/picture_usage.h"
#include "ui/treasure_document.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_panel.h"
#include "ui/ui_fonts.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <algorithm>

namespace treasure::ui {

namespace {

const QString Title = QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel!");

QPixmap Artwork(const char *name) {
    return QPixmap(QStringLiteral(":/artwork/") + QLatin1String(name));
}

// The key help is written (and translated) as lines of "keys<TAB>what they do"; a
// tab in a message box stops wherever the font puts it, so long keys ran into their
// text. Shown as a two-column table instead; the first line is its heading, and a
// line that starts with a tab goes on the row above.
QString KeyHelpTable(const QString &lines) {
    QString html = QStringLiteral("<qt>");
    bool inTable = false;
    for (const QString &line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            html += QStringLiteral("<p><b>%1</b></p>").arg(line.toHtmlEscaped());
            continue;
        }
        if (!inTable)
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        inTable = true;
        html += QStringLiteral("<tr><td style=\"white-space:pre; padding-right:12px\">%1</td>"
                               "<td>%2</td></tr>")
                    .arg(line.left(tab).toHtmlEscaped(), line.mid(tab + 1).toHtmlEscaped());
    }
    if (inTable)
        html += QStringLiteral("</table>");
    return html + QStringLiteral("</qt>");
}

} // namespace

MainWindow::MainWindow(TreasureDocument &document, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_document(document), m_messages(document.messages()) {
    setObjectName(QStringLiteral("mainWindow"));
    updateTitle();
    setWindowIcon(QIcon(Artwork("icon.png")));
    setFont(UiFont());
    QWidget *client = buildClientArea();

    buildPictureArea(client);
    m_editors = new TreasureEditors(m_document, client);
    m_prompts = std::make_unique<EditPrompts>(m_document, m_messages, *m_editors);
    m_list = new TreasureListPanel(m_document, client);
    connect(m_list, &TreasureListPanel::recordSelected, this, &MainWindow::recordSelected);
    buildCommands(client);
    buildHelpButton(client);
    m_pictureChooser = new PictureChooser(client);
    connect(m_pictureChooser, &PictureChooser::pictureChosen, this, &MainWindow::choosePicture);
    TrackPictureUsage(m_document, m_pictureChooser->usage());
    buildShortcuts();
    applyTabOrder();
    new FocusMark(client, m_pictureChooser);

    connect(&m_document, &TreasureDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(&m_document, &TreasureDocument::recordChanged, this, &MainWindow::recordChanged);
    connect(&m_document, &TreasureDocument::reloaded, this, &MainWindow::tableReloaded);
    m_document.setPendingEdits([this] {
        PendingEdits pending;
        pending.any = hasUnappliedEdits();
        if (pending.any) {
            pending.treasure = m_editors->loadedName();
            pending.record = m_selectedIndex;
        }
        return pending;
    });

    drawStartPictures();
    m_list->reload();
    m_editors->resetEnabledSelector();
    setWindowModified(m_document.isModified());

    fitToScreen();
}

MainWindow::~MainWindow() {
    // The document outlives the window: nothing of it may call back into a window
    // that is gone.
    m_document.setPendingEdits({});
    m_document.disconnect(this);
}

// The client area keeps its designed size and places; the window shows it whole
// where the screen has room, and scrolls it where it has not (a laptop at 200%).
QWidget *MainWindow::buildClientArea() {
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("clientArea"));
    QPalette background = client->palette();
    const QPixmap picture = Artwork("background.png");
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

// The window at its designed size when that fits the screen's free area (without
// panels and docks), else as large as fits, title bar included; then centred there.
void MainWindow::fitToScreen() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize designed(ClientWidth, ClientHeight);
    if (screen == nullptr) {
        setFixedSize(designed);
        return;
    }
    const QRect available = screen->availableGeometry();
    // The window system's frame is known once the window is shown; before, a title
    // bar and borders of the style's size stand in for it.
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (!isVisible() || frame.isNull()) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    }
    const QSize room = available.size().shrunkBy(frame);
    // Too small a window for any use is still a window the user can enlarge the
    // screen for.
    const QSize size = designed.boundedTo(room).expandedTo(QSize(160, 120));
    setFixedSize(size);

    QRect placed(QPoint(), size.grownBy(frame));
    placed.moveCenter(available.center());
    placed.moveTop(std::max(placed.top(), available.top()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    move(placed.topLeft());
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
    frame->setPixmap(Artwork("frame.png"));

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
                : tr("无法读取图片库 %1:\n%2\n列表、编辑和保存照常。")
                      .arg(PathToQString(archive),
                           QString::fromStdString(m_document.session().archiveProblem)));
    }

    m_choosePictureButton =
        new ImageButton(Artwork("button.png"), Artwork("button_pressed.png"), client);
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
    connect(m_helpButton, &QToolButton::clicked, this, &MainWindow::showKeyHelp);
}

void MainWindow::showKeyHelp() {
    m_messages.show(
        UserMessages::Icon::Information,
        KeyHelpTable(tr("按键说明\n\n"
                        "Ctrl+F\t到筛选框:按名字、启用、种类、等级、产地、战法或列传筛选;\n"
                        "\t↓ 或 Enter 到第一个结果,Esc 清除筛选\n"
                        "↑ ↓ PgUp PgDn Home End\t在列表中换宝物\n"
                        "Delete\t删除列表中选中的宝物(列表中点右键也可以)\n"
                        "Ctrl+S\t保存数据 (No.E 保存数据)\n"
                        "Ctrl+Z\t撤销;Ctrl+Y 或 Ctrl+Shift+Z 重做\n"
                        "Tab、Shift+Tab\t在控件间移动;方向键在一组选项中换选项\n"
                        "图片选择\t单击预览,方向键移动,双击或 Enter 选用,Esc 取消\n"
                        "Ctrl+Shift+O\t重新选择 Wine 前缀\n"
                        "F1\t本说明")));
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
    QAction *undoAction = shortcut("undoAction", {QKeySequence::Undo}, &MainWindow::undo);
    QAction *redoAction = shortcut(
        "redoAction",
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        &MainWindow::redo);
    const QUndoStack &stack = m_document.undoStack();
    undoAction->setEnabled(stack.canUndo());
    redoAction->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    shortcut("saveAction", {QKeySequence::Save}, [this] { saveTable(); });

    // Remove belongs to the list: Delete in a text editor deletes a character.
    m_removeAction = new QAction(tr("删除宝物"), this);
    m_removeAction->setObjectName(QStringLiteral("removeAction"));
    m_removeAction->setShortcut(QKeySequence::Delete);
    m_removeAction->setShortcutContext(Qt::WidgetShortcut);
    m_removeAction->setEnabled(false);
    connect(m_removeAction, &QAction::triggered, this, [this] { removeTreasure(); });
    QWidget *list = m_list->listView();
    list->addAction(m_removeAction);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    shortcut("filterAction", {QKeySequence::Find}, [this] { m_list->showFilter(); });
    shortcut("choosePrefixAction", {ChoosePrefixKey}, [this] {
        emit choosePrefixRequested();
    })->setText(tr("重新选择 Wine 前缀"));
    shortcut("helpAction", {QKeySequence(Qt::Key_F1)}, &MainWindow::showKeyHelp);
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
    connect(m_addButton, &QPushButton::clicked, this, [this] { addTreasure(); });
    connect(m_modifyButton, &QPushButton::clicked, this, [this] { modifyTreasure(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveTable(); });
}

// The tab key reads the window as a page: the top band from left to right, then the
// blocks below it by their top edge. The chooser's hide button follows the button
// that opens it; it is a stop only while the chooser is open.
void MainWindow::applyTabOrder() {
    const TreasureEditors::TabStops editors = m_editors->tabStops();
    QList<QWidget *> order{m_choosePictureButton, m_pictureChooser->hideButton(), editors.name,
                           editors.biography,     m_list->filterEdit(),           m_helpButton,
                           m_list->listView()};
    order << editors.category << editors.origin << m_addButton << m_modifyButton << m_saveButton
          << editors.tactic << editors.grade << editors.enabled;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Which file is open, and in which prefix: with two prefixes holding the game, the
// title is where the player sees which one the edits go to.
void MainWindow::updateTitle() {
    QString title = Title + QStringLiteral(" - ") + EditionCaption(m_document.edition());
    if (const QString file = m_document.shownFile(); !file.isEmpty())
        title += QLatin1Char(' ') + file;
    if (const QString prefix = m_document.shownPrefix(); !prefix.isEmpty())
        title += QStringLiteral(" - ") + prefix;
    setWindowTitle(title + QStringLiteral("[*]"));
}

void MainWindow::drawStartPictures() {
    DrawTreasurePicture(m_document.archive(), 0, *m_pictureView);
    m_pictureChooser->setArchive(m_document.archive());
    m_pictureChooser->setCurrentPicture(m_currentPicture);
}

void MainWindow::selectRow(int row) {
    m_list->selectRow(row);
}

void MainWindow::recordSelected(int index) {
    if (index == m_selectedIndex)
        return;
    if (!settleUnappliedEdits()) {
        // Back to the treasure the editors still show, once the view has finished
        // moving its highlight (a click selects after it moves the current row).
        QTimer::singleShot(0, this, [this] { m_list->highlightRecord(m_selectedIndex); });
        return;
    }
    loadRecord(index);
}

void MainWindow::loadRecord(int index) {
    const TreasureRecord &record = m_document.table().records[std::size_t(index)];
    m_editors->load(record);
    m_currentPicture = record.Picture();
    // A number the archive does not hold leaves the picture as it was.
    DrawTreasurePicture(m_document.archive(), m_currentPicture, *m_pictureView);
    m_pictureChooser->setCurrentPicture(m_currentPicture);
    m_selectedIndex = index;
    m_modifyButton->setEnabled(true);
    m_removeAction->setEnabled(true);
    m_list->highlightRecord(index);
}

// The editors keep what they hold, as a draft for a new treasure; no treasure is
// theirs, so nothing is highlighted and there is nothing to modify.
void MainWindow::showNoRecord() {
    m_selectedIndex = -1;
    m_modifyButton->setEnabled(false);
    m_removeAction->setEnabled(false);
    m_list->highlightRecord(-1);
}

bool MainWindow::hasUnappliedEdits() const {
    if (m_selectedIndex < 0)
        return false;
    const TreasureRecord &record = m_document.table().records[std::size_t(m_selectedIndex)];
    // Characters GBK lacks never reach the edit, but they are still typed.
    if (!m_editors->unencodable(EditField::Name).isEmpty() ||
        !m_editors->unencodable(EditField::Biography).isEmpty())
        return true;
    const TreasureEdit edit = m_editors->edit(m_currentPicture, true);
    return CheckEdit(m_document.editContext(), EditKind::Modify, &record, edit).record != record;
}

bool MainWindow::settleUnappliedEdits() {
    if (!hasUnappliedEdits())
        return true;
    const QString name = m_editors->loadedName();
    switch (m_messages.askToApplyEdits(
        tr("「%1」的修改尚未应用。\n应用到「%1」、放弃修改,还是取消?").arg(name), name)) {
    case UserMessages::EditChoice::Apply:
        return modifyTreasure();
    case UserMessages::EditChoice::Discard:
        loadRecord(m_selectedIndex);
        return true;
    case UserMessages::EditChoice::Cancel:
        break;
    }
    return false;
}

void MainWindow::choosePicture(int number) {
    if (DrawTreasurePicture(m_document.archive(), number, *m_pictureView)) {
        m_currentPicture = number;
        m_pictureChooser->setCurrentPicture(number);
    }
}

void MainWindow::filterList(const QString &text) {
    m_list->setFilterText(text);
}

bool MainWindow::storeEdit(const QString &text, int index, const TreasureEdit &edit,
                           const EditOutcome &outcome) {
    // The table the edit was checked against: a question may run the event loop.
    const std::uint64_t generation = m_document.generation();
    if (!m_prompts->settle(outcome, edit))
        return false;
    if (!m_document.storeRecord(text, index, outcome.record, generation)) {
        m_messages.show(UserMessages::Icon::Warning,
                        tr("编辑数据文件已重新读取,这次修改没有存入,请重新输入。"));
        return false;
    }
    return true;
}

bool MainWindow::addTreasure() {
    // Nothing to ask: the treasure the editors showed keeps what it holds, and the
    // undo stack holds the add.
    const std::optional<int> index = m_document.table().firstFreeIndex();
    const TreasureRecord *record =
        index ? &m_document.table().records[std::size_t(*index)] : nullptr;
    const TreasureEdit edit = m_editors->edit(m_currentPicture, false);
    const EditOutcome outcome = CheckEdit(m_document.editContext(), EditKind::Add, record, edit);
    if (!index) {
        m_prompts->settle(outcome, edit);
        return false;
    }
    if (!storeEdit(tr("增加新宝物"), *index, edit, outcome))
        return false;
    loadRecord(*index);
    m_messages.show(UserMessages::Icon::Information,
                    QCoreApplication::translate("treasure::ui::MainWindow", "新宝物到位!!"));
    return true;
}

bool MainWindow::modifyTreasure() {
    const int index = m_selectedIndex;
    if (index < 0)
        return false;
    const TreasureRecord &record = m_document.table().records[std::size_t(index)];
    const TreasureEdit edit = m_editors->edit(m_currentPicture, true);
    const EditOutcome outcome =
        CheckEdit(m_document.editContext(), EditKind::Modify, &record, edit);
    if (!storeEdit(tr("保存修改"), index, edit, outcome))
        return false;
    // The editors show what was stored (a cut text as it was cut), also when nothing
    // changed.
    loadRecord(index);
    return true;
}

bool MainWindow::removeTreasure() {
    const int index = m_selectedIndex;
    if (index < 0)
        return false;
    QString question =
        tr("删除宝物「%1」?\n它的位置会空出来,可以再增加新宝物;Ctrl+Z 可以撤销删除。")
            .arg(m_editors->loadedName());
    if (hasUnappliedEdits())
        question += tr("\n编辑器中尚未应用的修改也一并放弃。");
    if (!m_messages.confirm(question))
        return false;
    // The editors keep what they showed, as a draft: the record is no one's any more.
    return m_document.removeRecord(tr("删除宝物"), index);
}

// After an edit, its undo or its redo: the list shows the record as it now is; a
// change to the treasure in the editors shows there too.
void MainWindow::recordChanged(int index) {
    m_list->refreshRecord(index);
    if (index != m_selectedIndex)
        return;
    if (m_document.table().listed.test(std::size_t(index)))
        loadRecord(index);
    else
        showNoRecord(); // an add undone: nothing shows its record any more
}

void MainWindow::undo() {
    const std::optional<int> index = m_document.undoRecord();
    if (!index || !settleUnappliedEdits())
        return;
    m_document.undo();
    // The treasure the step changed is the one shown, as far as it is still listed.
    if (m_document.table().listed.test(std::size_t(*index)))
        loadRecord(*index);
    else if (m_selectedIndex == *index)
        showNoRecord();
}

void MainWindow::redo() {
    const std::optional<int> index = m_document.redoRecord();
    if (!index || !settleUnappliedEdits())
        return;
    m_document.redo();
    if (m_document.table().listed.test(std::size_t(*index)))
        loadRecord(*index);
}

bool MainWindow::saveTable() {
    return settleUnappliedEdits() && m_document.save();
}

void MainWindow::tableReloaded() {
    // The editors would otherwise hold the old record, and a modify would write it
    // back over what was just read.
    const int selected = m_selectedIndex;
    m_list->reload();
    if (selected >= 0 && m_document.table().listed.test(std::size_t(selected)))
        loadRecord(selected);
    else
        showNoRecord();
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Edits in the editors count as unsaved as much as those already applied.
    const bool unapplied = hasUnappliedEdits();
    if (!m_document.isModified() && !unapplied) {
        event->accept();
        return;
    }
    switch (m_messages.askToSaveChanges(tr("宝物数据已修改,尚未保存到文件。\n要保存文件吗?"))) {
    case UserMessages::SaveChoice::Save:
        if ((!unapplied || modifyTreasure()) && m_document.save())
            event->accept();
        else
            event->ignore();
        return;
    case UserMessages::SaveChoice::Discard:
        event->accept();
        return;
    case UserMessages::SaveChoice::Cancel:
        event->ignore();
        return;
    }
}

} // namespace treasure::ui
