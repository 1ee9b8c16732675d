// The four table conversions over about 1 MB of treasure names and biographies
// each, against ICU converting the same fields through Unicode. After the run the
// time of every conversion is printed as a multiple of ICU's (by CPU time).

#include "codec/conversions.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <unicode/ucnv.h>
#include <vector>

namespace {

using namespace treasure;

// A lower bound in bytes, 1,048,576, for each GBK corpus: MakeFields stops after the first field
// that reaches it. The Shift-JIS and Big5 corpora are converted from those, so their size follows
// from the conversion.
constexpr std::size_t CorpusBytes = 1 << 20;

struct Corpus {
    // Each edition's tables, loaded as the programs load them.
    std::shared_ptr<const CodeTables> japanese, chinese;
    std::vector<std::string> japaneseGbk, sjis, chineseGbk, big5;
};

// Decides from a table entry whether a character may enter the kanji pool: 0 and the two values
// named here keep it out.
bool Usable(std::uint16_t entry) {
    return entry != 0 && entry != 0x81AC && entry != 0xA148;
}

// Fields as the game holds them: names of up to 7 characters and biographies of up
// to 76, alternating. Japanese text is mostly kanji and hiragana with some katakana
// and punctuation; Chinese text is GB2312 hanzi with punctuation and a few digits.
std::vector<std::string> MakeFields(std::mt19937 &random, const std::vector<std::string> &common,
                                    const std::vector<std::string> &other,
                                    const std::vector<std::string> &punctuation) {
    // Appends whole fields, a name first and then a biography in turn, until the byte total
    // reaches CorpusBytes. A field is never cut, and the longest is 76 two-byte characters, so the
    // result overshoots by at most 151 bytes.
    std::vector<std::string> fields;
    std::size_t total = 0;
    std::uniform_int_distribution<int> kind(0, 99);
    for (bool name = true; total < CorpusBytes; name = !name) {
        const int length = std::uniform_int_distribution<int>(name ? 2 : 30, name ? 7 : 76)(random);
        std::string field;
        for (int i = 0; i < length; ++i) {
            // One roll from 0 to 99 picks the pool: 0 to 54 common (55%), 55 to 91 other (37%), 92
            // to 99 punctuation (8%). In a biography 98 and 99 give the single-byte digits '8' and
            // '9' instead, so fields there can mix one-byte and two-byte characters.
            const int k = kind(random);
            const auto &pool = k < 55 ? common : k < 92 ? other : punctuation;
            if (!name && k >= 98)
                field += static_cast<char>('0' + k % 10);
            else
                field +=
                    pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(random)];
        }
        total += field.size();
        fields.push_back(std::move(field));
    }
    return fields;
}

