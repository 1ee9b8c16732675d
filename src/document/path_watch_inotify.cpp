#include "document/path_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <cstdint>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>

namespace treasure {

namespace {

// What Qt's own watcher asks the system for, for a folder and for a file.
constexpr std::uint32_t FolderEvents =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::uint32_t FileEvents =
    IN_ATTRIB | IN_MODIFY | IN_MOVE | IN_MOVE_SELF | IN_DELETE_SELF;

// One inotify descriptor with a watch on the folder and one on the file.
class InotifyWatch final : public PathWatch::System {
public:
    explicit InotifyWatch(PathWatch &owner)
        : m_owner(owner), m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (m_descriptor < 0)
            return;
        m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_owner,
                         [this] { readEvents(); });
    }

    ~InotifyWatch() override {
        m_notifier.reset(); // on the thread that owns it, before the descriptor goes
        if (m_descriptor >= 0)
            std::thread([descriptor = m_descriptor] { ::close(descriptor); }).detach();
    }

    void watch(const QString &folder, const QString &file) override {
        add(m_folder, folder, FolderEvents, QFileInfo(folder).isDir());
        add(m_file, file, FileEvents, QFileInfo::exists(file));
    }

private:
    struct Watch {
        QString path;
        int id = -1; // none
    };

    void add(Watch &watch, const QString &path, std::uint32_t events, bool exists) {
        if (m_descriptor < 0 || (watch.id >= 0 && watch.path == path) || !exists)
            return;
        if (watch.id >= 0)
            inotify_rm_watch(m_descriptor, watch.id);
        watch = {path,
                 inotify_add_watch(m_descriptor, QFile::encodeName(path).constData(), events)};
    }

    // Every event waiting, at once: each says that something changed; a watch the
    // system ended (its file replaced or gone) is put again by the next watch().
    void readEvents() {
        alignas(inotify_event) char buffer[4096];
        bool changed = false;
        for (;;) {
            const ssize_t size = ::read(m_descriptor, buffer, sizeof buffer);
            if (size <= 0)
                break; // EAGAIN: nothing more waiting
            for (ssize_t at = 0; at < size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->mask & IN_IGNORED) {
                    for (Watch *watch : {&m_folder, &m_file})
                        if (watch->id == event->wd)
                            watch->id = -1;
                    continue;
                }
                changed = true;
            }
        }
        if (changed)
            emit m_owner.changed();
    }

    PathWatch &m_owner;
    const int m_descriptor;
    std::unique_ptr<QSocketNotifier> m_notifier;
    Watch m_folder;
    Watch m_file;
};

} // namespace

std::unique_ptr<PathWatch::System> PathWatch::MakeSystem(PathWatch &owner) {
    return std::make_unique<InotifyWatch>(owner);
}

} // namespace treasure
