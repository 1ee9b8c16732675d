#include "cli_fixture.h"

#include <nlohmann/json.hpp>

namespace treasure::cli::testing {
namespace {

using Json = nlohmann::json;

class ImportRepeat : public CliTest {
protected:
    // Every record as export --all gives it, one JSON object each.
    Json exportAll() {
        EXPECT_EQ(runOnFile("export", {"--all"}), 0) << err;
        return Json::parse(out);
    }

    int import(const std::string &content) {
        WriteBytes(m_folder / "in.json", content);
        return runOnFile("import", {(m_folder / "in.json").string()});
    }
};

// A file imported a second time finds every value already stored: it must say so
// and leave the file and its backups alone, whatever the first import changed.
TEST_P(ImportRepeat, TheSecondImportOfAFileChangesNothing) {
    struct Case {
        const char *what;
        std::function<Json(Json all)> rows; // the import file, from the exported records
    };
    const Case cases[] = {
        {"a grade and its caption changed together",
         [](Json all) {
             all[0]["grade"] = 6;
             all[0]["grade_name"] = "五等級";
             return Json::array({all[0]});
         }},
        {"a caption in the number column, the caption column left empty",
         [](Json all) {
             all[1]["category"] = "香木";
             all[1]["category_name"] = "";
             return Json::array({all[1]});
         }},
        // Stored blank-padded and exported without the blanks: the text differs from
        // the export at every run, the bytes it stores do not.
        {"a name with blanks around it",
         [](Json all) {
             all[0]["name"] = " 正宗 ";
             return Json::array({all[0]});
         }},
        // Added with zeros after the name; read back, the row is a modify, which
        // would store the same name padded with blanks.
        {"a new treasure at a free index, blanks around its name",
         [](Json all) {
             all[2]["name"] = " 正宗 ";
             all[2]["category"] = 8;
             all[2]["category_name"] = "";
             all[2]["grade"] = 1;
             all[2]["grade_name"] = "";
             all[2]["enabled"] = 1;
             return Json::array({all[2]});
         }},
        {"bytes the editor does not own, in a free record",
         [](Json all) {
             all[7]["opaque_text"] = "000102030405060708090a0b0c0d0e0f";
             return Json::array({all[7]});
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_dataFile, m_original);
        for (int generation = 0; generation <= 9; ++generation)
            fs::remove(m_folder /
                       ("KDATA000.12T.bak" +
                        (generation ? "." + std::to_string(generation) : std::string())));
        const std::string content = c.rows(exportAll()).dump();

        ASSERT_EQ(import(content), 0) << err;
        ASSERT_EQ(out.find("no changes"), std::string::npos) << out;
        const std::string once = ReadBytes(m_dataFile);
        ASSERT_FALSE(SameBytes(once, m_original));

        EXPECT_EQ(import(content), 0) << err;
        EXPECT_NE(out.find("no changes"), std::string::npos) << out;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), once));
        EXPECT_TRUE(SameBytes(ReadBytes(m_folder / "KDATA000.12T.bak"), m_original));
        EXPECT_FALSE(fs::exists(m_folder / "KDATA000.12T.bak.1"));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ImportRepeat,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
