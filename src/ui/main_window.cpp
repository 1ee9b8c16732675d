#include "ui/main_window.h"

#include "data/edit_rules.h"
#include "ui/edit_data_guard.h"
#include "ui/editor_session.h"
#include "ui/gbk_qt.h"
#include "ui/image_button.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/record_command.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_filter_model.h"
#include "ui/treasure_list_model.h"
#include "ui/treasure_list_view.h"
#include "ui/ui_fonts.h"
#include "ui/user_messages.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUndoStack>
#include <array>
#include <utility>

namespace treasure::ui {

namespace {

const QString Title = QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel!");

QString EditionCaption(Edition edition) {
    return edition == Edition::Japanese ? QStringLiteral("日文版") : QStringLiteral("中文版");
}

QPixmap Artwork(const char *name) {
    return QPixmap(QStringLiteral(":/artwork/") + QLatin1String(name));
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<EditorSession> session, UserMessages &messages,
                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      m_session(std::move(session)), m_messages(messages) {
    setObjectName(QStringLiteral("mainWindow"));
    m_undoStack = new QUndoStack(this);
    // The clean state is the saved file: undoing back to it leaves nothing unsaved.
    connect(m_undoStack, &QUndoStack::cleanChanged, this, [this](bool clean) {
        m_session->unsaved = !clean;
        setWindowModified(!clean);
    });
    updateTitle();
    setWindowIcon(QIcon(Artwork("icon.png")));
    setFont(UiFont());
    buildClientArea();
    QWidget *client = centralWidget();

    buildPictureArea(client);
    m_editors = new TreasureEditors(*m_session, client);
    buildList(client);
    buildCommands(client);
    buildFilter(client);
    m_pictureChooser = new PictureChooser(client);
    m_pictureChooser->setCurrentPicture(m_currentPicture);
    connect(m_pictureChooser, &PictureChooser::pictureChosen, this,
            [this](int number, bool) { choosePicture(number); });
    buildShortcuts();
    applyTabOrder();
    m_fileGuard = new EditDataGuard(*m_session, m_messages, this);
    connect(m_fileGuard, &EditDataGuard::tableReloaded, this, &MainWindow::showReloadedTable);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

MainWindow::~MainWindow() {
    // The stack goes after the session, with the window's children: whatever it says
    // on its way out must not reach the session.
    m_undoStack->disconnect(this);
}

void MainWindow::buildClientArea() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    QPalette background = client->palette();
    const QPixmap picture = Artwork("background.png");
    // The design's picture is drawn unscaled from the top-left corner.
    background.setBrush(QPalette::Window,
                        picture.isNull() ? QBrush(QColor(52, 58, 58)) : QBrush(picture));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    setFixedSize(ClientWidth, ClientHeight);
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

    m_choosePictureButton =
        new ImageButton(Artwork("button.png"), Artwork("button_pressed.png"), client);
    m_choosePictureButton->setObjectName(QStringLiteral("choosePictureButton"));
    m_choosePictureButton->setGeometry(40, 136, 113, 25);
    m_choosePictureButton->setAccessibleName(QStringLiteral("选择宝物图片")); // it has no caption
    m_choosePictureButton->setToolTip(QStringLiteral("选择宝物图片:游戏图片库中的每一张都可选用"));
    connect(m_choosePictureButton, &QAbstractButton::clicked, this,
            [this] { m_pictureChooser->open(); });
}

void MainWindow::buildList(QWidget *client) {
    m_model = new TreasureListModel(*m_session, this);
    m_filter = new TreasureFilterModel(this);
    m_filter->setSourceModel(m_model);
    m_treasureList = new TreasureListView(client);
    m_treasureList->setObjectName(QStringLiteral("treasureList"));
    m_treasureList->setGeometry(480, 24, 393, 169);
    m_treasureList->setFont(SongFont(9));
    m_treasureList->setModel(m_filter);
    // Tab leaves the list for the next control rather than walking its cells.
    m_treasureList->setTabKeyNavigation(false);
    m_treasureList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_treasureList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_treasureList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treasureList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treasureList->setWordWrap(false);
    m_treasureList->verticalHeader()->hide();
    m_treasureList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_treasureList->verticalHeader()->setDefaultSectionSize(18);
    QHeaderView *header = m_treasureList->horizontalHeader();
    header->setFixedHeight(18);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // The number column is narrower than the style's least section width.
    header->setMinimumSectionSize(0);
    // The widths fit the widest text of each column and its caption, and together leave
    // room for the vertical scroll bar, so the list never scrolls sideways; the name
    // column gave up a little of its former width to the number column. The last
    // column takes any width left over.
    header->setStretchLastSection(true);
    const std::array<std::pair<TreasureListModel::Column, int>, TreasureListModel::ColumnCount>
        widths{{
            {TreasureListModel::Number, 28},
            {TreasureListModel::Enabled, 52},
            {TreasureListModel::Name, 96},
            {TreasureListModel::Category, 52},
            {TreasureListModel::Grade, 52},
            {TreasureListModel::Origin, 40},
            {TreasureListModel::Tactic, 52},
        }};
    for (const auto &[column, width] : widths)
        m_treasureList->setColumnWidth(column, width);
    // The record follows the selected row, which a click and a key move alike. Not
    // the bare current row: focus alone sets that, without a highlight, and loading it
    // would replace what the user typed for a new treasure.
    connect(m_treasureList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (!selected.isEmpty())
                    selectedRowChanged(selected.indexes().first());
            });
}

// The filter waits, hidden, at the foot of the list; Ctrl+F shows it, Esc empties and
// hides it again.
void MainWindow::buildFilter(QWidget *client) {
    m_filterEdit = new QLineEdit(client);
    m_filterEdit->setObjectName(QStringLiteral("filterEdit"));
    m_filterEdit->setGeometry(480, 171, 393, 22);
    m_filterEdit->setPlaceholderText(QStringLiteral("按名字或种类、等级、产地、战法筛选"));
    m_filterEdit->setToolTip(QStringLiteral("只列出名字或说明文字含有这段文字的宝物 (Esc 清除)"));
    m_filterEdit->setClearButtonEnabled(true);
    m_filterEdit->installEventFilter(this);
    m_filterEdit->hide();
    connect(m_filterEdit, &QLineEdit::textChanged, this, &MainWindow::filterList);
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
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    connect(m_undoStack, &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    connect(m_undoStack, &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    shortcut("saveAction", {QKeySequence::Save}, [this] { saveWithEdits(); });
    shortcut("filterAction", {QKeySequence::Find}, [this] {
        m_filterEdit->show();
        m_filterEdit->raise();
        m_filterEdit->setFocus(Qt::ShortcutFocusReason);
        m_filterEdit->selectAll();
    });
}

void MainWindow::buildCommands(QWidget *client) {
    const auto command = [client](const char *name, const QString &caption, int y) {
        auto *button = new QPushButton(caption, client);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(720, y, 153, 25);
        return button;
    };
    m_addButton = command("addButton", QStringLiteral("No.1 增加新宝物"), 200);
    m_modifyButton = command("modifyButton", QStringLiteral("No.1-1保存修改"), 224);
    m_saveButton = command("saveButton", QStringLiteral("No.E 保存数据"), 248);
    m_addButton->setToolTip(QStringLiteral("以编辑器中的内容增加一件新宝物"));
    m_modifyButton->setToolTip(QStringLiteral("把编辑器中的修改存入列表中选中的宝物"));
    m_saveButton->setToolTip(QStringLiteral("把宝物数据写入文件 (Ctrl+S);撤销 Ctrl+Z,重做 Ctrl+Y"));
    // Until a row has been clicked there is no record whose editors these are.
    m_modifyButton->setEnabled(false);
    connect(m_addButton, &QPushButton::clicked, this, [this] { addTreasure(); });
    connect(m_modifyButton, &QPushButton::clicked, this, [this] { modifyTreasure(); });
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveWithEdits(); });
}

void MainWindow::applyTabOrder() {
    const TreasureEditors::TabStops editors = m_editors->tabStops();
    QList<QWidget *> order{m_choosePictureButton};
    order << editors.beforeList << m_filterEdit << m_treasureList << m_pictureChooser->hideButton()
          << m_addButton << m_modifyButton << m_saveButton << editors.last;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::updateTitle() {
    const std::filesystem::path &file = m_session->paths.editDataFile;
    QString title = Title + QStringLiteral(" - ") + EditionCaption(m_session->edition);
    if (!file.empty())
        title += QLatin1Char(' ') + QString::fromStdU16String(file.filename().u16string());
    setWindowTitle(title + QStringLiteral("[*]"));
}

void MainWindow::drawStartPictures() {
    DrawTreasurePicture(m_session->archive, 0, *m_pictureView);
    m_pictureChooser->setArchive(m_session->archive);
    m_pictureChooser->setCurrentPicture(m_currentPicture);
}

void MainWindow::refreshList() {
    m_model->reload();
    m_undoStack->clear();
    m_selectedIndex = -1;
    m_modifyButton->setEnabled(false);
    updateTitle();
}

void MainWindow::resetEnabledSelector() {
    m_editors->resetEnabledSelector();
}

void MainWindow::selectRow(int row) {
    const QModelIndex index = m_filter->index(row, TreasureListModel::Number);
    if (index.isValid())
        m_treasureList->setCurrentIndex(index);
}

void MainWindow::selectedRowChanged(const QModelIndex &current) {
    if (m_movingSelection || !current.isValid())
        return;
    const int index = current.data(TreasureListModel::RecordIndexRole).toInt();
    if (index == m_selectedIndex)
        return;
    if (!settleUnappliedEdits()) {
        // Back to the treasure the editors still show, once the view has finished
        // moving its highlight (a click selects after it moves the current row).
        QTimer::singleShot(0, this, [this] { makeRowCurrent(m_selectedIndex); });
        return;
    }
    loadRecord(index);
}

void MainWindow::loadRecord(int index) {
    const TreasureRecord &record = m_session->table.records[std::size_t(index)];
    m_editors->load(record);
    m_currentPicture = record.Picture();
    // A number the archive does not hold leaves the picture as it was.
    DrawTreasurePicture(m_session->archive, m_currentPicture, *m_pictureView);
    m_pictureChooser->setCurrentPicture(m_currentPicture);
    m_selectedIndex = index;
    m_modifyButton->setEnabled(true);
}

bool MainWindow::hasUnappliedEdits() const {
    if (m_selectedIndex < 0)
        return false;
    const TreasureRecord &record = m_session->table.records[std::size_t(m_selectedIndex)];
    // Characters GBK lacks never reach the edit, but they are still typed.
    if (!m_editors->unencodable(EditField::Name).isEmpty() ||
        !m_editors->unencodable(EditField::Biography).isEmpty())
        return true;
    const TreasureEdit edit = m_editors->edit(m_currentPicture, true);
    return checkEdit(EditKind::Modify, &record, edit).record != record;
}

bool MainWindow::settleUnappliedEdits(Leaving leaving) {
    if (!hasUnappliedEdits())
        return true;
    switch (m_messages.askToApplyEdits(QStringLiteral("当前宝物的修改尚未保存。\n要保存修改吗?"))) {
    case UserMessages::EditChoice::Apply: {
        // The list's highlight is already on its way elsewhere: leave it there.
        m_settling = true;
        const bool stored = modifyTreasure();
        m_settling = false;
        return stored;
    }
    case UserMessages::EditChoice::Discard:
        // An add takes the editors' values for the new treasure, so they stay.
        if (leaving == Leaving::ForAnotherTreasure)
            loadRecord(m_selectedIndex);
        return true;
    case UserMessages::EditChoice::Cancel:
        break;
    }
    return false;
}

void MainWindow::choosePicture(int number) {
    if (DrawTreasurePicture(m_session->archive, number, *m_pictureView)) {
        m_currentPicture = number;
        m_pictureChooser->setCurrentPicture(number);
    }
}

void MainWindow::filterList(const QString &text) {
    if (m_filterEdit->text() != text)
        m_filterEdit->setText(text); // comes back here through textChanged
    m_movingSelection = true;
    m_filter->setFilterText(text);
    m_movingSelection = false;
    // The treasure in the editors stays highlighted while the filter shows it.
    makeRowCurrent(m_selectedIndex);
}

EditContext MainWindow::editContext() const {
    // Without a readable archive the pictures of every game and those the table
    // already shows can be given.
    const PictureArchive &archive = m_session->archive;
    const std::optional<std::int32_t> pictures =
        archive.isOpen() ? std::optional(archive.PictureCount()) : std::nullopt;
    return {*m_session->tables, m_session->edition, pictures, m_session->table.largestPicture()};
}

EditOutcome MainWindow::checkEdit(EditKind kind, const TreasureRecord *record,
                                  const TreasureEdit &edit) const {
    return CheckEdit(editContext(), kind, record, edit);
}

bool MainWindow::refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit) {
    QStringList lines;
    const auto check = [&](EditField field, const QString &caption) {
        // Typed characters no code of the edition holds never reach the rules.
        QStringList characters = m_editors->unencodable(field);
        for (const EditProblem &problem : outcome.problems) {
            if (problem.field != field)
                continue;
            if (problem.kind == EditProblemKind::ZeroCharacter)
                characters.append(QStringLiteral("U+0000"));
            if (problem.kind == EditProblemKind::ControlCharacters)
                for (const ByteString &character : problem.characters)
                    characters.append(QStringLiteral("U+%1").arg(
                        int(static_cast<unsigned char>(character.front())), 4, 16,
                        QLatin1Char('0')));
            if (problem.kind == EditProblemKind::UnstorableCharacters)
                for (const ByteString &character : problem.characters)
                    if (const QString shown = GbkToQString(character); !characters.contains(shown))
                        characters.append(shown);
        }
        // A character that typed text became is named with what was typed.
        const std::vector<text::TypedConversion> conversions = m_editors->typedConversions(field);
        QStringList named;
        for (const QString &character : characters) {
            const std::string typed = text::TypedOrigin(conversions, character.toStdString());
            named.append(typed == character.toStdString()
                             ? QStringLiteral("「%1」").arg(character)
                             : QStringLiteral("「%1」(输入的是「%2」)")
                                   .arg(character, QString::fromStdString(typed)));
        }
        if (!named.isEmpty())
            lines.append(caption + named.join(QString()));
    };
    if (edit.name)
        check(EditField::Name, QStringLiteral("名："));
    if (edit.biography)
        check(EditField::Biography, QStringLiteral("列传："));
    if (lines.isEmpty())
        return false;
    m_messages.show(UserMessages::Icon::Warning,
                    QStringLiteral("下列字符游戏里无法保存,请修改后再试!\n") +
                        lines.join(QLatin1Char('\n')));
    return true;
}

void MainWindow::makeRowCurrent(int recordIndex) {
    const int row = m_model->rowOfRecord(recordIndex);
    const QModelIndex shown =
        row >= 0 ? m_filter->mapFromSource(m_model->index(row, TreasureListModel::Number))
                 : QModelIndex();
    m_movingSelection = true;
    if (shown.isValid())
        m_treasureList->setCurrentIndex(shown);
    else
        m_treasureList->selectionModel()->clear();
    m_movingSelection = false;
}

void MainWindow::refuseEmptyName() {
    m_messages.show(UserMessages::Icon::Critical, QStringLiteral("请输入名字!"));
    m_editors->selectAllAndFocusName();
}

bool MainWindow::settleProblems(const EditOutcome &outcome, const TreasureEdit &edit) {
    // A name of characters GBK lacks is not empty to the user: those are named below.
    if (outcome.find(EditProblemKind::EmptyName) &&
        m_editors->unencodable(EditField::Name).isEmpty()) {
        refuseEmptyName();
        return false;
    }
    if (outcome.find(EditProblemKind::TableFull)) {
        m_messages.show(UserMessages::Icon::Information,
                        QStringLiteral("宝物库已满,大哥大姐慢请吧!!!!"));
        return false;
    }
    if (refuseUnstorable(outcome, edit))
        return false;
    // A name the edition stores as nothing would make the treasure vanish at the next
    // load: to the game it is no name at all.
    if (outcome.find(EditProblemKind::NameStoredAsNothing)) {
        refuseEmptyName();
        return false;
    }
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind == EditProblemKind::PictureNotChoosable ||
            problem.kind == EditProblemKind::PictureNotInArchive ||
            problem.kind == EditProblemKind::ValueOutOfRange) {
            m_messages.show(
                UserMessages::Icon::Warning,
                problem.field == EditField::Picture
                    ? QStringLiteral("第%1号图片无法选用,请重新选择图片!").arg(problem.value)
                    : QStringLiteral("数值%1超出范围,请重新选择!").arg(problem.value));
            return false;
        }
    }
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind != EditProblemKind::TextCut)
            continue;
        const QString caption =
            problem.field == EditField::Name ? QStringLiteral("名：") : QStringLiteral("列传：");
        if (!m_messages.confirm(
                caption + QStringLiteral("超出部分保存时会被截掉,将保存为:\n「") +
                StoredToQString(*m_session->tables, m_session->edition, problem.stored) +
                QStringLiteral("」\n要保存吗?")))
            return false;
    }
    return true;
}

