#pragma once

#include "document/path_watch.h"

#include <QObject>
#include <QTimer>
#include <filesystem>

namespace treasure {

// Watches the edit-data file for other programs' saves and says so once the file has
// been quiet for a moment. A save replaces the file by a rename, ours too, and a watch
// on a path ends with the file it was put on: the folder's watch sees the new file
// arrive, and the file's own watch is put back on it. A name that Qt cannot hold
// (bytes that are not UTF-8, which it would turn into other characters) is not
// watched by name: its size and time are looked at in short steps instead.
class EditDataWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMilliseconds = 200;
    static constexpr int PollMilliseconds = 250;

    explicit EditDataWatcher(QObject *parent = nullptr);

    void watch(const std::filesystem::path &file);
    // Waits for another quiet moment, for when the file cannot be looked at now.
    void rearm() { m_settle.start(); }
    // Whether the file is looked at in steps rather than watched by name.
    bool polls() const { return m_poll.isActive(); }

signals:
    // The file or its folder changed, and has been quiet since.
    void settled();

private:
    // What the steps compare: a save puts a new file (new time) in place.
    struct Look {
        bool exists = false;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time{};
        friend bool operator==(const Look &, const Look &) = default;
    };
    static Look LookAt(const std::filesystem::path &file);
    void watchAgain();
    void poll();

    std::filesystem::path m_file;
    PathWatch m_watcher;
    QTimer m_settle;
    QTimer m_poll;
    Look m_seen;
};

} // namespace treasure
