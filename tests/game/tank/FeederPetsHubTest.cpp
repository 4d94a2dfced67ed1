// The feeding, floor and guardian pets in a real tank hub: what the tank does with their pellets,
// songs, births, throws, drives and revivals, how it steers the floor pets and the reviver, the hiding
// pet's visits, the storm pet's escort, the sonar pet's marks and bars, and their shapes.

#include "game/tank/PetsHubTestSupport.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/pets/Angie.h"
#include "game/creatures/pets/Blip.h"
#include "game/creatures/pets/Gumbo.h"
#include "game/creatures/pets/Meryl.h"
#include "game/creatures/pets/Nimbus.h"
#include "game/creatures/pets/Prego.h"
#include "game/creatures/pets/Rhubarb.h"
#include "game/creatures/pets/Wadsworth.h"
#include "game/creatures/pets/Zorf.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"

#include <algorithm>

using engine::Vec2;
using records::PetKind;

namespace {

// The answer of the nearest-target searches when they find nothing. It lies far outside the 800 x
// 450 tank, so it can't be mistaken for a real position, and the steering code must check for it
// before it moves a pet.
const Vec2 kNowhere(-1000, -1000);

// Takes guppies, monsters and pellets.
class FeederTank : public EmptyPetsTank<FeederTank> {
  public:
    // The fish joins both the scene tree and the school, since the hub finds guppies through the
    // school. Its actions are stopped before the position is set again, so that no running move
    // shifts it from the spot a test counts on.
    GubiFish* addGuppy(Vec2 at, GubiFishType type = GubiFishTypeSmall) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->getFishSprite()->stopAllActions();
        fish->getFishSprite()->setPosition(at);
        addChild(fish, Middle_Z_Order);
        school().addGuppy(fish);
        return fish;
    }
    // The cast is unchecked, so T must be the class that belongs to the kind. A missing shape
    // stays null through the cast, which is why callers assert on the result.
    template <class T> T* shape(PetKind kind) { return static_cast<T*>(pets().madeByPresto(kind)); }
    // Stopping the actions ends the fall, so the pellet stays at the height given. It is small and
    // not spat by a pet, so spatPellets() does not count it.
    BaseFoodSprite* pellet(Vec2 at) {
        BaseFoodSprite* food = getFoodManager()->addFood(at, FoodTypeSmall, false, false, DirectionLeft);
        food->stopAllActions();
        food->setPosition(at);
        return food;
    }
};

} // namespace

class FeederPetsHubTest : public HubPetsTest<FeederTank> {
  protected:
    // Looks only at food still in the tank. A pellet drops out of the count once it is eaten, so a
    // test that waits for one must look every frame.
    int spatPellets() const {
        const auto& foods = tank->getFoodManager()->getFoodSpriteVec();
        return int(std::count_if(foods.begin(), foods.end(), [](BaseFoodSprite* f) {
            return f->getIsSpitOutByPet() && f->getFoodType() == FoodTypeMedium;
        }));
    }
    // Presto picked and shown, hatched with the nine.
    BasePet* showPresto() {
        GameData* data = GameData::getInstance();
        data->saveHatchedPetConfig("Presdo|Zorf|Meryl|Prego|Nimbus|Rhubarb|Wadsworth|Gumbo|Angie|Blip");
        // Only Presto is picked. A pet that appears later as its shape has no picked twin, so
        // leaving the shape really takes that pet out of the tank.
        data->saveAdventureModePickedPetsConfig("Presdo");
        tank->pets().showPetsFromPickedConfig();
        return tank->pets().picked(PetKind::Presto);
    }
};

// ---- Zorf.

TEST_F(FeederPetsHubTest, ZorfLearnsTheGuppyCountEachSecondAndSpitsMediumPelletsNoTapDropped) {
    makeTank();
    tank->addGuppy({200, 200});
    tank->showPetByName(PET_ZORF_NAME);
    auto* zorf = tank->pet<Zorf>(PetKind::Zorf);
    ASSERT_NE(zorf, nullptr);
    // No frame has run since the pet was shown, so this value comes from its arrival and not from
    // the clock.
    EXPECT_EQ(zorf->getCurrentEatNormalFoodTypeFishCount(), 1) << "set when it comes";
    tank->addGuppy({300, 200});
    harness.stepSeconds(1.05);
    EXPECT_EQ(zorf->getCurrentEatNormalFoodTypeFishCount(), 2) << "the mode clock's second";
    // Ticks from 0.1 s after it came: the tenth spits (the guppies may eat the pellet soon after).
    int frame = 0;
    // The limit of 12 seconds keeps a missing pellet from hanging the test: the loop would end at
    // 720 frames, and 12 + 1.05 = 13.05 fails the upper bound below.
    while (spatPellets() == 0 && frame < 60 * 12) {
        harness.stepFrames(1);
        ++frame;
    }
    // The 1.05 seconds already stepped are added back to give the time since Zorf came. A pellet
    // at frame 500, for example, gives 8.33 + 1.05 = 9.38, which is inside the window.
    EXPECT_GT(frame / 60.0 + 1.05, 9.1);
    EXPECT_LT(frame / 60.0 + 1.05, 10.0);
    EXPECT_EQ(tank->getFoodManager()->getFoodCountAddedByManual(), 0) << "a pet's pellet is not a tap's";
}

