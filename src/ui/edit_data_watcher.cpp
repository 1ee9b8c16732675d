/*
 * Each change of the file or its folder restarts one single-shot timer, so a burst of events ends
 * in one settled(), emitted after the watches have been renewed.
 */
#include "ui/edit_data_watcher.h"

#include "ui/path_qt.h"

#include <QFileInfo>

namespace treasure::ui {

EditDataWatcher::EditDataWatcher(QObject *parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        watchAgain();
        emit settled();
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { m_settle.start(); });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { m_settle.start(); });
}

void EditDataWatcher::watch(const std::filesystem::path &file) {
    m_file = file;
    watchAgain();
}

void EditDataWatcher::watchAgain() {
    // rearm() can run the timer before watch() has named a file.
    if (m_file.empty())
        return;
    const QString file = PathToQString(m_file);
    const QString folder = QFileInfo(file).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
        m_watcher.addPath(folder);
    // A path still listed needs no second watch, and one absent from the disk cannot take one: the
    // folder's next event tries again.
    if (!m_watcher.files().contains(file) && QFileInfo::exists(file))
        m_watcher.addPath(file);
}

} // namespace treasure::ui
