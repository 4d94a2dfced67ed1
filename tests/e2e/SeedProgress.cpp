// seed_progress NAME FOLDER: writes the saved progress NAME ("bonus", "boss", "timetrial", "challenge" or
// "challengetank", see
// ProgressSeeds.h) into the data folder, for the input generators.

#include "ProgressSeeds.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3 || !e2eseeds::seedProgress(argv[1], argv[2])) {
        std::fprintf(stderr, "usage: seed_progress bonus|boss|timetrial|challenge|challengetank FOLDER\n");
        return 2;
    }
    return 0;
}