// The sandbox's kept need counts leave flakes out: Zorf there keeps the period of the fewest eaters.
TEST_F(FeederPetsHubTest, InTheSandboxZorfTakesTheSandboxsKeptFlakeCountNotTheGuppies) {
    makeTank(GameTypeVirtualTank);
    for (float x : {200.f, 300.f, 400.f})
        tank->addGuppy({x, 200});
    tank->showPetByName(PET_ZORF_NAME);
    auto* zorf = tank->pet<Zorf>(PetKind::Zorf);
    // A planted value. The 0 expected below can then come only from the call under test, and
    // neither from a count left over nor from the three guppies.
    zorf->setCurrentEatNormalFoodTypeFishCount(7);
    tank->sandbox().initVirtualTankEatEachFoodTypeFishCountMap();
    tank->pets().setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf();
    EXPECT_EQ(zorf->getCurrentEatNormalFoodTypeFishCount(),
              tank->sandbox().needCountOf(VTFishNeedFoodTypeFlakes));
    EXPECT_EQ(zorf->getCurrentEatNormalFoodTypeFishCount(), 0);
}

// ---- Meryl.

TEST_F(FeederPetsHubTest, MerylsSongMakesEachFreeGuppyPastSmallDropThreeCoins) {
    makeTank();
    // One guppy for each outcome: the medium one may drop, the small one is below the size, and
    // the large one has the size but is held by Wadsworth.
    GubiFish* medium = tank->addGuppy({200, 200}, GubiFishTypeMedium);
    tank->addGuppy({300, 200}, GubiFishTypeSmall);
    GubiFish* held = tank->addGuppy({400, 200}, GubiFishTypeLarge);
    tank->showPetByName(PET_WADSWORTH_NAME);
    // Holding has two sides, the pet's own list and the flag on the fish. Both are set here to
    // match the state that a real hiding leaves.
    tank->pet<Wadsworth>(PetKind::Wadsworth)->pushBackFishToVec(held);
    held->setIsSuckByPetWadsworth(true);
    tank->showPetByName(PET_MERYL_NAME);
    BasePet* meryl = tank->pets().picked(PetKind::Meryl);
    size_t before = tank->getCoins().size();
    tank->pets().petMerylSinging(meryl);
    EXPECT_EQ(effectsPlayed("music/petMerylSinger.mp3"), 1);
    // The coins are not all due at the moment of the call, so the test waits before it counts
    // them.
    harness.stepSeconds(2.2);
    EXPECT_EQ(tank->getCoins().size(), before + 3) << "three from the medium guppy, none from the others";
    for (Coin* coin : tank->getCoins())
        EXPECT_NEAR(coin->getPositionX(), medium->getFishSprite()->getPositionX(), 1);
}

TEST_F(FeederPetsHubTest, InTheSandboxMerylsSongMakesAFedGuppyDropThreeShellsAndNoCoins) {
    makeTank(GameTypeVirtualTank);
    GubiFish* fed = tank->addGuppy({200, 200}, GubiFishTypeMedium);
    // Both guppies are medium, so only this flag can explain why one drops shells and the other
    // does not.
    fed->setHasEatenSinceStarving(true);
    GubiFish* starving = tank->addGuppy({300, 200}, GubiFishTypeMedium);
    starving->setHasEatenSinceStarving(false);
    tank->showPetByName(PET_MERYL_NAME);
    size_t shells = tank->money().shells().items().size();
    tank->pets().petMerylSinging(tank->pets().picked(PetKind::Meryl));
    harness.stepSeconds(2.2);
    EXPECT_EQ(tank->money().shells().items().size(), shells + 3);
    EXPECT_TRUE(tank->getCoins().empty());
}

// ---- Prego.

TEST_F(FeederPetsHubTest, PregosChildIsASmallGuppyOneDepthBelowItPausedDuringAVisit) {
    makeTank();
    tank->showPetByName(PET_PREGO_NAME);
    BasePet* prego = tank->pets().picked(PetKind::Prego);
    // The visit starts before the birth, so the child has to be paused as it joins. A pause given
    // only to fish already present would miss it.
    tank->bring(MonsterTypeSylvester, {600, 300});
    tank->pets().petPregoChildBirthAt(prego, {300, 200});
    ASSERT_EQ(tank->getGubiFishes().size(), 1u);
    GubiFish* child = tank->getGubiFishes().front();
    // One depth lower draws the child behind its parent.
    EXPECT_EQ(child->getLocalZOrder(), prego->getLocalZOrder() - 1);
    EXPECT_EQ(child->getFishType(), GubiFishTypeSmall);
    EXPECT_EQ(child->getDelegate(), tank);
    EXPECT_EQ(effectsPlayed("music/pregoBirth.wav"), 1);
    long seconds = child->getHasPassedSecondForDropCoin();
    // Long enough for two ticks of a one-second clock, so an unpaused child would show a higher
    // number.
    harness.stepSeconds(2.1);
    EXPECT_EQ(child->getHasPassedSecondForDropCoin(), seconds)
        << "its one-second clock waits for the visit to end";
}

