// The four time-trial and four challenge tanks over their table: what each stores and allows at
// creation, its reveals with their begin prices, its monster draws, the time trial's end and egg, the
// challenge's price rises and reward.

#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/GameData.h"
#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/BarReveal.h"
#include "game/modes/LevelTestSupport.h"
#include "game/modes/ModeLevelGameLayer.h"
#include "game/modes/TimeTrialGameTimeUpDialogLayer.h"
#include "game/screens/BonusResultLayer.h"

#include <algorithm>
#include <sstream>

namespace {

// Builds mode tanks either fresh or from a saved record. The choice matters: a tank with a saved
// record opens the continue dialog, which pauses play until it is answered.
class ModeLevelsTest : public LevelTableTest {
  protected:
    // Passes on the null for a stage the mode does not have, and also gives null when the level is
    // not a T.
    template <class T = BaseGameLayer> T* build(GameType mode, const std::string& stage) {
        return runLevel<T>(createModeLevelScene(mode, stage));
    }
    // A fresh tank: no saved tank of the mode.
    BaseGameLayer* fresh(GameType mode, const std::string& stage) {
        // Clearing must come before the build, or a tank saved earlier in the test would be
        // resumed. The picked pets survive the clearing, so tests can store them before they call
        // this.
        GameData::getInstance()->clearLastLocalGameConfigData(mode);
        return build(mode, stage);
    }
    TimeTrialLevelGameLayer* timeTrial(const std::string& stage) {
        return dynamic_cast<TimeTrialLevelGameLayer*>(fresh(GameTypeTimeTrial, stage));
    }
    ChallengeLevelGameLayer* challenge(const std::string& stage) {
        return dynamic_cast<ChallengeLevelGameLayer*>(fresh(GameTypeChallenge, stage));
    }
    // A saved tank of the mode with one guppy that stays fed for the whole test, continued by the
    // dialog's button 0.6 s ago.
    template <class T> T* resumed(GameType mode, const std::string& stage, const std::string& base = "") {
        // The records must be complete before the build, because the level reads them while it is
        // created. An empty `base` is not written, which leaves the cleared record and starts the
        // counters from the beginning.
        GameData* data = GameData::getInstance();
        data->clearLastLocalGameConfigData(mode);
        data->saveGubiFishesConfig(kLongFedGuppy, mode);
        if (!base.empty())
            data->saveBaseGameConfig(base, mode);
        T* level = build<T>(mode, stage);
        auto* dialog = running<ContinueGameOrNotDialogLayer>();
        // With no dialog there is nothing to press, and the level is handed back as it is. Tests
        // that depend on the saved record check its values themselves.
        if (!dialog)
            return level;
        tapOn(dialog->getMenu()->getChildByTag(ContinueGameOrNotDialogLayer::kContinueTag));
        harness.stepSeconds(0.6); // the dialog leaves
        return level;
    }
    static constexpr const char* kLongFedGuppy = "400.00,200.00|0|0|0|0|0|0|0|100000|0|1|0";

    // The begin prices a challenge egg piece sets the items back to, for the items that have one set.
    static std::string begins(TopMenuPanel* bar) {
        // A price of zero means that no begin price was set, and the item is left out. An empty
        // result therefore says that none of the seven items has one, which is what the time-trial
        // tanks expect.
        std::ostringstream out;
        auto add = [&](int price, const char* name) {
            if (price)
                out << name << price << " ";
        };
        add(bar->getBuyCarnivoreTheBeginNeedMoney(), "carnivore");
        add(bar->getBuyStarCatcherTheBeginNeedMoney(), "starcatcher");
        add(bar->getBuyBlueDrugTheBeginNeedMoney(), "bluedrug");
        add(bar->getBuyGuppyCruncherTheBeginMoney(), "cruncher");
        add(bar->getBuyBeetleMuncherFishTheBeginNeedMoney(), "beetle");
        add(bar->getBuyUltravoreFishTheBeginNeedMoney(), "ultravore");
        add(bar->getUpdateWeaponTheBeginNeedMoney(), "weapon");
        std::string s = out.str();
        if (!s.empty())
            s.pop_back();
        return s;
    }

