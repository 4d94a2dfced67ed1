/*
 * Checks how Itchy, Gash and Rufus move, bite and strike by stepping a tank scene and reading what
 * the pets report. The fixture joins each pet to one HitLog, which implements all three delegate
 * interfaces, and adds monsters whose rest the test controls. Where an outcome depends on chance,
 * the draws are scripted just before the call that uses them. Time then advances either by step,
 * in seconds, or by frames, which also counts frames for the log. One parameterised test runs the
 * same move check for all three kinds through a small adapter.
 */
#include "game/creatures/PetTestSupport.h"

#include "game/creatures/delegates/GashDelegate.h"
#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/delegates/RufusDelegate.h"
#include "game/creatures/monsters/Sylvester.h"
#include "game/creatures/pets/Gash.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Rufus.h"
#include "game/foundation/NameConstants.h"

#include <functional>

using engine::Vec2;

namespace {

constexpr double kFrame = 1.0 / 60;

// A monster whose rest the test sets.
class RestingSylvester : public Sylvester {
  public:
    // Replaces the monster's own recovery check, so a test can switch rest on and off between two
    // attacks without waiting for it.
    bool isMonsterInRecoveryState() const override { return resting; }
    bool resting = false;
};

// Each report goes through add, which stamps it with the current frame number. That makes the gap
// between two hits measurable in frames.
class HitLog : public ItchyDelegate, public GashDelegate, public RufusDelegate {
  public:
    void petItchyHitMonster(MonsterBaseSprite* m) override { add("itchy", m); }
    void petGashAttackTheMonster(MonsterBaseSprite* m) override { add("gash", m); }
    void petGashEatTheGubiFish(GubiFish*) override { add("guppy", nullptr); }
    void petRufusHitMonster(MonsterBaseSprite* m) override { add("rufus", m); }

    struct Hit {
        std::string who;
        // Kept only to compare addresses. It is null for a guppy report, which does not pass on
        // the fish.
        const void* monster;
        int frame;
    };
    std::vector<Hit> hits;
    // Advanced only by FightingPets::frames. Hits reported during a plain step carry the last
    // count, so gaps can be measured only between hits made under frames.
    int frame = 0;

  private:
    void add(const std::string& who, const void* m) { hits.push_back({who, m, frame}); }
};

} // namespace

class FightingPets : public PetTest {
  protected:
    // Makes the pet and connects all three delegates whatever its kind, so T may be a base class
    // such as BasePet or SwimmingPet. A failed creation comes back as null for the caller to
    // assert on.
    template <class T> T* fighter(const std::string& name, PetState state = petState(DirectionLeft)) {
        T* pet = make<T>(name, state);
        if (pet) {
            PetDelegates d;
            d.itchy = &log;
            d.gash = &log;
            d.rufus = &log;
            PetCreater::connect(*pet, d);
        }
        return pet;
    }
    RestingSylvester* monster(Vec2 at) {
        auto* m = engine::create<RestingSylvester>(DirectionLeft, 0, 0);
        EXPECT_NE(m, nullptr);
        scene->addChild(m, 10);
        m->setPosition(at);
        return m;
    }
    // The count goes up after the step, so a hit during the first step is stamped 0 and one during
    // the eighth is stamped 7.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            step(kFrame);
            ++log.frame;
        }
    }
    int hitsBy(const std::string& who) const {
        int n = 0;
        // The comparison counts as 0 or 1, so the sum is the number of matching hits.
        for (const HitLog::Hit& h : log.hits)
            n += h.who == who;
        return n;
    }
    HitLog log;
};

// ---- Moves of the three: chance, speed, steering.

struct FighterMoveCase {
    const char* name;
    // The largest chance draw that still starts a move. The test also tries the next higher value,
    // which must leave the pet at rest.
    uint32_t lastMovingDraw; // of 0..199
    // The pairs fit a draw taken modulo the number of speeds. For Itchy 65 + 15 % 15 = 65 and 65 +
    // 14 % 15 = 79; for Gash 75 + 20 % 20 = 75 and 75 + 19 % 20 = 94. The slow draw thus also
    // shows that the range wraps. Rufus has the one speed 32.
    uint32_t slowDraw, fastDraw;
    float slowSpeed, fastSpeed;
};

