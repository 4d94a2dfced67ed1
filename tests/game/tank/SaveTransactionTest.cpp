// A tank's save and the other changes of many keys as single commits on a settings file: a kill at any
// write of a save leaves the save before or the save after, whole; the autosave's commit is written
// while the frames go on; and the quit path finds the tank while its autosave runs.

#include "SaveTankSupport.h"
#include "engine/DataPackTestSupport.h"

#include "game/foundation/RunningPlay.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Opens a second store on the folder, so the result is what the file holds and not what the shared
// store has in memory.
Entries entriesOn(const std::string& dir) {
    SettingsStore store;
    store.open(dir);
    return store.entries();
}

// A copy of the settings file of `from` in a new folder `to`.
void copyStore(const std::string& from, const std::string& to) {
    // The shared store must be closed before its file is copied, or entries it has not yet written
    // would be missing from the copy.
    fs::create_directories(to);
    fs::copy_file(fs::path(from) / SettingsStore::kFileName, fs::path(to) / SettingsStore::kFileName,
                  fs::copy_options::overwrite_existing);
}

class SaveTransactionTest : public SaveTankTest {
  protected:
    // Three guppies, a coin and 345 money are enough for several keys to change in one save. The
    // guppy at x 350 is the one the autosave test looks for in the reopened file.
    SaveTank* tankWithThreeGuppiesAndCoins() {
        SaveTank* tank = enter(GameTypeAdventure);
        tank->school().clear();
        for (float x : {150.0f, 350.0f, 550.0f}) {
            GubiFishSetup setup;
            setup.position = {x, 200};
            tank->addGuppy(setup);
        }
        tank->createCoin(CoinTypeSilver, {320, 300}, false, false, false, true, false);
        tank->getTopMenuPanel()->setBeginMoney(345);
        return tank;
    }
    testsupport::TempDir dir;
};

// The finished old and new saves are made first. Then the same save is repeated from the old file
// and killed at its 1st, 2nd, 3rd write and so on, until one run gets through.
TEST_F(SaveTransactionTest, AKillAtEachWriteOfASaveLeavesTheOldSaveOrTheNewOneWhole) {
    SettingsStore& store = SettingsStore::instance();
    const std::string oldDir = dir.path() + "/old", newDir = dir.path() + "/new";
    ASSERT_TRUE(store.open(oldDir));
    SaveTank* tank = tankWithThreeGuppiesAndCoins();
    tank->saveGameDataToLocal();
    store.close();
    const Entries oldSave = entriesOn(oldDir);

    // Play on: a guppy and a coin more, other money, time gone by.
    GubiFishSetup fourth;
    fourth.position = {650, 150};
    tank->addGuppy(fourth);
    tank->createCoin(CoinTypeGold, {520, 280}, false, false, false, true, false);
    tank->getTopMenuPanel()->setBeginMoney(1200);
    harness.stepFrames(30);
    // The new save starts from a copy of the old file, as each killed run does, so the run that is
    // not killed must end with the same entries.
    copyStore(oldDir, newDir);
    ASSERT_TRUE(store.open(newDir));
    tank->saveGameDataToLocal();
    store.close();
    const Entries newSave = entriesOn(newDir);
    ASSERT_NE(oldSave, newSave);

    int killed = 0;
    // The loop ends at the first n the save does not reach; 500 is only a limit for a save that
    // would never finish.
    for (int n = 1; n < 500; ++n) {
        const std::string run = dir.path() + "/kill" + std::to_string(n);
        copyStore(oldDir, run);
        // The child gets its own copy of the tank in memory, so each run saves exactly the same
        // state and the parent's tank stays as it was.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            store.open(run);
            // The process kills itself from inside write n with a signal that cannot be caught, so
            // no destructor or flush can complete the file.
            store.hookWriteForTest(n, [] { return raise(SIGKILL) == 0; });
            tank->saveGameDataToLocal();
            store.close();
            // Leaves without running the test framework's or the program's exit handlers, which
            // belong to the parent.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A normal exit means that the save needed fewer than n writes and was never killed.
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(entriesOn(run), newSave) << "a save that ran to its end";
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++killed;
        const Entries found = entriesOn(run);
        EXPECT_TRUE(found == oldSave || found == newSave)
            << "killed at write " << n << ": a mix of two saves";
    }
    // Each key the save changes is one write (a key it writes unchanged is none), the commit one more.
    const std::map<std::string, std::string> before(oldSave.begin(), oldSave.end());
    int changed = 0;
    for (const auto& [key, value] : newSave) {
        auto it = before.find(key);
        changed += it == before.end() || it->second != value ? 1 : 0;
    }
    EXPECT_GE(changed, 3) << "the guppies, the coins and the money";
    // With three changed keys there are four writes: runs 1 to 4 are killed and run 5 ends
    // normally. A higher count would mean that unchanged keys are written too or that the save is
    // split into several commits.
    EXPECT_EQ(killed, changed + 1);
}

