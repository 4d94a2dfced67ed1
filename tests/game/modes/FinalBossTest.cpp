// The final boss tank: what it stores and brings at creation, the boss first and then the drawn rows
// of other monsters while it lives, nothing once it died, the egg once every monster is gone, what the
// egg pays by the fight number and where it leads, and a tank resumed after the boss died.

#include "engine/director/Transition.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/modes/FinalBossGameLayer.h"
#include "game/screens/ScreensFixture.h"
#include "game/tank/TopMenuPanel.h"

#include <algorithm>
#include <set>

namespace {

// The boss tank without its game over, so that a long run goes on when the monsters eat the pets.
class EndlessBossTank : public FinalBossGameLayer {
  public:
    void checkIfGameOver() override {}
};

// Collapses the pending list to its types, dropping the positions and any repeats. The result is
// empty both before an announcement and once the announced monsters have come in, which the clock
// test polls for.
std::set<MonsterType> announced(const BaseGameLayer* tank) {
    std::set<MonsterType> types;
    for (const auto& [type, at] : tank->getMonstersWillComeOut())
        types.insert(type);
    return types;
}

// Three pets are hatched before each test, so a new boss tank has live pets to show and to save.
// GameData is a singleton that outlives a tank, so a test can build a second tank and see what the
// first one stored.
class FinalBossTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GameData* data = GameData::getInstance();
        data->saveHatchedPetConfig("Snail|Niko|Vert");
        data->getTotalShelles(); // past the first read's carry-over of an older balance
    }

    // The boss tank in its own running scene, entered.
    template <class T = FinalBossGameLayer> T* build() {
        // The scene gets the tank before it runs, and the one stepped frame lets the tank enter
        // before the caller looks at it. The returned pointer is borrowed from the scene, and no
        // test goes on using one after its next build.
        T* tank = engine::create<T>();
        if (!tank)
            return nullptr;
        engine::Scene* s = engine::Scene::create();
        s->addChild(tank);
        harness.runScene(s);
        harness.stepFrames(1);
        return tank;
    }

    // A monster of the type standing in the tank, through the door.
    static MonsterBaseSprite* bring(BaseGameLayer* tank, MonsterType type) {
        // The monster skips the announcement and the clock, so it has to be put by hand both into
        // the scene tree and into the watch's list, which the tank's rules read. The delegate is
        // set before it is registered, so that the tank is already connected when the monster
        // dies.
        MonsterBaseSprite* m =
            MonsterCreater::create(type, DirectionLeft, 0, 0, 0, 0, MonsterStateNormal, true);
        tank->addChild(m, Middle_Z_Order);
        m->setDelegate(tank);
        m->setPosition(400, 200);
        tank->monsterWatch().addRestoredMonster(m);
        m->setDidMonsterHavePassThrough(true);
        return m;
    }

    // Null when no boss is in the tank, which lets this double as the condition of a framesUntil
    // poll.
    static MonsterBaseSprite* boss(const BaseGameLayer* tank) {
        for (MonsterBaseSprite* m : tank->getMonsters())
            if (m->getMonsterType() == MonsterTypeMonsterBoss)
                return m;
        return nullptr;
    }

    // Frames until the condition holds (at most `limit`); -1 when it never does.
    template <class F> int framesUntil(F condition, int limit) {
        // The condition is tested before the first step, so 0 means it held already, and once more
        // after the last step, so `limit` itself is still a success. Callers give the limit as 60
        // frames a second: 60 * 10 waits for up to ten seconds. They assert a result of at least
        // 0, which only the -1 fails.
        for (int i = 0; i < limit; ++i) {
            if (condition())
                return i;
            harness.stepFrames(1);
        }
        return condition() ? limit : -1;
    }

    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
};

