// The ball-throwing, punching and charging pets in a real tank hub: Stanley's throws at monsters,
// missiles and energy balls, what Walter's fist pushes and hits, and Amp's discharge reaching the tank.

#include "game/tank/PetsHubTestSupport.h"

#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/items/Ball.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/pets/Amp.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Stanley.h"
#include "game/creatures/pets/Walter.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"

#include "engine/platform/Clock.h"
#include "engine/platform/SettingsStore.h"

using engine::Rect;
using engine::Vec2;
using records::PetKind;

namespace {

// Takes guppies, breeders, carnivores and monsters.
class FighterTank : public EmptyPetsTank<FighterTank> {
  public:
    // The actions are stopped and the position set once more, so the guppy stands exactly at the
    // given point whatever creation started; the exact positions checked later rest on this.
    GubiFish* addGuppy(Vec2 at, GubiFishType type = GubiFishTypeMedium, bool breeder = false) {
        GubiFishSetup setup;
        setup.position = at;
        setup.type = type;
        GubiFish* fish =
            breeder ? BreederFish::createFromLocalConfig(setup) : GubiFish::createWithSetup(setup);
        fish->getFishSprite()->stopAllActions();
        fish->getFishSprite()->setPosition(at);
        school().addGuppy(fish);
        return fish;
    }
    BaseSpecialFish* addCarnivore(Vec2 at) {
        SpecialFishSetup setup;
        setup.position = at;
        setup.stateTimer = 20;
        BaseSpecialFish* fish = SpecialFishCreater::createFromLocalConfig(FishGeneralTypeCarnivore, setup);
        school().addSpecialFish(fish);
        fish->stopAllActions();
        fish->setPosition(at);
        return fish;
    }
    using EmptyPetsTank::bring;
    // Needs the using declaration above: this overload would otherwise hide the base's bring(type,
    // at), which it calls itself.
    MonsterBaseSprite* bring(Vec2 at) { return bring(MonsterTypeSylvester, at); }
};

} // namespace

// The helpers below work on the shared tank pointer, so a test has to call makeTank before using
// them.
class FighterPetsHubTest : public HubPetsTest<FighterTank> {
  protected:
    void SetUp() override {
        HubPetsTest::SetUp();
        fishtest::registerOtherFishArt();
    }
    // Stanley picked in a visit, its change to attacking played.
    Stanley* attackingStanley() {
        tank->showPetByName(PET_STANLEY_NAME);
        auto* stanley = tank->pet<Stanley>(PetKind::Stanley);
        EXPECT_NE(stanley, nullptr);
        EXPECT_EQ(stanley->getTheActionState(), ActionStatusChangingToAttack) << "made in a visit";
        // The turn plays at 0.03 s a frame; the extra 0.05 s carries the clock past its last
        // frame, after which Stanley may throw.
        harness.stepSeconds(playSeconds(PET_STANLEY_TURN_TO_ATTACK, 0.03) + 0.05);
        EXPECT_TRUE(stanley->isCanStartRunFireAction());
        return stanley;
    }
    // Walter picked at (400, 200) with its own free moves stopped, its fist thrown and at its far point.
    Walter* punchingWalter(Direction facing) {
        tank->showPetByName(PET_WALTER_NAME);
        auto* walter = tank->pet<Walter>(PetKind::Walter);
        EXPECT_NE(walter, nullptr);
        // Its own timer would otherwise be free to move or turn Walter while frames run, and the
        // expected place of the fist's line holds for this spot and facing.
        walter->unschedule(Walter::kTimerKey);
        walter->setPosition(400, 200);
        walter->setDirection(facing);
        walter->petDidSingleTouch();
        harness.stepSeconds(0.3);
        EXPECT_EQ(walter->getTheActionState(), ActionStatusFistOut);
        return walter;
    }
    int ballsAt(BallTargetType type) const {
        int n = 0;
        for (Ball* ball : tank->projectiles().getBalls())
            n += !ball->canRemove && ball->ballTargetType == type;
        return n;
    }
};

// ---- Stanley's throws.

