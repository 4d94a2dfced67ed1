/*
 * Drives the monster kinds frame by frame and checks what they report, how they move and what
 * kills them. The fixture builds a monster through the factory, places it in the scene and
 * attaches a recording delegate, and the tests then read both the monster's own accessors and the
 * delegate's lists. Time passes only when a test steps the harness, so expectations about delays
 * are written as a step just short of the moment and another just past it. Where an outcome
 * depends on chance, the draws are scripted right before the call that uses them, in the order in
 * which that call takes them.
 */
#include "engine/DataPackTestSupport.h"
#include "game/creatures/MonsterTestSupport.h"

#include "game/creatures/monsters/Destructor.h"
#include "game/creatures/monsters/Gus.h"
#include "game/creatures/monsters/MonsterBoss.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/creatures/monsters/PsychoSquid.h"
#include "game/creatures/monsters/Ulysses.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/scene/ProgressTimer.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

// A full turn in radians: the hit flash is given as a fraction of a turn, while getHue() answers
// in radians.
constexpr float kTwoPi = 6.2831853f;

// A monster with no configuration: its targets stay 0.
class BareMonster : public MonsterBaseSprite {
  public:
    // The zeros leave nothing to restore, and with no configuration read the hit target stays 0,
    // the case in which a percentage would divide by zero.
    static BareMonster* create() { return engine::create<BareMonster>(DirectionLeft, 0, 0, true); }
    using MonsterBaseSprite::init;
    void playMonsterPassThroughDoorSound() override {}
};

// Reads the expected target from the data pack itself, so retuning the plist needs no change here.
// It goes through the current search roots, so a test that replaces the roots has to call it
// before doing so.
int configValue(const std::string& kind, const std::string& key) {
    engine::ValueMap all = PlistReader::getdictPlistbyName("config/Monster.plist");
    return PlistReader::getPlistInt(PlistReader::getPilstDict(all, kind), key);
}

} // namespace

class MonsterKinds : public MonsterTest {
  protected:
    // The monster is returned in the scene but still outside the door, where moveTo() does
    // nothing. The argument called passed becomes the restored count of the special attack, as the
    // Destructor test uses it with 14 and 15.
    MonsterBaseSprite* make(MonsterType type, Direction direction = DirectionLeft, int passed = 0,
                            MonsterState state = MonsterStateNormal, bool onBottom = true) {
        MonsterBaseSprite* m = MonsterCreater::create(type, direction, 0, 0, passed, 0, state, onBottom);
        EXPECT_NE(m, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a failed creation is
        // recorded by the EXPECT and left by hand before the pointer is used.
        if (!m)
            return nullptr;
        scene->addChild(m, 15);
        m->setDelegate(&delegate);
        // Bottom walkers start on their line at y 82 and swimmers at 200; expected points further
        // down are worked out from these and from x 400.
        m->setPosition(400, m->isOnlyMoveInBottom() ? 82 : 200);
        // Level 0 has power 1, so a counted hit adds exactly 1 until a test picks another weapon.
        m->setWeaponType(0);
        return m;
    }
    // Most tests start here, since moves are refused until the door flag is set. For a bottom
    // walker that is not on its line, setting the flag also starts its fall.
    MonsterBaseSprite* makeInTank(MonsterType type, Direction direction = DirectionLeft) {
        MonsterBaseSprite* m = make(type, direction);
        m->setDidMonsterHavePassThrough(true);
        return m;
    }
    // Shared by the monsters of one test, so its counts are totals over them; a test that needs
    // separate counts attaches a delegate of its own.
    RecordingMonsterDelegate delegate;
};

// ---- The registration table, walked.

class EveryMonsterKind : public MonsterKinds, public ::testing::WithParamInterface<MonsterType> {};

// Mixes moves, taps, hits, energy balls and hub steps at periods that drift against each other, so
// that they meet a kind in many different states. No exact path is expected; what must hold is
// that one death is reported, with one diamond, and that the node is gone afterwards.
TEST_P(EveryMonsterKind, SwimsHuntsIsPushedAndHitForSixHundredFramesThenDiesOnceAndLeaves) {
    // Created off the bottom, so the bottom walkers also go through their falling state once the
    // door flag is set.
    MonsterBaseSprite* m = make(GetParam(), DirectionRight, 0, MonsterStateNormal, false);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getMonsterType(), GetParam());
    EXPECT_TRUE(m->isFlippedX()) << "a monster facing right is drawn flipped";
    m->setWeaponType(4);
    m->setDidMonsterHavePassThrough(true);
    // The monster removes itself during the last step, after which the raw pointer must not be
    // used; the weak handle turns false when the node is destroyed.
    engine::Weak<MonsterBaseSprite> handle(m);
    auto& random = engine::Random::instance();
    for (int frame = 0; frame < 600 && !m->getIsDead(); ++frame) {
        m->moveTo(m->getRandomPosition(90, 90), false);
        // The tap lands from 30 to the left to 29 to the right of the position, so it can meet
        // either push region or neither.
        if (frame % 40 == 0)
            harness.tap(m->getPositionX() + float(random.next() % 60) - 30, m->getPositionY());
        if (frame % 45 == 0)
            m->hit(false, 1);
        if (frame % 200 == 150)
            m->hitByEnergyBall();
        // A hub step is tried at frames 60, 180, 300, 420 and 540, and only if the monster lets
        // itself be handed over; a pushed one refuses.
        if (frame % 120 == 60 && m->stopCurrentMoveFreedomAction())
            m->moveTo(m->getPosition() + engine::Vec2{3, 1}, false);
        harness.stepFrames(1);
    }
    // Called twice on purpose: whether the monster died in the loop or dies here, at least one
    // call finds it already dead and must not report again.
    m->setMonsterDie();
    m->setMonsterDie();
    EXPECT_EQ(delegate.deaths.size(), 1u);
    ASSERT_EQ(delegate.coins.size(), 1u);
    EXPECT_EQ(delegate.coins[0].second, CoinTypeDiamond);
    harness.stepSeconds(7.1);
    EXPECT_FALSE(handle) << "a dead monster leaves the tank 7 s later";
}

