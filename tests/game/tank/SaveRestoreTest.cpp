// Saving a running play tank and building it again: the 15 s autosave's texts restored into a new hub
// give the same lists in the same order, the same money and the same bar; two tanks restored from the
// same texts and run from the same seed save the same texts; saved targets find their fish in the list
// of their kind; damaged texts restore what reads and nothing else.

#include "SaveTankSupport.h"

#include "engine/scene/Label.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/tank/records/TopMenuRecord.h"

#include <cstdio>

using engine::Vec2;

namespace {

// The lists, money and bar of a tank as its getters give them (positions to the saved two decimals).
std::string describe(SaveTank* tank) {
    std::string out;
    // Each entry is cut at 255 characters by snprintf, never written past the buffer. A field
    // added to a format must still fit, or two different tanks could compare equal on the part
    // that is left.
    char line[256];
    for (GubiFish* f : tank->getGubiFishes()) {
        // A guppy's place is read from its inner sprite, while pellets and coins below give the
        // position of the object itself.
        Vec2 p = f->getFishSprite()->getPosition();
        std::snprintf(
            line, sizeof line, "guppy %.2f,%.2f d%d t%d s%d e%d star%d held%d c%ld m%ld need%d f%d\n", p.x,
            p.y, int(f->getDirection()), int(f->getFishType()), f->getFishState(), f->getHasEatedFoodCount(),
            f->getIsStarFish(), f->getIsSuckByPetWadsworth(), f->getHasPassedSecondForDropCoin(),
            f->getRemainSecondForMonitorFishState(), f->getIsNeedFood(), int(f->getCurrentFoodType()));
        out += line;
    }
    FoodManager* food = tank->getFoodManager();
    for (BaseFoodSprite* pellet : food->getFoodSpriteVec()) {
        // A pellet flagged for removal can still be listed. It is left out here, so that one on
        // its way out does not count as a difference between two tanks.
        if (pellet->isCanRemove)
            continue;
        std::snprintf(line, sizeof line, "food %.2f,%.2f t%d x%d\n", pellet->getPosition().x,
                      pellet->getPosition().y, int(pellet->getFoodType()), pellet->isExploding);
        out += line;
    }
    for (Coin* coin : tank->getCoins()) {
        // The same rule as for the pellets: a coin that is about to go is not part of the compared
        // state.
        if (coin->getIsCanRemove())
            continue;
        std::snprintf(line, sizeof line, "coin %.2f,%.2f t%d c%d\n", coin->getPosition().x,
                      coin->getPosition().y, int(coin->getCoinType()), coin->getIsCollected());
        out += line;
    }
    std::snprintf(line, sizeof line, "food type %d limit %d\nmoney %d\n", int(food->getCurrentFoodType()),
                  food->getMaxManualDropCount(), tank->getMoney());
    out += line;
    // The six flags are printed as one run of digits in argument order, so a tank with only
    // levelMarker1 and isCarnivoreBought set gives "markers 101000".
    std::snprintf(line, sizeof line, "markers %d%d%d%d%d%d clock %ld without %ld coming %d\n",
                  tank->levelMarker1, tank->levelMarker2, tank->isCarnivoreBought, tank->levelMarker4,
                  tank->isGuppyCruncherBought, tank->isBeetleMuncherBought, tank->getAdventureUsedSeconds(),
                  tank->getSecondsWithoutMonster(), tank->isMonsterComing);
    out += line;
    return out;
}

// Every text a play tank keeps, as the store holds it.
std::string savedTank(GameType type) {
    // Each text gets its own label, so an empty one cannot be mistaken for its neighbour and a
    // failed comparison shows which text differs. Missile, energy ball and monster lists have no
    // label of their own here.
    GameData* d = GameData::getInstance();
    return "guppies " + d->getGubiFishesConfig(type) + "\nfood " + d->getFoodConfig(type) + "\ntype " +
           std::to_string(d->getFoodTypeData(type)) + " limit " +
           std::to_string(d->getMaxCanDropFoodCountData(type)) + "\ncoins " + d->getCoinConfig(type) +
           "\nbar " + d->getTopMenuPanelConfig(type) + "\nmoney " + std::to_string(d->getMoney(type)) +
           "\nbase " + d->getBaseGameConfig(type);
}

// Adds to the shared fixture one well-filled tank, so that a field lost or swapped by the save has
// a value that gives it away.
class SaveRestoreTest : public SaveTankTest {
  protected:
    // A level 1-2 tank with three guppies of different ages and states, pellets, a blue drug, a bar
    // with items and money, and reveal flags; running, as after a fresh start.
    SaveTank* runningTank() {
        SaveTank* tank = enter(GameTypeAdventure);
        // The fresh tank comes with the support class's two guppies. They are cleared so that the
        // list holds exactly the three added below, the count both users of this tank check.
        tank->school().clear();
        // The three setups differ in position and in other fields, so a list restored in another
        // order, or a field read into the wrong fish, changes the described text.
        GubiFishSetup a;
        a.position = {150, 120};
        tank->addGuppy(a);
        GubiFishSetup b;
        b.position = {420, 260};
        b.type = GubiFishTypeMedium;
        b.eaten = 3;
        b.direction = DirectionRight;
        b.stateTimer = 30;
        tank->addGuppy(b);
        GubiFishSetup c;
        c.position = {640, 180};
        c.type = GubiFishTypeLarge;
        c.star = true;
        c.foodType = FoodTypeMedium;
        tank->addGuppy(c);
        FoodManager* food = tank->getFoodManager();
        food->addFood({300, 330});
        food->addFood({500, 300}, FoodTypeLarge, false, true, DirectionRight);
        food->addBlueDrug({700, 320}, false);
        TopMenuPanel* bar = tank->getTopMenuPanel();
        bar->showGubiFish(100);
        bar->showFoodAndUploadFoodCntItem(2, 3, 300, 200);
        bar->showCarnivoreFishItem(1000);
        bar->showWeapon(1000, 2);
        bar->showEgg(500, 1);
        // This 345, and the food type and limit set next, appear again as literals in the test
        // that writes the texts back by hand. Change them there too when they change here.
        bar->setBeginMoney(345);
        food->setCurrentFoodType(FoodTypeMedium);
        food->setMaxManualDropCount(3);
        tank->levelMarker1 = true;
        tank->isCarnivoreBought = true;
        return tank;
    }
};

TEST_F(SaveRestoreTest, TheAutosaveRestoresTheSameListsInOrderTheMoneyAndTheBar) {
    SaveTank* tank = runningTank();
    std::string atSave;
    records::TopMenuRecord barAtSave;
    // The tank is described inside the save call because it goes on moving afterwards; a
    // description taken after the stepping could belong to a later frame than the texts. The
    // callback overwrites both variables on each save, so the count checked below also proves that
    // they belong to the one expected save.
    tank->onSave = [&] {
        atSave = describe(tank);
        barAtSave = tank->getTopMenuPanel()->makeRecord(false);
    };
    // A fresh tank already saves once at its start, so the autosave is counted from here and not
    // from zero.
    const int savesBefore = tank->saves;
    // Stopping one second short of the 15 s autosave lets the food and coins below be dropped late
    // enough to be there when it comes.
    harness.stepSeconds(14);
    // Food that still falls when the autosave comes.
    tank->getFoodManager()->addFood({250, 330});
    tank->getFoodManager()->addBlueDrug({600, 330}, false);
    tank->createCoin(CoinTypeGold, {320, 300}, false, false, false, true, false);
    tank->createCoin(CoinTypeDiamond, {520, 280}, false, false, false, true, false);
    // With the 14 s above this makes 15 s and one frame, so the save due at 15 s has run even if
    // it falls on the frame after the full second.
    harness.stepSeconds(1.0 + 1.0 / 60);
    ASSERT_EQ(tank->saves, savesBefore + 1) << "the 15 s autosave";
    // These checks keep the comparison below from passing on two empty lists. They look for x
    // alone, since y changes while a thing falls: "food 250.00" matches at whatever height the
    // pellet has reached.
    ASSERT_NE(atSave.find("guppy"), std::string::npos);
    ASSERT_NE(atSave.find("food 250.00"), std::string::npos) << atSave;
    ASSERT_NE(atSave.find("coin 320.00"), std::string::npos) << atSave;
    ASSERT_NE(atSave.find("coin 520.00"), std::string::npos) << atSave;

    // Built with create and not enter, the second tank is not in the scene, so no frame moves it
    // before it is compared with the saved moment.
    SaveTank* restored = SaveTank::create(GameTypeAdventure);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(describe(restored), atSave);
    EXPECT_EQ(restored->getGubiFishes().size(), 3u);
    EXPECT_EQ(restored->getTopMenuPanel()->makeRecord(false), barAtSave);
    EXPECT_EQ(restored->getMoney(), 345);
    for (GubiFish* fish : restored->getGubiFishes()) {
        // A fish must come back attached as addGuppy attaches a new one: child of the tank,
        // reporting to the tank, at the same depth. The texts hold none of this, so restoring has
        // to set it up again.
        EXPECT_EQ(fish->getParent(), restored);
        EXPECT_EQ(fish->getDelegate(), restored);
        EXPECT_EQ(fish->getLocalZOrder(), Middle_Z_Order);
    }
}

TEST_F(SaveRestoreTest, TanksRestoredFromTheSameTextsAndSeedSaveTheSameTexts) {
    SaveTank* tank = runningTank();
    tank->saveGameDataToLocal();
    // Left in the scene, the first tank would run on during the 1200 frames below, draw from the
    // shared random source and autosave over the texts under test.
    tank->removeFromParent();
    const std::string saved = savedTank(GameTypeAdventure);
    GameData* d = GameData::getInstance();
    // The texts are copied out of the store because the first run ends with a save that replaces
    // them, and the second run must start from the same ones.
    const std::string guppies = d->getGubiFishesConfig(GameTypeAdventure),
                      food = d->getFoodConfig(GameTypeAdventure),
                      bar = d->getTopMenuPanelConfig(GameTypeAdventure),
                      base = d->getBaseGameConfig(GameTypeAdventure),
                      coins = d->getCoinConfig(GameTypeAdventure);

    std::vector<std::string> after;
    for (int run = 0; run < 2; ++run) {
        // The whole starting state is written back for each run, with money, food type and limit
        // given as the values that runningTank set.
        d->saveGubiFishesConfig(guppies, GameTypeAdventure);
        d->saveFoodConfig(food, GameTypeAdventure);
        d->saveTopMenuPanelConfig(bar, GameTypeAdventure);
        d->saveBaseGameConfig(base, GameTypeAdventure);
        d->saveMoney(345, GameTypeAdventure);
        d->saveCoinCoinfig(coins, GameTypeAdventure);
        d->saveFoodTypeData(FoodTypeMedium, GameTypeAdventure);
        d->saveMaxCanDropFoodCountData(3, GameTypeAdventure);
        // Proves that the texts put back by hand are the ones the first tank saved; without it
        // both runs could agree on a wrong start.
        ASSERT_EQ(savedTank(GameTypeAdventure), saved);
        // Seeded after the texts are in place and before the tank is built, so that construction
        // and play draw the same numbers in both runs.
        engine::Random::instance().seed(2024);
        SaveTank* copy = enter(GameTypeAdventure);
        ASSERT_EQ(copy->getGubiFishes().size(), 3u);
        EXPECT_TRUE(copy->getIsPausedByDialog()) << "a restored tank waits for the continue dialog";
        // The restored tank is paused until its dialog is answered. Without this call the frames
        // below would pass over a tank that stands still.
        copy->onContinueDialogButton(1);
        harness.stepFrames(600);
        // 600 frames are 10 s at 60 frames a second, short of the 15 s autosave, so the state has
        // to be saved by hand.
        copy->saveGameDataToLocal();
        after.push_back(savedTank(GameTypeAdventure));
        // Taken off the scene so that it neither runs nor saves during the next run.
        copy->removeFromParent();
    }
    EXPECT_EQ(after[0], after[1]);
    // Guards the equality above: two runs in which nothing happened would also save the same
    // texts.
    EXPECT_NE(after[0], saved) << "600 frames changed the tank";
}

TEST_F(SaveRestoreTest, SavedTargetsAreFoundInTheListOfTheirKind) {
    SaveTank* tank = enter(GameTypeAdventure);
    const std::vector<GubiFish*> fish = tank->getGubiFishes();
    // The two guppies are the default of a fresh test tank. The check is fatal because fish[1] is
    // used right after it.
    ASSERT_EQ(fish.size(), 2u);
    EXPECT_EQ(tank->school().getFishIndexFromOwedVector(fish[0]), 0);
    EXPECT_EQ(tank->school().getFishIndexFromOwedVector(fish[1]), 1);
    // A fish that is not listed gives -1, the same index for which the lookup below must find
    // nothing, so "no target" survives the way out and back.
    EXPECT_EQ(tank->school().getFishIndexFromOwedVector(nullptr), -1);
    // The kind is a plain int because it stands for a number read from a saved text, which may lie
    // outside the enum, as 11 and -3 do.
    struct Case {
        int kind, index;
        BaseFish* expected;
    };
    // Only the first case finds a fish. Index 2 is one past the two guppies, and the named kinds
    // after them have no fish in this tank, so index 0 must not fall back to the first guppy.
    const Case cases[] = {
        {FishGeneralTypeGubi, 1, fish[1]},
        {FishGeneralTypeGubi, 2, nullptr},  // beyond the list
        {FishGeneralTypeGubi, -1, nullptr}, // none saved
        {FishGeneralTypeBreeder, 0, nullptr},
        {FishGeneralTypeStarCatcher, 0, nullptr},
        {FishGeneralTypeGuppyCruncher, 0, nullptr},
        {FishGeneralTypeCarnivore, 0, nullptr},
        {11, 0, nullptr},
        {-3, 0, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tank->school().getFishFromOwedVectorBy(c.kind, c.index), c.expected)
            << c.kind << " " << c.index;
}

TEST_F(SaveRestoreTest, DamagedTextsRestoreWhatReadsAndNothingElse) {
    GameData* d = GameData::getInstance();
    // Behind the position come direction, type, state, eaten count, star, held, seconds passed for
    // the coin drop, seconds left in the state, need of food, food type and kind. Here type 1
    // reads as GubiFishTypeMedium, the eaten count is 2, the coin seconds are 5 and food type 2 is
    // FoodTypeMedium.
    const std::string guppy = "100.00,150.00|0|1|0|2|0|0|5|9|1|2|0";
    // Records are separated by '@'. "garbage", "|||" and the empty piece behind the last separator
    // give no fish, which leaves three: the good guppy, the breeder, told by the 5 in its last
    // field, and the one with numbers out of range.
    d->saveGubiFishesConfig("garbage@" + guppy + "@|||@" + "1.00,2.00|0|0|0|0|0|0|0|0|0|1|5" // a breeder
                                + "@300.00,150.00|7|9|4|0|1|1|-5|-9|1|99|0@",
                            GameTypeAdventure);
    // Of the three pellet records the first has the unknown type 9 and the last is no record at
    // all, so only the middle one, type 2, is restored.
    d->saveFoodConfig("10.000000,200.000000|9|0|0@20.000000,210.000000|2|0|0@bad", GameTypeAdventure);
    d->saveFoodTypeData(77, GameTypeAdventure);
    d->saveBaseGameConfig("1|0|1|42", GameTypeAdventure);
    // Only the first coin is whole and known. The second has the unknown type 12, the third has
    // one coordinate instead of two, and the fourth lacks its last field.
    d->saveCoinCoinfig("1|300.00,200.00|0@12|300.00,200.00|0@3|1.00|0@4|100.00,100.00", GameTypeAdventure);
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    ASSERT_NE(tank, nullptr);
    // Fatal, since the three fish are taken by index below.
    ASSERT_EQ(tank->getGubiFishes().size(), 3u);
    GubiFish* first = tank->getGubiFishes()[0];
    EXPECT_EQ(first->getFishSprite()->getPosition(), (Vec2{100, 150}));
    EXPECT_EQ(first->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(first->getHasEatedFoodCount(), 2);
    EXPECT_EQ(first->getHasPassedSecondForDropCoin(), 5);
    EXPECT_EQ(first->getCurrentFoodType(), FoodTypeMedium);
    GubiFish* breeder = tank->getGubiFishes()[1];
    EXPECT_EQ(breeder->getFishGeneralType(), FishGeneralTypeBreeder);
    EXPECT_EQ(breeder->getFishSprite()->getPosition(), (Vec2{1, 2}));
    // Numbers out of range become the nearest state the fish can be in.
    GubiFish* second = tank->getGubiFishes()[2];
    // This is the third fish of the list. Its direction 7 reads as DirectionLeft, its type 9 as
    // GubiFishTypeKing and its food type 99 as FoodTypeSmall: a bad number alters its own field
    // but does not cost the fish.
    EXPECT_EQ(second->getDirection(), DirectionLeft);
    EXPECT_EQ(second->getFishType(), GubiFishTypeKing);
    EXPECT_EQ(second->getFishState(), FishStatusDead);
    EXPECT_EQ(second->getCurrentFoodType(), FoodTypeSmall);
    // The pellet of an unknown type is left out; a food type out of range reads as the small pellet.
    ASSERT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), 1u);
    EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec()[0]->getFoodType(), FoodTypeMedium);
    EXPECT_EQ(tank->getFoodManager()->getCurrentFoodType(), FoodTypeSmall);
    // Only the coin of a known type with a whole record.
    ASSERT_EQ(tank->getCoins().size(), 1u);
    EXPECT_EQ(tank->getCoins()[0]->getCoinType(), CoinTypeGold);
    // A base record of four fields restores those and leaves the rest.
    EXPECT_TRUE(tank->levelMarker1);
    EXPECT_TRUE(tank->isCarnivoreBought);
    // The record "1|0|1|42" gives levelMarker1, levelMarker2, isCarnivoreBought and the clock, in
    // that order, and ends there.
    EXPECT_EQ(tank->getAdventureUsedSeconds(), 42);
    EXPECT_FALSE(tank->isMonsterComing);
}