// In the sandbox a birth can be refused, and then neither a fish nor the sound comes. With one
// guppy and no eater the count stays at 1. Once an eater is added the same request is granted, and
// 2 fish become 3.
TEST_F(FeederPetsHubTest, InTheSandboxPregoGivesBirthOnlyWhileGuppyEatersKeepUpWithThePlainGuppies) {
    makeTank(GameTypeVirtualTank);
    tank->addGuppy({200, 200});
    tank->showPetByName(PET_PREGO_NAME);
    BasePet* prego = tank->pets().picked(PetKind::Prego);
    tank->pets().petPregoChildBirthAt(prego, {300, 200});
    EXPECT_EQ(tank->getGubiFishes().size(), 1u) << "no guppy eater for the one plain guppy";
    EXPECT_EQ(effectsPlayed("music/pregoBirth.wav"), 0);
    GubiFish* eater = tank->addGuppy({250, 200});
    eater->setFishCategory(FishCategoryPlain);
    eater->addFishNeedFoodType(VTFishNeedFoodTypeGuppies);
    // The needs are kept as counts, so they are rebuilt after the eater has been given its food
    // type. Without this the birth would be judged on counts taken before it.
    tank->sandbox().initVirtualTankEatEachFoodTypeFishCountMap();
    tank->pets().petPregoChildBirthAt(prego, {300, 200});
    EXPECT_EQ(tank->getGubiFishes().size(), 3u);
}

// ---- Nimbus.

TEST_F(FeederPetsHubTest, NimbusThrowsUpCoinsAndPelletsInItsColumnButNotBeetlesOrBombs) {
    makeTank();
    tank->showPetByName(PET_NIMBUS_NAME);
    auto* nimbus = tank->pet<Nimbus>(PetKind::Nimbus);
    nimbus->stopAllActions();
    nimbus->setPosition(400, 42);
    // The column is taken from where Nimbus stands, so the position has to be set first.
    engine::Rect column = nimbus->throwColumn();
    Vec2 inside(column.getMidX(), column.getMidY());
    Coin* silver = tank->createCoin(CoinTypeSilver, inside, false, false, false, true, false);
    Coin* beetle = tank->createCoin(CoinTypeGoldenBeetle, inside, false, false, false, true, false);
    Coin* bomb = tank->createCoin(CoinTypeBurningBomb, inside, false, false, false, true, false);
    // It shares its height with the others, so only its distance to the side keeps it out of the
    // throw.
    Coin* away = tank->createCoin(CoinTypeGold, {100, inside.y}, false, false, false, true, false);
    BaseFoodSprite* food = tank->pellet(inside);
    tank->pets().petNimbusThrughUpCoinsOrFoodAt(column);
    // The flags are read without stepping a frame: the call itself marks what it throws.
    EXPECT_TRUE(silver->getIsThrownUpByNimbus());
    EXPECT_TRUE(food->isThrownUpByNimbus);
    EXPECT_FALSE(beetle->getIsThrownUpByNimbus());
    EXPECT_FALSE(bomb->getIsThrownUpByNimbus());
    EXPECT_FALSE(away->getIsThrownUpByNimbus());
}

TEST_F(FeederPetsHubTest, InTheSandboxNimbusThrowsShellsOnly) {
    makeTank(GameTypeVirtualTank);
    tank->showPetByName(PET_NIMBUS_NAME);
    auto* nimbus = tank->pet<Nimbus>(PetKind::Nimbus);
    nimbus->stopAllActions();
    nimbus->setPosition(400, 42);
    engine::Rect column = nimbus->throwColumn();
    Vec2 inside(column.getMidX(), column.getMidY());
    Shell* shell = tank->createShell(ShellTypeWhite, inside, false, false, false);
    // A pellet in the same place is thrown in an adventure tank. Here it shows that the kind of
    // tank decides, not the position.
    BaseFoodSprite* food = tank->pellet(inside);
    tank->pets().petNimbusThrughUpCoinsOrFoodAt(column);
    EXPECT_TRUE(shell->getIsThrownUpByNimbus());
    EXPECT_FALSE(food->isThrownUpByNimbus);
}

TEST_F(FeederPetsHubTest, NimbusLeavesAFallingBlueDrugAloneSoItStillExplodesAtTheFloor) {
    makeTank();
    tank->showPetByName(PET_NIMBUS_NAME);
    auto* nimbus = tank->pet<Nimbus>(PetKind::Nimbus);
    nimbus->stopAllActions();
    nimbus->setPosition(400, 42);
    // Held here: a drug that leaves the tank is freed at the sweep.
    engine::RefPtr<BaseFoodSprite> drug(
        tank->getFoodManager()->addFood({400, 130}, FoodTypeBlueDrug, false, false, DirectionLeft));
    ASSERT_NE(drug.get(), nullptr);
    EXPECT_EQ(tank->pets().getNearestFoodOrCoinPositionInPetNimbusEffectRangeY(*nimbus), kNowhere)
        << "a drug is no pellet";
    // The sound is compared with the count before the fall, so anything played earlier does not
    // matter.
    int explosions = effectsEndingWith("explode.wav");
    bool thrown = false;
    for (int frame = 0; frame < 130; ++frame) {
        // Steering and throwing are both asked for on every frame of the fall, about 2.2 seconds
        // in all, so the drug is offered to Nimbus at each height it passes.
        tank->pets().letPetNimbusMove(*nimbus);
        tank->pets().petNimbusThrughUpCoinsOrFoodAt(nimbus->throwColumn());
        // Keeps a throw from any frame, even if the drug's own flag were cleared again later.
        thrown = thrown || drug->isThrownUpByNimbus;
        harness.stepFrames(1);
    }
    EXPECT_FALSE(thrown);
    EXPECT_EQ(effectsEndingWith("explode.wav"), explosions + 1) << "it reached the floor and exploded";
    EXPECT_NEAR(drug->getPositionY(), 20, 0.01);
}

