#include "cli/command_line.h"

#include <algorithm>
#include <string_view>

namespace treasure::cli {

namespace {

struct CommandInfo {
    Command command;
    std::string_view name;
    std::string_view options; // the options it accepts besides --edition, --locate, --help
};

constexpr CommandInfo Commands[] = {
    {Command::List, "list", ""},
    {Command::Export, "export", "--format --all -o --output"},
    {Command::Import, "import", "--dry-run"},
    {Command::Pictures, "pictures", ""},
};

bool Accepts(Command command, std::string_view option) {
    for (const CommandInfo &info : Commands) {
        if (info.command != command)
            continue;
        std::string_view rest = info.options;
        while (!rest.empty()) {
            const std::size_t space = rest.find(' ');
            if (rest.substr(0, space) == option)
                return true;
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
    }
    return false;
}

bool IsOption(std::string_view word) {
    return word.size() > 1 && word.front() == '-';
}

Error Usage(const std::string &message) {
    return Error{message + "\n(treasure-cli --help lists the commands)"};
}

} // namespace

Result<CommandLine> ParseCommandLine(const std::vector<std::string> &words) {
    CommandLine line;
    if (words.empty())
        return Usage("no command given");

    std::size_t start = 0;
    const std::string &first = words.front();
    if (first == "--help" || first == "-h" || first == "help") {
        line.help = true;
        start = 1;
    }
    if (start < words.size()) {
        const auto info =
            std::find_if(std::begin(Commands), std::end(Commands),
                         [&](const CommandInfo &c) { return c.name == words[start]; });
        if (info == std::end(Commands))
            return Usage("unknown command \"" + words[start] + "\"");
        line.command = info->command;
        ++start;
    }
    if (line.help)
        return line;
    const Command command = *line.command;

    // --locate changes what the word after the edition means, wherever it stands.
    line.locate = std::find(words.begin() + static_cast<std::ptrdiff_t>(start), words.end(),
                            "--locate") != words.end();

    for (std::size_t i = start; i < words.size(); ++i) {
        std::string word = words[i];
        std::optional<std::string> inlineValue;
        if (word.rfind("--", 0) == 0) {
            if (const std::size_t equals = word.find('='); equals != std::string::npos) {
                inlineValue = word.substr(equals + 1);
                word.resize(equals);
            }
        }
        const auto value = [&](std::string_view option) -> Result<std::string> {
            if (inlineValue)
                return *inlineValue;
            if (i + 1 >= words.size())
                return Usage(std::string(option) + " needs a value");
            return words[++i];
        };

        if (word == "--") {
            line.arguments.insert(line.arguments.end(),
                                  words.begin() + static_cast<std::ptrdiff_t>(i + 1), words.end());
            break;
        }
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--locate") {
            // already noted
        } else if (word == "--edition") {
            auto edition = value("--edition");
            if (!edition)
                return edition.error();
            if (*edition == "ja")
                line.edition = Edition::Japanese;
            else if (*edition == "zh")
                line.edition = Edition::Chinese;
            else
                return Usage("--edition takes ja (the Japanese edition) or zh (the Chinese "
                             "edition), not \"" +
                             *edition + "\"");
            if (!line.locate && i + 1 < words.size() && !IsOption(words[i + 1])) {
                if (line.file)
                    return Usage("--edition is given twice");
                line.file = words[++i];
            }
        } else if (IsOption(word) && !Accepts(command, word)) {
            return Usage("unknown option \"" + words[i] + "\" for this command");
        } else if (word == "--format") {
            auto format = value("--format");
            if (!format)
                return format.error();
            if (*format != "csv" && *format != "json")
                return Usage("--format takes csv or json, not \"" + *format + "\"");
            line.format = *format;
        } else if (word == "-o" || word == "--output") {
            auto output = value(word);
            if (!output)
                return output.error();
            line.output = *output;
        } else if (word == "--all") {
            line.all = true;
        } else if (word == "--dry-run") {
            line.dryRun = true;
        } else {
            line.arguments.push_back(word);
        }
    }
    if (line.help)
        return line;

