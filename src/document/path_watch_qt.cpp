/*
 * Backs PathWatch with a QFileSystemWatcher whose file and folder signals both come out as the
 * owner's changed(), without saying which path it was.
 */
#include "document/path_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

namespace treasure {

namespace {

// Qt's watcher, where no inotify descriptor stands behind it.
class QtWatch final : public PathWatch::System {
public:
    explicit QtWatch(PathWatch &owner) {
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, &owner, &PathWatch::changed);
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &owner,
                         &PathWatch::changed);
    }

    void watch(const QString &folder, const QString &file) override {
        if (!m_watcher.directories().contains(folder) && QFileInfo(folder).isDir())
            m_watcher.addPath(folder);
        // QFileSystemWatcher drops a file once it is renamed or removed, so after a save by rename
        // files() no longer holds it and this adds it again.
        if (!m_watcher.files().contains(file) && QFileInfo::exists(file))
            m_watcher.addPath(file);
    }

private:
    QFileSystemWatcher m_watcher;
};

} // namespace

std::unique_ptr<PathWatch::System> PathWatch::MakeSystem(PathWatch &owner) {
    return std::make_unique<QtWatch>(owner);
}

} // namespace treasure