// What Nimbus goes for: pellets up to y 242, coins up to y 142.
struct ReachCase {
    // True places a silver coin, false a small pellet.
    bool coin;
    float y;
    // Whether the search should answer with the item's own position. Otherwise it should answer
    // kNowhere.
    bool target;
};

class NimbusReach : public FeederPetsHubTest, public ::testing::WithParamInterface<ReachCase> {};

// Each pair of cases sits on both sides of a limit, and the limit itself still counts: a pellet at
// 242 is a target and one at 243 is not. A coin at 143 is refused although a pellet at that height
// would be taken.
TEST_P(NimbusReach, NimbusTargetsLowPelletsAndLowerCoinsOnly) {
    const ReachCase& c = GetParam();
    makeTank();
    tank->showPetByName(PET_NIMBUS_NAME);
    auto* nimbus = tank->pet<Nimbus>(PetKind::Nimbus);
    nimbus->setPosition(400, 42);
    Vec2 at(500, c.y);
    if (c.coin) {
        Coin* coin = tank->createCoin(CoinTypeSilver, at, false, false, false, true, false);
        // Stopped and put back so that the coin is at exactly the tested height when the search
        // runs. One unit of fall would change the answer.
        coin->stopAllActions();
        coin->setPosition(at);
    } else {
        tank->pellet(at);
    }
    Vec2 target = tank->pets().getNearestFoodOrCoinPositionInPetNimbusEffectRangeY(*nimbus);
    EXPECT_EQ(target, c.target ? at : kNowhere);
}

INSTANTIATE_TEST_SUITE_P(Heights, NimbusReach,
                         ::testing::Values(ReachCase{false, 242, true}, ReachCase{false, 243, false},
                                           ReachCase{true, 142, true}, ReachCase{true, 143, false}));

TEST_F(FeederPetsHubTest, NimbusStepsAlongTheFloorTowardThePelletAndThrowsWhenItIsOverIt) {
    makeTank();
    tank->showPetByName(PET_NIMBUS_NAME);
    auto* nimbus = tank->pet<Nimbus>(PetKind::Nimbus);
    nimbus->stopAllActions();
    // Already facing the pellet, so that the first step is not spent on a turn.
    nimbus->setDirection(DirectionRight);
    nimbus->setPosition(400, 42);
    BaseFoodSprite* food = tank->pellet({460, 100});
    tank->pets().letPetNimbusMove(*nimbus);
    harness.stepFrames(1);
    EXPECT_TRUE(nimbus->getIsSteeredByHub());
    // The step points at the pellet, but only its sideways part is used. The offset is (60, 58)
    // with length 83.45, so 3.4 x 60 / 83.45 gives about 2.44, and x must pass roughly 402.4 while
    // y stays on the floor.
    EXPECT_GT(nimbus->getPositionX(), 400 + 3.4f * 60 / std::hypot(60.f, 58.f) - 0.01f);
    EXPECT_LT(nimbus->getPositionX(), 400 + 3.7f);
    EXPECT_FLOAT_EQ(nimbus->getPositionY(), 42);
    food->setPosition(nimbus->getPosition() + Vec2{0, 40});
    // No separate throw is asked for here: the move call finds the pellet overhead and throws it
    // itself.
    tank->pets().letPetNimbusMove(*nimbus);
    EXPECT_TRUE(food->isThrownUpByNimbus);
}

// ---- Rhubarb.

TEST_F(FeederPetsHubTest, RhubarbLiftsTheGuppiesInItsColumnWithItsSoundButNotAHeldOne) {
    makeTank();
    tank->showPetByName(PET_RHUBARB_NAME);
    auto* rhubarb = tank->pet<Rhubarb>(PetKind::Rhubarb);
    rhubarb->stopAllActions();
    rhubarb->setPosition(400, 47);
    engine::Rect column = rhubarb->driveColumn();
    // All three guppies share the column's middle x. This one is free and inside, the next is
    // inside but held, and the one at height 160 is above the column's top.
    GubiFish* lifted = tank->addGuppy({column.getMidX(), 100});
    GubiFish* held = tank->addGuppy({column.getMidX(), 90});
    held->setIsSuckByPetWadsworth(true);
    GubiFish* outside = tank->addGuppy({column.getMidX(), 160});
    tank->pets().petRhubarbDrivingFishesAt(column);
    EXPECT_TRUE(lifted->getIsDrivedByPetRhubarb());
    EXPECT_FALSE(held->getIsDrivedByPetRhubarb());
    EXPECT_FALSE(outside->getIsDrivedByPetRhubarb());
    EXPECT_EQ(effectsPlayed("music/drive.mp3"), 1);
}

