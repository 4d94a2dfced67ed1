/*
 * Checks that a settings store keeps exactly what was flushed to its file, through reopening,
 * failed writes, killed processes and damaged files. The cases work in temporary folders and judge
 * the result by opening a fresh store on the same folder, since the writing store also answers
 * reads from its unsaved values. Crashes are staged by forking a child that dies by SIGKILL while
 * the parent inspects what is left. Failures are staged with hookWriteForTest, whose number picks
 * which of the coming file writes goes wrong. A batch of five keys counts as six writes: one per
 * key and then the commit.
 */
#include "DataPackTestSupport.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::SettingsStore;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// Names of the direct entries of the folder. They are sorted because directory iteration has no
// fixed order and callers compare the whole list.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Looks for the marker inside the name, so it matches whatever timestamp follows, as in
// "settings.sqlite3.corrupt-1700000000".
bool hasCorruptCopy(const std::string& dir) {
    for (const std::string& name : filesIn(dir))
        if (name.find(".corrupt-") != std::string::npos)
            return true;
    return false;
}

// Binary mode keeps the bytes as they are for exact comparison. A file that can't be opened reads
// as an empty string, so compare against non-empty contents.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `body` in a child process that must end by SIGKILL; fails the test otherwise.
template <class Body> void runChildKilledBySigkill(Body body) {
    // The ASSERT macros need a function returning void, and a failed one leaves only this helper,
    // not the test that called it.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Objects local to body are destroyed before the signal below, unless body itself dies
        // first. A store declared there therefore goes through its destructor, which must not
        // commit writes that were never flushed.
        body();
        raise(SIGKILL);
        // Reached only if raise fails. The child then exits normally, and the parent's WIFSIGNALED
        // check reports it.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(SettingsStoreTest, ByteCleanTypedValuesSurviveFlushAndReopen) {
    TempDir dir;
    // The explicit lengths matter: without them the strings would be cut at the first zero byte,
    // and the test would no longer cover embedded zeros.
    const std::string binaryKey("k\0\xff\x01", 4);
    const std::string binaryValue("\0\0v\x80\xfe\0", 6);
    const std::string longValue(100000, '\x7f');
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.filePath(), dir.path() + "/settings.sqlite3");
        store.setString(binaryKey, binaryValue);
        store.setString("empty", "");
        store.setString("long", longValue);
        store.setBool("flag", true);
        // The smallest int, written as a subtraction because 2147483648 doesn't fit an int
        // literal.
        store.setInt("int", -2147483647 - 1);
        // This is 2^53 + 1, which a double can't hold: a store that passed it through one would
        // give back 9007199254740992.
        store.setInt64("int64", 9007199254740993LL);
        // 0.1 has no exact binary form, so the exact comparison after reopening fails if the
        // stored form drops digits.
        store.setDouble("double", 0.1);
        store.setFloat("float", 2.5f);
        store.setString("text", "12abc");
        store.setString("word", "abc");

        EXPECT_TRUE(store.hasPendingWrites());
        EXPECT_EQ(store.getRaw(binaryKey), binaryValue) << "reads see pending writes";
        // getFlushed bypasses the pending writes that getRaw sees, so before the flush the two
        // disagree about the same key.
        EXPECT_EQ(store.getFlushed(binaryKey), std::nullopt) << "nothing is on disk before flush";
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasPendingWrites());
        EXPECT_EQ(store.getFlushed(binaryKey), binaryValue);
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    EXPECT_EQ(store.getString(binaryKey), binaryValue);
    EXPECT_EQ(store.getRaw("empty"), std::string()) << "an empty value is present, not absent";
    EXPECT_EQ(store.getString("long"), longValue);
    EXPECT_TRUE(store.getBool("flag"));
    EXPECT_EQ(store.getInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.getInt64("int64"), 9007199254740993LL);
    EXPECT_EQ(store.getDouble("double"), 0.1);
    EXPECT_EQ(store.getFloat("float"), 2.5f);
    EXPECT_EQ(store.getInt("text"), 12) << "leading digits";
    EXPECT_EQ(store.getInt("word", 7), 0) << "present but not a number reads 0, not the fallback";
    EXPECT_EQ(store.getInt("absent", 7), 7);
    EXPECT_EQ(store.getString("absent", "dflt"), "dflt");
    // Ten keys were set above. Reading "absent" with a fallback must not have created an eleventh.
    EXPECT_EQ(store.entries().size(), 10u);
}

