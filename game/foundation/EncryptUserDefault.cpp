/*
 * Keeps settings entries whose name and text are both XORed with a five-number table. A scrambled
 * call first passes through table(), which loads the table on first use or once the store's
 * generation has changed, then through scrambledKey(), and reaches the store only with a usable
 * name. The typed setters turn their value into text for setStringForKey, and the typed getters
 * parse what getStringForKey returns. The two methods with a leading underscore and the separate
 * reader class at the end go straight to the store and need no table.
 */
#include "game/foundation/EncryptUserDefault.h"

#include "game/foundation/GameConfigDefaults.h"

#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr const char* kTag = "EncryptUserDefault";
constexpr const char* kScrambleKeyName = "ScrambleKey";
constexpr const char* kConfigFile = "config/GameConfig.plist";

// Zero is refused because XOR with it would leave a byte unchanged. A limit of 31 touches only the
// low five bits, so a byte of 0x20 or more never turns into a NUL or another character below 0x20.
bool validEntry(long long v) {
    return v >= 0x01 && v <= 0x1f;
}

// "19,7,27,5,17" (commas or spaces between; decimal or 0x hex).
std::optional<ScrambleTable> parseTableText(const std::string& text) {
    ScrambleTable table{};
    const char* p = text.c_str();
    for (size_t i = 0; i < table.size(); ++i) {
        while (*p == ',' || *p == ' ' || *p == '\t')
            ++p;
        char* end = nullptr;
        // Base 0 accepts hex, but also reads a leading zero as octal, so "010" is 8. A number too
        // large for long long comes back as its limit, which validEntry refuses.
        long long v = std::strtoll(p, &end, 0);
        if (end == p || !validEntry(v))
            return std::nullopt;
        table[i] = static_cast<uint32_t>(v);
        p = end;
    }
    while (*p == ',' || *p == ' ' || *p == '\t')
        ++p;
    // Trailing separators pass, but a sixth number or any other leftover text rejects the whole
    // table.
    return *p == '\0' ? std::optional<ScrambleTable>(table) : std::nullopt;
}

std::optional<ScrambleTable> parseTableValue(const engine::Value& value) {
    const engine::ValueVector& entries = value.asVector();
    if (entries.size() != 5)
        return std::nullopt;
    ScrambleTable table{};
    for (size_t i = 0; i < table.size(); ++i) {
        // The type is tested before the value, so a number stored as text is refused, not
        // converted.
        if (entries[i].getType() != engine::Value::Type::Integer || !validEntry(entries[i].asInt64()))
            return std::nullopt;
        table[i] = static_cast<uint32_t>(entries[i].asInt64());
    }
    return table;
}

std::optional<ScrambleTable> readConfiguredTable() {
    engine::FileUtils& files = engine::FileUtils::instance();
    // Finds the file whether or not "res" is among the search paths yet.
    std::string file = files.isFileExist(kConfigFile) ? kConfigFile : std::string("res/") + kConfigFile;
    engine::ValueMap config = files.getValueMapFromFile(file);
    auto it = config.find(kScrambleKeyName);
    return it == config.end() ? std::nullopt : parseTableValue(it->second);
}

// Stored text can hold more than an int: 3000000000 becomes 2147483647 here.
int clampToInt(int64_t v) {
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

} // namespace

// A setting that is present but malformed ends the search with nullopt; it does not fall through
// to the config file. Nullopt therefore has this one cause, since the last source is a constant.
std::optional<ScrambleTable> loadScrambleKey() {
    if (auto text = store().getRaw(kScrambleKeyName)) {
        auto table = parseTableText(*text);
        if (!table)
            engine::log(engine::LogLevel::Error, kTag,
                        "the setting \"ScrambleKey\" is not five numbers from 1 to 31; scrambled values are "
                        "neither read nor written");
        return table;
    }
    if (auto table = readConfiguredTable())
        return table;
    engine::log(engine::LogLevel::Warning, kTag,
                std::string(kConfigFile) +
                    " has no valid \"ScrambleKey\" (five numbers from 1 to 31); using the built-in one");
    return kDefaultScrambleKey;
}

