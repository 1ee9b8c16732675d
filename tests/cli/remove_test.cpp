// treasure-cli remove: the editor's remove, checked before anything is written.
#include "cli/command_line.h"
#include "cli_fixture.h"
#include "data/treasure_edit.h"

namespace treasure::cli::testing {
namespace {

class Remove : public CliTest {};

TEST_P(Remove, RemovesTreasuresAsTheEditorDoesAndADryRunWritesNothing) {
    // The expected file comes from the editor's own RemoveTreasure, so the command is held to the
    // same bytes, not merely to the same list.
    const std::string expected = savedByEditor([](TreasureTable &table, const CodeTables &t) {
        ASSERT_TRUE(RemoveTreasure(table, t, 1));
        ASSERT_TRUE(RemoveTreasure(table, t, OddRecord));
    });

    // An index given twice is removed once.
    ASSERT_EQ(runOnFile("remove", {"4", "1", "--dry-run", "4"}), 0) << err;
    // Removals are reported in index order, not in the order given, and the option may stand
    // between the indexes.
    EXPECT_EQ(out, "index 1: removed 茶碗\nindex 4: removed 刀\ndry run: \"" + m_dataFile.string() +
                       "\" was not changed\n");
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));

    ASSERT_EQ(runOnFile("remove", {"4", "1"}), 0) << err;
    EXPECT_NE(out.find("saved \"" + m_dataFile.string() + "\""), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), expected));
    EXPECT_TRUE(SameBytes(ReadBytes(m_folder / "KDATA000.12T.bak"), m_original));
    // Gone from the list; the slot is free for an add.
    ASSERT_EQ(runOnFile("list"), 0) << err;
    // rfind with position 0 tests whether the text starts with "0\t": treasure 0 is the only one
    // left.
    EXPECT_EQ(out.rfind("0\t", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

TEST_P(Remove, EveryIndexIsCheckedFirstAndAnyProblemWritesNothing) {
    // Three of the six words are wrong, and all three are reported in one run. "-0" and "+1" are
    // not among them: they are read as 0 and 1, which hold treasures.
    EXPECT_EQ(runOnFile("remove", {"0", "x", "100", "-0", "2", "+1"}), ExitBadData);
    for (const char *problem : {"INDEX \"x\": not a number", "INDEX \"100\": out of range: 0 to 99",
                                "INDEX \"2\": holds no treasure", "3 problems; \""}) {
        EXPECT_NE(err.find(problem), std::string::npos) << problem << " in:\n" << err;
    }
    // The valid indexes are not reported as removed when others fail.
    EXPECT_TRUE(out.empty()) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    EXPECT_FALSE(fs::exists(m_folder / "KDATA000.12T.bak"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Remove, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