    // Reads the price as the player sees it, such as "$25250" or "MAX". A risen price shows up
    // here, while the stored begin price stays as it was.
    static std::string label(TopMenuPanel* bar, int tag) { return bar->getPriceLabel(tag)->getString(); }
    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
};

// One tank of either mode with what it must have set up by its first frame. The tank number is
// looked for in the backdrop's frame name.
struct TankCase {
    GameType mode;
    const char* stage;
    const char* cls;
    int tank;
    int interval;
    const char* clock; // the remaining-time label's first text; null in the challenge
};

const TankCase kTanks[] = {
    {GameTypeTimeTrial, "TANK1", "TimeTrialTank1GameLayer", 1, 75, "05:00"},
    {GameTypeTimeTrial, "TANK2", "TimeTrialTank2GameLayer", 2, 75, "10:00"},
    {GameTypeTimeTrial, "TANK3", "TimeTrialTank3GameLayer", 3, 77, "10:00"},
    {GameTypeTimeTrial, "TANK4", "TimeTrialTank4GameLayer", 4, 76, "10:00"},
    {GameTypeChallenge, "TANK1", "ChallengeTank1GameLayer", 1, 75, nullptr},
    {GameTypeChallenge, "TANK2", "ChallengeTank2GameLayer", 2, 72, nullptr},
    {GameTypeChallenge, "TANK3", "ChallengeTank3GameLayer", 3, 75, nullptr},
    {GameTypeChallenge, "TANK4", "ChallengeTank4GameLayer", 4, 75, nullptr},
};

TEST_F(ModeLevelsTest, EachTankStoresItselfAsTheModesTankBeforeTheHubAndConfiguresItsPacing) {
    GameData* data = GameData::getInstance();
    data->saveTimeTrialModePickedPetsConfig("Niko|Zorf");
    data->saveChallengeModePickedPetsConfig("Clyde");
    for (const TankCase& c : kTanks) {
        SCOPED_TRACE(c.cls);
        // Both records are blanked for each row, so a name left by the row before cannot pass for
        // this tank's own write.
        data->saveTimeTrialWhichPlayingTankConfig("");
        data->setChallengeModeWhichPlayingTankConfig("");
        BaseGameLayer* level = fresh(c.mode, c.stage);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->gameClassName(), c.cls);
        EXPECT_EQ(level->getGameType(), c.mode);
        const bool timeTrial = c.mode == GameTypeTimeTrial;
        EXPECT_EQ(timeTrial ? data->getTimeTrialWhichPlayingTankConfig()
                            : data->getChallengeModeWhichPlayingTankConfig(),
                  c.stage);
        // The hub chose its backdrop by the tank the level stored first.
        EXPECT_NE(level->getBackdrop()->displayFrameName().find("bg" + std::to_string(c.tank)),
                  std::string::npos)
            << level->getBackdrop()->displayFrameName();
        EXPECT_TRUE(level->isMonsterAllowed);
        EXPECT_EQ(level->getMinShowMonsterInterval(), c.interval);
        if (timeTrial) {
            // The label exists only in the time trial. Branching on the mode also keeps the null
            // clock text of the challenge rows out of a string comparison.
            ASSERT_NE(level->getTimeTrialRemainLabel(), nullptr);
            EXPECT_EQ(level->getTimeTrialRemainLabel()->getString(), c.clock);
            EXPECT_EQ(level->getShownPetNames(), (std::vector<std::string>{"Niko", "Zorf"}));
            EXPECT_EQ(dynamic_cast<TimeTrialBaseGameLayer*>(level)->getModeLabel()->getString(),
                      text("timetrial"));
        } else {
            EXPECT_EQ(level->getTimeTrialRemainLabel(), nullptr);
            EXPECT_EQ(level->getShownPetNames(), (std::vector<std::string>{"Clyde"}));
            EXPECT_EQ(dynamic_cast<ChallengeGameBaseLayer*>(level)->getModeLabel()->getString(),
                      text("tiaozhanmoshi"));
        }
    }
    // A stage outside the four and a mode without such tanks both give null instead of some
    // default tank.
    EXPECT_EQ(createModeLevelScene(GameTypeTimeTrial, "TANK5"), nullptr);
    EXPECT_EQ(createModeLevelScene(GameTypeAdventure, "TANK1"), nullptr);
}

// What the bar shows after each reveal, written in the fixed order of shown(). An item missing
// from the text must be hidden, so the rows also catch an item that appears too early.
struct RevealCase {
    GameType mode;
    const char* stage;
    const char* medium; // after the first medium guppy
    const char* large;  // after the first large guppy too
    const char* sonar;  // a fresh tank after Blip's sonar alone
    const char* begins; // the begin prices after the sonar
};

// The fourth tank of both modes shows nothing at the first medium guppy and offers the breeder in
// place of the guppy. The time-trial rows have the egg without a price in the text and no begin
// prices, since price rises belong to the challenge.
const RevealCase kReveals[] = {
    {GameTypeTimeTrial, "TANK1", "guppy", "guppy food carnivore ttegg",
     "guppy food carnivore ttegg weapon1000", ""},
    {GameTypeTimeTrial, "TANK2", "guppy", "guppy food starcatcher bluedrug ttegg",
     "guppy food starcatcher bluedrug ttegg weapon1000", ""},
    {GameTypeTimeTrial, "TANK3", "guppy", "guppy food cruncher ttegg",
     "guppy food cruncher beetle ttegg weapon2000", ""},
    {GameTypeTimeTrial, "TANK4", "", "food carnivore ttegg",
     "breeder food carnivore ultravore ttegg weapon5000", ""},
    {GameTypeChallenge, "TANK1", "guppy", "guppy food carnivore", "guppy food carnivore egg5000 weapon1000",
     "carnivore1000 weapon1000"},
    {GameTypeChallenge, "TANK2", "guppy", "guppy food starcatcher bluedrug",
     "guppy food starcatcher bluedrug egg5000 weapon1000", "starcatcher750 bluedrug250 weapon1000"},
    {GameTypeChallenge, "TANK3", "guppy", "guppy food cruncher",
     "guppy food cruncher beetle egg15000 weapon2000", "cruncher750 beetle2000 weapon2000"},
    {GameTypeChallenge, "TANK4", "", "food carnivore", "breeder food carnivore ultravore egg25000 weapon5000",
     "carnivore1000 ultravore10000 weapon5000"},
};