EncryptUserDefault* EncryptUserDefault::getInstance() {
    static EncryptUserDefault instance;
    return &instance;
}

// loaded_ is set even when no table results, so a bad setting is logged once per load and not at
// every access.
void EncryptUserDefault::reloadScrambleKey() {
    table_ = loadScrambleKey();
    loaded_ = true;
    generation_ = store().generation();
}

// An empty table_ can mean "not read yet" or "invalid", which is why loaded_ is kept apart. The
// reference points at the member, so a later reload changes what it shows.
const std::optional<ScrambleTable>& EncryptUserDefault::table() {
    if (!loaded_ || generation_ != store().generation())
        reloadScrambleKey();
    return table_;
}

bool EncryptUserDefault::hasScrambleKey() {
    return table().has_value();
}

// With 19,7,27,5,17 the text "Coins" becomes "Phrkb": 'C' is 0x43, and 0x43 ^ 0x13 is 0x50, 'P'. A
// sixth byte would use 19 again. The length never changes, and a second pass restores the text.
std::string EncryptUserDefault::makeCode(const std::string& text) {
    std::string out = text;
    if (const auto& t = table())
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = makecodeChar(out[i], (*t)[i % t->size()]);
    return out;
}

std::optional<std::string> EncryptUserDefault::scrambledKey(const std::string& key) {
    if (!table())
        return std::nullopt;
    if (key.size() > kMaxKeyLength) {
        engine::log(engine::LogLevel::Warning, kTag,
                    "refused a key name of " + std::to_string(key.size()) + " bytes (at most " +
                        std::to_string(kMaxKeyLength) + ")");
        return std::nullopt;
    }
    return makeCode(key);
}

void EncryptUserDefault::_setStringForKey(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

std::string EncryptUserDefault::_getStringForKey(const std::string& key) {
    return store().getString(key);
}

std::string EncryptUserDefault::_getStringForKey(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}

// When the name is refused the write is dropped, and the caller gets no sign of it.
void EncryptUserDefault::setStringForKey(const std::string& key, const std::string& value) {
    if (auto name = scrambledKey(key))
        _setStringForKey(*name, makeCode(value));
}

void EncryptUserDefault::setBoolForKey(const std::string& key, bool value) {
    setStringForKey(key, value ? "1" : "0");
}

void EncryptUserDefault::setIntegerForKey(const std::string& key, int value) {
    setStringForKey(key, std::to_string(value));
}

void EncryptUserDefault::setLongForKey(const std::string& key, long value) {
    setStringForKey(key, std::to_string(value));
}

std::string EncryptUserDefault::getStringForKey(const std::string& key) {
    return getStringForKey(key, std::string());
}

std::string EncryptUserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
    auto name = scrambledKey(key);
    if (!name)
        return fallback;
    // The fallback is scrambled first because cuteCode runs over whatever the store returns. For
    // an absent key the two passes cancel out; without the first one the caller would get a
    // garbled default.
    return cuteCode(_getStringForKey(*name, makeCode(fallback)));
}

bool EncryptUserDefault::getBookForKey(const std::string& key) {
    return engine::parseLeadingInt(getStringForKey(key)) != 0;
}

int EncryptUserDefault::getIntegerForKey(const std::string& key) {
    return clampToInt(engine::parseLeadingInt(getStringForKey(key)));
}

// The fallback travels as decimal text and is parsed back. It serves an absent key only: an entry
// that exists but holds no number gives 0.
int EncryptUserDefault::getIntegerForKey(const std::string& key, int fallback) {
    return clampToInt(engine::parseLeadingInt(getStringForKey(key, std::to_string(fallback))));
}

long EncryptUserDefault::getLongForKey(const std::string& key) {
    return static_cast<long>(engine::parseLeadingInt(getStringForKey(key)));
}

std::string EncrytionUserDefault::getStringForKey(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}
