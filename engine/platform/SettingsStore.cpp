#include "engine/platform/SettingsStore.h"

#include "engine/base/Value.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* kTag = "SettingsStore";

// How opening a file went: fine, not a store (move it aside), or not reachable at all (leave it be).
enum class OpenResult { Ok, Corrupt, Unavailable };

bool isCorruptionCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// Runs one statement; the primary result code.
int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string columnBytes(sqlite3_stmt* stmt, int col) {
    const void* data = sqlite3_column_blob(stmt, col);
    int size = sqlite3_column_bytes(stmt, col);
    if (!data || size <= 0)
        return std::string();
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// A name beside the file that is not taken yet.
std::string freeName(const std::string& base) {
    std::error_code ec;
    if (!std::filesystem::exists(base, ec))
        return base;
    for (int n = 1;; ++n) {
        std::string candidate = base + "-" + std::to_string(n);
        if (!std::filesystem::exists(candidate, ec))
            return candidate;
    }
}

} // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    closeDb();
}

std::string SettingsStore::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/aquarium/";
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0])
        home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    else
        home = ".";
    return home + "/.local/share/aquarium/";
}

bool SettingsStore::open(const std::string& dataDir) {
    close();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    if (openFile(path))
        return true;
    if (!path_.empty()) {
        // openFile found a file that is not a store and left its path; move it aside and start fresh.
        moveCorruptAside();
        if (openFile(path))
            return true;
    }
    log(LogLevel::Error, kTag, "cannot open " + path + "; settings are kept in memory only this session");
    path_.clear();
    flushed_.clear();
    return false;
}

void SettingsStore::openInMemory() {
    close();
}

void SettingsStore::close() {
    flush();
    closeDb();
    path_.clear();
    flushed_.clear();
    pending_.clear();
    ++generation_;
}

void SettingsStore::closeDb() {
    if (db_)
        sqlite3_close(db_);
    db_ = nullptr;
}

// Opens and checks the file. On success db_ and path_ are set. On corruption path_ is set and db_ is
// null; when the file cannot be reached both are cleared.
bool SettingsStore::openFile(const std::string& path) {
    path_.clear();
    flushed_.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    db_ = db;

    OpenResult result = OpenResult::Ok;
    auto step = [&](const char* sql) {
        if (result != OpenResult::Ok)
            return;
        int code = exec(db_, sql);
        if (code != SQLITE_OK)
            result = isCorruptionCode(code) ? OpenResult::Corrupt : OpenResult::Unavailable;
    };
    step("PRAGMA journal_mode=DELETE");
    step("PRAGMA synchronous=FULL");
    if (result == OpenResult::Ok) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
            result = OpenResult::Corrupt;
        } else {
            int code = sqlite3_step(stmt);
            if (code != SQLITE_ROW || columnBytes(stmt, 0) != "ok")
                result = (code == SQLITE_ROW || isCorruptionCode(code)) ? OpenResult::Corrupt
                                                                        : OpenResult::Unavailable;
        }
        sqlite3_finalize(stmt);
    }
    step("CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
    if (result == OpenResult::Ok && !loadAll())
        result = OpenResult::Corrupt;

    if (result == OpenResult::Ok) {
        path_ = path;
        return true;
    }
    closeDb();
    flushed_.clear();
    if (result == OpenResult::Corrupt)
        path_ = path;
    return false;
}

bool SettingsStore::loadAll() {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &stmt, nullptr) != SQLITE_OK)
        return false;
    int code;
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW)
        flushed_[columnBytes(stmt, 0)] = columnBytes(stmt, 1);
    sqlite3_finalize(stmt);
    return code == SQLITE_DONE;
}

void SettingsStore::moveCorruptAside() {
    std::string aside = freeName(path_ + ".corrupt-" + std::to_string(Clock::instance().now()));
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        log(LogLevel::Error, kTag,
            path_ + " is not a valid settings store and cannot be moved aside (" + ec.message() + ")");
        path_.clear();
        return;
    }
    // A journal left beside a foreign file must not be played into the fresh store.
    std::string journal = path_ + "-journal";
    if (std::filesystem::exists(journal, ec))
        std::filesystem::rename(journal, aside + "-journal", ec);
    log(LogLevel::Error, kTag,
        path_ + " is not a valid settings store; moved it to " + aside + " and starting from defaults");
}

std::optional<std::string> SettingsStore::getRaw(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end())
        return it->second;
    if (auto it = flushed_.find(key); it != flushed_.end())
        return it->second;
    return std::nullopt;
}

std::optional<std::string> SettingsStore::getFlushed(const std::string& key) const {
    if (auto it = flushed_.find(key); it != flushed_.end())
        return it->second;
    return std::nullopt;
}

bool SettingsStore::getBool(const std::string& key, bool fallback) const {
    auto raw = getRaw(key);
    if (!raw)
        return fallback;
    return *raw == "true" || *raw == "YES" || *raw == "yes" || parseLeadingInt(*raw) != 0;
}

int SettingsStore::getInt(const std::string& key, int fallback) const {
    auto raw = getRaw(key);
    if (!raw)
        return fallback;
    int64_t v = parseLeadingInt(*raw);
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

int64_t SettingsStore::getInt64(const std::string& key, int64_t fallback) const {
    auto raw = getRaw(key);
    return raw ? parseLeadingInt(*raw) : fallback;
}

double SettingsStore::getDouble(const std::string& key, double fallback) const {
    auto raw = getRaw(key);
    return raw ? parseLeadingDouble(*raw) : fallback;
}

float SettingsStore::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, double{fallback}));
}

std::string SettingsStore::getString(const std::string& key, const std::string& fallback) const {
    auto raw = getRaw(key);
    return raw ? *raw : fallback;
}

void SettingsStore::setBool(const std::string& key, bool value) {
    setString(key, value ? "1" : "0");
}

void SettingsStore::setInt(const std::string& key, int value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setInt64(const std::string& key, int64_t value) {
    setString(key, std::to_string(value));
}

void SettingsStore::setDouble(const std::string& key, double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    setString(key, text);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    pending_[key] = value;
    if (observer_)
        observer_(key, false);
}

bool SettingsStore::flush() {
    if (observer_)
        observer_(std::string(), true);
    if (pending_.empty())
        return true;
    if (db_) {
        sqlite3_stmt* stmt = nullptr;
        bool ok = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK &&
                  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1,
                                     &stmt, nullptr) == SQLITE_OK;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            // data() of an empty string is a valid pointer, so empty values store as empty blobs.
            ok = sqlite3_bind_blob(stmt, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC) ==
                     SQLITE_OK &&
                 sqlite3_bind_blob(stmt, 2, it->second.data(), int(it->second.size()), SQLITE_STATIC) ==
                     SQLITE_OK &&
                 sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        ok = ok && exec(db_, "COMMIT") == SQLITE_OK;
        if (!ok) {
            log(LogLevel::Error, kTag,
                std::string("could not save settings (") + sqlite3_errmsg(db_) +
                    "); will retry on next save");
            exec(db_, "ROLLBACK");
            return false;
        }
    }
    for (auto& [key, value] : pending_)
        flushed_[key] = std::move(value);
    pending_.clear();
    return true;
}

std::vector<std::pair<std::string, std::string>> SettingsStore::entries() const {
    std::map<std::string, std::string> all = flushed_;
    for (const auto& [key, value] : pending_)
        all[key] = value;
    return {all.begin(), all.end()};
}

} // namespace engine
