// The picture chooser over archives of 400, 4 000 and 40 000 pictures, against a plain
// QListView in icon mode over the same lazily decoding model, in the same run: opening
// it (the first opening after the archive was set: layout and decoding included),
// going to the last picture with End, and scrolling a page onto pictures not decoded
// yet. The goal: each step costs the same at every size, and the chooser stays within
// twice its plain reference. The ratios follow the table, from the medians when the
// run has repetitions, and with --benchmark_report_aggregates_only too.
#include "bench_start.h"
#include "pictures/picture_archive.h"
#include "support/archive_writer.h"
#include "ui/picture_chooser.h"
#include "ui/thumbnail_model.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

constexpr std::array Sizes{400, 4000, 40000};
constexpr QSize ClientSize(894, 577);          // the main window's client area
constexpr QRect ChooserOpen(48, 40, 841, 537); // where the chooser opens in it
constexpr int FullPictures = 200;              // at each end: what Open, End and a few pages show
constexpr int PagesScrolled = 3;               // then the archive is set again, so pages stay new

void Settle() {
    QCoreApplication::processEvents();
}

// Pictures of the game's size where the steps look, small ones between them so that
// the file of 40 000 stays some megabytes; written to a file, as the editor reads one.
class BenchArchive {
public:
    explicit BenchArchive(int count) {
        std::vector<ArchivePicture> pictures;
        pictures.reserve(std::size_t(count));
        for (int k = 0; k < count; ++k) {
            const int side = k < FullPictures || k >= count - FullPictures ? 96 : 8;
            std::vector<std::uint32_t> pixels(std::size_t(side) * side);
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = std::uint32_t(k * 7919 + int(i)) & 0x00FFFFFFu;
            pictures.push_back(MakeArchivePicture(side, side, std::move(pixels)));
        }
        const std::vector<std::uint8_t> bytes = WritePictureArchive(pictures);
        const fs::path path =
            fs::path(m_dir.path().toStdU16String()) / ("KAhou-" + std::to_string(count) + ".N12");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        if (const Status opened = m_archive.Open(path); !opened.ok()) {
            std::fprintf(stderr, "%s\n", opened.error().message.c_str());
            std::abort();
        }
    }
    const PictureArchive &archive() const { return m_archive; }

private:
    QTemporaryDir m_dir;
    PictureArchive m_archive;
};

const PictureArchive &Archive(int count) {
    static std::map<int, std::unique_ptr<BenchArchive>> archives;
    auto &made = archives[count];
    if (!made)
        made = std::make_unique<BenchArchive>(count);
    return made->archive();
}

// What each step does to a subject: the chooser, or the plain view.
class Subject {
public:
    virtual ~Subject() = default;
    // The archive set afresh (nothing decoded, laid out anew), closed.
    virtual void reset(const PictureArchive &archive) = 0;
    virtual void open() = 0;
    virtual void end() = 0;
    virtual QScrollBar &bar() = 0;
    virtual qsizetype decoded() const = 0;
};

class ChooserSubject final : public Subject {
public:
    ChooserSubject() {
        m_window.resize(ClientSize);
        m_chooser = new ui::PictureChooser(&m_window);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::abort();
        m_view = m_chooser->findChild<QListView *>(QStringLiteral("thumbnailView"));
        if (!m_view)
            std::abort();
    }
    void reset(const PictureArchive &archive) override {
        m_chooser->hide();
        m_chooser->setArchive(archive);
        Settle();
    }
    void open() override {
        m_chooser->open();
        Settle();
    }
    void end() override {
        QTest::keyClick(m_chooser, Qt::Key_End);
        Settle();
    }
    QScrollBar &bar() override { return *m_view->verticalScrollBar(); }
    qsizetype decoded() const override {
        return static_cast<const ui::ThumbnailModel *>(m_view->model())->decodedCount();
    }

private:
    QWidget m_window;
    ui::PictureChooser *m_chooser = nullptr;
    QListView *m_view = nullptr;
};

