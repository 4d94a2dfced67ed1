/*
 * Resolves sound names to file names through a map that is filled lazily: the first lookup loads
 * the table text, parses it and keeps the result until reset() drops it. A name with no entry
 * answers itself, so lookups still work when the table is missing.
 */
#include "engine/platform/SoundTable.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <sstream>

namespace engine {

SoundTable& SoundTable::instance() {
    static SoundTable table;
    return table;
}

std::map<std::string, std::string> SoundTable::parse(const std::string& text, const std::string& source) {
    std::map<std::string, std::string> out;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (size_t hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string name, file, extra;
        if (!(words >> name))
            continue;
        // A third word rejects the line too, so a file name here cannot contain spaces.
        if (!(words >> file) || (words >> extra)) {
            log(LogLevel::Warning, "Audio",
                source + ":" + std::to_string(number) + ": a sound name and one file expected; line skipped");
            continue;
        }
        // A name listed twice keeps the file of its last line.
        out[name] = file;
    }
    return out;
}

void SoundTable::load() {
    // Set before the file is looked for, so a missing table is not searched for and logged again
    // at each lookup.
    loaded_ = true;
    FileUtils& files = FileUtils::instance();
    if (files.fullPathForFilename(kPath).empty()) {
        log(LogLevel::Warning, "Audio",
            std::string("no sound table ") + kPath + ": sounds play by their names");
        files_.clear();
        return;
    }
    files_ = parse(files.getStringFromFile(kPath), kPath);
}

std::string SoundTable::fileFor(const std::string& name) {
    if (!loaded_)
        load();
    auto it = files_.find(name);
    return it == files_.end() ? name : it->second;
}

const std::map<std::string, std::string>& SoundTable::entries() {
    if (!loaded_)
        load();
    return files_;
}

void SoundTable::reset() {
    loaded_ = false;
    files_.clear();
}

} // namespace engine
