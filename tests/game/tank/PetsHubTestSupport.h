#pragma once
// What the hub tests of the pets share: a play tank that runs empty (no starting fish, no game over, no
// autosave) and takes the fish and monsters a test gives it, and the fixture that makes one on the pet
// fixture, with an in-memory settings store, a fixed clock, the guppy art and the adventure's tank 1-2.

#include "game/creatures/FishTestSupport.h"
#include "game/creatures/PetTestSupport.h"
#include "game/creatures/monsters/MonsterCreater.h"

#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"

#include <ctime>

// `Tank` derives from it and adds what its tests put in the tank.
template <class Tank> class EmptyPetsTank : public BaseGameLayer {
  public:
    static Tank* create(GameType type) {
        return createTestTank<Tank>([&](Tank& t) { t.gameType = type; });
    }
    void restartThisTank() override {}
    void checkIfGameOver() override {}
    void restartGameIfCheckNoLiveFishesAfterInitFunCall() override {}
    void saveGameDataToLocal() override {}
    void saveAllVirtualTankGameDataToLocal() override {}
    void showBubbles() override {}

    template <class T> T* pet(records::PetKind kind) { return static_cast<T*>(pets().picked(kind)); }
    // A monster already in the water at `at`, past its entrance.
    MonsterBaseSprite* bring(MonsterType type, engine::Vec2 at) {
        MonsterBaseSprite* m =
            MonsterCreater::create(type, DirectionLeft, 0, 0, 0, 0, MonsterStateNormal, true);
        addChild(m, Middle_Z_Order);
        m->setDelegate(this);
        m->setPosition(at);
        monsterWatch().addRestoredMonster(m);
        m->setDidMonsterHavePassThrough(true);
        return m;
    }
    using BaseGameLayer::isFinalBossTank;
};

template <class Tank> class HubPetsTest : public PetTest {
  protected:
    void SetUp() override {
        PetTest::SetUp();
        engine::SettingsStore::instance().openInMemory();
        engine::Clock::instance().setFixedTime(std::time_t(1798718400));
        fishtest::registerGuppyArt();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-2");
    }
    void TearDown() override {
        engine::SettingsStore::instance().openInMemory();
        PetTest::TearDown();
    }
    Tank* makeTank(GameType type = GameTypeAdventure, bool finalBoss = false) {
        tank = Tank::create(type);
        tank->isFinalBossTank = finalBoss;
        scene->addChild(tank);
        return tank;
    }

    Tank* tank = nullptr;
};