// The values come from the registry, so a newly registered kind is walked without an edit here.
// The type's number serves as the test name because names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registry, EveryMonsterKind, ::testing::ValuesIn(MonsterCreater::registeredTypes()),
                         [](const auto& info) { return std::to_string(int(info.param)); });

// These numbers belong to no registered kind. The factory answers null for them instead of falling
// back to some kind, so its callers have to check the result.
TEST_F(MonsterKinds, FactoryKnowsTheEightKindsAndNothingElse) {
    EXPECT_EQ(MonsterCreater::registeredTypes().size(), 8u);
    for (int type : {0, 9, -1, 100})
        EXPECT_EQ(
            MonsterCreater::create(MonsterType(type), DirectionLeft, 0, 0, 0, 0, MonsterStateNormal, true),
            nullptr);
}

// ---- What tells the kinds apart.

struct KindCase {
    MonsterType type;
    const char* config;   // dictionary of config/Monster.plist
    const char* hitKey;   // the key of the hit target
    // Both ends are inclusive and have to be reached; a kind with one fixed speed has the two
    // equal.
    int freeMin, freeMax; // free speed
    int stepMin, stepMax; // speed of the hub's steps (0: never steered)
    float eatPause;
    // The flag diesOfFood stands for two questions, whether food can hit the kind and whether it
    // plays an eating animation; only Gus has it set.
    bool eatsFish, diesOfFood, bottom, weaponHits;
    const char* doorSound;
};

// One row for each registered kind. The ranges are compared exactly, so a changed speed in a class
// needs its row changed too.
const KindCase kKinds[] = {
    {MonsterTypeSylvester, "Sylvester", "weapon0", 80, 94, 130, 147, 0.15f, true, false, false, true,
     "ROAR.mp3"},
    {MonsterTypeBalrog, "Balrog", "weapon0", 80, 94, 130, 149, 0.12f, true, false, false, true, "ROAR.mp3"},
    {MonsterTypeGus, "Gus", "hitcnt", 70, 70, 90, 109, 0.1f, true, true, false, false, "guffaw.mp3"},
    {MonsterTypeDestructor, "Destructor", "weapon0", 40, 40, 0, 0, 0, false, false, true, true,
     "INTERFER.mp3"},
    {MonsterTypePsychoSquid, "PsychoSquid", "weapon0", 160, 160, 180, 199, 0.1f, true, false, false, true,
     "ROAR3.mp3"},
    {MonsterTypeUlysses, "Ulysses", "weapon0", 32, 32, 0, 0, 0, false, false, true, true, "ROAR2.mp3"},
    {MonsterTypeSmallSylv, "SmallSylv", "weapon0", 110, 110, 180, 199, 0.15f, true, false, false, true,
     "ROAR.mp3"},
    {MonsterTypeMonsterBoss, "Boss", "weapon0", 45, 45, 0, 0, 0, true, false, false, true, "EVILLAFF.mp3"},
};

