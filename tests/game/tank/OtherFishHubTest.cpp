// The hub's side of the other fish families: what each purchase-bar item adds (list, place, sound,
// bubbles, paused with monsters, bought flags), the monsters' bites on every kind, the lists and counts
// over all four lists, the special fish's steering to their prey, star catchers and stars, crunchers
// and their hunt, breeders' births (the sandbox rules on a sandbox tank), tank 4's breeder, and each kind
// saved and restored with the tank.

#include "SaveTankSupport.h"

#include "engine/scene/SceneDump.h"
#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/Gus.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/Projectiles.h"

#include <algorithm>

using engine::Vec2;

namespace {

// A tank that records the bubbles and blood it shows.
class KindsTank : public SaveTank {
  public:
    // The type goes in through the setup callback, not by an assignment on the returned tank, so
    // tests name the kind of tank only here.
    static KindsTank* create(GameType type) {
        return createTestTank<KindsTank>([&](KindsTank& t) { t.gameType = type; });
    }
    // Keeps the count and the sound flag of each call, in call order, and drops the position. A
    // test can check how many bubbles were asked for, but not where.
    void showBubblesAt(Vec2, int count, bool withSound) override { bubbles.push_back({count, withSound}); }
    void showBlood(Vec2) override { ++bloods; }
    // Left empty so that a test may kill the last fish and go on reading the tank.
    void checkIfGameOver() override {}
    // Left empty as well, so the bubbles list holds nothing but the calls to showBubblesAt.
    void showBubbles() override {}
    using BaseGameLayer::isUpdateSuspended;