TEST_F(ModeLevelsTest, GrowthAndSonarRevealTheTanksItemsWithTheirBeginPrices) {
    // Hatched pets the time-trial egg could bring, so it is shown with a price.
    GameData::getInstance()->saveHatchedPetConfig("Snail|Niko");
    for (const RevealCase& c : kReveals) {
        SCOPED_TRACE(std::string(c.mode == GameTypeTimeTrial ? "time trial " : "challenge ") + c.stage);
        BaseGameLayer* level = fresh(c.mode, c.stage);
        TopMenuPanel* bar = level->getTopMenuPanel();
        // Both growth steps run on the same tank, so the text after the large guppy still holds
        // what the medium one revealed.
        level->smallGubiFishGrowUpToMiddleStatus();
        EXPECT_EQ(shown(bar), c.medium);
        level->smallGubiFishGrowUpToLargeStatus();
        EXPECT_EQ(shown(bar), c.large);
        EXPECT_TRUE(level->levelMarker2);
        // Once: a second large guppy reveals nothing hidden since.
        bar->hideFoodAndUploadFoodCntItem();
        // The food item was hidden by hand just before. It has to stay hidden, because
        // levelMarker2 is already set and the large-guppy reveal runs once per tank.
        level->smallGubiFishGrowUpToLargeStatus();
        EXPECT_FALSE(bar->isUpdateFoodItemShowOut());

        // A new tank, so that what appears comes from the sonar alone and not from the growth
        // steps above.
        level = fresh(c.mode, c.stage);
        level->petBlipSendSonarInfoToTopMenuPanel();
        EXPECT_EQ(shown(level->getTopMenuPanel()), c.sonar);
        EXPECT_EQ(begins(level->getTopMenuPanel()), c.begins);
    }
}

TEST_F(ModeLevelsTest, PurchaseRulesRevealByTankOnceOrAtEveryPurchase) {
    BaseGameLayer* level = timeTrial("TANK1");
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "weapon1000");
    // Hiding the weapon makes a second reveal visible. If it merely stayed on the bar, the test
    // could not tell one reveal from two.
    level->getTopMenuPanel()->hideWeapon();
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "") << "once";

    // Time-trial tank 4: every breeder and every carnivore.
    level = timeTrial("TANK4");
    // The breeder's growth shows the breeder itself, and the carnivore purchase adds the ultravore
    // and the weapon. After the ultravore is hidden, the next carnivore must bring it back, which
    // is the opposite of tank 1's rule.
    level->smallBreederFishGrowUpToMiddleStatus();
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "breeder ultravore weapon5000");
    level->getTopMenuPanel()->hideUltravoreFishItem();
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "breeder ultravore weapon5000");

    level = timeTrial("TANK3");
    // A chain: the cruncher shows the beetle muncher, and buying that one shows the weapon. The
    // price of 2000 is this tank's own, against 1000 on tank 1.
    level->buyGuppyCruncherItemDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "beetle");
    level->addBeetleMuncherFishItemDidPress(nullptr);
    EXPECT_EQ(shown(level->getTopMenuPanel()), "beetle weapon2000");

    // Challenge tank 4: the first carnivore shows the ultravore; every ultravore the egg and weapon.
    level = challenge("TANK4");
    TopMenuPanel* bar = level->getTopMenuPanel();
    level->addCarnivoreFishBtnDidPress(nullptr);
    EXPECT_EQ(shown(bar), "ultravore");
    level->buyUltravoreFishItemDidPress(nullptr);
    EXPECT_EQ(shown(bar), "ultravore egg25000 weapon5000");
    // The carnivore was bought through the handler and was not shown on the bar, so it has no
    // begin price and is absent here.
    EXPECT_EQ(begins(bar), "ultravore10000 weapon5000");
}

