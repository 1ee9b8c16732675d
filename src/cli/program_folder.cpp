#include "cli/program_folder.h"

#include <system_error>

namespace treasure::cli {

std::filesystem::path ProgramFolder(std::string_view argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // argv[0] is whatever the caller chose to pass, so the kernel's answer wins.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && self.has_parent_path())
        return self.parent_path();
    const fs::path named = fs::absolute(fs::path(argv0), ec);
    if (!ec && named.has_parent_path())
        return fs::weakly_canonical(named, ec).parent_path();
    return fs::current_path(ec);
}

} // namespace treasure::cli
