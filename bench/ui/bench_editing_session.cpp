// What a person waits for while editing, on the demo game: selecting a row by key,
// a modify with its list refresh and an undo (with its redo); the picture chooser has
// a benchmark of its own (bench_picture_chooser). Each step is timed with the painting it
// causes, and set against a plain window whose labels are changed as many times as
// the step repaints widgets, in the same run. The goal: each step at most twice its
// plain reference and under one frame (16 ms). The summary after the table gives
// both figures for each step.
#include "aborting_messages.h"
#include "bench_start.h"
#include "demo_prefix.h"
#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "ui/editor_launch.h"
#include "ratio_reporter.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/user_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

using bench::AbortingMessages;

// Counts the paint events the widgets receive: the number of widget updates a step
// costs, for its plain reference.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void Settle() {
    QCoreApplication::processEvents();
}

// The editor on the demo game, shown.
struct Session {
    Session() {
        if (!dir.isValid() || !demo::WriteDemoPrefix(root()).ok())
            std::abort();
        ui::EditorArguments arguments;
        arguments.edition = Edition::Japanese;
        arguments.prefix = root();
        ui::LaunchPlaces places;
        places.tableFolders = {fs::path(QCoreApplication::applicationDirPath().toStdU16String())};
        launch = ui::LaunchEditor(arguments, messages, places, {});
        window = launch.window.get();
        if (!window)
            std::abort();
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            std::abort();
        list = window->findChild<QTableView *>(QStringLiteral("treasureList"));
        grades = window->findChild<ui::OptionGroup *>(QStringLiteral("gradeGroup"));
        list->setFocus();
        if (!launch.session->select(0))
            std::abort();
        Settle();
    }
    fs::path root() const { return fs::path(dir.path().toStdU16String()); }

    QTemporaryDir dir;
    AbortingMessages messages;
    ui::Launch launch;
    ui::MainWindow *window = nullptr;
    QTableView *list = nullptr;
    ui::OptionGroup *grades = nullptr;
};

// Made on first use and ended in main, while the application still exists.
std::unique_ptr<Session> &SessionHolder() {
    static std::unique_ptr<Session> session;
    return session;
}

Session &TheSession() {
    if (!SessionHolder())
        SessionHolder() = std::make_unique<Session>();
    return *SessionHolder();
}

// The steps, each able to run again and again: a step and its undoing alternate.
struct Step {
    const char *name;
    std::function<void(Session &, int round)> run;             // timed, with its painting
    std::function<void(Session &)> between = [](Session &) {}; // untimed
};

const std::vector<Step> &Steps() {
    static const std::vector<Step> steps{
        {"SelectRowByKey",
         [](Session &s, int round) {
             QTest::keyClick(s.list, round % 2 ? Qt::Key_Up : Qt::Key_Down);
             Settle();
         }},
        {"ModifyWithListRefresh",
         [](Session &s, int round) {
             s.grades->button(round % 2 ? 3 : 4)->setChecked(true);
             s.window->session().modify();
             Settle();
         }},
        {"UndoThenRedo",
         [](Session &s, int) {
             s.window->session().undo();
             s.window->session().redo();
             Settle();
         }},
    };
    return steps;
}

// How many widget paints one round of the step causes, over a few rounds.
int PaintsOf(const Step &step) {
    Session &session = TheSession();
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    constexpr int rounds = 4;
    int paints = 0;
    for (int round = 0; round < rounds; ++round) {
        step.between(session);
        const int before = counter.paints; // only the step's own
        step.run(session, round);
        paints += counter.paints - before;
    }
    qApp->removeEventFilter(&counter);
    return std::max(1, paints / rounds);
}

void RunStep(benchmark::State &state, const Step &step) {
    Session &session = TheSession();
    // The undo step needs a command on the stack.
    if (std::string(step.name) == "UndoThenRedo") {
        session.grades->button(5)->setChecked(true);
        session.window->session().modify();
        Settle();
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step.between(session);
        state.ResumeTiming();
        step.run(session, round++);
    }
}

// The same number of plain widget updates: that many labels of a window of the
// editor's size, each given a new text, and the window painted.
void RunPlainUpdates(benchmark::State &state) {
    const int updates = int(state.range(0));
    QWidget window;
    window.setFixedSize(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
    std::vector<QLabel *> labels;
    for (int i = 0; i < updates; ++i) {
        auto *label = new QLabel(QStringLiteral("茶入"), &window);
        label->setGeometry(8 + 64 * (i % 13), 8 + 24 * (i / 13 % 22), 65, 25);
        labels.push_back(label);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString text = round++ % 2 ? QStringLiteral("茶入") : QStringLiteral("茶壺");
        state.ResumeTiming();
        for (QLabel *label : labels)
            label->setText(text);
        Settle();
    }
}

} // namespace

int main(int argc, char **argv) {
    treasure::bench::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    // Each step against as many plain widget updates: at most twice their time, and
    // within a frame.
    std::vector<treasure::bench::RatioPair> pairs;
    for (const Step &step : Steps()) {
        const int paints = PaintsOf(step);
        const std::string name = std::string("BM_") + step.name;
        const std::string plain = "BM_PlainUpdates/" + std::to_string(paints);
        benchmark::RegisterBenchmark(name.c_str(), [&step](benchmark::State &state) {
            RunStep(state, step);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("BM_PlainUpdates", RunPlainUpdates)
            ->Arg(paints)
            ->Unit(benchmark::kMillisecond);
        pairs.push_back({name, plain, std::string(step.name) + " / plain updates",
                         treasure::bench::Clock::Wall, 2, 16});
    }
    const int exitCode = treasure::bench::RunWithRatios(argc, argv, std::move(pairs));
    SessionHolder().reset();
    return exitCode;
}