void MainWindow::pushRecordCommand(const QString &text, int index, const TreasureRecord &stored) {
    const RecordState before = RecordState::Of(m_session->table, index);
    TreasureTable after = m_session->table;
    StoreRecord(after, index, stored);
    m_undoStack->push(new RecordCommand(text, m_session->table, index, before,
                                        RecordState::Of(after, index),
                                        [this](int changed) { recordApplied(changed); }));
}

// After an add, a modify, an undo or a redo: the list shows the record as it now
// is, and the editors show what was stored (a cut text as it was cut).
void MainWindow::recordApplied(int index) {
    m_model->refreshRecord(index);
    if (!m_session->table.listed.test(std::size_t(index))) {
        // An add undone: nothing shows its record any more. The editors keep its
        // values, ready to be added again.
        if (m_selectedIndex == index) {
            m_selectedIndex = -1;
            m_modifyButton->setEnabled(false);
            makeRowCurrent(-1);
        }
        return;
    }
    loadRecord(index);
    // A row change that applied the edits on its way leaves the highlight to it.
    if (!m_settling)
        makeRowCurrent(index);
}

bool MainWindow::addTreasure() {
    if (!settleUnappliedEdits(Leaving::ForAnAdd))
        return false;
    const std::optional<int> index = m_session->table.firstFreeIndex();
    const TreasureRecord *record = index ? &m_session->table.records[std::size_t(*index)] : nullptr;
    const TreasureEdit edit = m_editors->edit(m_currentPicture, false);
    const EditOutcome outcome = checkEdit(EditKind::Add, record, edit);
    if (!settleProblems(outcome, edit) || !index)
        return false;
    pushRecordCommand(QStringLiteral("增加新宝物"), *index, outcome.record);
    m_messages.show(UserMessages::Icon::Information, QStringLiteral("新宝物到位!!"));
    return true;
}

