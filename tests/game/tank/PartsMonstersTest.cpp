// The monster watch, the projectiles and the tank's records, each built alone on a plain layer with
// recording fakes (the records with the real parts it reads, still without a hub).

#include "PartsTestSupport.h"

#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/MonsterWatch.h"
#include "game/tank/parts/Projectiles.h"
#include "game/tank/parts/PurchaseBar.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankMoney.h"
#include "game/tank/parts/TankRecorder.h"

using engine::Vec2;
using engine::Weak;

// ---- MonsterWatch

class WatchTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        // The tip line has to exist before the watch is made, because the watch is given *tip.
        tip = std::make_unique<TipLine>(facts);
        // One fake fills seven of the roles here. What the watch asks of the tank, the pets or the
        // fish therefore shows up as a counter in ports, and what it records goes into progress.
        watch =
            std::make_unique<MonsterWatch>(facts, MonsterWatch::Needs{progress, ports, ports, ports, ports,
                                                                      ports, ports, *tip, ports, nullptr});
    }
    // Declared ahead of the watch so that it is destroyed after it, as members go in reverse
    // order.
    std::unique_ptr<TipLine> tip;
    std::unique_ptr<MonsterWatch> watch;
};

// Follows one visit from listing to arrival. The type is listed, the announcement starts a timer,
// the timer calls the tank's arrival step, and bringAnnounced turns the list into real monsters.
TEST_F(WatchTest, TheWarningAnnouncesAndTheArrivalComesThroughTheTanksOwnStep) {
    watch->addMonsterTypeToWillComeOutMap(MonsterTypeSylvester);
    // Taken as a copy, so the second add can be compared with the point as it was.
    const Vec2 first = watch->getMonstersWillComeOut().at(MonsterTypeSylvester);
    watch->addMonsterTypeToWillComeOutMap(MonsterTypeSylvester);
    EXPECT_EQ(watch->getMonstersWillComeOut().at(MonsterTypeSylvester), first)
        << "a listed type keeps its point";

    watch->announceVisit();
    EXPECT_TRUE(progress.isMonsterComing);
    ASSERT_NE(watch->getMonsterWarningLabel(), nullptr);
    EXPECT_EQ(watch->getMonsterWarningLabel()->getParent(), layer);
    // A tenth of a second past the 4.5 s delay, so the timer has surely fired once and the count
    // of 1 also shows that it does not repeat in that time.
    harness.stepSeconds(4.6);
    EXPECT_EQ(ports.arrivals, 1) << "the tank's overridable arrival step runs, 4.5 s later";
    EXPECT_FALSE(watch->hasMonsters()) << "the fake tank brings nobody";

    // Read just before the call, so the difference of one belongs to bringAnnounced and not to the
    // seconds stepped above.
    const long before = progress.secondsWithoutMonster;
    // The fake's arrival step only counts, so the test makes the call that brings the monsters
    // itself.
    watch->bringAnnounced();
    EXPECT_FALSE(progress.isMonsterComing);
    EXPECT_EQ(progress.secondsWithoutMonster, before + 1);
    ASSERT_EQ(watch->monsters().size(), 1u);
    EXPECT_EQ(watch->monsters()[0]->getMonsterType(), MonsterTypeSylvester);
    EXPECT_EQ(watch->monsters()[0]->getParent(), layer);
    // The list is used up by the arrival; an entry left in it would still count as a monster on
    // its way.
    EXPECT_TRUE(watch->getMonstersWillComeOut().empty());
    EXPECT_EQ(watch->monsters()[0]->getWeaponType(), ports.weapon) << "armed as the bar says";
}