    struct Bubbles {
        int count;
        bool sound;
    };
    std::vector<Bubbles> bubbles;
    int bloods = 0;
};

// A Gus that records what it is fed.
class MealGus : public Gus {
  public:
    // Takes every meal, so when a bite fails in these tests the refusal comes from the school and
    // not from the monster.
    bool eatFish(FishType type) override {
        meals.push_back(type);
        return true;
    }
    std::vector<FishType> meals;
};

// The helpers put fish straight into the school in a chosen state, so a test need not buy them or
// wait for their counters. They return plain pointers: a test that reads a fish or coin after the
// tank may have swept it out must hold its own RefPtr.
class OtherFishHubTest : public SaveTankTest {
  protected:
    void SetUp() override {
        SaveTankTest::SetUp();
        fishtest::registerOtherFishArt();
    }
    // A fresh running tank with no fish (a tank left before saves itself; that save is dropped).
    KindsTank* enterKinds(GameType type = GameTypeAdventure) {
        GameData::getInstance()->clearLastLocalGameConfigData(type);
        KindsTank* tank = KindsTank::create(type);
        EXPECT_NE(tank, nullptr);
        scene->addChild(tank);
        // Fish that the new tank starts with would shift the sizes and list indexes the tests
        // count on, so the school is emptied before the caller adds its own.
        tank->school().clear();
        return tank;
    }
    // The kind is a FishGeneralType value, and stateTimer is the counter that
    // getRemainSecondForMonitorFishState reports. The fish is not hungry by this call alone: tests
    // that need a hunter set setIsNeedFood themselves.
    BaseSpecialFish* special(KindsTank* tank, int kind, Vec2 at, long stateTimer = 20) {
        SpecialFishSetup setup;
        setup.position = at;
        setup.stateTimer = stateTimer;
        BaseSpecialFish* fish = SpecialFishCreater::createFromLocalConfig(kind, setup);
        tank->school().addSpecialFish(fish);
        return fish;
    }
    // The setup carries no position, so the fish is placed after it is created. A clock of 15 is
    // one check short of hunger: checkFishStatus raises it to 16 and the fish then needs food.
    StarCatcherFish* catcher(KindsTank* tank, Vec2 at, long clock = 5) {
        StarCatcherSetup setup;
        setup.atBottom = true;
        setup.starClock = clock;
        setup.hasEaten = true;
        StarCatcherFish* fish = StarCatcherFish::create(setup);
        fish->setPosition(at);
        tank->school().addStarCatcher(fish);
        return fish;
    }
    // Built like the star catcher, with the position set afterwards. With a hunger of 8, a single
    // monitorState brings the counter to 9 and the fish starts to need food, which is how the hunt
    // test prepares it.
    GuppyCruncherFish* cruncher(KindsTank* tank, Vec2 at, long hunger = 5) {
        GuppyCruncherSetup setup;
        setup.atBottom = true;
        setup.hungerCounter = hunger;
        GuppyCruncherFish* fish = GuppyCruncherFish::create(setup);
        fish->setPosition(at);
        tank->school().addGuppyCruncher(fish);
        return fish;
    }
    // Adding the Gus as a child only puts it in the scene. Registering it with the monster watch
    // is what makes the tank count it as a visiting monster, so both steps are needed.
    MealGus* gusAt(KindsTank* tank, Vec2 at) {
        auto* gus = new MealGus();
        gus->init(DirectionLeft, 0, 0);
        gus->autorelease();
        gus->setPosition(at);
        tank->addChild(gus, Middle_Z_Order);
        tank->monsterWatch().addRestoredMonster(gus);
        return gus;
    }
    // Counts the effects whose name contains the given text, adding 1 for each match. "SPLASH.mp3"
    // does not match "SPLASHBIG.mp3" because the extension is part of the text, so the two
    // splashes are told apart.
    int played(const std::string& name) const {
        int n = 0;
        for (const std::string& e : recorder.playedEffects())
            n += e.find(name) != std::string::npos;
        return n;
    }
};

// Runs the seven items twice, first alone and then with a monster in the tank, which makes
// fourteen fresh tanks. The table holds what differs between the items; the loop body holds the
// rules they share.
TEST_F(OtherFishHubTest, EachBarItemAddsItsFishWithItsSoundAndBubbles) {
    struct Case {
        const char* what;
        // A pointer to the button's handler, so one loop can press every item. The handlers are
        // called with a null sender.
        void (BaseGameLayer::*press)(engine::Ref*);
        FishGeneralType kind;
        const char* className;
        float below; // how far below its start it comes to rest; 0: sinks to `floor`
        float floor; // the bottom line of the fish that sink
        // How often each splash sound must play. The ultravore is the only row with the big one,
        // and the cruncher's row expects neither.
        int splashes, bigSplashes;
        int bubblesLow, bubblesHigh; // 0 0: none
        float bubblesAfter;          // 0: at once, with their sound
        // False means that a visiting monster suppresses the bubbles: the guppy's row expects one
        // burst alone and none beside a Gus.
        bool bubblesWithMonsters;
        // Null for an item whose row has no bought flag to check.
        bool TankProgress::*flag;
    };
    const Case cases[] = {
        {"guppy", &BaseGameLayer::addGubiFishBtnDidPress, FishGeneralTypeGubi, "GubiFish", 80, 0, 1, 0, 2, 3,
         0.3f, false, nullptr},
        {"breeder", &BaseGameLayer::buyBreederFishItemDidPress, FishGeneralTypeBreeder, "BreederFish", 110, 0,
         1, 0, 2, 3, 0.3f, true, nullptr},
        {"carnivore", &BaseGameLayer::addCarnivoreFishBtnDidPress, FishGeneralTypeCarnivore, "CarnivoreFish",
         100, 0, 1, 0, 3, 5, 0.31f, false, &TankProgress::isCarnivoreBought},
        {"ultravore", &BaseGameLayer::buyUltravoreFishItemDidPress, FishGeneralTypeUltravore, "UltravoreFish",
         150, 0, 0, 1, 4, 7, 0.3f, true, nullptr},
        {"beetle muncher", &BaseGameLayer::addBeetleMuncherFishItemDidPress, FishGeneralTypeBeetleMuncher,
         "BeetleMuncherFish", 115, 0, 1, 0, 0, 0, 0, false, &TankProgress::isBeetleMuncherBought},
        {"cruncher", &BaseGameLayer::buyGuppyCruncherItemDidPress, FishGeneralTypeGuppyCruncher,
         "GuppyCruncherFish", 0, 50, 0, 0, 5, 5, 0, true, &TankProgress::isGuppyCruncherBought},
        {"star catcher", &BaseGameLayer::addStarCatcherBtnDidPress, FishGeneralTypeStarCatcher,
         "StarCatcherFish", 0, 45, 1, 0, 5, 5, 0, true, nullptr},
    };
    for (bool monsters : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (monsters ? " with a monster" : ""));
            KindsTank* tank = enterKinds();
            if (monsters)
                gusAt(tank, {600, 300});
            tank->isUpdateSuspended = true; // no steering: the fish's own drop-in alone
            // Cleared after the monster is in place, so only the sounds of the purchase itself are
            // counted.
            recorder.clear();
            (tank->*c.press)(nullptr);
            std::vector<BaseFish*> all = tank->school().getAllFishesVector();
            ASSERT_EQ(all.size(), 1u);
            BaseFish* fish = all[0];
            EXPECT_EQ(fish->getFishGeneralType(), c.kind);
            EXPECT_EQ(fish->gameClassName(), std::string(c.className));
            EXPECT_EQ(fish->getParent(), tank);
            EXPECT_EQ(fish->getLocalZOrder(), Middle_Z_Order);
            // A fish bought while a monster visits must start with its ticks paused, as the fish
            // already in the tank would be.
            EXPECT_EQ(fish->isTickPaused(), monsters);
            EXPECT_EQ(played("SPLASH.mp3"), c.splashes);
            EXPECT_EQ(played("SPLASHBIG.mp3"), c.bigSplashes);
            // Read before any frame is stepped, because the drop is measured from this height.
            const float startY = fish->getFishSprite()->getPositionY();
            const bool bubbles = c.bubblesHigh > 0 && (!monsters || c.bubblesWithMonsters);
            // Brackets the delay from both sides. For 0.3 the clock stops at 0.25, where nothing
            // may have shown yet, and then at 0.35, where the burst must be there. With bubbles
            // suppressed by a monster the list stays empty through both steps.
            if (c.bubblesAfter > 0) {
                EXPECT_TRUE(tank->bubbles.empty()) << "later";
                harness.stepSeconds(c.bubblesAfter - 0.05);
                EXPECT_TRUE(tank->bubbles.empty()) << "not yet";
                harness.stepSeconds(0.1);
            }
            ASSERT_EQ(tank->bubbles.size(), bubbles ? 1u : 0u);
            if (bubbles) {
                EXPECT_GE(tank->bubbles[0].count, c.bubblesLow);
                EXPECT_LE(tank->bubbles[0].count, c.bubblesHigh);
                // The two go together: a burst shown at once brings its sound, a delayed one is
                // silent.
                EXPECT_EQ(tank->bubbles[0].sound, c.bubblesAfter == 0);
            }
            // Long enough for the drop to end, also for a paused fish: the pause must not stop the
            // drop-in.
            harness.stepSeconds(2);
            const float y = fish->getFishSprite()->getPositionY();
            // Y grows upwards, so resting lower means a smaller value. The window is 14 points
            // deep: a guppy that starts at startY must rest between startY - 94 and startY - 80.
            if (c.below > 0) {
                EXPECT_LE(y, startY - c.below);
                EXPECT_GE(y, startY - c.below - 14);
            } else {
                EXPECT_FLOAT_EQ(y, c.floor);
            }
            // The flags are members of TankProgress and are read through the tank itself, which is
            // why the pointer to member can be applied to it.
            if (c.flag) {
                EXPECT_TRUE(tank->*c.flag);
            }
            tank->removeFromParent();
        }
    }
}