TEST_F(MonsterKinds, EachKindHasItsSpeedsEatPauseDietSoundAndConfiguredTarget) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.config);
        MonsterBaseSprite* m = makeInTank(k.type);
        ASSERT_NE(m, nullptr);
        int target = configValue(k.config, k.hitKey);
        EXPECT_GT(target, 0);
        EXPECT_EQ(m->getTargetHitsCount(), target);
        float lo = 1e9f, hi = 0;
        // The range is found by sampling. If the 20 values of the widest range, 130 to 149, are
        // equally likely, 400 draws miss a given end about once in a billion runs.
        for (int i = 0; i < 400; ++i) {
            // This getter draws a new speed on each call, so the value is kept and used for both
            // comparisons.
            float v = m->getMonsterMoveFreedomSpeed();
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, float(k.freeMin));
        EXPECT_EQ(hi, float(k.freeMax));
        lo = 1e9f, hi = 0;
        for (int i = 0; i < 400; ++i) {
            // Here the draw is made by the init call and stored; the getter only reads it back and
            // may be called twice.
            m->initMonsterMoveStepByStepSpeed();
            lo = std::min(lo, m->getMonsterMoveStepByStepSpeed());
            hi = std::max(hi, m->getMonsterMoveStepByStepSpeed());
        }
        EXPECT_EQ(lo, float(k.stepMin));
        EXPECT_EQ(hi, float(k.stepMax));
        EXPECT_FLOAT_EQ(m->getEatNextEatDelayTime(), k.eatPause);
        // For the boss the expected answer is false although its row has eatsFish set:
        // canEatFish() and a non-empty list of eating regions must not both hold for it.
        EXPECT_EQ(m->canEatFish() && !m->getMonsterEatableRegionVec().empty(),
                  k.eatsFish && k.type != MonsterTypeMonsterBoss);
        EXPECT_EQ(m->isCanHitByFood(), k.diesOfFood);
        EXPECT_EQ(m->isNeedAnimateEatFish(), k.diesOfFood);
        EXPECT_EQ(m->isOnlyMoveInBottom(), k.bottom);
        EXPECT_EQ(m->isWeaponHitValid(), k.weaponHits);
        // Several kinds share ROAR.mp3, so the sound is checked as one more than before and not as
        // a total.
        int before = effectsEndingWith(k.doorSound);
        m->playMonsterPassThroughDoorSound();
        EXPECT_EQ(effectsEndingWith(k.doorSound), before + 1);
    }
    EXPECT_EQ(configValue("Gus", "needFoodCnt"), makeInTank(MonsterTypeGus)->getTargetEatedFoodCnt());
}

TEST_F(MonsterKinds, ADamagedConfigurationGivesEveryKindThePacksTargetWithOneLogLine) {
    // Taken while the shipped pack is still the search root; these are the values that the damaged
    // files below must lead back to.
    std::map<std::string, int> shipped; // kind and key, as the data pack's file gives them
    for (const KindCase& k : kKinds)
        shipped[std::string(k.config) + "/" + k.hitKey] = configValue(k.config, k.hitKey);
    shipped["Gus/needFoodCnt"] = configValue("Gus", "needFoodCnt");
    const std::string header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">";
    const struct {
        const char* what;
        // No value means that the file is not written at all, which differs from an empty string,
        // where the file exists with no content.
        std::optional<std::string> file;
    } cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"cut short", header + "<dict><key>Sylvester</key><dict><key>weapon0</key><integer>4"},
        {"not a dictionary", header + "<array><integer>40</integer></array></plist>"},
        {"kinds lacking, a zero, a negative and a word",
         header + "<dict><key>Sylvester</key><dict><key>weapon0</key><integer>0</integer></dict>"
                  "<key>Balrog</key><dict><key>weapon0</key><integer>-80</integer></dict>"
                  "<key>Gus</key><dict><key>hitcnt</key><string>many</string></dict></dict></plist>"},
    };
    const std::vector<std::string> roots = engine::FileUtils::instance().getRoots();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        if (c.file)
            dir.write(MonsterBaseSprite::kConfigFile, *c.file);
        engine::FileUtils::instance().setRoots({dir.path()});
        testsupport::LogCapture log;
        // Two rounds over eight kinds build sixteen monsters on one bad file. Each of the five
        // cases expects a log line of its own, so the rule of one line must start afresh with new
        // roots and cannot hold for the whole process.
        for (int round = 0; round < 2; ++round)
            for (const KindCase& k : kKinds) {
                MonsterBaseSprite* m = makeInTank(k.type);
                ASSERT_NE(m, nullptr);
                EXPECT_EQ(m->getTargetHitsCount(), shipped[std::string(k.config) + "/" + k.hitKey])
                    << k.config;
                if (k.diesOfFood) {
                    EXPECT_EQ(m->getTargetEatedFoodCnt(), shipped["Gus/needFoodCnt"]);
                }
                m->removeFromParent();
            }
        // The roots go back before the ASSERT below, which leaves the test on failure; FileUtils
        // is a shared instance and would otherwise keep pointing at a directory that is deleted
        // with this scope.
        engine::FileUtils::instance().setRoots(roots);
        ASSERT_EQ(log.lines.size(), 1u) << "one line however many monsters read the file";
        EXPECT_NE(log.lines[0].text.find("config/Monster.plist"), std::string::npos) << log.lines[0].text;
    }
}

// ---- Hits.

