#pragma once
// The program's command line: parseOptions turns the arguments (without the program name) into
// Options, or an error line naming the bad argument. Values follow their option as the next argument
// or after "=" ("--frames 120", "--frames=120"). A screenshot's name must end in ".png".

#include "engine/platform/Application.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool headless = false;
    // Runs the engine's demo scene instead of the game.
    bool demo = false;
    // Debug and information lines too (by default only warnings and errors reach standard error).
    bool verbose = false;
    std::optional<uint64_t> frames;
    std::optional<uint64_t> seed;
    std::string inputFile;
    std::string screenshotFile;
    std::string dumpSceneFile;
    std::string dataDir;
    // The day the run takes as today, "YYYY-MM-DD" (its clock runs on from noon of that day); empty: the
    // system's date.
    std::string date;
    engine::DeviceOption device = engine::DeviceOption::Default;
    engine::LanguageOption language = engine::LanguageOption::Default;
};

struct ParsedOptions {
    bool ok = false;
    std::string error;
    Options options;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
// The local time of noon on a "YYYY-MM-DD" day that exists (years 1970 to 9999); none for anything else.
std::optional<std::time_t> noonOfDate(const std::string& date);
// What --help prints.
std::string usageText();

} // namespace app
