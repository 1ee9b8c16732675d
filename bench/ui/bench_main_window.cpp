// The editor's window built and shown on the demo game (tables, game location, the
// archive with 40 pictures drawn, the table loaded and listed) against an empty
// QMainWindow of the same size built and shown the same way. The goal is at most
// 1.2 times the empty window. The parts are measured on their own as well, so that a
// missed goal shows what dominates.
#include "aborting_messages.h"
#include "demo_prefix.h"
#include "location/wine_location.h"
#include "ratio_reporter.h"
#include "ui/editor_session.h"
#include "ui/main_window.h"
#include "ui/start_sequence.h"
#include "ui/treasure_document.h"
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

void Show(QWidget &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
}

void BM_EmptyMainWindow(benchmark::State &state) {
    for (auto _ : state) {
        QMainWindow window;
        window.setFixedSize(ui::MainWindow::ClientWidth, ui::MainWindow::ClientHeight);
        Show(window);
    }
}
BENCHMARK(BM_EmptyMainWindow)->Unit(benchmark::kMillisecond);

void BM_EditorWindow(benchmark::State &state) {
    const auto edition = static_cast<Edition>(state.range(0));
    AbortingMessages messages;
    WineLocation location(TheDemo().root());
    for (auto _ : state) {
        const std::unique_ptr<ui::TreasureDocument> document =
            ui::StartSequence(messages, {TablesFolder()}).run(edition, location);
        ui::MainWindow window(*document);
        Show(window);
    }
}
BENCHMARK(BM_EditorWindow)
    ->Arg(int(Edition::Japanese))
    ->Arg(int(Edition::Chinese))
    ->Unit(benchmark::kMillisecond);

// The parts: the start sequence without showing, and the bare window without data.
void BM_StartSequenceOnly(benchmark::State &state) {
    AbortingMessages messages;
    WineLocation location(TheDemo().root());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ui::StartSequence(messages, {TablesFolder()}).run(Edition::Japanese, location));
}
BENCHMARK(BM_StartSequenceOnly)->Unit(benchmark::kMillisecond);

void BM_BareEditorWindow(benchmark::State &state) {
    AbortingMessages messages;
    for (auto _ : state) {
        ui::TreasureDocument document(std::make_unique<ui::EditorSession>(Edition::Japanese),
                                      messages);
        ui::MainWindow window(document);
        Show(window);
    }
}
BENCHMARK(BM_BareEditorWindow)->Unit(benchmark::kMillisecond);

// The floor for any widget window of this size: as many plain radio buttons, with
// captions, as the editor's window has controls.
void BM_SameNumberOfPlainControls(benchmark::State &state) {
    AbortingMessages messages;
    const int controls = [&] {
        ui::TreasureDocument document(std::make_unique<ui::EditorSession>(Edition::Japanese),
                                      messages);
        ui::MainWindow window(document);
        return int(window.findChildren<QWidget *>().size());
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
        {{"BM_EditorWindow/0", "BM_EmptyMainWindow", "Japanese editor window / empty window",
          Clock::Wall, 1.2},
         {"BM_EditorWindow/1", "BM_EmptyMainWindow", "Chinese editor window / empty window",
          Clock::Wall, 1.2},
         {"BM_BareEditorWindow", "BM_SameNumberOfPlainControls",
          "editor window without data / as many plain controls", Clock::Wall}});
}