TEST_F(MonsterKinds, HitAddsTheWeaponPowerFlashesBrieflyAndOneInSixMisses) {
    // Inside the range the power is the level plus one, so level 10 gives 11. Levels outside it,
    // here 11 and -1, fall back to power 1.
    const std::pair<int, int> powers[] = {{0, 1}, {1, 2}, {5, 6}, {10, 11}, {11, 1}, {-1, 1}};
    for (auto [level, power] : powers)
        EXPECT_EQ(MonsterBaseSprite::getHitPowerByWeaponType(level), power) << level;

    MonsterBaseSprite* m = makeInTank(MonsterTypeBalrog);
    m->setWeaponType(10);
    scriptRandom({6}); // 6 % 6 == 0: a miss
    m->hit(false, 1);
    EXPECT_EQ(m->getHitedCount(), 0);
    EXPECT_EQ(m->getHue(), 0.0f) << "a miss does not even flash";
    scriptRandom({5});
    m->hit(false, 1);
    EXPECT_EQ(m->getHitedCount(), 11);
    // 0.043291 of a turn is about 0.272 radians.
    EXPECT_NEAR(m->getHue(), 0.043291f * kTwoPi, 1e-5);
    // 0.078 s is 4.68 frames, which framesFor() turns into 6, enough for the step that ends the
    // flash.
    harness.stepFrames(framesFor(0.078));
    EXPECT_EQ(m->getHue(), 0.0f);
    // The strength is random and not scripted, so a range is checked: 10 to 14 on top of the 11
    // already counted gives 21 to 25.
    m->hitByEnergyBall();
    EXPECT_GE(m->getHitedCount(), 21);
    EXPECT_LE(m->getHitedCount(), 25);
    int before = m->getHitedCount();
    m->hitByBallThatFireByPetStanley();
    EXPECT_GE(m->getHitedCount() - before, 3);
    EXPECT_LE(m->getHitedCount() - before, 5);
}

TEST_F(MonsterKinds, DeathIsReportedOnceWithOneDiamondAtTheTopCentreAndLaterHitsAreIgnored) {
    MonsterBaseSprite* m = makeInTank(MonsterTypeSylvester);
    m->setWeaponType(10);
    int target = m->getTargetHitsCount();
    // Rounds up to whole hits of power 11. A target of 40 would give 50 / 11 = 4 hits, and 4 * 11
    // = 44 reaches it where 3 hits with 33 would not.
    int taps = (target + 10) / 11;
    for (int i = 0; i < taps; ++i) {
        // Scripted anew for each hit: 1 is no multiple of 6, so none of the hits misses and the
        // computed number is enough.
        scriptRandom({1});
        m->hit(false, 1);
    }
    ASSERT_TRUE(m->getIsDead());
    ASSERT_EQ(delegate.deaths.size(), 1u);
    EXPECT_EQ(delegate.deaths[0], m);
    ASSERT_EQ(delegate.coins.size(), 1u);
    // The monster's centre is at y 200 and half of the 130 high frame is 65, so the coin appears
    // at y 265.
    EXPECT_EQ(delegate.coins[0].first, (engine::Vec2{400, 200 + kMonsterFrameSize.height / 2}));
    // A single death is expected to play the sound twice.
    EXPECT_EQ(effectsEndingWith("monsterdead.mp3"), 2);
    int hits = m->getHitedCount();
    // Once dead, the monster ignores taps, energy balls, another order to die and eating: the
    // damage count and both delegate lists must stay as they were.
    m->hit(false, 1);
    m->hitByEnergyBall();
    m->setMonsterDie();
    EXPECT_FALSE(m->startEatAnimation());
    EXPECT_EQ(m->getHitedCount(), hits);
    EXPECT_EQ(delegate.deaths.size(), 1u);
    EXPECT_EQ(delegate.coins.size(), 1u);
    EXPECT_EQ(m->getDirection(), DirectionLeft) << "accessors still answer while it sinks";
    // The count covers all children of the sinking monster, so nothing besides the bubbles may
    // still hang on it.
    EXPECT_EQ(m->getChildrenCount(), 11u) << "eleven bubbles";
}

TEST_F(MonsterKinds, BloodBarShowsWhatIsLeftAndStaysFullWithoutATarget) {
    MonsterBaseSprite* m = makeInTank(MonsterTypeSylvester);
    m->setIsBloodBarShown(true);
    m->setBloodProgressBarVisible(true);
    ASSERT_NE(m->getBloodBar(), nullptr);
    EXPECT_EQ(m->getBloodBar()->getPercentage(), 100.0f);
    m->setWeaponType(3);
    scriptRandom({1});
    m->hit(false, 1);
    int target = m->getTargetHitsCount();
    // Level 3 has power 4. With a target of 40, say, 36 would be left and the bar would show 90
    // percent.
    EXPECT_FLOAT_EQ(m->getBloodBar()->getPercentage(), float(target - 4) * 100.0f / float(target));
    m->setBloodProgressBarVisible(false);
    EXPECT_FALSE(m->getBloodBar()->isVisible());

    BareMonster* bare = BareMonster::create();
    scene->addChild(bare);
    bare->setDelegate(&delegate);
    bare->setIsBloodBarShown(true);
    bare->setBloodProgressBarVisible(true);
    EXPECT_EQ(bare->getBloodBar()->getPercentage(), 100.0f) << "no division by a target of 0";
    scriptRandom({1});
    // With a target of 0 the count is already enough after one hit that does not miss, whatever
    // its power.
    bare->hit(false, 1);
    EXPECT_TRUE(bare->getIsDead()) << "no target: the first counted hit kills";
}