class FighterMoves : public FightingPets, public ::testing::WithParamInterface<FighterMoveCase> {
  protected:
    // Gives the three kinds one shape, so a single test body can drive them. The functions hold a
    // raw pointer to the pet and must not be called once it is gone.
    struct Handle {
        std::function<void(Vec2)> moveTo;
        std::function<bool()> isFree;
        std::function<bool()> handOver;
    };
    // Tries Itchy, then Gash, and takes anything else for a Rufus, so a new kind needs its own
    // branch before the last one.
    Handle handle(BasePet* pet) {
        if (auto* p = dynamic_cast<Itchy*>(pet))
            return {[p](Vec2 v) { p->moveTo(v); }, [p] { return p->getIsFreeToMove(); },
                    [p] { return p->stopCurrentMoveFreedomAction(); }};
        if (auto* p = dynamic_cast<Gash*>(pet))
            return {[p](Vec2 v) { p->moveTo(v); }, [p] { return p->getIsFreeToMove(); },
                    [p] { return p->stopCurrentMoveFreedomAction(); }};
        auto* r = dynamic_cast<Rufus*>(pet);
        return {[r](Vec2 v) { r->moveTo(v); }, [r] { return r->getIsFreeToMove(); },
                [r] { return r->stopCurrentMoveFreedomAction(); }};
    }
};