TEST_F(FinalBossTest, ItNamesItsStageAndAFreshTankBringsEveryHatchedPetWithTheNotice) {
    GameData* data = GameData::getInstance();
    // Both records start with values other than the expected ones, so the later checks can pass
    // only if the tank wrote them itself.
    data->saveWhichTankForAdventureMenu("TANK4-5");
    data->setGameLastStageInfo("PETHATCH|Monster_Boss");
    engine::Scene* s = scenes::createScene(scenes::kFinalBoss);
    ASSERT_NE(s, nullptr) << "registered";
    auto* tank = dynamic_cast<FinalBossGameLayer*>(s->getChildren()[0]);
    ASSERT_NE(tank, nullptr);
    harness.runScene(s);
    harness.stepFrames(1);

    EXPECT_TRUE(tank->getIsFinalBossTank());
    EXPECT_EQ(tank->getBackdrop()->displayFrameName(), "BgV1/boss.jpg");
    EXPECT_EQ(data->getWhichTankForAdventureMenu(), "FINAL BOSS");
    EXPECT_EQ(data->getGameLastStageInfo(), "TANK|FINAL BOSS");
    EXPECT_EQ(tank->getTankInfoLabel()->getString(), text("finalboss"));
    EXPECT_TRUE(tank->isMonsterAllowed);
    EXPECT_EQ(tank->getMinShowMonsterInterval(), 6);
    EXPECT_EQ(tank->getShownPetNames(), (std::vector<std::string>{"Snail", "Niko", "Vert"}));
    EXPECT_TRUE(tank->getGubiFishes().empty());
    EXPECT_FALSE(tank->getTopMenuPanel()->isAdventureModuleBossTankEggShowout());
    ASSERT_NE(tank->getTipLabel(), nullptr);
    EXPECT_TRUE(tank->getTipLabel()->isVisible());
    EXPECT_EQ(tank->getTipLabel()->getString(), text("BossmonsterIsComing")) << "the first fight: no number";
    // The notice was visible after the first frame and must be gone 5.1 seconds later. This bounds
    // its time from above and does not pin the exact moment.
    harness.stepSeconds(5.1);
    EXPECT_FALSE(tank->getTipLabel()->isVisible());
}

TEST_F(FinalBossTest, TheDrawsAddTheirRowsOnlyWhileTheBossLives) {
    FinalBossGameLayer* tank = build();
    ASSERT_NE(tank, nullptr);
    // No boss yet: the boss alone, and no draw is taken.
    const uint32_t unused = 1;
    // With a living boss a draw of 1 would announce Gus, as the table below shows. Getting the
    // boss alone therefore proves that the scripted value did not choose the monsters.
    engine::Random::instance().script(&unused, 1);
    tank->showMonsterWillComingWarnning();
    EXPECT_EQ(announced(tank), (std::set<MonsterType>{MonsterTypeMonsterBoss}));
    EXPECT_EQ(tank->getMinShowMonsterInterval(), 6);
    EXPECT_TRUE(tank->isMonsterComing);
    // The pending list is emptied by hand because no time passes here to bring the boss in.
    // Otherwise it would still be listed at the next announcement.
    tank->monsterWatch().clearMonstersWillComeOut();

    MonsterBaseSprite* theBoss = bring(tank, MonsterTypeMonsterBoss);
    struct Draw {
        uint32_t r;
        std::set<MonsterType> monsters;
    };
    // Ten rows, chosen by the draw modulo 10: 17 gives row 7 and 4000000003 gives row 3. The last
    // value is above the signed 32-bit range, where it would read as -294967293 with a remainder
    // of -3, so it also checks that the remainder is taken unsigned.
    const Draw draws[] = {
        {0, {MonsterTypeUlysses, MonsterTypeDestructor}},
        {1, {MonsterTypeGus}},
        {2, {MonsterTypePsychoSquid, MonsterTypeBalrog}},
        {3, {MonsterTypeSylvester, MonsterTypeBalrog}},
        {4, {MonsterTypePsychoSquid}},
        {5, {MonsterTypeDestructor}},
        {6, {MonsterTypeUlysses}},
        {7, {MonsterTypeGus}},
        {8, {MonsterTypeGus, MonsterTypeBalrog}},
        {9, {MonsterTypePsychoSquid, MonsterTypeSylvester}},
        {17, {MonsterTypeGus}},
        {4000000003u, {MonsterTypeSylvester, MonsterTypeBalrog}},
    };
    for (const Draw& d : draws) {
        engine::Random::instance().script(&d.r, 1);
        tank->showMonsterWillComingWarnning();
        EXPECT_EQ(announced(tank), d.monsters) << "draw " << d.r;
        // The interval goes from 6 to 11 as soon as an announcement finds the boss in the tank.
        EXPECT_EQ(tank->getMinShowMonsterInterval(), 11);
        tank->monsterWatch().clearMonstersWillComeOut();
    }

    // Once the boss died: neither monsters nor the warning.
    theBoss->setMonsterDie();
    // The flag has to be up at once, with no frame stepped, because the next announcement is asked
    // for right away.
    ASSERT_TRUE(tank->isBossMonsterDead);
    // The earlier announcements left this flag set. It is lowered here so that the final check
    // shows the call did not raise it again.
    tank->isMonsterComing = false;
    tank->showMonsterWillComingWarnning();
    EXPECT_TRUE(announced(tank).empty());
    EXPECT_FALSE(tank->isMonsterComing);
}

