/*
 * Turns the words of a command line into a checked CommandLine or a usage error, and prints the
 * help from the same table of commands. ParseCommandLine builds a Parser from that table, CLI11
 * writes the words it reads into a BoundWords, and Complete then sorts out which loose words are
 * the game's file and which belong to the command. CLI11 judges single options; rules that span
 * several words or options are mostly left to Complete. The help goes another way: HelpFormatter
 * finds the texts by the name of the CLI11 subcommand, so names in the table and in the parser
 * must agree. A Parser keeps references into the BoundWords it was given, which therefore has to
 * be created first and outlive it.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <memory>
#include <string_view>

namespace treasure::cli {

namespace {

constexpr std::string_view ProgramName = "treasure-cli";

// What the help says of finding the game: on Linux it is in a Wine prefix, which
// --prefix may name; on Windows it is found through the registry, and --prefix, which
// names a prefix, is no option to offer (given, it is refused). The code tables lie
// beside the Windows programs only.
#ifdef _WIN32
#define TREASURE_LOCATE_USAGE "--locate"
// These texts are macros because the tables below join them to neighbouring string literals, which
// a constexpr string_view cannot do. This one is empty here, so the sentence on exit codes simply
// closes with its full stop.
#define TREASURE_CHOICE_EXIT ""
#define TREASURE_LOCATE_HELP                                                                       \
    "find the file as the editor does (the game's\n"                                               \
    "registry entry and the documents folder)"
#define TREASURE_TABLES_SENTENCE                                                                   \
    "The code tables GBKN.dat, JISN.dat, GB.DAT and BIG5.DAT are read from\n"                      \
    "the program's folder.\n"
// Read by HelpFormatter, which then leaves the option's line out of the help. The parser still
// binds --prefix on either platform.
constexpr bool OffersPrefix = false;
#else
// Spliced into usage lines inside parentheses of their own, as in "(FILE | --locate [--prefix
// DIR])", so it must stay a bare alternative without brackets around it.
#define TREASURE_LOCATE_USAGE "--locate [--prefix DIR]"
// Starts with a comma because it continues the list of exit codes in CommandFooter, after code 4.
#define TREASURE_CHOICE_EXIT                                                                       \
    ", 5 several Wine prefixes hold the edition\n"                                                 \
    "and none was chosen"
#define TREASURE_LOCATE_HELP                                                                       \
    "find the file as the editor does (documents folder\n"                                         \
    "and registry; on Linux in the Wine or Proton prefix\n"                                        \
    "that holds the edition: WINEPREFIX, ~/.wine, Steam,\n"                                        \
    "Bottles, Lutris, Heroic, PlayOnLinux, CrossOver)"
#define TREASURE_TABLES_SENTENCE                                                                   \
    "The code tables GBKN.dat, JISN.dat, GB.DAT and BIG5.DAT are read from\n"                      \
    "the program's folder, else from share/treasure-editor/ of its installation.\n"
constexpr bool OffersPrefix = true;
#endif

// What the help shows of each command: the usage lines, the line in the overview,
// and the paragraph that explains it.
struct CommandInfo {
    Command command;
    // One word, or a group and a command with a single space between them. SplitName cuts at that
    // space and HelpOf puts the name together again with one, so another spacing would break the
    // lookup.
    std::string_view name;
    // Printed after "Usage: ", so the first line has no indent and further lines carry their own.
    std::string_view usage;
    std::string_view summary;
    std::string_view description;
};

// The order here is the order in which the subcommands are added to the parser. A new command
// needs a row here and a case in both AddOwnOptions and Complete; if its name has two words, the
// first must also have a row in Groups, because Parser uses the result of FindGroup without a null
// check.
constexpr CommandInfo Commands[] = {
    {Command::List, "list", "treasure-cli list --edition ja|zh (FILE | " TREASURE_LOCATE_USAGE ")",
     "one line per treasure in use",
     "One line per treasure in use: index, enabled, name, category, grade,\n"
     "origin, tactic, picture, separated by tabs.\n"},
    {Command::Export, "export",
     "treasure-cli export --edition ja|zh (FILE | " TREASURE_LOCATE_USAGE ")\n"
     "                          [--format csv|json] [--all] [-o OUT]",
     "the treasures as CSV or JSON",
     "Writes the treasures in use (all 100 records with --all) to OUT or to the\n"
     "standard output: JSON (the default, an array of objects) or CSV (RFC 4180,\n"
     "UTF-8 with a byte-order mark, so that spreadsheets on any system read it as\n"
     "UTF-8, and a header row). Columns: index, enabled, name, biography, category,\n"
     "grade, origin, tactic, picture (the stored numbers), category_name,\n"
     "grade_name, origin_name, tactic_name (their captions), and opaque_text,\n"
     "opaque_value1, opaque_value2, reading (bytes the editor keeps, in hex).\n"},
    {Command::Import, "import",
     "treasure-cli import --edition ja|zh [--force] [--dry-run]\n"
     "                          (FILE [--archive ARCHIVE] | " TREASURE_LOCATE_USAGE ") IN",
     "apply an edited export to the file",
     "Applies a CSV or JSON file in the form export writes. Every row is checked\n"
     "first; with any problem nothing is written and each problem is listed with\n"
     "its row and field. A row whose index holds a treasure changes it as the\n"
     "editor's modify does; a row for an unused index adds a treasure there.\n"
     "Values equal to the file's stay as they are, texts byte for byte. Numbers\n"
     "may be given as captions (\"五等級\"). Only \"index\" is needed: a column\n"
     "left out changes nothing, and a new treasure takes for it what the\n"
     "editor's add gives. The file is replaced atomically; the first save keeps the\n"
     "old file as FILE.bak, older backups move on to FILE.bak.1 ... FILE.bak.9.\n"
     "A file changed by another program since it was read is not written. A file\n"
     "that does not look like an edit-data file of the edition (another header,\n"
     "names the edition cannot read) is not written without --force.\n"},
    {Command::Remove, "remove",
     "treasure-cli remove --edition ja|zh [--force] [--dry-run]\n"
     "                          (FILE | " TREASURE_LOCATE_USAGE ") INDEX...",
     "remove treasures as the editor does",
     "Removes the treasures of the indexes given, as the editor's Delete does: each\n"
     "record becomes an unused one that the game skips and an add may take; the\n"
     "bytes the editor does not own are kept. Every index is checked first: one\n"
     "out of range or not in use writes nothing. The file is saved as import saves\n"
     "it (atomically, FILE.bak, another program's changes to other treasures\n"
     "merged), and a file that does not look like an edit-data file of the edition\n"
     "is not written without --force.\n"},
    {Command::Pictures, "pictures",
     "treasure-cli pictures ARCHIVE OUTDIR\n"
     "       treasure-cli pictures --edition ja|zh " TREASURE_LOCATE_USAGE " OUTDIR",
     "write every picture of the archive as a PNG",
     "Writes every picture of the archive (Grp\\KAhou.N12) into OUTDIR as\n"
     "0000.png, 0001.png, ... A damaged picture is reported and skipped.\n"},
    {Command::PictureSet, "picture set",
     "treasure-cli picture set N IMAGE [--fit | --crop] [--dry-run]\n"
     "                          (--archive ARCHIVE | --edition ja|zh (FILE --archive ARCHIVE\n"
     "                          | --locate [--prefix DIR]))",
     "replace a picture's pixels with an image",
     "Replaces the pixels of picture N of the archive (Grp\\KAhou.N12) with the\n"
     "image IMAGE (PNG, JPEG or BMP). An image of the picture's size is taken pixel\n"
     "for pixel, so a PNG that `pictures` wrote, taken back unchanged, changes\n"
     "nothing. An image of another size is scaled in proportion and centred: --fit\n"
     "(the default) shows all of it, with margins of the picture's background\n"
     "colour, --crop fills the picture and cuts off what reaches past it.\n"
     "Transparent parts show the background colour: the colour most of the\n"
     "picture's outermost pixels have. Nothing else of the archive changes: the\n"
     "number of pictures, their sizes and every other picture stay as they are.\n"
     "The archive is replaced atomically; the first save keeps the old archive as\n"
     "ARCHIVE.bak, older backups move on to ARCHIVE.bak.1 ... ARCHIVE.bak.9.\n"
     "Another program's change to other pictures meanwhile is kept; a change to\n"
     "picture N is not written over. With the edit-data file, the treasures that\n"
     "use the picture are named.\n"},
    {Command::PictureUsed, "picture used",
     "treasure-cli picture used --edition ja|zh\n"
     "                          (FILE [--archive ARCHIVE] | --locate [--prefix DIR])",
     "which treasures use each picture",
     "One line per picture of the archive: its number, how many treasures in use\n"
     "show it, and those treasures (index and name), separated by tabs. A picture\n"
     "no treasure uses has a count of 0. Without an archive only the pictures\n"
     "treasures use are listed.\n"},
};

// Commands that take a word of their own after their name ("picture set") stand in a
// group of that name, which has a help of its own.
struct GroupInfo {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    std::string_view description;
};

// A group is no Command: it has no value in the enum, and a line that stops at its name is a usage
// error unless it asks for help.
constexpr GroupInfo Groups[] = {
    {"picture", "treasure-cli picture set|used [OPTIONS]",
     "replace a picture, or list which treasures use each",
     "The pictures of the archive Grp\\KAhou.N12 as the players' own: `picture\n"
     "set` replaces one with an image, `picture used` lists which treasures use\n"
     "each. `pictures` writes them all out as PNG files.\n"},
};

constexpr std::string_view OverviewUsage = "treasure-cli COMMAND [OPTIONS]";
constexpr std::string_view OverviewDescription =
    "Edits the treasure table of KDATA000.12T from the command line. Texts are\n"
    "UTF-8. " TREASURE_TABLES_SENTENCE;
constexpr std::string_view OverviewFooter = "treasure-cli COMMAND --help describes one command.\n";
// Set as the footer of each command and group, and added after OverviewFooter for the program
// itself, so the exit codes stand at the end of any help.
constexpr std::string_view CommandFooter =
    "Exit codes: 0 done, 1 bad data (nothing written), 2 usage, 3 busy (another\n"
    "program is saving the file or changed the same treasures; run it again),\n"
    "4 not read or written (a file is missing or may not be read or written, or\n"
    "the system failed; nothing written)" TREASURE_CHOICE_EXIT ".\n";

// Compares the full name, so "pictures" is found but "picture" is not: that one is a group, and
// its commands are "picture set" and "picture used". The pointer goes into the constant table and
// stays valid for the whole run.
const CommandInfo *FindCommand(std::string_view name) {
    const auto info = std::find_if(std::begin(Commands), std::end(Commands),
                                   [&](const CommandInfo &c) { return c.name == name; });
    return info == std::end(Commands) ? nullptr : info;
}

const GroupInfo *FindGroup(std::string_view name) {
    const auto group = std::find_if(std::begin(Groups), std::end(Groups),
                                    [&](const GroupInfo &g) { return g.name == name; });
    return group == std::end(Groups) ? nullptr : group;
}

// The first word of a command's name, and the rest ("picture", "set").
std::pair<std::string_view, std::string_view> SplitName(std::string_view name) {
    // For "picture set" the space is at 7, which gives "picture" and, from 8 on, "set". Both parts
    // are views into the caller's text and live no longer than it does. An empty second part is
    // how callers recognise a command that stands outside a group.
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, space), name.substr(space + 1)};
}

// What the help shows of a command or a group.
struct HelpTexts {
    // The defaults are the program's own texts, used when a name is neither a command nor a group.
    std::string_view usage = OverviewUsage;
    std::string_view summary;
    std::string_view description = OverviewDescription;
};

// Looks the texts up by name, since a CLI11 subcommand knows nothing of the table it was made
// from.
HelpTexts HelpOf(const CLI::App *app) {
    // A command of a group is named with the group's name.
    std::string name = app->get_name();
    // Only a command inside a group has a grandparent: "set" lies under "picture", which lies
    // under the program, so the name becomes "picture set". For "list" the parent is the program
    // itself, which has no parent, and the name stays as it is.
    if (const CLI::App *parent = app->get_parent(); parent && parent->get_parent())
        name = parent->get_name() + " " + name;
    if (const CommandInfo *info = FindCommand(name))
        return {info->usage, info->summary, info->description};
    if (const GroupInfo *group = FindGroup(name))
        return {group->usage, group->summary, group->description};
    // The program itself ends up here, as its name is in neither table.
    return {};
}

// CLI11 lays out the options; the usage lines and the explanations are ours, in the
// order a reader wants them: how to call it first, then what it does.
class HelpFormatter : public CLI::Formatter {
public:
    std::string make_usage(const CLI::App *app, std::string) const override {
        return "Usage: " + std::string(HelpOf(app).usage) + "\n";
    }
    std::string make_description(const CLI::App *app) const override {
        return std::string(HelpOf(app).description);
    }
    std::string make_option(const CLI::Option *option, bool positional) const override {
        // An empty string makes the option vanish from the list of options while it can still be
        // parsed.
        if (!OffersPrefix && option->get_name() == "--prefix")
            return {};
        return CLI::Formatter::make_option(option, positional);
    }
    std::string make_subcommand(const CLI::App *sub) const override {
        std::string line = "  " + sub->get_name();
        // Pads to 13 columns so that the summaries line up: "  list" has 6 characters and gets 7
        // spaces. A name too long for the column still gets one space before its summary.
        line.resize(std::max<std::size_t>(line.size() + 1, 13), ' ');
        return line + std::string(HelpOf(sub).summary) + "\n";
    }
    std::string make_help(const CLI::App *app, std::string name,
                          CLI::AppFormatMode mode) const override {
        // In this mode CLI11 wants a subcommand shown inside its parent's help, which has a layout
        // of its own without usage line or footer order to arrange here.
        if (mode == CLI::AppFormatMode::Sub)
            return make_expanded(app);
        return make_usage(app, name) + make_description(app) + make_positionals(app) +
               make_groups(app, mode) + make_subcommands(app, mode) + "\n" + make_footer(app);
    }
};

// The words CLI11 binds to; ParseCommandLine turns them into a CommandLine.
struct BoundWords {
    // Holds one or two words. The second is only a candidate for the file: with --locate,
    // ReadEdition hands it back to the command's own words.
    std::vector<std::string> edition; // ja|zh, then the file unless --locate is given
    // Filled in the order the words come, whatever name the option has. In "pictures --edition ja
    // --locate out" the word "out" lands in the first place, though that one is declared as
    // ARCHIVE; Complete drops the empty places and counts what is left.
    std::array<std::string, 2> positionals;
    std::vector<std::string> strays; // words no command takes, reported with their name
    // Gives CLI11 something to bind --fit to, so that it can be refused beside --crop. The choice
    // itself travels in line.crop alone.
    bool fit = false;                // picture set: the default, said outright
    // Options with a plain meaning are bound straight to its fields; Complete fills in the
    // command, edition, file, picture number and arguments.
    CommandLine line;
};

// Every command with its options, or only the one `only` names; the words land in
// `words`.
struct Parser {
    CLI::App app{std::string(OverviewDescription), std::string(ProgramName)};
    // The subcommands are owned by app; the pointers here and in groups are valid as long as the
    // Parser is.
    std::vector<std::pair<Command, CLI::App *>> commands;
    // The keys are views into the names in Commands, which are string literals, so they never
    // dangle.
    std::map<std::string_view, CLI::App *> groups;

    // With `only` set, a single subcommand is built and the other names are unknown to this
    // parser. OnlyCommand decides when that makes no difference to the result; the help functions
    // leave it out and get the full set.
    explicit Parser(BoundWords &words, std::optional<Command> only = std::nullopt) {
        // Must come before the first add_subcommand: CLI11 hands the formatter to a subcommand
        // when it is created, so one added earlier would keep the standard layout.
        app.formatter(std::make_shared<HelpFormatter>());
        app.footer(std::string(OverviewFooter) + std::string(CommandFooter));
        for (const CommandInfo &info : Commands) {
            if (only && info.command != *only)
                continue;
            const auto [first, rest] = SplitName(info.name);
            CLI::App *parent = &app;
            if (!rest.empty()) {
                // A reference into the map, so that the first command of a group stores the new
                // subcommand for the next one: "picture set" finds a null pointer and creates
                // "picture", and "picture used" then finds it and is added beside it.
                CLI::App *&group = groups[first];
                if (!group) {
                    group = app.add_subcommand(std::string(first),
                                               std::string(FindGroup(first)->summary));
                    group->footer(std::string(CommandFooter));
                    // Exactly one. Without it a bare "picture" would parse without error; as it
                    // is, CLI11 throws, and ParseCommandLine answers with the list of the group's
                    // commands.
                    group->require_subcommand(1);
                }
                parent = group;
            }
            CLI::App *sub = parent->add_subcommand(std::string(rest.empty() ? first : rest),
                                                   std::string(info.summary));
            // Replaces the footer inherited from the parent, which for a command outside a group
            // would begin with the program's own line about COMMAND --help.
            sub->footer(std::string(CommandFooter));
            // The order counts for positionals, which CLI11 fills as they were added: a command's
            // named ones come first, and the strays, added at the very end of AddOwnOptions, take
            // what remains.
            AddGameOptions(*sub, info.command, words);
            AddOwnOptions(*sub, info.command, words);
            commands.emplace_back(info.command, sub);
        }
    }

    static void AddGameOptions(CLI::App &sub, Command command, BoundWords &words) {
        // Only words the help: for `pictures` the word after the edition is the archive itself,
        // for the other commands it is the edit-data file.
        const std::string what = command == Command::Pictures ? "the archive Grp\\KAhou.N12"
                                                              : "the edit-data file KDATA000.12T";
        // At most two words: the file after the edition is part of the option, so the
        // pair may stand anywhere on the line. --locate takes the file's place.
        sub.add_option("--edition", words.edition,
                       "the game's edition, ja (Japanese) or zh (Chinese),\nthen " + what +
                           " unless --locate is given")
            ->expected(1, 2)
            // A vector option would otherwise take every word up to the next option.
            ->allow_extra_args(false)
            ->type_name("ja|zh [FILE]");
        sub.add_flag("--locate", words.line.locate, TREASURE_LOCATE_HELP);
        sub.add_option("--prefix", words.line.prefix,
                       "with --locate: look in this Wine prefix only")
            ->type_name("DIR");
    }

    static void AddOwnOptions(CLI::App &sub, Command command, BoundWords &words) {
        CommandLine &line = words.line;
        switch (command) {
        case Command::List:
            break;
        case Command::Export:
            // A value such as "xml" is refused by CLI11 while parsing. The empty description keeps
            // the check from adding its own list of choices to the type name, which shows them
            // already.
            sub.add_option("--format", line.format, "output format (default json)")
                ->check(CLI::IsMember({"csv", "json"}).description(""))
                ->type_name("csv|json");
            sub.add_flag("--all", line.all, "every record, used or not");
            sub.add_option("-o,--output", line.output,
                           "write to OUT instead of the standard output")
                ->type_name("OUT");
            break;
        case Command::Import:
            sub.add_option("IN", words.positionals[0], "the CSV or JSON file to import")
                ->type_name("");
            sub.add_option("--archive", line.archive,
                           "with FILE: the picture archive Grp\\KAhou.N12 whose pictures\n"
                           "the picture column may name (with --locate: the game's)")
                ->type_name("ARCHIVE");
            sub.add_flag("--dry-run", line.dryRun, "check and list the changes, write nothing");
            sub.add_flag("--force", line.force,
                         "import into a file that does not look like the edition's edit-data "
                         "file");
            break;
        case Command::Remove:
            // The indexes are the words no option takes (strays, below).
            sub.add_flag("--dry-run", line.dryRun, "check and list the removals, write nothing");
            sub.add_flag("--force", line.force,
                         "remove from a file that does not look like the edition's edit-data "
                         "file");
            break;
        case Command::Pictures:
            sub.add_option("ARCHIVE", words.positionals[0],
                           "the picture archive Grp\\KAhou.N12, unless --locate is given")
                ->type_name("");
            sub.add_option("OUTDIR", words.positionals[1], "the folder for the PNG files")
                ->type_name("");
            break;
        case Command::PictureSet: {
            sub.add_option("N", words.positionals[0], "the number of the picture to replace")
                ->type_name("");
            sub.add_option("IMAGE", words.positionals[1], "the image: PNG, JPEG or BMP")
                ->type_name("");
            sub.add_option("--archive", line.archive,
                           "the picture archive Grp\\KAhou.N12 to write (with --locate:\n"
                           "the game's)")
                ->type_name("ARCHIVE");
            CLI::Option *fit =
                sub.add_flag("--fit", words.fit,
                             "an image of another size: all of it, in proportion (the default)");
            CLI::Option *crop =
                sub.add_flag("--crop", line.crop,
                             "an image of another size: fill the picture, in proportion,\n"
                             "and cut off what reaches past it");
            // With both flags given CLI11 throws, and the user gets a usage error instead of a
            // silent choice between them.
            fit->excludes(crop);
            sub.add_flag("--dry-run", line.dryRun,
                         "check and tell what would change, write nothing");
            break;
        }
        case Command::PictureUsed:
            sub.add_option("--archive", line.archive,
                           "with FILE: the picture archive Grp\\KAhou.N12 whose pictures are\n"
                           "listed (with --locate: the game's)")
                ->type_name("ARCHIVE");
            break;
        }
        // Caught here rather than by CLI11, so that a missing --edition is named before
        // a word that would have been its file.
        sub.add_option("strays", words.strays)->group("");
    }

    // Looks at commands proper, not groups: after a bare "picture" it returns nothing while
    // chosenGroup returns "picture". ParseCommandLine tells the two cases apart by that.
    std::optional<Command> chosen() const {
        for (const auto &[command, sub] : commands)
            if (sub->parsed())
                return command;
        return std::nullopt;
    }
    std::optional<std::string> chosenGroup() const {
        for (const auto &[name, group] : groups)
            if (group->parsed())
                return std::string(name);
        return std::nullopt;
    }
};

std::string_view NameOf(Command command) {
    for (const CommandInfo &info : Commands)
        if (info.command == command)
            return info.name;
    return {};
}

// The commands of a group, as "set or used".
std::string CommandsOf(std::string_view group) {
    // For "picture" the rows of `picture set` and `picture used` give "set or used". The row of
    // `pictures` is passed over, as its first word is a different one.
    std::string text;
    for (const CommandInfo &info : Commands) {
        const auto [first, rest] = SplitName(info.name);
        if (first != group || rest.empty())
            continue;
        if (!text.empty())
            text += " or ";
        text += rest;
    }
    return text;
}

// A usage error names the command, so that its --help is one step away.
Error Usage(std::optional<Command> command, const std::string &message) {
    // Without a command there is no help page to point to but the program's own.
    if (!command)
        return Error{message + "\n(treasure-cli --help lists the commands)", ErrorKind::Usage};
    const std::string name(NameOf(*command));
    return Error{name + ": " + message + "\n(treasure-cli " + name +
                     " --help describes the command)",
                 ErrorKind::Usage};
}

// The words of --edition: the edition, then the game's file, or with --locate a word
// of the command's own, which goes before the other positionals.
Status ReadEdition(const BoundWords &words, Command command, CommandLine &line,
                   std::vector<std::string> &arguments) {
    // A missing edition is no error yet, because `pictures` and `picture set` can do without one;
    // Complete decides.
    if (words.edition.empty())
        return {};
    const std::string &edition = words.edition.front();
    line.edition = ParseEdition(edition);
    if (!line.edition)
        return Usage(command, "--edition takes ja (the Japanese edition) or zh (the Chinese "
                              "edition), not \"" +
                                  edition + "\"");
    // In "import --edition ja in.csv --locate" CLI11 gives "in.csv" to --edition, though it is the
    // file to import. It goes to the front because it stood right after the edition. This works
    // wherever --locate stands on the line, as parsing is over by now.
    if (words.edition.size() == 2 && line.locate)
        arguments.insert(arguments.begin(), words.edition[1]);
    else if (words.edition.size() == 2)
        line.file = words.edition[1];
    return {};
}

// A picture's number, in decimal.
Status ReadPictureNumber(Command command, const std::string &word, CommandLine &line) {
    std::int32_t number = 0;
    const char *end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be the number: "3x" stops before the end, a number beyond 32 bits gives
    // an error, and from_chars takes no leading '+' or space. Whether the archive has such a
    // picture is not decided here.
    if (word.empty() || error != std::errc() || stop != end)
        return Usage(command, "N is the number of a picture (0, 1, 2, ...), not \"" + word + "\"");
    line.picture = number;
    return {};
}

// The command the words name when it is all CLI11 needs to be given: a command of
// its own (no group) named first, and no later word that names a command or a group,
// which CLI11 would take for a command of the line. Building every command's options
// costs more than the rest of a list.
std::optional<Command> OnlyCommand(const std::vector<std::string> &words) {
    // Needs at least one word, which ParseCommandLine has made sure of. An option such as --help
    // in first place names no command and leads to the full parser.
    const CommandInfo *named = FindCommand(words.front());
    if (!named || !SplitName(named->name).second.empty())
        return std::nullopt;
    // In "export --edition ja FILE -o list" the last word is also a command's name, so the full
    // parser is built and CLI11 treats it as it would with all commands present. Comparing first
    // words covers the groups too.
    for (auto word = words.begin() + 1; word != words.end(); ++word)
        for (const CommandInfo &info : Commands)
            if (*word == SplitName(info.name).first)
                return std::nullopt;
    return named->command;
}

// What CLI11 cannot know: which words make the game's file, and what each command
// needs besides.
Result<CommandLine> Complete(BoundWords &words, Command command) {
    // A reference, so the values CLI11 has already bound are kept and completed in place.
    CommandLine &line = words.line;
    line.command = command;
    std::vector<std::string> arguments;
    for (const std::string &word : words.positionals)
        if (!word.empty())
            arguments.push_back(word);
    // The strays follow the named positionals, as on the command line: for "picture set 3 a.png
    // extra" this gives "3", "a.png", "extra", and the count below finds the last one to be too
    // many.
    arguments.insert(arguments.end(), words.strays.begin(), words.strays.end());
    if (Status status = ReadEdition(words, command, line, arguments); !status.ok())
        return status.error();

    // `pictures` and `picture set` need only the archive: without an edition it is
    // named alone.
    const bool picturesByArchive =
        (command == Command::Pictures || command == Command::PictureSet) && !line.edition;
    // FILE may stand apart from --edition ("--edition zh --force FILE IN"): the first
    // word left over is the file when one is over (remove takes one INDEX at least).
    const std::size_t own = command == Command::PictureSet                               ? 2
                            : command == Command::Import || command == Command::Pictures ? 1
                                                                                         : 0;
    // For "import --edition zh --force FILE IN" the list is FILE, IN: one more than the single
    // word import needs, so FILE is taken off as the game's file. With IN alone the count does not
    // fit, nothing is taken, and the missing file is reported below. For remove, FILE 4 7 has at
    // least two words and gives up the first, while a lone 4 stays an index.
    const bool fileApart =
        command == Command::Remove ? arguments.size() >= 2 : arguments.size() == own + 1;
    if (!picturesByArchive && line.edition && !line.locate && !line.file && fileApart) {
        line.file = arguments.front();
        arguments.erase(arguments.begin());
    }
    // These checks come before the words are counted, so that a forgotten --edition or file is
    // named rather than a word that has become superfluous or missing through it.
    if (!picturesByArchive) {
        if (!line.edition)
            return Usage(command, "give --edition ja|zh FILE or --edition ja|zh --locate");
        if (!line.locate && !line.file)
            return Usage(command, "give the file after --edition, or --locate to find it as "
                                  "the editor does");
    }

    std::size_t wanted = 0;
    const char *names = "";
    switch (command) {
    case Command::List:
    case Command::Export:
        break;
    case Command::Import:
        wanted = 1;
        names = "IN (the CSV or JSON file to import)";
        break;
    case Command::Remove:
        // Any number of indexes fits, as the count wanted is the count given; with none it is 1,
        // and the check below asks for an INDEX. Whether the words are valid indexes is not
        // checked here.
        wanted = std::max<std::size_t>(arguments.size(), 1);
        names = "INDEX (the index of a treasure to remove)";
        break;
    case Command::Pictures:
        // Without an edition the archive is still among the words and is taken out further down.
        // With one, the file after the edition or --locate stands for it, and only the folder is
        // left.
        wanted = picturesByArchive ? 2 : 1;
        names = picturesByArchive ? "ARCHIVE and OUTDIR" : "OUTDIR";
        break;
    case Command::PictureSet:
        wanted = 2;
        names = "N (the picture's number) and IMAGE";
        break;
    case Command::PictureUsed:
        break;
    }
    // With too many words, the one at position `wanted` is the first that has no place: for "list
    // --edition ja FILE extra" nothing is wanted, and "extra" is named. The steps below rely on
    // this count when they take words from the front.
    if (arguments.size() != wanted)
        return Usage(command, arguments.size() > wanted
                                  ? "unexpected argument \"" + arguments[wanted] + "\""
                                  : std::string("expected ") + names);
    if (line.prefix && !line.locate)
        return Usage(command, "--prefix needs --locate: it says where to locate the game");
    if (line.archive && line.locate)
        return Usage(command, "--archive goes with a FILE: with --locate the game's archive is "
                              "taken");
    // Reached for instance by "picture set 3 a.png --locate", whose words are complete but which
    // does not say which edition's game to look for.
    if (picturesByArchive && line.locate)
        return Usage(command, "--locate needs --edition ja|zh");
    // Here line.file holds the picture archive, not an edit-data file, and OUTDIR remains as the
    // one argument. Whoever reads line.file has to look at the command first.
    if (command == Command::Pictures && picturesByArchive) {
        line.file = arguments.front();
        arguments.erase(arguments.begin());
    }
    if (command == Command::PictureSet) {
        // The count above guarantees two words, so the front is N. Once it is taken off, IMAGE is
        // the only argument left.
        if (Status status = ReadPictureNumber(command, arguments.front(), line); !status.ok())
            return status.error();
        arguments.erase(arguments.begin());
        // An edit-data file does not stand in for the archive: it must be named or located, and
        // the message depends on whether a file was given.
        if (!line.archive && !line.locate)
            return Usage(command, line.file
                                      ? "give --archive ARCHIVE with FILE: the archive to write"
                                      : "give --archive ARCHIVE, or --edition ja|zh --locate");
    }
    // What is left by now is the command's own: IN for import, the indexes for remove, OUTDIR for
    // `pictures`, IMAGE for `picture set`, and nothing for the others.
    line.arguments = std::move(arguments);
    return line;
}

} // namespace

Result<CommandLine> ParseCommandLine(const std::vector<std::string> &words) {
    if (words.empty())
        return Usage(std::nullopt, "no command given");
    std::vector<std::string> given = words;
    // "help COMMAND" asks the same as "COMMAND --help".
    if (given.front() == "help") {
        // "help picture set" becomes "picture set --help", and "help" alone becomes "--help", so
        // the list is never empty afterwards and front() below stays valid.
        given.erase(given.begin());
        given.emplace_back("--help");
    }
    // Checked ahead of CLI11 so that the message names the unknown command. Words that start with
    // '-' pass, as they may be options of the program such as --help; the test for an empty word
    // guards the look at its first character.
    if (!given.front().empty() && given.front().front() != '-' && !FindCommand(given.front()) &&
        !FindGroup(given.front()))
        return Usage(std::nullopt, "unknown command \"" + given.front() + "\"");

    BoundWords bound;
    Parser parser(bound, OnlyCommand(given));
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(given.rbegin(), given.rend());
    // CallForHelp is itself a kind of ParseError in CLI11, so its handler must stay first, or a
    // request for help would be reported as a usage error.
    try {
        parser.app.parse(reversed);
    } catch (const CLI::CallForHelp &) {
        // A fresh CommandLine, so that no option bound before --help was met gets into the answer.
        // Complete is skipped, which is why "import --help" needs neither edition nor file.
        CommandLine line;
        line.help = true;
        line.command = parser.chosen();
        if (!line.command)
            line.group = parser.chosenGroup();
        return line;
    } catch (const CLI::ParseError &e) {
        // A group without a command comes from require_subcommand. If one of its commands was
        // reached, the fault lies in that command's words and is reported under its name below.
        if (const std::optional<std::string> group = parser.chosenGroup();
            group && !parser.chosen())
            return Error{*group + ": give one of its commands, " + CommandsOf(*group) +
                             "\n(treasure-cli " + *group + " --help describes them)",
                         ErrorKind::Usage};
        return Usage(parser.chosen(), e.what());
    }
    // The program itself does not require a subcommand, so parsing can succeed without one.
    const std::optional<Command> command = parser.chosen();
    if (!command)
        return Usage(std::nullopt, "no command given");
    return Complete(bound, *command);
}

std::string GroupHelpText(const std::string &group) {
    BoundWords bound;
    Parser parser(bound);
    // A name that is no group gives an empty string rather than an error.
    const auto found = parser.groups.find(group);
    return found == parser.groups.end() ? std::string()
                                        : found->second->help(std::string(ProgramName));
}

std::string HelpText(std::optional<Command> command) {
    BoundWords bound;
    // Built without `only`, as the overview lists all commands. Nothing is parsed; `bound` merely
    // gives the options something to refer to.
    Parser parser(bound);
    if (!command)
        return parser.app.help();
    for (const auto &[each, sub] : parser.commands)
        if (each == *command)
            return sub->help(std::string(ProgramName));
    return {};
}

} // namespace treasure::cli
