#pragma once
// The sound table: which file of the data pack answers each sound name the game plays, so that a name
// such as "music/collectCoin.mp3" finds the file the build made for it. The table is
// "res/config/SoundTable.txt" (lines "NAME FILE"; '#' starts a comment), read on first use. A name that
// is not in the table is its own file. A missing table or a line without two words is logged once.

#include <map>
#include <string>

namespace engine {

class SoundTable {
  public:
    static constexpr const char* kPath = "res/config/SoundTable.txt";

    static SoundTable& instance();

    // The file that answers the name (the name itself when the table has no entry).
    std::string fileFor(const std::string& name);
    const std::map<std::string, std::string>& entries();
    // Reads the table again on the next lookup (after the data pack's roots changed).
    void reset();
    // Parses table text; `source` names it in the log lines.
    static std::map<std::string, std::string> parse(const std::string& text, const std::string& source);

  private:
    SoundTable() = default;
    void load();

    bool loaded_ = false;
    std::map<std::string, std::string> files_;
};

} // namespace engine