TEST_F(ModeLevelsTest, TheChallengeSonarLeavesRisenPricesAlone) {
    ChallengeLevelGameLayer* level = challenge("TANK4");
    TopMenuPanel* bar = level->getTopMenuPanel();
    level->addCarnivoreFishBtnDidPress(nullptr);
    level->buyUltravoreFishItemDidPress(nullptr);
    // One rise adds one percent of the first price: 25000 becomes 25250, 5000 becomes 5050 and the
    // ultravore's 10000 becomes 10100.
    bar->increaseAllVisibleItemsPrice();
    ASSERT_EQ(label(bar, TopMenuItemTagEgg), "$25250");
    ASSERT_EQ(label(bar, TopMenuItemTagWeapon), "$5050");
    // The sonar's list holds the egg, the weapon and the ultravore again. Showing them anew would
    // put the first prices back and give the player a free discount, so items already on the bar
    // must be passed over while the hidden breeder is still added.
    level->petBlipSendSonarInfoToTopMenuPanel();
    EXPECT_EQ(label(bar, TopMenuItemTagEgg), "$25250");
    EXPECT_EQ(label(bar, TopMenuItemTagWeapon), "$5050");
    EXPECT_EQ(label(bar, TopMenuItemTagUltravore), "$10100");
    // The begin price must not follow the rise to 5050, because an egg piece sets the weapon back
    // to exactly this value.
    EXPECT_EQ(bar->getUpdateWeaponTheBeginNeedMoney(), 5000);
    EXPECT_TRUE(bar->isBreederFishItemShowOut());
    EXPECT_TRUE(level->levelMarker2);
    EXPECT_TRUE(level->isCarnivoreBought);

    // A risen guppy price stays when a later grow-up would show the guppy again.
    level = challenge("TANK1");
    bar = level->getTopMenuPanel();
    level->smallGubiFishGrowUpToMiddleStatus();
    bar->increaseAllVisibleItemsPrice();
    // The guppy is among the items the sonar reveals on this tank, so this call would undo the
    // rise to $101 if it showed the item again.
    level->petBlipSendSonarInfoToTopMenuPanel();
    EXPECT_EQ(label(bar, TopMenuItemTagGuppy), "$101");
}

// One scripted announcement. The expected types are a vector and are compared in the order they
// were added, unlike a set.
struct DrawCase {
    GameType mode;
    const char* stage;
    std::vector<uint32_t> script;
    std::vector<MonsterType> expected;
};

TEST_F(ModeLevelsTest, EachAnnouncementAddsTheTanksDrawToTheComingMonsters) {
    const GameType TT = GameTypeTimeTrial, CM = GameTypeChallenge;
    // Some draws depend on a second one: on time-trial tank 1 an odd first value brings both
    // monsters, while after an even one the second value picks Sylvester when odd and Balrog when
    // even. Challenge tank 2 goes by the value modulo 4, so 5 reads as 1 and gives Gus, while 2
    // and 7 read as 2 and 3 and give nobody.
    const DrawCase cases[] = {
        {TT, "TANK1", {1}, {MonsterTypeSylvester, MonsterTypeBalrog}},
        {TT, "TANK1", {2, 3}, {MonsterTypeSylvester}},
        {TT, "TANK1", {2, 4}, {MonsterTypeBalrog}},
        {TT, "TANK2", {1}, {MonsterTypeDestructor}},
        {TT, "TANK2", {2}, {MonsterTypeGus}},
        {TT, "TANK3", {3}, {MonsterTypePsychoSquid}},
        {TT, "TANK3", {4}, {MonsterTypeUlysses}},
        {TT, "TANK4", {0}, {MonsterTypeDestructor, MonsterTypeUlysses}},
        {TT, "TANK4", {1}, {MonsterTypeGus}},
        {TT, "TANK4", {2}, {MonsterTypeDestructor, MonsterTypePsychoSquid}},
        {CM, "TANK1", {1}, {MonsterTypeSylvester, MonsterTypeBalrog}},
        {CM, "TANK1", {0, 2}, {MonsterTypeBalrog}},
        {CM, "TANK2", {0}, {MonsterTypeDestructor}},
        {CM, "TANK2", {5}, {MonsterTypeGus}},
        {CM, "TANK2", {2}, {}},
        {CM, "TANK2", {7}, {}},
        {CM, "TANK3", {0}, {MonsterTypePsychoSquid}},
        {CM, "TANK3", {1}, {MonsterTypeUlysses}},
        {CM, "TANK3", {2}, {MonsterTypeBalrog, MonsterTypePsychoSquid}},
        {CM, "TANK4", {3}, {MonsterTypeBalrog, MonsterTypePsychoSquid}},
        {CM, "TANK4", {4}, {MonsterTypeUlysses}},
        {CM, "TANK4", {5}, {MonsterTypeDestructor}},
    };
    for (const DrawCase& c : cases) {
        BaseGameLayer* level = fresh(c.mode, c.stage);
        // Scripted after the tank is built, so that nothing drawn during creation can use up the
        // values meant for the announcement.
        engine::Random::instance().script(c.script.data(), int(c.script.size()));
        level->showMonsterWillComingWarnning();
        // Holds for the empty draws of challenge tank 2 as well: the warning is raised even when
        // the list stays empty.
        EXPECT_TRUE(level->isMonsterComing);
        std::vector<MonsterType> got;
        for (const auto& [type, point] : level->getMonstersWillComeOut())
            got.push_back(type);
        EXPECT_EQ(got, c.expected) << level->gameClassName() << " first draw " << c.script[0];
        // Ends the script, so that values left over do not reach the creation of the next tank.
        engine::Random::instance().script(nullptr, 0);
    }
}

