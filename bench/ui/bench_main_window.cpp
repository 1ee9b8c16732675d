// The editor's window built and shown on the demo game (tables, game location, the
// archive with 40 pictures drawn, the table loaded and listed) in a running program,
// against the plain table window (plain_table_window.h: a main window of the same size
// with a 100-row table, the reference of the editor's start) built and shown the same
// way. In a running program the font database and the glyphs drawn before are there
// already: the figures show what the window's own widgets cost; the start as a player
// starts the editor is judged by bench_window_start. The parts are measured on their own
// as well, so that a missed goal shows what dominates.
#include "aborting_messages.h"
#include "codec/code_tables.h"
#include "demo_prefix.h"
#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "plain_table_window.h"
#include "ratio_reporter.h"
#include "ui/editor_launch.h"
#include "ui/main_window.h"
#include "ui/session_presenter.h"
#include "ui/user_messages.h"

#include <QApplication>
#include <QMainWindow>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

using bench::AbortingMessages;

// The demo game in a temporary Wine prefix, written once for every benchmark.
struct Demo {
    Demo() {
        if (!dir.isValid() || !demo::WriteDemoPrefix(root()).ok())
            std::abort();
    }
    fs::path root() const { return fs::path(dir.path().toStdU16String()); }
    QTemporaryDir dir;
};

Demo &TheDemo() {
    static Demo demo;
    return demo;
}

fs::path TablesFolder() {
    return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
}

// The editor opened on the demo game, as the program opens it.
ui::Launch OpenDemo(Edition edition, ui::UserMessages &messages) {
    ui::EditorArguments arguments;
    arguments.edition = edition;
    arguments.prefix = TheDemo().root();
    ui::LaunchPlaces places;
    places.tableFolders = {TablesFolder()};
    ui::Launch launch = ui::LaunchEditor(arguments, messages, places, {});
    if (!launch.window)
        std::abort();
    return launch;
}

// A game with no file behind it and an empty table: the window without data.
GameSession BareGame(const fs::path &folder) {
    GameSession game;
    game.tables = LoadCodeTables(Edition::Japanese, TablesFolder()).tables;
    game.file = std::make_unique<EditDataFile>(folder / "KDATA000.12T");
    return game;
}

// The window over a bare game, with all it stands on.
struct BareWindow {
    explicit BareWindow(ui::UserMessages &messages)
        : document(BareGame(fs::path(dir.path().toStdU16String()))), presenter(document, messages),
          session(document, presenter), window(session, messages) {}
    QTemporaryDir dir;
    TreasureDocument document;
    ui::SessionPresenter presenter;
    EditingSession session;
    ui::MainWindow window;
};

void Show(QWidget &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
}

void BM_PlainTableWindow(benchmark::State &state) {
    for (auto _ : state) {
        QStandardItemModel model;
        QMainWindow window;
        bench::BuildPlainTableWindow(window, model);
        Show(window);
    }
}
BENCHMARK(BM_PlainTableWindow)->Unit(benchmark::kMillisecond);

void BM_EditorWindow(benchmark::State &state) {
    const auto edition = static_cast<Edition>(state.range(0));
    AbortingMessages messages;
    for (auto _ : state) {
        const ui::Launch launch = OpenDemo(edition, messages);
        Show(*launch.window);
    }
}
BENCHMARK(BM_EditorWindow)
    ->Arg(int(Edition::Japanese))
    ->Arg(int(Edition::Chinese))
    ->Unit(benchmark::kMillisecond);

// The parts: opening the game without a window, and the bare window without data.
void BM_StartSequenceOnly(benchmark::State &state) {
    for (auto _ : state) {
        LocatedGame located;
        located.prefix = TheDemo().root();
        benchmark::DoNotOptimize(
            OpenGameSession(Edition::Japanese, located, {TablesFolder()}).ok());
    }
}
BENCHMARK(BM_StartSequenceOnly)->Unit(benchmark::kMillisecond);

void BM_BareEditorWindow(benchmark::State &state) {
    AbortingMessages messages;
    for (auto _ : state) {
        BareWindow bare(messages);
        Show(bare.window);
    }
}
BENCHMARK(BM_BareEditorWindow)->Unit(benchmark::kMillisecond);

// The floor for any widget window of this size: as many plain radio buttons, with
// captions, as the editor's window has controls.
void BM_SameNumberOfPlainControls(benchmark::State &state) {
    AbortingMessages messages;
    const int controls = [&] {
        const BareWindow bare(messages);
        return int(bare.window.findChildren<QWidget *>().size());
    }();
    state.counters["controls"] = controls;
    for (auto _ : state) {
        QMainWindow window;
        window.setFixedSize(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
        auto *client = new QWidget(&window);
        window.setCentralWidget(client);
        for (int i = 0; i < controls; ++i)
            (new QRadioButton(QStringLiteral("茶入"), client))
                ->setGeometry(8 + 64 * (i % 13), 8 + 24 * (i / 13), 65, 25);
        Show(window);
    }
}
BENCHMARK(BM_SameNumberOfPlainControls)->Unit(benchmark::kMillisecond);

void BM_CodeTables(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadCodeTables(Edition::Japanese, TablesFolder()));
    }
}
BENCHMARK(BM_CodeTables)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Offscreen unless the caller chose a platform: the figures must not need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TheDemo();
    using treasure::bench::Clock;
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"BM_EditorWindow/0", "BM_PlainTableWindow", "Japanese editor window / plain table window",
          Clock::Wall},
         {"BM_EditorWindow/1", "BM_PlainTableWindow", "Chinese editor window / plain table window",
          Clock::Wall},
         {"BM_BareEditorWindow", "BM_SameNumberOfPlainControls",
          "editor window without data / as many plain controls", Clock::Wall}});
}