TEST(SettingsStoreTest, KilledProcessKeepsExactlyWhatWasFlushed) {
    struct Case {
        bool flushSecondBatch;
        const char* expectedA;
        bool expectB;
    };
    // Unflushed, "a" stays at the "1" of the first flush and "b" doesn't exist; flushed, both
    // changes of the second batch are there.
    for (Case c : {Case{false, "1", false}, Case{true, "2", true}}) {
        SCOPED_TRACE(c.flushSecondBatch ? "killed after flush" : "killed before flush");
        TempDir dir;
        runChildKilledBySigkill([&] {
            SettingsStore store;
            store.open(dir.path());
            store.setString("a", "1");
            store.flush();
            store.setString("a", "2");
            store.setString("b", "new");
            if (c.flushSecondBatch)
                store.flush();
        });
        // Declared before the store so that it catches what open logs.
        LogCapture log;
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_EQ(store.getString("a"), c.expectedA);
        EXPECT_EQ(store.has("b"), c.expectB);
        EXPECT_TRUE(log.lines.empty()) << "the file must open cleanly";
        // A leftover side file or a ".corrupt-" copy would add a name to this list.
        EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"settings.sqlite3"});
    }
}

TEST(SettingsStoreTest, KillInTheMiddleOfFlushesNeverMixesOrDamages) {
    // The child commits batches of 40 keys that all hold the batch number; the parent kills it at
    // varying moments. Every reopen must see one whole batch.
    for (int delayMs : {0, 3, 11, 25, 60}) {
        SCOPED_TRACE(delayMs);
        TempDir dir;
        // The child sends one byte after its first flush. Without that signal the parent could
        // kill it before anything was committed, and the check for batch 1 or later would fail by
        // chance.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            SettingsStore store;
            store.open(dir.path());
            for (int batch = 1;; ++batch) {
                for (int k = 0; k < 40; ++k)
                    store.setInt("key" + std::to_string(k), batch);
                store.flush();
                if (batch == 1 && write(ready[1], "r", 1) != 1)
                    _exit(4);
            }
        }
        // The parent must drop its own write end: if the child dies early, read then returns 0 and
        // the assertion fails instead of blocking forever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);

        LogCapture log;
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        EXPECT_TRUE(log.lines.empty());
        EXPECT_FALSE(hasCorruptCopy(dir.path()));
        // Which batch survived depends on timing, so key0 sets the expected number and the other
        // 39 keys must match it. If key0 reads 7, a key reading 6 or 8 means a torn commit.
        int batch = store.getInt("key0");
        EXPECT_GE(batch, 1);
        for (int k = 1; k < 40; ++k)
            ASSERT_EQ(store.getInt("key" + std::to_string(k)), batch) << "key" << k;
    }
}

