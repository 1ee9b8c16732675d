// treasure-cli's list and export of a full table (all 100 records hold treasures,
// the demo's over and over) against a plain C++ program that reads the same file and
// prints its names (plain_list.cpp), each started as a process of its own, as a
// player starts them, with their output going nowhere. The goal is at most twice
// the plain program's wall time; the ratios are printed after the table.
//
//   bench_cli [benchmark options]
//   bench_cli --write-fixture FOLDER   writes the full tables (full-ja.12T,
//                                      full-zh.12T) there for a look with callgrind
//                                      (bench/cli/callgrind_cli.sh) and stops

#include "common/edition.h"
#include "data/treasure_record.h"
#include "data/treasure_table.h"
#include "demo_treasures.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

using namespace treasure;
namespace fs = std::filesystem;

// The demo's edit-data file with its used records repeated into every slot.
std::vector<std::uint8_t> FullTable(Edition edition) {
    Result<std::vector<std::uint8_t>> demo = demo::BuildDemoEditData(edition);
    if (!demo.ok()) {
        std::fprintf(stderr, "bench_cli: %s\n", demo.error().message.c_str());
        std::exit(1);
    }
    std::vector<std::uint8_t> bytes = std::move(*demo);
    const auto record = [&bytes](std::size_t slot) {
        return bytes.data() + RecordsOffset + slot * TreasureRecord::Size;
    };
    std::vector<std::vector<std::uint8_t>> used;
    for (std::size_t slot = 0; slot < TreasureSlots; ++slot)
        if (record(slot)[TreasureRecord::NameOffset] != 0)
            used.emplace_back(record(slot), record(slot) + TreasureRecord::Size);
    for (std::size_t slot = 0; slot < TreasureSlots; ++slot)
        std::memcpy(record(slot), used[slot % used.size()].data(), TreasureRecord::Size);
    return bytes;
}

fs::path FixtureFile(const fs::path &folder, Edition edition) {
    return folder / ("full-" + std::string(EditionCode(edition)) + ".12T");
}

void WriteFixture(const fs::path &folder) {
    fs::create_directories(folder);
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const std::vector<std::uint8_t> bytes = FullTable(edition);
        std::ofstream(FixtureFile(folder, edition), std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
}

// The full tables in a temporary folder of their own for the whole run.
struct Fixture {
    Fixture() {
        char name[] = "/tmp/treasure-bench-cli-XXXXXX";
        if (!mkdtemp(name))
            std::abort();
        folder = name;
        WriteFixture(folder);
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

const Fixture &TheFixture() {
    static const Fixture fixture;
    return fixture;
}

// Starts a program with its output and errors going nowhere and waits for it; its
// exit code, or -1 when it did not end by itself.
int Run(const std::vector<std::string> &words) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &word : words)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void RunCommand(benchmark::State &state, std::vector<std::string> words) {
    for (auto _ : state)
        if (Run(words) != 0) {
            state.SkipWithError((words[0] + " failed").c_str());
            break;
        }
}

// The plain program and each command of treasure-cli, on each edition's full table;
// the pairs to print after them.
std::vector<bench::RatioPair> Register() {
    std::vector<bench::RatioPair> pairs;
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const std::string code(EditionCode(edition));
        const std::string file = FixtureFile(TheFixture().folder, edition).string();
        const std::string plain = "Plain/" + code;
        benchmark::RegisterBenchmark(plain.c_str(), RunCommand,
                                     std::vector<std::string>{TREASURE_PLAIN_LIST, file})
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        const struct {
            const char *name;
            std::vector<std::string> words;
        } commands[] = {
            {"List", {"list"}},
            {"ExportJson", {"export"}},
            {"ExportCsv", {"export", "--format", "csv"}},
        };
        for (const auto &command : commands) {
            std::vector<std::string> words{TREASURE_CLI};
            words.insert(words.end(), command.words.begin(), command.words.end());
            words.insert(words.end(), {"--edition", code, file});
            const std::string name = std::string(command.name) + "/" + code;
            benchmark::RegisterBenchmark(name.c_str(), RunCommand, words)
                ->UseRealTime()
                ->Unit(benchmark::kMillisecond);
            pairs.push_back({name, plain, "treasure-cli " + name + " / plain read and print",
                             bench::Clock::Wall, 2});
        }
    }
    return pairs;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--write-fixture") {
        WriteFixture(argv[2]);
        return 0;
    }
    return treasure::bench::RunWithRatios(argc, argv, Register());
}