TEST_F(FeederPetsHubTest, RhubarbGoesForTheNearestFreeFishAndNeverForNowhere) {
    makeTank();
    tank->showPetByName(PET_RHUBARB_NAME);
    auto* rhubarb = tank->pet<Rhubarb>(PetKind::Rhubarb);
    rhubarb->setPosition(400, 47);
    EXPECT_EQ(tank->pets().getNearestFishPositionInPetRhubarbDrivableRangeY(*rhubarb), kNowhere);
    // With no fish in the tank the search answers kNowhere, and the move must stop at that instead
    // of driving toward it.
    tank->pets().letPetRhubarbMove(*rhubarb);
    EXPECT_FALSE(rhubarb->getIsDriving()) << "no drive at (-1000, -1000)";
    tank->addGuppy({700, 300});
    GubiFish* turning = tank->addGuppy({420, 60});
    turning->setActionState(BaseFish::kActionTurning);
    tank->addGuppy({300, 380});
    // From (400, 47) the turning guppy is only about 24 away, but it is passed over. Of the other
    // two, (300, 380) is about 348 away and (700, 300) about 392, so the first wins.
    EXPECT_EQ(tank->pets().getNearestFishPositionInPetRhubarbDrivableRangeY(*rhubarb), (Vec2{300, 380}));
}

// ---- Angie.

TEST_F(FeederPetsHubTest, AngieHeadsForAVisibleDeadFishAndItsRevivalHealsOnlyTheDead) {
    makeTank();
    tank->showPetByName(PET_ANGIE_NAME);
    auto* angie = tank->pet<Angie>(PetKind::Angie);
    angie->stopAllActions();
    angie->setPosition(200, 200);
    GubiFish* faded = tank->addGuppy({210, 200});
    faded->setFishState(FishStatusDead);
    // This fish is only 10 away and the other is 200 away, so nearness alone would choose it. Its
    // opacity is what rules it out.
    faded->getFishSprite()->setOpacity(69);
    GubiFish* dead = tank->addGuppy({400, 200});
    dead->setFishState(FishStatusDead);
    EXPECT_EQ(tank->pets().getNearestDeadFishForPetAnige(angie->getPosition()), dead)
        << "opacity 69 is too faint";
    tank->pets().letPetAnigeMove(*angie, 1 / 60.f);
    harness.stepFrames(1);
    EXPECT_TRUE(angie->getIsSteeredByHub());
    EXPECT_GT(angie->getPositionX(), 201.8f);
    EXPECT_NEAR(angie->getPositionY(), 200, 0.01f);

    GubiFish* alive = tank->addGuppy({500, 200});
    // The revival checks the state of the fish by itself: a living one gets no sound and no
    // action, whoever asks for it.
    tank->pets().petAngieReviveTheFish(alive);
    EXPECT_EQ(effectsPlayed("music/HEAL.mp3"), 0);
    tank->pets().petAngieReviveTheFish(dead);
    EXPECT_EQ(effectsPlayed("music/HEAL.mp3"), 1);
    EXPECT_EQ(dead->getActionState(), BaseFish::kActionReviving);
}

// Pet and fish share the point (300, 250), so the offset between them has no length and gives no
// direction to move in. The position must stay exactly as it was, and the revival must still
// happen.
TEST_F(FeederPetsHubTest, AngieOnItsDeadFishIsNoStepButStillARevival) {
    makeTank();
    tank->showPetByName(PET_ANGIE_NAME);
    auto* angie = tank->pet<Angie>(PetKind::Angie);
    angie->stopAllActions();
    GubiFish* dead = tank->addGuppy({300, 250});
    dead->setFishState(FishStatusDead);
    angie->setPosition(300, 250);
    tank->pets().letPetAnigeMove(*angie, 1 / 60.f);
    harness.stepFrames(1);
    EXPECT_EQ(angie->getPosition(), (Vec2{300, 250}));
    EXPECT_EQ(effectsPlayed("music/HEAL.mp3"), 1);
}

// ---- Wadsworth.

