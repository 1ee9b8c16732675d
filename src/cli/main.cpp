#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/program_folder.h"
#include "codec/code_table_folders.h"

#include <exception>
#include <iostream>
#include <new>

#ifdef _WIN32
#include "cli/crlf_stream_buffer.h"
#include "location/utf16.h"

#include <fcntl.h>
#include <io.h>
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

#ifdef _WIN32
// The standard output and error as Windows programs write them: in UTF-8, which a
// console shows as such only when told (output into a file or a pipe is UTF-8 bytes
// either way), and with lines that end in CR LF once. The C runtime's text mode would
// add a CR to every LF, a CSV record's CR LF included; in binary mode the streams'
// CrlfStreamBuffer adds only the missing ones.
struct WindowsStreams {
    WindowsStreams() {
        SetConsoleOutputCP(CP_UTF8);
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        err.tie(&out);
        err.setf(std::ios::unitbuf);
    }

    treasure::cli::CrlfStreamBuffer outLines{std::cout.rdbuf()};
    treasure::cli::CrlfStreamBuffer errLines{std::cerr.rdbuf()};
    std::ostream out{&outLines};
    std::ostream err{&errLines};
};
#endif

} // namespace

int main(int argc, char **argv) {
#ifdef _WIN32
    WindowsStreams streams;
    std::ostream &out = streams.out;
    std::ostream &err = streams.err;
#else
    std::ostream &out = std::cout;
    std::ostream &err = std::cerr;
#endif
    try {
        std::vector<std::string> words = CommandLineWords(argc, argv);
        const std::string self = words.empty() ? std::string() : words.front();
        if (!words.empty())
            words.erase(words.begin());
        return treasure::cli::RunCli(
            words, out, err, treasure::CodeTableFolders(treasure::cli::ProgramFolder(self)));
    } catch (const std::bad_alloc &) {
        // The system failed, as for any other system error.
        err << "treasure-cli: out of memory; nothing was written\n";
        return treasure::cli::ExitNotWritten;
    } catch (const std::exception &e) {
        err << "treasure-cli: " << e.what() << "; nothing was written\n";
    }
    return treasure::cli::ExitBadData;
}