TEST_F(FighterPetsHubTest, StanleyThrowsAtAMonsterOnOneDrawInThreeAndNotAgainWhileThatBallFlies) {
    makeTank();
    MonsterBaseSprite* monster = tank->bring({600, 300});
    Stanley* stanley = attackingStanley();
    TankPets& pets = tank->pets();
    int grows = effectsEndingWith("grow.mp3");
    // The first scripted number decides the throw at a monster: 1 gives none, 3 and 0 give one.
    // The second becomes the ball type when a ball is made.
    scriptRandom({1, 2});
    pets.checkIfPetStanleyCanFireBallAndFireIfCan(*stanley);
    EXPECT_EQ(ballsAt(BallTargetTypeMonster), 0) << "a draw of 1: no throw";
    scriptRandom({3, 2});
    pets.checkIfPetStanleyCanFireBallAndFireIfCan(*stanley);
    ASSERT_EQ(ballsAt(BallTargetTypeMonster), 1);
    Ball* ball = tank->projectiles().getBalls().back();
    EXPECT_EQ(ball->getTarget(), monster);
    EXPECT_EQ(ball->getBallType(), 2);
    EXPECT_FALSE(ball->byPrestoShape);
    EXPECT_EQ(ball->getPosition(), stanley->getPosition());
    EXPECT_EQ(stanley->getTheActionState(), ActionStatusFiring);
    EXPECT_EQ(effectsEndingWith("grow.mp3"), grows + 1);

    // The throw plays at 0.02 s a frame. Once it ends Stanley could throw again, so what holds it
    // back in the next call is the ball still flying, not its own state.
    harness.stepSeconds(playSeconds(PET_STANLEY_FIRE_BALL, 0.02) + 0.05);
    ASSERT_TRUE(stanley->isCanStartRunFireAction());
    // A draw of 0 passes the one-in-three test, as the later {0, 1} shows, so the unchanged count
    // comes from the live ball.
    scriptRandom({0, 0, 0});
    pets.checkIfPetStanleyCanFireBallAndFireIfCan(*stanley);
    EXPECT_EQ(ballsAt(BallTargetTypeMonster), 1) << "one ball at the monsters at a time";
    ball->byPrestoShape = true; // as if the shape's Stanley had thrown it
    scriptRandom({0, 1});
    pets.checkIfPetStanleyCanFireBallAndFireIfCan(*stanley);
    EXPECT_EQ(ballsAt(BallTargetTypeMonster), 2) << "each kind of thrower counts its own balls";
}

TEST_F(FighterPetsHubTest, StanleyThrowsAtTheFirstLiveMissileElseAVisibleEnergyBallAndNeverInTheBossTank) {
    struct Case {
        bool boss, liveMissile;
        BallTargetType expected; // when a ball is thrown
    };
    // The third case repeats the first with the boss flag set: the same live missile that draws a
    // ball in a normal tank must draw none there, so its expected type goes unread.
    for (Case c : {Case{false, true, BallTargetTypeMissile}, Case{false, false, BallTargetTypeEnergyBall},
                   Case{true, true, BallTargetTypeMissile}}) {
        makeTank(GameTypeAdventure, c.boss);
        // A monster is present so that the first scripted number is spent on it; the second is
        // then left for the ball type.
        tank->bring({600, 300});
        Stanley* stanley = attackingStanley();
        // gone and hidden are listed ahead of the usable missile and energy ball, so a search that
        // ignored the removal mark or the visibility would pick the wrong target.
        Missile* gone = Missile::create(0);
        Missile* missile = Missile::create(0);
        EnergyBall* hidden = EnergyBall::create({110, 110}, false, false);
        EnergyBall* energy = EnergyBall::create({110, 110}, false, false);
        tank->projectiles().addMissile(gone);
        if (c.liveMissile)
            tank->projectiles().addMissile(missile);
        tank->projectiles().addEnergyBall(hidden);
        tank->projectiles().addEnergyBall(energy);
        gone->setCanRemove();
        hidden->setVisible(false);
        scriptRandom({1, 3}); // no throw at the monster; ball type 3
        tank->pets().checkIfPetStanleyCanFireBallAndFireIfCan(*stanley);
        if (c.boss) {
            EXPECT_TRUE(tank->projectiles().getBalls().empty()) << "none in the final boss tank";
            EXPECT_TRUE(stanley->isCanStartRunFireAction());
        } else {
            ASSERT_EQ(ballsAt(c.expected), 1) << c.liveMissile;
            Ball* ball = tank->projectiles().getBalls().back();
            // The cast gives both branches one pointer type, since Missile* and EnergyBall* do not
            // convert to each other.
            EXPECT_EQ(ball->getTarget(), c.liveMissile ? static_cast<BaseSprite*>(missile) : energy);
            EXPECT_EQ(ball->getBallType(), 3);
        }
        tank->removeFromParent();
        harness.stepFrames(2);
    }
}

TEST_F(FighterPetsHubTest, TheTanksHalfSecondTimerThrowsStanleysBallsAndTheyKillAMonsterWithoutATap) {
    makeTank();
    MonsterBaseSprite* monster = tank->bring({420, 260});
    monster->stopAllActions();
    attackingStanley();
    int frames = 0;
    // At most 60 s of frames at 60 a second. The random numbers are not scripted here, so the
    // number of throws needed is open and the loop ends at the kill.
    while (!monster->getIsDead() && frames < 60 * 60) {
        monster->setPosition(420, 260);
        harness.stepFrames(1);
        ++frames;
    }
    EXPECT_TRUE(monster->getIsDead()) << "balls alone";
}

