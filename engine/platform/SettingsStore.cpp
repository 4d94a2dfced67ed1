/*
 * Keeps settings as key and value strings in an SQLite file, with reads served from memory. A
 * write lands in pending_, startCommit moves it as a batch to inFlight_ and queue_, a writer
 * thread commits it, and reap files the result into flushed_ or back into pending_. The mutex
 * guards the queue, the flags shared with the writer and each batch's outcome; the maps and
 * inFlight_ belong to the calling thread. With no database open, the same calls work on memory
 * alone.
 */
#include "engine/platform/SettingsStore.h"

#include "engine/base/Value.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace engine {

namespace {

constexpr const char* kTag = "SettingsStore";

// How opening a file went: fine, not a store (move it aside), or not reachable at all (leave it be).
enum class OpenResult { Ok, Corrupt, Unavailable };

bool isCorruptionCode(int rc) {
    // Extended codes keep the primary one in the low byte: SQLITE_CORRUPT_VTAB, 267, gives 11,
    // SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
           primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
}

// Runs one statement; the primary result code.
int exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string columnBytes(sqlite3_stmt* stmt, int col) {
    // The blob is fetched before its size, the order SQLite advises, since a fetch may convert the
    // value. An empty blob comes back as a null pointer.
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

// A relative XDG_DATA_HOME is ignored. The home folder comes from HOME, then from the user
// database, then falls back to the current folder.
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

// Returns false when the store runs in memory only. After a failed openFile, path_ tells the cases
// apart: set means the file is there but is no store, empty means it could not be reached and must
// be left where it is.
bool SettingsStore::open(const std::string& dataDir) {
    close();
    std::error_code ec;
    // An error here is not looked at, because openFile then fails on the missing folder.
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

// The flush must come first, while the database and the writer still exist. open and openInMemory
// both begin here, so generation_ changes with each of them as well.
void SettingsStore::close() {
    flush();
    closeDb();
    failureSaid_ = false;
    path_.clear();
    flushed_.clear();
    pending_.clear();
    ++generation_;
}

// The order matters: the writer finishes the queue before it leaves, join makes sure it no longer
// uses db_, and reap then files the last outcomes before the handle goes.
void SettingsStore::closeDb() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopWriter_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable())
        writer_.join();
    reap();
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
        // SQLite usually hands out a handle even when opening fails, and it has to be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    // Waits up to two seconds for another process's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 2000);
    db_ = db;

    OpenResult result = OpenResult::Ok;
    // Once one step has failed the later ones do nothing, so result keeps the first failure.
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
            // A sound file gives the single row "ok". Any other row describes damage, while an
            // error without a row counts as corruption only if its code says so.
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
    // loadAll may have filled in some rows before it failed.
    flushed_.clear();
    if (result == OpenResult::Corrupt)
        path_ = path;
    return false;
}

// Only SQLITE_DONE means that every row was read; any other code ending the loop is a failure.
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

// On success path_ keeps the old name, which is free again for a fresh file. On failure it is
// cleared.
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

// Looks at the newest layer first: pending_, then the batches in flight from last to first, then
// flushed_. A value is thus readable right after it is set, before any commit.
std::optional<std::string> SettingsStore::getRaw(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end())
        return it->second;
    if (const std::string* stored = valueWithoutPending(key))
        return *stored;
    return std::nullopt;
}

// The pointer leads into one of the maps, so use it before they change.
const std::string* SettingsStore::valueWithoutPending(const std::string& key) const {
    for (auto batch = inFlight_.rbegin(); batch != inFlight_.rend(); ++batch)
        if (auto it = (*batch)->writes.find(key); it != (*batch)->writes.end())
            return &it->second;
    if (auto it = flushed_.find(key); it != flushed_.end())
        return &it->second;
    return nullptr;
}

// Waits for the batches under way but does not start a commit, so a value still in pending_ is not
// seen.
std::optional<std::string> SettingsStore::getFlushed(const std::string& key) {
    waitForWrites();
    if (auto it = flushed_.find(key); it != flushed_.end())
        return it->second;
    return std::nullopt;
}

