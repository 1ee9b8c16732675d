#pragma once

// What every benchmark program prints after Google Benchmark's table: each measured
// benchmark as a multiple of its reference, measured in the same run, and whether
// that meets the goal. With repetitions the medians are set against each other, so
// the ratios come out with --benchmark_report_aggregates_only too.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace treasure::bench {

enum class Clock {
    Wall, // for what waits on the system or another process
    Cpu,  // for computing alone, which other processes on the machine disturb less
};

// A benchmark and its reference, by the names Google Benchmark prints for them
// ("BM_Discovery", "KeptCharacters/chinese:0") without what follows their arguments
// (the aggregate, "/real_time", "/repeats:N").
struct RatioPair {
    std::string measured;
    std::string reference;
    std::string label; // what the line is about: "search / listing"
    Clock clock = Clock::Wall;
    double goal = 0;                              // the ratio at most wanted; 0 for none
    std::optional<double> limitMilliseconds = {}; // and the time at most wanted
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<RatioPair> pairs) : m_pairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && run.run_type != Run::RT_Iteration)
                continue;
            benchmark::BenchmarkName name = run.run_name;
            name.repetitions.clear();
            name.time_type.clear();
            Time &time = m_times[name.str()];
            // A repetition stands for its benchmark until the median of all comes.
            if (median || !time.median) {
                const double seconds = 1 / benchmark::GetTimeUnitMultiplier(run.time_unit);
                time = {run.GetAdjustedRealTime() * seconds, run.GetAdjustedCPUTime() * seconds,
                        median};
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const RatioPair &pair : m_pairs)
            print(pair);
        std::fflush(stdout);
    }

private:
    struct Time {
        double wall = 0, cpu = 0; // seconds per iteration
        bool median = false;
    };

    // Three figures in the unit that suits them.
    static std::string Duration(double seconds) {
        const char *unit = "s";
        for (const char *smaller : {"ms", "us", "ns"}) {
            if (seconds >= 1)
                break;
            seconds *= 1e3;
            unit = smaller;
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.3g %s", seconds, unit);
        return text;
    }

    void print(const RatioPair &pair) const {
        const auto measured = m_times.find(pair.measured);
        const auto reference = m_times.find(pair.reference);
        if (measured == m_times.end() || reference == m_times.end()) {
            std::printf("ratio %s: not measured (%s against %s)\n", pair.label.c_str(),
                        pair.measured.c_str(), pair.reference.c_str());
            return;
        }
        const bool wall = pair.clock == Clock::Wall;
        const double seconds = wall ? measured->second.wall : measured->second.cpu;
        const double referenceSeconds = wall ? reference->second.wall : reference->second.cpu;
        const double ratio = referenceSeconds > 0 ? seconds / referenceSeconds : 0;
        std::printf("ratio %s: %.2fx %s (%s against %s%s)", pair.label.c_str(), ratio,
                    wall ? "wall time" : "CPU time", Duration(seconds).c_str(),
                    Duration(referenceSeconds).c_str(),
                    measured->second.median && reference->second.median ? ", medians" : "");
        if (pair.goal > 0 || pair.limitMilliseconds) {
            const bool met = (pair.goal <= 0 || ratio <= pair.goal) &&
                             (!pair.limitMilliseconds || seconds * 1e3 <= *pair.limitMilliseconds);
            std::printf("; goal");
            if (pair.goal > 0)
                std::printf(" at most %gx", pair.goal);
            if (pair.limitMilliseconds)
                std::printf("%s under %g ms", pair.goal > 0 ? " and" : "", *pair.limitMilliseconds);
            std::printf(": %s", met ? "met" : "missed");
        }
        std::printf("\n");
    }

    std::vector<RatioPair> m_pairs;
    std::map<std::string, Time> m_times;
};

// A benchmark program's main after its own set-up: runs the benchmarks the command
// line selects and prints the ratios of `pairs` after them. The exit code for main.
inline int RunWithRatios(int argc, char **argv, std::vector<RatioPair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace treasure::bench
