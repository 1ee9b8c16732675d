// Reads any bytes as an import file and plans it against a small table of each
// edition, as `treasure-cli import` does. The first byte picks the edition (bit 0)
// and the format (bit 1, JSON when set); the rest is the file.
//
// Besides crashes, leaks and undefined behaviour it checks what an import promises:
// a plan without problems stores its changes, and the same file planned against the
// table as the next run would load it (saved, then read back) changes nothing.
#include "cli/import_plan.h"
#include "cli/import_source.h"
#include "cli/program_folder.h"
#include "codec/code_table_folders.h"
#include "data/edit_data_file.h"
#include "data/table_image.h"
#include "data/treasure_edit.h"
#include "text/gbk_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

using namespace treasure;
namespace fs = std::filesystem;

struct EditionState {
    Edition edition = Edition::Japanese;
    std::shared_ptr<const CodeTables> tables;
    TreasureTable table;
};

EditionState EditionStates[2];
fs::path Scratch; // the saved table of a run, read back as the next run would

ByteString Gbk(const char *utf8) {
    return text::Utf8ToGbk(utf8).gbk;
}

void Add(EditionState &state, const char *name, const char *biography, std::int32_t category,
         std::int32_t grade, std::int32_t tactic, std::int32_t picture) {
    TreasureEdit edit;
    edit.name = Gbk(name);
    edit.biography = Gbk(biography);
    edit.category = category;
    edit.grade = grade;
    edit.origin = 0;
    edit.tactic = tactic;
    edit.enabled = 1;
    edit.picture = picture;
    AddTreasure(state.table, *state.tables, state.edition, edit);
}

// The table as a run loads it from the file a save writes.
bool Reload(EditionState &state, const TreasureTable &saved, TreasureTable &loaded) {
    {
        std::ofstream out(Scratch, std::ios::binary | std::ios::trunc);
        const std::vector<std::uint8_t> image = TableImage(saved);
        out.write(reinterpret_cast<const char *>(image.data()),
                  static_cast<std::streamsize>(image.size()));
        if (!out)
            return false;
    }
    EditDataFile file(Scratch);
    return file.LoadTreasureTable(*state.tables, state.edition, loaded).ok();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
    const fs::path folder = cli::ProgramFolder((*argv)[0]);
    for (int i = 0; i < 2; ++i) {
        EditionState &state = EditionStates[i];
        state.edition = i == 0 ? Edition::Japanese : Edition::Chinese;
        LoadedCodeTables loaded = LoadCodeTables(state.edition, CodeTableFolders(folder));
        if (!loaded.report.complete()) {
            std::fprintf(stderr, "fuzz_import: the code tables are not beside the program\n");
            std::exit(1);
        }
        state.tables = std::move(loaded.tables);
        // Records 0, 1 and 4 used, 2 and 3 free: rows can change, add and do nothing.
        Add(state, "村正", "名刀。", 8, 10, 34, 3);
        Add(state, "茶碗", "", 3, 5, 0, 38);
        Add(state, "名刀", "古刀", 8, 1, 29, 7);
        Add(state, "刀", "", 8, 2, 31, 5);
        Add(state, "掛軸", "墨跡", 20, 4, 34, 12);
        for (const int index : {2, 3})
            state.table.records[static_cast<std::size_t>(index)].setName(std::string(1, '\0') +
                                                                         "old bytes");
        state.table.listed.reset(2);
        state.table.listed.reset(3);
    }
    Scratch = fs::temp_directory_path() / ("fuzz_import-" + std::to_string(getpid()) + ".12T");
    std::atexit([] {
        std::error_code ec;
        fs::remove(Scratch, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    EditionState &state = EditionStates[data[0] & 1];
    const auto format = (data[0] & 2) != 0 ? cli::ImportFormat::Json : cli::ImportFormat::Csv;
    const std::string_view content(reinterpret_cast<const char *>(data + 1), size - 1);

    const cli::ImportSource source = cli::ParseImport("in", content, format);
    const cli::ImportPlan plan =
        cli::PlanImport(*state.tables, state.edition, state.table, source, 39);
    if (!plan.ok() || plan.changes.empty())
        return 0;

    TreasureTable changed = state.table;
    cli::ApplyImport(changed, *state.tables, state.edition, plan);
    TreasureTable loaded;
    if (!Reload(state, changed, loaded))
        __builtin_trap();
    const cli::ImportPlan again = cli::PlanImport(*state.tables, state.edition, loaded, source, 39);
    if (!again.ok() || !again.changes.empty())
        __builtin_trap(); // the second import of the same file changed something
    return 0;
}
