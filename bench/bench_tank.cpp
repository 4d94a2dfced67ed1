// One frame of a running play tank: the hub's fifteen update steps and named timers over a food manager
// with 100 falling pellets, the actions that move them, and the headless drawing visit. Coins and fish
// join the tank's lists as their kinds land; until then they are absent from this figure.

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/foundation/GameData.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class BenchTank : public BaseGameLayer {
  public:
    static BenchTank* create() {
        auto* tank = new BenchTank();
        tank->gameType = GameTypeAdventure;
        if (tank->init()) {
            tank->autorelease();
            return tank;
        }
        delete tank;
        return nullptr;
    }
    int getMoney() const override { return 1000000; }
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
    Scene* scene = harness.runEmptyScene();
    BenchTank* tank = BenchTank::create();
    scene->addChild(tank);
    tank->isMonsterAllowed = true;
    FoodManager* food = tank->getFoodManager();
    const size_t pellets = size_t(state.range(0));
    fillPellets(food, pellets);
    int frame = 0;
    for (auto _ : state) {
        harness.stepFrames(1);
        if (++frame % 240 == 0) {
            state.PauseTiming();
            fillPellets(food, pellets);
            state.ResumeTiming();
        }
    }
    state.counters["pellets"] = double(food->getFoodSpriteVec().size());
}

} // namespace

BENCHMARK(BM_TankFrame)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