TEST_F(WatchTest, TheLastDeathBringsPeaceAndTheDeadLeaveTheListAtOnceAndTheTankOnTheirOwn) {
    // Set to false first, so that the true found later can only come from the report of the boss's
    // death.
    progress.isBossMonsterDead = false;
    watch->addMonsterTypeToWillComeOutMap(MonsterTypeBalrog);
    watch->addMonsterTypeToWillComeOutMap(MonsterTypeMonsterBoss);
    // Brings both listed types in one call, which gives the test a first death that leaves one
    // monster and a second that leaves none.
    watch->addMonster();
    ASSERT_EQ(watch->monsters().size(), 2u);
    // Both pointers are taken before a death shifts the list: once the boss has left, index 1 no
    // longer exists.
    MonsterBaseSprite* boss = watch->monsters()[1];
    MonsterBaseSprite* balrog = watch->monsters()[0];
    ASSERT_EQ(boss->getMonsterType(), MonsterTypeMonsterBoss);

    // A boss's death does two things of its own, the progress flag and the bossMonsterDied hook,
    // and they happen although another monster is still alive.
    watch->monsterDidDead(boss);
    EXPECT_TRUE(progress.isBossMonsterDead);
    EXPECT_EQ(ports.bossDeaths, 1);
    EXPECT_EQ(watch->monsters().items(), (std::vector<MonsterBaseSprite*>{balrog}));
    EXPECT_EQ(ports.tankTunes, 0) << "one is left: no peace yet";
    // The sweep frees nobody here: a dead monster stays a child of the layer, so its pointer may
    // still be used in the next lines.
    watch->sweep();
    EXPECT_EQ(boss->getParent(), layer) << "the dead sink and leave on their own";

    // Going from one monster to none is what ends the battle: the tank's tune starts, the fish
    // timers resume, the gumbo lighting ends and the pets are told that no monster exists.
    watch->monsterDidDead(balrog);
    EXPECT_TRUE(watch->monsters().empty());
    EXPECT_EQ(ports.tankTunes, 1);
    EXPECT_EQ(ports.fishTimerResumes, 1);
    EXPECT_EQ(ports.gumboOffs, 1);
    EXPECT_EQ(ports.petsToldMonsters.back(), false);
    // The balrog is no longer in the list, so the empty list must not be taken for a new peace.
    // Otherwise the tune would start twice.
    watch->monsterDidDead(balrog);
    EXPECT_EQ(ports.tankTunes, 1) << "a second report of the same death changes nothing";
}

// ---- Projectiles

class ProjectilesPartTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        // The fish that can be aimed at come from ports.fish, so a test chooses the targets by
        // filling that vector.
        projectiles =
            std::make_unique<Projectiles>(facts, Projectiles::Needs{ports, ports, ports, ports, nullptr});
    }
    std::unique_ptr<Projectiles> projectiles;
};

TEST_F(ProjectilesPartTest, MissilesGoToTheNearestFreeFishAndOneWhoseTargetDiedLeavesAtTheSweep) {
    // Seen from the firing point at x = 100, the fish are 400, 50, 200 and 600 away, so the order
    // by distance is index 1, 2, 0, 3. The list is unsorted on purpose: taking the fish in list
    // order would fail.
    for (float x : {500.0f, 150.0f, 300.0f, 700.0f}) {
        GubiFish* fish = guppyAt({x, 200});
        layer->addChild(fish);
        ports.fish.push_back(fish);
    }
    projectiles->monsterFireMissleAt({100, 200});
    // Three missiles for four fish: the farthest, index 3, gets none and stays unlocked.
    ASSERT_EQ(projectiles->getMissiles().size(), size_t(Projectiles::kMaxMissiles));
    EXPECT_EQ(projectiles->getMissiles()[0]->getTarget(), ports.fish[1]) << "nearest first";
    EXPECT_EQ(projectiles->getMissiles()[1]->getTarget(), ports.fish[2]);
    EXPECT_TRUE(ports.fish[1]->isLockedByMissle());
    EXPECT_FALSE(ports.fish[3]->isLockedByMissle());

    Missile* lost = projectiles->getMissiles()[0];
    // The weak handle does not keep the missile alive, so it turns false once the missile is
    // really freed.
    Weak<Missile> handle(lost);
    ports.fish[1]->setFishState(FishStatusDead);
    // With 0 passed as the step, the missile leaves because its target is dead and not because of
    // any flight. Its lock on the fish is given up in the same call.
    projectiles->updateMissiles(0);
    EXPECT_EQ(projectiles->getMissiles().size(), 2u);
    EXPECT_FALSE(ports.fish[1]->isLockedByMissle());
    EXPECT_EQ(lost->getParent(), layer) << "out of the list, still in the tree";
    projectiles->sweep();
    harness.stepFrames(1);
    EXPECT_FALSE(handle);

    // Removes by target and not by index: of the missiles at fish 2 and fish 0, the one at fish 0
    // remains.
    projectiles->dropWeaponsAimedAt(ports.fish[2]);
    ASSERT_EQ(projectiles->getMissiles().size(), 1u);
    EXPECT_EQ(projectiles->getMissiles()[0]->getTarget(), ports.fish[0]);
}

// ---- TankRecorder

