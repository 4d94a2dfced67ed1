#pragma once
// Scrambled entries of the settings store. The key name and the value text are each scrambled byte by
// byte: byte i is XORed with the low byte of table entry i mod 5 (the same call undoes it). Values are
// stored as text: flags "1"/"0", integers and long integers in decimal.
//
// This is obfuscation against casual reading and editing of saved values, not protection: the table
// ships with the game.
//
// The table is a setting: the plain settings entry "ScrambleKey" (five integers such as "19,7,27,5,17")
// when present, else "ScrambleKey" of config/GameConfig.plist, else (the file lacking a valid one, with
// one warning) the built-in table the data pack ships. It is read on first use, again whenever another
// settings store has been opened, and by reloadScrambleKey() (after changing the setting). With a
// setting that is not a valid table scrambled reads give their defaults and scrambled writes are
// refused, so nothing written with the player's own table is corrupted. Key names longer than 124 bytes are
// refused with one log line. Nothing here ever logs a table, a key name or a value.
//
// No operation flushes; the caller decides. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

using ScrambleTable = std::array<uint32_t, 5>;

// The table as configured; nullopt, with one error line, when the setting is not a valid table.
std::optional<ScrambleTable> loadScrambleKey();

class EncryptUserDefault {
  public:
    static constexpr size_t kMaxKeyLength = 124;

    static EncryptUserDefault* getInstance();

    void reloadScrambleKey();
    bool hasScrambleKey();

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setLongForKey(const std::string& key, long value);
    void setStringForKey(const std::string& key, const std::string& value);
    // Stores the value under the key exactly as passed.
    void _setStringForKey(const std::string& key, const std::string& value);

    // Texts that are not numbers read as their leading digits, else 0; absent keys as 0, false, "" or
    // the given default.
    bool getBookForKey(const std::string& key);
    int getIntegerForKey(const std::string& key);
    int getIntegerForKey(const std::string& key, int fallback);
    long getLongForKey(const std::string& key);
    std::string getStringForKey(const std::string& key);
    std::string getStringForKey(const std::string& key, const std::string& fallback);
    // The entry under the key exactly as passed.
    std::string _getStringForKey(const std::string& key);
    std::string _getStringForKey(const std::string& key, const std::string& fallback);

    // The text scrambled with the current table (unchanged without one); cuteCode is the same operation.
    std::string makeCode(const std::string& text);
    std::string cuteCode(const std::string& text) { return makeCode(text); }
    static char makecodeChar(char c, uint32_t word) { return static_cast<char>(c ^ (word & 0xff)); }
    static char cutcodeChar(char c, uint32_t word) { return makecodeChar(c, word); }
    // The entry name of a key; nullopt when there is no table or the name is too long (logged).
    std::optional<std::string> scrambledKey(const std::string& key);

  private:
    EncryptUserDefault() = default;
    const std::optional<ScrambleTable>& table();

    bool loaded_ = false;
    uint64_t generation_ = 0;
    std::optional<ScrambleTable> table_;
};

// Reads values that earlier versions kept as plain text under the plain key name.
class EncrytionUserDefault {
  public:
    // The plain entry under the key, or `fallback` when absent.
    static std::string getStringForKey(const std::string& key, const std::string& fallback);
};