TEST_F(SaveRestoreTest, TheBaseRecordRestoresTheModeClockAndTheMonstersDue) {
    GameData* d = GameData::getInstance();
    // The fourth field is the clock, here 120 s. The two ones after it set levelMarker4 and
    // isMonsterComing, 33 is the seconds without a monster, and the one behind that sets
    // isGuppyCruncherBought. The last field lists monsters as type&x,y, separated by '#'.
    d->saveBaseGameConfig("0|1|0|120|1|1|33|1|0|0|3&400.00,300.00#5&1.00,2.00,3.00#9&5.00,5.00#2&10.00,20.00",
                          GameTypeTimeTrial);
    SaveTank* tank = SaveTank::create(GameTypeTimeTrial, 300);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->getTimeTrialPassedSeconds(), 120);
    // The label shows what is left and not what has passed: 300 s allowed less 120 s restored is
    // 180 s.
    EXPECT_EQ(tank->getTimeTrialRemainLabel()->getString(), LumoCommonTool::formatTimeString(180));
    EXPECT_TRUE(tank->levelMarker2);
    EXPECT_TRUE(tank->levelMarker4);
    EXPECT_TRUE(tank->isMonsterComing);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 33);
    EXPECT_TRUE(tank->isGuppyCruncherBought);
    // Entries with a three-part position or an unknown monster are left out.
    tank->saveGameDataToLocal();
    // Types 5 (three coordinates) and 9 (unknown) are gone. The other two were read as 3 then 2
    // and are written as 2 then 3, so a restored tank does not keep the order of the monster list
    // in its text.
    EXPECT_EQ(d->getBaseGameConfig(GameTypeTimeTrial),
              "0|1|0|120|1|1|33|1|0|0|2&10.00,20.00#3&400.00,300.00");
}

