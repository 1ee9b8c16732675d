#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// What Bottles' own files say, as Bottles writes them (PyYAML's dumper; bottle.yml with
// an indent of 4). Empty texts for what is not there, and for a file that is not YAML.

// The bottle's name, "Name" of its bottle.yml, which may differ from its folder's.
std::string BottleName(std::string_view bottleYaml);

// The folder the user told Bottles to keep its bottles in instead of its own
// bottles/ folder: "custom_bottles_path" of data.yml.
std::string CustomBottlesPath(std::string_view dataYaml);

// A bottle the library (library.yml) names for one of the programs put in it: its
// name, and its path, relative to the bottles' folder or, for a bottle made in a
// folder of its own, absolute.
struct LibraryBottle {
    std::string name;
    std::string path;
};
// In file order, each bottle once.
std::vector<LibraryBottle> LibraryBottles(std::string_view libraryYaml);

} // namespace treasure
