// The hub's side of monsters and what they fire: pacing of the warnings and the door, steering by
// heading toward the nearest prey, bites, taps, death and peace, the boss's small monsters, missiles and
// energy balls; and a headless level in which a monster comes, eats a guppy and is tapped to death.

#include "game/creatures/FishTestSupport.h"
#include "game/creatures/MonsterTestSupport.h"

#include "TankTestSupport.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Ball.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/creatures/monsters/PsychoSquid.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include <cmath>

using engine::Vec2;

namespace {

// The searches for prey return exactly this point when they find nothing, so the tests compare
// against it with plain equality.
const Vec2 kNone(-1000, -1000);

// A play tank whose level announces the monsters the test lists, keeps a fake purchase bar's money and
// weapon level, and takes the guppies and monsters the test gives it.
class MonsterTank : public BaseGameLayer {
  public:
    // The game type is set inside the callback handed to the factory, so the same class serves as
    // the adventure tank by default and as the sandbox when a test passes GameTypeVirtualTank.
    static MonsterTank* create(GameType type = GameTypeAdventure) {
        return createTestTank<MonsterTank>([&](MonsterTank& t) { t.gameType = type; });
    }
    void restartThisTank() override {}
    // Runs empty: no game over, no second set-up after entering.
    void checkIfGameOver() override {}
    void restartGameIfCheckNoLiveFishesAfterInitFunCall() override {}
    void saveGameDataToLocal() override {}
    void showBubbles() override {}
    // Money and weapon level come straight from plain fields, which a test may set at any time.
    // changeMoneyAnimatedBy adds its delta at once, so a balance can be checked right after a tap:
    // 1000 with a delta of -5 reads 995.
    int getMoney() const override { return money; }
    void changeMoneyAnimatedBy(int delta) override { money += delta; }
    int getTopMenuWeaponLevel() const override { return weapon; }
    bool isPetNostradamusPresent() const override { return nostradamus; }
    void startPetNostradamusSneezeAnimation() override { ++sneezes; }
    // The announced kinds enter the map before the base method runs, so the base works on a filled
    // map. With an empty list the visit goes on without monsters. The counter covers warnings the
    // tank raises itself as well as direct calls from a test, and a repeated warning adds the same
    // kinds again.
    void showMonsterWillComingWarnning() override {
        ++warnings;
        for (MonsterType type : announce)
            monsterWatch().addMonsterTypeToWillComeOutMap(type);
        BaseGameLayer::showMonsterWillComingWarnning();
    }

    // Makes a guppy that is both a child of the tank, so that it runs, and a member of the school,
    // so that the hunt can find it. The returned pointer does not keep the fish alive: a test in
    // which the fish may die needs a Weak handle as well.
    GubiFish* addGuppy(Vec2 at, GubiFishType type = GubiFishTypeSmall) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish = GubiFish::createWithSetup(setup);
        fish->setDelegate(this);
        addChild(fish, Middle_Z_Order);
        school().addGuppy(fish);
        return fish;
    }
    // A monster standing in the tank, already through the door.
    MonsterBaseSprite* bring(MonsterType type, Vec2 at, Direction direction = DirectionLeft) {
        // Skips the warning and the door: the monster is registered as a restored one and then
        // marked as passed through. It takes the tank's weapon level as it stands now, so a test
        // that wants another level must set `weapon` before calling this.
        MonsterBaseSprite* m = MonsterCreater::create(type, direction, 0, 0, 0, 0, MonsterStateNormal, true);
        addChild(m, Middle_Z_Order);
        m->setDelegate(this);
        m->setPosition(at);
        m->setWeaponType(weapon);
        monsterWatch().addRestoredMonster(m);
        m->setDidMonsterHavePassThrough(true);
        return m;
    }
    using BaseGameLayer::isFinalBossTank;
    using BaseGameLayer::secondsWithoutMonster;

    int money = 1000;
    int weapon = 0;
    int warnings = 0;
    bool nostradamus = false;
    int sneezes = 0;
    // Kinds handed to the watch at each warning; left empty, a visit brings nobody.
    std::vector<MonsterType> announce;
};

} // namespace

class MonsterHubTest : public MonsterTest {
  protected:
    // The order matters: the settings store is replaced first, so that the tank name is written to
    // the fresh store, and the tank is created last, when the name, the fixed time and the guppy
    // art are all in place. A failed assertion here keeps the test body from running, so the tests
    // may use `tank` without checking it.
    void SetUp() override {
        MonsterTest::SetUp();
        engine::SettingsStore::instance().openInMemory();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
        engine::Clock::instance().setFixedTime(std::time_t(1798718400));
        fishtest::registerGuppyArt();
        engine::FileUtils::instance().addSearchPath("res");
        tank = MonsterTank::create();
        ASSERT_NE(tank, nullptr);
        scene->addChild(tank);
    }
    // Opens a new in-memory store so that nothing a test saved reaches the next one.
    void TearDown() override {
        engine::SettingsStore::instance().openInMemory();
        MonsterTest::TearDown();
    }
    // Frames until the condition holds (at most `limit`); -1 when it never does.
    template <class F> int framesUntil(F condition, int limit) {
        // The condition is checked before each step, so the result is the number of frames
        // stepped: 0 when it holds at the start, 60 when it first holds after one second. The
        // condition may also act on the tank, as it then runs once ahead of every frame.
        for (int i = 0; i < limit; ++i) {
            if (condition())
                return i;
            harness.stepFrames(1);
        }
        // One last check, because the frame stepped at the end of the loop has not been looked at
        // yet.
        return condition() ? limit : -1;
    }
    // Looks for a part of the path only, so folder and extension do not matter. The spelling has
    // to match the name of the music file.
    bool battleMusic() const { return recorder.getMusicPath().find("alienBattel") != std::string::npos; }

