// The removal sweep of a running tank: for each of the tank's lists, an entry marked the way the game
// marks it is in no list once the sweep has run, and is freed (a dying monster once it has sunk).

#include "PartsTestSupport.h"

#include "game/creatures/items/Ball.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/MonsterWatch.h"
#include "game/tank/parts/Projectiles.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankMoney.h"

#include <algorithm>
#include <functional>

using engine::Vec2;

namespace {

// A play tank with nothing in it of its own; the test fills and marks its lists.
class SweepTank : public BaseGameLayer {
  public:
    static SweepTank* create() {
        return createTestTank<SweepTank>([](SweepTank& t) { t.gameType = GameTypeAdventure; });
    }
    void restartThisTank() override {}
    void checkIfGameOver() override {}
    void saveGameDataToLocal() override {}
    void showBubbles() override {}
};

// The comparison is by address and does not read through node, so it can be asked about an entry
// that the sweep has already freed.
template <class T> bool listed(const std::vector<T*>& list, engine::Node* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

} // namespace

class SweepTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        // Stored before create() so that the tank name is already in GameData while the tank is
        // being built.
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
        tank = SweepTank::create();
        // A fatal failure here ends SetUp(), and GoogleTest then skips the test body, so the cases
        // below can use tank without a null check.
        ASSERT_NE(tank, nullptr);
        scene->addChild(tank);
        harness.stepFrames(1);
    }
    // A guppy that stays where it is put (a target for the weapons).
    GubiFish* target() {
        GubiFish* fish = guppyAt({400, 200});
        tank->school().addGuppy(fish);
        fish->myPause();
        return fish;
    }

    SweepTank* tank = nullptr;
};

// The cases run in order in one and the same tank, so each leaves its remains to the next; the
// check therefore follows the one entry that makeAndMark returned and does not count what a list
// holds.
TEST_F(SweepTest, AMarkedEntryIsInNoListAfterTheSweepAndIsFreed) {
    struct Case {
        const char* list;
        // Makes an entry and marks it; returns it.
        std::function<engine::Node*()> makeAndMark;
        // May be handed a pointer to a node that no longer exists, so an implementation must
        // compare it and not call anything on it.
        std::function<bool(engine::Node*)> isListed;
        double seconds; // how long the entry takes to leave the tree
    };
    const Case cases[] = {
        {"guppies",
         [&] {
             GubiFish* fish = target();
             fish->setFishState(FishStatusDead);
             fish->setIsFishDeadAndCanRemove(true);
             return static_cast<engine::Node*>(fish);
         },
         [&](engine::Node* n) { return listed(tank->school().guppies(), n); }, 0},
        {"coins",
         [&] {
             Coin* coin = tank->createCoin(CoinTypeSilver, {300, 300}, false, false, false, true, false);
             coin->setIsCanRemove(true);
             return static_cast<engine::Node*>(coin);
         },
         [&](engine::Node* n) { return listed(tank->getCoins(), n); }, 0},
        {"shells",
         [&] {
             Shell* shell = tank->createShell(ShellTypeYellow, {300, 300}, false, false, false);
             shell->setIsCanRemove(true);
             return static_cast<engine::Node*>(shell);
         },
         [&](engine::Node* n) { return listed(tank->money().shells().items(), n); }, 0},
        {"exotic foods",
         [&] {
             ExoticFood* food = ExoticFood::create(FoodTypeChicken);
             // The food goes into the node tree and into the food list by two separate calls, so
             // the sweep has to undo both before the node can count as freed.
             tank->addChild(food);
             tank->food().addExoticFood(food);
             food->isCanRemove = true;
             return static_cast<engine::Node*>(food);
         },
         [&](engine::Node* n) { return listed(tank->food().exoticFoods().items(), n); }, 0},
        {"pellets",
         [&] {
             BaseFoodSprite* food = tank->getFoodManager()->addFood({300, 300});
             food->isCanRemove = true;
             return static_cast<engine::Node*>(food);
         },
         [&](engine::Node* n) { return listed(tank->getFoodManager()->getFoodSpriteVec(), n); }, 0},
        {"missiles",
         [&] {
             GubiFish* fish = target();
             tank->monsterFireMissleAt({100, 100});
             // back() is taken to be the missile just fired, which holds as long as firing appends
             // to the list.
             engine::Node* missile = tank->getMissiles().back();
             fish->setFishState(FishStatusDead); // the target is lost
             return missile;
         },
         [&](engine::Node* n) { return listed(tank->getMissiles(), n); }, 0},
        {"energy balls",
         [&] {
             GubiFish* fish = target();
             tank->monsterFireEnergyBallAt({100, 100});
             // As with the missile, no mark is set on the ball itself: losing its target is what
             // has to lead to its removal.
             engine::Node* ball = tank->getEnergyBalls().back();
             fish->setFishState(FishStatusDead);
             return ball;
         },
         [&](engine::Node* n) { return listed(tank->getEnergyBalls(), n); }, 0},
        {"balls",
         [&] {
             GubiFish* fish = target();
             tank->projectiles().createBall(BallTypeFootball, {100, 100}, false, false, fish,
                                            BallTargetTypeMonster);
             Ball* ball = tank->getBalls().back();
             // Marked directly, unlike the two weapons above, so its target stays alive and plays
             // no part in the removal.
             ball->canRemove = true;
             return static_cast<engine::Node*>(ball);
         },
         [&](engine::Node* n) { return listed(tank->getBalls(), n); }, 0},
        {"monsters",
         [&] {
             MonsterBaseSprite* monster = MonsterCreater::create(MonsterTypeSylvester, DirectionLeft, 0, 0, 0,
                                                                 0, MonsterStateNormal, false);
             tank->monsterWatch().addRestoredMonster(monster);
             monster->setPosition(400, 200);
             monster->setDidMonsterHavePassThrough(true);
             monster->setWeaponType(10);
             // The monster is killed through its ordinary hits rather than by a flag. The limit of
             // 1000 hits ends the loop even if it never dies, and the case then fails in the
             // checks instead of hanging.
             for (int i = 0; i < 1000 && !monster->getIsDead(); ++i)
                 monster->hit(false, 1);
             return static_cast<engine::Node*>(monster);
         },
         [&](engine::Node* n) { return listed(tank->getMonsters(), n); }, 7.5},
    };
    for (const Case& c : cases) {
        engine::Node* entry = c.makeAndMark();
        // Taken while entry is still a live node. Afterwards the raw pointer is good for comparing
        // only, and the handle is what tells whether the node is gone, without keeping it alive
        // itself.
        engine::Weak<engine::Node> handle(entry);
        harness.stepFrames(2); // the frame that notices the mark, then the sweep
        EXPECT_FALSE(c.isListed(entry)) << c.list << ": in no list after the sweep";
        // Entries with 0 seconds must be freed within the same two frames. The monster must have
        // left its list by then too, but gets 7.5 s more to sink before its node has to be gone.
        if (c.seconds > 0)
            harness.stepSeconds(c.seconds);
        EXPECT_FALSE(handle) << c.list << ": freed";
    }
}
