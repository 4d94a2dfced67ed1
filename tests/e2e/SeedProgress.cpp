// seed_progress NAME FOLDER: writes the saved progress NAME ("bonus" or "boss", see ProgressSeeds.h)
// into the data folder, for shell_ends_input_gen.py.

#include "ProgressSeeds.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 || !e2eseeds::seedProgress(argv[1], argv[2])) {
        std::fprintf(stderr, "usage: seed_progress bonus|boss FOLDER\n");
        return 2;
    }
    return 0;
}
