// treasure-make-demo PREFIX: writes a Wine prefix in which both editions of the game
// look installed, with demo treasures and pictures, for trying the editor out.

#include "demo_prefix.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PREFIX\n", argv[0]);
        return 2;
    }
    if (auto err = treasure::demo::WriteDemoPrefix(argv[1])) {
        std::fprintf(stderr, "treasure-make-demo: %s\n", err->message.c_str());
        return 1;
    }
    std::printf("demo prefix written to %s\n", argv[1]);
    return 0;
}