    MonsterTank* tank = nullptr;
};

// ---- Pacing and the door.

TEST_F(MonsterHubTest, WarningOnTheTickOfTheIntervalThenTheDoorAndTheClockWaitsWhileTheMonsterIsIn) {
    tank->isMonsterAllowed = true;
    // With an interval of 5 the counter may read 5 without a warning; the warning comes one tick
    // later, when it reads 6.
    tank->setMinShowMonsterInterval(5);
    tank->announce = {MonsterTypeSylvester};
    // The limit of ten seconds is twice what the counter needs, so -1 means the clock does not run
    // at all or skips 5.
    int reached = framesUntil([&] { return tank->getSecondsWithoutMonster() == 5; }, 60 * 10);
    ASSERT_GE(reached, 0);
    EXPECT_EQ(tank->warnings, 0);
    // Exactly 60 frames is one whole second after the counter turned to 5. The ten spare frames
    // let a late warning show up as a wrong number instead of -1.
    EXPECT_EQ(framesUntil([&] { return tank->warnings == 1; }, 70), 60) << "the next tick warns";
    EXPECT_TRUE(tank->isMonsterComing);
    ASSERT_NE(tank->monsterWatch().getMonsterWarningLabel(), nullptr);
    ASSERT_EQ(tank->getMonstersWillComeOut().size(), 1u);
    Vec2 arrival = tank->getMonstersWillComeOut().begin()->second;
    // The arrival point is random, so only its range can be checked: at least 150 from either side
    // of a tank 800 wide, which is 150 to 650.
    EXPECT_GE(arrival.x, 150);
    EXPECT_LE(arrival.x, 800 - 150);
    EXPECT_FALSE(battleMusic());
    harness.stepSeconds(1.05);
    EXPECT_TRUE(battleMusic()) << "the battle tune starts 1 s after the warning";
    // Ten more seconds go well past the end of the arrival at 4.5 + 0.79 = 5.29 s. The counter
    // still shows the 6 it had at the warning.
    harness.stepSeconds(10);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 6) << "no counting while a visit is on";
    // 4.5 s after the warning the monster came through the door; it is in after 0.79 s more.
    ASSERT_EQ(tank->getMonsters().size(), 1u);
    MonsterBaseSprite* m = tank->getMonsters()[0];
    EXPECT_TRUE(m->getDidMonsterHavePassThrough());
    EXPECT_FALSE(tank->isMonsterComing);
    EXPECT_TRUE(tank->getMonstersWillComeOut().empty());
    EXPECT_EQ(effectsEndingWith("ROAR.mp3"), 1);
    EXPECT_EQ(m->getScale(), 1.0f);

    // Death takes the monster off the list and changes the tune within the call, before any frame
    // is stepped. Three seconds later the counter has gone from 6 to 9: it continues from where it
    // stood and does not start at zero.
    m->setMonsterDie();
    EXPECT_TRUE(tank->getMonsters().empty());
    EXPECT_NE(recorder.getMusicPath().find("bgmusic1"), std::string::npos) << "peace: the tank's tune";
    harness.stepSeconds(3);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 9) << "the clock counts again";
}

