#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace treasure::cli {

// Runs one command line (the words after the program's name) and returns its exit
// code. Results go to `out`, problems to `err`; the code tables are read from
// `programFolder`.
int RunCli(const std::vector<std::string> &words, std::ostream &out, std::ostream &err,
           const std::filesystem::path &programFolder);

} // namespace treasure::cli
