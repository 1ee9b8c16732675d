#include "cli/program_folder.h"

#include "location/utf16.h"

#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace treasure::cli {

namespace {

// The system's own answer, whatever argv[0] says: the caller chooses argv[0], and a
// program found through PATH gets its bare name there.
std::filesystem::path RunningProgram() {
#ifdef _WIN32
    // A path may be longer than MAX_PATH: grow until the name fits.
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return {};
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        if (name.size() >= 32768)
            return {};
        name.resize(name.size() * 2);
    }
#else
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
#endif
}

} // namespace

std::filesystem::path ProgramFolder(std::string_view argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = RunningProgram();
    if (self.has_parent_path())
        return self.parent_path();
    const fs::path named = fs::absolute(PathFromUtf8(argv0), ec);
    if (!ec && named.has_parent_path())
        return fs::weakly_canonical(named, ec).parent_path();
    return fs::current_path(ec);
}

} // namespace treasure::cli
