// treasure-make-demo PREFIX: writes a Wine prefix in which both editions of the game
// look installed, with demo treasures and pictures, for trying the editor out.

#include "demo_prefix.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

// Parsing failures end in exit code 2 before anything is written; whatever WriteDemoPrefix reports
// ends in 1.
int main(int argc, char **argv) {
    CLI::App app{"Writes a Wine prefix in which both editions of the game look installed,\n"
                 "with a dozen demo treasures each and pictures of our own drawing. A demo\n"
                 "prefix already there is written anew; any other folder that holds a Wine\n"
                 "prefix is refused, never touched.\n",
                 "treasure-make-demo"};
    app.footer("Exit codes: 0 written, 1 not written (see the message), 2 usage.\n");
    std::string prefix;
    // A missing PREFIX makes parse throw, so the code below never runs with the option unset.
    app.add_option("PREFIX", prefix, "the folder of the demo prefix")->required()->type_name("");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp &) {
        // CallForHelp derives from ParseError, so its handler has to come first. With the order
        // swapped, --help would land in the error branch, print to stderr and return 2.
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError &e) {
        std::cerr << "treasure-make-demo: " << e.what()
                  << "\n(treasure-make-demo --help describes it)\n";
        return 2;
    }
    // The status lives only inside this if, where its error message is valid to read.
    if (const treasure::Status err = treasure::demo::WriteDemoPrefix(prefix); !err.ok()) {
        std::cerr << "treasure-make-demo: " << err.error().message << '\n';
        return 1;
    }
    std::cout << "demo prefix written to " << prefix << '\n';
    return 0;
}
