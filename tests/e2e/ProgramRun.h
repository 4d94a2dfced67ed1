#pragma once
// Headless runs of the program (AQ_AQUARIUM_PROGRAM) for the end-to-end tests, in a working folder:
// each run writes its scene dump to `dir/dump.json` and its error output to `dir/stderr.txt`.

#include "SceneDump.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace programrun {

namespace fs = std::filesystem;

// The word for the shell, in single quotes.
inline std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The frames an input script's header names ("... at frame N", "... from frame N"), by the words
// before them.
inline std::map<std::string, int> headerFrames(const std::string& script) {
    std::map<std::string, int> frames;
    static const std::regex mark("([A-Za-z][-A-Za-z' ]*?) (?:at|from) frame ([0-9]+)");
    std::istringstream in(script);
    for (std::string line; std::getline(in, line) && !line.empty() && line[0] == '#';)
        for (std::sregex_iterator m(line.begin(), line.end(), mark), end; m != end; ++m)
            frames[(*m)[1].str()] = std::stoi((*m)[2].str());
    return frames;
}

struct ProgramRun {
    fs::path dir;
    // The last run's exit status; -1 when it did not exit.
    int status = -1;

    // Writes the script's lines to `dir/input.txt`; that file.
    fs::path writeScript(const std::vector<std::string>& lines) const {
        fs::path input = dir / "input.txt";
        std::ofstream out(input);
        for (const std::string& line : lines)
            out << line << "\n";
        return input;
    }
    // Replaces `dir/data` with a copy of the folder `from` (none: no folder, the program makes a fresh
    // one); `dir/data`.
    fs::path dataFrom(const fs::path& from) const {
        fs::remove_all(dir / "data");
        if (!from.empty())
            fs::copy(from, dir / "data", fs::copy_options::recursive);
        return dir / "data";
    }
    // Runs the program, seed 1, for `frames` frames on the data folder with the input script (none: no
    // input) and the day (none: today). The scene dump's nodes.
    std::vector<scenedump::Node> runProgram(int frames, const fs::path& data, const fs::path& input,
                                            const std::string& date = {}) {
        fs::path dump = dir / "dump.json";
        fs::remove(dump);
        std::string command =
            quoted(AQ_AQUARIUM_PROGRAM) + " --headless --seed 1 --frames " + std::to_string(frames);
        if (!date.empty())
            command += " --date " + quoted(date);
        command += " --dump-scene " + quoted(dump.string()) + " --data-dir " + quoted(data.string());
        if (!input.empty())
            command += " --input " + quoted(input.string());
        command += " 2>" + quoted((dir / "stderr.txt").string());
        int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return scenedump::nodesOf(scenedump::readFile(dump.string()));
    }
    // The last run's error output.
    std::string errors() const { return scenedump::readFile((dir / "stderr.txt").string()); }
};

} // namespace programrun
