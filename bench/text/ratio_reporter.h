#pragma once

// What the text benchmarks share: Google Benchmark's console table, then, after the
// run, lines that give each measured time as a multiple of its reference measured in
// the same run.

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace treasure::bench {

// Each benchmark's real time in nanoseconds, by its name ("WholeText/chinese:0").
using Times = std::map<std::string, double>;

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::function<void(const Times &)> printRatios)
        : m_printRatios(std::move(printRatios)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        m_printRatios(m_times);
    }

private:
    std::function<void(const Times &)> m_printRatios;
    Times m_times;
};

// The benchmark program's main: runs every benchmark, then prints its ratios.
inline int RunWithRatios(int argc, char **argv, std::function<void(const Times &)> printRatios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(printRatios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace treasure::bench