std::string Gbk(int lead, int trail) {
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

// Built on the first call and then shared by all benchmarks. Table and Icu call it before their
// timing loops, so the set-up is not measured. The object is never deleted, which keeps references
// to its fields valid until the process ends.
Corpus &TheCorpus() {
    static Corpus *corpus = [] {
        auto *c = new Corpus;
        const LoadedCodeTables japanese = LoadCodeTables(Edition::Japanese, TREASURE_TABLE_FOLDER);
        const LoadedCodeTables chinese = LoadCodeTables(Edition::Chinese, TREASURE_TABLE_FOLDER);
        if (!japanese.report.complete() || !chinese.report.complete())
            throw std::runtime_error(japanese.report.describeProblems() +
                                     chinese.report.describeProblems());
        c->japanese = japanese.tables;
        c->chinese = chinese.tables;

        std::vector<std::string> kanji, kana, hanzi,
            punctuation = {Gbk(0xA1, 0xA2), Gbk(0xA1, 0xA3), Gbk(0xA1, 0xB8), Gbk(0xA1, 0xB9)};
        for (int lead = 0xB0; lead <= 0xD7; ++lead)
            for (int trail = 0xA1; trail <= 0xFE; ++trail) {
                // The table has 190 cells for each lead byte from 0x81. Trail bytes run from 0x40
                // to 0xFE without 0x7F, so those above the gap count from 0x41: B0 A1 gives 47 *
                // 190 + 96 = 9026. The formula holds here because the trails start at 0xA1; below
                // 0x7F the offset would be 0x40.
                const int k = (lead - 0x81) * 190 + trail - 0x41;
                hanzi.push_back(Gbk(lead, trail));
                if (Usable(c->japanese->GbkToSjisTable[k]))
                    kanji.push_back(Gbk(lead, trail));
            }
        // All 83 hiragana cells, against 29 katakana from taking every third one below, make about
        // three in four draws from this pool hiragana.
        for (int trail = 0xA1; trail <= 0xF3; ++trail)
            kana.push_back(Gbk(0xA4, trail)); // hiragana
        for (int trail = 0xA1; trail <= 0xF6; trail += 3)
            kana.push_back(Gbk(0xA5, trail)); // some katakana

        // The fixed seed gives the same fields on every run with the same standard library. Both
        // corpora draw from this one generator, so a change to the Japanese fields changes the
        // Chinese ones too.
        std::mt19937 random(12);
        c->japaneseGbk = MakeFields(random, kanji, kana, punctuation);
        // Passing hanzi as both pools makes 92 of 100 rolls a hanzi.
        c->chineseGbk =
            MakeFields(random, hanzi, hanzi,
                       {Gbk(0xA3, 0xAC), Gbk(0xA1, 0xA3), Gbk(0xA1, 0xB6), Gbk(0xA1, 0xB7)});
        // The reverse directions read what the forward tables produce, field for field and in the
        // same order.
        for (const std::string &f : c->japaneseGbk)
            c->sjis.push_back(GbkToSjis(*c->japanese, f));
        for (const std::string &f : c->chineseGbk)
            c->big5.push_back(GbkToBig5(*c->chinese, f));
        return c;
    }();
    return *corpus;
}

std::int64_t Bytes(const std::vector<std::string> &fields) {
    std::int64_t n = 0;
    for (const std::string &f : fields)
        n += static_cast<std::int64_t>(f.size());
    return n;
}

enum class Direction { GbkToSjis, SjisToGbk, GbkToBig5, Big5ToGbk };

struct Setup {
    // A pointer to a member, so that Table and Icu pick the same input for a direction.
    std::vector<std::string> Corpus::*fields;
    const char *from, *to; // ICU converter names
};

Setup SetupOf(Direction d) {
    switch (d) {
    case Direction::GbkToSjis:
        return {&Corpus::japaneseGbk, "windows-936-2000", "windows-31j"};
    case Direction::SjisToGbk:
        return {&Corpus::sjis, "windows-31j", "windows-936-2000"};
    case Direction::GbkToBig5:
        return {&Corpus::chineseGbk, "windows-936-2000", "windows-950-2000"};
    case Direction::Big5ToGbk:
        // Leaves the switch for the return below it, which gives every path a value. A new
        // Direction without a case of its own would get the Big5 setup too.
        break;
    }
    return {&Corpus::big5, "windows-950-2000", "windows-936-2000"};
}

void Table(benchmark::State &state, Direction d) {
    Corpus &c = TheCorpus();
    const std::vector<std::string> &fields = c.*SetupOf(d).fields;
    for (auto _ : state)
        for (const std::string &f : fields) {
            ByteString out;
            switch (d) {
            case Direction::GbkToSjis:
                out = GbkToSjis(*c.japanese, f);
                break;
            case Direction::SjisToGbk:
                out = SjisToGbk(*c.japanese, f);
                break;
            case Direction::GbkToBig5:
                out = GbkToBig5(*c.chinese, f);
                break;
            case Direction::Big5ToGbk:
                out = Big5ToGbk(*c.chinese, f);
                break;
            }
            benchmark::DoNotOptimize(out);
        }
    // Throughput counts input bytes, for Icu as well, so the two rates of a direction compare
    // directly.
    state.SetBytesProcessed(state.iterations() * Bytes(fields));
}

// The caller owns the converter and must close it with ucnv_close.
UConverter *Open(const char *name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(name, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("no ICU converter ") + name);
    return converter;
}

// Each field through UTF-16 into the other code page, as a program would that
// keeps its text in Unicode. Like the table conversions it hands back each field as
// a string of its own.
void Icu(benchmark::State &state, Direction d) {
    const Setup setup = SetupOf(d);
    const std::vector<std::string> &fields = TheCorpus().*setup.fields;
    UConverter *from = Open(setup.from);
    UConverter *to = Open(setup.to);
    // Allocated once, outside the timing. The longest field, 76 characters, needs far less than
    // either buffer holds.
    std::vector<UChar> units(1024);
    std::string buffer(2048, '\0');
    for (auto _ : state)
        for (const std::string &f : fields) {
            UErrorCode status = U_ZERO_ERROR;
            const int32_t n = ucnv_toUChars(from, units.data(), static_cast<int32_t>(units.size()),
                                            f.data(), static_cast<int32_t>(f.size()), &status);
            // Takes the same status: ICU calls do nothing once it holds a failure, so one check
            // after both covers either.
            const int32_t m = ucnv_fromUChars(
                to, buffer.data(), static_cast<int32_t>(buffer.size()), units.data(), n, &status);
            if (U_FAILURE(status))
                state.SkipWithError("ICU conversion failed");
            std::string out(buffer.data(), static_cast<std::size_t>(m));
            benchmark::DoNotOptimize(out);
        }
    state.SetBytesProcessed(state.iterations() * Bytes(fields));
    ucnv_close(from);
    ucnv_close(to);
}

// The names must match those main puts in its pairs, or the reporter prints "not measured" for
// them.
void Register() {
    const std::pair<const char *, Direction> directions[] = {{"GbkToSjis", Direction::GbkToSjis},
                                                             {"SjisToGbk", Direction::SjisToGbk},
                                                             {"GbkToBig5", Direction::GbkToBig5},
                                                             {"Big5ToGbk", Direction::Big5ToGbk}};
    for (const auto &[name, d] : directions) {
        benchmark::RegisterBenchmark((std::string("Table/") + name).c_str(), Table, d)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Icu/") + name).c_str(), Icu, d)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char **argv) {
    Register();
    // The tables should never be slower than ICU.
    std::vector<treasure::bench::RatioPair> pairs;
    // The goal of 1 is met up to equal CPU time: 4 ms against ICU's 5 ms prints 0.80x and "met".
    for (const char *name : {"GbkToSjis", "SjisToGbk", "GbkToBig5", "Big5ToGbk"})
        pairs.push_back({std::string("Table/") + name, std::string("Icu/") + name,
                         std::string(name) + ", table / ICU", treasure::bench::Clock::Cpu, 1});
    return treasure::bench::RunWithRatios(argc, argv, std::move(pairs));
}