TEST_F(FinalBossTest, TheBossComesAtSixCountedSecondsTheOthersEveryElevenAndTheEggOnceAllAreGone) {
    auto* tank = build<EndlessBossTank>();
    ASSERT_NE(tank, nullptr);
    // Ten seconds are allowed for an announcement that is due at the sixth counted second. The
    // limit only stops a hanging test; the exact moment is checked through the tank's own counter.
    ASSERT_GE(framesUntil([&] { return !announced(tank).empty(); }, 60 * 10), 0);
    EXPECT_EQ(announced(tank), (std::set<MonsterType>{MonsterTypeMonsterBoss}));
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 6);
    ASSERT_GE(framesUntil([&] { return boss(tank) != nullptr; }, 60 * 5), 0);
    EXPECT_EQ(tank->getMonsters().size(), 1u);

    // The boss is not counted: the clock goes on to the next multiple of 6, which finds it.
    ASSERT_GE(framesUntil([&] { return !announced(tank).empty(); }, 60 * 10), 0);
    // The interval is still 6 when the count passes 11, so the next announcement falls on 12. That
    // one finds the boss and sets 11, which makes 22 the next multiple.
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 12);
    EXPECT_EQ(tank->getMinShowMonsterInterval(), 11);
    EXPECT_EQ(announced(tank).count(MonsterTypeMonsterBoss), 0u);
    // This counts types, yet it can be compared with the number of monsters further down because
    // no row of the draw table holds the same type twice.
    const size_t visitors = announced(tank).size();
    ASSERT_GE(framesUntil([&] { return announced(tank).empty(); }, 60 * 5), 0);

    // The visitors stop the count; once they are gone it runs on to 22 (the boss's small monsters
    // do not stop it either).
    std::vector<MonsterBaseSprite*> others;
    for (MonsterBaseSprite* m : tank->getMonsters())
        if (m->getMonsterType() != MonsterTypeMonsterBoss && m->getMonsterType() != MonsterTypeSmallSylv)
            others.push_back(m);
    ASSERT_EQ(others.size(), visitors);
    harness.stepSeconds(2);
    // The count is read two seconds in and compared three seconds later, so the check rests on its
    // standing still and not on a fixed number.
    const long held = tank->getSecondsWithoutMonster();
    harness.stepSeconds(3);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), held) << "no count while a visitor is in the tank";
    // The visitors were gathered in a separate vector first, so killing them does not disturb a
    // walk over the tank's own list.
    for (MonsterBaseSprite* m : others)
        m->setMonsterDie();
    ASSERT_GE(framesUntil([&] { return !announced(tank).empty(); }, 60 * 15), 0);
    EXPECT_EQ(tank->getSecondsWithoutMonster(), 22);

    // The boss dies: the clock stops, the announced ones never come, and the egg waits for the rest.
    boss(tank)->setMonsterDie();
    harness.stepFrames(1);
    EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kAdventureClockKey));
    // Earlier announcements were given at most five seconds to bring their monsters in, so by now
    // these would have arrived if they were still coming.
    harness.stepSeconds(5);
    for (MonsterBaseSprite* m : tank->getMonsters())
        EXPECT_EQ(m->getMonsterType(), MonsterTypeSmallSylv) << "only the boss's small ones are left";
    // Whether the boss has small monsters out at this moment is not fixed, so both cases are
    // accepted: the egg is out already if the tank is empty and hidden if it is not.
    const bool smallOnesLeft = !tank->getMonsters().empty();
    EXPECT_EQ(tank->getTopMenuPanel()->isAdventureModuleBossTankEggShowout(), !smallOnesLeft);
    // Copied because a dying monster leaves the tank's list, which must not be walked at the same
    // time. The egg is checked before each death, so it has to wait for the last one. With an
    // empty copy the loop is skipped and the egg is already out.
    std::vector<MonsterBaseSprite*> left(tank->getMonsters().begin(), tank->getMonsters().end());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_FALSE(tank->getTopMenuPanel()->isAdventureModuleBossTankEggShowout()) << "a monster is left";
        left[i]->setMonsterDie();
    }
    EXPECT_TRUE(tank->getTopMenuPanel()->isAdventureModuleBossTankEggShowout());
    // Forty seconds cover more than three intervals of 11, so a clock still running would have
    // announced something.
    harness.stepSeconds(40);
    EXPECT_TRUE(tank->getMonsters().empty()) << "nobody comes after the boss died";
    EXPECT_FALSE(tank->isMonsterComing);
}

