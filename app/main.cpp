// The desktop program: parses the options and runs the game (or the engine demo) in a window or
// headless.

#include "app/DemoApplication.h"
#include "app/Options.h"
#include "app/Shell.h"

#include "game/screens/AppEntry.h"

#include <cstdio>

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok) {
        std::fprintf(stderr, "aquarium: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.demo)
        return app::runProgram(parsed.options, [] { return new app::DemoApplication(); });
    return app::runProgram(parsed.options, [] { return game::createApplication(); });
}
