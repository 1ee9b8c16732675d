#include "ui/treasure_document.h"

#include "data/edit_data_file.h"
#include "ui/edit_data_watcher.h"
#include "ui/path_qt.h"
#include "ui/prefix_caption.h"
#include "ui/record_command.h"

#include <QUndoStack>

namespace treasure::ui {

namespace {

QString PathOf(const std::filesystem::path &path) {
    return PathToQString(path);
}

QString EditionCaption(Edition edition) {
    return edition == Edition::Japanese ? QStringLiteral("日文版") : QStringLiteral("中文版");
}

} // namespace

TreasureDocument::TreasureDocument(std::unique_ptr<EditorSession> session, UserMessages &messages,
                                   QObject *parent)
    : QObject(parent), m_session(std::move(session)), m_gate(messages),
      m_undoStack(new QUndoStack(this)), m_watcher(new EditDataWatcher(this)) {
    m_savedTable = m_session->table;
    // The clean state is the file as last read or written: undoing back to it leaves
    // nothing unsaved, and undoing past it leaves something unsaved again.
    connect(m_undoStack, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit modifiedChanged(!clean); });
    connect(m_watcher, &EditDataWatcher::settled, this, &TreasureDocument::diskChanged);
}

TreasureDocument::~TreasureDocument() {
    // The stack's commands go with it; whatever it says on its way out reaches nobody.
    m_undoStack->disconnect(this);
}

QString TreasureDocument::shownFile() const {
    const GamePaths &paths = m_session->paths;
    if (!paths.EditDataPath.empty())
        return QString::fromStdString(paths.EditDataPath);
    return PathOf(paths.editDataFile);
}

QString TreasureDocument::shownPrefix() const {
    const FoundPrefix &prefix = m_session->winePrefix;
    return prefix.prefix.empty() ? QString() : PrefixCaption(prefix);
}

// The file, and on the next line the prefix it is in.
QString TreasureDocument::fileAndPrefix() const {
    const QString prefix = shownPrefix();
    return prefix.isEmpty() ? shownFile() : shownFile() + tr("\nWine 前缀:") + prefix;
}

int TreasureDocument::settleMilliseconds() {
    return EditDataWatcher::SettleMilliseconds;
}

EditContext TreasureDocument::editContext() const {
    // Without a readable archive the pictures of every game and those the table
    // already shows can be given.
    const PictureArchive &pictures = archive();
    const std::optional<std::int32_t> count =
        pictures.isOpen() ? std::optional(pictures.PictureCount()) : std::nullopt;
    return {tables(), edition(), count, table().largestPicture()};
}

bool TreasureDocument::isModified() const {
    return !m_undoStack->isClean();
}

std::optional<int> TreasureDocument::undoRecord() const {
    if (!m_undoStack->canUndo())
        return std::nullopt;
    return static_cast<const RecordCommand *>(m_undoStack->command(m_undoStack->index() - 1))
        ->index();
}

std::optional<int> TreasureDocument::redoRecord() const {
    if (!m_undoStack->canRedo())
        return std::nullopt;
    return static_cast<const RecordCommand *>(m_undoStack->command(m_undoStack->index()))->index();
}

bool TreasureDocument::storeRecord(const QString &text, int index, const TreasureRecord &record,
                                   std::uint64_t generation) {
    if (generation != m_generation || index < 0 || index >= TreasureSlots)
        return false;
    TreasureTable after = m_session->table;
    StoreRecord(after, index, record);
    pushChange(text, index, after);
    return true;
}

bool TreasureDocument::removeRecord(const QString &text, int index) {
    TreasureTable after = m_session->table;
    if (!RemoveTreasure(after, tables(), index))
        return false;
    pushChange(text, index, after);
    return true;
}

void TreasureDocument::pushChange(const QString &text, int index, const TreasureTable &after) {
    TreasureTable &table = m_session->table;
    const RecordState before = RecordState::Of(table, index);
    const RecordState changed = RecordState::Of(after, index);
    if (changed == before)
        return; // nothing changes: no step to undo
    m_undoStack->push(new RecordCommand(text, table, index, before, changed,
                                        [this](int at) { emit recordChanged(at); }));
}

void TreasureDocument::undo() {
    m_undoStack->undo();
}

void TreasureDocument::redo() {
    m_undoStack->redo();
}

void TreasureDocument::tableLoaded() {
    m_savedTable = m_session->table;
    m_undoStack->clear();
    if (!m_session->file)
        return;
    if (m_session->file->suspicion().suspicious())
        m_gate.show(UserMessages::Icon::Warning, suspicionText() + tr("\n保存前会再次询问。"));
    m_watcher->watch(m_session->file->path());
}

