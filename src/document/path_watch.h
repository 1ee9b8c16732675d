#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace treasure {

// Tells when a file, or the folder it is in, changes. A watch on a file ends with the
// file it was put on (a save by rename replaces it); watching again puts it on the
// file now there. On Linux the system's watch is an inotify descriptor, whose close
// waits until the kernel has let go of every watch on it (tens of milliseconds on a
// busy machine): it is closed off the thread that owns the watch, so that closing a
// document never waits on it.
class PathWatch : public QObject {
    Q_OBJECT
public:
    explicit PathWatch(QObject *parent = nullptr);
    ~PathWatch() override;

    // Watches `folder` and `file` where they exist and are not watched yet.
    void watch(const QString &folder, const QString &file);

    // The system's watch behind it, one for each platform (path_watch_*.cpp).
    class System {
    public:
        virtual ~System() = default;
        virtual void watch(const QString &folder, const QString &file) = 0;
    };

signals:
    void changed();

private:
    static std::unique_ptr<System> MakeSystem(PathWatch &owner);

    std::unique_ptr<System> m_system;
};

} // namespace treasure