TEST_F(ModeLevelsTest, AnEmptyChallengeAnnouncementBringsNoMonsterAndTheNextComesOneIntervalLater) {
    // The run lasts more than two simulated minutes, so it needs the guppy that stays fed. Without
    // a live fish the tank could not go on to the second announcement.
    ChallengeLevelGameLayer* level = resumed<ChallengeLevelGameLayer>(GameTypeChallenge, "TANK2");
    // Every draw near an announcement reads 2 mod 4: no monster.
    const std::vector<uint32_t> twos(2000, 6);
    std::vector<long> warnings;
    bool coming = false;
    for (int second = 0; second < 160 && warnings.size() < 2; ++second) {
        // True at 71 and 143 counted seconds, one step ahead of the announcements at 72 and 144.
        // The script is renewed for each of them.
        if (level->getSecondsWithoutMonster() % 72 == 71)
            engine::Random::instance().script(twos.data(), int(twos.size()));
        harness.stepSeconds(1);
        // Records the moment the flag goes up, not each second it stays up. The second entry can
        // appear only if the flag was lowered in between, so the test also shows that an empty
        // announcement ends by itself.
        if (level->isMonsterComing && !coming)
            warnings.push_back(level->getSecondsWithoutMonster());
        coming = level->isMonsterComing;
        ASSERT_TRUE(level->getMonsters().empty()) << "at " << second;
        ASSERT_TRUE(level->isHasLiveFish()) << "at " << second;
    }
    engine::Random::instance().script(nullptr, 0);
    // 144 is two times 72: with no monster in the tank the count was not held up, and the empty
    // announcement cost exactly one interval.
    EXPECT_EQ(warnings, (std::vector<long>{72, 144}));
}

// ---- The time trial

struct TimeUpCase {
    // One finished time trial: its length in seconds and in the minutes the dialog names, the
    // money at the end, and the shells before and after.
    const char* stage;
    int maxSeconds, minutes;
    int money;
    long shellsBefore, shellsAfter;
};

TEST_F(ModeLevelsTest, TheRunEndsAtItsLastTickWithFivePercentOfTheMoneyInWholeShells) {
    // The fraction is dropped, not rounded: 5 percent of 1999 is 99.95 and pays 99, and 5 percent
    // of 19 is 0.95 and pays nothing. In the last row a 32-bit float would fail, because above
    // 16777216 it holds no odd whole numbers and cannot store 20000099.
    const TimeUpCase cases[] = {
        {"TANK1", 300, 5, 1999, 1000, 1099}, // 99.95 dropped to 99
        {"TANK2", 600, 10, 19, 1000, 1000},
        {"TANK4", 600, 10, 1999, 20000000, 20000099}, // exact above 2^24
    };
    GameData* data = GameData::getInstance();
    data->getTotalShelles(); // the first read sets up the starting balance
    for (const TimeUpCase& c : cases) {
        SCOPED_TRACE(c.stage);
        // The last field of the saved record is the time already played, three seconds short of
        // the end: 297 for tank 1. The assertion below confirms that the level read it back and
        // that no tick was counted yet.
        auto* level = resumed<TimeTrialLevelGameLayer>(GameTypeTimeTrial, c.stage,
                                                       "0|0|0|" + std::to_string(c.maxSeconds - 3));
        ASSERT_EQ(level->getTimeTrialPassedSeconds(), c.maxSeconds - 3);
        data->saveTotalShelles(c.shellsBefore);
        level->getTopMenuPanel()->setBeginMoney(c.money);
        // 1.9 seconds bring two of the three ticks, so the clock stands at 00:01. The next second
        // brings the last tick, and the dialog must come with it and not one tick later.
        harness.stepSeconds(1.9);
        EXPECT_EQ(running<TimeTrialGameTimeUpDialogLayer>(), nullptr) << "not before the last tick";
        EXPECT_EQ(level->getTimeTrialRemainLabel()->getString(), "00:01");
        harness.stepSeconds(1);
        EXPECT_EQ(level->getTimeTrialRemainLabel()->getString(), "00:00");
        auto* dialog = running<TimeTrialGameTimeUpDialogLayer>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTitleLabel()->getString(), text("timeup"));
        EXPECT_EQ(dialog->getTextLabel()->getString(),
                  LumoLocalizedStringGetter::fillNumbers(text("minutesAreUpFormatString"), {c.minutes}));
        EXPECT_EQ(data->getTotalShelles(), c.shellsAfter);
        // The full money is stored for the result screen, not the five percent that was paid out
        // in shells.
        EXPECT_EQ(data->getTimeTrialPayingTankObtainMoney(), c.money);
        EXPECT_EQ(data->getTimeTrialWhichPlayingTankConfig(), "");
    }
}