// The fallback stands for an absent key only. A stored value that matches none of the words is
// judged by its leading number, which covers the "1" and "0" of setBool.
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
    // Clamps instead of wrapping: 3000000000 becomes 2147483647.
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
    // Seventeen significant digits bring every finite double back exactly; 0.1 is stored as
    // 0.10000000000000001.
    std::snprintf(text, sizeof text, "%.17g", value);
    setString(key, text);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    pending_[key] = value;
    // The key now holds a newer value, which a batch that fails later must not replace (see reap).
    repended_.erase(key);
    if (observer_)
        observer_(key, false);
}

// Inside a transaction this writes nothing and returns true; the outermost Transaction does the
// flush. Otherwise it blocks until all batches are done, and false may also stem from an earlier
// background batch.
bool SettingsStore::flush() {
    if (transactionDepth_ > 0)
        return true;
    // Called before startCommit, so whatever the observer sets now still joins this batch.
    if (observer_)
        observer_(std::string(), true);
    startCommit();
    return waitForWrites();
}

void SettingsStore::flushInBackground() {
    if (transactionDepth_ > 0)
        return;
    if (observer_)
        observer_(std::string(), true);
    startCommit();
    // Collects only what has already finished, without waiting.
    reap();
}

// Leaves pending_ empty on every path, which is why the marks in repended_, which speak of its
// entries, can go first.
void SettingsStore::startCommit() {
    repended_.clear();
    // A write of the value already stored (or on its way there) has nothing to commit. Should that
    // commit in flight fail, its value comes back to pending as any failed write does.
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Compares with the newest value on its way, not just the flushed one: with "5" flushed
        // and "6" in flight, setting "5" again must still be committed.
        const std::string* stored = valueWithoutPending(it->first);
        it = stored && *stored == it->second ? pending_.erase(it) : std::next(it);
    }
    if (pending_.empty())
        return;
    // In memory-only mode flushed_ itself is the store.
    if (!db_) {
        for (auto& [key, value] : pending_)
            flushed_[key] = std::move(value);
        pending_.clear();
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->writes.swap(pending_);
    // Stays listed here until reap, so reads still find the values while the writer works on them.
    inFlight_.push_back(batch);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The writer starts with the first batch. stopWriter_ is still set after an earlier
        // closeDb and would otherwise end the new thread once its queue is empty.
        if (!writer_.joinable()) {
            stopWriter_ = false;
            writer_ = std::thread([this] { writerLoop(); });
        }
        queue_.push_back(std::move(batch));
    }
    wake_.notify_one();
}

bool SettingsStore::waitForWrites() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        finished_.wait(lock, [this] {
            return std::all_of(inFlight_.begin(), inFlight_.end(), [](const auto& b) { return b->done; });
        });
    }
    reap();
    // Reports a failure once and then forgets it, so the next wait starts afresh.
    return !std::exchange(failedSinceWait_, false);
}

bool SettingsStore::reap() {
    std::vector<std::shared_ptr<Batch>> finished;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stops at the first unfinished batch. Taking them oldest first lets the newer value of a
        // key win in flushed_.
        while (!inFlight_.empty() && inFlight_.front()->done) {
            finished.push_back(std::move(inFlight_.front()));
            inFlight_.pop_front();
        }
        // Writing may be tried again only when no batch queued behind the failed one is left.
        if (inFlight_.empty())
            skipQueued_ = false;
    }
    bool ok = true;
    for (const std::shared_ptr<Batch>& batch : finished) {
        if (batch->ok) {
            for (auto& [key, value] : batch->writes)
                flushed_[key] = std::move(value);
            if (std::exchange(failureSaid_, false))
                log(LogLevel::Info, kTag, "settings saved again");
            continue;
        }
        failedSinceWait_ = true;
        // A store that cannot be written (a read-only or full disk) fails at every save: said once.
        if (!std::exchange(failureSaid_, true))
            log(LogLevel::Error, kTag,
                "could not save settings (" + batch->error + "); will retry at each save");
        ok = false;
        // Back to pending under what was written since (newer), over what an earlier failed commit
        // put back (older).
        for (auto& [key, value] : batch->writes) {
            // Suppose a=1 and then a=2 fail in two batches: the first puts back 1 and marks it,
            // the second replaces it with 2. Had a=3 been set meanwhile, its mark would be gone
            // and 3 would stay.
            if (pending_.count(key) && !repended_.count(key))
                continue;
            pending_[key] = std::move(value);
            repended_.insert(key);
        }
    }
    return ok;
}

