#pragma once
// The key-value settings store: one SQLite file "settings.sqlite3" in the data folder, one table of
// (key BLOB, value BLOB). Keys and values are byte strings; numbers are kept as decimal text and flags as
// "1" or "0", so any entry reads back as any type (a text that is not a number reads as its leading
// digits, else 0).
//
// Writes go to memory and reads see them at once; flush() commits every pending write that changes a
// value in one transaction (rollback journal, synchronous=FULL), so a crash or a kill at any moment leaves
// either the old or the new state on disk. A Transaction groups the writes of one change (a tank's save, a
// level's start) into one commit however many flushes happen inside it. Commits run on the store's writer
// thread: flush() waits for its own, flushInBackground() returns at once, and close() waits for all. A
// file that is not a valid store is moved aside as "settings.sqlite3.corrupt-<unix time>" with one log
// line and the store starts empty.
//
// Where it lives: the program passes --data-dir, else defaultDataDir(). Before open() (and after
// openInMemory()) the store works in memory only: nothing reaches a file. Tests use openInMemory() for
// a fresh store, or open() on a temporary folder to exercise the file.
//
// Main thread only (the writer thread is the store's own).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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

    // Commits every pending write in one transaction and waits until it (and every commit handed over
    // before it) is on disk. True when done (or nothing pending changed a value); on failure the writes
    // stay pending for the next flush, and one log line says so (once: the failures that follow are
    // silent until a commit succeeds again). In memory the pending writes simply become the flushed
    // state. Inside a Transaction it only asks for the commit at the transaction's end (true).
    bool flush();
    // The same commit, handed to the writer thread without waiting; reads see the writes meanwhile
    // and commits keep the order they were handed over in. A failed one is logged when the store next
    // looks (any flush, wait or close) and its writes are pending again.
    void flushInBackground();
    // Waits for every commit handed over; false when one failed since the last wait (its writes are
    // pending again).
    bool waitForWrites();
    // Writes not yet handed over for a commit.
    bool hasPendingWrites() const { return !pending_.empty(); }
    // Drops the pending writes (what a kill before flush would lose).
    void discardPendingWrites() { pending_.clear(); }

    // One commit for every write made while it is open: flushes inside it are held back, and when the
    // outermost one closes every pending write commits as one transaction, waited for (Now) or handed
    // to the writer thread (Background). Transactions nest; the outermost one's mode counts.
    class Transaction {
      public:
        enum class Mode { Now, Background };
        explicit Transaction(SettingsStore& store, Mode mode = Mode::Now);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        SettingsStore& store_;
        Mode mode_;
    };
    bool inTransaction() const { return transactionDepth_ > 0; }

    // The flushed value under the key, ignoring pending writes (on disk once the store has a file:
    // waits for the commits handed over).
    std::optional<std::string> getFlushed(const std::string& key);
    // Every entry as reads see it (flushed overlaid with pending), in key order.
    std::vector<std::pair<std::string, std::string>> entries() const;

    // Sees each write (key, false) and each flush call ("", true) as it happens; for tests that check
    // the order of writes. Null removes it.
    // Inside a transaction only the commit at its end counts as a flush.
    using Observer = std::function<void(const std::string& key, bool isFlush)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

    // Test hook: file writes are counted from 1 (each key written, then the commit of its
    // transaction); before the `n`-th from now `action` runs on the writer thread, and the write fails
    // as a disk error would when it returns true (or when there is no action). n = 0 removes the hook.
    void hookWriteForTest(int n, std::function<bool()> action = {});

  private:
    // One commit handed to the writer thread; its writes never change once handed over.
    struct Batch {
        std::map<std::string, std::string> writes;
        bool done = false; // under mutex_
        bool ok = false;
        std::string error;
    };

    // What reads see under the key once the pending writes are set aside (the newest commit in
    // flight, else the flushed state); null when absent.
    const std::string* valueWithoutPending(const std::string& key) const;
    bool openFile(const std::string& path);
    bool loadAll();
    void closeDb();
    void moveCorruptAside();
    void startCommit();
    // Takes the finished commits in order: into the flushed state, or back to pending when failed.
    // False when one failed.
    bool reap();
    void writerLoop();
    bool commit(const Batch& batch, std::string& error);
    bool failingWrite();

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, std::string> flushed_;
    std::map<std::string, std::string> pending_;
    // Handed over and not yet reaped, oldest first; reads look here between pending_ and flushed_.
    std::deque<std::shared_ptr<Batch>> inFlight_;
    Observer observer_;
    uint64_t generation_ = 0;
    int transactionDepth_ = 0;
    bool transactionInBackground_ = false;
    bool failedSinceWait_ = false;
    bool failureSaid_ = false; // a failed commit was logged and none has succeeded since
    // Pending keys whose value a failed commit put back.
    std::set<std::string> repended_;

    // Shared with the writer thread.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Batch>> queue_;
    bool stopWriter_ = false;
    bool skipQueued_ = false; // after a failed commit: later ones fail unseen until reaped
    std::thread writer_;
    int faultAt_ = 0;
    std::function<bool()> faultAction_;
};

} // namespace engine