TEST_F(ModeLevelsTest, TheTimeUpDialogStopsTheTankAndItsButtonLeavesOnlyTheResultScreen) {
    GameData* data = GameData::getInstance();
    data->saveTimeTrialModePickedPetsConfig("Niko");
    // The extra reference keeps the level alive after its scene is left. The last check reads
    // isRunning from it, which would touch freed memory through a plain pointer.
    engine::RefPtr<TimeTrialLevelGameLayer> level(
        resumed<TimeTrialLevelGameLayer>(GameTypeTimeTrial, "TANK1", "0|0|0|299"));
    harness.stepSeconds(1.5);
    auto* dialog = running<TimeTrialGameTimeUpDialogLayer>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u) << "pushed over the tank";
    EXPECT_FALSE(dialog->getMenu()->isVisible()) << "the plain button gives way to the result button";
    EXPECT_NE(dialog->getResultButton()->displayFrameName().find("btn-click-for-result-en-normal"),
              std::string::npos);

    // Under the dialog the tank does nothing, and its records stay blank.
    harness.stepSeconds(20);
    EXPECT_EQ(level->getTimeTrialPassedSeconds(), 300);
    EXPECT_EQ(data->getGubiFishesConfig(GameTypeTimeTrial), "");
    EXPECT_EQ(data->getBaseGameConfig(GameTypeTimeTrial), "");
    EXPECT_EQ(data->getTimeTrialModePickedPetConfig(), "");

    // Counted as a difference, because the press on the continue dialog may already have played
    // the same sound.
    const size_t clicks = effectCount("music/buttonclick.mp3");
    tapOn(dialog->getResultButton());
    EXPECT_EQ(effectCount("music/buttonclick.mp3"), clicks + 1);
    harness.stepSeconds(0.6);
    auto* result = running<BonusResultLayer>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getGameType(), GameTypeTimeTrial);
    // Both the dialog and the tank beneath it have to leave the stack. If just the dialog were
    // replaced, the count would be 2 and the finished tank would wait below the result screen.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    EXPECT_FALSE(level->isRunning()) << "the tank ended with the dialog";
}

TEST_F(ModeLevelsTest, EachEggStepBringsAHatchedPetNotYetInTheRunThenReadsMax) {
    GameData* data = GameData::getInstance();
    // Five hatched pets with two already in the run leave three to sell, one for each price in the
    // list below.
    data->saveHatchedPetConfig("Snail|Niko|Clyde|Vert|Zorf");
    data->saveTimeTrialModePickedPetsConfig("Niko|Zorf");
    TimeTrialLevelGameLayer* level = timeTrial("TANK1");
    TopMenuPanel* bar = level->getTopMenuPanel();
    bar->setBeginMoney(10000);
    level->smallGubiFishGrowUpToLargeStatus();
    ASSERT_TRUE(bar->isTimeTrialEggItemShowOut());
    // The maximum is 5 although only three steps can be sold here. The label therefore turns to
    // "MAX" because no pet is left, not because the level reached its maximum.
    EXPECT_EQ(bar->getTimeTrialEggMaxLevel(), 5) << "the hatched-pet count at the first show";
    // The price doubles with each step, 700 in total, so the 10000 set above cannot run out and
    // hide a wrong price.
    const int prices[] = {100, 200, 400};
    for (int price : prices) {
        SCOPED_TRACE(price);
        ASSERT_EQ(label(bar, TopMenuItemTagEgg), "$" + std::to_string(price));
        const int before = bar->getMoney();
        tapOn(bar->getItemButton(TopMenuItemTagEgg));
        EXPECT_EQ(bar->getMoney(), before - price);
    }
    std::vector<std::string> shownPets = level->getShownPetNames();
    // Sorted because the order in which the eggs bring the pets is not fixed. What is fixed is
    // that the two picked at the start stay in front of the stored list, and its first ten
    // characters, "Niko|Zorf|", show that.
    std::sort(shownPets.begin(), shownPets.end());
    EXPECT_EQ(shownPets, (std::vector<std::string>{"Clyde", "Niko", "Snail", "Vert", "Zorf"}));
    EXPECT_EQ(data->getTimeTrialModePickedPetConfig().substr(0, 10), "Niko|Zorf|");
    EXPECT_EQ(level->notYetShownPets(), std::vector<std::string>{});
    EXPECT_EQ(label(bar, TopMenuItemTagEgg), "MAX");
    EXPECT_FALSE(bar->getItemMenu(TopMenuItemTagEgg)->isVisible());
    const int money = bar->getMoney();
    // The tap lands where the hidden button was. It must neither charge the player nor sell a
    // fourth step.
    tapOn(bar->getItemButton(TopMenuItemTagEgg));
    EXPECT_EQ(bar->getMoney(), money) << "no further charge";
}

