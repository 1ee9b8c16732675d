/*
 * Checks how ParseCommandLine reads a list of words, given without the program's name, and what
 * HelpText offers. Accepted lines are checked for command, edition, file and the arguments left
 * over, often with the same words in several orders that must read alike. Refused lines stand in
 * tables that pair the words with a piece of the error message. A result is asserted to be ok, or
 * not ok, before its value or its error is read.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace treasure::cli {
namespace {

using Words = std::vector<std::string>;

// The first word after the edition's value that is not a flag is the file, and what remains is the
// arguments. So "in.csv" is an argument both before --edition and after the file.
TEST(CommandLine, EditionAndFileAreOneUnitAnywhereInTheLine) {
    for (const Words &words :
         {Words{"import", "in.csv", "--edition", "ja", "K.12T"},
          Words{"import", "--edition", "ja", "K.12T", "in.csv"},
          Words{"import", "--edition=ja", "K.12T", "--dry-run", "in.csv"},
          // FILE as a word of its own, after a flag.
          Words{"import", "--edition", "ja", "--force", "K.12T", "in.csv"},
          Words{"import", "--edition", "ja", "--dry-run", "--force", "K.12T", "in.csv"}}) {
        const auto line = ParseCommandLine(words);
        // Ends the whole test on failure, since the line has no value to read then; the orders
        // after it are not tried.
        ASSERT_TRUE(line.ok()) << line.error().message;
        EXPECT_EQ(line->command, Command::Import);
        EXPECT_EQ(line->edition, Edition::Japanese);
        EXPECT_EQ(line->file, "K.12T");
        EXPECT_EQ(line->arguments, Words{"in.csv"});
    }
}

// Indexes on both sides of the file are joined in the order they stand: "3", the edition and file,
// then "7" gives 3 and 7.
TEST(CommandLine, RemoveTakesEveryIndexAfterTheFile) {
    for (const Words &words :
         {Words{"remove", "--edition", "ja", "K.12T", "3", "7"},
          Words{"remove", "3", "--edition", "ja", "K.12T", "7"},
          Words{"remove", "--edition", "ja", "--dry-run", "K.12T", "3", "7"}}) {
        const auto line = ParseCommandLine(words);
        ASSERT_TRUE(line.ok()) << line.error().message;
        EXPECT_EQ(line->command, Command::Remove);
        EXPECT_EQ(line->file, "K.12T");
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(line->arguments, (Words{"3", "7"}));
    }
    // With --locate no word is taken as the file, so the 5 after it is an index.
    const auto located = ParseCommandLine({"remove", "--edition", "zh", "--locate", "5"});
    ASSERT_TRUE(located.ok()) << located.error().message;
    EXPECT_EQ(located->arguments, Words{"5"});
}

// The parser builds only the options of the command named first, unless a later word
// names a command or a group: CLI11 reads such a word as a command of the line, and
// the line must read the same as with every command's options.
TEST(CommandLine, ALaterWordThatNamesACommandIsReadAsThatCommand) {
    // The line is accepted although import alone would lack its input here: export is the command
    // that counts, and it keeps the file given before its name.
    const auto switched = ParseCommandLine({"import", "--edition", "ja", "K.12T", "export"});
    ASSERT_TRUE(switched.ok()) << switched.error().message;
    EXPECT_EQ(switched->command, Command::Export);
    EXPECT_EQ(switched->file, "K.12T");

    // The messages begin with the later command, not with the first word. In the first row the 3
    // would do for remove, but list takes no arguments.
    const std::vector<std::pair<Words, std::string>> refused = {
        {{"remove", "--edition", "ja", "K.12T", "3", "list"}, "list: unexpected argument \"3\""},
        {{"export", "--edition", "ja", "K.12T", "picture"}, "export: A subcommand is required"},
    };
    for (const auto &[words, message] : refused) {
        const auto line = ParseCommandLine(words);
        ASSERT_FALSE(line.ok()) << ::testing::PrintToString(words);
        // Searching backwards from position 0 can match only at the start, so the message must
        // begin with the expected text.
        EXPECT_EQ(line.error().message.rfind(message, 0), 0u) << line.error().message;
    }
}

// The file must be unset, not merely empty, when the game is to be located, and the word that
// would otherwise be the file becomes an argument.
TEST(CommandLine, LocateTakesThePlaceOfTheFile) {
    const auto line = ParseCommandLine({"import", "--edition", "zh", "--locate", "in.json"});
    ASSERT_TRUE(line.ok()) << line.error().message;
    EXPECT_TRUE(line->locate);
    EXPECT_FALSE(line->file);
    EXPECT_EQ(line->arguments, Words{"in.json"});

    // The prefix takes the word after it as its value, here ahead of the edition, and must not
    // disturb how the rest is read.
    const auto inPrefix =
        ParseCommandLine({"list", "--prefix", "/games/pfx", "--edition", "ja", "--locate"});
    ASSERT_TRUE(inPrefix.ok()) << inPrefix.error().message;
    EXPECT_EQ(inPrefix->prefix, "/games/pfx");
    EXPECT_FALSE(inPrefix->file);

    // --locate after the edition: the next word is still not the file.
    const auto late = ParseCommandLine({"import", "--locate", "--edition", "zh", "in.json"});
    ASSERT_TRUE(late.ok()) << late.error().message;
    EXPECT_EQ(late->arguments, Words{"in.json"});
}

// With an archive the first word is the file and the second the output folder. With --locate the
// single word is the output folder, and the edition has to be given.
TEST(CommandLine, PicturesNeedNoEditionWithAnArchive) {
    const auto line = ParseCommandLine({"pictures", "KAhou.N12", "out"});
    ASSERT_TRUE(line.ok()) << line.error().message;
    EXPECT_EQ(line->file, "KAhou.N12");
    EXPECT_EQ(line->arguments, Words{"out"});

    const auto located = ParseCommandLine({"pictures", "--edition", "ja", "--locate", "out"});
    ASSERT_TRUE(located.ok()) << located.error().message;
    EXPECT_TRUE(located->locate);
    EXPECT_EQ(located->arguments, Words{"out"});
}

// Lines such as "import --help" lack the edition, file and input that import otherwise insists on,
// and must still be accepted.
TEST(CommandLine, HelpNeedsNothingElse) {
    for (const Words &words : {Words{"--help"}, Words{"import", "--help"}, Words{"help", "list"}}) {
        const auto line = ParseCommandLine(words);
        ASSERT_TRUE(line.ok()) << words.front();
        EXPECT_TRUE(line->help);
        EXPECT_FALSE(HelpText(line->command).empty());
    }
}

// A Wine prefix is Linux's way to the game: on Windows the help offers no --prefix and
// says nothing of prefixes, on Linux every command that locates offers it.
TEST(CommandLine, HelpOffersPrefixesOnlyWhereThereAreAny) {
    // The empty optional asks for the general help, the others for one command's.
    for (const std::optional<Command> command :
         {std::optional<Command>(), std::optional(Command::List), std::optional(Command::Export),
          std::optional(Command::Import), std::optional(Command::Pictures)}) {
        const std::string help = HelpText(command);
        // Prints the whole help text with a failure below, which would otherwise show just the
        // word searched for.
        SCOPED_TRACE(help);
#ifdef _WIN32
        for (const char *linuxOnly : {"--prefix", "Wine", "share/treasure-editor"})
            EXPECT_EQ(help.find(linuxOnly), std::string::npos) << linuxOnly;
#else
        // Comparing the two truths checks both directions: the listed commands must offer --prefix
        // and the general help must not.
        EXPECT_EQ(help.find("--prefix") != std::string::npos, command.has_value());
#endif
    }
}

TEST(CommandLine, RefusesWhatItCannotRunAndNamesTheCommand) {
    // The second text of a row may stand anywhere in the message. In the row with a file and
    // --locate together, the file is read as an argument, and list takes none.
    const std::vector<std::pair<Words, std::string>> cases = {
        {{}, "no command"},
        {{"lst"}, "unknown command"},
        {{"--edition", "ja"}, "not expected"},
        {{"list", "K.12T"}, "--edition"},
        {{"list", "--edition"}, "--edition"},
        {{"list", "--edition", "ko", "K.12T"}, "ja (the Japanese edition) or zh"},
        {{"list", "--edition", "ja"}, "give the file after --edition"},
        {{"list", "--edition=ko", "K.12T"}, "not \"ko\""},
        {{"list", "--edition", "ja", "K.12T", "--locate"}, "unexpected argument \"K.12T\""},
        {{"list", "--edition", "ja", "K.12T", "--all"}, "not expected: --all"},
        {{"export", "--edition", "ja", "K.12T", "--format", "xml"}, "{csv,json}"},
        {{"export", "--edition", "ja", "K.12T", "-o"}, "--output"},
        {{"import", "--edition", "ja", "K.12T"}, "expected IN"},
        {{"remove", "--edition", "ja", "K.12T"}, "expected INDEX"},
        {{"remove", "--edition", "ja", "--locate"}, "expected INDEX"},
        {{"import", "--edition", "ja", "K.12T", "in.csv", "more.csv"}, "unexpected argument"},
        {{"pictures", "KAhou.N12"}, "expected ARCHIVE and OUTDIR"},
        {{"pictures", "--edition", "ja", "--locate", "out", "x"}, "unexpected argument \"x\""},
        {{"pictures", "--locate", "out", "x"}, "--locate needs --edition"},
        {{"list", "--edition", "ja", "K.12T", "--prefix", "/p"}, "--prefix needs --locate"},
        {{"list", "--edition", "ja", "--locate", "--prefix"}, "--prefix"},
        {{"import", "--edition", "ja", "--locate", "--archive", "K.N12", "in.csv"},
         "--archive goes with a FILE"},
    };
    // A row whose first word is a command has three checks to pass. For "list K.12T" the message
    // must contain "--edition", begin with "list: " and mention "list --help".
    for (const auto &[words, message] : cases) {
        const auto line = ParseCommandLine(words);
        ASSERT_FALSE(line.ok()) << ::testing::PrintToString(words);
        EXPECT_NE(line.error().message.find(message), std::string::npos) << line.error().message;
        // A usage error after a command names it and points at its help.
        if (!words.empty() && words.front() != "lst" && words.front().front() != '-') {
            // The checks on the words above run in order, so the empty line is ruled out before
            // its first word is read. An unknown command or a leading option leaves no command to
            // name.
            EXPECT_EQ(line.error().message.rfind(words.front() + ": ", 0), 0u)
                << line.error().message;
            EXPECT_NE(line.error().message.find(words.front() + " --help"), std::string::npos);
        }
    }
}

} // namespace
} // namespace treasure::cli