TEST_F(FeederPetsHubTest, WadsworthHidesTheSmallAndMediumGuppiesDuringAVisitAndLetsThemOutAfter) {
    makeTank();
    tank->showPetByName(PET_WADSWORTH_NAME);
    auto* wadsworth = tank->pet<Wadsworth>(PetKind::Wadsworth);
    wadsworth->stopAllActions();
    wadsworth->setPosition(400, 200);
    std::vector<GubiFish*> hidden;
    for (int i = 0; i < 3; ++i)
        hidden.push_back(tank->addGuppy({300.f + 40 * i, 150}));
    hidden.push_back(tank->addGuppy({500, 300}, GubiFishTypeMedium));
    GubiFish* large = tank->addGuppy({600, 300}, GubiFishTypeLarge);
    GubiFish* dead = tank->addGuppy({650, 300});
    dead->setFishState(FishStatusDead);
    tank->bring(MonsterTypeSylvester, {100, 350});
    // Three small guppies and one medium make 4. The large one is too big and the dead one does
    // not count.
    EXPECT_EQ(tank->pets().getNumberOfSmallAndMiddleGubiFishesNotSuckByPetWadsworth(), 4);
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    EXPECT_FALSE(wadsworth->getIsMouthClosed());
    EXPECT_EQ(wadsworth->getLocalZOrder(), 75);
    // The guppies are claimed in the same call that opens the mouth, which is why the free count
    // falls to 0 at once. They turn invisible only later, so the test waits a second before it
    // checks that.
    EXPECT_EQ(wadsworth->getSuckedGubiFishes().size(), 4u);
    EXPECT_FALSE(large->getIsSuckByPetWadsworth());
    EXPECT_FALSE(dead->getIsSuckByPetWadsworth());
    EXPECT_EQ(tank->pets().getNumberOfSmallAndMiddleGubiFishesNotSuckByPetWadsworth(), 0);
    harness.stepSeconds(1);
    ASSERT_TRUE(wadsworth->isHolding(hidden[0]));
    EXPECT_FALSE(hidden[0]->isVisible());

    // Ends the visit without calling the pet directly. The tank's own next frame has to notice it
    // and let the guppies out.
    tank->monsterWatch().clear();
    harness.stepFrames(1);
    for (GubiFish* guppy : hidden) {
        EXPECT_FALSE(guppy->getIsSuckByPetWadsworth());
        EXPECT_TRUE(guppy->isVisible());
        // They come out where Wadsworth is, not where each was swimming before.
        EXPECT_EQ(guppy->getFishSprite()->getPosition(), wadsworth->getPosition());
    }
    EXPECT_TRUE(wadsworth->getSuckedGubiFishes().empty());
}

TEST_F(FeederPetsHubTest, GuppiesSavedInWadsworthsMouthGoBackInAndComeOutOrAreLetOutInTheSandbox) {
    for (GameType type : {GameTypeAdventure, GameTypeVirtualTank}) {
        makeTank(type);
        GubiFish* held = tank->addGuppy({250, 150});
        // Rebuilds what a saved game holds: a guppy marked as held and hidden, both node and
        // sprite, while no pet has it in its list yet. If nobody took it over, it would stay
        // invisible.
        held->setIsSuckByPetWadsworth(true);
        held->setVisible(false);
        held->getFishSprite()->setVisible(false);
        // The monster comes before the pets are shown. In the adventure tank the guppy would
        // otherwise be let out within the next frames, and the test could not see it held.
        tank->bring(MonsterTypeSylvester, {100, 350});
        // Both lists name the same pet, so the same lines serve either kind of tank.
        GameData::getInstance()->saveAdventureModePickedPetsConfig(PET_WADSWORTH_NAME);
        GameData::getInstance()->saveVirtualTankPickedPetsConfig(PET_WADSWORTH_NAME);
        tank->pets().showPetsFromPickedConfig();
        auto* wadsworth = tank->pet<Wadsworth>(PetKind::Wadsworth);
        ASSERT_NE(wadsworth, nullptr);
        if (type == GameTypeVirtualTank) {
            EXPECT_FALSE(held->getIsSuckByPetWadsworth()) << "let out where it was";
            EXPECT_EQ(held->getFishSprite()->getPosition(), (Vec2{250, 150}));
            EXPECT_FALSE(wadsworth->isHolding(held));
        } else {
            EXPECT_TRUE(wadsworth->isHolding(held));
            harness.stepFrames(2);
            EXPECT_TRUE(held->getIsSuckByPetWadsworth()) << "held while the monster is there";
            tank->monsterWatch().clear();
            harness.stepFrames(1);
            EXPECT_FALSE(held->getIsSuckByPetWadsworth());
            // In the adventure tank it leaves from the mouth, unlike in the sandbox, where it
            // reappears at its saved place.
            EXPECT_EQ(held->getFishSprite()->getPosition(), wadsworth->getPosition());
        }
        EXPECT_TRUE(held->isVisible());
        tank->removeFromParent();
    }
}

TEST_F(FeederPetsHubTest, ACloseAskedWhileTheMouthOpensWaitsForTheNextTick) {
    makeTank();
    tank->showPetByName(PET_WADSWORTH_NAME);
    auto* wadsworth = tank->pet<Wadsworth>(PetKind::Wadsworth);
    wadsworth->stopAllActions();
    tank->addGuppy({300, 150});
    tank->bring(MonsterTypeSylvester, {100, 350});
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    tank->monsterWatch().clear();
    // The visit is over, but the opening has not finished, so this request changes nothing. It is
    // not lost, because the pet is asked again on later ticks.
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    EXPECT_FALSE(wadsworth->getIsMouthClosed()) << "still opening";
    harness.stepSeconds(1);
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    EXPECT_TRUE(wadsworth->getIsMouthClosed());
    // Opening raised the pet's depth to 75, and closing has to put it back.
    EXPECT_EQ(wadsworth->getLocalZOrder(), Middle_Z_Order);
}

TEST_F(FeederPetsHubTest, InTheFinalBossTankWadsworthNeverOpens) {
    // The second argument makes this the final boss tank. A small guppy and a monster are both
    // present, which would open the mouth in an ordinary tank.
    makeTank(GameTypeAdventure, true);
    tank->showPetByName(PET_WADSWORTH_NAME);
    auto* wadsworth = tank->pet<Wadsworth>(PetKind::Wadsworth);
    tank->addGuppy({300, 150});
    tank->bring(MonsterTypeMonsterBoss, {100, 350});
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    EXPECT_TRUE(wadsworth->getIsMouthClosed());
    EXPECT_TRUE(wadsworth->getSuckedGubiFishes().empty());
}