TEST(SettingsStoreTest, FileThatIsNotAStoreIsMovedAsideAndTheStoreStartsEmpty) {
    // The 16 bytes are the signature SQLite files start with, including its closing zero, followed
    // by filler up to 4096 bytes. This covers a file that looks right at the start but is garbage
    // after it.
    std::string junkPages = std::string("SQLite format 3\0", 16) + std::string(4080, '\xee');
    for (const std::string& contents : {std::string("plain text, not a database\n"), junkPages}) {
        TempDir dir;
        dir.write("settings.sqlite3", contents);
        // Pins the time that ends up in the name of the moved file, so the exact name can be
        // checked below.
        engine::Clock::instance().setFixedTime(1700000000);
        LogCapture log;
        SettingsStore store;
        EXPECT_TRUE(store.open(dir.path()));
        // The clock is a shared instance; left fixed, it would carry this time into later tests of
        // the same process.
        engine::Clock::instance().setFixedTime(std::nullopt);

        // ASSERT rather than EXPECT, because the next lines index the first entry.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].text.find("not a valid settings store"), std::string::npos);
        EXPECT_NE(log.lines[0].text.find("settings.sqlite3.corrupt-1700000000"), std::string::npos);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(readFile(dir.path() + "/settings.sqlite3.corrupt-1700000000"), contents)
            << "the damaged file is kept as it was";

        store.setString("after", "yes");
        ASSERT_TRUE(store.flush());
        // Opened while the first store is still alive, so the value must come from the file and
        // not from that store's memory.
        SettingsStore again;
        ASSERT_TRUE(again.open(dir.path()));
        EXPECT_EQ(again.getString("after"), "yes");
    }
}

TEST(SettingsStoreTest, UnreachableFolderFallsBackToMemory) {
    TempDir dir;
    // A regular file stands where the folder should be, so no database can be created beneath it.
    std::string notAFolder = dir.write("file", "x");
    LogCapture log;
    SettingsStore store;
    EXPECT_FALSE(store.open(notAFolder));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(store.isPersistent());
    store.setInt("n", 5);
    // In memory mode there is nothing to save, and flush still reports success, so callers needn't
    // treat this mode as a failed save.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.getInt("n"), 5);
    EXPECT_EQ(readFile(notAFolder), "x") << "a file in the way is never touched";
}

TEST(SettingsStoreTest, DefaultDataDirFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because later setenv calls may invalidate what getenv returned. After
    // this the two pointers serve only as flags for whether the variable was set.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    // An absolute XDG path wins; a relative one is ignored just like a missing one, and both fall
    // back to the folder under HOME.
    for (Case c : {Case{"/data", "/home/u", "/data/aquarium/"},
                   Case{"relative", "/home/u", "/home/u/.local/share/aquarium/"},
                   Case{nullptr, "/home/u", "/home/u/.local/share/aquarium/"}}) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(SettingsStore::defaultDataDir(), c.expected);
    }
    // A variable that was unset is unset again, not set to an empty string. The loop uses EXPECT,
    // so a mismatch there doesn't skip this restoring.
    oldXdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

// Keys "k0".."k4" all holding `value`; the whole batch as one map.
void writeBatch(SettingsStore& store, const std::string& value) {
    // Leaves the values pending; the caller decides how they are flushed.
    for (int k = 0; k < 5; ++k)
        store.setString("k" + std::to_string(k), value);
}

// Reads through a separate store, so it sees committed values and not the writer's pending ones. A
// key missing from the file shows as "-".
std::vector<std::string> batchOnDisk(const std::string& dir) {
    SettingsStore store;
    store.open(dir);
    std::vector<std::string> values;
    for (int k = 0; k < 5; ++k)
        values.push_back(store.getString("k" + std::to_string(k), "-"));
    return values;
}

TEST(SettingsStoreTest, TransactionCommitsOnceHoweverManyFlushesHappenInside) {
    for (auto mode : {SettingsStore::Transaction::Mode::Now, SettingsStore::Transaction::Mode::Background}) {
        SCOPED_TRACE(mode == SettingsStore::Transaction::Mode::Now ? "now" : "background");
        TempDir dir;
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        int commits = 0;
        // The flag adds 1 for a flush and 0 for other notifications, so commits counts flushes
        // alone.
        store.setObserver([&](const std::string&, bool isFlush) { commits += isFlush; });
        {
            SettingsStore::Transaction outer(store, mode);
            store.setString("k0", "a");
            // Inside a transaction flush reports success without committing, as the commit count
            // of 0 further down shows.
            EXPECT_TRUE(store.flush());
            {
                // Closing the inner transaction must not commit either; only the end of the outer
                // one does.
                SettingsStore::Transaction inner(store);
                store.setString("k1", "b");
                store.flush();
            }
            EXPECT_TRUE(store.inTransaction());
            EXPECT_EQ(commits, 0) << "nothing commits before the outermost transaction closes";
            EXPECT_EQ(store.getString("k1"), "b") << "reads see the open transaction's writes";
            EXPECT_EQ(batchOnDisk(dir.path())[0], "-");
        }
        // Checked before waitForWrites, so in background mode too the observer must have been told
        // by the time the outer transaction has closed.
        EXPECT_EQ(commits, 1);
        EXPECT_EQ(store.getString("k0"), "a") << "reads see a commit still being written";
        EXPECT_TRUE(store.waitForWrites());
        EXPECT_EQ(batchOnDisk(dir.path()), (std::vector<std::string>{"a", "b", "-", "-", "-"}));
    }
}

