// The sandbox tank's records through the hub: a tank built from seeded fish texts puts in the fish that
// live in the tank, named and dressed, and carries the others (kept out, unreadable) forward byte for
// byte in front of the tank's fish on every save; its whole save restores into a new tank with the same
// lists and targets; two tanks from the same texts and seed save the same texts.

#include "SaveTankSupport.h"

#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/items/Shell.h"
#include "game/tank/records/SandboxFishRecords.h"
#include "game/tank/records/TankRecords.h"

using engine::Vec2;

namespace {

// The tests write record texts into GameData, enter a tank that is built from them, then save and
// read the same store again. The texts must therefore be in place before enter is called.
class SandboxSaveTest : public SaveTankTest {
  protected:
    // Fills the part common to all store-bought fish with recognisable values, so a field lost on
    // the way through the tank shows up as a difference. Tests then override what their case is
    // about.
    static records::VTFishCommon storeFish(const std::string& name, int price) {
        records::VTFishCommon c;
        c.fishCategory = FishCategoryPlainWithProperties;
        c.name = name;
        c.hometown = "Springfield, OR";
        c.purchaseDate = "2026-12-01";
        c.lastMoodCheckDate = "2026-12-31";
        c.feedingsOnLastFedDay = 1;
        c.moodType = FishMoodHappy;
        c.specialProperties = {FishSpecialPropertySpeedy};
        c.needFoodTypes = {VTFishNeedFoodTypeFlakes};
        c.price = price;
        return c;
    }
    static records::VTGuppyRecord guppy(const std::string& name, Vec2 at) {
        records::VTGuppyRecord r;
        r.common = storeFish(name, 250);
        r.position = at;
        r.fishType = GubiFishTypeMedium;
        r.hasEatedFoodCount = 7;
        // This text comes back from the built guppy as its last growth date, and must be written
        // out unchanged on saving.
        r.keptText = "2026-12-20";
        return r;
    }
    // Every text the sandbox keeps, as the store holds it.
    static std::string savedSandbox() {
        // Joins twelve texts, each behind a label, so two whole saves compare as one string and a
        // mismatch shows which text differs. The shell total is not among them and has to be
        // checked on its own.
        GameData* d = GameData::getInstance();
        return "base " + d->getVirtualTankGameBaseConfigData() + "\nspecial " +
               d->getVirtualTankSpecialFishesConfigData() + "\nguppies " +
               d->getVirtualTankGubiFishesConfig() + "\nshells " + d->getShellsConfigData() + "\nfood " +
               d->getFoodConfig(GameTypeVirtualTank) + "\nexotic " + d->getExoticFoodConfigData() +
               "\ncoins " + d->getCoinConfig(GameTypeVirtualTank) + "\ncrunchers " +
               d->getVirtualTankGuppyCruncherFishesConfigData() + "\nstar catchers " +
               d->getVirtualTankStarCatcherFishesConfigData() + "\nmonsters " +
               d->getMonsterConfig(GameTypeVirtualTank) + "\nmissiles " +
               d->getMisslesDataConfig(GameTypeVirtualTank) + "\nenergy balls " +
               d->getEnergyBallesDataConfig(GameTypeVirtualTank);
    }
};

TEST_F(SandboxSaveTest, StoreFishComeBackNamedAndDressedAndTheOthersAreCarriedForwardInFront) {
    GameData* d = GameData::getInstance();
    // Not shown in the tank, so no fish is built from it, but its text must survive. Its written
    // form is kept to compare byte for byte later.
    records::VTGuppyRecord keptOut = guppy("Kept", {300, 300});
    keptOut.common.isShown = false;
    const std::string keptText = keptOut.write();
    const std::string unreadable = "1|1|0|Short|record"; // too few fields
    records::VTGuppyRecord named = guppy("Bubbles", {200, 150});
    // Sets nothing but a place. The category it is born with marks a fish that is not from the
    // store, which is how feeders are recognised after loading.
    records::VTGuppyRecord feeder;
    feeder.position = Vec2(500, 250);
    // Records are joined by "@". Of the four, the first two build nothing and the last two become
    // fish 0 and 1 of the tank.
    d->saveVirtualTankGubiFishesData(keptText + "@" + unreadable + "@" + named.write() + "@" +
                                     feeder.write());

    records::VTSpecialFishRecord johnny;
    johnny.common = storeFish("Johnny V", 900);
    johnny.preNameType = VTPreNameJohnnyV;
    johnny.common.needFoodTypes = {VTFishNeedFoodTypePizza};
    // Without a place the fish must still be built, at an x the tank chooses; the check below
    // allows 80 to 720.
    johnny.position = std::nullopt; // its place did not read
    d->saveVirtualTankSpecialFishesConfigData(johnny.write());
    records::VTGuppyCruncherRecord cruncher;
    cruncher.common = storeFish("Chomp", 400);
    // The height is deliberately wrong for this fish: it lives on the bottom line, so y 300
    // becomes 50 while x 420 is kept, and 50 is what gets saved.
    cruncher.position = Vec2(420, 300);
    d->saveVirtualTankGuppyCruncherFishesConfigData(cruncher.write());
    records::VTStarCatcherRecord catcher;
    catcher.common = storeFish("Twinkle", 300);
    catcher.position = Vec2(250, 60);
    catcher.secondsForNextShell = 12;
    d->saveVirtualTankStarCatcherFishesConfigData(catcher.write());

    SaveTank* tank = enter(GameTypeVirtualTank);
    ASSERT_EQ(tank->getGubiFishes().size(), 2u) << "kept out and unreadable records build nothing";
    GubiFish* bubbles = tank->getGubiFishes()[0];
    EXPECT_EQ(bubbles->getFishName(), "Bubbles");
    EXPECT_EQ(bubbles->getHometown(), "Springfield, OR");
    EXPECT_EQ(bubbles->getPurchaseDate(), "2026-12-01");
    EXPECT_EQ(bubbles->getFishCategory(), FishCategoryPlainWithProperties);
    EXPECT_EQ(bubbles->getFishSpecialPropertyVec(),
              std::vector<FishSpecialProperty>{FishSpecialPropertySpeedy});
    EXPECT_EQ(bubbles->getFishType(), GubiFishTypeMedium);
    EXPECT_EQ(bubbles->getGrowthFeedings(), 7);
    EXPECT_EQ(bubbles->getLastGrowthDate(), "2026-12-20");
    EXPECT_EQ(bubbles->getPricePaid(), 250);
    EXPECT_EQ(bubbles->getFishSprite()->getPosition(), (Vec2{200, 150}));
    EXPECT_TRUE(bubbles->getIsShownInVirtualTank());
    // Every fish built from a record must report to the tank, just as one added during play would.
    EXPECT_EQ(bubbles->getDelegate(), static_cast<GubiFishDelegate*>(tank));
    EXPECT_EQ(tank->getGubiFishes()[1]->getFishCategory(), FishCategoryNotFromStore) << "the feeder";

    ASSERT_EQ(tank->school().specialFishes().size(), 1u);
    BaseSpecialFish* jv = tank->school().specialFishes()[0];
    EXPECT_EQ(jv->getPreNameFishType(), VTPreNameJohnnyV);
    EXPECT_EQ(jv->getNeedFoodTypeVec(), std::vector<VTFishNeedFoodType>{VTFishNeedFoodTypePizza});
    EXPECT_GE(jv->getPositionX(), 80);
    EXPECT_LE(jv->getPositionX(), 800 - 80);
    ASSERT_EQ(tank->school().guppyCrunchers().size(), 1u);
    EXPECT_EQ(tank->school().guppyCrunchers()[0]->getPosition(), (Vec2{420, 50})) << "on the bottom line";
    ASSERT_EQ(tank->school().starCatchers().size(), 1u);
    EXPECT_EQ(tank->school().starCatchers()[0]->getFishName(), "Twinkle");
    EXPECT_EQ(tank->school().starCatchers()[0]->getShellCounter(), 12);

    // Saves three times because carried records could pile up: if a save added them again to those
    // already in front, the count below would exceed four.
    for (int save = 0; save < 3; ++save)
        tank->saveAllVirtualTankGameDataToLocal();
    const auto saved = records::readVTFishText<records::VTGuppyRecord>(d->getVirtualTankGubiFishesConfig());
    ASSERT_EQ(saved.size(), 4u) << d->getVirtualTankGubiFishesConfig();
    // Compared as raw text, not as parsed records, since the second one cannot be parsed and the
    // first must not be reformatted.
    EXPECT_EQ(saved[0].text, keptText);
    EXPECT_EQ(saved[1].text, unreadable);
    // Both must have parsed before they are read through below, so this check ends the test if
    // either did not.
    ASSERT_TRUE(saved[2].record && saved[3].record);
    // Compares the whole common part at once, so name, dates, mood, properties, needs and price
    // all have to come through unharmed.
    EXPECT_EQ(saved[2].record->common, named.common);
    EXPECT_EQ(saved[2].record->keptText, "2026-12-20");
    EXPECT_EQ(saved[3].record->common.fishCategory, FishCategoryNotFromStore) << "feeders are saved too";
    const auto crunchers = records::readVTFishText<records::VTGuppyCruncherRecord>(
        d->getVirtualTankGuppyCruncherFishesConfigData());
    ASSERT_EQ(crunchers.size(), 1u);
    ASSERT_TRUE(crunchers[0].record);
    EXPECT_FLOAT_EQ(crunchers[0].record->position->y, 50);
    EXPECT_EQ(crunchers[0].record->common.price, 400);
}

TEST_F(SandboxSaveTest, TheAutosaveBuildsTheSameListsAndTargetsAnew) {
    GameData* d = GameData::getInstance();
    SaveTank* tank = enter(GameTypeVirtualTank);
    GubiFishSetup setup;
    setup.position = {200, 200};
    tank->addGuppy(setup);
    setup.position = {400, 220};
    // The second guppy is the target of both the missile and the energy ball. Aiming at index 1
    // rather than 0 shows that the right fish is found again, not simply the first.
    GubiFish* target = tank->addGuppy(setup);
    tank->addMonster(MonsterTypeSylvester, {600, 250}, 2);
    tank->addMissile(target, {100, 300}, 30);
    tank->addEnergyBall(target, {650, 300}, false);
    tank->createCoin(CoinTypeGoldenBeetle, {350, 55}, false, false, false, true, false);
    tank->getFoodManager()->addFood({250, 330});
    // The total is stored apart from the tank's lists, so it is set here and checked on its own
    // after the restore.
    d->saveTotalShelles(321);
    tank->pauseAllMovedItem(); // held as they are; the timers go on
    // Stops 0.1 s before the autosave at 15 s, leaving just enough time to add the two short-lived
    // items.
    harness.stepSeconds(14.9f);
    // These two would have fallen and faded by now.
    tank->createShell(ShellTypeBlueConch, {300, 120}, false, false, false);
    tank->food().addExoticFood(FoodTypePizza, {500, 300});
    harness.stepSeconds(0.2f); // the autosave at 15 s
    // Read without calling save, so what is compared later is the work of the timer alone.
    const std::string first = savedSandbox();
    // Guards the final comparison: two empty texts would match as well, so the lists that matter
    // are first shown to hold something.
    EXPECT_NE(d->getMonsterConfig(GameTypeVirtualTank), "");
    EXPECT_NE(d->getMisslesDataConfig(GameTypeVirtualTank), "");
    EXPECT_NE(d->getShellsConfigData(), "");
    EXPECT_NE(d->getExoticFoodConfigData(), "");
    // The first tank leaves before the second is built, so what the new one holds can come only
    // from the saved texts.
    tank->removeFromParent();

    SaveTank* restored = enter(GameTypeVirtualTank);
    ASSERT_EQ(restored->getGubiFishes().size(), 2u);
    ASSERT_EQ(restored->getMonsters().size(), 1u);
    ASSERT_EQ(restored->getMissiles().size(), 1u);
    // The target cannot be saved as a pointer. The restored missile must point at the new tank's
    // fish in the same place of the guppy list.
    EXPECT_EQ(restored->getMissiles()[0]->getTarget(), restored->getGubiFishes()[1]) << "the same feeder";
    ASSERT_EQ(restored->getEnergyBalls().size(), 1u);
    EXPECT_EQ(restored->getEnergyBalls()[0]->getTarget(), restored->getGubiFishes()[1]);
    ASSERT_EQ(restored->money().shells().size(), 1u);
    EXPECT_EQ(restored->money().shells().items()[0]->getShellType(), ShellTypeBlueConch);
    ASSERT_EQ(restored->food().exoticFoods().size(), 1u);
    EXPECT_EQ(restored->food().exoticFoods().items()[0]->getFoodType(), FoodTypePizza);
    ASSERT_EQ(restored->getCoins().size(), 1u);
    EXPECT_EQ(restored->getCoins()[0]->getCoinType(), CoinTypeGoldenBeetle);
    EXPECT_EQ(restored->getFoodManager()->getFoodSpriteVec().size(), 1u);
    EXPECT_EQ(restored->getFoodManager()->getMaxManualDropCount(), 6) << "the sandbox's own limit";
    EXPECT_EQ(d->getTotalShelles(), 321);
    // No frame is stepped between building and saving, so nothing has moved, aged or been paid
    // out, and the texts must match exactly.
    restored->saveAllVirtualTankGameDataToLocal();
    EXPECT_EQ(savedSandbox(), first) << "saved at once, the new tank writes what it was built from";
}

TEST_F(SandboxSaveTest, TanksBuiltFromTheSameTextsAndSeedSaveTheSameTextsAfterSixHundredFrames) {
    GameData* d = GameData::getInstance();
    records::VTGuppyRecord a = guppy("Ann", {200, 200});
    records::VTGuppyRecord b = guppy("Ben", {500, 260});
    // One guppy with a special talent and a fish that eats guppies join the plain one, so more
    // than simple swimming has to repeat between the runs.
    b.common.specialProperties = {FishSpecialPropertyMusicalGenius};
    d->saveVirtualTankGubiFishesData(a.write() + "@" + b.write());
    records::VTSpecialFishRecord carnivore;
    carnivore.common = storeFish("Rex", 600);
    carnivore.common.needFoodTypes = {VTFishNeedFoodTypeGuppies};
    carnivore.position = Vec2(400, 200);
    d->saveVirtualTankSpecialFishesConfigData(carnivore.write());
    // Taken before any tank exists, as the state that both runs start from.
    const std::string seeded = savedSandbox();

    std::string texts[2];
    for (std::string& out : texts) {
        // Opens a fresh store for each round, so the second does not start from what the first one
        // saved. The instance is fetched again and the records are written anew after it.
        engine::SettingsStore::instance().openInMemory();
        GameData* data = GameData::getInstance();
        data->saveVirtualTankGubiFishesData(a.write() + "@" + b.write());
        data->saveVirtualTankSpecialFishesConfigData(carnivore.write());
        // Seeded before the tank is built, so that draws made while building follow the same
        // sequence in both rounds, as do those made while running.
        engine::Random::instance().seed(5);
        SaveTank* tank = enter(GameTypeVirtualTank);
        // Counts frames rather than seconds, which gives both runs the same number of updates.
        harness.stepFrames(600);
        tank->saveAllVirtualTankGameDataToLocal();
        out = savedSandbox();
        tank->removeFromParent();
    }
    EXPECT_EQ(texts[0], texts[1]);
    // Without this, two tanks that did nothing at all would pass the comparison above.
    EXPECT_NE(texts[0], seeded) << "600 frames changed what the fish keep";
}

TEST_F(SandboxSaveTest, NumbersOutOfRangeAreClampedOrDroppedAndTheFishIsStillBuilt) {
    GameData* d = GameData::getInstance();
    records::VTGuppyRecord odd = guppy("Odd", {200, 200});
    // Single values outside their range go to the nearest valid one: category 99 becomes the
    // coloured kind with properties and fish type 12 becomes King. The preset name 31 falls back
    // to none instead.
    odd.common.fishCategory = 99;
    odd.common.moodType = -4;
    // List entries are dropped, not clamped: of 0, 4 and 1000 only 4 remains, the musical genius.
    odd.common.specialProperties = {0, 4, 1000};
    // Here 8, stars, is the one that remains. Clamping would have turned -1 and 42 into foods the
    // fish never asked for.
    odd.common.needFoodTypes = {-1, 8, 42};
    odd.coloredFishType = 5000;
    odd.direction = 7;
    odd.fishType = 12;
    odd.fishStatus = -3;
    odd.currentFoodType = 77;
    odd.preNameType = 31;
    // The same for a special fish, with values below the range as well as above it; it must still
    // be built.
    records::VTSpecialFishRecord carnivore;
    carnivore.common = storeFish("Odd", 1);
    carnivore.coloredFishType = -9;
    carnivore.preNameType = -2;
    carnivore.fishStatus = 40;
    d->saveVirtualTankGubiFishesData(odd.write());
    d->saveVirtualTankSpecialFishesConfigData(carnivore.write());
    SaveTank* tank = enter(GameTypeVirtualTank);
    ASSERT_EQ(tank->getGubiFishes().size(), 1u);
    GubiFish* fish = tank->getGubiFishes()[0];
    EXPECT_EQ(fish->getFishCategory(), FishCategoryColoredWithProperties);
    EXPECT_EQ(fish->getFishType(), GubiFishTypeKing);
    EXPECT_EQ(fish->getPreNameFishType(), VTPreNameNone);
    EXPECT_EQ(fish->getFishSpecialPropertyVec(),
              std::vector<FishSpecialProperty>{FishSpecialPropertyMusicalGenius});
    EXPECT_EQ(fish->getNeedFoodTypeVec(), std::vector<VTFishNeedFoodType>{VTFishNeedFoodTypeStars});
    ASSERT_EQ(tank->school().specialFishes().size(), 1u);
    // Runs the tank for a while, so a bad value that got past the loading would have its chance to
    // do harm in the updates before the save.
    harness.stepSeconds(2);
    tank->saveAllVirtualTankGameDataToLocal();
    // The name between its separators shows that the fish was saved again as a record.
    EXPECT_NE(d->getVirtualTankGubiFishesConfig().find("|Odd|"), std::string::npos);
}

TEST_F(SandboxSaveTest, AVisitOnItsWayComesAgainOnlyWhileTheAttractorIsOn) {
    GameData* d = GameData::getInstance();
    // Bought in both cases, so the switch set inside the loop is the one thing that differs.
    d->setAlienAttractorDidBought(true);
    struct Case {
        bool attractorOn;
        bool coming;
    };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        d->setVTEnableAlienAttractorConfig(c.attractorOn);
        // The first field says a visit is on its way, the second is the seconds without a monster.
        // It is written again in each round, since the tank of the round before may have changed
        // it.
        d->saveVirtualTankGameBaseConfigData("1|87");
        SaveTank* tank = enter(GameTypeVirtualTank);
        EXPECT_EQ(tank->isMonsterComing, c.coming) << "attractor on: " << c.attractorOn;
        // The count comes back whichever way the switch stands; only the visit itself depends on
        // it.
        EXPECT_EQ(tank->getSecondsWithoutMonster(), 87);
        EXPECT_EQ(tank->monsterWatch().getMonsterWarningLabel() != nullptr, c.coming) << "the warning again";
        // Long enough for the warning to end and the monster to arrive. With the attractor off,
        // the same wait must leave the tank empty.
        harness.stepSeconds(4.8f);
        EXPECT_EQ(tank->getMonsters().size(), c.coming ? 1u : 0u) << "attractor on: " << c.attractorOn;
        tank->removeFromParent();
    }
}

} // namespace