TEST_F(SaveRestoreTest, EachModeSavesItsOwnBarFormAndAnEmptyTankEmptyTexts) {
    GameData* d = GameData::getInstance();
    SaveTank* challenge = enter(GameTypeChallenge);
    challenge->getTopMenuPanel()->showGubiFish(104);
    challenge->school().clear();
    challenge->getFoodManager()->reset();
    challenge->saveGameDataToLocal();
    // rfind with position 0 can match only at the very start, which makes this a "begins with"
    // check. The challenge form keeps the number given to showGubiFish, 104, while the adventure
    // form below begins with "1@" and leaves its 100 out.
    EXPECT_EQ(d->getTopMenuPanelConfig(GameTypeChallenge).rfind("0|104@", 0), 0u)
        << d->getTopMenuPanelConfig(GameTypeChallenge);
    // With no fish and no pellets the texts must be empty, without a stray separator.
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeChallenge), "");
    EXPECT_EQ(d->getFoodConfig(GameTypeChallenge), "");
    challenge->removeFromParent();

    SaveTank* adventure = enter(GameTypeAdventure);
    adventure->getTopMenuPanel()->showGubiFish(100);
    adventure->saveGameDataToLocal();
    EXPECT_EQ(d->getTopMenuPanelConfig(GameTypeAdventure).rfind("1@", 0), 0u)
        << d->getTopMenuPanelConfig(GameTypeAdventure);
    // If the first and the last '@' are the same one, the separator stands between the two records
    // and none trails behind them.
    EXPECT_EQ(d->getGubiFishesConfig(GameTypeAdventure).find('@'),
              d->getGubiFishesConfig(GameTypeAdventure).rfind('@'))
        << "two guppies, one separator";
}