// ---- Eating.

TEST_F(MonsterKinds, GusCountsFoodUnitsDiesOfFoodAndNeverOfDamage) {
    const std::pair<FoodType, int> foods[] = {
        {FoodTypeSmall, 1},    {FoodTypeMedium, 2},   {FoodTypeLarge, 3},   {FoodTypeLargest, 3},
        {FoodTypeBlueDrug, 4}, {FoodTypeIceCream, 2}, {FoodTypeChicken, 3}, {FoodTypePizza, 2}};
    for (auto [food, units] : foods) {
        // A fresh Gus for each food, because one that is still eating refuses the next bite, and
        // its count has to start at 0.
        MonsterBaseSprite* gus = makeInTank(MonsterTypeGus);
        EXPECT_TRUE(gus->eatFood(food));
        EXPECT_EQ(gus->getEatedFoodCnt(), units) << food;
        EXPECT_FALSE(gus->eatFood(food)) << "still eating";
        EXPECT_EQ(gus->getEatedFoodCnt(), units);
    }
    const std::pair<FishType, int> fish[] = {
        {FishTypeSmallGubi, 1},     {FishTypeMediumGubi, 3},    {FishTypeLargeGubi, 4},
        {FishTypeKingGubi, 5},      {FishTypeStarCatcher, 4},   {FishTypeCarnivore, 4},
        {FishTypeGuppyCruncher, 5}, {FishTypeBeetleMuncher, 5}, {FishTypeUltravore, 15}};
    for (auto [kind, units] : fish) {
        MonsterBaseSprite* gus = makeInTank(MonsterTypeGus);
        // Unlike eatFood(), this is checked for its units only; the Ultravore's 15 are the largest
        // single meal.
        gus->eatFish(kind);
        EXPECT_EQ(gus->getEatedFoodCnt(), units) << kind;
    }

    MonsterBaseSprite* gus = makeInTank(MonsterTypeGus);
    // The damage passes the hit target, as the second check below confirms, so survival shows that
    // Gus ignores that target.
    for (int i = 0; i < 20; ++i)
        gus->hitByEnergyBall();
    EXPECT_FALSE(gus->getIsDead()) << "damage never kills a Gus";
    EXPECT_GE(gus->getHitedCount(), gus->getTargetHitsCount());
    int need = gus->getTargetEatedFoodCnt();
    int hits = 0;
    // The limit of 100 ends the loop if the food never adds up to a death.
    while (!gus->getIsDead() && hits < 100) {
        scriptRandom({1});
        gus->hit(true, 10);
        ++hits;
    }
    EXPECT_TRUE(gus->getIsDead());
    // Rounds up to whole portions of 10: a need of 55 would take 64 / 10 = 6 taps.
    EXPECT_EQ(hits, (need + 9) / 10) << "each fed tap counts 10 food units";
    // The Guses fed above are still in the scene and report to the same delegate, so a total of
    // one also shows that no single meal killed any of them.
    EXPECT_EQ(delegate.deaths.size(), 1u);
}

TEST_F(MonsterKinds, EatPauseBlocksBitesForTheKindsDelay) {
    MonsterBaseSprite* m = makeInTank(MonsterTypeSylvester);
    m->delayNextEat();
    EXPECT_FALSE(m->getCanEatNow());
    // framesFor(0.15) is 10, so 8 frames are stepped first, about 0.133 s and still inside the
    // pause; two more bring it to about 0.167 s.
    harness.stepFrames(framesFor(0.15) - 2);
    EXPECT_FALSE(m->getCanEatNow());
    harness.stepFrames(2);
    EXPECT_TRUE(m->getCanEatNow());
}

// ---- Moves, turns and pushes.