TEST_F(ModeLevelsTest, TheEggStartsAnEmptyListWithASeparatorAndNeverSellsAStepWithoutAPet) {
    GameData* data = GameData::getInstance();
    // What is hatched, what is already in the run, and the list that one press must leave.
    struct Case {
        const char* hatched;
        const char* picked;
        const char* afterPress; // the picked list after one press; null: "MAX" from the first show
    };
    // A pet is added as a separator followed by its name, so an empty list becomes "|Snail". The
    // other rows have no pet left to bring, because all are in the run or none is hatched, and the
    // egg must refuse from its first show.
    const Case cases[] = {
        {"Snail", "", "|Snail"},
        {"Snail|Niko", "Snail|Niko", nullptr},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hatched) + " / " + c.picked);
        data->saveHatchedPetConfig(c.hatched);
        data->saveTimeTrialModePickedPetsConfig(c.picked);
        TimeTrialLevelGameLayer* level = timeTrial("TANK2");
        TopMenuPanel* bar = level->getTopMenuPanel();
        bar->setBeginMoney(1000);
        level->petBlipSendSonarInfoToTopMenuPanel();
        if (!c.afterPress) {
            EXPECT_EQ(label(bar, TopMenuItemTagEgg), "MAX");
            continue;
        }
        tapOn(bar->getItemButton(TopMenuItemTagEgg));
        EXPECT_EQ(data->getTimeTrialModePickedPetConfig(), c.afterPress);
        EXPECT_EQ(bar->getMoney(), 900);
        // Snail was the only hatched pet, so a single sale already exhausts the egg.
        EXPECT_EQ(label(bar, TopMenuItemTagEgg), "MAX") << "no hatched pet left";
    }

    // A step sold while no pet is left after all (the list changed behind the egg) gives its price back.
    data->saveHatchedPetConfig("Snail|Niko");
    data->saveTimeTrialModePickedPetsConfig("");
    TimeTrialLevelGameLayer* level = timeTrial("TANK1");
    TopMenuPanel* bar = level->getTopMenuPanel();
    bar->setBeginMoney(1000);
    level->smallGubiFishGrowUpToLargeStatus();
    // The egg was shown while two pets could still come, so it carries a price. Storing both as
    // picked afterwards empties the choice without the bar noticing, and the press goes through as
    // a sale.
    data->saveTimeTrialModePickedPetsConfig("Snail|Niko");
    tapOn(bar->getItemButton(TopMenuItemTagEgg));
    // The 100 are taken and given back, which leaves 1000 again. The picked list must stay as it
    // was, with no separator or second copy of a pet added.
    EXPECT_EQ(bar->getMoney(), 1000);
    EXPECT_EQ(label(bar, TopMenuItemTagEgg), "MAX");
    EXPECT_EQ(data->getTimeTrialModePickedPetConfig(), "Snail|Niko");
}

TEST_F(ModeLevelsTest, AResumedRunKeepsItsEggLevelAndItsPets) {
    GameData* data = GameData::getInstance();
    data->saveHatchedPetConfig("Snail|Niko|Clyde");
    data->saveTimeTrialModePickedPetsConfig("Niko");
    TimeTrialLevelGameLayer* level = timeTrial("TANK3");
    level->getTopMenuPanel()->setBeginMoney(1000);
    level->smallGubiFishGrowUpToLargeStatus();
    // One step sold for 100: the level becomes 1 and the money 900, the values the resumed run has
    // to show.
    tapOn(level->getTopMenuPanel()->getItemButton(TopMenuItemTagEgg));
    level->saveGameDataToLocal();
    const std::vector<std::string> pets = level->getShownPetNames();
    ASSERT_EQ(pets.size(), 2u);
    // A fourth pet is hatched between saving and resuming, so the maximum tells a fresh count of 4
    // from a saved 3.
    data->saveHatchedPetConfig("Snail|Niko|Clyde|Vert");

    // Built directly, because fresh() would clear the record that was just saved.
    level = build<TimeTrialLevelGameLayer>(GameTypeTimeTrial, "TANK3");
    level->onContinueDialogButton(1);
    TopMenuPanel* bar = level->getTopMenuPanel();
    EXPECT_EQ(bar->getTimeTrialEggLevel(), 1);
    EXPECT_EQ(bar->getTimeTrialEggMaxLevel(), 4) << "the hatched-pet count now";
    // The price follows from the restored level: one step sold, so the second price of 100, 200,
    // 400 is due.
    EXPECT_EQ(label(bar, TopMenuItemTagEgg), "$200");
    EXPECT_EQ(bar->getMoney(), 900);
    EXPECT_EQ(level->getShownPetNames(), pets);
}

// ---- The challenge

struct RiseCase {
    // How much the weapon and the egg rise in one step on this tank.
    const char* stage;
    int weaponStep, eggStep;
};