// ---- Gumbo.

TEST_F(FeederPetsHubTest, GumboLightsUpForAVisitAndTheGuppiesFollowItAwayFromTheMonster) {
    makeTank();
    tank->showPetByName(PET_GUMBO_NAME);
    auto* gumbo = tank->pet<Gumbo>(PetKind::Gumbo);
    gumbo->stopAllActions();
    gumbo->setPosition(600, 100);
    GubiFish* guppy = tank->addGuppy({300, 200});
    tank->bring(MonsterTypeSylvester, {150, 350});
    tank->setPetGumboState(PetGumboStateLighting);
    EXPECT_EQ(gumbo->getState(), PetGumboStateLighting);
    EXPECT_TRUE(tank->pets().isPetGumboLightingOnState(gumbo));
    // A guppy learns about the light only when it is steered, so its flag is read after this call.
    tank->school().steerGuppy(guppy, 1 / 60.f);
    EXPECT_TRUE(guppy->getIsPetGumboLightingOn());
    EXPECT_EQ(gumbo->getLocalZOrder(), 75);
    harness.stepSeconds(0.5);
    // Gumbo starts at (600, 100) and heads for the corner at (740, 60), so its x must grow.
    EXPECT_GT(gumbo->getPositionX(), 600) << "from a top-left monster to the bottom right";

    tank->monsterWatch().clear();
    // The next steering clears the guppy's flag because the monster is gone. Nothing here switches
    // Gumbo itself off.
    tank->school().steerGuppy(guppy, 1 / 60.f);
    EXPECT_FALSE(guppy->getIsPetGumboLightingOn()) << "no follow without a monster";
}

// A monster position, a Gumbo position and the corner that the pair should lead to.
struct FlightCase {
    Vec2 monster, gumbo, goal;
};

class GumboFlight : public FeederPetsHubTest, public ::testing::WithParamInterface<FlightCase> {};

// In these cases a monster inside the tank decides the height of the goal, and Gumbo keeps to its
// own left or right half. A monster at (100, 400) is high, so Gumbo at (600, 100) goes to (740,
// 60) and Gumbo at (150, 300) to (60, 60). The exact middle counts as high. A monster outside at
// (-50, -50) gives (60, 60) even with Gumbo on the right.
TEST_P(GumboFlight, GumboFleesToTheCornerAcrossFromTheMonstersQuarter) {
    makeTank();
    const FlightCase& c = GetParam();
    EXPECT_EQ(tank->pets().getLightingStatePetGumboTargetPointFarAwayFromMonsterByMonsterQuadrant(c.monster,
                                                                                                  c.gumbo),
              c.goal);
}

// The test tank is 800 x 450 with an 85 high purchase bar: L 60, R 740, B 60, T 305.
INSTANTIATE_TEST_SUITE_P(Quarters, GumboFlight,
                         ::testing::Values(FlightCase{{100, 400}, {600, 100}, {740, 60}},
                                           FlightCase{{100, 400}, {150, 300}, {60, 60}},
                                           FlightCase{{700, 400}, {100, 100}, {60, 60}},
                                           FlightCase{{700, 100}, {100, 300}, {60, 305}},
                                           FlightCase{{700, 100}, {600, 50}, {740, 305}},
                                           FlightCase{{100, 100}, {700, 300}, {740, 305}},
                                           FlightCase{{400, 225}, {700, 300}, {740, 60}},
                                           FlightCase{{-50, -50}, {700, 300}, {60, 60}}));

// ---- Blip.

TEST_F(FeederPetsHubTest, BlipsComingShowsHungryMarksAndBloodBarsForTheFishAndMonstersAlreadyThere) {
    makeTank();
    // The guppy and the monster are both in the tank before Blip, so its arrival has to go through
    // those already there.
    GubiFish* hungry = tank->addGuppy({300, 200});
    hungry->setIsNeedFood(true);
    MonsterBaseSprite* monster = tank->bring(MonsterTypeSylvester, {150, 350});
    EXPECT_FALSE(monster->getIsBloodBarShown());
    tank->showPetByName(PET_BLIP_NAME);
    EXPECT_TRUE(tank->isPetBlipPresent());
    EXPECT_TRUE(hungry->getIsPetBlipExist());
    ASSERT_NE(hungry->getHungryMark(), nullptr);
    EXPECT_TRUE(hungry->getHungryMark()->isVisible());
    EXPECT_TRUE(monster->getIsBloodBarShown());
    // Born after Blip came, so it has to get the flag as it joins the tank.
    tank->pets().petPregoChildBirthAt(nullptr, {400, 200});
    EXPECT_TRUE(tank->getGubiFishes().back()->getIsPetBlipExist()) << "a guppy born later";
}

TEST_F(FeederPetsHubTest, InTheFinalBossTankBlipLeavesTheMonstersBarsAlone) {
    makeTank(GameTypeAdventure, true);
    // In an ordinary tank Blip's arrival shows the bar of a monster already there. In the boss
    // tank the same order of steps must leave it hidden.
    MonsterBaseSprite* small = tank->bring(MonsterTypeSmallSylv, {150, 350});
    tank->showPetByName(PET_BLIP_NAME);
    EXPECT_FALSE(small->getIsBloodBarShown());
}