TEST_P(FighterMoves, AFreeMoveStartsOnItsChanceAtADrawnSpeedAndASteeredOneIsPlacedAtOnce) {
    const FighterMoveCase& c = GetParam();
    for (bool fast : {false, true}) {
        BasePet* pet = fighter<BasePet>(c.name);
        ASSERT_NE(pet, nullptr);
        Handle h = handle(pet);
        float speed = fast ? c.fastSpeed : c.slowSpeed;
        // Two seconds away at the drawn speed: for Itchy at 65 the target is x 400 - 130 = 270.
        // The checks at 1.9 s and 2.05 s therefore bracket the arrival and would catch a wrong
        // speed.
        Vec2 target{400 - speed * 2, 200}; // ahead: no turn
        scriptRandom({c.lastMovingDraw + 1});
        h.moveTo(target);
        EXPECT_TRUE(h.isFree()) << c.name << ": one draw past the chance does nothing";
        // The order matters: the first draw decides whether the pet moves and the second picks its
        // speed.
        scriptRandom({c.lastMovingDraw, fast ? c.fastDraw : c.slowDraw});
        h.moveTo(target);
        EXPECT_FALSE(h.isFree());
        // Were this call taken, the pet would head right, and the checks on its position below
        // would fail.
        h.moveTo({700, 200}); // dropped while the move runs
        step(1.9);
        EXPECT_FALSE(h.isFree()) << c.name << " at " << speed;
        EXPECT_GT(pet->getPositionX(), target.x);
        step(0.15);
        EXPECT_TRUE(h.isFree()) << c.name << " at " << speed;
        EXPECT_EQ(pet->getPosition(), target);

        EXPECT_TRUE(h.handOver());
        EXPECT_TRUE(h.handOver()) << "already steered";
        Vec2 before = pet->getPosition();
        // 199 is past the chance of all three kinds, so if a steered move did draw, the pet would
        // stay where it is.
        scriptRandom({199}); // a steered move draws no chance
        // Three points to the left keeps the target ahead of the pet, so no turn gets in the way.
        h.moveTo(before - Vec2{3, 2});
        step(kFrame);
        EXPECT_EQ(pet->getPosition(), (before - Vec2{3, 2}));
        EXPECT_TRUE(h.isFree());
        pet->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FighterMoves,
                         ::testing::Values(FighterMoveCase{PET_ITCHY_NAME, 9, 15, 14, 65, 79},
                                           FighterMoveCase{PET_GASH_NAME, 9, 20, 19, 75, 94},
                                           FighterMoveCase{PET_RUFUS_NAME, 10, 0, 0, 32, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FightingPets, ASwimmerTurnsBesideItsMoveAndRefusesTheHandOverAndASecondTurnMeanwhile) {
    for (const char* name : {PET_ITCHY_NAME, PET_GASH_NAME}) {
        auto* pet = fighter<SwimmingPet>(name);
        ASSERT_NE(pet, nullptr);
        // A chance draw of 0 starts the move, and the second 0 picks the speed.
        scriptRandom({0, 0});
        auto moveTo = [&](Vec2 v) {
            if (auto* i = dynamic_cast<Itchy*>(pet))
                i->moveTo(v);
            else
                dynamic_cast<Gash*>(pet)->moveTo(v);
        };
        auto handOver = [&] {
            if (auto* i = dynamic_cast<Itchy*>(pet))
                return i->stopCurrentMoveFreedomAction();
            return dynamic_cast<Gash*>(pet)->stopCurrentMoveFreedomAction();
        };
        // The pet faces left at x 400, so a target at 460 lies behind it and calls for a turn. The
        // direction changes at once, while the picture is flipped only when the turn is over.
        moveTo({460, 200});
        EXPECT_EQ(pet->getTheActionState(), ActionStatusTurning) << name;
        EXPECT_EQ(pet->getDirection(), DirectionRight);
        EXPECT_FALSE(pet->isFlippedX()) << name << ": flipped when the turn ends";
        step(0.1);
        EXPECT_GT(pet->getPositionX(), 400) << name << " moves while it turns";
        EXPECT_FALSE(handOver()) << name;
        // Longer than both the turn and the 60-point move, so the pet is free again and the
        // hand-over can succeed.
        step(3);
        EXPECT_EQ(pet->getTheActionState(), ActionStatusSwimming);
        EXPECT_TRUE(pet->isFlippedX());
        ASSERT_TRUE(handOver());

        moveTo({300, 200}); // steered: placed at once, turning left
        step(kFrame);
        EXPECT_EQ(pet->getPosition(), (Vec2{300, 200}));
        EXPECT_EQ(pet->getTheActionState(), ActionStatusTurning);
        // A steered move that needs a turn is ignored while another turn runs: neither the
        // position nor the direction may change.
        moveTo({500, 200}); // behind it again while it turns: dropped entirely
        step(kFrame);
        EXPECT_EQ(pet->getPosition(), (Vec2{300, 200})) << name;
        EXPECT_TRUE(pet->getIsFreeToMove());
        EXPECT_EQ(pet->getDirection(), DirectionLeft);
        pet->removeFromParent();
    }
}

// ---- Contacts.

TEST_F(FightingPets, ItchyHitsInTheMonstersMiddleBandOncePerPauseAndNeverADeadMonsterOrWhileTurning) {
    auto* itchy = fighter<Itchy>(PET_ITCHY_NAME); // 80 x 60 at (400, 200)
    auto* m = monster({400, 200});
    // The band is 30 wide about the monster's x, 385 to 415, and covers the middle three quarters
    // of its 60-point height, y 177.5 to 222.5.
    engine::Rect band = Itchy::strikeBand(*m);
    EXPECT_EQ(band.origin, (Vec2{385, 200 - 0.375f * 60}));
    EXPECT_EQ(band.size, (engine::Size{30, 45}));

    struct Place {
        Vec2 monsterAt;
        bool hit;
    };
    // Itchy spans x 360..440, y 170..230; the band reaches 15 px each side of the monster's x and
    // 22.5 px above and below its y.
    for (Place p : {Place{{454, 200}, true}, Place{{456, 200}, false}, Place{{400, 252}, true},
                    Place{{400, 253}, false}}) {
        // At x 454 the band starts at 439, inside Itchy's right edge of 440; at 456 it starts at
        // 441 and misses. Upwards, 252 - 22.5 = 229.5 is still below Itchy's top of 230, while 253
        // gives 230.5.
        m->setPosition(p.monsterAt);
        size_t before = log.hits.size();
        itchy->checkPetItchyCanAttackTheMonster(m);
        EXPECT_EQ(log.hits.size() - before, p.hit ? 1u : 0u) << p.monsterAt.x << "," << p.monsterAt.y;
        // Twenty frames outlast the pause between two hits, so one place cannot spoil the result
        // of the next.
        frames(20);
    }

    m->setPosition({400, 200});
    log.hits.clear();
    // One check a frame for 40 frames. With a pause of 16 to 18 frames the hits fall near frames
    // 0, 17 and 34, which makes three.
    for (int i = 0; i < 40; ++i) {
        itchy->checkPetItchyCanAttackTheMonster(m);
        frames(1);
    }
    ASSERT_EQ(log.hits.size(), 3u);
    int gap = log.hits[1].frame - log.hits[0].frame;
    EXPECT_GE(gap, 16);
    EXPECT_LE(gap, 18);
    EXPECT_EQ(log.hits[0].monster, m);

    frames(30);
    log.hits.clear();
    // The chance draw is unscripted here, so this call may do nothing. The block below then
    // scripts a draw that starts the move, so the turn is certain either way.
    itchy->moveTo({700, 200}); // not steered: a drawn turn
    if (itchy->getTheAction() != ActionStatusTurning) {
        scriptRandom({0, 0});
        itchy->moveTo({700, 200});
    }
    ASSERT_EQ(itchy->getTheAction(), ActionStatusTurning);
    itchy->checkPetItchyCanAttackTheMonster(m);
    EXPECT_TRUE(log.hits.empty()) << "no hit while turning";
    frames(120);
    m->setMonsterDie();
    // Placed right on the pet, so that only the monster's death can explain the missing hit.
    m->setPosition(itchy->getPosition());
    itchy->checkPetItchyCanAttackTheMonster(m);
    EXPECT_TRUE(log.hits.empty()) << "no hit on a dead monster";
    itchy->checkPetItchyCanAttackTheMonster(nullptr);
}

TEST_F(FightingPets, GashsMouthIsOnTheSideItFacesAndItBitesNeitherARestingMonsterNorDuringABite) {
    auto* left = fighter<Gash>(PET_GASH_NAME, petState(DirectionLeft));
    auto* right = fighter<Gash>(PET_GASH_NAME, petState(DirectionRight));
    // The same 30 x 40 box for both sides, ten points further right when the pet faces right.
    EXPECT_EQ(left->mouthRect(), engine::Rect(375, 180, 30, 40));
    EXPECT_EQ(right->mouthRect(), engine::Rect(385, 180, 30, 40));
    right->removeFromParent();

    // The monster's box, inset by 20 and 10, ends at x 373 when it sits at 353: the left mouth (from
    // 375) misses it; four points further it meets it.
    auto* m = monster({353, 200});
    // The sums above need a monster half as wide as 80: 353 + 40 - 20 = 373. Another frame size
    // would make the miss and the hit below meaningless.
    ASSERT_EQ(m->getBoundingBox().size, kPetFrameSize);
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetMonster);
    EXPECT_EQ(hitsBy("gash"), 0);
    // Now the inset box ends at 377, past the mouth's left edge of 375, so from here on only the
    // monster's rest or a running bite can prevent a hit.
    m->setPosition({357, 200});
    m->resting = true;
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetMonster);
    EXPECT_EQ(hitsBy("gash"), 0) << "resting";
    EXPECT_FALSE(left->getHasAttackedMonster());
    m->resting = false;
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetMonster);
    EXPECT_EQ(hitsBy("gash"), 1);
    EXPECT_TRUE(left->getHasAttackedMonster());
    EXPECT_EQ(left->getTheActionState(), ActionStatusAttacking);
    EXPECT_FALSE(left->stopCurrentMoveFreedomAction());
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetMonster);
    EXPECT_EQ(hitsBy("gash"), 1) << "during the bite";
    step(playSeconds(PET_GASH_ATTACKING, 0.028) + 0.1);
    EXPECT_EQ(left->getTheActionState(), ActionStatusSwimming);
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetMonster);
    EXPECT_EQ(hitsBy("gash"), 2);
    left->checkAttackRegionAndAttackIfCan(nullptr, GashAttackTargetMonster);
    // A monster passed under the guppy target kind must not be reported as a guppy.
    left->checkAttackRegionAndAttackIfCan(m, GashAttackTargetGubiFish); // not a guppy: nothing
    EXPECT_EQ(hitsBy("guppy"), 0);
}