TEST_F(ModeLevelsTest, ChallengePricesRiseEveryFiveSecondsAndAnEggPieceSetsThemBackAndHoldsThem) {
    // The steps are one percent of the tank's own first prices, not of the price on the label.
    // Tank 3 sells its weapon for 2000 and its egg for 15000, so it adds 20 and 150 even though
    // the test shows both items at 1000 and 5000.
    const RiseCase cases[] = {{"TANK1", 10, 50}, {"TANK3", 20, 150}, {"TANK4", 50, 250}};
    for (const RiseCase& c : cases) {
        SCOPED_TRACE(c.stage);
        auto* level = resumed<ChallengeLevelGameLayer>(GameTypeChallenge, c.stage);
        TopMenuPanel* bar = level->getTopMenuPanel();
        bar->setBeginMoney(100000);
        AdventureLevelGameLayer::reveal(bar, {RevealItem::Egg, 5000});
        showOnBar(bar, {RevealItem::Weapon, 1000, true}, 0);
        bar->showFoodAndUploadFoodCntItem(3, 1, 300, 200); // the food type reads "MAX"
        auto weapon = [&] { return label(bar, TopMenuItemTagWeapon); };
        // The expected label after a number of rises. The steps add up and do not compound: on
        // tank 3 two rises give $1040.
        auto w = [&](int rises) { return "$" + std::to_string(1000 + rises * c.weaponStep); };
        // The seconds spent in resumed() count as well, so the first rise falls between 3.8 and 4
        // seconds from here, not at 5.
        harness.stepSeconds(3.8);
        EXPECT_EQ(weapon(), w(0));
        harness.stepSeconds(0.2);
        EXPECT_EQ(weapon(), w(1));
        EXPECT_EQ(label(bar, TopMenuItemTagEgg), "$" + std::to_string(5000 + c.eggStep));
        EXPECT_EQ(label(bar, TopMenuItemTagFoodType), "MAX");
        harness.stepSeconds(5);
        EXPECT_EQ(weapon(), w(2));
        // The weapon drops from two rises back to its begin price. The egg itself is left out of
        // this, so each further piece does not become cheaper again.
        tapOn(bar->getItemButton(TopMenuItemTagEgg));
        EXPECT_EQ(weapon(), w(0));
        EXPECT_EQ(label(bar, TopMenuItemTagEgg), "$" + std::to_string(5000 + 2 * c.eggStep))
            << "the egg keeps its price";
        harness.stepSeconds(9.5); // 5 s held, then the counter's next five
        EXPECT_EQ(weapon(), w(0));
        harness.stepSeconds(1);
        // One rise above the begin price and not three: the rises before the egg piece are
        // forgotten. The food type still reads "MAX", so a rise must pass over labels that hold no
        // number.
        EXPECT_EQ(weapon(), w(1));
        EXPECT_EQ(label(bar, TopMenuItemTagFoodType), "MAX");
    }
}

// What clearing one challenge tank pays and which flag it sets. Tanks 1 and 3 have a flag of their
// own, and tank 4 sets neither.
struct ClearCase {
    const char* stage;
    int reward;
    bool tank1Flag, tank3Flag;
};

TEST_F(ModeLevelsTest, TheFourthEggPiecePaysTheTanksRewardAndOpensTheResult) {
    stubScreen(scenes::kBonusResult);
    const ClearCase cases[] = {
        {"TANK1", 2000, true, false}, {"TANK3", 10000, false, true}, {"TANK4", 20000, false, false}};
    GameData* data = GameData::getInstance();
    data->getTotalShelles(); // the first read sets up the starting balance
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.stage);
        opened.clear();
        // The flags and the best time outlast a tank, so they are reset for each row. With no
        // older best time, this run's time must fill both of the last two result arguments.
        data->setChallengeModeTank1PassThrough(false);
        data->setChallengeModeTank3PassThrough(false);
        data->saveChallengeModeClearTankBestTime("", 0);
        auto* level = resumed<ChallengeLevelGameLayer>(GameTypeChallenge, c.stage, "0|0|0|123");
        data->saveTotalShelles(100);
        TopMenuPanel* bar = level->getTopMenuPanel();
        bar->setBeginMoney(1000000);
        level->petBlipSendSonarInfoToTopMenuPanel();
        // Read before the presses, because the fourth piece ends the run. The saved record starts
        // the count at 123, and the time spent in resumed() can only add to it.
        const std::string used = std::to_string(level->getChallengeUsedSeconds());
        ASSERT_GE(level->getChallengeUsedSeconds(), 123);
        // Four pieces cost at most 4 times 25000, plus any rises, far below the 1000000 set above.
        // Money cannot be the reason if the result screen fails to open.
        for (int piece = 0; piece < 4; ++piece)
            tapOn(bar->getItemButton(TopMenuItemTagEgg));
        harness.stepSeconds(0.5);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args, (scenes::Args{"2", std::to_string(c.reward), "", "0", "0", used, used}));
        EXPECT_EQ(data->getTotalShelles(), 100 + c.reward);
        EXPECT_EQ(data->getChallengeModeTank1PassThrough(), c.tank1Flag);
        EXPECT_EQ(data->getChallengeModeTank3PassThrough(), c.tank3Flag);
        // The playing tank is blanked once it is cleared, just as at the end of a time trial.
        EXPECT_EQ(data->getChallengeModeWhichPlayingTankConfig(), "");
    }
}

} // namespace
