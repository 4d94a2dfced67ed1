// One frame of a running play tank: the hub's fifteen update steps and named timers, 200 guppies steered
// toward 100 falling pellets, 50 falling coins in the hub's coin list, 3 monsters hunting, the actions
// that move them, their touch listeners and the headless drawing visit. Every 4 s of play the tank is
// topped up again outside the measured time, so the figure stays that of a full tank. The tank never
// ends: rows without guppies time a running tank, not a game over. With the fifth argument 1, the nine
// pets of the game swim, count and collect in it too; with 2, the fighters Itchy, Gash and Rufus join them;
// with 3, the feeding, floor and guardian pets swim in place of the nine; with 4, the six fighters (Itchy,
// Gash, Rufus, Stanley, Walter and Amp) swim alone, Stanley throwing its balls at the monsters.
// The sixth argument adds that many special fish (carnivores, beetle munchers and ultravores in turn) and
// half as many star catchers and crunchers. With the seventh argument 1 the tank is the sandbox tank (its
// food-need counts every 0.35 s over all of them, its own clock).
//
// The autosave frame: the same full tank saved on a settings file, timed as the frame that saves (its
// steps plus the save) and the frames that follow it while the save is written.

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/creatures/FishTestSupport.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

class BenchTank : public BaseGameLayer {
  public:
    static BenchTank* create(GameType type = GameTypeAdventure) {
        auto* tank = new BenchTank();
        tank->gameType = type;
        if (tank->init()) {
            tank->autorelease();
            return tank;
        }
        delete tank;
        return nullptr;
    }
    int getMoney() const override { return 1000000; }
    void checkIfGameOver() override {}

    // Replaces the tank's monsters by `count` fresh ones of the first kinds, spread over the water.
    void refillMonsters(size_t count) {
        monsterWatch().clear();
        const MonsterType kinds[] = {MonsterTypeSylvester, MonsterTypeBalrog, MonsterTypeGus};
        while (monsterWatch().monsters().size() < count) {
            const size_t n = monsterWatch().monsters().size();
            MonsterBaseSprite* monster = MonsterCreater::create(kinds[n % 3], DirectionRight, 1000, 0, 0, 0,
                                                                MonsterStateNormal, false);
            monster->setPosition(150.0f + 250.0f * float(n), 200.0f);
            monsterWatch().addRestoredMonster(monster);
        }
    }

    // Replaces the tank's guppies by `count` fresh small ones spread over the water.
    void refillGuppies(size_t count) {
        school().clear();
        Random& random = Random::instance();
        while (school().guppies().size() < count) {
            GubiFishSetup setup;
            setup.position = {40.0f + float(random.next() % 720), 60.0f + float(random.next() % 280)};
            school().addGuppy(GubiFish::createWithSetup(setup));
        }
    }

    // Adds `count` special fish over the water and half as many star catchers and crunchers on the
    // bottom (after refillGuppies, which empties every list).
    void addOtherFishes(size_t count) {
        Random& random = Random::instance();
        const int kinds[] = {FishGeneralTypeCarnivore, FishGeneralTypeBeetleMuncher,
                             FishGeneralTypeUltravore};
        for (size_t i = 0; i < count; ++i) {
            SpecialFishSetup setup;
            setup.position = {60.0f + float(random.next() % 680), 80.0f + float(random.next() % 260)};
            setup.stateTimer = 10 + long(random.next() % 20);
            school().addSpecialFish(SpecialFishCreater::createFromLocalConfig(kinds[i % 3], setup));
        }
        for (size_t i = 0; i < count / 2; ++i) {
            StarCatcherSetup star;
            star.atBottom = true;
            StarCatcherFish* catcher = StarCatcherFish::create(star);
            catcher->setPosition(40.0f + float(random.next() % 720), 45);
            school().addStarCatcher(catcher);
            GuppyCruncherSetup crunch;
            crunch.atBottom = true;
            crunch.hungerCounter = long(random.next() % 15);
            GuppyCruncherFish* cruncher = GuppyCruncherFish::create(crunch);
            cruncher->setPosition(40.0f + float(random.next() % 720), 50);
            school().addGuppyCruncher(cruncher);
        }
    }

    // Replaces the tank's coins by `count` fresh ones falling from the upper water.
    void refillCoins(size_t count) {
        money().clearCoins();
        Random& random = Random::instance();
        while (money().coins().size() < count) {
            const CoinType type = CoinType(random.next() % 3);
            const float x = 20.0f + float(random.next() % 760);
            const float y = 300.0f + float(random.next() % 60);
            createCoin(type, {x, y}, false, false, false, true, false);
        }
    }
};