TEST_F(SaveTransactionTest, EachChangeOfManyKeysIsOneCommit) {
    struct Case {
        const char* name;
        GameType type;
        std::function<void(SaveTank*)> change;
    };
    // The table's lambdas cannot capture a member by name, so the harness is given a local
    // reference.
    auto& h = harness;
    const std::vector<Case> cases = {
        {"autosave", GameTypeAdventure, [](SaveTank* t) { t->saveGameDataToLocal(); }},
        {"game over", GameTypeAdventure,
         [&h](SaveTank* t) {
             // An empty school is what makes the check end the game. The 0.3 s let what follows
             // happen while the commits are still counted.
             t->school().clear();
             t->checkIfGameOver();
             h.stepSeconds(0.3);
         }},
        {"clearing a mode", GameTypeChallenge,
         [](SaveTank*) { GameData::getInstance()->clearLastLocalGameConfigData(GameTypeChallenge); }},
        {"time up", GameTypeTimeTrial, [](SaveTank* t) { t->timeTrialTimeIsUp(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveTank* tank = enter(c.type);
        int commits = 0;
        // The observer hears of single writes and of flushes; only the flushes are added up.
        SettingsStore::instance().setObserver([&](const std::string&, bool isFlush) { commits += isFlush; });
        c.change(tank);
        // The observer refers to the local counter and must be removed before that counter goes
        // out of scope.
        SettingsStore::instance().setObserver(nullptr);
        EXPECT_EQ(commits, 1);
        EXPECT_FALSE(SettingsStore::instance().hasPendingWrites());
        tank->removeFromParent();
    }

    // A level's start: the fresh tank's restart and first save.
    GameData::getInstance()->clearLastLocalGameConfigData(GameTypeAdventure);
    int commits = 0;
    SettingsStore::instance().setObserver([&](const std::string&, bool isFlush) { commits += isFlush; });
    SaveTank* fresh = enter(GameTypeAdventure);
    SettingsStore::instance().setObserver(nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->saves, 1);
    EXPECT_EQ(commits, 1) << "a level's start";
}

TEST_F(SaveTransactionTest, TheAutosaveReturnsAndFramesGoOnWhileItsCommitIsStillBeingWritten) {
    SettingsStore& store = SettingsStore::instance();
    ASSERT_TRUE(store.open(dir.path()));
    SaveTank* tank = tankWithThreeGuppiesAndCoins();
    // Writes out what building the tank left pending, so that the first write the hook catches
    // belongs to the save below.
    store.flush();
    std::atomic<bool> release{false}, writing{false}, held{false};
    // Holds the writer until the test releases it, for 200 waits of 10 ms at most. If the frames
    // waited for the writer, this would run out after 2 s and set held, so the test fails instead
    // of hanging. The flags are atomic because they are shared between threads.
    store.hookWriteForTest(1, [&] {
        writing = true;
        for (int i = 0; i < 200 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        held = !release;
        return false;
    });
    harness.stepFrames(1);
    tank->saveGameDataToLocal();
    harness.stepFrames(30);
    // The writer may start late, so it gets up to 2 s before the check.
    for (int i = 0; i < 200 && !writing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(writing) << "the commit started";
    EXPECT_FALSE(held) << "the frames waited for the writer";
    EXPECT_EQ(GameData::getInstance()->getMoney(GameTypeAdventure), 345) << "reads see the save at once";
    // Must come before close, which waits for the commit and would otherwise sit out the hook's
    // time limit.
    release = true;
    store.close(); // waits for the commit
    SettingsStore reopened;
    reopened.open(dir.path());
    EXPECT_NE(reopened.getString("gubiFishesConfigAdventureType-V3").find("350.00,200.00"),
              std::string::npos);
}

TEST_F(SaveTransactionTest, TheQuitPathSavesTheTankOnlyWhileItsAutosaveRuns) {
    SaveTank* tank = enter(GameTypeTimeTrial);
    int saves = tank->saves;
    EXPECT_TRUE(RunningPlay::saveNow());
    // The expected count is raised here and kept, so the check after the end of the run shows that
    // no further save was made.
    EXPECT_EQ(tank->saves, ++saves);

    // The run ended: the cleared tank is not written back.
    tank->timeTrialTimeIsUp();
    EXPECT_FALSE(RunningPlay::saveNow());
    EXPECT_EQ(tank->saves, saves);
    // Ending the run emptied the saved texts; a save on quitting would bring the finished tank
    // back.
    EXPECT_EQ(GameData::getInstance()->getGubiFishesConfig(GameTypeTimeTrial), "");

    SaveTank* next = enter(GameTypeAdventure);
    // The extra reference keeps the tank alive once it has left the scene, so a tank that is
    // merely detached and one that is destroyed are checked separately.
    next->retain();
    next->removeFromParent();
    EXPECT_FALSE(RunningPlay::saveNow()) << "a tank off the scene";
    // Drops the last reference this test holds. The quit path must then find no tank instead of
    // reaching for the old one.
    next->release();
    EXPECT_FALSE(RunningPlay::saveNow()) << "a tank gone";
}

} // namespace