TEST_F(MonsterKinds, NoMoveBeforeTheDoorAndATurnRefusesMovesButLeavesThemAskable) {
    MonsterBaseSprite* m = make(MonsterTypeSylvester);
    m->moveTo({600, 200}, false);
    harness.stepFrames(10);
    EXPECT_EQ(m->getPosition(), (engine::Vec2{400, 200}));
    m->setDidMonsterHavePassThrough(true);

    // A true answer means that the hub now steers the monster. From here on moveTo() places it at
    // once instead of starting a swim.
    ASSERT_TRUE(m->stopCurrentMoveFreedomAction());
    m->moveTo({390, 200}, false);
    EXPECT_EQ(m->getPosition(), (engine::Vec2{390, 200})) << "a hub step lands at once";
    // The target lies to the right of a monster facing left. The step still lands at 500, and the
    // turn begins with it; only the steps after it are refused.
    m->moveTo({500, 200}, false);
    EXPECT_EQ(m->getActionState(), MonsterBaseSprite::kTurning);
    EXPECT_EQ(m->getDirection(), DirectionRight);
    m->moveTo({300, 200}, false);
    EXPECT_EQ(m->getPosition(), (engine::Vec2{500, 200})) << "no move while turning";
    // A refused move still has to count as finished, or the hub would wait for an arrival that
    // never comes.
    EXPECT_TRUE(m->getIsMoveFinished()) << "the hub may ask again next frame";
    m->forceMoveToLeft();
    EXPECT_EQ(m->getPushDirection(), MonsterBaseSprite::kNotPushed) << "no push during a turn";
    harness.stepFrames(framesFor(playSeconds(MONSTER_SYLVESTER_TURNAROUND, 0.025)));
    EXPECT_EQ(m->getActionState(), MonsterBaseSprite::kSwimming);
    EXPECT_TRUE(m->isFlippedX());
}

// A form change that cuts a turn short keeps the picture facing the way the monster now swims.
TEST_F(MonsterKinds, AFormChangeInTheMiddleOfATurnLeavesThePictureFacingTheNewWay) {
    for (Direction from : {DirectionLeft, DirectionRight}) {
        auto* squid = static_cast<PsychoSquid*>(makeInTank(MonsterTypePsychoSquid, from));
        ASSERT_EQ(squid->isFlippedX(), from == DirectionRight);
        // The target is chosen behind the squid, 600 when it faces left and 200 when it faces
        // right, so that a turn has to start.
        squid->moveTo({from == DirectionLeft ? 600.0f : 200.0f, 200}, false);
        ASSERT_EQ(squid->getActionState(), MonsterBaseSprite::kTurning);
        // Two frames in, the turn animation is still running when the change of form replaces it.
        harness.stepFrames(2);
        squid->turnToRecoveryState();
        // Three seconds outlast the change of form but not the ten seconds of rest, so the squid
        // is swimming in its resting form.
        harness.stepSeconds(3);
        EXPECT_EQ(squid->getActionState(), MonsterBaseSprite::kSwimming);
        EXPECT_NE(squid->getDirection(), from);
        EXPECT_EQ(squid->isFlippedX(), squid->getDirection() == DirectionRight);
        squid->removeFromParent();
    }
}

TEST_F(MonsterKinds, APushTakesAMonsterFromTheHubAndEndsAfterItsMoveAndPause) {
    MonsterBaseSprite* m = makeInTank(MonsterTypeSylvester);
    ASSERT_TRUE(m->stopCurrentMoveFreedomAction());
    // The push-right region of a Sylvester facing left, (-25, 39, 92, 72) in its own coordinates.
    engine::Vec2 world = m->convertToWorldSpace({10, 60});
    // The tap point (10, 60) lies inside the region, which spans -25 to 67 across and 39 to 111
    // up. A tap on the left part drives the monster to the right.
    harness.tap(world.x, world.y);
    EXPECT_EQ(m->getPushDirection(), MonsterBaseSprite::kPushedRight);
    EXPECT_FALSE(m->getIsSteeredByHub());
    EXPECT_FALSE(m->stopCurrentMoveFreedomAction()) << "a pushed monster is not handed over";
    harness.stepSeconds(0.3);
    // The push carries it 60 to 76 points from x 400. It is then held for a pause, so its
    // direction is cleared only after the longer step below.
    EXPECT_GE(m->getPositionX(), 460.0f);
    EXPECT_LE(m->getPositionX(), 476.0f);
    harness.stepSeconds(1.5);
    EXPECT_EQ(m->getPushDirection(), MonsterBaseSprite::kNotPushed);
    EXPECT_TRUE(m->getIsMoveFinished());
}

TEST_F(MonsterKinds, APushRefusedWhileFiringDoesNotFreezeTheMonster) {
    auto* u = static_cast<Ulysses*>(makeInTank(MonsterTypeUlysses));
    u->fireEnergyBall();
    EXPECT_EQ(u->getActionState(), MonsterBaseSprite::kFiring);
    u->forceMoveToLeft();
    EXPECT_EQ(u->getPushDirection(), MonsterBaseSprite::kNotPushed);
    // Twice the length of the firing animation, so it has ended for sure before the state is read.
    harness.stepFrames(framesFor(2 * playSeconds(MONSTER_ULYSSES_FIRE, 0.025)));
    EXPECT_EQ(u->getActionState(), MonsterBaseSprite::kSwimming);
    // The target lies ahead of a monster facing left, so no turn gets in the way, and an
    // unfinished move proves that it really walks.
    u->moveTo({200, 82}, false);
    EXPECT_FALSE(u->getIsMoveFinished()) << "free to walk again";
}