TEST_F(FeederPetsHubTest, TheSonarSoundsInAPlayTankButNotInTheSandboxOrTheBossTank) {
    for (auto [type, boss, sounds] :
         {std::tuple{GameTypeAdventure, false, 1}, std::tuple{GameTypeVirtualTank, false, 0},
          std::tuple{GameTypeAdventure, true, 0}}) {
        // The recorder keeps its sounds from one tank to the next, so without this the first
        // tank's sonar would be counted again.
        recorder.clear();
        makeTank(type, boss);
        tank->petBlipSendSonarInfoToTopMenuPanel();
        EXPECT_EQ(effectsPlayed("music/sonar.mp3"), sounds) << type << boss;
        tank->removeFromParent();
    }
}

// ---- Shapes.

TEST_F(FeederPetsHubTest, ABlipShapeShowsMarksAndLeavingItWithoutAPickedBlipHidesThem) {
    makeTank();
    showPresto();
    GubiFish* hungry = tank->addGuppy({300, 200});
    hungry->setIsNeedFood(true);
    MonsterBaseSprite* monster = tank->bring(MonsterTypeSylvester, {150, 350});
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_BLIP_NAME);
    EXPECT_TRUE(tank->isBlipInTank());
    EXPECT_TRUE(hungry->getHungryMark()->isVisible());
    EXPECT_TRUE(monster->getIsBloodBarShown());
    // Choosing Presto's own name ends the shape. No picked Blip is left to keep the marks and
    // bars, so they have to go with it.
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_PRESDO_NAME);
    EXPECT_FALSE(tank->isBlipInTank());
    EXPECT_FALSE(hungry->getHungryMark()->isVisible());
    EXPECT_FALSE(monster->getIsBloodBarShown());
}

TEST_F(FeederPetsHubTest, FloorShapesSinkToTheirFloorAndTakeNoRequestBeforeLanding) {
    struct Case {
        const char* name;
        PetKind kind;
        // The height at which the shape lands, and the units it sinks per second.
        float floorY, speed;
    };
    for (const Case& c : {Case{PET_NIMBUS_NAME, PetKind::Nimbus, 42, 150},
                          Case{PET_RHUBARB_NAME, PetKind::Rhubarb, 47, 170}}) {
        makeTank();
        BasePet* presto = showPresto();
        presto->setPosition(400, 342);
        tank->pets().PrestoChangePickerSpriteDidSelectedThePet(c.name);
        BasePet* shape = tank->pets().madeByPresto(c.kind);
        ASSERT_NE(shape, nullptr) << c.name;
        EXPECT_EQ(shape->getPosition(), (Vec2{400, 342}));
        // Gives Nimbus something to go for while it is still sinking, so that an x of 400 means
        // the request was refused and not that there was no target.
        tank->pellet({600, 100});
        harness.stepSeconds(0.5);
        EXPECT_FLOAT_EQ(shape->getPositionX(), 400) << c.name << ": no step while it sinks";
        // The time for the whole way down: Nimbus needs (342 - 42) / 150 = 2 seconds and Rhubarb
        // (342 - 47) / 170, about 1.74. Half a second has already passed, so the shape has surely
        // landed by the end.
        harness.stepSeconds((342 - c.floorY) / c.speed);
        EXPECT_FLOAT_EQ(shape->getPositionY(), c.floorY) << c.name;
        harness.stepSeconds(0.5);
        EXPECT_GT(shape->getPositionX(), 400) << c.name << ": steered once landed";
        tank->removeFromParent();
    }
}

TEST_F(FeederPetsHubTest, AGumboShapeLightsUpDuringAVisitAndALeftWadsworthShapeLetsItsGuppiesOut) {
    makeTank();
    showPresto();
    tank->bring(MonsterTypeSylvester, {150, 350});
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_GUMBO_NAME);
    auto* gumbo = tank->shape<Gumbo>(PetKind::Gumbo);
    ASSERT_NE(gumbo, nullptr);
    // Nobody sets the state by hand here: the tank has to notice the monster and light the shape
    // on its own clock.
    harness.stepSeconds(0.5);
    EXPECT_EQ(gumbo->getState(), PetGumboStateLighting);

    GubiFish* guppy = tank->addGuppy({300, 200});
    // Changes straight from one shape to another without going back to Presto in between.
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_WADSWORTH_NAME);
    auto* wadsworth = tank->shape<Wadsworth>(PetKind::Wadsworth);
    ASSERT_NE(wadsworth, nullptr);
    wadsworth->stopAllActions();
    tank->pets().letPetWadsworthDoProperThings(*wadsworth);
    ASSERT_TRUE(wadsworth->isHolding(guppy));
    // The monster is still there, so this release comes from the shape leaving and not from the
    // end of the visit. Otherwise the guppy would stay hidden, held by a pet that is gone.
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_PRESDO_NAME);
    EXPECT_FALSE(guppy->getIsSuckByPetWadsworth());
    EXPECT_TRUE(guppy->isVisible());
}