// The parts a tank has, made on the plain layer and tied together as the hub ties them.
struct PartsOnALayer {
    // Members are built in the order of their declaration, so money, projectiles and monsters are
    // given school before it is constructed. A part's constructor may therefore keep what it is
    // given but must not call it.
    PartsOnALayer(TankFacts& facts, TankProgress& progress, FakePorts& ports, GubiFishDelegate* fishDelegate)
        : tip(facts), bar(facts), food(facts, ports),
          money(facts, {ports, ports, school, ports, nullptr, nullptr, nullptr}),
          projectiles(facts, {school, ports, ports, monsters, nullptr}),
          monsters(facts, {progress, school, food, ports, ports, projectiles, ports, tip, ports, nullptr}),
          school(facts, {food, monsters, projectiles, ports, ports, money, tip, fishDelegate, nullptr,
                         nullptr, nullptr}),
          recorder(facts, {progress, school, food, money, monsters, projectiles, bar, tip, ports, ports,
                           [&ports] { return ports.money; }, [] { return 300; }, [](int) {}}) {
        // Done in the body, when each part exists. It makes the food manager on the layer, which
        // the constructor of TankFood does not do.
        food.build();
    }
    // Keep this order in step with the initializer list above; the recorder comes last because it
    // reads the others.
    TipLine tip;
    PurchaseBar bar;
    TankFood food;
    TankMoney money;
    Projectiles projectiles;
    MonsterWatch monsters;
    FishSchool school;
    TankRecorder recorder;
};

TEST_F(PartTest, TheRecordsOfOneSetOfPartsRestoreTheSameTankIntoAnother) {
    {
        // The inner scope destroys this set before the second is built, so the second can only get
        // its contents from the saved records.
        PartsOnALayer parts(facts, progress, ports, &fishDelegate);
        // Medium, while guppyAt makes small ones by default, so a type lost in the record would
        // show.
        GubiFish* fish = guppyAt({320, 210}, GubiFishTypeMedium);
        parts.school.addGuppy(fish);
        parts.money.createCoin(CoinTypeGold, {100, 150}, false, false, false, true, false)->stopAllActions();
        parts.monsters.addMonsterTypeToWillComeOutMap(MonsterTypeGus);
        progress.levelMarker1 = true;
        progress.adventureUsedSeconds = 77;
        // The single guppy is the only possible target, so the record has to name the fish at
        // index 0.
        parts.projectiles.monsterFireMissleAt({600, 300});
        // Changed after the parts were made: the recorder's callback captures ports by reference
        // and so reads 345 at the time of saving, not the starting 100.
        ports.money = 345;
        parts.recorder.savePlayTank();
    }
    EXPECT_EQ(GameData::getInstance()->getMoney(GameTypeAdventure), 345);
    EXPECT_EQ(ports.petSaves, 1) << "the pets save with the tank";

    engine::Node* second = engine::Node::create();
    scene->addChild(second);
    // A copy with only the layer exchanged, so the restored creatures must land on the second node
    // and not on the first.
    TankFacts restoredFacts = facts;
    restoredFacts.layer = second;
    TankProgress restoredProgress;
    PartsOnALayer parts(restoredFacts, restoredProgress, ports, &fishDelegate);
    // The fish come back first. A missile's record holds an index into the guppies, which would
    // find nothing in an empty school.
    parts.recorder.restorePlayTankCreatures();
    parts.recorder.restoreMonstersMissilesAndEnergyBalls();
    EXPECT_EQ(ports.shapeRestores, 1) << "the shapeshifter's shape after the base record";
    ASSERT_EQ(parts.school.guppies().size(), 1u);
    EXPECT_EQ(parts.school.guppies()[0]->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(parts.school.guppies()[0]->getParent(), second);
    ASSERT_EQ(parts.money.coins().size(), 1u);
    EXPECT_EQ(parts.money.coins()[0]->getCoinType(), CoinTypeGold);
    EXPECT_TRUE(restoredProgress.levelMarker1);
    EXPECT_EQ(restoredProgress.adventureUsedSeconds, 77);
    EXPECT_EQ(parts.monsters.getMonstersWillComeOut().count(MonsterTypeGus), 1u);
    ASSERT_EQ(parts.projectiles.getMissiles().size(), 1u);
    EXPECT_EQ(parts.projectiles.getMissiles()[0]->getTarget(), parts.school.guppies()[0])
        << "a missile finds its target again by its index";
}