    // Each command's game file, and what else it needs.
    const bool picturesByArchive = command == Command::Pictures && !line.edition;
    if (!picturesByArchive) {
        if (!line.edition)
            return Usage("give --edition ja|zh FILE or --edition ja|zh --locate");
        if (line.locate && line.file)
            return Usage("give either a FILE or --locate, not both");
        if (!line.locate && !line.file)
            return Usage("give the file after --edition, or --locate to find it as the editor "
                         "does");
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
    case Command::Pictures:
        if (picturesByArchive) {
            wanted = 2;
            names = "ARCHIVE and OUTDIR";
        } else {
            wanted = 1;
            names = "OUTDIR";
        }
        break;
    }
    if (line.arguments.size() != wanted)
        return Usage(wanted == 0 ? "unexpected argument \"" + line.arguments.front() + "\""
                                 : std::string("expected ") + names);
    if (picturesByArchive) {
        if (line.locate)
            return Usage("--locate needs --edition ja|zh");
        line.file = line.arguments.front();
        line.arguments.erase(line.arguments.begin());
    }
    return line;
}

std::string HelpText(std::optional<Command> command) {
    const std::string game =
        "  --edition ja|zh FILE    the game's edition and its edit-data file KDATA000.12T\n"
        "  --edition ja|zh --locate\n"
        "                          find the file as the editor does (documents folder\n"
        "                          and registry; a Wine prefix from WINEPREFIX or ~/.wine)\n";
    const std::string codes = "Exit codes: 0 done, 1 bad data (nothing written), 2 usage.\n";
    if (!command) {
        return "Usage: treasure-cli COMMAND [OPTIONS]\n"
               "Edits the treasure table of KDATA000.12T from the command line. Texts are\n"
               "UTF-8. The code tables GBKN.dat, JISN.dat, GB.DAT and BIG5.DAT are read from\n"
               "the program's folder, else from share/treasure-editor/ of its installation.\n\n"
               "Commands:\n"
               "  list       one line per treasure in use\n"
               "  export     the treasures as CSV or JSON\n"
               "  import     apply an edited export to the file\n"
               "  pictures   write every picture of the archive as a PNG\n\n"
               "treasure-cli COMMAND --help describes one command.\n" +
               codes;
    }
    switch (*command) {
    case Command::List:
        return "Usage: treasure-cli list --edition ja|zh (FILE | --locate)\n"
               "One line per treasure in use: index, enabled, name, category, grade,\n"
               "origin, tactic, picture, separated by tabs.\n\n" +
               game + codes;
    case Command::Export:
        return "Usage: treasure-cli export --edition ja|zh (FILE | --locate) [--format csv|json]\n"
               "                          [--all] [-o OUT]\n"
               "Writes the treasures in use (all 100 records with --all) to OUT or to the\n"
               "standard output: JSON (the default, an array of objects) or CSV (RFC 4180,\n"
               "with a header row). Columns: index, enabled, name, biography, category,\n"
               "grade, origin, tactic, picture (the stored numbers), category_name,\n"
               "grade_name, origin_name, tactic_name (their captions), and opaque_text,\n"
               "opaque_value1, opaque_value2, reading (bytes the editor keeps, in hex).\n\n" +
               game +
               "  --format csv|json       output format (default json)\n"
               "  --all                   every record, used or not\n"
               "  -o, --output OUT        write to OUT instead of the standard output\n\n" +
               codes;
    case Command::Import:
        return "Usage: treasure-cli import --edition ja|zh (FILE | --locate) IN [--dry-run]\n"
               "Applies a CSV or JSON file in the form export writes. Every row is checked\n"
               "first; with any problem nothing is written and each problem is listed with\n"
               "its row and field. A row whose index holds a treasure changes it as the\n"
               "editor's modify does; a row for an unused index adds a treasure there.\n"
               "Values equal to the file's stay as they are, texts byte for byte. Numbers\n"
               "may be given as captions (\"五等級\"). Left-out caption and hex columns\n"
               "change nothing. The file is replaced atomically; the first save keeps the\n"
               "old file as FILE.bak.\n\n" +
               game + "  --dry-run               check and list the changes, write nothing\n\n" +
               codes;
    case Command::Pictures:
        return "Usage: treasure-cli pictures ARCHIVE OUTDIR\n"
               "       treasure-cli pictures --edition ja|zh --locate OUTDIR\n"
               "Writes every picture of the archive (Grp\\KAhou.N12) into OUTDIR as\n"
               "0000.png, 0001.png, ... A damaged picture is reported and skipped.\n\n" +
               codes;
    }
    return {};
}

} // namespace treasure::cli
