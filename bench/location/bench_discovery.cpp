// What the search for the game costs at start: a home with three Steam libraries
// holding 300 Proton prefixes between them (two of which hold the game), searched
// as the editor searches it, against listing the same folders with the standard
// library, the least any search has to do. The search should stay within 2 times
// of the listing and under 50 ms; the ratio is printed after the table.
#include "location/prefix_discovery.h"
#include "ratio_reporter.h"
#include "support/fake_home.h"
#include "support/scoped_environment.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

constexpr int Libraries = 3;
constexpr int PrefixesPerLibrary = 100;

// Built once for the whole run, removed at its end.
class BenchHome {
public:
    BenchHome()
        : m_root(fs::temp_directory_path() /
                 ("treasure-bench-home-" + std::to_string(std::random_device{}()))),
          m_home(m_root / "home") {
        const fs::path steam = m_home.path(".local/share/Steam");
        m_libraries = {steam, m_root / "ssd/SteamLibrary", m_root / "card"};
        m_home.link(".steam/steam", steam);
        m_home.writeSteamLibraries(steam, m_libraries);
        for (int l = 0; l < Libraries; ++l) {
            for (int p = 0; p < PrefixesPerLibrary; ++p) {
                const int appId = 1000000 + l * PrefixesPerLibrary + p;
                const WinePrefixBuilder prefix =
                    m_home.protonPrefix(m_libraries[l], std::to_string(appId));
                // Proton makes its user's documents folder with the prefix.
                fs::create_directories(prefix.localPath(prefix.documentsFolder()));
                // One Japanese and one Chinese install among the 300; the others are
                // other games' prefixes with the documents folder and nothing more.
                if (l == 1 && p == 50) {
                    prefix.writeRegistry({{Edition::Japanese, "C:\\Game"}});
                } else if (l == 2 && p == 10) {
                    prefix.writeRegistry({});
                    prefix.writeEditData(Edition::Chinese, std::string_view("x"));
                } else {
                    prefix.writeRegistry({});
                }
            }
        }
        m_env.set("HOME", m_home.root().string()).set("WINEPREFIX", "");
    }
    ~BenchHome() {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    const std::vector<fs::path> &libraries() const { return m_libraries; }

private:
    fs::path m_root;
    FakeHome m_home;
    std::vector<fs::path> m_libraries;
    ScopedEnvironment m_env;
};

BenchHome &Home() {
    static BenchHome home;
    return home;
}

void BM_Discovery(benchmark::State &state) {
    Home();
    for (auto _ : state) {
        const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment());
        if (search.prefixes.size() != 2)
            state.SkipWithError("the search did not find the two installs");
        benchmark::DoNotOptimize(search);
    }
}

// Each library's compatdata and each game's prefix folder listed, nothing read.
void BM_ListSameFolders(benchmark::State &state) {
    const BenchHome &home = Home();
    for (auto _ : state) {
        std::size_t entries = 0;
        for (const fs::path &library : home.libraries()) {
            for (const auto &game : fs::directory_iterator(library / "steamapps/compatdata")) {
                for (const auto &entry : fs::directory_iterator(game.path() / "pfx")) {
                    benchmark::DoNotOptimize(entry);
                    ++entries;
                }
            }
        }
        benchmark::DoNotOptimize(entries);
    }
}

BENCHMARK(BM_ListSameFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Discovery)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // By wall time: the search is mostly system calls.
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"BM_Discovery", "BM_ListSameFolders", "search / listing", treasure::bench::Clock::Wall, 2,
          50}});
}
