#pragma once
// The key-value settings store: one SQLite file "settings.sqlite3" in the data folder, one table of
// (key BLOB, value BLOB). Keys and values are byte strings; numbers are kept as decimal text and flags as
// "1" or "0", so any entry reads back as any type (a text that is not a number reads as its leading
// digits, else 0).
//
// Writes go to memory and reads see them at once; flush() commits every pending write in one
// transaction (rollback journal, synchronous=FULL), so a crash or a kill at any moment leaves either the
// old or the new state on disk. A file that is not a valid store is moved aside as
// "settings.sqlite3.corrupt-<unix time>" with one log line and the store starts empty.
//
// Where it lives: the program passes --data-dir, else defaultDataDir(). Before open() (and after
// openInMemory()) the store works in memory only: nothing reaches a file. Tests use openInMemory() for
// a fresh store, or open() on a temporary folder to exercise the file.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class SettingsStore {
  public:
    static constexpr const char* kFileName = "settings.sqlite3";

    // The one store of the program; it starts in memory.
    static SettingsStore& instance();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_DATA_HOME/aquarium/ when that variable holds an absolute path, else
    // $HOME/.local/share/aquarium/ (the home folder from the password database when HOME is unset).
    static std::string defaultDataDir();

    // Closes the current store (flushing it), then opens <dataDir>/settings.sqlite3, creating the folder
    // and the file as needed. False, with one log line, when the file cannot be opened or created: the
    // store then goes on in memory. A corrupt file is moved aside and a fresh one made (true).
    bool open(const std::string& dataDir);
    // Closes the current store (flushing it) and starts an empty one with no file.
    void openInMemory();
    // Flushes and closes; the store is then empty and in memory.
    void close();
    bool isPersistent() const { return db_ != nullptr; }
    // The file in use; empty in memory.
    const std::string& filePath() const { return path_; }
    // Changes whenever another store is opened (or this one closed), so that readers caching a value
    // derived from the store know to read it again.
    uint64_t generation() const { return generation_; }

    // Typed reads; `fallback` when the key is absent.
    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    int64_t getInt64(const std::string& key, int64_t fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0.0) const;
    float getFloat(const std::string& key, float fallback = 0.0f) const;
    std::string getString(const std::string& key, const std::string& fallback = std::string()) const;
    // The bytes under the key as written (pending or flushed); nullopt when absent.
    std::optional<std::string> getRaw(const std::string& key) const;
    bool has(const std::string& key) const { return getRaw(key).has_value(); }

    // Writes stay pending until flush().
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, int64_t value);
    void setDouble(const std::string& key, double value);
    void setFloat(const std::string& key, float value) { setDouble(key, double{value}); }
    void setString(const std::string& key, const std::string& value);

    // Commits every pending write in one transaction. True when done (or nothing was pending); on
    // failure one log line, and the writes stay pending for the next flush. In memory the pending
    // writes simply become the flushed state.
    bool flush();
    bool hasPendingWrites() const { return !pending_.empty(); }
    // Drops the pending writes (what a kill before flush would lose).
    void discardPendingWrites() { pending_.clear(); }

    // The flushed value under the key, ignoring pending writes (on disk once the store has a file).
    std::optional<std::string> getFlushed(const std::string& key) const;
    // Every entry as reads see it (flushed overlaid with pending), in key order.
    std::vector<std::pair<std::string, std::string>> entries() const;

    // Sees each write (key, false) and each flush call ("", true) as it happens; for tests that check
    // the order of writes. Null removes it.
    using Observer = std::function<void(const std::string& key, bool isFlush)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    bool openFile(const std::string& path);
    bool loadAll();
    void closeDb();
    void moveCorruptAside();

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, std::string> flushed_;
    std::map<std::string, std::string> pending_;
    Observer observer_;
    uint64_t generation_ = 0;
};

} // namespace engine