// One boss fight by its number. The reward is 5000 times that number, and only the first fight
// leads to the hatch screen.
struct Fight {
    int n;
    long reward;
    const char* notice; // before the localised text
    const char* next;
};

TEST_F(FinalBossTest, TheEggPaysByTheFightNumberOnceAndOpensTheNextScreen) {
    const Fight fights[] = {
        {1, 5000, "", scenes::kHatchPet},
        {2, 10000, "2nd ", scenes::kBonusResult},
        {4, 20000, "4th ", scenes::kBonusResult},
    };
    stubScreen(scenes::kHatchPet);
    stubScreen(scenes::kBonusResult);
    GameData* data = GameData::getInstance();
    for (const Fight& f : fights) {
        // The recorded screens pile up across the rounds, and the check for exactly one opened
        // screen needs an empty start.
        opened.clear();
        data->setWhichTimesPlayBossTank(f.n);
        data->saveTotalShelles(1234);
        FinalBossGameLayer* tank = build();
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->getTipLabel()->getString(), f.notice + text("BossmonsterIsComing")) << f.n;
        harness.stepSeconds(3);
        tank->saveGameDataToLocal();
        // Makes sure there is a saved tank to lose. Without it, the later checks for an empty
        // record would pass even if nothing had been cleared.
        ASSERT_FALSE(data->getBossTankPetNameConfig(GameTypeAdventure).empty());

        // The bar's egg, pressed twice in one frame, then the hook called once more.
        tank->showBossTankEgg();
        TopMenuPanel* bar = tank->getTopMenuPanel();
        engine::Node* egg = bar->getItemButton(TopMenuItemTagBossTankEgg);
        const engine::Vec2 at =
            egg->convertToWorldSpace({egg->getContentSize().width / 2, egg->getContentSize().height / 2});
        // No frame is stepped between the two taps, so the tank cannot rely on the screen change
        // to block the second. Together with the direct call below, three presses must pay once:
        // 1234 becomes 6234 in the first fight, not 11234 or more.
        harness.tap(at.x, at.y);
        harness.tap(at.x, at.y);
        tank->adventureBossTankEggItemDidPress(nullptr);

        EXPECT_EQ(data->getTotalShelles(), 1234 + f.reward) << f.n;
        EXPECT_EQ(data->getWhichTimesPlayBossTank(), f.n + 1);
        EXPECT_EQ(data->getBossTankPetNameConfig(GameTypeAdventure), "") << "the saved tank is cleared";
        EXPECT_EQ(data->getAdventureGameModuleClearTankUsedTime("FINAL BOSS"),
                  tank->getAdventureUsedSeconds());
        // A save timer left running could write the tank back after its record was cleared, and
        // the player would then resume a fight already won. The record is read again once the new
        // screen is up.
        EXPECT_FALSE(tank->isScheduled(BaseGameLayer::kSaveTimerKey));
        ASSERT_EQ(opened.size(), 1u) << f.n;
        EXPECT_EQ(opened[0].name, f.next);
        if (f.n == 1) {
            EXPECT_EQ(opened[0].args, (scenes::Args{"Presdo"}));
            harness.stepFrames(1);
            EXPECT_EQ(dynamic_cast<engine::TransitionScene*>(harness.scene()), nullptr) << "no fade";
        } else {
            EXPECT_EQ(opened[0].args,
                      (scenes::Args{"0", std::to_string(f.reward), "FINAL BOSS", "0", "0", "0", "0"}));
            harness.stepFrames(1);
            EXPECT_NE(dynamic_cast<engine::TransitionFade*>(harness.scene()), nullptr);
        }
        // Half a second lets the fade end, so the boss tank is really gone before the next round
        // builds another.
        harness.stepSeconds(0.5);
        EXPECT_EQ(running<FinalBossGameLayer>(), nullptr) << "left";
        EXPECT_EQ(data->getBossTankPetNameConfig(GameTypeAdventure), "") << "nothing wrote it back";
    }
}

