#pragma once

#include <filesystem>
#include <string_view>

namespace treasure::cli {

// The folder that holds the running program, where the search for the code tables
// starts (CodeTableFolders): the system's own answer (/proc/self/exe, or the
// module's file name on Windows), else the folder named by argv[0].
std::filesystem::path ProgramFolder(std::string_view argv0);

} // namespace treasure::cli