TEST_F(MonsterKinds, BottomWalkerFallsToItsLineOnceThroughTheDoor) {
    MonsterBaseSprite* d = make(MonsterTypeDestructor, DirectionLeft, 0, MonsterStateNormal, false);
    // make() has put it on its line at 82, so it is lifted first; the door flag then starts the
    // fall.
    d->setPosition(400, 250);
    EXPECT_FALSE(d->getIsOnBottom());
    d->setDidMonsterHavePassThrough(true);
    d->moveTo({300, 82}, false);
    EXPECT_TRUE(d->getIsMoveFinished()) << "no walking while falling";
    // From 250 down to 82 are 168 points, at 280 a second 0.6 s, with a little added for the last
    // frame.
    harness.stepSeconds(168.0 / 280 + 0.05);
    EXPECT_TRUE(d->getIsOnBottom());
    EXPECT_FLOAT_EQ(d->getPositionY(), 82);
}

// ---- Special attacks.

TEST_F(MonsterKinds, DestructorAsksForMissilesFromThreeSecondsThenEverySeven) {
    MonsterBaseSprite* d = makeInTank(MonsterTypeDestructor);
    // 179 frames are just under 3 s and 181 just over, so the first missile is pinned to the
    // frame.
    harness.stepFrames(179);
    EXPECT_TRUE(delegate.missilePoints.empty());
    harness.stepFrames(2);
    ASSERT_EQ(delegate.missilePoints.size(), 1u);
    // Facing left, the missile starts 10 inside the left edge and 20 above the top of the 160 by
    // 130 frame, at (330, 167).
    EXPECT_EQ(delegate.missilePoints[0], (engine::Vec2{400 - 80 + 10, 82 + 65 + 20}));
    harness.stepSeconds(6.9);
    EXPECT_EQ(delegate.missilePoints.size(), 1u);
    harness.stepSeconds(0.2);
    EXPECT_EQ(delegate.missilePoints.size(), 2u);
    d->setMonsterDie();
    // The next missile would have been due at 17 s, and this step runs past that.
    harness.stepSeconds(7.5);
    EXPECT_EQ(delegate.missilePoints.size(), 2u) << "no missile after death";

    // Both restored monsters report here, apart from the first one. The count of 14 is a multiple
    // of 7 and fires at once; 15 needs 6 s more to reach 21. The first monster's own next missile
    // is 7 s off, beyond the 6.1 s stepped, so the second report comes from the other.
    RecordingMonsterDelegate restored;
    MonsterBaseSprite* a =
        MonsterCreater::create(MonsterTypeDestructor, DirectionRight, 0, 0, 14, 0, MonsterStateNormal, true);
    MonsterBaseSprite* b =
        MonsterCreater::create(MonsterTypeDestructor, DirectionRight, 0, 0, 15, 0, MonsterStateNormal, true);
    a->setDelegate(&restored);
    b->setDelegate(&restored);
    scene->addChild(a);
    scene->addChild(b);
    harness.stepFrames(2);
    EXPECT_EQ(restored.missilePoints.size(), 1u) << "a restored count of 14 fires at the first tick";
    harness.stepSeconds(5);
    EXPECT_EQ(restored.missilePoints.size(), 1u);
    harness.stepSeconds(1.1);
    EXPECT_EQ(restored.missilePoints.size(), 2u) << "15 waits for 21";
}

TEST_F(MonsterKinds, UlyssesRetriesThreeSecondsAfterARefusalAndFiresAQuarterSecondIntoItsAnimation) {
    auto* u = static_cast<Ulysses*>(makeInTank(MonsterTypeUlysses));
    delegate.allowEnergyBall = false;
    // The first question comes at 3 s and is refused, so the next is due at 6 s: 5.92 s must still
    // show one question and 6.12 s two.
    harness.stepSeconds(3.02);
    EXPECT_EQ(delegate.energyBallQuestions, 1);
    harness.stepSeconds(2.9);
    EXPECT_EQ(delegate.energyBallQuestions, 1);
    delegate.allowEnergyBall = true;
    harness.stepSeconds(0.2);
    EXPECT_EQ(delegate.energyBallQuestions, 2);
    EXPECT_EQ(u->getActionState(), MonsterBaseSprite::kFiring);
    // The permission only starts the animation; the ball itself is reported about 0.25 s later.
    EXPECT_TRUE(delegate.energyBallPoints.empty());
    harness.stepSeconds(0.25);
    ASSERT_EQ(delegate.energyBallPoints.size(), 1u);
    engine::Rect box = u->getBoundingBox();
    EXPECT_EQ(delegate.energyBallPoints[0], (engine::Vec2{box.getMinX() + 20, box.getMaxY()}));
    // The accepted question came at 6 s, so the next falls at 13 s, inside this step.
    harness.stepSeconds(7);
    EXPECT_EQ(delegate.energyBallQuestions, 3) << "then every 7 s";
}