// Each fish gets its own tank and a monster standing well away from it, so the bite is decided by
// the rectangle passed in and not by where the Gus is.
TEST_F(OtherFishHubTest, AMonsterEatsEachKindAndIsFedItsFishType) {
    struct Case {
        const char* what;
        // A function and not a fish, because the fish can be added only after the loop has made
        // the tank for its case.
        std::function<BaseFish*(KindsTank*)> add;
        FishType meal;
    };
    const Vec2 at(400, 200);
    const Case cases[] = {
        {"carnivore", [&](KindsTank* t) { return special(t, FishGeneralTypeCarnivore, at); },
         FishTypeCarnivore},
        {"beetle muncher", [&](KindsTank* t) { return special(t, FishGeneralTypeBeetleMuncher, at); },
         FishTypeBeetleMuncher},
        {"ultravore", [&](KindsTank* t) { return special(t, FishGeneralTypeUltravore, at); },
         FishTypeUltravore},
        {"star catcher", [&](KindsTank* t) { return catcher(t, at); }, FishTypeStarCatcher},
        {"cruncher", [&](KindsTank* t) { return cruncher(t, at); }, FishTypeGuppyCruncher},
        {"breeder",
         [&](KindsTank* t) {
             // A breeder is fed to the monster by its size: made large, it counts as a large
             // guppy, so its meal type follows the size set here.
             GubiFishSetup s;
             s.position = at;
             s.type = GubiFishTypeLarge;
             BreederFish* f = BreederFish::createFromLocalConfig(s);
             t->school().addGuppy(f);
             return static_cast<BaseFish*>(f);
         },
         FishTypeLargeGubi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindsTank* tank = enterKinds();
        MealGus* gus = gusAt(tank, {700, 300});
        BaseFish* fish = c.add(tank);
        EXPECT_FALSE(tank->school().fishEatenByMonsterAtRegion(engine::Rect(10, 10, 20, 20), gus))
            << "out of the region";
        // The rectangle covers 390 to 410 by 190 to 210, centred on the fish at (400, 200).
        ASSERT_TRUE(tank->school().fishEatenByMonsterAtRegion(engine::Rect(390, 190, 20, 20), gus));
        EXPECT_EQ(gus->meals, std::vector<FishType>{c.meal});
        EXPECT_EQ(tank->bloods, 1);
        // Asked before any frame runs, so the eaten fish must drop out of the search by its state
        // alone, without waiting for the sweep.
        EXPECT_NE(tank->school().nearestHuntablePoint({0, 0}, {}), at) << "no longer huntable";
        harness.stepFrames(1);
        EXPECT_TRUE(tank->school().getAllFishesVector().empty()) << "swept";
        (void)fish;
        tank->removeFromParent();
    }
    // A store fish of the sandbox is never prey.
    KindsTank* sandbox = enterKinds(GameTypeVirtualTank);
    // The same spot and rectangle as the bites that succeed above, so the refusal comes from the
    // sandbox tank and the category set on the fish.
    MealGus* gus = gusAt(sandbox, {700, 300});
    BaseSpecialFish* store = special(sandbox, FishGeneralTypeCarnivore, at);
    store->setFishCategory(FishCategoryPlain);
    EXPECT_FALSE(sandbox->school().fishEatenByMonsterAtRegion(engine::Rect(390, 190, 20, 20), gus));
}

// A Destructor's missiles and Ulysses's energy balls take the nearest free fish of any kind, lock it,
// home in and kill it; each kind alone, then the nearest three of a mixed tank.
TEST_F(OtherFishHubTest, MissilesAndEnergyBallsAimAtEachKindAndKillIt) {
    struct Kind {
        const char* what;
        std::function<BaseFish*(KindsTank*, Vec2)> add;
    };
    const Kind kinds[] = {
        {"carnivore", [&](KindsTank* t, Vec2 at) { return special(t, FishGeneralTypeCarnivore, at); }},
        {"beetle muncher",
         [&](KindsTank* t, Vec2 at) { return special(t, FishGeneralTypeBeetleMuncher, at); }},
        {"ultravore", [&](KindsTank* t, Vec2 at) { return special(t, FishGeneralTypeUltravore, at); }},
        {"star catcher",
         [&](KindsTank* t, Vec2 at) {
             // Only x is taken from the caller. Star catchers belong on the bottom line at 45 and
             // crunchers at 50, so the shared height of 200 would put them where they do not swim.
             return catcher(t, {at.x, 45});
         }},
        {"cruncher",
         [&](KindsTank* t, Vec2 at) {
             return cruncher(t, {at.x, 50});
         }},
        {"breeder",
         [&](KindsTank* t, Vec2 at) {
             GubiFishSetup s;
             s.position = at;
             BreederFish* f = BreederFish::createFromLocalConfig(s);
             t->school().addGuppy(f);
             return static_cast<BaseFish*>(f);
         }},
    };
    // Six kinds with two weapons each, in a new tank every time, so no lock or projectile carries
    // over to the next case.
    for (const Kind& kind : kinds)
        for (bool missile : {true, false}) {
            SCOPED_TRACE(std::string(kind.what) + (missile ? " / missile" : " / energy ball"));
            KindsTank* tank = enterKinds();
            BaseFish* fish = kind.add(tank, {400, 200});
            Projectiles& weapons = tank->projectiles();
            if (missile) {
                // One call fires as many missiles as it finds targets for, up to three. With a
                // single fish in the tank that is one missile, and the fish is locked at launch,
                // not on impact.
                weapons.monsterFireMissleAt({150, 150});
                ASSERT_EQ(weapons.getMissiles().size(), 1u);
                EXPECT_EQ(weapons.getMissiles()[0]->getTarget(), fish);
                EXPECT_TRUE(fish->isLockedByMissle());
            } else {
                // Asked before and after the shot: the only fish is free at first and locked once
                // the ball is under way, so the second answer is no.
                ASSERT_TRUE(weapons.monsterCanFireEnergyBall());
                weapons.monsterFireEnergyBallAt({150, 150});
                ASSERT_EQ(weapons.getEnergyBalls().size(), 1u);
                EXPECT_EQ(weapons.getEnergyBalls()[0]->getTarget(), fish);
                EXPECT_TRUE(fish->isLockedByEnergyBall());
                EXPECT_FALSE(weapons.monsterCanFireEnergyBall()) << "one ball per free target";
            }
            // Stops at the hit, and after at most 480 frames (8 seconds), so a projectile that
            // misses for ever fails the check below and does not hang the test.
            for (int f = 0; f < 60 * 8 && fish->getFishStatus() != FishStatusDead; ++f)
                harness.stepFrames(1);
            EXPECT_EQ(fish->getFishStatus(), FishStatusDead) << "hit";
            // The hit must clear the locks as well as the weapons: a lock left behind would keep a
            // fish out of later target searches.
            EXPECT_FALSE(fish->isLockedByMissle());
            EXPECT_FALSE(fish->isLockedByEnergyBall());
            EXPECT_TRUE(weapons.getMissiles().empty());
            EXPECT_TRUE(weapons.getEnergyBalls().empty());
            tank->removeFromParent();
        }

    KindsTank* tank = enterKinds();
    GubiFishSetup g;
    g.position = {700, 200};
    tank->addGuppy(g);
    BaseFish* muncher = special(tank, FishGeneralTypeBeetleMuncher, {300, 250});
    BaseFish* star = catcher(tank, {200, 45});
    BaseFish* crunch = cruncher(tank, {450, 50});
    // From (150, 150) the star catcher is about 116 away, the beetle muncher 180, the cruncher 316
    // and the guppy 552. Three missiles go out, so the guppy is the one left over.
    tank->projectiles().monsterFireMissleAt({150, 150});
    std::vector<BaseSprite*> targets;
    for (Missile* m : tank->projectiles().getMissiles())
        targets.push_back(m->getTarget());
    // The missiles are compared in list order, so this checks that the nearest is taken first as
    // well as which fish are chosen.
    EXPECT_EQ(targets, (std::vector<BaseSprite*>{star, muncher, crunch})) << "the guppy is the farthest";
}

// One fish of each role is enough to tell the lists apart: guppy and breeder share the first list,
// carnivore and beetle muncher the second, and the star catcher and the cruncher have one each.
TEST_F(OtherFishHubTest, ListsAndCountsSpanAllFourLists) {
    KindsTank* tank = enterKinds();
    GubiFishSetup g;
    g.position = {100, 200};
    GubiFish* guppy = tank->addGuppy(g);
    GubiFishSetup b;
    b.position = {150, 200};
    BreederFish* breeder = BreederFish::createFromLocalConfig(b);
    tank->school().addGuppy(breeder);
    BaseSpecialFish* carnivore = special(tank, FishGeneralTypeCarnivore, {200, 250});
    BaseSpecialFish* muncher = special(tank, FishGeneralTypeBeetleMuncher, {300, 250});
    StarCatcherFish* star = catcher(tank, {400, 45});
    GuppyCruncherFish* crunch = cruncher(tank, {500, 50});

    // A reference to the tank's own school, so changes made through the tank further down are seen
    // by these queries.
    const FishSchool& school = tank->school();
    EXPECT_EQ(school.getAllFishesVector(),
              (std::vector<BaseFish*>{guppy, breeder, carnivore, muncher, star, crunch}));
    // The order is not that of the list above: here the star catcher comes before the special
    // fish. Code that takes the first match from either list depends on which one it asks.
    EXPECT_EQ(school.getAllLivedAndNotSuckByPetFishesVector(),
              (std::vector<BaseFish*>{guppy, breeder, star, carnivore, muncher, crunch}));
    EXPECT_EQ(school.getNormalCategoryFishCount(FishGeneralTypeGubi), 1) << "breeders are not counted";
    EXPECT_EQ(school.getNormalCategoryFishCount(FishGeneralTypeCarnivore), 1);
    EXPECT_EQ(school.getNormalCategoryFishCount(FishGeneralTypeBeetleMuncher), 1);
    EXPECT_EQ(school.getNormalCategoryFishCount(FishGeneralTypeUltravore), 0);
    // One star catcher is swimming and the answer is still 0, so this count cannot tell whether a
    // tank has any.
    EXPECT_EQ(school.getNormalCategoryFishCount(FishGeneralTypeStarCatcher), 0);

    // Weapon targets: an index in the list of the fish's kind.
    for (BaseFish* fish : school.getAllFishesVector()) {
        // The index counts within the fish's own list, so it means nothing without the kind:
        // guppy, carnivore, star catcher and cruncher all have index 0 here. Both must be kept
        // together to find the fish again.
        const int index = school.getFishIndexFromOwedVector(fish);
        EXPECT_EQ(school.getFishFromOwedVectorBy(fish->getFishGeneralType(), index), fish);
    }
    // The carnivore was added first and holds index 0 in the special list. An index past the end,
    // as for a second star catcher, gives null.
    EXPECT_EQ(school.getFishIndexFromOwedVector(muncher), 1);
    EXPECT_EQ(school.getFishFromOwedVectorBy(FishGeneralTypeStarCatcher, 1), nullptr);

    tank->school().stopAllFishesChangeStateAndDropCoinTimer();
    for (BaseFish* fish : school.getAllFishesVector())
        EXPECT_TRUE(fish->isTickPaused()) << fish->gameClassName();
    tank->school().resumeAllFishesChangeStateAndDropCoinTimer();
    EXPECT_FALSE(crunch->isTickPaused());

    // Dead ones, and the live fish that keep a tank going.
    muncher->setDeadAndDropAnimated();
    // No frame is stepped after the deaths, so the dead fish are still in their lists and can be
    // asked for; two of the six are dead and four are left.
    star->setDeadAndDropAnimated();
    EXPECT_EQ(school.getAllDeadFishesVector(), (std::vector<BaseFish*>{muncher, star}));
    EXPECT_EQ(school.getAllLiveFishesVector().size(), 4u);
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (BaseFish* fish :
         {static_cast<BaseFish*>(guppy), static_cast<BaseFish*>(breeder), static_cast<BaseFish*>(carnivore)})
        fish->setDeadAndDropAnimated();
    EXPECT_TRUE(tank->isHasLiveFish()) << "a cruncher alone keeps the tank going";
    crunch->setDeadAndDropAnimated();
    EXPECT_FALSE(tank->isHasLiveFish());

    tank->school().clear();
    EXPECT_TRUE(school.getAllFishesVector().empty());
}

TEST_F(OtherFishHubTest, SearchesPerNeedTypeKeepTheFirstOnATie) {
    KindsTank* tank = enterKinds();
    BaseSpecialFish* a = special(tank, FishGeneralTypeCarnivore, {300, 200});
    BaseSpecialFish* b = special(tank, FishGeneralTypeCarnivore, {500, 200});
    // Only 10 points from the search point (400, 200), against 100 for either carnivore: it would
    // win if the search ignored the kind.
    special(tank, FishGeneralTypeUltravore, {390, 200});
    const FishSchool& school = tank->school();
    EXPECT_EQ(school.getNearestNormalSpecialFishFrom({400, 200}, FishGeneralTypeCarnivore), a) << "tie";
    // One point to the right breaks the tie: 99 to the second carnivore against 101 to the first.
    EXPECT_EQ(school.getNearestNormalSpecialFishFrom({401, 200}, FishGeneralTypeCarnivore), b);
    // From (350, 200) the taken fish is 50 away and the other 150, so being taken outweighs being
    // nearer.
    a->setIsTaken(true);
    EXPECT_EQ(school.getNearestNormalSpecialFishFrom({350, 200}, FishGeneralTypeCarnivore), b) << "taken";
    EXPECT_EQ(school.nearestTargetOfNeed(VTFishNeedFoodTypeUltravores, {0, 0}, false)->getPositionX(), 390);

    Coin* far = tank->createCoin(CoinTypeGoldenBeetle, {100, 100}, false, false, false, true, false);
    Coin* near = tank->createCoin(CoinTypeGoldenBeetle, {380, 100}, false, false, false, true, false);
    // Lies exactly on the search point, so a search that did not check the coin type would return
    // this star and not the beetle 20 points away.
    tank->createCoin(CoinTypeStar, {400, 100}, false, false, false, true, false);
    EXPECT_EQ(school.getNearestGoldenBeetleForBeettleMuncherFish({400, 100}), near);
    // The mark is enough to hide the beetle from the search, although the coin is still in the
    // tank's list.
    near->setIsEatenByFish(true);
    EXPECT_EQ(school.getNearestGoldenBeetleForBeettleMuncherFish({400, 100}), far);
    // The far beetle is still free, so the null does not come from a lack of beetles.
    EXPECT_EQ(school.nearestTargetOfNeed(VTFishNeedFoodTypeBeetles, {400, 100}, true), nullptr)
        << "no guppy kind eats beetles";
}

// A monster's prey search: within one list the first of equals wins; between lists, searched in the
// order guppies, special fish, star catchers, crunchers, an equally near fish of a later list wins.
TEST_F(OtherFishHubTest, AMonstersSearchGivesATieToTheFirstOfAListAndToTheLaterList) {
    // Most spots in the table lie exactly 100 from this point along one axis, which makes the ties
    // exact. No frame is stepped before the search, so the fish are still where they were put.
    const Vec2 from(400, 200);
    struct Case {
        const char* what;
        std::function<void(KindsTank*)> add;
        Vec2 expected;
    };
    auto guppyAt = [](KindsTank* t, Vec2 at) {
        GubiFishSetup g;
        g.position = at;
        t->addGuppy(g);
    };
    const Case cases[] = {
        {"two guppies",
         [&](KindsTank* t) {
             // The comma runs the left call first, so the guppy at (300, 200) is first in the list
             // and wins the tie.
             guppyAt(t, {300, 200}), guppyAt(t, {500, 200});
         },
         {300, 200}},
        {"a carnivore as near as the guppy",
         [&](KindsTank* t) {
             guppyAt(t, {300, 200}), special(t, FishGeneralTypeCarnivore, {400, 300});
         },
         {400, 300}},
        {"a farther carnivore",
         [&](KindsTank* t) {
             // One point farther, 101 against 100, is enough for the guppy to win: a later list is
             // preferred for equal distances only.
             guppyAt(t, {300, 200}), special(t, FishGeneralTypeCarnivore, {400, 301});
         },
         {300, 200}},
        {"a star catcher as near as the carnivore",
         [&](KindsTank* t) {
             special(t, FishGeneralTypeCarnivore, {400, 300}), catcher(t, {400, 100});
         },
         {400, 100}},
        {"a cruncher as near as the guppy",
         [&](KindsTank* t) {
             // The cruncher is set at height 200, off its bottom line, just to make the distances
             // equal.
             guppyAt(t, {500, 200}), cruncher(t, {300, 200});
         },
         {300, 200}},
        {"a nearer guppy before three equal kinds",
         [&](KindsTank* t) {
             // At 50 the guppy beats three fish at 100, so coming later in the search order never
             // outweighs a nearer fish.
             guppyAt(t, {450, 200});
             special(t, FishGeneralTypeCarnivore, {400, 300});
             catcher(t, {400, 100});
             cruncher(t, {300, 200});
         },
         {450, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KindsTank* tank = enterKinds();
        c.add(tank);
        EXPECT_EQ(tank->school().nearestHuntablePoint(from, {}), c.expected);
        tank->removeFromParent();
    }
}

TEST_F(OtherFishHubTest, ACarnivoreHuntsASmallGuppyAndTheGuppyLeavesItsList) {
    KindsTank* tank = enterKinds();
    BaseSpecialFish* carnivore = special(tank, FishGeneralTypeCarnivore, {300, 200}, 5);
    // Set directly, since without hunger the carnivore would not go after the guppy.
    carnivore->setIsNeedFood(true);
    GubiFishSetup g;
    g.position = {360, 210};
    g.stateTimer = 50;
    g.needFood = false;
    GubiFish* guppy = tank->addGuppy(g);
    // The hunt runs on the tank's own timers here, while the cruncher's test calls its steering by
    // hand.
    tank->startAllTimer();
    // Waits for the guppy list to empty, which takes both the bite and the sweep, and gives up
    // after 480 frames.
    for (int f = 0; f < 60 * 8 && !tank->getGubiFishes().empty(); ++f)
        harness.stepFrames(1);
    EXPECT_TRUE(tank->getGubiFishes().empty()) << "eaten and swept";
    EXPECT_EQ(tank->bloods, 1);
    EXPECT_FALSE(carnivore->getIsNeedFood());
    // The meal adds 28 to the starting counter: 5 + 28 = 33. The sum is exact only if the guppy is
    // caught before the counter moves by itself, so the two fish start about 60 points apart.
    EXPECT_EQ(carnivore->getRemainSecondForMonitorFishState(), 28 + 5 - 0) << "fed at a counter it had";
    (void)guppy;
}

TEST_F(OtherFishHubTest, AStarCatcherEatsTheStarItTouchesAndPushesOutADiamond) {
    KindsTank* tank = enterKinds();
    StarCatcherFish* first = catcher(tank, {400, 45}, 15);
    StarCatcherFish* second = catcher(tank, {400, 45}, 15);
    // One check takes each clock from 15 to 16 and turns on the hunger; without it neither fish
    // would touch the star.
    first->checkFishStatus();
    second->checkFishStatus();
    ASSERT_TRUE(first->getIsNeedFood());
    Coin* star = tank->createCoin(CoinTypeStar, {400, 45}, false, false, false, true, false);
    // Stops the star's own movement so that it stays where both catchers are.
    star->stopAllActions();
    // Counted with the star included, so one fewer after the meal means that the star is gone and
    // the diamond is not out yet.
    const size_t coins = tank->getCoins().size();
    tank->school().letStarCatchersEatStars();
    EXPECT_EQ(first->getStarClock(), 0) << "the first in the list eats it";
    EXPECT_EQ(second->getStarClock(), 16) << "the second finds it gone";
    EXPECT_EQ(tank->getCoins().size(), coins - 1);
    // The diamond is pushed out after a short delay, not during the call that eats the star.
    harness.stepSeconds(0.3);
    EXPECT_EQ(std::count_if(tank->getCoins().begin(), tank->getCoins().end(),
                            [](Coin* c) { return c->getCoinType() == CoinTypeDiamond; }),
              1);

    // The nearest star is the one it goes for, along the bottom line, and eats once it has fallen to it.
    Coin* farStar = tank->createCoin(CoinTypeStar, {100, 300}, false, false, false, true, false);
    Coin* nearStar = tank->createCoin(CoinTypeStar, {500, 300}, false, false, false, true, false);
    // The stars may be swept out of the tank while the loop still reads them, so the test holds
    // references of its own.
    engine::RefPtr<Coin> keepFar(farStar), keepNear(nearStar);
    // The first catcher has just eaten, so the second, still hungry with its clock at 16, is the
    // one to watch. It starts at x 400, 100 from the near star and 300 from the far one.
    for (int f = 0; f < 60 * 10 && nearStar->isVisible(); ++f) {
        harness.stepFrames(1);
        // Checked on every frame: the catcher moves sideways only and waits below the star, never
        // rising to meet it.
        EXPECT_FLOAT_EQ(second->getPositionY(), 45);
    }
    EXPECT_FALSE(nearStar->isVisible()) << "eaten";
    // Eating sets the clock to 0, and it may have ticked once before the loop ended.
    EXPECT_LE(second->getStarClock(), 1);
    EXPECT_TRUE(farStar->isVisible());
    EXPECT_NEAR(second->getPositionX(), 500, 50);
}

TEST_F(OtherFishHubTest, ACruncherJumpsAtASmallGuppyThatComesDownAndNotWhileAMonsterVisits) {
    for (bool monster : {true, false}) {
        SCOPED_TRACE(monster ? "with a monster" : "alone");
        KindsTank* tank = enterKinds();
        if (monster)
            gusAt(tank, {700, 400});
        GuppyCruncherFish* fish = cruncher(tank, {300, 50}, 8);
        // Takes the counter from 8 to 9, which makes the fish hungry before the guppy is there.
        fish->monitorState();
        ASSERT_TRUE(fish->getIsNeedFood());
        GubiFishSetup g;
        // 100 points above the cruncher and 10 to its side, within reach of a jump.
        g.position = {310, 150};
        g.stateTimer = 50;
        g.needFood = false;
        GubiFish* guppy = tank->addGuppy(g);
        engine::RefPtr<GubiFish> keep(guppy); // past the sweep that takes it out
        guppy->myPause();                     // stays where it is
        // Steers before each frame for half a second. With a monster in the tank this gives the
        // cruncher 30 chances, and it must take none of them.
        for (int f = 0; f < 30; ++f) {
            tank->school().steerGuppyCrunchers();
            harness.stepFrames(1);
        }
        if (monster) {
            EXPECT_FALSE(fish->getIsHunting());
            EXPECT_FALSE(guppy->getIsHuntedByGuppyCruncher());
            tank->removeFromParent();
            continue;
        }
        // The guppy carries the mark of the hunt as well as the cruncher, so it is set before the
        // bite lands.
        EXPECT_TRUE(guppy->getIsHuntedByGuppyCruncher());
        harness.stepSeconds(1);
        EXPECT_EQ(guppy->getFishStatus(), FishStatusDead);
        EXPECT_TRUE(guppy->getIsFishDeadAndCanRemove());
        EXPECT_EQ(tank->bloods, 1);
        // A meal takes 20 off the counter: 9 - 20 = -11. The upper bound of -9 leaves room for two
        // ticks after the catch.
        EXPECT_GE(fish->getHungerCounter(), -11) << "a catch at 9 leaves -11, then its ticks";
        EXPECT_LE(fish->getHungerCounter(), -9);
    }
}

TEST_F(OtherFishHubTest, ACruncherReleasesGoldenBeetlesThatABeetleMuncherEats) {
    KindsTank* tank = enterKinds();
    GuppyCruncherFish* fish = cruncher(tank, {300, 50}, 0);
    // Ten ticks by hand from a counter of 0 are enough to release a beetle. No frame passes, so it
    // is still at the cruncher's own position when it is checked.
    for (int k = 0; k < 10; ++k)
        fish->monitorState();
    Coin* beetle = nullptr;
    for (Coin* coin : tank->getCoins())
        if (coin->getCoinType() == CoinTypeGoldenBeetle)
            beetle = coin;
    ASSERT_NE(beetle, nullptr);
    engine::RefPtr<Coin> keep(beetle); // past the sweep that takes it out
    EXPECT_EQ(beetle->getPosition(), Vec2(300, 50));
    // Placed on top of the beetle, so a single steering step is enough to start the bite.
    BaseSpecialFish* muncher = special(tank, FishGeneralTypeBeetleMuncher, beetle->getPosition(), 3);
    muncher->setIsNeedFood(true);
    tank->school().steerSpecialFishes(1.0f / 60);
    ASSERT_EQ(muncher->getActionState(), BaseFish::kActionEating);
    // The beetle goes only when the bite has played out, so the start of eating and its result are
    // checked apart.
    harness.stepSeconds(2);
    EXPECT_TRUE(beetle->getIsCanRemove());
    EXPECT_EQ(tank->bloods, 1);
}

TEST_F(OtherFishHubTest, BreedersGiveBirthByTheirTanksRules) {
    // A play tank: a small guppy one depth below the breeder, at the bottom of its sprite.
    KindsTank* tank = enterKinds();
    GubiFishSetup b;
    b.position = {400, 200};
    b.type = GubiFishTypeMedium;
    BreederFish* breeder = BreederFish::createFromLocalConfig(b);
    tank->school().addGuppy(breeder);
    recorder.clear();
    // Called directly, so the birth rules are tested without waiting for the breeder's own timer.
    tank->breederFishBirthSamllGubiFish(breeder);
    // The breeder sits in the guppy list too, at index 0, so its baby is at index 1.
    ASSERT_EQ(tank->getGubiFishes().size(), 2u);
    GubiFish* baby = tank->getGubiFishes()[1];
    EXPECT_EQ(baby->getFishGeneralType(), FishGeneralTypeGubi);
    EXPECT_EQ(baby->getFishType(), GubiFishTypeSmall);
    // One depth lower draws the baby behind its parent.
    EXPECT_EQ(baby->getLocalZOrder(), breeder->getLocalZOrder() - 1);
    EXPECT_FLOAT_EQ(baby->getFishSprite()->getPositionX(), 400);
    EXPECT_EQ(baby->getDelegate(), tank);
    EXPECT_EQ(recorder.playedEffects().size(), 1u) << "the birth sound";

    // The sandbox: BOB's first baby is BOB JR., a store fish; later babies are nameless feeders, born
    // only while enough fish eat guppies.
    KindsTank* sandbox = enterKinds(GameTypeVirtualTank);
    GubiFishSetup s;
    s.position = {400, 200};
    s.type = GubiFishTypeLarge;
    s.category = FishCategoryPlain;
    BreederFish* bob = BreederFish::createFromLocalConfig(s);
    // The name has to be there before the first birth, because the baby's name is built from it.
    bob->setFishName("BOB");
    sandbox->school().addGuppy(bob);
    sandbox->breederFishBirthSamllGubiFish(bob);
    ASSERT_EQ(sandbox->getGubiFishes().size(), 2u);
    GubiFish* junior = sandbox->getGubiFishes()[1];
    EXPECT_EQ(junior->getFishName(), "BOB JR.");
    EXPECT_EQ(junior->getFishCategory(), FishCategoryPlain);
    EXPECT_TRUE(junior->getIsBornInTank());
    EXPECT_TRUE(junior->getIsShownInVirtualTank());
    EXPECT_EQ(junior->getNeedFoodTypeVec(), std::vector<VTFishNeedFoodType>{VTFishNeedFoodTypeFlakes});
    EXPECT_EQ(junior->getCurrentFoodType(), FoodTypeSmall) << "its hunger cycle is the small pellet's";
    EXPECT_FALSE(junior->getHometown().empty());

    // No fish eats guppies and no feeder guppy swims: 0 >= 0, a feeder is born.
    sandbox->breederFishBirthSamllGubiFish(bob);
    // BOB JR. swims here already but is a store fish and does not count as a feeder, so the
    // comparison still starts from zero.
    ASSERT_EQ(sandbox->getGubiFishes().size(), 3u);
    GubiFish* feeder = sandbox->getGubiFishes()[2];
    EXPECT_EQ(feeder->getFishCategory(), FishCategoryNotFromStore);
    EXPECT_TRUE(feeder->getFishName().empty());
    // Now one feeder and no guppy eater: none.
    sandbox->breederFishBirthSamllGubiFish(bob);
    // The rule now reads 0 >= 1, which fails, so the call leaves the tank as it was.
    EXPECT_EQ(sandbox->getGubiFishes().size(), 3u);
    // One carnivore eats guppies: one eater for one feeder, a feeder is born.
    special(sandbox, FishGeneralTypeCarnivore, {200, 200});
    sandbox->breederFishBirthSamllGubiFish(bob);
    // BOB, his junior and two feeders.
    EXPECT_EQ(sandbox->getGubiFishes().size(), 4u);
    // Four calls gave three births; the refused one is not counted.
    EXPECT_EQ(bob->getBirthCount(), 3);
}

TEST_F(OtherFishHubTest, ATank4RestartLeavesExactlyOneBreeder) {
    // Stored before the tank is made, since the restart chooses its starting fish by this name.
    GameData::getInstance()->saveWhichTankForAdventureMenu("TANK4-2");
    KindsTank* tank = enterKinds();
    // The three fish go into three different lists, so the restart has to empty each of them to
    // end up with one fish.
    special(tank, FishGeneralTypeCarnivore, {200, 200});
    catcher(tank, {300, 45});
    tank->addGuppy(GubiFishSetup{});
    tank->restartThisTank();
    harness.stepFrames(1);
    ASSERT_EQ(tank->school().getAllFishesVector().size(), 1u);
    EXPECT_EQ(tank->getGubiFishes()[0]->getFishGeneralType(), FishGeneralTypeBreeder);
    // Looks in the scene itself, so the breeder must be shown in the tank and not merely listed in
    // the school.
    EXPECT_NE(engine::dumpSceneJson(tank).find("\"class\": \"BreederFish\""), std::string::npos);
}

TEST_F(OtherFishHubTest, EachKindIsSavedAndRestoredWithThePlayTank) {
    KindsTank* tank = enterKinds();
    GubiFishSetup b;
    b.position = {150, 220};
    b.type = GubiFishTypeMedium;
    b.seconds = 27;
    BreederFish* breeder = BreederFish::createFromLocalConfig(b);
    tank->school().addGuppy(breeder);
    BaseSpecialFish* carnivore = special(tank, FishGeneralTypeCarnivore, {250, 260}, 17);
    carnivore->setHasPassedSecondForDropMoney(6);
    special(tank, FishGeneralTypeUltravore, {350, 300}, 9);
    BaseSpecialFish* dead = special(tank, FishGeneralTypeBeetleMuncher, {450, 250}, 2);
    // Only the status is set, with no drop started, so the fish is saved at the height where it
    // was put.
    dead->setFishStatus(FishStatusDead);
    catcher(tank, {500, 45}, 12);
    StarCatcherFish* gone = catcher(tank, {520, 45}, 12);
    // Dead star catchers are left out of the save, while dead special fish are kept in it with
    // their status.
    gone->setDeadAndDropAnimated();
    GuppyCruncherFish* crunch = cruncher(tank, {600, 61}, 14);
    // Takes the counter from 14 to 15, the value the saved record must show.
    crunch->monitorState();
    tank->saveGameDataToLocal();
    tank->removeFromParent();

    GameData* data = GameData::getInstance();
    // Records are joined by @ and fields by |. In the first, 1 is the carnivore's kind, 17 its
    // state timer and 6 its seconds towards a coin; the sixth field is the status, 0 for normal
    // and 2 for the dead beetle muncher.
    EXPECT_EQ(data->getSpecialFishesConfig(GameTypeAdventure),
              "1|250.00,260.00|1|17|6|0|0@6|350.00,300.00|1|9|0|0|0@4|450.00,250.00|1|2|0|2|0")
        << "every special fish";
    EXPECT_EQ(data->getStarCatcherFishConfig(GameTypeAdventure), "500.00,45.00|0|12|1|1") << "the live ones";
    EXPECT_EQ(data->getGuppyCrucherFishesConfig(GameTypeAdventure), "0|1|15|1|600.00,50.00|0")
        << "y 50 once at the bottom";

    // Made without enterKinds, which would drop the save and empty the school.
    KindsTank* restored = KindsTank::create(GameTypeAdventure);
    ASSERT_NE(restored, nullptr);
    scene->addChild(restored);
    restored->onContinueDialogButton(1);
    const FishSchool& school = restored->school();
    ASSERT_EQ(school.guppies().size(), 1u);
    // The breeder shares the guppies' list and must come back as a breeder, not as a plain guppy.
    EXPECT_EQ(school.guppies()[0]->getFishGeneralType(), FishGeneralTypeBreeder);
    EXPECT_EQ(school.guppies()[0]->getHasPassedSecondForDropCoin(), 27);
    ASSERT_EQ(school.specialFishes().size(), 3u);
    EXPECT_EQ(school.specialFishes()[0]->getFishGeneralType(), FishGeneralTypeCarnivore);
    EXPECT_EQ(school.specialFishes()[0]->getRemainSecondForMonitorFishState(), 17);
    EXPECT_EQ(school.specialFishes()[0]->getHasPassedSecondForDropMoney(), 6);
    // A restored fish must report to the new tank, not to the one that saved it.
    EXPECT_EQ(school.specialFishes()[0]->getDelegate(), restored);
    EXPECT_EQ(school.specialFishes()[1]->getFishGeneralType(), FishGeneralTypeUltravore);
    BaseSpecialFish* sinking = school.specialFishes()[2];
    engine::RefPtr<BaseSpecialFish> keep(sinking); // past the sweep that takes it out
    EXPECT_EQ(sinking->getFishStatus(), FishStatusDead);
    ASSERT_EQ(school.starCatchers().size(), 1u);
    EXPECT_EQ(school.starCatchers()[0]->getStarClock(), 12);
    EXPECT_TRUE(school.starCatchers()[0]->getIsHasPushOutDaimond());
    ASSERT_EQ(school.guppyCrunchers().size(), 1u);
    EXPECT_EQ(school.guppyCrunchers()[0]->getHungerCounter(), 15);
    EXPECT_FLOAT_EQ(school.guppyCrunchers()[0]->getPositionY(), 50);

    // The restored dead beetle muncher sinks at 95 points a second, without a sound.
    recorder.clear();
    // From 250 down to 30 at 95 points a second takes about 2.3 seconds; the extra half second
    // lets it come to rest.
    harness.stepSeconds((250 - 30) / 95.0 + 0.5);
    EXPECT_NEAR(sinking->getPositionY(), 30, 0.01);
    EXPECT_EQ(played("deat"), 0);
}

TEST_F(OtherFishHubTest, DamagedRecordsOfTheOtherKindsRestoreWhatReads) {
    GameData* data = GameData::getInstance();
    data->saveGubiFishesConfig(kOneGuppy, GameTypeAdventure);
    // The first two records are dropped and the third is kept, which also shows that a bad record
    // does not stop the reading of those after it.
    data->saveSpecialFishesConfig("2|250.00,260.00|0|17|6|0|0@1|x|0|17|6|0|0@4|450.00,250.00|0|2|0|7|0",
                                  GameTypeAdventure);
    data->saveStarCatcherFishConfig("500.00,45.00|3|12|1|1@garbage", GameTypeAdventure);
    // The first record ends after its fifth field, the position, and is accepted. The second stops
    // after four and has no position, so it is dropped.
    data->saveGuppyCrucherFishesConfig("0|1|15|1|600.00,50.00@0|1|15|1", GameTypeAdventure);
    KindsTank* restored = KindsTank::create(GameTypeAdventure);
    ASSERT_NE(restored, nullptr);
    // The school is already filled when create returns; no answer to the continue dialog is needed
    // to inspect it.
    const FishSchool& school = restored->school();
    ASSERT_EQ(school.specialFishes().size(), 1u) << "no kind 2, no position";
    EXPECT_EQ(school.specialFishes()[0]->getFishStatus(), FishStatusNormal) << "status 7 reads as normal";
    ASSERT_EQ(school.starCatchers().size(), 1u);
    EXPECT_EQ(school.starCatchers()[0]->getFishStatus(), FishStatusNormal) << "a saved 3 reads as normal";
    EXPECT_EQ(school.guppyCrunchers().size(), 1u) << "an older five-field record reads";
}

} // namespace