TEST(SettingsStoreTest, FailedWriteLeavesTheOldStateAndRetriesEverythingOnTheNextFlush) {
    // Five key writes and the commit: fail each in turn, waited for or in the background.
    for (bool background : {false, true}) {
        for (int n = 1; n <= 6; ++n) {
            SCOPED_TRACE(std::string(background ? "background" : "now") + ", write " + std::to_string(n));
            TempDir dir;
            SettingsStore store;
            ASSERT_TRUE(store.open(dir.path()));
            writeBatch(store, "old");
            ASSERT_TRUE(store.flush());
            LogCapture log;
            // With n = 3, two writes of the batch go through before the failure, yet the disk must
            // still show five "old" values. With n = 6 the keys are written and the commit itself
            // fails.
            store.hookWriteForTest(n);
            writeBatch(store, "new");
            if (background) {
                store.flushInBackground();
                // flushInBackground gives no result here, so the failure is learned from the wait.
                EXPECT_FALSE(store.waitForWrites());
            } else {
                EXPECT_FALSE(store.flush());
            }
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].text.find("could not save settings"), std::string::npos);
            EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "old"));
            EXPECT_TRUE(store.hasPendingWrites()) << "the writes wait for the next flush";
            EXPECT_EQ(store.getString("k3"), "new");
            // The hook fails one write and is then spent, so this flush succeeds with no new
            // values set.
            ASSERT_TRUE(store.flush());
            EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "new"));
        }
    }
}

TEST(SettingsStoreTest, AStoreThatFailsAtEverySaveSaysSoOnceUntilASaveSucceeds) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "now");
        TempDir dir;
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        LogCapture log;
        // Counts error lines alone, so messages of other levels don't disturb the totals.
        auto errors = [&] {
            return std::count_if(log.lines.begin(), log.lines.end(),
                                 [](const auto& line) { return line.level == engine::LogLevel::Error; });
        };
        auto failingSave = [&](const std::string& value) {
            // Armed anew for each save, since one arming covers a single failure.
            store.hookWriteForTest(1);
            writeBatch(store, value);
            if (background) {
                store.flushInBackground();
                return store.waitForWrites();
            }
            return store.flush();
        };
        for (int save = 0; save < 4; ++save)
            EXPECT_FALSE(failingSave("try" + std::to_string(save)));
        EXPECT_EQ(errors(), 1) << "a failing disk is said once, not at every autosave";
        // Saves what the last failed attempt left pending, "try3", and also ends the silence, so
        // the next failure is logged again.
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "try3"));
        EXPECT_FALSE(failingSave("later"));
        EXPECT_EQ(errors(), 2) << "a failure after a good save is said again";
    }
}