TEST_F(MonsterHubTest, DoorAnimationScalesTheMonsterInOnceAndAVisitWithoutMonstersKeepsTheTune) {
    tank->isMonsterAllowed = true;
    tank->setMinShowMonsterInterval(3);
    tank->startPlayBGMusic();
    std::string tune = recorder.getMusicPath();
    // An interval of 3 warns on the fourth tick; the extra 0.05 s steps just past that tick.
    harness.stepSeconds(4.05);
    EXPECT_EQ(tank->warnings, 1);
    // Five seconds cover the 4.5 s wait for the door. The coming flag has to drop even though
    // nobody arrived.
    harness.stepSeconds(5);
    EXPECT_EQ(recorder.getMusicPath(), tune) << "no battle tune for an empty visit";
    EXPECT_FALSE(tank->isMonsterComing);
    EXPECT_TRUE(tank->getMonsters().empty());

    // This monster is never given to the watch, so it is not on the tank's list; the door
    // animation is called on it directly.
    MonsterBaseSprite* m =
        MonsterCreater::create(MonsterTypeBalrog, DirectionRight, 0, 0, 0, 0, MonsterStateNormal, false);
    tank->addChild(m);
    m->setPosition(400, 200);
    // The animation starts from a scale near zero and moves the monster while it grows. Facing
    // right, it ends 80 to the right of the door point and 90 below it: (400, 200) becomes (480,
    // 110).
    tank->monsterWatch().showMonsterPassThroughDoorAnimated({400, 200}, m);
    EXPECT_LT(m->getScale(), 0.001f);
    harness.stepSeconds(0.85);
    EXPECT_TRUE(m->getDidMonsterHavePassThrough());
    EXPECT_NEAR(m->getPositionX(), 480, 0.5);
    EXPECT_NEAR(m->getPositionY(), 110, 0.5);
    // The monster already counts as passed through, so a second call must not shrink it again.
    tank->monsterWatch().showMonsterPassThroughDoorAnimated({100, 100}, m);
    EXPECT_EQ(m->getScale(), 1.0f) << "no second door";
    tank->monsterWatch().addMonsterTypeToWillComeOutMap(MonsterTypeGus);
    Vec2 first = tank->getMonstersWillComeOut().at(MonsterTypeGus);
    // The map holds one entry for each kind, and adding a kind twice keeps the first arrival
    // point. Repeated warnings rely on this.
    tank->monsterWatch().addMonsterTypeToWillComeOutMap(MonsterTypeGus);
    EXPECT_EQ(tank->getMonstersWillComeOut().size(), 1u);
    EXPECT_EQ(tank->getMonstersWillComeOut().at(MonsterTypeGus), first);
}

// A pause in the middle of a visit holds the monster in the tank, its missiles and its firing clock, and
// a monster announced just before: none comes through the door before the tank goes on.
TEST_F(MonsterHubTest, APauseHoldsTheVisitAndTheMonsterOnItsWayUntilTheTankGoesOn) {
    // Two guppies give the first shot two targets, hence the two missiles expected below.
    for (float x : {150.f, 250.f})
        tank->addGuppy({x, 200});
    MonsterBaseSprite* destructor = tank->bring(MonsterTypeDestructor, {600, 120});
    harness.stepSeconds(3.05);
    ASSERT_EQ(tank->getMissiles().size(), 2u) << "the first shot, 3 s in";
    tank->announce = {MonsterTypeSylvester};
    // The warning is raised by hand. One second of the 4.5 s wait passes before the pause, so 3.5
    // s must remain after it.
    tank->showMonsterWillComingWarnning();
    harness.stepSeconds(1);

    // The pause takes both calls, and both are undone below. The ten seconds that follow are
    // longer than the rest of the wait and than the 3 s it took to the first shot, so a clock that
    // ran on would show.
    tank->pauseAllMovedItem();
    tank->stopAllTimer();
    // The positions are copied, not referenced, so they still hold the old values after the frames
    // have run.
    const Vec2 missileAt = tank->getMissiles()[0]->getPosition();
    const Vec2 destructorAt = destructor->getPosition();
    harness.stepSeconds(10);
    EXPECT_EQ(tank->getMonsters().size(), 1u) << "nobody came through the door while paused";
    EXPECT_EQ(tank->getMissiles().size(), 2u) << "no shot while paused";
    EXPECT_EQ(tank->getMissiles()[0]->getPosition(), missileAt);
    EXPECT_EQ(destructor->getPosition(), destructorAt);

    tank->resumeAllMovedItem();
    tank->startAllTimer();
    harness.stepFrames(1);
    ASSERT_EQ(tank->getMissiles().size(), 2u);
    EXPECT_NE(tank->getMissiles()[0]->getPosition(), missileAt) << "the missiles fly on";
    // One frame and 3.6 s exceed the 3.5 s left over from before the pause, so the wait continues
    // and does not begin anew.
    harness.stepSeconds(3.6);
    EXPECT_EQ(tank->getMonsters().size(), 2u) << "the announced monster comes 4.5 s after the warning";
}

TEST_F(MonsterHubTest, ARefusedVisitIsAnnouncedAgainEightSecondsLaterWithTheSameMonsters) {
    tank->nostradamus = true;
    tank->announce = {MonsterTypeBalrog};
    tank->showMonsterWillComingWarnning();
    // A copy of the arrival point, because the second announcement has to keep the same one.
    Vec2 point = tank->getMonstersWillComeOut().at(MonsterTypeBalrog);
    // Stops 0.1 s short of the door, so the number scripted next is there for the draw that
    // decides on entry and is not used up earlier. The second visit below is timed the same way.
    harness.stepSeconds(4.4);
    scriptRandom({1}); // 1 % 3 != 0: Nostradamus refuses
    harness.stepSeconds(0.2);
    EXPECT_EQ(tank->sneezes, 1);
    EXPECT_TRUE(tank->getMonsters().empty());
    EXPECT_TRUE(tank->isMonsterComing);
    // The refusal fell at about 4.5 s, so the next warning is due at about 12.5 s. This step ends
    // at 12.3 s, with still one warning, and the next 0.2 s bring the second.
    harness.stepSeconds(7.7);
    EXPECT_EQ(tank->warnings, 1);
    harness.stepSeconds(0.2);
    EXPECT_EQ(tank->warnings, 2) << "warned again 8 s after the refusal";
    EXPECT_EQ(tank->getMonstersWillComeOut().at(MonsterTypeBalrog), point);
    harness.stepSeconds(4.4);
    scriptRandom({3}); // 3 % 3 == 0: let in
    harness.stepSeconds(0.2);
    ASSERT_EQ(tank->getMonsters().size(), 1u);
    EXPECT_EQ(tank->getMonsters()[0]->getMonsterType(), MonsterTypeBalrog);
    EXPECT_EQ(tank->sneezes, 1);
}

