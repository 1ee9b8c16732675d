/*
 * Lets the user decide between the table in the session and its file when another program has
 * changed the file. Two paths lead to that question: watcher events restart a settling timer that
 * ends in compareWithDisk, and save passes through saveChecked, which asks about a suspicious
 * file, to saveAsked, which writes. Both can end in reload. The session's file has to be set
 * before fileLoaded is called, or no watch is put in place.
 */
#include "ui/edit_data_guard.h"

#include "data/edit_data_file.h"
#include "ui/editor_session.h"
#include "ui/path_qt.h"

#include <QDir>
#include <QFileInfo>

namespace treasure::ui {

namespace {

QString PathOf(const std::filesystem::path &path) {
    return PathToQString(path);
}

QString FromStd(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

EditDataGuard::EditDataGuard(EditorSession &session, UserMessages &messages, QObject *parent)
    : QObject(parent), m_session(session), m_messages(messages) {
    // Starting a running timer begins its wait anew, so events at 0, 50 and 120 ms lead to one
    // comparison, at 320 ms.
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &EditDataGuard::compareWithDisk);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &EditDataGuard::fileEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &EditDataGuard::fileEvent);
}

void EditDataGuard::fileLoaded() {
    if (!m_session.file)
        return;
    if (m_session.file->suspicion().suspicious())
        m_messages.show(UserMessages::Icon::Warning,
                        suspicionText() + QStringLiteral("\n保存前会再次询问。"));
    watch();
}

void EditDataGuard::watch() {
    // A save replaces the file by a rename, ours too, and a watch on a path ends with
    // the file it was put on; the folder's watch sees the new file arrive, and the
    // file's own watch is put back on it.
    const QString file = PathOf(m_session.file->path());
    const QString folder = QFileInfo(file).absolutePath();
    // Paths already watched are skipped, so this can be called again after an event or a save. A
    // file that is missing in the middle of a rename is passed over here; the folder's watch
    // brings the next call.
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    if (!m_watcher.files().contains(file) && QFileInfo::exists(file))
        m_watcher.addPath(file);
}

void EditDataGuard::fileEvent() {
    m_settle.start();
}

void EditDataGuard::compareWithDisk() {
    if (!m_session.file)
        return;
    watch();
    // The timer can fire while a question is open, and a second question must not be put on top of
    // it. The watches are renewed before this return, so later changes are still noticed.
    if (m_asking)
        return;
    // The core compares what it read or last wrote with the disk: our own saves,
    // and another program's save of the same bytes, are no change.
    const Result<DiskState> state = m_session.file->diskState();
    // A state that could not be read raises no question here.
    if (!state.ok() || *state != DiskState::Changed)
        return;
    m_asking = true;
    // With nothing unsaved there are no changes here to weigh against the file's, so a yes or no
    // is enough; declining leaves the table as it is.
    if (!m_session.unsaved) {
        if (m_messages.confirm(changedText() + QStringLiteral("\n要重新读取吗?")))
            reload();
    } else {
        switch (m_messages.askAboutDiskChange(changedText() +
                                              QStringLiteral("\n这里还有尚未保存的修改。"
                                                             "\n重新读取:放弃这里的修改;"
                                                             "覆盖:放弃其他程序的修改。"))) {
        case UserMessages::DiskChangeChoice::Reload:
            reload();
            break;
        case UserMessages::DiskChangeChoice::Overwrite:
            // This skips the check for a change on the disk, but still passes the question about a
            // suspicious file.
            saveChecked(true);
            break;
        case UserMessages::DiskChangeChoice::Cancel:
            break;
        }
    }
    m_asking = false;
}

bool EditDataGuard::save() {
    return m_session.file && saveChecked(false);
}

bool EditDataGuard::saveChecked(bool overwrite) {
    if (m_session.file->suspicion().suspicious() && !m_suspiciousOk) {
        // A yes holds for later saves until reload clears it; a no is not remembered, so the next
        // save asks again.
        if (!m_messages.confirm(suspicionText() + QStringLiteral("\n仍要保存吗?")))
            return false;
        m_suspiciousOk = true;
    }
    return saveAsked(overwrite);
}

bool EditDataGuard::saveAsked(bool overwrite) {
    EditDataFile &file = *m_session.file;
    // Unless told to overwrite, the first try refuses to write over another program's change.
    // `failed` holds the outcome of the latest try, good or bad; the second try below replaces it,
    // so both end in the same report.
    Status failed = file.SaveTreasureTable(m_session.table, overwrite ? IfChangedOnDisk::Overwrite
                                                                      : IfChangedOnDisk::Refuse);
    // The core refused because another program changed the file: the user decides.
    if (!failed.ok() && !overwrite) {
        // The failed save alone does not tell the cause, so the disk is compared. Anything but a
        // change falls through to the error message.
        const Result<DiskState> state = file.diskState();
        if (state.ok() && *state == DiskState::Changed) {
            // Keeps compareWithDisk from asking the same thing should the settling timer fire
            // during this question.
            m_asking = true;
            const UserMessages::DiskChangeChoice choice = m_messages.askAboutDiskChange(
                changedText() +
                QStringLiteral("\n保存会覆盖其他程序的修改。\n重新读取:放弃这里的修改;"
                               "覆盖:放弃其他程序的修改。"));
            m_asking = false;
            if (choice == UserMessages::DiskChangeChoice::Reload) {
                // The table is taken from the disk and nothing was written, hence false.
                reload();
                return false;
            }
            if (choice == UserMessages::DiskChangeChoice::Cancel)
                return false;
            failed = file.SaveTreasureTable(m_session.table, IfChangedOnDisk::Overwrite);
        }
    }
    watch();
    if (!failed.ok()) {
        m_messages.show(UserMessages::Icon::Critical,
                        QStringLiteral("保存失败!!\n") + FromStd(failed.error().message));
        return false;
    }
    m_session.unsaved = false;
    m_messages.show(UserMessages::Icon::Warning, QStringLiteral("保存完成!!"));
    return true;
}

void EditDataGuard::reload() {
    if (const Status failed = m_session.file->LoadTreasureTable(*m_session.tables,
                                                                m_session.edition, m_session.table);
        !failed.ok())
        m_messages.show(UserMessages::Icon::Critical, QStringLiteral("无法读取编辑数据文件:\n") +
                                                          FromStd(failed.error().message));
    m_session.unsaved = false;
    // The agreement was given for the content read before; a suspicious file read now has to be
    // asked about anew.
    m_suspiciousOk = false;
    emit tableReloaded();
    if (m_session.file->suspicion().suspicious())
        m_messages.show(UserMessages::Icon::Warning,
                        suspicionText() + QStringLiteral("\n保存前会再次询问。"));
}

QString EditDataGuard::changedText() const {
    return QStringLiteral("编辑数据文件已被其他程序修改:\n") + PathOf(m_session.file->path());
}

QString EditDataGuard::suspicionText() const {
    const FileSuspicion &found = m_session.file->suspicion();
    // Both values go in with one arg call, so a path that itself contains %1 is not taken for a
    // placeholder.
    QString text = QStringLiteral("这个文件看起来不是%1的编辑数据文件:\n%2")
                       .arg(m_session.edition == Edition::Japanese ? QStringLiteral("日文版")
                                                                   : QStringLiteral("中文版"),
                            PathOf(m_session.file->path()));
    if (found.unknownHeader)
        text += QStringLiteral("\n开头不是编辑数据文件的标识。");
    // Records 3 and 17 are shown as "3, 17".
    if (!found.unreadableNames.empty()) {
        QStringList indexes;
        for (const int index : found.unreadableNames)
            indexes.append(QString::number(index));
        text += QStringLiteral("\n第 %1 号记录的名字本版本无法读取,是否是另一版本的文件?")
                    .arg(indexes.join(QStringLiteral(", ")));
    }
    return text;
}

} // namespace treasure::ui
