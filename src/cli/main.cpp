#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/program_folder.h"
#include "codec/code_table_folders.h"

#include <exception>
#include <iostream>
#include <new>

#ifdef _WIN32
#include "location/utf16.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// shellapi.h needs what windows.h defines.
#include <shellapi.h>
#endif

namespace {

// The words of the command line as UTF-8, the program's name first. Windows hands
// main() its arguments in the ANSI code page, which loses every character that page
// lacks (a Japanese file name on a Chinese system); the system keeps them in UTF-16.
std::vector<std::string> CommandLineWords(int argc, char **argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> words;
    if (!wide)
        return words;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view word(wide[i]);
        words.push_back(treasure::Utf16ToUtf8(std::u16string(word.begin(), word.end())));
    }
    LocalFree(wide);
    return words;
#else
    return std::vector<std::string>(argv, argv + argc);
#endif
}

} // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    // Names and captions are printed as UTF-8; a console shows them as such only when
    // told. Output into a file or a pipe is UTF-8 bytes either way.
    SetConsoleOutputCP(CP_UTF8);
#endif
    try {
        std::vector<std::string> words = CommandLineWords(argc, argv);
        const std::string self = words.empty() ? std::string() : words.front();
        if (!words.empty())
            words.erase(words.begin());
        return treasure::cli::RunCli(
            words, std::cout, std::cerr,
            treasure::CodeTableFolders(treasure::cli::ProgramFolder(self)));
    } catch (const std::bad_alloc &) {
        // The system failed, as for any other system error.
        std::cerr << "treasure-cli: out of memory; nothing was written\n";
        return treasure::cli::ExitNotWritten;
    } catch (const std::exception &e) {
        std::cerr << "treasure-cli: " << e.what() << "; nothing was written\n";
    }
    return treasure::cli::ExitBadData;
}
