#include "ui/treasure_document.h"

#include "data/edit_data_file.h"
#include "ui/edit_data_watcher.h"
#include "ui/edition_caption.h"
#include "ui/gbk_qt.h"
#include "ui/path_qt.h"
#include "ui/prefix_caption.h"
#include "ui/record_command.h"

#include <QCoreApplication>
#include <QUndoStack>
#include <algorithm>

namespace treasure::ui {

namespace {

QString PathOf(const std::filesystem::path &path) {
    return PathToQString(path);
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
    // Typed edits count as a change of their treasure: a merge would replace them.
    const Result<TableMerge> merge = m_session->file->mergeWithDisk(m_session->table);
    const bool canMerge = merge.ok() && merge->clean() &&
                          std::find(merge->fromDisk.begin(), merge->fromDisk.end(),
                                    pending.record) == merge->fromDisk.end();
    QString text = changedText() + QLatin1Char('\n') + lossText(pending);
    if (canMerge)
        text += tr("\n合并:保留这里的修改,并读入其他程序对其他宝物的修改(不保存)。");
    else if (merge.ok() && !merge->clean())
        text += QLatin1Char('\n') + conflictText(*merge);
    text += tr("\n重新读取:放弃这里的修改;覆盖:放弃其他程序的修改(其他程序的版本留作备份)。");
    switch (m_gate.askAboutDiskChange(text, canMerge)) {
    case UserMessages::DiskChangeChoice::Merge:
        mergeFromDisk(pendingEdits());
        break;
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

void TreasureDocument::mergeFromDisk(const PendingEdits &pending) {
    EditDataFile &file = *m_session->file;
    // Compared again: the other program may have saved once more while the user read
    // the question.
    const Result<TableMerge> check = file.mergeWithDisk(m_session->table);
    const bool stillClean = check.ok() && check->clean() &&
                            std::find(check->fromDisk.begin(), check->fromDisk.end(),
                                      pending.record) == check->fromDisk.end();
    const Result<TableMerge> merge = stillClean ? file.takeDiskChanges(m_session->table) : check;
    if (!merge.ok()) {
        m_gate.show(UserMessages::Icon::Critical,
                    tr("无法读取编辑数据文件:\n") + QString::fromStdString(merge.error().message));
        return;
    }
    if (!stillClean || !merge->clean()) {
        m_gate.show(UserMessages::Icon::Warning,
                    tr("其他程序刚刚又修改了编辑数据文件,没有合并。") +
                        (merge->clean() ? QString() : QLatin1Char('\n') + conflictText(*merge)));
        m_watcher->rearm(); // asked again about the file as it now is
        return;
    }
    // The file now known is the disk's: what it holds of the merged treasures, and of
    // those both sides changed alike, is no longer unsaved.
    for (const std::vector<int> *taken : {&merge->fromDisk, &merge->alike})
        for (const int index : *taken) {
            m_savedTable.records[std::size_t(index)] = merge->table.records[std::size_t(index)];
            m_savedTable.listed.set(std::size_t(index),
                                    merge->table.listed.test(std::size_t(index)));
        }
    takeOtherVersions(merge->table, merge->fromDisk);
    // Undo back to the clean state gives the file as read, less the treasures both
    // sides changed alike: that is not the file any more.
    if (!merge->alike.empty())
        m_undoStack->resetClean();
    m_gate.show(UserMessages::Icon::Information,
                tr("已合并另一程序对%1件宝物的修改:%2\n这里的修改尚未保存。")
                    .arg(merge->fromDisk.size())
                    .arg(treasureNames(merge->fromDisk)));
}

void TreasureDocument::takeOtherVersions(const TreasureTable &merged,
                                         const std::vector<int> &fromDisk) {
    m_session->table = merged;
    for (const int index : fromDisk) {
        const RecordState state = RecordState::Of(merged, index);
        // The stack owns its commands and hands them out as const only so that no one
        // changes what undo does by accident; this is on purpose.
        for (int i = 0; i < m_undoStack->count(); ++i)
            const_cast<RecordCommand *>(static_cast<const RecordCommand *>(m_undoStack->command(i)))
                ->takeOver(index, state);
        emit recordChanged(index);
    }
}

bool TreasureDocument::save() {
    return m_session->file && saveChecked(IfChangedOnDisk::Merge);
}

bool TreasureDocument::saveChecked(IfChangedOnDisk ifChanged) {
    if (m_session->file->suspicion().suspicious() && !m_suspiciousOk) {
        if (!m_gate.confirm(suspicionText() + tr("\n仍要保存吗?")))
            return false;
        m_suspiciousOk = true;
    }
    return saveAsked(ifChanged);
}

Result<SaveReport> TreasureDocument::saveWaiting(IfChangedOnDisk ifChanged) {
    EditDataFile &file = *m_session->file;
    file.setLockWait([this](std::chrono::milliseconds waited) {
        return m_gate.keepWaiting(
            tr("另一个程序正在保存编辑数据文件,等它保存完毕后再保存……\n已等待 %1 秒。")
                .arg(waited.count() / 1000),
            int(waited.count()));
    });
    Result<SaveReport> saved = file.save(m_session->table, ifChanged);
    file.setLockWait({});
    m_gate.waitEnded();
    return saved;
}

bool TreasureDocument::saveAsked(IfChangedOnDisk ifChanged) {
    EditDataFile &file = *m_session->file;
    Result<SaveReport> saved = saveWaiting(ifChanged);
    // The core merged whatever it could: only a treasure changed on both sides is left
    // for the user to decide.
    if (!saved.ok() && saved.error().kind == ErrorKind::ChangedOnDisk &&
        ifChanged != IfChangedOnDisk::Overwrite) {
        const Result<TableMerge> merge = file.mergeWithDisk(m_session->table);
        const QString both = merge.ok() ? conflictText(*merge) + QLatin1Char('\n') : QString();
        const UserMessages::DiskChangeChoice choice =
            m_gate.askAboutDiskChange(changedText() + QLatin1Char('\n') + both +
                                          tr("覆盖:保留这里的修改,其他程序的版本留作备份;"
                                             "重新读取:放弃这里的修改,读取其他程序的版本。"),
                                      false);
        if (choice == UserMessages::DiskChangeChoice::Reload) {
            reload();
            return false;
        }
        if (choice != UserMessages::DiskChangeChoice::Overwrite)
            return false;
        saved = saveWaiting(IfChangedOnDisk::Overwrite);
    }
    m_watcher->watch(file.path());
    if (!saved.ok()) {
        m_gate.show(UserMessages::Icon::Critical, failureText(saved.error()));
        return false;
    }
    // The file holds the other program's changes to treasures this side left alone:
    // the table takes them, or the next save would take them out again.
    takeOtherVersions(saved->table, saved->mergedRecords);
    // The one place a save marks the table saved.
    m_savedTable = m_session->table;
    m_undoStack->setClean();
    QString text = QCoreApplication::translate("treasure::ui::TreasureDocument", "保存完成!!");
    if (!saved->mergedRecords.empty())
        text += tr("\n已合并另一程序对%1件宝物的修改:%2")
                    .arg(saved->mergedRecords.size())
                    .arg(treasureNames(saved->mergedRecords));
    for (const std::string &warning : saved->warnings)
        text += QLatin1Char('\n') + QString::fromStdString(warning);
    m_gate.show(UserMessages::Icon::Warning, text);
    return true;
}

QString TreasureDocument::failureText(const Error &error) const {
    const QString reason = QString::fromStdString(error.message);
    switch (error.kind) {
    case ErrorKind::Cancelled:
        return tr("没有保存:编辑数据文件正被另一个程序使用,等待已停止。\n"
                  "等那个程序保存完毕(或关闭它)后,再保存一次;这里的修改都还在。");
    case ErrorKind::Locked:
        return tr("没有保存:编辑数据文件一直被另一个程序占用。\n"
                  "关闭正在使用这个文件的程序(比如游戏)后,再保存一次;这里的修改都还在。\n") +
               reason;
    default:
        return tr("保存失败!!\n") + reason;
    }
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

QString TreasureDocument::treasureNames(const std::vector<int> &indexes) const {
    // Enough to recognise them; a long list would hide the question.
    constexpr std::size_t Named = 10;
    QString names;
    for (std::size_t i = 0; i < indexes.size() && i < Named; ++i) {
        const std::size_t at = std::size_t(indexes[i]);
        QString name = StoredToQString(tables(), edition(), table().records[at].Name()).trimmed();
        if (name.isEmpty())
            name = tr("第%1号").arg(indexes[i]);
        names += tr("「%1」").arg(name);
    }
    if (indexes.size() > Named)
        names += tr("等%1件").arg(indexes.size());
    return names;
}

QString TreasureDocument::conflictText(const TableMerge &merge) const {
    QString text;
    if (!merge.conflicts.empty())
        text = tr("这里和其他程序都修改了:%1,无法合并。").arg(treasureNames(merge.conflicts));
    if (merge.headerConflict)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) +
                tr("这里和其他程序都修改了文件开头的标识,无法合并。");
    return text;
}

QString TreasureDocument::changedText() const {
    return tr("编辑数据文件已被其他程序修改:\n") + fileAndPrefix();
}

QString TreasureDocument::suspicionText() const {
    const FileSuspicion &found = m_session->file->suspicion();
    QString text = tr("这个文件看起来不是%1的编辑数据文件:\n%2")
                       .arg(EditionCaption(edition()), fileAndPrefix());
    const QString other = EditionCaption(OtherEdition(edition()));
    if (found.emptyOrZeros)
        text += tr("\n文件是空的,或只有零字节:保存会写入一整张宝物表。");
    else if (found.unknownHeader)
        text += tr("\n开头不是编辑数据文件的标识。");
    const auto indexes = [](const std::vector<int> &records) {
        QStringList list;
        for (const int index : records)
            list.append(QString::number(index));
        return list.join(QStringLiteral(", "));
    };
    if (!found.unreadableNames.empty())
        text += tr("\n第 %1 号记录的名字本版本无法读取,是否是%2的文件?")
                    .arg(indexes(found.unreadableNames), other);
    if (!found.otherEditionNames.empty())
        text += tr("\n第 %1 号记录的名字按%2读取才通顺:这看起来是%2的文件,请以%2打开。")
                    .arg(indexes(found.otherEditionNames), other);
    return text;
}

} // namespace treasure::ui
