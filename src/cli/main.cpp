#include "cli/commands.h"
#include "cli/program_folder.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char **argv) {
    try {
        const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
        return treasure::cli::RunCli(words, std::cout, std::cerr,
                                     treasure::cli::ProgramFolder(argc > 0 ? argv[0] : ""));
    } catch (const std::bad_alloc &) {
        std::cerr << "treasure-cli: out of memory; nothing was written\n";
    } catch (const std::exception &e) {
        std::cerr << "treasure-cli: " << e.what() << "; nothing was written\n";
    }
    return 1;
}
