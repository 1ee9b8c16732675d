// From process start to the main window on the screen: the editor started on the
// demo game (`treasure-editor --edition ja --prefix DEMO`) against a plain Qt Widgets
// program with a 100-row table (plain_table_window), both started afresh each time
// as a player starts them, on the real X platform. The time ends when the X server
// maps the program's first top-level window (a MapNotify of the root window's
// child whose _NET_WM_PID is the program's): the server says so, nothing polls.
// Without a display a private Xvfb is started. The goal: the editor within 1.2 times
// the plain program.
#include "demo_prefix.h"
#include "ratio_reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;

// A private X server, for a machine without a display; it ends with the program.
class PrivateDisplay {
public:
    PrivateDisplay() {
        int ready[2];
        if (pipe(ready) != 0)
            return;
        const std::string fd = std::to_string(ready[1]);
        const char *argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&m_server, "Xvfb", nullptr, nullptr, const_cast<char **>(argv), environ) !=
            0) {
            m_server = 0;
            return;
        }
        close(ready[1]);
        // Xvfb writes the display's number once it takes connections.
        char number[16] = {};
        const ssize_t size = read(ready[0], number, sizeof number - 1);
        close(ready[0]);
        if (size > 0)
            m_name = ":" + std::string(number, std::strcspn(number, "\n"));
    }
    ~PrivateDisplay() {
        if (m_server > 0) {
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
        }
    }
    const std::string &name() const { return m_name; }

private:
    pid_t m_server = 0;
    std::string m_name;
};

// The display the programs are started on, and a connection that hears every
// top-level window mapped on it.
class Display {
public:
    Display() {
        const char *given = std::getenv("DISPLAY");
        if (!given || !*given) {
            m_private = std::make_unique<PrivateDisplay>();
            m_name = m_private->name();
        } else {
            m_name = given;
        }
        m_connection = xcb_connect(m_name.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
        const char name[] = "_NET_WM_PID";
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, sizeof name - 1, name), nullptr);
        if (atom) {
            m_pidAtom = atom->atom;
            std::free(atom);
        }
        xcb_flush(m_connection);
    }
    ~Display() {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    bool usable() const {
        return m_connection && !xcb_connection_has_error(m_connection) && m_pidAtom;
    }
    const std::string &name() const { return m_name; }

    // Blocks until a top-level window of process `pid` is mapped; false when the
    // connection ends first.
    bool waitForWindowOf(pid_t pid) {
        while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
            const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window =
                map ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
            std::free(event);
            if (map && pidOf(window) == pid)
                return true;
        }
        return false;
    }

private:
    std::optional<pid_t> pidOf(xcb_window_t window) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        std::optional<pid_t> pid;
        if (reply && xcb_get_property_value_length(reply) == 4)
            pid = pid_t(*static_cast<std::uint32_t *>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    std::unique_ptr<PrivateDisplay> m_private;
    std::string m_name;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
};

Display &TheDisplay() {
    static Display display;
    return display;
}

// The demo game, and a home of its own so that nothing the editor remembers stays.
struct Demo {
    Demo() {
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("prefix"));
        if (!dir.isValid() || !treasure::demo::WriteDemoPrefix(prefix()).ok())
            std::abort();
    }
    fs::path prefix() const { return fs::path(dir.path().toStdString()) / "prefix"; }
    std::string home() const { return dir.path().toStdString() + "/home"; }
    QTemporaryDir dir;
};

Demo &TheDemo() {
    static Demo demo;
    return demo;
}

std::string Beside(const char *program) {
    return QCoreApplication::applicationDirPath().toStdString() + "/" + program;
}

// Starts `arguments` on the display and times it until its window is mapped; the
// program is ended untimed.
void TimeToWindow(benchmark::State &state, const std::vector<std::string> &arguments) {
    Display &display = TheDisplay();
    if (!display.usable()) {
        state.SkipWithError("no X display (DISPLAY, or Xvfb to start one)");
        return;
    }
    std::vector<std::string> environment{
        "DISPLAY=" + display.name(), "QT_QPA_PLATFORM=xcb", "HOME=" + TheDemo().home(),
        "XDG_CONFIG_HOME=" + TheDemo().home() + "/.config", "LC_ALL=C.UTF-8"};
    for (const char *kept : {"PATH", "XDG_RUNTIME_DIR"})
        if (const char *value = std::getenv(kept))
            environment.push_back(std::string(kept) + "=" + value);
    std::vector<char *> argv, envp;
    for (const std::string &word : arguments)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("the program did not start");
            break;
        }
        const bool shown = display.waitForWindowOf(pid);
        state.PauseTiming();
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the X connection ended before the window came");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
}

void BM_PlainTableWindowStart(benchmark::State &state) {
    TimeToWindow(state, {Beside("plain_table_window")});
}
BENCHMARK(BM_PlainTableWindowStart)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorStart(benchmark::State &state) {
    TimeToWindow(state, {Beside("treasure-editor"), "--edition", "ja", "--prefix",
                         TheDemo().prefix().string()});
}
BENCHMARK(BM_EditorStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Only for the program's folder and the demo's temporary folder: no window here.
    QCoreApplication app(argc, argv);
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"BM_EditorStart", "BM_PlainTableWindowStart",
          "editor start on the demo / plain table window", treasure::bench::Clock::Wall, 1.2}});
}