void SettingsStore::writerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A stop request alone does not end the loop while batches are queued, so closing still
        // commits them.
        wake_.wait(lock, [this] { return stopWriter_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        std::shared_ptr<Batch> batch = std::move(queue_.front());
        queue_.pop_front();
        const bool skip = skipQueued_;
        // The commit runs unlocked, so callers can queue more batches during a slow disk write.
        lock.unlock();
        std::string error = "an earlier save failed";
        const bool ok = !skip && commit(*batch, error);
        lock.lock();
        batch->ok = ok;
        batch->error = std::move(error);
        batch->done = true;
        // Batches queued behind a failed one are skipped, so later writes never reach the file
        // ahead of earlier ones.
        if (!ok)
            skipQueued_ = true;
        finished_.notify_all();
    }
}

bool SettingsStore::failingWrite() {
    std::function<bool()> action;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counts down per call: with 3 set, two calls return false and the third fires, after
        // which the count rests at 0 and the hook is off.
        if (faultAt_ <= 0 || --faultAt_ > 0)
            return false;
        action = std::move(faultAction_);
        faultAction_ = nullptr;
    }
    // Runs outside the lock, so the action may block or take the mutex itself. Without an action
    // the write fails; with one, its result decides.
    return !action || action();
}

void SettingsStore::hookWriteForTest(int n, std::function<bool()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    faultAt_ = n;
    faultAction_ = std::move(action);
}

// On the writer thread.
bool SettingsStore::commit(const Batch& batch, std::string& error) {
    bool injected = false;
    // Asked once per key and once before COMMIT: for a batch of two keys the third call is the
    // commit. The flag keeps an injected failure apart from a real one.
    auto fails = [&] { return injected = injected || failingWrite(); };
    sqlite3_stmt* stmt = nullptr;
    bool ok = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1,
                                 &stmt, nullptr) == SQLITE_OK;
    for (auto it = batch.writes.begin(); ok && it != batch.writes.end(); ++it) {
        // data() of an empty string is a valid pointer, so empty values store as empty blobs.
        ok =
            !fails() &&
            sqlite3_bind_blob(stmt, 1, it->first.data(), int(it->first.size()), SQLITE_STATIC) == SQLITE_OK &&
            sqlite3_bind_blob(stmt, 2, it->second.data(), int(it->second.size()), SQLITE_STATIC) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_DONE;
        // A statement must be reset before it can be bound again for the next key.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    ok = ok && !fails() && exec(db_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        // Read before ROLLBACK, which would replace the message.
        error = injected ? std::string("disk write failed") : std::string(sqlite3_errmsg(db_));
        exec(db_, "ROLLBACK");
    }
    return ok;
}

// Transactions nest, and the outermost one's mode decides how the final flush is done.
SettingsStore::Transaction::Transaction(SettingsStore& store, Mode mode) : store_(store), mode_(mode) {
    if (store_.transactionDepth_++ == 0)
        store_.transactionInBackground_ = mode_ == Mode::Background;
}

SettingsStore::Transaction::~Transaction() {
    // The depth has to drop before the flush, since flush and flushInBackground do nothing while
    // it is above zero.
    if (--store_.transactionDepth_ > 0 || store_.pending_.empty())
        return;
    if (store_.transactionInBackground_)
        store_.flushInBackground();
    else
        store_.flush();
}

// Lays the layers over each other from oldest to newest, so the result matches what getRaw gives
// for each key, sorted by key.
std::vector<std::pair<std::string, std::string>> SettingsStore::entries() const {
    std::map<std::string, std::string> all = flushed_;
    for (const std::shared_ptr<Batch>& batch : inFlight_)
        for (const auto& [key, value] : batch->writes)
            all[key] = value;
    for (const auto& [key, value] : pending_)
        all[key] = value;
    return {all.begin(), all.end()};
}

} // namespace engine