void TreasureDocument::diskChanged() {
    if (!m_session->file)
        return;
    // Never a question inside another: the watcher waits until the open one is answered.
    if (m_gate.isOpen()) {
        m_watcher->rearm();
        return;
    }
    // The core compares what it read or last wrote with the disk: our own saves, and
    // another program's save of the same bytes, are no change.
    const Result<DiskState> state = m_session->file->diskState();
    if (!state.ok() || *state != DiskState::Changed)
        return;
    const PendingEdits pending = pendingEdits();
    if (recordsUnsaved() == 0 && !pending.any) {
        if (m_gate.confirm(changedText() + tr("\n要重新读取吗?")))
            reload();
        return;
    }
    switch (m_gate.askAboutDiskChange(changedText() + QLatin1Char('\n') + lossText(pending) +
                                      tr("\n重新读取:放弃这里的修改;覆盖:放弃其他程序的修改"
                                         "(其他程序的版本留作备份)。"))) {
    case UserMessages::DiskChangeChoice::Reload:
        reload();
        break;
    case UserMessages::DiskChangeChoice::Overwrite:
        saveChecked(IfChangedOnDisk::Overwrite);
        break;
    case UserMessages::DiskChangeChoice::Cancel:
        break;
    }
}

bool TreasureDocument::save() {
    return m_session->file && saveChecked(IfChangedOnDisk::Refuse);
}

bool TreasureDocument::saveChecked(IfChangedOnDisk ifChanged) {
    if (m_session->file->suspicion().suspicious() && !m_suspiciousOk) {
        if (!m_gate.confirm(suspicionText() + tr("\n仍要保存吗?")))
            return false;
        m_suspiciousOk = true;
    }
    return saveAsked(ifChanged);
}

bool TreasureDocument::saveAsked(IfChangedOnDisk ifChanged) {
    EditDataFile &file = *m_session->file;
    Status failed = file.SaveTreasureTable(m_session->table, ifChanged);
    // The core refused because another program changed the file: the user decides.
    if (!failed.ok() && ifChanged == IfChangedOnDisk::Refuse) {
        const Result<DiskState> state = file.diskState();
        if (state.ok() && *state == DiskState::Changed) {
            const UserMessages::DiskChangeChoice choice = m_gate.askAboutDiskChange(
                changedText() + tr("\n保存会覆盖其他程序的修改。\n重新读取:放弃这里的修改;"
                                   "覆盖:放弃其他程序的修改(其他程序的版本留作备份)。"));
            if (choice == UserMessages::DiskChangeChoice::Reload) {
                reload();
                return false;
            }
            if (choice == UserMessages::DiskChangeChoice::Cancel)
                return false;
            failed = file.SaveTreasureTable(m_session->table, IfChangedOnDisk::Overwrite);
        }
    }
    m_watcher->watch(file.path());
    if (!failed.ok()) {
        m_gate.show(UserMessages::Icon::Critical,
                    tr("保存失败!!\n") + QString::fromStdString(failed.error().message));
        return false;
    }
    // The one place a save marks the table saved.
    m_savedTable = m_session->table;
    m_undoStack->setClean();
    m_gate.show(UserMessages::Icon::Warning, QStringLiteral("保存完成!!"));
    return true;
}

void TreasureDocument::reload() {
    EditDataFile &file = *m_session->file;
    if (const Status failed = file.LoadTreasureTable(tables(), edition(), m_session->table);
        !failed.ok())
        m_gate.show(UserMessages::Icon::Critical,
                    tr("无法读取编辑数据文件:\n") + QString::fromStdString(failed.error().message));
    ++m_generation;
    m_suspiciousOk = false;
    m_savedTable = m_session->table;
    m_undoStack->clear();
    emit reloaded();
    m_watcher->watch(file.path());
    if (file.suspicion().suspicious())
        m_gate.show(UserMessages::Icon::Warning, suspicionText() + tr("\n保存前会再次询问。"));
}

int TreasureDocument::recordsUnsaved() const {
    const TreasureTable &table = m_session->table;
    int count = 0;
    for (std::size_t i = 0; i < table.records.size(); ++i)
        if (table.records[i] != m_savedTable.records[i] ||
            table.listed.test(i) != m_savedTable.listed.test(i))
            ++count;
    return count;
}

PendingEdits TreasureDocument::pendingEdits() const {
    return m_pendingEdits ? m_pendingEdits() : PendingEdits{};
}

QString TreasureDocument::lossText(const PendingEdits &pending) const {
    QStringList lost;
    if (const int records = recordsUnsaved(); records > 0)
        lost.append(tr("%1件宝物已应用但尚未保存的修改").arg(records));
    if (pending.any)
        lost.append(tr("「%1」尚未应用的修改").arg(pending.treasure));
    return tr("这里还有:") + lost.join(tr("、")) + tr("。");
}

QString TreasureDocument::changedText() const {
    return tr("编辑数据文件已被其他程序修改:\n") + fileAndPrefix();
}

QString TreasureDocument::suspicionText() const {
    const FileSuspicion &found = m_session->file->suspicion();
    QString text = tr("这个文件看起来不是%1的编辑数据文件:\n%2")
                       .arg(EditionCaption(edition()), fileAndPrefix());
    if (found.unknownHeader)
        text += tr("\n开头不是编辑数据文件的标识。");
    if (!found.unreadableNames.empty()) {
        QStringList indexes;
        for (const int index : found.unreadableNames)
            indexes.append(QString::number(index));
        text += tr("\n第 %1 号记录的名字本版本无法读取,是否是另一版本的文件?")
                    .arg(indexes.join(QStringLiteral(", ")));
    }
    return text;
}

} // namespace treasure::ui