// ---- Walter's fist.

struct FistCase {
    Direction facing;
    float lineX; // where the far fist's line stands: 120 x 60 frames here, Walter at (400, 200)
};

class WalterFist : public FighterPetsHubTest, public ::testing::WithParamInterface<FistCase> {};

TEST_P(WalterFist, PushesGuppiesSpecialFishAndPetsBesideTheLineButSparesBreedersAndNiko) {
    const FistCase& c = GetParam();
    makeTank();
    float side = c.facing == DirectionLeft ? -1.0f : 1.0f;
    // side is the direction of the punch. The bodies are put 6 short of the line, on Walter's side
    // of it: x 253 when facing left (247 + 6), x 542 when facing right (548 - 6).
    Vec2 onLine{c.lineX - 6 * side, 200};
    // Away from the fist while it flies out; on its line once it is out.
    Vec2 away{400, 380};
    GubiFish* guppy = tank->addGuppy(away);
    GubiFish* breeder = tank->addGuppy(away, GubiFishTypeMedium, true);
    BaseSpecialFish* carnivore = tank->addCarnivore(away);
    GubiFish* far = tank->addGuppy({c.lineX + 150 * side, 200});
    tank->showPetByName(PET_VERT_NAME);
    tank->showPetByName(PET_NIKO_NAME);
    BasePet* vert = tank->pets().picked(PetKind::Vert);
    BasePet* niko = tank->pets().picked(PetKind::Niko);
    for (engine::Node* node : std::initializer_list<engine::Node*>{vert, niko}) {
        node->stopAllActions();
        node->setPosition(away);
    }
    Walter* walter = punchingWalter(c.facing);
    for (engine::Node* node : std::initializer_list<engine::Node*>{vert, niko}) {
        node->stopAllActions();
        node->setPosition(onLine);
    }
    for (GubiFish* g : {guppy, breeder, far})
        g->getFishSprite()->setPosition(g == far ? g->getFishSprite()->getPosition() : onLine);
    carnivore->setPosition(onLine);
    float farX = far->getFishSprite()->getPositionX();
    size_t coins = tank->money().coins().items().size();
    int punches = effectsEndingWith("PUNCH.mp3");

    // Called directly, with no frame in between, so nothing swims and the positions compared are
    // the ones the push left.
    tank->pets().checkFishesAndPetsWhenPetWalterFireFist();
    // A pushed body ends with its near edge on the line, its centre half its width beyond. A body
    // 40 wide would land at 247 - 20 = 227 facing left, or at 548 + 20 = 568 facing right.
    auto pushedTo = [&](const engine::Node* node) {
        return c.lineX + side * node->getBoundingBox().size.width / 2;
    };
    EXPECT_FLOAT_EQ(guppy->getFishSprite()->getPositionX(), pushedTo(guppy->getFishSprite()));
    EXPECT_FLOAT_EQ(carnivore->getPositionX(), pushedTo(carnivore));
    EXPECT_FLOAT_EQ(vert->getPositionX(), pushedTo(vert));
    EXPECT_EQ(guppy->getFishSprite()->getPositionY(), 200) << "y unchanged";
    EXPECT_EQ(breeder->getFishSprite()->getPosition(), onLine) << "a breeder is spared";
    EXPECT_EQ(niko->getPosition(), onLine) << "Niko is spared";
    EXPECT_EQ(far->getFishSprite()->getPositionX(), farX);
    EXPECT_EQ(walter->getPosition(), (Vec2{400, 200}));
    EXPECT_TRUE(vert->getIsHitByPetWalterFist());
    EXPECT_EQ(tank->money().coins().items().size(), coins + 2) << "Vert's coin and the carnivore's";
    EXPECT_EQ(effectsEndingWith("PUNCH.mp3"), punches + 1);

    // Back on the line within the same 0.3 s: the push is repeated, but the mark holds back a
    // second coin and the sound waits.
    for (engine::Node* node : std::initializer_list<engine::Node*>{vert, carnivore, guppy->getFishSprite()})
        node->setPosition(onLine);
    tank->pets().checkFishesAndPetsWhenPetWalterFireFist();
    EXPECT_FLOAT_EQ(vert->getPositionX(), pushedTo(vert)) << "pushed again";
    EXPECT_EQ(tank->money().coins().items().size(), coins + 2) << "a marked pet is not hit twice";
    EXPECT_EQ(effectsEndingWith("PUNCH.mp3"), punches + 1) << "one punch sound per 0.3 s";
    harness.stepSeconds(0.35);
    EXPECT_FALSE(vert->getIsHitByPetWalterFist()) << "the mark lasts 0.3 s";
    // The touch puts the fist out at once when Walter is ready. If it is not, 1.2 s lets the
    // earlier punch finish and a second touch throws.
    walter->petDidSingleTouch();
    if (walter->getTheActionState() != ActionStatusFistOut) {
        harness.stepSeconds(1.2);
        walter->petDidSingleTouch();
    }
    harness.stepSeconds(0.3);
    ASSERT_EQ(walter->getTheActionState(), ActionStatusFistOut);
    vert->setPosition(onLine);
    tank->pets().checkFishesAndPetsWhenPetWalterFireFist();
    EXPECT_TRUE(vert->getIsHitByPetWalterFist());
    // A lower bound, as the frames stepped above run the fist check too and may have sounded a
    // punch of their own.
    EXPECT_GT(effectsEndingWith("PUNCH.mp3"), punches + 1) << "the next punch sounds again";
}