// The reference: Qt's list view in icon mode with its own delegate, at the chooser's
// place, over the same model, told only what any icon grid of these pictures needs.
class PlainSubject final : public Subject {
public:
    PlainSubject() : m_model(ui::PictureChooser::DesignThumbnails, QSize(100, 100)) {
        m_window.resize(ClientSize);
        m_view = new QListView(&m_window);
        m_view->setViewMode(QListView::IconMode);
        m_view->setMovement(QListView::Static);
        m_view->setGridSize(QSize(104, 104));
        m_view->setIconSize(QSize(100, 100));
        m_view->setUniformItemSizes(true);
        m_view->setGeometry(ChooserOpen);
        m_view->setModel(&m_model);
        m_view->hide();
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            std::abort();
    }
    void reset(const PictureArchive &archive) override {
        m_view->hide();
        m_model.setArchive(&archive);
        m_view->scrollToTop(); // as the chooser does for a new archive
        Settle();
    }
    void open() override {
        m_view->show();
        Settle();
    }
    void end() override {
        const QModelIndex last = m_model.index(m_model.rowCount() - 1);
        m_view->setCurrentIndex(last);
        m_view->scrollTo(last);
        Settle();
    }
    QScrollBar &bar() override { return *m_view->verticalScrollBar(); }
    qsizetype decoded() const override { return m_model.decodedCount(); }

private:
    QWidget m_window;
    ui::ThumbnailModel m_model;
    QListView *m_view = nullptr;
};

// Made on first use and ended in main, while the application still exists.
std::map<std::string, std::unique_ptr<Subject>> &Subjects() {
    static std::map<std::string, std::unique_ptr<Subject>> subjects;
    return subjects;
}

Subject &TheSubject(const std::string &name) {
    auto &subject = Subjects()[name];
    if (!subject) {
        if (name == "Chooser")
            subject = std::make_unique<ChooserSubject>();
        else
            subject = std::make_unique<PlainSubject>();
    }
    return *subject;
}

void RunOpen(benchmark::State &state, Subject &subject, const PictureArchive &archive) {
    for (auto _ : state) {
        state.PauseTiming();
        subject.reset(archive);
        state.ResumeTiming();
        subject.open();
    }
    state.counters["decoded"] = double(subject.decoded());
}

void RunEnd(benchmark::State &state, Subject &subject, const PictureArchive &archive) {
    for (auto _ : state) {
        state.PauseTiming();
        subject.reset(archive);
        subject.open();
        state.ResumeTiming();
        subject.end();
    }
    state.counters["decoded"] = double(subject.decoded());
}

void RunScroll(benchmark::State &state, Subject &subject, const PictureArchive &archive) {
    int pages = PagesScrolled;
    for (auto _ : state) {
        if (pages == PagesScrolled) {
            state.PauseTiming();
            subject.reset(archive);
            subject.open();
            pages = 0;
            state.ResumeTiming();
        }
        subject.bar().triggerAction(QAbstractSlider::SliderPageStepAdd);
        Settle();
        ++pages;
    }
    state.counters["decoded"] = double(subject.decoded());
}

using Step = void (*)(benchmark::State &, Subject &, const PictureArchive &);

// Keeps each benchmark's time per iteration, or its median over repetitions.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs)
            if ((run.run_type == Run::RT_Iteration && run.repetitions <= 1) ||
                run.aggregate_name == "median")
                m_times[run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nstep      pictures  chooser ms  plain ms  ratio  goal: ratio <= 2, the "
                    "same at every size\n");
        for (const char *step : {"Open", "End", "Scroll"})
            for (const int size : Sizes) {
                const std::string args = std::to_string(size);
                const auto chooser = m_times.find(std::string("BM_Chooser") + step + "/" + args);
                const auto plain =
                    m_times.find(std::string("BM_PlainListView") + step + "/" + args);
                if (chooser == m_times.end() || plain == m_times.end() || plain->second <= 0)
                    continue;
                std::printf("ratio %-6s %6d  %10.3f  %8.3f  %5.2f\n", step, size, chooser->second,
                            plain->second, chooser->second / plain->second);
            }
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> m_times; // milliseconds
};

} // namespace

int main(int argc, char **argv) {
    treasure::bench::ChooseOffscreenPlatform();
    QApplication app(argc, argv);
    if (!treasure::bench::InitializeBenchmarks(argc, argv))
        return 1;

    const std::vector<std::pair<const char *, Step>> steps{
        {"Open", RunOpen}, {"End", RunEnd}, {"Scroll", RunScroll}};
    for (const auto &[step, run] : steps)
        for (const int size : Sizes)
            for (const char *subject : {"Chooser", "PlainListView"}) {
                const std::string name = std::string("BM_") + subject + step;
                benchmark::RegisterBenchmark(
                    name.c_str(),
                    [run = run, size, subject = std::string(subject)](benchmark::State &state) {
                        run(state, TheSubject(subject), Archive(size));
                    })
                    ->Arg(size)
                    ->Unit(benchmark::kMillisecond);
            }

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Subjects().clear();
    benchmark::Shutdown();
    return 0;
}
