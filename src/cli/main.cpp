#include "cli/commands.h"
#include "cli/program_folder.h"
#include "codec/code_table_folders.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char **argv) {
    try {
        const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
        const auto programFolder = treasure::cli::ProgramFolder(argc > 0 ? argv[0] : "");
        return treasure::cli::RunCli(words, std::cout, std::cerr,
                                     treasure::CodeTableFolders(programFolder));
    } catch (const std::bad_alloc &) {
        std::cerr << "treasure-cli: out of memory; nothing was written\n";
    } catch (const std::exception &e) {
        std::cerr << "treasure-cli: " << e.what() << "; nothing was written\n";
    }
    return 1;
}