TEST_F(MonsterHubTest, ARestingSquidShowsTheStopShootingTipWhichBlinksOnHitsAndGoesWhenItWakes) {
    auto* squid = tank->bring(MonsterTypePsychoSquid, {400, 200});
    // Keeps the squid where it is, so that the tap at (400, 200) lands on it.
    squid->stopAllActions();
    // The label does not exist until a squid rests for the first time. Later it is hidden and not
    // removed, so it can still be asked for its visibility at the end.
    ASSERT_EQ(tank->getTipLabel(), nullptr);
    dynamic_cast<PsychoSquid*>(squid)->turnToRecoveryState();
    ASSERT_NE(tank->getTipLabel(), nullptr);
    EXPECT_TRUE(tank->getTipLabel()->isVisible());
    EXPECT_EQ(tank->getTipLabel()->getString(), LumoLocalizedStringGetter::getStringByKey("stopShootingTip"));
    scriptRandom({1, 1});
    harness.tap(400, 200);
    // The blink is an action running on the label. It must end with the label shown, which is
    // checked 1.3 s later.
    EXPECT_NE(tank->getTipLabel()->getNumberOfRunningActions(), 0u) << "the tip blinks at a shot";
    harness.stepSeconds(1.3);
    EXPECT_TRUE(tank->getTipLabel()->isVisible()) << "and stays";
    harness.stepSeconds(9);
    EXPECT_FALSE(tank->getTipLabel()->isVisible()) << "hidden when the squid wakes";
}

TEST_F(MonsterHubTest, TheSandboxSendsOneRandomMonsterOfTheFirstSixKindsToTheAttractorWithWeaponSix) {
    // A second tank in the same scene; the fixture's own tank stays empty beside it.
    MonsterTank* sandbox = MonsterTank::create(GameTypeVirtualTank);
    ASSERT_NE(sandbox, nullptr);
    scene->addChild(sandbox);
    sandbox->announce = {MonsterTypeMonsterBoss}; // the sandbox ignores the level's list
    sandbox->showMonsterWillComingWarnning();
    // The usual 4.5 s and the 0.25 s of light make 4.75 s: nobody is in at 4.6 s, and the monster
    // is there at 4.8 s.
    harness.stepSeconds(4.6);
    EXPECT_TRUE(sandbox->getMonsters().empty()) << "0.25 s under the attractor's light first";
    harness.stepSeconds(0.2);
    ASSERT_EQ(sandbox->getMonsters().size(), 1u);
    MonsterBaseSprite* m = sandbox->getMonsters()[0];
    // The kind is drawn at random, so the test checks the range 1 to 6. The weapon is fixed at 6
    // although this tank's own level is 0.
    EXPECT_GE(int(m->getMonsterType()), 1);
    EXPECT_LE(int(m->getMonsterType()), 6);
    EXPECT_EQ(m->getWeaponType(), 6);
    EXPECT_FALSE(sandbox->isMonsterComing);
}

// ---- Steering and bites.