TEST(SettingsStoreTest, CommitsQueuedBehindAFailedOneComeBackInOrderAndCommitTogether) {
    TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    LogCapture log;
    // Hits the first write of the first commit. The second commit has no failure of its own and is
    // held back because of the one before it.
    store.hookWriteForTest(1);
    writeBatch(store, "first");
    store.setString("only-first", "1");
    store.flushInBackground();
    writeBatch(store, "second");
    store.flushInBackground();
    // Never flushed before the failure, so it is newer than both queued commits and must win over
    // them when they are put back.
    store.setString("k0", "third");
    EXPECT_FALSE(store.waitForWrites());
    EXPECT_EQ(log.lines.size(), 1u) << "one line for the failure";
    EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "-"))
        << "nothing after a failure commits alone";
    ASSERT_TRUE(store.flush());
    // Merged oldest to newest: k0 goes "first", "second", "third", while k1 to k4 stop at
    // "second".
    EXPECT_EQ(batchOnDisk(dir.path()),
              (std::vector<std::string>{"third", "second", "second", "second", "second"}));
    SettingsStore reopened;
    reopened.open(dir.path());
    // Set in the first commit and never overwritten, so it is lost if the second batch replaces
    // the failed one instead of merging with it.
    EXPECT_EQ(reopened.getString("only-first"), "1");
}

TEST(SettingsStoreTest, KillAtEachWriteOfACommitLeavesTheOldOrTheNewBatchWhole) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE("killed at write " + std::to_string(n));
        TempDir dir;
        runChildKilledBySigkill([&] {
            SettingsStore store;
            store.open(dir.path());
            writeBatch(store, "old");
            store.flush();
            // The callback runs in place of a plain failure and ends the process at write n, so
            // the return value is never used.
            store.hookWriteForTest(n, [] { return raise(SIGKILL) == 0; });
            writeBatch(store, "new");
            store.flushInBackground();
            store.waitForWrites();
        });
        LogCapture log;
        // Also proves that the hook fired: had it not, the helper would have killed the child
        // after a finished commit and the file would hold "new". At n = 6 the kill must come
        // before the commit takes effect.
        EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "old"));
        EXPECT_TRUE(log.lines.empty()) << "the file opens cleanly";
    }
}

TEST(SettingsStoreTest, RewritingStoredValuesWritesNothingWhileAChangeStillReachesTheDisk) {
    // The next file write fails, so a flush that writes anything says so.
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "now");
        TempDir dir;
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        writeBatch(store, "old");
        ASSERT_TRUE(store.flush());
        LogCapture log;
        // Stays armed until a file write happens. The unchanged batch must not use it up, and the
        // flush after the change to k2 then fails on it, which shows the hook was still waiting.
        store.hookWriteForTest(1);
        writeBatch(store, "old");
        if (background)
            store.flushInBackground();
        EXPECT_TRUE(background ? store.waitForWrites() : store.flush());
        EXPECT_FALSE(store.hasPendingWrites());
        EXPECT_TRUE(log.lines.empty());

        writeBatch(store, "old");
        store.setString("k2", "new");
        EXPECT_FALSE(store.flush()) << "the changed key is written";
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(batchOnDisk(dir.path()), (std::vector<std::string>{"old", "old", "new", "old", "old"}));
    }
}

TEST(SettingsStoreTest, RewritingAValueWhoseCommitFailsInFlightStillCommitsIt) {
    TempDir dir;
    SettingsStore store;
    ASSERT_TRUE(store.open(dir.path()));
    LogCapture log;
    store.hookWriteForTest(1);
    writeBatch(store, "new");
    store.flushInBackground();
    // These values match the commit in flight but not the disk. Dropping them as already stored
    // would be wrong, because that commit fails.
    writeBatch(store, "new"); // the same values, while their commit is still on its way
    // Reports the failure of the earlier commit; the values remain pending for the flush that
    // follows.
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "-"));
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "new"));
}

TEST(SettingsStoreTest, CloseWaitsForTheCommitsInTheBackground) {
    TempDir dir;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(dir.path()));
        // Queues commits without waiting, so some may still be unwritten when close is called. It
        // must finish them in order, leaving the last round, "19", on disk.
        for (int round = 0; round < 20; ++round) {
            writeBatch(store, std::to_string(round));
            store.flushInBackground();
        }
        store.close();
        EXPECT_FALSE(store.isPersistent());
    }
    EXPECT_EQ(batchOnDisk(dir.path()), std::vector<std::string>(5, "19"));
}

} // namespace
