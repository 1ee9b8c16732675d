#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace treasure::cli {

// Runs one command line (the words after the program's name) and returns its exit
// code. Results go to `out`, problems to `err`; the code tables are read from the
// first of `tableFolders` that holds them (CodeTableFolders).
int RunCli(const std::vector<std::string> &words, std::ostream &out, std::ostream &err,
           const std::vector<std::filesystem::path> &tableFolders);

} // namespace treasure::cli
