#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <filesystem>

namespace treasure::ui {

// Watches the edit-data file for other programs' saves and says so once the file has
// been quiet for a moment. A save replaces the file by a rename, ours too, and a watch
// on a path ends with the file it was put on: the folder's watch sees the new file
// arrive, and the file's own watch is put back on it.
class EditDataWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMilliseconds = 200;

    explicit EditDataWatcher(QObject *parent = nullptr);

    void watch(const std::filesystem::path &file);
    // Waits for another quiet moment, for when the file cannot be looked at now.
    void rearm() { m_settle.start(); }

signals:
    // The file or its folder changed, and has been quiet since.
    void settled();

private:
    void watchAgain();

    std::filesystem::path m_file;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace treasure::ui
