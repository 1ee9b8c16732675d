/*
 * Changes reported by the path watch and differences found by polling both start m_settle, whose
 * timeout renews the watch before it emits settled().
 */
#include "document/edit_data_watcher.h"

#include "document/path_qt.h"

#include <QFileInfo>

namespace treasure {

EditDataWatcher::EditDataWatcher(QObject *parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watchAgain();
        emit settled();
    });
    // Starting a running timer restarts it: changes at 0 and 150 ms give one settled() at about
    // 350 ms.
    connect(&m_watcher, &PathWatch::changed, this, [this] { m_settle.start(); });
    m_poll.setInterval(PollMilliseconds);
    connect(&m_poll, &QTimer::timeout, this, &EditDataWatcher::poll);
}

void EditDataWatcher::watch(const std::filesystem::path &file) {
    m_file = file;
    if (!file.empty() && PathFromQString(PathToQString(file)) != file) {
        m_seen = LookAt(file);
        m_poll.start();
        return;
    }
    // Must stop before watchAgain(), which does nothing while the poll timer runs.
    m_poll.stop();
    watchAgain();
}

EditDataWatcher::Look EditDataWatcher::LookAt(const std::filesystem::path &file) {
    // With an error code these calls do not throw when the file vanishes between them.
    std::error_code ec;
    Look look;
    look.exists = std::filesystem::exists(file, ec);
    if (look.exists) {
        look.size = std::filesystem::file_size(file, ec);
        look.time = std::filesystem::last_write_time(file, ec);
    }
    return look;
}

void EditDataWatcher::poll() {
    const Look now = LookAt(m_file);
    if (now == m_seen)
        return;
    // Remembered at once, so one change starts the wait only once.
    m_seen = now;
    m_settle.start();
}

void EditDataWatcher::watchAgain() {
    if (m_file.empty() || m_poll.isActive())
        return;
    const QString file = PathToQString(m_file);
    m_watcher.watch(QFileInfo(file).absolutePath(), file);
}

} // namespace treasure