TEST_F(FightingPets, GashGrowsHungryEveryFortyTwoQuietSecondsOnlyAfterItsFirstBite) {
    // The two pets differ only in the first saved value. With 0 the pet does not count seconds at
    // all, with 1 it does.
    auto* never = fighter<Gash>(PET_GASH_NAME, petState(DirectionLeft, {0, 0, 0}));
    auto* gash = fighter<Gash>(PET_GASH_NAME, petState(DirectionLeft, {1, 0, 0}));
    stepTo(41.25);
    EXPECT_FALSE(gash->getIsHungry());
    EXPECT_EQ(gash->getPassTimeInSecond(), 41);
    stepTo(41.35);
    EXPECT_TRUE(gash->getIsHungry()) << "the 42nd tick, at 41.3 s";
    EXPECT_EQ(gash->getPassTimeInSecond(), 42);
    stepTo(60);
    EXPECT_EQ(gash->getPassTimeInSecond(), 42) << "no count while hungry";
    EXPECT_FALSE(never->getIsHungry());
    EXPECT_EQ(never->getPassTimeInSecond(), 0);

    // Ending the hunger does not reset the counter. It goes on from 42, and the next hunger is due
    // at 2 * 42 = 84.
    gash->setIsHungry(false); // as after a guppy
    gash->setMonsterExist(true);
    step(10);
    EXPECT_EQ(gash->getPassTimeInSecond(), 42) << "no count during a visit";
    gash->setMonsterExist(false);
    // Adds 41 counted seconds to the 42, which stops one short of the next hunger.
    step(40.5);
    EXPECT_EQ(gash->getPassTimeInSecond(), 83);
    EXPECT_FALSE(gash->getIsHungry());
    step(1);
    EXPECT_TRUE(gash->getIsHungry()) << "the 84th counted second";
}