TEST_F(MonsterHubTest, SteeringTurnsAtMostFiveDegreesAFrameTowardTheNearestPreyAndNoneMeansFreeSwimming) {
    EXPECT_EQ(tank->school().nearestHuntablePoint({400, 200}, {}), kNone);
    EXPECT_EQ(MonsterWatch::nearestPoint({0, 0}, kNone, kNone), kNone);
    // The arguments are the place to measure from, the best point so far and the candidate. Both
    // points lie 10 away here. A candidate of kNone leaves the best point as it is.
    EXPECT_EQ(MonsterWatch::nearestPoint({0, 0}, {10, 0}, {-10, 0}), (Vec2{-10, 0}))
        << "a tie goes to the candidate";
    EXPECT_EQ(MonsterWatch::nearestPoint({0, 0}, {10, 0}, kNone), (Vec2{10, 0}));

    MonsterBaseSprite* m = tank->bring(MonsterTypeSylvester, {400, 200});
    harness.stepFrames(2);
    EXPECT_FALSE(m->getIsSteeredByHub()) << "no prey: free swimming";

    GubiFish* far = tank->addGuppy({700, 300});
    GubiFish* near = tank->addGuppy({400, 330}); // straight above: bearing 270 degrees clockwise
    // A guppy moves through actions on the fish and on its sprite. Both are stopped and the sprite
    // is put in place, so the distances below are exact.
    far->stopAllActions();
    near->stopAllActions();
    far->getFishSprite()->stopAllActions();
    near->getFishSprite()->stopAllActions();
    far->getFishSprite()->setPosition(700, 300);
    near->getFishSprite()->setPosition(400, 330);
    // From (400, 200) one guppy is 130 away and the other about 316.
    EXPECT_EQ(tank->school().nearestHuntablePoint({400, 200}, {}), (Vec2{400, 330}));
    // The area spans x 600 to 800 and y 250 to 350, so the nearer guppy at x 400 falls outside it.
    EXPECT_EQ(tank->school().nearestHuntablePoint({400, 200}, engine::Rect(600, 250, 200, 100)),
              (Vec2{700, 300}))
        << "an area restricts the search";
    // With its own swimming stopped, the monster moves only through the direct calls in the loop;
    // no frames are stepped in between.
    m->stopAllActions();
    m->setPosition(400, 200);
    float heading = 0;
    for (int frame = 0; frame < 20; ++frame) {
        Vec2 before = m->getPosition();
        tank->monsterWatch().huntEatableThingForMonster({}, 1.0f / 60);
        ASSERT_TRUE(m->getIsSteeredByHub());
        float turn = m->getSteerHeading() - heading;
        EXPECT_LE(std::fabs(turn), 5.0f) << frame;
        heading = m->getSteerHeading();
        float step = m->getPosition().distance(before);
        // A step lands at the step speed, unless the monster is busy turning to face its prey.
        if (step != 0.0f)
            EXPECT_NEAR(step, m->getMonsterMoveStepByStepSpeed() / 60, 0.01) << frame;
        else
            EXPECT_EQ(m->getActionState(), MonsterBaseSprite::kTurning) << frame;
    }
    // Twenty calls at the full 5 degrees make 100, so the limit was used in every one. The minus
    // sign shows the direction: 270 is the same bearing as -90, which is nearer to 0 than going up
    // through 180.
    EXPECT_FLOAT_EQ(heading, -100) << "turning the short way, toward 270";
}

TEST_F(MonsterHubTest, AMonsterBitesTheGuppyInItsMouthThenPausesAndTheCleanUpTakesTheGuppyAway) {
    MonsterBaseSprite* m = tank->bring(MonsterTypeSylvester, {400, 200});
    m->stopAllActions();
    GubiFish* fish = tank->addGuppy({400, 200});
    // The raw pointer would dangle once the guppy is gone. The weak handle turns false instead and
    // can be asked safely after the clean-up.
    engine::Weak<GubiFish> handle(fish);
    fish->getFishSprite()->stopAllActions();
    // Sylvester facing left bites with (37, 31, 82, 30): around (-3..79, -34..-4) from its centre.
    fish->getFishSprite()->setPosition(400 - 80 + 60, 200 - 65 + 45);
    // One frame is enough for the bite. The dead guppy is still there to be asked for its status,
    // since the clean-up comes in a later frame.
    harness.stepFrames(1);
    EXPECT_EQ(fish->getFishStatus(), FishStatusDead);
    EXPECT_FALSE(m->getCanEatNow());
    EXPECT_EQ(effectsEndingWith("middleEat.wav"), 1);
    harness.stepFrames(2);
    EXPECT_FALSE(handle) << "the dead guppy left the tank";
    EXPECT_TRUE(tank->getGubiFishes().empty());
}

// ---- Taps.

TEST_F(MonsterHubTest, TapsHitMonstersUnderTheFingerAndALoneGusIsFedInstead) {
    MonsterBaseSprite* gus = tank->bring(MonsterTypeGus, {200, 200});
    gus->stopAllActions();
    // Counted beforehand, so the test depends only on what the taps add.
    int food = int(tank->getFoodManager()->getFoodSpriteVec().size());
    harness.tap(200, 200);
    EXPECT_EQ(int(tank->getFoodManager()->getFoodSpriteVec().size()), food + 1) << "a lone Gus gets food";
    // The food costs 5 of the 1000. Dropping it is not yet a meal, so the count of food Gus has
    // eaten stays at 0.
    EXPECT_EQ(tank->money, 995);
    EXPECT_EQ(gus->getEatedFoodCnt(), 0);

    // Set before the next monster is brought in, which copies the level.
    tank->weapon = 4;
    MonsterBaseSprite* sylvester = tank->bring(MonsterTypeSylvester, {500, 200});
    sylvester->stopAllActions();
    scriptRandom({1});
    harness.tap(500, 200);
    EXPECT_EQ(sylvester->getHitedCount(), 5) << "weapon level 4 hits for 5";
    EXPECT_EQ(sylvester->getWeaponType(), 4);
    // Adds up both sound files, so the count does not depend on which of the two a hit plays.
    auto hitSounds = [&] { return effectsEndingWith("zap.wav") + effectsEndingWith("zzam.wav"); };
    EXPECT_EQ(hitSounds(), 1);
    // With Sylvester in the tank, the same tap on Gus is a shot and no longer buys food. It makes
    // the second hit sound, and the tap in open water makes the third.
    harness.tap(200, 200);
    EXPECT_EQ(gus->getEatedFoodCnt(), 0) << "taps do not count on a Gus outside the boss tank";
    harness.tap(700, 100);
    EXPECT_EQ(hitSounds(), 3) << "a tap beside every monster still shows the hit";
    EXPECT_EQ(int(tank->getFoodManager()->getFoodSpriteVec().size()), food + 1)
        << "no food while others are in";
}