TEST_F(SaveRestoreTest, MonstersMissilesAndEnergyBallsComeBackWithTheirTargets) {
    GameData* d = GameData::getInstance();
    // The three guppies come from the same record and differ only by their place in the list, so a
    // shot that finds the right one again has found it by index.
    d->saveGubiFishesConfig(std::string(kOneGuppy) + "@" + kOneGuppy + "@" + kOneGuppy, GameTypeAdventure);
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    ASSERT_EQ(tank->getGubiFishes().size(), 3u);
    GubiFish* dead = tank->getGubiFishes()[0];
    // The dead guppy stays in the list and in its text, so the fish behind it keep their indexes;
    // the missile at the third guppy is therefore written with index 2.
    dead->setFishState(FishStatusDead);
    tank->addMonster(MonsterTypeSylvester, {300, 200}, 4);
    tank->addMonster(MonsterTypeGus, {500, 220}, 0)->setMonsterDie();
    tank->addMissile(tank->getGubiFishes()[2], {100, 300}, 45);
    tank->addMissile(dead, {120, 300}, 90); // its target died: not written
    tank->addEnergyBall(tank->getGubiFishes()[1], {600, 300}, true);
    tank->saveGameDataToLocal();
    // The fields are rotation, position, kind of the target and its index: kind 0 is a guppy and
    // index 2 the third one.
    EXPECT_EQ(d->getMisslesDataConfig(GameTypeAdventure), "45.000000|100.00,300.00|0|2");
    // The fields are both speeds, position, touched flag, kind and index, so the ending "1|0|1"
    // means a touched ball aimed at the second guppy.
    EXPECT_EQ(d->getEnergyBallesDataConfig(GameTypeAdventure), "110.00,110.00|600.00,300.00|1|0|1");

    SaveTank* restored = SaveTank::create(GameTypeAdventure);
    ASSERT_EQ(restored->getMonsters().size(), 1u) << "a dying monster is not saved";
    MonsterBaseSprite* monster = restored->getMonsters()[0];
    EXPECT_EQ(monster->getMonsterType(), MonsterTypeSylvester);
    EXPECT_EQ(monster->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(monster->getHitedCount(), 4);
    // addMonster gives each monster weapon type 3, so this shows that the value went through the
    // text.
    EXPECT_EQ(monster->getWeaponType(), 3);
    EXPECT_TRUE(monster->getDidMonsterHavePassThrough());
    EXPECT_EQ(monster->getDelegate(), static_cast<MonsterDelegate*>(restored));
    ASSERT_EQ(restored->getMissiles().size(), 1u);
    Missile* missile = restored->getMissiles()[0];
    EXPECT_EQ(missile->getTarget(), restored->getGubiFishes()[2]) << "the same fish by its index";
    // Restoring has to mark the fish as well as aim the shot, since the lock is held by the
    // target.
    EXPECT_TRUE(restored->getGubiFishes()[2]->isLockedByMissle());
    EXPECT_FLOAT_EQ(missile->getRotation(), 45);
    EXPECT_EQ(missile->getLocalZOrder(), 75);
    ASSERT_EQ(restored->getEnergyBalls().size(), 1u);
    EnergyBall* ball = restored->getEnergyBalls()[0];
    EXPECT_EQ(ball->getTarget(), restored->getGubiFishes()[1]);
    EXPECT_TRUE(ball->getIsTouched());
    EXPECT_TRUE(restored->getGubiFishes()[1]->isLockedByEnergyBall());
    EXPECT_TRUE(ball->getIsTouchable()) << "ready at once";
    EXPECT_EQ(ball->getSpeeds(), (Vec2{110, 110}));

    // A target index that finds no fish restores nothing.
    d->saveMisslesDataConfig("45.000000|100.00,300.00|0|7@45.000000|100.00,300.00|3|0", GameTypeAdventure);
    // None of these targets exists: the first missile asks for guppy 7 of three, the second for a
    // kind this tank has no fish of, and the ball carries the index -1 of a target that was not
    // found.
    d->saveEnergyBallesDataConfig("110.00,110.00|600.00,300.00|1|0|-1", GameTypeAdventure);
    SaveTank* lost = SaveTank::create(GameTypeAdventure);
    EXPECT_TRUE(lost->getMissiles().empty());
    EXPECT_TRUE(lost->getEnergyBalls().empty());
}

// A dying star catcher is not saved, so the star catchers behind it come back one place earlier in
// their list; what was aimed at them must still find them there.
TEST_F(SaveRestoreTest, ShotsAtStarCatchersBehindADyingOneComeBackAtTheSameFish) {
    GameData* d = GameData::getInstance();
    d->saveGubiFishesConfig(kOneGuppy, GameTypeAdventure);
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    ASSERT_NE(tank, nullptr);
    std::vector<StarCatcherFish*> catchers;
    for (float x : {200.0f, 400.0f, 600.0f}) {
        StarCatcherSetup setup;
        setup.atBottom = true;
        StarCatcherFish* fish = StarCatcherFish::create(setup);
        fish->setPosition(x, 45);
        tank->school().addStarCatcher(fish);
        catchers.push_back(fish);
    }
    // The fish starts to die but is still listed, so the positions in the live list and in the
    // saved text now differ by one for those behind it.
    catchers[0]->setDeadAndDropAnimated();
    ASSERT_EQ(tank->school().starCatchers().size(), 3u) << "the dying one is still listed";
    // This target has index 2 in the live list and must be written as 1, the next one as 0 instead
    // of 1. With the live indexes the missile would look beyond the two fish that come back, and
    // the ball would find the fish at x 600 instead of 400.
    tank->addMissile(catchers[2], {100, 300}, 45);
    tank->addEnergyBall(catchers[1], {300, 300}, false);
    tank->addEnergyBall(catchers[0], {500, 300}, false); // at the dying one: nothing to find
    tank->saveGameDataToLocal();

    SaveTank* restored = SaveTank::create(GameTypeAdventure);
    ASSERT_NE(restored, nullptr);
    const std::vector<StarCatcherFish*>& back = restored->school().starCatchers();
    ASSERT_EQ(back.size(), 2u);
    // The fish of the two tanks are different objects, so they are matched by position before the
    // targets are compared.
    ASSERT_EQ(back[0]->getPosition(), (Vec2{400, 45}));
    ASSERT_EQ(back[1]->getPosition(), (Vec2{600, 45}));
    ASSERT_EQ(restored->getMissiles().size(), 1u);
    EXPECT_EQ(restored->getMissiles()[0]->getTarget(), back[1]);
    ASSERT_EQ(restored->getEnergyBalls().size(), 1u);
    EXPECT_EQ(restored->getEnergyBalls()[0]->getTarget(), back[0]);
    EXPECT_TRUE(back[0]->isLockedByEnergyBall());
    // The lock must sit on the fish the ball is aimed at and not on its neighbour, which an index
    // off by one would mark.
    EXPECT_FALSE(back[1]->isLockedByEnergyBall());
}

TEST_F(SaveRestoreTest, TheFinalBossTankWritesNoMissilesOrEnergyBalls) {
    GameData* d = GameData::getInstance();
    d->saveWhichTankForAdventureMenu("FINAL BOSS");
    // Old texts are put in first, so the empty ones found below show that the save cleared them
    // and did not merely skip them.
    d->saveMisslesDataConfig("stale", GameTypeAdventure);
    d->saveEnergyBallesDataConfig("stale", GameTypeAdventure);
    SaveTank* tank = SaveTank::create(GameTypeAdventure);
    ASSERT_TRUE(tank->getIsFinalBossTank());
    GubiFishSetup setup;
    GubiFish* fish = tank->addGuppy(setup);
    // A missile and a ball are really in the tank, so the empty texts come from the final boss
    // rule and not from having nothing to write.
    tank->addMissile(fish, {100, 300}, 45);
    tank->addEnergyBall(fish, {600, 300}, false);
    tank->saveGameDataToLocal();
    EXPECT_EQ(d->getMisslesDataConfig(GameTypeAdventure), "");
    EXPECT_EQ(d->getEnergyBallesDataConfig(GameTypeAdventure), "");
}

TEST_F(SaveRestoreTest, TheSandboxSaveWritesItsBaseRecordFoodAndCoinsAndLeavesItsFishTexts) {
    GameData* d = GameData::getInstance();
    // No valid fish record, only a text that would change if the sandbox save wrote over it.
    d->saveVirtualTankGubiFishesData("kept|as|it|is");
    SaveTank* tank = SaveTank::create(GameTypeVirtualTank);
    ASSERT_NE(tank, nullptr);
    tank->isMonsterComing = true;
    tank->secondsWithoutMonster = 41;
    tank->getFoodManager()->addFood({300, 330});
    tank->createCoin(CoinTypeStar, {320, 300}, false, false, false, true, false);
    tank->saveGameDataToLocal(); // a play-tank save does nothing in the sandbox
    EXPECT_EQ(d->getVirtualTankGameBaseConfigData(), "");
    tank->saveAllVirtualTankGameDataToLocal();
    // The sandbox record has two fields, isMonsterComing and the seconds without a monster, unlike
    // the long one of the play modes.
    EXPECT_EQ(d->getVirtualTankGameBaseConfigData(), "1|41");
    // Pellet positions are written with six decimals, coin positions with two.
    EXPECT_EQ(d->getFoodConfig(GameTypeVirtualTank), "300.000000,330.000000|1|0|0");
    EXPECT_EQ(d->getCoinConfig(GameTypeVirtualTank), "2|320.00,300.00|0");
    EXPECT_EQ(d->getExoticFoodConfigData(), "");
    EXPECT_EQ(d->getVirtualTankGubiFishesConfig(), "kept|as|it|is");
    // The sandbox save must commit by itself and leave nothing waiting for a later flush.
    EXPECT_FALSE(engine::SettingsStore::instance().hasPendingWrites());
}

} // namespace