TEST_F(FightingPets, RufusHitsOnTheEighthFrameOfAStrikeOnlyAMonsterStillThereAndIgnoresAStrikeMeanwhile) {
    auto* rufus = fighter<Rufus>(PET_RUFUS_NAME);
    auto* m = monster({400, 260});
    rufus->attackTheMonster(m);
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusAttacking);
    EXPECT_FALSE(rufus->stopCurrentMoveFreedomAction());
    frames(1);
    rufus->attackTheMonster(m);
    // Seven frames in all make 0.117 s, just short of the 0.12 s at which the blow lands; the
    // eighth brings it to 0.133 s.
    frames(6);
    EXPECT_EQ(hitsBy("rufus"), 0);
    frames(1);
    ASSERT_EQ(hitsBy("rufus"), 1) << "0.12 s: the 8th frame";
    EXPECT_EQ(log.hits[0].monster, m);
    step(playSeconds(PET_RUFUS_ATTACKING, 0.035) + 0.1);
    EXPECT_EQ(hitsBy("rufus"), 1) << "the second strike was ignored";
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusSwimming);

    rufus->attackTheMonster(m);
    frames(3);
    // The monster goes after 3 frames, before the blow is due at the eighth. The strike has to
    // notice that its target no longer exists and report nothing.
    m->removeFromParent(); // freed
    frames(10);
    EXPECT_EQ(hitsBy("rufus"), 1);
}

TEST_F(FightingPets, ARufusMadeByTheShapeshiftSinksToTheBottomAtAHundredAndTakesNoMoveTillThen) {
    auto* rufus = fighter<Rufus>(PET_RUFUS_NAME);
    rufus->setPosition(250, 240);
    rufus->fallToBottomWhileFromPrestoChange();
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusFallingAfterShapeshift);
    EXPECT_FALSE(rufus->stopCurrentMoveFreedomAction());
    // A draw of 0 would start a move if one were allowed, so the straight fall shows that moveTo
    // was refused and not merely unlucky.
    scriptRandom({0});
    rufus->moveTo({600, 40});
    rufus->attackTheMonster(monster({250, 100}));
    // From y 240 to 40 at 100 points a second takes 2 s, so at 1.9 s the pet is still falling and
    // at 2.05 s it has landed.
    step(1.9);
    EXPECT_GT(rufus->getPositionY(), 40);
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusFallingAfterShapeshift);
    step(0.15);
    EXPECT_EQ(rufus->getPosition(), (Vec2{250, 40}));
    EXPECT_TRUE(rufus->getIsFreeToMove());
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusSwimming);
    EXPECT_EQ(hitsBy("rufus"), 0);
}
