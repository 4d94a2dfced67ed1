/*
 * Turns a key row and a mode or stage into an entry name, then reads or writes text under it in
 * the plain or scrambled store. Numbers and flags are converted to text and pass through readText
 * and writeText, so those two hold the choice of store. Migrated keys have a companion flag entry:
 * until a write sets it, reads come from the legacy reader.
 */
#include "game/foundation/GameDataAccess.h"

#include "engine/base/Value.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/foundation/EncryptUserDefault.h"
#include "game/foundation/NameConstants.h"

#include <climits>
#include <cstring>

namespace gamedata {

namespace {

constexpr size_t kMaxNameLength = 124;

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}
EncryptUserDefault& scrambled() {
    return *EncryptUserDefault::getInstance();
}

// The name with its "%d" or "%s" replaced; "" (logged) when longer than the names' buffer allows.
std::string substitute(const char* pattern, const std::string& value) {
    // Only the first '%' and the character after it are replaced: "a%db" with "2" gives "a2b", and
    // with an empty value "ab". A pattern without a placeholder is used as it stands.
    std::string name = pattern;
    size_t at = name.find('%');
    if (at != std::string::npos && at + 1 < name.size())
        name.replace(at, 2, value);
    if (name.size() > kMaxNameLength) {
        engine::log(engine::LogLevel::Warning, "GameData",
                    "refused a key name of " + std::to_string(name.size()) + " bytes (at most 124)");
        return std::string();
    }
    return name;
}

std::string flagName(const std::string& name) {
    return name + UPDATE_OR_NOT;
}

} // namespace

int toInt(const std::string& text) {
    // Parsed in 64 bits and then clamped, so "3000000000" gives 2147483647 instead of wrapping to
    // a negative number.
    int64_t v = engine::parseLeadingInt(text);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

bool toBool(const std::string& text) {
    return text == "true" || engine::parseLeadingInt(text) != 0;
}

std::string entryName(const Key& key) {
    return substitute(key.name, std::string());
}

std::string entryName(const Key& key, int gameType) {
    return substitute(key.name, std::to_string(gameType));
}

std::string entryName(const Key& key, const std::string& stage) {
    return substitute(key.name, stage);
}

std::string entryName(const ModeKeys& keys, int gameType) {
    // The range test must come before the lookup, because the mode is used directly as an index.
    // Mode 4 or a null slot gives an empty name.
    if (gameType < 0 || gameType > 3 || !keys.names[gameType])
        return std::string();
    return keys.names[gameType];
}

std::string readText(const Key& key, const std::string& name) {
    if (name.empty())
        return key.fallback;
    switch (key.store) {
    case Plain:
        return store().getString(name, key.fallback);
    case Scrambled:
        return scrambled().getStringForKey(name, key.fallback);
    case MigratedPlain:
        // The flag is set with setBool but read as text, and toBool accepts both "true" and a
        // nonzero number. An absent flag reads as "0", which leads to the legacy text. Reading
        // never sets the flag.
        if (toBool(store().getString(flagName(name), "0")))
            return store().getString(name, key.fallback);
        return EncrytionUserDefault::getStringForKey(name, key.legacyFallback);
    case MigratedScrambled:
        if (scrambled().getBookForKey(flagName(name)))
            return scrambled().getStringForKey(name, key.fallback);
        return EncrytionUserDefault::getStringForKey(name, key.legacyFallback);
    }
    return key.fallback;
}

int readInt(const Key& key, const std::string& name) {
    return toInt(readText(key, name));
}

long readLong(const Key& key, const std::string& name) {
    return static_cast<long>(engine::parseLeadingInt(readText(key, name)));
}

bool readBool(const Key& key, const std::string& name) {
    return toBool(readText(key, name));
}

void writeText(const Key& key, const std::string& name, const std::string& text) {
    // Without this test, refused names would all share one entry with an empty name.
    if (name.empty())
        return;
    switch (key.store) {
    case Plain:
        store().setString(name, text);
        // The row's flush setting is looked at only for plain keys; the other cases return without
        // it.
        if (key.flush)
            store().flush();
        return;
    case Scrambled:
        scrambled().setStringForKey(name, text);
        return;
    case MigratedPlain:
        store().setBool(flagName(name), true);
        store().setString(name, text);
        return;
    case MigratedScrambled:
        scrambled().setStringForKey(name, text);
        // Set after the text has been handed over, so the flag does not point readers at the new
        // entry before that write was made.
        scrambled().setBoolForKey(flagName(name), true);
        return;
    }
}

void writeInt(const Key& key, const std::string& name, int value) {
    writeText(key, name, std::to_string(value));
}

void writeLong(const Key& key, const std::string& name, long value) {
    writeText(key, name, std::to_string(value));
}

void writeBool(const Key& key, const std::string& name, bool value) {
    // Both forms survive the round trip through toBool: "1" parses to nonzero and "0" to zero.
    writeText(key, name, value ? "1" : "0");
}

std::string readText(const ModeKeys& keys, int gameType) {
    std::string name = entryName(keys, gameType);
    // A mode without a name gives empty text here, not the row's fallback, unlike the overload for
    // single keys.
    return name.empty() ? std::string() : store().getString(name, keys.fallback);
}

int readInt(const ModeKeys& keys, int gameType) {
    return toInt(readText(keys, gameType));
}

void writeText(const ModeKeys& keys, int gameType, const std::string& text) {
    std::string name = entryName(keys, gameType);
    if (!name.empty())
        store().setString(name, text);
    if (keys.flush)
        store().flush();
}

void writeInt(const ModeKeys& keys, int gameType, int value) {
    writeText(keys, gameType, std::to_string(value));
}

} // namespace gamedata