bool MainWindow::modifyTreasure() {
    const int index = m_selectedIndex;
    if (index < 0)
        return false;
    const TreasureRecord &record = m_session->table.records[std::size_t(index)];
    const TreasureEdit edit = m_editors->edit(m_currentPicture, true);
    const EditOutcome outcome = checkEdit(EditKind::Modify, &record, edit);
    if (!settleProblems(outcome, edit))
        return false;
    if (outcome.record != record)
        pushRecordCommand(QStringLiteral("保存修改"), index, outcome.record);
    else
        recordApplied(index); // nothing to store, but the editors show the stored form
    return true;
}

void MainWindow::undo() {
    if (!m_undoStack->canUndo() || !settleUnappliedEdits())
        return;
    m_undoStack->undo();
}

void MainWindow::redo() {
    if (!m_undoStack->canRedo() || !settleUnappliedEdits())
        return;
    m_undoStack->redo();
}

bool MainWindow::saveTable() {
    if (!m_fileGuard->save())
        return false;
    m_undoStack->setClean();
    return true;
}

void MainWindow::fileLoaded() {
    m_fileGuard->fileLoaded();
}

void MainWindow::showReloadedTable() {
    // The editors would otherwise hold the old record, and a modify would write it
    // back over what was just read. The undo stack goes with the old table.
    const int selected = m_selectedIndex;
    refreshList();
    if (selected >= 0 && m_session->table.listed.test(std::size_t(selected))) {
        loadRecord(selected);
        makeRowCurrent(selected);
    }
}

void MainWindow::saveWithEdits() {
    if (settleUnappliedEdits())
        saveTable();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_filterEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        filterList(QString());
        m_filterEdit->hide();
        m_treasureList->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Edits in the editors count as unsaved as much as those already applied.
    const bool unapplied = hasUnappliedEdits();
    if (!m_session->unsaved && !unapplied) {
        event->accept();
        return;
    }
    switch (m_messages.askToSaveChanges(QStringLiteral("宝物数据已修改,尚未保存。\n要保存吗?"))) {
    case UserMessages::SaveChoice::Save:
        if ((!unapplied || modifyTreasure()) && saveTable())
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