// The line stands 153 from Walter on the left (400 - 247) and 148 on the right (548 - 400), so
// each facing carries its own number instead of a mirrored one.
INSTANTIATE_TEST_SUITE_P(Facings, WalterFist,
                         ::testing::Values(FistCase{DirectionLeft, 247}, FistCase{DirectionRight, 548}),
                         [](const auto& info) {
                             return info.param.facing == DirectionLeft ? "Left" : "Right";
                         });

TEST_F(FighterPetsHubTest, WalterHitsOnlyWhileItsFistIsOutAndItsFistTurnsAShapeBackToPresto) {
    makeTank();
    GameData* data = GameData::getInstance();
    data->saveHatchedPetConfig("Presdo|Vert|Walter");
    // Three pets are hatched but one is picked, so Walter is not yet in the tank when the shape is
    // made.
    data->saveAdventureModePickedPetsConfig("Presdo");
    tank->pets().showPetsFromPickedConfig();
    BasePet* presto = tank->pets().picked(PetKind::Presto);
    ASSERT_NE(presto, nullptr);
    tank->pets().PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    BasePet* shape = tank->pets().getCurrentPrestoShape();
    ASSERT_NE(shape, nullptr);
    ASSERT_NE(shape, presto);

    tank->showPetByName(PET_WALTER_NAME);
    auto* walter = tank->pet<Walter>(PetKind::Walter);
    walter->unschedule(Walter::kTimerKey);
    walter->setPosition(400, 200);
    walter->setDirection(DirectionLeft);
    shape->stopAllActions();
    // x 283 lies between the left fist's line at 247 and Walter at 400, and at Walter's height, so
    // the fist can hit it.
    shape->setPosition(283, 200);
    harness.stepFrames(10);
    EXPECT_EQ(tank->pets().getCurrentPrestoShape(), shape) << "no fist out";
    walter->petDidSingleTouch();
    int frames = 0;
    // The shape is put back before each frame since it may move by itself. Up to 30 frames, half a
    // second, are allowed, and the fist must be out before each of them.
    while (tank->pets().getCurrentPrestoShape() == shape && frames < 30) {
        EXPECT_EQ(walter->getTheActionState(), ActionStatusFistOut);
        shape->setPosition(283, 200);
        harness.stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(tank->pets().getCurrentPrestoShape(), presto) << "the frame's fist step turns it back";
    EXPECT_TRUE(presto->isVisible());
}

// ---- Amp.

TEST_F(FighterPetsHubTest, AFullyChargedAmpDischargesIntoTheTankKillingEveryGuppyButTheFirstInPlay) {
    makeTank();
    // The order of adding decides who lives: the first guppy in play is the one spared.
    GubiFish* first = tank->addGuppy({200, 200});
    GubiFish* second = tank->addGuppy({300, 200});
    // Stored before Amp is shown, so that Amp starts from this record; the two checks before the
    // tap confirm that it comes up charged and ready for touch.
    GameData::getInstance()->savePetAmpConfig("400.00,200.00|1|3|0", GameTypeAdventure);
    tank->showPetByName(PET_AMP_NAME);
    auto* amp = tank->pet<Amp>(PetKind::Amp);
    ASSERT_NE(amp, nullptr);
    EXPECT_TRUE(amp->isAmpTouchEnabled());
    EXPECT_EQ(amp->getCurrentFlashLevel(), FlashLevel3);
    // The discharge is set off by a tap at Amp's position, not by a direct call, so the path from
    // touch to the tank's guppies is covered as a whole.
    harness.tap(amp->getPositionX(), amp->getPositionY());
    EXPECT_EQ(amp->getCurrentFlashLevel(), FlashLevel0);
    EXPECT_NE(first->getFishStatus(), FishStatusDead) << "one guppy is spared";
    EXPECT_EQ(second->getFishStatus(), FishStatusDead);
}