TEST_F(MonsterKinds, PsychoSquidRestsAfterItsCountedHitsHealsWhileRestingAndWakesAfterTenSeconds) {
    // The threshold is drawn while the squid is being created, so the script has to be set before
    // that.
    scriptRandom({5}); // threshold 20 + 5
    auto* squid = static_cast<PsychoSquid*>(makeInTank(MonsterTypePsychoSquid));
    ASSERT_EQ(squid->getTurnToRecoveryHitCount(), 25);
    EXPECT_EQ(squid->getTotalHitCountByTouchForChangeMonsterState(), 1);
    // A tap takes two draws: the first decides on a miss, as 1 is no multiple of 6, and the second
    // on whether it counts towards the rest. The counter starts at 1, so 23 such taps bring it to
    // 24, one short of 25.
    auto counted = [&] {
        scriptRandom({1, 1});
        squid->hit(false, 1);
    };
    for (int i = 0; i < 23; ++i)
        counted();
    scriptRandom({1, 12}); // one in twelve is not counted
    squid->hit(false, 1);
    scriptRandom({1, 1});
    squid->hit(true, 10); // food does not count
    EXPECT_EQ(squid->getTotalHitCountByTouchForChangeMonsterState(), 24);
    EXPECT_EQ(delegate.recoveryBegins, 0);
    counted();
    EXPECT_EQ(squid->getMonsterState(), MonsterStateRecovery);
    EXPECT_EQ(delegate.recoveryBegins, 1);
    EXPECT_EQ(squid->getActionState(), MonsterBaseSprite::kChangingForm);
    EXPECT_EQ(squid->getMonsterMoveFreedomSpeed(), 30);

    // Well over 6 by now, so the first healing tap takes off the full power of level 5. The later
    // one starts from 3, where 3 - 6 would be negative, and has to stop at 0.
    int damage = squid->getHitedCount();
    squid->setWeaponType(5);
    scriptRandom({1, 1});
    squid->hit(false, 1);
    EXPECT_EQ(squid->getHitedCount(), damage - 6) << "a counted tap heals by the weapon's power";
    EXPECT_GE(delegate.hitsWhileResting, 1);
    squid->setHitedCount(3);
    scriptRandom({1, 1});
    squid->hit(false, 1);
    EXPECT_EQ(squid->getHitedCount(), 0);

    // No frame has passed since the rest began, so the ten seconds are measured from here.
    harness.stepSeconds(9.9);
    EXPECT_EQ(delegate.recoveryEnds, 0);
    harness.stepSeconds(0.2);
    EXPECT_EQ(delegate.recoveryEnds, 1);
    EXPECT_EQ(squid->getMonsterState(), MonsterStateNormal);
    // Waking plays its own animation, and the squid swims again only when that has ended.
    harness.stepSeconds(playSeconds(MONSTER_PSYCHOSQUID_TURNING_TO_RECOVERY, 0.03) + 0.05);
    EXPECT_EQ(squid->getActionState(), MonsterBaseSprite::kSwimming);

    // A squid created in the resting state has a shorter rest, and its clock runs even though it
    // has not gone through the door.
    auto* resting =
        static_cast<PsychoSquid*>(make(MonsterTypePsychoSquid, DirectionLeft, 0, MonsterStateRecovery));
    EXPECT_TRUE(resting->isMonsterInRecoveryState());
    harness.stepSeconds(4.45);
    EXPECT_TRUE(resting->isMonsterInRecoveryState());
    harness.stepSeconds(0.1);
    EXPECT_FALSE(resting->isMonsterInRecoveryState()) << "a restored resting squid wakes after 4.5 s";
}

TEST_F(MonsterKinds, BossWantsItsBarAndReleasesSmallMonstersUntilItDies) {
    MonsterBaseSprite* boss = makeInTank(MonsterTypeMonsterBoss);
    EXPECT_TRUE(boss->getIsBloodBarShown());
    // The first release is due at 1 s, and exactly one more must follow before 4.55 s.
    harness.stepSeconds(0.95);
    EXPECT_EQ(delegate.releases, 0);
    harness.stepSeconds(0.1);
    EXPECT_EQ(delegate.releases, 1);
    harness.stepSeconds(3.5);
    EXPECT_EQ(delegate.releases, 2);
    boss->setMonsterDie();
    // Longer than the gap between two releases, so a timer that survived the boss would show up in
    // the count.
    harness.stepSeconds(7);
    EXPECT_EQ(delegate.releases, 2);
}
