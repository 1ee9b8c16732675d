#include "ui/main_window.h"

#include "data/edit_rules.h"
#include "ui/edit_data_guard.h"
#include "ui/editor_session.h"
#include "ui/gbk_qt.h"
#include "ui/image_button.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_fonts.h"
#include "ui/user_messages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <array>
#include <utility>

namespace treasure::ui {

namespace {

const QString Title = QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel!");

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
    setWindowTitle(Title);
    setWindowIcon(QIcon(Artwork("icon.png")));
    setFont(UiFont());
    buildClientArea();
    QWidget *client = centralWidget();

    buildPictureArea(client);
    m_editors = new TreasureEditors(*m_session, client);
    buildList(client);
    buildCommands(client);
    m_pictureChooser = new PictureChooser(client);
    connect(m_pictureChooser, &PictureChooser::pictureChosen, this,
            [this](int number, bool) { choosePicture(number); });
    applyTabOrder();
    m_fileGuard = new EditDataGuard(*m_session, m_messages, this);
    connect(m_fileGuard, &EditDataGuard::tableReloaded, this, &MainWindow::showReloadedTable);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

MainWindow::~MainWindow() = default;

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
    connect(m_choosePictureButton, &QAbstractButton::clicked, this,
            [this] { m_pictureChooser->open(); });
}

void MainWindow::buildList(QWidget *client) {
    m_model = new TreasureListModel(*m_session, this);
    m_treasureList = new QTableView(client);
    m_treasureList->setObjectName(QStringLiteral("treasureList"));
    m_treasureList->setGeometry(480, 24, 393, 169);
    m_treasureList->setFont(SongFont(9));
    m_treasureList->setModel(m_model);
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
    connect(m_treasureList, &QTableView::clicked, this,
            [this](const QModelIndex &index) { selectRow(index.row()); });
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
    // Until a row has been clicked there is no record whose editors these are.
    m_modifyButton->setEnabled(false);
    connect(m_addButton, &QPushButton::clicked, this, &MainWindow::addTreasure);
    connect(m_modifyButton, &QPushButton::clicked, this, &MainWindow::modifyTreasure);
    connect(m_saveButton, &QPushButton::clicked, this, [this] { saveTable(); });
}

void MainWindow::applyTabOrder() {
    const TreasureEditors::TabStops editors = m_editors->tabStops();
    QList<QWidget *> order{m_choosePictureButton};
    order << editors.beforeList << m_treasureList << m_pictureChooser->hideButton() << m_addButton
          << m_modifyButton << m_saveButton << editors.last;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::drawStartPictures() {
    DrawTreasurePicture(m_session->archive, 0, *m_pictureView);
    m_pictureChooser->drawThumbnails(m_session->archive);
}

void MainWindow::refreshList() {
    m_model->reload();
}

void MainWindow::resetEnabledSelector() {
    m_editors->resetEnabledSelector();
}

void MainWindow::selectRow(int row) {
    const int index = m_model->recordIndex(row);
    if (index < 0)
        return;
    const TreasureRecord &record = m_session->table.records[std::size_t(index)];
    m_editors->load(record);
    m_currentPicture = record.Picture();
    // A number the archive does not hold leaves the picture as it was.
    DrawTreasurePicture(m_session->archive, m_currentPicture, *m_pictureView);
    m_selectedIndex = index;
    m_modifyButton->setEnabled(true);
}

void MainWindow::choosePicture(int number) {
    if (DrawTreasurePicture(m_session->archive, number, *m_pictureView))
        m_currentPicture = number;
}

EditOutcome MainWindow::checkEdit(EditKind kind, const TreasureRecord *record,
                                  const TreasureEdit &edit) const {
    // Without a readable archive no picture can be chosen, so none is refused for it.
    const PictureArchive &archive = m_session->archive;
    const std::optional<std::int32_t> pictures =
        archive.isOpen() ? std::optional(archive.PictureCount()) : std::nullopt;
    return CheckEdit({*m_session->tables, m_session->edition, pictures}, kind, record, edit);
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
        if (!characters.isEmpty())
            lines.append(caption + QStringLiteral("「") + characters.join(QStringLiteral("」「")) +
                         QStringLiteral("」"));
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
    if (row >= 0)
        m_treasureList->setCurrentIndex(m_model->index(row, TreasureListModel::Number));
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

void MainWindow::addTreasure() {
    const std::optional<int> index = m_session->table.firstFreeIndex();
    const TreasureRecord *record = index ? &m_session->table.records[std::size_t(*index)] : nullptr;
    const TreasureEdit edit = m_editors->edit(m_currentPicture, false);
    const EditOutcome outcome = checkEdit(EditKind::Add, record, edit);
    if (!settleProblems(outcome, edit) || !StoreRecord(m_session->table, *index, outcome.record))
        return;
    m_session->unsaved = true;
    m_messages.show(UserMessages::Icon::Information, QStringLiteral("新宝物到位!!"));
    m_model->refreshRecord(*index);
    makeRowCurrent(*index);
}

void MainWindow::modifyTreasure() {
    const int index = m_selectedIndex;
    if (index < 0)
        return;
    const TreasureRecord &record = m_session->table.records[std::size_t(index)];
    const TreasureEdit edit = m_editors->edit(m_currentPicture, true);
    const EditOutcome outcome = checkEdit(EditKind::Modify, &record, edit);
    if (!settleProblems(outcome, edit))
        return;
    if (outcome.record != record)
        m_session->unsaved = true;
    StoreRecord(m_session->table, index, outcome.record);
    m_editors->textsStored(outcome.record);
    m_model->refreshRecord(index);
    makeRowCurrent(index);
}

bool MainWindow::saveTable() {
    return m_fileGuard->save();
}

void MainWindow::fileLoaded() {
    m_fileGuard->fileLoaded();
}

void MainWindow::showReloadedTable() {
    // The editors would otherwise hold the old record, and a modify would write it
    // back over what was just read.
    const int selected = m_selectedIndex;
    refreshList();
    m_selectedIndex = -1;
    m_modifyButton->setEnabled(false);
    if (selected >= 0 && m_session->table.listed.test(std::size_t(selected))) {
        makeRowCurrent(selected);
        selectRow(m_model->rowOfRecord(selected));
    }
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!m_session->unsaved) {
        event->accept();
        return;
    }
    switch (m_messages.askToSaveChanges(QStringLiteral("宝物数据已修改,尚未保存。\n要保存吗?"))) {
    case UserMessages::SaveChoice::Save:
        if (saveTable())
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
