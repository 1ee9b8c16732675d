// The floor for the command line's list and export: a plain C++ program that reads
// an edit-data file and prints the index and name bytes of every used record, with
// nothing of the editor's (no code tables, no conversion, no checks).
//
//   plain_list FILE

#include <cstddef>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    constexpr std::size_t Header = 20, Record = 249, Name = 28, NameSize = 15, Records = 100;
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < Records && Header + (i + 1) * Record <= bytes.size(); ++i) {
        std::string_view name(bytes.data() + Header + i * Record + Name, NameSize);
        name = name.substr(0, name.find('\0'));
        if (!name.empty())
            std::cout << i << '\t' << name << '\n';
    }
    return in.bad() ? 1 : 0;
}
