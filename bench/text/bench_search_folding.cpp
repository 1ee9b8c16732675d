// The filter over a full table, as one keystroke runs it: 100 treasures, each with
// its name, five captions and a biography of some 70 characters, searched for a text
// that none holds (every text is read to its end):
//   PlainFind  each text searched as it is (the reference: a search without forms)
//   Folded     each text folded by the filter's rule (text::FoldedForSearch) first
// After the run the time of the second is printed as a multiple of the first.

#include "ratio_reporter.h"
#include "text/search_folding.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::vector<std::u32string> &TableTexts() {
    static const std::vector<std::u32string> texts = [] {
        const std::u32string biography =
            U"天下三肩衝之一。初花之名由足利義政所賜，後經織田信長、豐臣秀吉之手，終為德川家康"
            U"所得。戰國之世聞名遐邇之茶入也。";
        const std::u32string captions[] = {U"启用", U"刀劍", U"一等級", U"日本", U"突擊"};
        std::vector<std::u32string> all;
        for (int i = 0; i < 100; ++i) {
            all.push_back(U"九十九髮茄子");
            all.insert(all.end(), std::begin(captions), std::end(captions));
            all.push_back(biography);
        }
        return all;
    }();
    return texts;
}

const std::u32string Wanted = U"刀剑突击";

void PlainFind(benchmark::State &state) {
    const std::vector<std::u32string> &texts = TableTexts();
    for (auto _ : state) {
        int found = 0;
        for (const std::u32string &text : texts)
            found += text.find(Wanted) != std::u32string::npos;
        benchmark::DoNotOptimize(found);
    }
}

void Folded(benchmark::State &state) {
    const std::vector<std::u32string> &texts = TableTexts();
    for (auto _ : state) {
        const std::u32string wanted = treasure::text::FoldedForSearch(Wanted);
        int found = 0;
        for (const std::u32string &text : texts)
            found += treasure::text::FoldedForSearch(text).find(wanted) != std::u32string::npos;
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(PlainFind);
BENCHMARK(Folded);

} // namespace

int main(int argc, char **argv) {
    return treasure::bench::RunWithRatios(
        argc, argv,
        {{"Folded", "PlainFind", "the filter's folded search of a full table / a plain search",
          treasure::bench::Clock::Cpu}});
}
