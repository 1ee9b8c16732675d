// A modify of a biography in which the user replaced one character with a typed
// simplified one, as the window's modify command checks and stores it:
//   WholeText       the text converted whole to GBK (the way it was done before)
//   KeptCharacters  the character diff against the loaded text, OpenCC over the
//                   typed character in its word, then the edit rules
// Both end in the edit rules' stored record. After the run the time of the second
// is printed as a multiple of the first.

#include "data/edit_rules.h"
#include "ratio_reporter.h"
#include "text/gbk_text.h"
#include "text/stored_text.h"
#include "text/stored_text_edit.h"
#include "text/typed_text_converter.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using namespace treasure;

struct Fixture {
    std::shared_ptr<const CodeTables> tables;
    Edition edition;
    TreasureRecord record;
    text::StoredText loaded;
    std::string edited; // UTF-8: one character of the loaded text replaced by 发

    explicit Fixture(Edition which) : edition(which) {
        tables = LoadCodeTables(edition, TREASURE_TABLE_FOLDER).tables;
        // A biography that fills most of its 153 bytes.
        const char *biography = edition == Edition::Japanese
                                    ? "天下三肩衝の一つ。初花と名付けられ、足利義政から織田信長、"
                                      "豊臣秀吉を経て徳川家康の手に渡った。戦国の世に"
                                      "名高い茶入である。"
                                    : "天下三肩衝之一。初花之名由足利義政所賜，後經織田信長、"
                                      "豐臣秀吉之手，終為德川家康所得。戰國之世聞名遐邇之"
                                      "茶入也。";
        TreasureEdit edit;
        edit.biography = text::Utf8ToGbk(biography).gbk;
        record = StoredRecord(*tables, edition, EditKind::Modify, record, edit);
        loaded = text::StoredText::Read(*tables, edition, record.Biography());
        std::u32string shown = loaded.shown();
        shown[20] = U'发';
        edited = text::Utf32ToUtf8(shown);
        text::TypedTextConverter::For(edition); // the dictionaries load once, at start
    }

    EditOutcome check(const TreasureEdit &edit) const {
        return CheckEdit({*tables, edition, std::nullopt}, EditKind::Modify, &record, edit);
    }
};

const Fixture &FixtureFor(Edition edition) {
    static const Fixture japanese(Edition::Japanese);
    static const Fixture chinese(Edition::Chinese);
    return edition == Edition::Japanese ? japanese : chinese;
}

Edition EditionOf(const benchmark::State &state) {
    return state.range(0) == 0 ? Edition::Japanese : Edition::Chinese;
}

void WholeText(benchmark::State &state) {
    const Fixture &f = FixtureFor(EditionOf(state));
    for (auto _ : state) {
        TreasureEdit edit;
        edit.biography = text::Utf8ToGbk(f.edited).gbk;
        benchmark::DoNotOptimize(f.check(edit));
    }
}

void KeptCharacters(benchmark::State &state) {
    const Fixture &f = FixtureFor(EditionOf(state));
    for (auto _ : state) {
        TreasureEdit edit;
        edit.biography = text::EditStoredText(*f.tables, f.edition, f.loaded, f.edited).text;
        benchmark::DoNotOptimize(f.check(edit));
    }
}

BENCHMARK(WholeText)->Arg(0)->Arg(1)->ArgName("chinese");
BENCHMARK(KeptCharacters)->Arg(0)->Arg(1)->ArgName("chinese");

} // namespace

int main(int argc, char **argv) {
    using treasure::bench::Clock;
    return treasure::bench::RunWithRatios(argc, argv,
                                          {{"KeptCharacters/chinese:0", "WholeText/chinese:0",
                                            "Japanese, a modify keeping characters", Clock::Wall},
                                           {"KeptCharacters/chinese:1", "WholeText/chinese:1",
                                            "Chinese, a modify keeping characters", Clock::Wall}});
}