TEST_F(FinalBossTest, AFightNumberBelowOneReadsAsTheFirst) {
    stubScreen(scenes::kHatchPet);
    GameData* data = GameData::getInstance();
    // Both numbers must behave like fight 1: 500 shells become 5500, and the stored number becomes
    // 2, not 1 or -2. The log line contains the number itself, so the count of one holds for each
    // round although the log is not emptied.
    for (int n : {0, -3}) {
        opened.clear();
        data->setWhichTimesPlayBossTank(n);
        data->saveTotalShelles(500);
        FinalBossGameLayer* tank = build();
        ASSERT_NE(tank, nullptr);
        tank->adventureBossTankEggItemDidPress(nullptr);
        EXPECT_EQ(data->getTotalShelles(), 5500) << n;
        EXPECT_EQ(data->getWhichTimesPlayBossTank(), 2);
        EXPECT_EQ(std::count(logLines.begin(), logLines.end(),
                             "boss: the saved boss fight number " + std::to_string(n) + " reads as 1"),
                  1);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, scenes::kHatchPet);
        // Lets the switch to the hatch screen happen before the next round puts its own scene in
        // place.
        harness.stepFrames(2);
    }
}

TEST_F(FinalBossTest, ATankResumedAfterTheBossDiedShowsTheEggAndBringsNoMonsters) {
    auto* first = build<EndlessBossTank>();
    ASSERT_NE(first, nullptr);
    // The boss is the only monster here, so its death alone empties the tank and brings the egg
    // out without waiting for the clock.
    bring(first, MonsterTypeMonsterBoss)->setMonsterDie();
    harness.stepFrames(1);
    ASSERT_TRUE(first->getTopMenuPanel()->isAdventureModuleBossTankEggShowout());
    first->saveGameDataToLocal();

    // The second tank is built from the records the first one just saved. The dead boss and the
    // egg must come back from there, and the egg is out even while the continue dialog still
    // pauses the tank.
    auto* resumed = build<EndlessBossTank>();
    ASSERT_NE(resumed, nullptr);
    EXPECT_TRUE(resumed->isBossMonsterDead);
    EXPECT_FALSE(resumed->isMonsterAllowed);
    EXPECT_TRUE(resumed->getIsPausedByDialog()) << "live pets: the continue dialog";
    EXPECT_NE(resumed->getChildByTag(BaseGameLayer::kContinueDialogTag), nullptr);
    EXPECT_EQ(resumed->getShownPetNames(), (std::vector<std::string>{"Snail", "Niko", "Vert"}));
    EXPECT_TRUE(resumed->getTopMenuPanel()->isAdventureModuleBossTankEggShowout());
    resumed->onContinueDialogButton(1);
    // Thirty seconds without the pause, several times the first interval of 6, so a tank that
    // still allowed monsters would have announced the boss again.
    harness.stepSeconds(30);
    EXPECT_TRUE(resumed->getMonsters().empty());
    EXPECT_TRUE(announced(resumed).empty());
    EXPECT_TRUE(resumed->getTopMenuPanel()->isAdventureModuleBossTankEggShowout());
}

} // namespace