TEST_F(MonsterHubTest, OneTapThatKillsTwoMonstersEndsTheVisitOnceWithTwoDiamonds) {
    tank->weapon = 10;
    MonsterBaseSprite* a = tank->bring(MonsterTypeSmallSylv, {300, 200});
    // The two stand 10 and 5 apart, and the tap goes between them, so one tap reaches both.
    MonsterBaseSprite* b = tank->bring(MonsterTypeSmallSylv, {310, 205});
    a->stopAllActions();
    b->stopAllActions();
    size_t coins = tank->getCoins().size();
    scriptRandom({1, 1});
    harness.tap(305, 202);
    EXPECT_TRUE(a->getIsDead());
    EXPECT_TRUE(b->getIsDead());
    EXPECT_TRUE(tank->getMonsters().empty());
    // The assertion must come before back(), which must not be called on an empty list.
    ASSERT_EQ(tank->getCoins().size(), coins + 2);
    EXPECT_EQ(tank->getCoins().back()->getCoinType(), CoinTypeDiamond);
    // The dead monsters have left the list but are still in the tank, so the raw pointers are
    // valid here and handles can still be taken from them. The bodies must be gone 7.5 s later.
    engine::Weak<MonsterBaseSprite> first(a), second(b);
    harness.stepSeconds(7.5);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

// ---- The boss.

TEST_F(MonsterHubTest, TheBossReleasesSmallMonstersThatHuntAtOnceAndNoneAfterItsDeath) {
    MonsterBaseSprite* boss = tank->bring(MonsterTypeMonsterBoss, {400, 200});
    harness.stepSeconds(1.05);
    ASSERT_EQ(tank->getMonsters().size(), 2u);
    // Released monsters are appended, so the boss keeps index 0 and the first small one is at
    // index 1.
    MonsterBaseSprite* small = tank->getMonsters()[1];
    EXPECT_EQ(small->getMonsterType(), MonsterTypeSmallSylv);
    EXPECT_FALSE(small->getDidMonsterHavePassThrough());
    harness.stepSeconds(0.25);
    EXPECT_TRUE(small->getDidMonsterHavePassThrough()) << "no door for a released monster";
    boss->setMonsterDie();
    EXPECT_TRUE(tank->isBossMonsterDead);
    harness.stepSeconds(4);
    // The one left is the small monster released earlier; the boss went off the list when it died.
    EXPECT_EQ(tank->getMonsters().size(), 1u) << "no release after the boss died";
}

// ---- Missiles and energy balls.

TEST_F(MonsterHubTest, MissilesGoToTheThreeNearestFishAtMostHomeAndBlowUpTheirTarget) {
    std::vector<GubiFish*> fish;
    // Seen from the launch point (100, 300), the four fish are about 141, 224, 316 and 608 away,
    // so the last one is the one without a missile.
    for (float x : {200.f, 300.f, 400.f, 700.f}) {
        GubiFish* f = tank->addGuppy({x, 200});
        f->stopAllActions();
        f->getFishSprite()->stopAllActions();
        f->getFishSprite()->setPosition(x, 200);
        fish.push_back(f);
    }
    tank->monsterFireMissleAt({100, 300});
    ASSERT_EQ(tank->getMissiles().size(), 3u);
    EXPECT_EQ(tank->getMissiles()[0]->getTarget(), fish[0]);
    EXPECT_EQ(tank->getMissiles()[2]->getTarget(), fish[2]);
    EXPECT_TRUE(fish[0]->isLockedByMissle());
    EXPECT_FALSE(fish[3]->isLockedByMissle());
    // The limit counts missiles in flight, not missiles per volley: with three flying, a further
    // call adds none.
    tank->monsterFireMissleAt({100, 300});
    EXPECT_EQ(tank->getMissiles().size(), 3u) << "never more than three";

    Missile* tapped = tank->getMissiles()[2];
    tapped->setPosition(600, 340); // apart from the other two, which share the launch point
    harness.tap(600, 340);
    EXPECT_EQ(tank->getMissiles().size(), 2u);
    EXPECT_FALSE(fish[2]->isLockedByMissle()) << "a tapped missile frees its fish";
    tank->monsterFireMissleAt({100, 300});
    EXPECT_EQ(tank->getMissiles().size(), 3u) << "with two flying, one more";

    // A homing missile turns by at most 5 degrees a frame, the same limit as a hunting monster.
    float rotation = tank->getMissiles()[0]->getRotation();
    harness.stepFrames(1);
    EXPECT_LE(std::fabs(tank->getMissiles()[0]->getRotation() - rotation), 5.0f);
    int frames = framesUntil([&] { return fish[0]->getFishStatus() == FishStatusDead; }, 60 * 20);
    ASSERT_GE(frames, 0) << "the missile reached its fish";
    // The lock is released by the explosion even though the fish is dead, and no missile still in
    // the list may point at it.
    EXPECT_FALSE(fish[0]->isLockedByMissle());
    for (Missile* missile : tank->getMissiles())
        EXPECT_NE(missile->getTarget(), fish[0]) << "the exploded missile left the list";
}

TEST_F(MonsterHubTest, EnergyBallsAreLimitedByTargetsAndTwoInFlightAndADeflectedBallBurstsOnTheWall) {
    // A ball may be fired only while fewer are flying than there are targets, and fewer than two.
    // The steps below check no target, one target with no ball, one target with one ball, and two
    // balls.
    EXPECT_FALSE(tank->monsterCanFireEnergyBall()) << "no target";
    GubiFish* a = tank->addGuppy({600, 200});
    a->stopAllActions();
    a->getFishSprite()->stopAllActions();
    a->getFishSprite()->setPosition(600, 200);
    EXPECT_TRUE(tank->monsterCanFireEnergyBall());
    tank->monsterFireEnergyBallAt({200, 200});
    ASSERT_EQ(tank->getEnergyBalls().size(), 1u);
    EXPECT_FALSE(tank->monsterCanFireEnergyBall()) << "one flying and one target";
    GubiFish* b = tank->addGuppy({600, 100});
    b->stopAllActions();
    b->getFishSprite()->stopAllActions();
    b->getFishSprite()->setPosition(600, 100);
    // With a third fish there are more targets than balls, so the refusal that follows comes from
    // the limit of two and not from a lack of targets.
    GubiFish* c = tank->addGuppy({600, 300});
    c->getFishSprite()->stopAllActions();
    tank->monsterFireEnergyBallAt({200, 200});
    EXPECT_EQ(tank->getEnergyBalls().size(), 2u);
    EXPECT_FALSE(tank->monsterCanFireEnergyBall()) << "two flying";

    harness.stepSeconds(1.3);
    EnergyBall* ball = tank->getEnergyBalls()[0];
    Vec2 p = ball->getPosition();
    // The ball flies right, toward the guppy at x 600. A tap on its upper right pushes it away
    // from the finger, so its horizontal speed turns negative.
    harness.tap(p.x + 30, p.y + 30); // upper right: straight back
    EXPECT_LT(ball->getSpeeds().x, 0);
    engine::Weak<EnergyBall> handle(ball);
    int frames = framesUntil([&] { return !handle; }, 60 * 10);
    EXPECT_GE(frames, 0) << "it burst on the left wall";
    // The guppy this ball was meant for survives and is free to be targeted again; a burst on the
    // wall must release the lock too.
    EXPECT_NE(a->getFishStatus(), FishStatusDead);
    EXPECT_FALSE(a->isLockedByEnergyBall());
    EXPECT_EQ(effectsEndingWith("explode.wav"), 1);
}

TEST_F(MonsterHubTest, BallsHitMonstersAndShootDownMissilesAndEnergyBallsWhichLeaveTheTank) {
    MonsterBaseSprite* m = tank->bring(MonsterTypeBalrog, {600, 200});
    m->stopAllActions();
    GubiFish* fish = tank->addGuppy({300, 150});
    fish->getFishSprite()->stopAllActions();
    fish->getFishSprite()->setPosition(300, 150);
    // A single guppy means a single missile.
    tank->monsterFireMissleAt({100, 300});
    ASSERT_EQ(tank->getMissiles().size(), 1u);
    Missile* missile = tank->getMissiles()[0];
    engine::Weak<Missile> missileHandle(missile);
    // This ball starts at the missile's launch point and the next one 40 to the left of the
    // monster's centre, so both strike in the first frame.
    tank->projectiles().createBall(BallTypeBasketball, {100, 300}, false, false, missile,
                                   BallTargetTypeMissile);
    tank->projectiles().createBall(BallTypeFootball, {560, 200}, false, false, m, BallTargetTypeMonster);
    ASSERT_EQ(tank->getBalls().size(), 2u);
    // The handles are taken while the balls are still listed, since after the sweep there is no
    // way to reach them.
    engine::Weak<Ball> firstBall(tank->getBalls()[0]), secondBall(tank->getBalls()[1]);
    // A strike takes two frames to settle: in the first the ball is only marked with canRemove, in
    // the second the sweep takes it off the list and frees it.
    harness.stepFrames(1);
    ASSERT_EQ(tank->getBalls().size(), 2u) << "retired balls stay listed until the sweep";
    EXPECT_TRUE(tank->getBalls()[0]->canRemove);
    EXPECT_TRUE(tank->getBalls()[1]->canRemove);
    harness.stepFrames(1);
    EXPECT_TRUE(tank->getMissiles().empty()) << "shot down";
    EXPECT_FALSE(fish->isLockedByMissle());
    EXPECT_GT(m->getHitedCount(), 0) << "the ball at the monster hit it";
    EXPECT_TRUE(tank->getBalls().empty()) << "the sweep takes retired balls out of the list";
    EXPECT_FALSE(firstBall) << "and out of the tank";
    EXPECT_FALSE(secondBall);
    // The missile is off the list at once but stays alive for a moment longer, so its handle is
    // checked only after this wait.
    harness.stepSeconds(0.2);
    EXPECT_FALSE(missileHandle) << "a shot-down missile leaves the tank with its trail";

    // The guppy was released when its missile was shot down, so it can serve as the target once
    // more.
    tank->monsterFireEnergyBallAt({100, 300});
    ASSERT_EQ(tank->getEnergyBalls().size(), 1u);
    EnergyBall* energyBall = tank->getEnergyBalls()[0];
    engine::Weak<EnergyBall> energyHandle(energyBall);
    tank->projectiles().createBall(BallTypeBalloon, energyBall->getPosition(), false, false, energyBall,
                                   BallTargetTypeEnergyBall);
    // One frame for the hit and one for the sweep. Unlike the missile, the energy ball needs no
    // further wait before it is gone.
    harness.stepFrames(2);
    EXPECT_TRUE(tank->getEnergyBalls().empty());
    EXPECT_FALSE(energyHandle) << "a shot-down energy ball leaves the tank";
    EXPECT_FALSE(fish->isLockedByEnergyBall());
    EXPECT_NE(fish->getFishStatus(), FishStatusDead);
}

// ---- A level, headless.

// A level whose Sylvester is announced after 4 s, comes through the door, eats the guppy under it and is
// then killed by taps; it leaves a diamond, and the tank's tune and clock come back.
TEST_F(MonsterHubTest, AMonsterComesEatsAGuppyIsTappedToDeathAndPeaceReturns) {
    tank->isMonsterAllowed = true;
    tank->setMinShowMonsterInterval(4);
    tank->announce = {MonsterTypeSylvester};
    tank->weapon = 10;
    tank->startPlayBGMusic();
    GubiFish* fish = tank->addGuppy({400, 200});
    engine::Weak<GubiFish> guppy(fish);
    // With an interval of 4 the warning comes on the fifth tick, within the limit of six seconds.
    ASSERT_GE(framesUntil([&] { return tank->isMonsterComing; }, 60 * 6), 0);
    // The guppy waits where the monster will arrive.
    Vec2 arrival = tank->getMonstersWillComeOut().at(MonsterTypeSylvester);
    // Five seconds cover the 4.5 s between the warning and the door.
    ASSERT_GE(framesUntil([&] { return !tank->getMonsters().empty(); }, 60 * 5), 0);
    MonsterBaseSprite* m = tank->getMonsters()[0];
    engine::Weak<MonsterBaseSprite> monster(m);
    int eaten = framesUntil(
        [&] {
            // This runs before every frame and holds the guppy 10 left of and 20 below the
            // monster's centre, wherever the monster swims. The handle is tested first, because
            // the clean-up may already have freed the fish; a freed guppy counts as eaten.
            if (guppy && guppy->getFishStatus() != FishStatusDead) {
                guppy->getFishSprite()->stopAllActions();
                guppy->getFishSprite()->setPosition(m->getPosition() + Vec2(-10, -20));
            }
            return !guppy || guppy->getFishStatus() == FishStatusDead;
        },
        60 * 20);
    ASSERT_GE(eaten, 0) << "the monster ate the guppy (arrived at " << arrival.x << ", " << arrival.y << ")";
    EXPECT_TRUE(battleMusic());
    int taps = 0;
    // The handle is tested before `m` is used, so a freed monster is never read. The limit of 200
    // taps ends the loop if the monster does not die.
    while (monster && !m->getIsDead() && taps < 200) {
        // Read anew for each tap, because the monster keeps swimming during the six frames in
        // between.
        Vec2 p = m->getPosition();
        harness.tap(p.x, p.y);
        harness.stepFrames(6);
        ++taps;
    }
    // Using `m` here relies on a dead monster staying in the tank for some seconds after it leaves
    // the list.
    ASSERT_TRUE(m->getIsDead()) << taps << " taps";
    EXPECT_TRUE(tank->getMonsters().empty());
    bool diamond = false;
    for (Coin* coin : tank->getCoins())
        diamond = diamond || coin->getCoinType() == CoinTypeDiamond;
    EXPECT_TRUE(diamond) << "the monster dropped its reward";
    EXPECT_NE(recorder.getMusicPath().find("bgmusic1"), std::string::npos);
    // Taken as a starting value, because the counter kept what it had reached before the visit;
    // only the two seconds of gain are checked.
    long seconds = tank->getSecondsWithoutMonster();
    harness.stepSeconds(2.05);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), seconds + 2);
    harness.stepSeconds(7.5);
    EXPECT_FALSE(monster) << "the dead monster left the tank";
}
