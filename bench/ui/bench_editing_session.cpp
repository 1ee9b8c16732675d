// What a person waits for while editing, on the demo game: selecting a row by key,
// a modify with its list refresh, an undo (with its redo), and opening the picture
// chooser on an archive of 400 pictures. Each step is timed with the painting it
// causes, and set against a plain window whose labels are changed as many times as
// the step repaints widgets, in the same run. The goal: each step at most twice its
// plain reference and under one frame (16 ms). The summary after the table gives
// both figures for each step.
#include "aborting_messages.h"
#include "demo_prefix.h"
#include "location/wine_location.h"
#include "pictures/picture_archive.h"
#include "ratio_reporter.h"
#include "support/archive_writer.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_chooser.h"
#include "ui/start_sequence.h"
#include "ui/treasure_document.h"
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

// The editor on the demo game, shown, with a 400-picture archive for the chooser.
struct Session {
    Session() {
        if (!dir.isValid() || !demo::WriteDemoPrefix(root()).ok())
            std::abort();
        WineLocation location(root());
        const fs::path tables(QCoreApplication::applicationDirPath().toStdU16String());
        document = ui::StartSequence(messages, {tables}).run(Edition::Japanese, location);
        if (!document)
            std::abort();
        window = std::make_unique<ui::MainWindow>(*document);
        if (!window)
            std::abort();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            std::abort();
        list = window->findChild<QTableView *>(QStringLiteral("treasureList"));
        grades = window->findChild<ui::OptionGroup *>(QStringLiteral("gradeGroup"));
        chooser = window->findChild<ui::PictureChooser *>(QStringLiteral("pictureChooser"));

        std::vector<ArchivePicture> pictures;
        for (int i = 0; i < 400; ++i)
            pictures.push_back(MakeArchivePicture(
                96, 96, std::vector<std::uint32_t>(96 * 96, 0x102030u * std::uint32_t(i % 7))));
        if (!largeArchive.LoadFromBytes(WritePictureArchive(pictures)).ok())
            std::abort();
        list->setFocus();
        window->selectRow(0);
        Settle();
    }
    fs::path root() const { return fs::path(dir.path().toStdU16String()); }

    QTemporaryDir dir;
    AbortingMessages messages;
    std::unique_ptr<ui::TreasureDocument> document;
    std::unique_ptr<ui::MainWindow> window; // goes before the document it shows
    QTableView *list = nullptr;
    ui::OptionGroup *grades = nullptr;
    ui::PictureChooser *chooser = nullptr;
    PictureArchive largeArchive;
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
             s.window->modifyTreasure();
             Settle();
         }},
        {"UndoThenRedo",
         [](Session &s, int) {
             s.window->undo();
             s.window->redo();
             Settle();
         }},
        {"OpenChooser400Pictures",
         [](Session &s, int) {
             s.chooser->open();
             Settle();
         },
         [](Session &s) {
             s.chooser->hide();
             // Undrawn again, as on the first opening of a run.
             s.chooser->setArchive(s.largeArchive);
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
        session.window->modifyTreasure();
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
    // Offscreen unless the caller chose a platform: the figures must not need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