void addAnimation(const std::string& name, int frames) {
    std::vector<SpriteFrame*> list;
    for (int i = 1; i <= frames; ++i)
        list.push_back(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name + "-" +
                                                                                std::to_string(i) + ".png"));
    AnimationCache::instance().addAnimation(Animation::createWithSpriteFrames(list, 0.1f), name);
}

// Tops the tank up to `count` pellets spread over the water, high enough to fall for several seconds.
void fillPellets(FoodManager* food, size_t count) {
    food->earseTheRemoveableFoodFromVector();
    Random& random = Random::instance();
    while (food->getFoodSpriteVec().size() < count)
        food->addFood({20.0f + float(random.next() % 760), 300.0f + float(random.next() % 60)}, FoodTypeSmall,
                      false, false, DirectionRight);
}

void BM_TankFrame(benchmark::State& state) {
    TestHarness harness;
    SettingsStore::instance().openInMemory();
    GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
    for (const char* name : {"small-food", "medium-food", "large-food"})
        addAnimation(name, 10);
    fishtest::registerGuppyArt();
    fishtest::registerOtherFishArt();
    for (const char* name : {PET_SNAIL_CRAWL,
                             PET_SNAIL_TURNAROUND,
                             PET_CLYDE_SWIMMING,
                             PET_SEYMOUR_SWIMMING,
                             PET_SEYMOUR_TURNAROUND,
                             PET_VERT_SWIMMING,
                             PET_VERT_TURNAROUND,
                             PET_SHRAPNEL_SWIMMING,
                             PET_SHRAPNEL_TURNAROUND,
                             PET_NOSTRADAMUS_SWIMMING,
                             PET_NOSTRADAMUS_TURNAROUND,
                             PET_BRINKLEY_SWIMMING,
                             PET_BRINKLEY_TURNAROUND,
                             PET_NIKO_BREATHE,
                             PET_NIKO_OPEN_WITH_PEARL,
                             PET_NIKO_CLOSE_NO_PEARL,
                             PET_PRESDO_SWIMMING,
                             PET_PRESDO_TURNAROUND,
                             PET_ITCHY_SWIMMING,
                             PET_ITCHY_TURNAROUND,
                             PET_GASH_SWIMMING,
                             PET_GASH_TURNAROUND,
                             PET_GASH_ATTACKING,
                             PET_RUFUS_SWIMMING,
                             PET_RUFUS_ATTACKING,
                             PET_ZORF_SWIMMING,
                             PET_ZORF_TURNAROUND,
                             PET_ZORF_FEEDING,
                             PET_MERYL_SWIMMING,
                             PET_MERYL_TURNAROUND,
                             PET_MERYL_SINGING,
                             PET_PREGO_SWIMMING,
                             PET_PREGO_TURNAROUND,
                             PET_PREGO_BABYING,
                             PET_PREGO_BABYED,
                             PET_NIMBUS_SWIMMING,
                             PET_NIMBUS_TURNAROUND,
                             PET_RHUBARB_MOVING,
                             PET_RHUBARB_DRIVING,
                             PET_WADSWORTH_SWIMMING,
                             PET_WADSWORTH_TURNAROUND,
                             PET_WADSWORTH_OPENMOUTH,
                             PET_WADSWORTH_CLOSEMOUTH,
                             PET_GUMBO_NORMAL_MOVING,
                             PET_GUMBO_NORMAL_TURNAROUND,
                             PET_GUMBO_LIGHTING_MOVING,
                             PET_GUMBO_LIGHTING_TURNAROUND,
                             PET_ANGIE_SWIMMING,
                             PET_ANGIE_TURNAROUND,
                             PET_BLIP_MOVING,
                             PET_BLIP_TURNAROUND,
                             PET_STANLEY_NORMAL_SWIMMING,
                             PET_STANLEY_NORMAL_TURNAROUND,
                             PET_STANLEY_ATTACK_SWIMMING,
                             PET_STANLEY_ATTACK_TURNAROUND,
                             PET_STANLEY_TURN_TO_ATTACK,
                             PET_STANLEY_FIRE_BALL,
                             PET_WALTER_SWIMMING,
                             PET_WALTER_TURNAROUND,
                             PET_WALTER_FIRE_FIST,
                             SPRINGF_FIST,
                             PET_AMP_SWIMMING,
                             PET_AMP_TURNAROUND})
        addAnimation(name, 10);
    GameData::getInstance()->saveAdventureModePickedPetsConfig(
        state.range(4) == 4   ? "Itchy|Gash|Rufus|Stanley|Walter|Amp"
        : state.range(4) == 3 ? "Zorf|Meryl|Prego|Nimbus|Rhubarb|Wadsworth|Gumbo|Angie|Blip"
        : state.range(4) == 2
            ? "Snail|Niko|Clyde|Vert|Seymour|Shrapnel|Presdo|Brinkley|Nostradamus|Itchy|Gash|Rufus"
        : state.range(4) ? "Snail|Niko|Clyde|Vert|Seymour|Shrapnel|Presdo|Brinkley|Nostradamus"
                         : "");
    Scene* scene = harness.runEmptyScene();
    BenchTank* tank = BenchTank::create(state.range(6) ? GameTypeVirtualTank : GameTypeAdventure);
    scene->addChild(tank);
    tank->isMonsterAllowed = true;
    tank->showPetsFromPickedConfig();
    FoodManager* food = tank->getFoodManager();
    const size_t pellets = size_t(state.range(0));
    const size_t coins = size_t(state.range(1));
    const size_t guppies = size_t(state.range(2));
    const size_t monsters = size_t(state.range(3));
    const size_t others = size_t(state.range(5));
    fillPellets(food, pellets);
    tank->refillCoins(coins);
    tank->refillGuppies(guppies);
    tank->addOtherFishes(others);
    tank->refillMonsters(monsters);
    int frame = 0;
    for (auto _ : state) {
        harness.stepFrames(1);
        if (++frame % 240 == 0) {
            state.PauseTiming();
            fillPellets(food, pellets);
            tank->refillCoins(coins);
            tank->refillGuppies(guppies);
            tank->addOtherFishes(others);
            tank->refillMonsters(monsters);
            state.ResumeTiming();
        }
    }
    state.counters["pellets"] = double(food->getFoodSpriteVec().size());
    state.counters["coins"] = double(tank->getCoins().size());
    state.counters["guppies"] = double(tank->getGubiFishes().size());
    state.counters["monsters"] = double(tank->getMonsters().size());
    state.counters["other_fish"] =
        double(tank->school().getAllFishesVector().size() - tank->getGubiFishes().size());
    state.counters["running"] = tank->isRunning();
    state.counters["pets"] = double(tank->pets().allPets().size());
}

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_AutosaveFrame(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("aquarium-bench-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    TestHarness harness;
    SettingsStore& store = SettingsStore::instance();
    store.open(dir.string());
    GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
    for (const char* name : {"small-food", "medium-food", "large-food"})
        addAnimation(name, 10);
    fishtest::registerGuppyArt();
    Scene* scene = harness.runEmptyScene();
    BenchTank* tank = BenchTank::create();
    scene->addChild(tank);
    fillPellets(tank->getFoodManager(), 100);
    tank->refillCoins(50);
    tank->refillGuppies(200);
    tank->saveGameDataToLocal();
    store.flush();
    double worstSaveFrame = 0, worstNextFrame = 0;
    int saves = 0, framesOver4ms = 0;
    for (auto _ : state) {
        if (++saves % 60 == 0) {
            fillPellets(tank->getFoodManager(), 100);
            tank->refillCoins(50);
            tank->refillGuppies(200);
        }
        auto start = std::chrono::steady_clock::now();
        harness.stepFrames(1);
        tank->saveGameDataToLocal();
        const double saveFrame = millisecondsSince(start);
        state.SetIterationTime(saveFrame / 1000.0);
        worstSaveFrame = std::max(worstSaveFrame, saveFrame);
        framesOver4ms += saveFrame > 4.0;
        for (int i = 0; i < 3; ++i) {
            start = std::chrono::steady_clock::now();
            harness.stepFrames(1);
            const double frame = millisecondsSince(start);
            worstNextFrame = std::max(worstNextFrame, frame);
            framesOver4ms += frame > 4.0;
        }
        store.flush();
    }
    state.counters["worst_save_frame_ms"] = worstSaveFrame;
    state.counters["worst_next_frame_ms"] = worstNextFrame;
    state.counters["frames_over_4ms"] = framesOver4ms;
    store.openInMemory();
    fs::remove_all(dir);
}

} // namespace

BENCHMARK(BM_AutosaveFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_TankFrame)
    ->Args({0, 0, 0, 0, 0, 0, 0})
    ->Args({100, 50, 0, 0, 0, 0, 0})
    ->Args({100, 50, 200, 0, 0, 0, 0})
    ->Args({100, 50, 200, 3, 0, 0, 0})
    ->Args({100, 50, 200, 3, 1, 0, 0})
    ->Args({100, 50, 200, 3, 3, 0, 0})
    ->Args({100, 50, 200, 3, 2, 0, 0})
    ->Args({100, 50, 200, 3, 4, 0, 0})
    ->Args({100, 50, 200, 3, 0, 20, 0})
    ->Args({100, 50, 200, 3, 0, 20, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
