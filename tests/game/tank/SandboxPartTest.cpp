// The sandbox's feeding and music part built alone on a plain layer: the food-need counts, what the
// feed button adds, the food strip, the tunes and their notes, the cookie fish's drops and the pizza text.
// The exotic food it adds belongs to the food part, tried here too.

#include "PartsTestSupport.h"

#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankSandbox.h"

#include "engine/base/Ref.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <map>

using engine::Vec2;

namespace {

// The school, the food part and the tank as the sandbox part sees them.
class FakeSandboxTank : public SandboxFishes, public SandboxLarder, public SandboxHost {
  public:
    // The array is indexed by VTFishNeedFoodType, with flakes at 0, so a test can set
    // needs[VTFishNeedFoodTypeStars] directly. The part sees a change only when it next counts.
    std::array<int, 9> countFoodNeeds() const override { return needs; }
    int getNormalCategoryFishCount(FishGeneralType kind) const override {
        // A kind missing from the map counts as zero, so a test fills in just the supply it cares
        // about.
        auto it = fishOfKind.find(kind);
        return it == fishOfKind.end() ? 0 : it->second;
    }
    bool isHasVisibleLargeBreederFishAtVirtuakTank() const override { return largeBreeder; }
    // The call is recorded but exoticInTank stays as it was. Adding food therefore does not raise
    // the supply here, and a test that needs a fuller tank must set the count itself.
    void addExoticFood(FoodType type, Vec2 at) override { exotic.push_back({type, at}); }
    int getExoticFoodCountBy(FoodType type) const override {
        auto it = exoticInTank.find(type);
        return it == exoticInTank.end() ? 0 : it->second;
    }
    // As with exotic food, the fish is noted without touching fishOfKind, so repeated feeding
    // still sees the old supply.
    void addSandboxFeederFish(FishGeneralType kind) override { added.push_back(kind); }
    engine::Node* makeFoodPicker(const std::vector<VTFishNeedFoodType>& types) override {
        // Keeping the list of kinds from each call lets a test check both how many strips were
        // asked for and what was offered in them.
        pickerTypes.push_back(types);
        engine::Node* strip = engine::Node::create();
        // The height matters: half of it, 30, enters the resting place that the strip test
        // expects.
        strip->setContentSize({181, 60});
        return strip;
    }
    // The bar runs from y 365 to 365 + 85 = 450 across a width of 800, so its centre is (400,
    // 407.5), where the strip's slide begins.
    engine::Rect sandboxTopBarBox() const override { return {0, 365, 800, 85}; }
    bool isGashInTank() const override { return gash; }
    bool isPregoInTank() const override { return prego; }

    std::array<int, 9> needs{};
    std::map<FishGeneralType, int> fishOfKind;
    std::map<FoodType, int> exoticInTank;
    bool largeBreeder = false, gash = false, prego = false;
    std::vector<FishGeneralType> added;
    std::vector<std::pair<FoodType, Vec2>> exotic;
    std::vector<std::vector<VTFishNeedFoodType>> pickerTypes;
};

// Builds the part with the fake tank filling three of its five needs and the shared ports the
// other two. Tests change the tank or the ports, have the part recount, then look at what the part
// asked of them.
class SandboxPartTest : public PartTest {
  protected:
    void SetUp() override {
        PartTest::SetUp();
        // The game type is set after the base set-up and before the part is built, so the part
        // meets the virtual tank's facts from its construction on.
        facts.gameType = GameTypeVirtualTank;
        part = std::make_unique<TankSandbox>(facts, TankSandbox::Needs{tank, ports, ports, tank, tank});
    }
    void addMonster(MonsterType type) {
        MonsterBaseSprite* monster = MonsterCreater::createFresh(type, DirectionLeft);
        // A fatal assertion in a helper returns from the helper alone. On a null monster nothing
        // is added and the calling test carries on to its own checks.
        ASSERT_NE(monster, nullptr);
        layer->addChild(monster);
        // The monster goes both on the layer and into the ports' list, so a test that clears
        // monsters has to undo both.
        ports.monsters.push_back(monster);
    }
    std::vector<int> counts() const {
        std::vector<int> out;
        // Starts at 1 to leave out flakes, so out[0] is kind 1 and out[7] is kind 8.
        for (int t = 1; t <= 8; ++t)
            out.push_back(part->needCountOf(VTFishNeedFoodType(t)));
        return out;
    }
    // Sprites showing the note, each counted once however many frames it stays.
    size_t notesSeen() {
        // Finds notes by frame name among the layer's present children. A note that comes and goes
        // between two calls is missed, so callers must look at least once in each note's time on
        // the layer.
        for (engine::Node* child : layer->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child);
                sprite && sprite->displayFrameName() == TankSandbox::kMusicNoteFrame &&
                std::none_of(seenNotes.begin(), seenNotes.end(),
                             [sprite](const auto& seen) { return seen.get() == sprite; }))
                seenNotes.emplace_back(sprite); // held, so no later note takes its address
        // This is the total seen since the test began, including notes that have already left the
        // layer.
        return seenNotes.size();
    }

    FakeSandboxTank tank;
    std::unique_ptr<TankSandbox> part;
    std::vector<engine::RefPtr<engine::Node>> seenNotes;
};

TEST_F(SandboxPartTest, NeedCountsFollowTheFishTheMonstersAndGash) {
    struct Case {
        const char* name;
        // A shorter list leaves the rest at zero: {0, 2} means two fish wanting kind 1 and nobody
        // wanting anything else.
        std::array<int, 9> needs; // flakes first
        std::vector<MonsterType> monsters;
        bool gash;
        std::vector<int> expected; // kinds 1 to 8
    };
    // A monster lifts each of kinds 1 to 3 to at least one, so guppies needed by two stay at 2. A
    // Gus does the same for kinds 6 and 7, but adds one to kind 5 if it is already needed: 2
    // becomes 3, and with two Gus 1 becomes 3. Gash adds one guppy after that floor: with a
    // Balrog, 0 becomes 1 and then 2. Were Gash counted first, the floor would leave it at 1.
    const Case cases[] = {
        {"several fish", {3, 2, 1, 0, 0, 0, 0, 0, 1}, {}, false, {2, 1, 0, 0, 0, 0, 0, 1}},
        {"nobody", {}, {}, false, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"a monster wants every feeder fish",
         {0, 2},
         {MonsterTypeSylvester},
         false,
         {2, 1, 1, 0, 0, 0, 0, 0}},
        {"a Gus wants chicken and pizza, not ice cream",
         {},
         {MonsterTypeGus},
         false,
         {1, 1, 1, 0, 0, 1, 1, 0}},
        {"a Gus raises ice cream someone needs",
         {0, 0, 0, 0, 0, 2, 3},
         {MonsterTypeGus},
         false,
         {1, 1, 1, 0, 3, 3, 1, 0}},
        {"two Gus raise it twice",
         {0, 0, 0, 0, 0, 1},
         {MonsterTypeGus, MonsterTypeGus},
         false,
         {1, 1, 1, 0, 3, 1, 1, 0}},
        {"Gash eats a guppy", {0, 2}, {}, true, {3, 0, 0, 0, 0, 0, 0, 0}},
        {"Gash over a monster's one", {}, {MonsterTypeBalrog}, true, {2, 1, 1, 0, 0, 0, 0, 0}},
    };
    // The cases share one part and one tank, so the monsters of the case before must leave the
    // layer and the list, or they would raise this case's counts too.
    for (const Case& c : cases) {
        for (MonsterBaseSprite* monster : ports.monsters)
            monster->removeFromParent();
        ports.monsters.clear();
        tank.needs = c.needs;
        tank.gash = c.gash;
        for (MonsterType type : c.monsters)
            addMonster(type);
        // New needs have no effect until this recount, which must come after the monsters and Gash
        // are in place.
        part->initVirtualTankEatEachFoodTypeFishCountMap();
        EXPECT_EQ(counts(), c.expected) << c.name;
        // The valid kinds are those with a count above zero, in rising order. In the first case
        // three fish want flakes, yet the list expected is kinds 1, 2 and 8.
        std::vector<VTFishNeedFoodType> valid;
        for (int t = 1; t <= 8; ++t)
            if (c.expected[size_t(t - 1)] > 0)
                valid.push_back(VTFishNeedFoodType(t));
        EXPECT_EQ(part->getVTValidFoodTypeVec(), valid) << c.name;
    }
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeFlakes), 0) << "flakes are never a valid kind";
}

TEST_F(SandboxPartTest, TheNeedMapIsCountedAtOnceThenAfterOneSecondAndEveryThirdOfASecondOn) {
    // The first count runs inside this call, while all needs are still zero. That is why the star
    // need set below does not show yet.
    part->startNeedMapTimer();
    EXPECT_TRUE(layer->isScheduled(TankSandbox::kNeedMapTimerKey));
    tank.needs[VTFishNeedFoodTypeStars] = 1;
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeStars), 0) << "counted before the change";
    // Stops just short of the one-second count; the next step of 0.1 s carries the clock to 1.05 s
    // and past it.
    harness.stepSeconds(0.95f);
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeStars), 0);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeStars), 1) << "at 1 s";
    tank.needs[VTFishNeedFoodTypeStars] = 2;
    // The clock is now at 1.30 s, before the next count due near 1.33 s, so the old 1 still
    // stands. The 0.1 s after it crosses that point.
    harness.stepSeconds(0.25f);
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeStars), 1);
    harness.stepSeconds(0.1f);
    EXPECT_EQ(part->needCountOf(VTFishNeedFoodTypeStars), 2) << "at 1.35 s";
}

TEST_F(SandboxPartTest, FeedingAddsOneOfAFoodOnlyWhileItsSupplyIsBelowTheNeed) {
    // Start height for what drops in from above, 30 under the top menu. The golden beetle is the
    // exception in the table, starting low at y 55.
    const float high = 450 - TOP_MENU_HEIGHT - 30;
    constexpr int kNoFish = -1, kNoCoin = -1, kNoFood = 0;
    struct Case {
        VTFishNeedFoodType type;
        int fish;   // the FishGeneralType added, or kNoFish
        int coin;   // the CoinType minted, or kNoCoin
        int exotic; // the FoodType added, or kNoFood
        float y;    // where a coin or exotic food starts
    };
    // Each row names exactly one result: a fish, a coin or an exotic food. The other two columns
    // hold their "none" value, and the loop checks that those lists stay empty.
    const Case cases[] = {
        {VTFishNeedFoodTypeGuppies, FishGeneralTypeGubi, kNoCoin, kNoFood, 0},
        {VTFishNeedFoodTypeCarnivores, FishGeneralTypeCarnivore, kNoCoin, kNoFood, 0},
        {VTFishNeedFoodTypeUltravores, FishGeneralTypeUltravore, kNoCoin, kNoFood, 0},
        {VTFishNeedFoodTypeBeetles, kNoFish, CoinTypeGoldenBeetle, kNoFood, 55},
        {VTFishNeedFoodTypeStars, kNoFish, CoinTypeStar, kNoFood, high},
        {VTFishNeedFoodTypeIceCream, kNoFish, kNoCoin, FoodTypeIceCream, high},
        {VTFishNeedFoodTypeChicken, kNoFish, kNoCoin, FoodTypeChicken, high},
        {VTFishNeedFoodTypePizza, kNoFish, kNoCoin, FoodTypePizza, high},
    };
    // The ports get bare pointers to the supply coins, so these references, declared outside the
    // loop, keep the coins alive for as long as the part may count them.
    std::vector<engine::RefPtr<Coin>> coins;
    for (const Case& c : cases) {
        // Assigns a fresh state into the same object, which the part from SetUp goes on using.
        // Everything the ports and the recorder kept from the last row is cleared as well.
        tank = FakeSandboxTank();
        ports.mintedCoins.clear();
        ports.mintedAt.clear();
        ports.coins.clear();
        recorder.clear();
        // A need of 2 against a supply of 0 leaves room, yet one call must add one item, not fill
        // the gap of two.
        tank.needs[c.type] = 2;
        part->initVirtualTankEatEachFoodTypeFishCountMap();

        part->addVTFishFoodByType(c.type);
        EXPECT_EQ(effectsPlayed("music/grow.mp3"), 1) << c.type;
        if (c.fish != kNoFish)
            EXPECT_EQ(tank.added, std::vector<FishGeneralType>{FishGeneralType(c.fish)}) << c.type;
        else
            EXPECT_TRUE(tank.added.empty()) << c.type;
        if (c.coin != kNoCoin) {
            ASSERT_EQ(ports.mintedCoins, std::vector<CoinType>{CoinType(c.coin)}) << c.type;
            EXPECT_FLOAT_EQ(ports.mintedAt[0].y, c.y) << c.type;
            // The x is checked as a range, 120 to 680, because it may vary within it; the height
            // is fixed for the kind and compared exactly.
            EXPECT_GE(ports.mintedAt[0].x, 120) << c.type;
            EXPECT_LE(ports.mintedAt[0].x, 800 - 120) << c.type;
        } else {
            EXPECT_TRUE(ports.mintedCoins.empty()) << c.type;
        }
        if (c.exotic != kNoFood) {
            ASSERT_EQ(tank.exotic.size(), 1u) << c.type;
            EXPECT_EQ(tank.exotic[0].first, FoodType(c.exotic)) << c.type;
            EXPECT_FLOAT_EQ(tank.exotic[0].second.y, c.y) << c.type;
        } else {
            EXPECT_TRUE(tank.exotic.empty()) << c.type;
        }

        // Supply up to the need: nothing more, not even the sound.
        if (c.fish != kNoFish)
            tank.fishOfKind[FishGeneralType(c.fish)] = 2;
        // Coins are counted from the ports' own list, so the supply is made of two real coins,
        // where fish and exotic food need just a number in the fake tank.
        if (c.coin != kNoCoin)
            for (int i = 0; i < 2; ++i) {
                coins.emplace_back(Coin::create(CoinType(c.coin), false, false));
                ports.coins.push_back(coins.back().get());
            }
        if (c.exotic != kNoFood)
            tank.exoticInTank[FoodType(c.exotic)] = 2;
        recorder.clear();
        part->addVTFishFoodByType(c.type);
        EXPECT_EQ(effectsPlayed("music/grow.mp3"), 0) << c.type;
        // The lists were not cleared after the first call, so a total of 1 is that first item. A 2
        // would mean the part had fed at supply 2, need 2.
        EXPECT_EQ(tank.added.size() + ports.mintedCoins.size() + tank.exotic.size(), 1u) << c.type;
    }
    recorder.clear();
    part->addVTFishFoodByType(VTFishNeedFoodTypeFlakes);
    EXPECT_EQ(effectsPlayed("music/grow.mp3"), 0) << "flakes are never added";
}

TEST_F(SandboxPartTest, FeedOpensOneStripForSeveralKindsAndAHideDuringTheSlideRemovesItOnce) {
    // The three outcomes of the button follow the number of valid kinds: none does nothing, one
    // feeds straight away, several open the strip.
    part->feedPressed();
    EXPECT_TRUE(tank.pickerTypes.empty() && tank.added.empty()) << "no need: nothing";

    tank.needs[VTFishNeedFoodTypeGuppies] = 1;
    part->initVirtualTankEatEachFoodTypeFishCountMap();
    part->feedPressed();
    EXPECT_EQ(tank.added, std::vector<FishGeneralType>{FishGeneralTypeGubi}) << "one kind: fed at once";
    EXPECT_EQ(part->getFoodPicker(), nullptr);

    // The guppy need of 1 is still set, so this makes two valid kinds and the button turns from
    // feeding to asking.
    tank.needs[VTFishNeedFoodTypeCarnivores] = 1;
    part->initVirtualTankEatEachFoodTypeFishCountMap();
    part->feedPressed();
    engine::Node* strip = part->getFoodPicker();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(tank.pickerTypes.size(), 1u);
    EXPECT_EQ(tank.pickerTypes[0],
              (std::vector<VTFishNeedFoodType>{VTFishNeedFoodTypeGuppies, VTFishNeedFoodTypeCarnivores}));
    EXPECT_EQ(strip->getParent(), layer);
    EXPECT_EQ(strip->getLocalZOrder(), TankSandbox::kPickerZ);
    EXPECT_EQ(strip->getPosition(), Vec2(400, 365 + 85 / 2.0f)) << "starts at the bar";
    // Long enough for the slide to end. The resting height is the bar's lower edge less half the
    // strip's height, plus 10: 365 - 30 + 10 = 345.
    harness.stepSeconds(0.3f);
    EXPECT_EQ(strip->getPosition(), Vec2(400, 365 - 30 + 10)) << "below the bar's box";

    part->feedPressed();
    EXPECT_EQ(tank.pickerTypes.size(), 1u) << "a second feed opens no second strip";
    part->addVTFishFoodByType(VTFishNeedFoodTypeCarnivores);
    EXPECT_EQ(part->getFoodPicker(), strip) << "choosing a food leaves it open";

    // The hide takes the strip off the layer, which could free it. This reference keeps the later
    // getParent checks valid.
    engine::RefPtr<engine::Node> held(strip);
    part->hideVTMultiFoodPickerPanelAnimated();
    EXPECT_EQ(part->getFoodPicker(), nullptr) << "cleared when the hide starts";
    // The second hide finds no picker, so it must neither fail nor disturb the slide already
    // running, which still removes the strip within 0.15 s.
    part->hideVTMultiFoodPickerPanelAnimated();
    harness.stepSeconds(0.05f);
    EXPECT_EQ(strip->getParent(), layer) << "still sliding";
    harness.stepSeconds(0.1f);
    EXPECT_EQ(strip->getParent(), nullptr);
    part->feedPressed();
    EXPECT_EQ(tank.pickerTypes.size(), 2u) << "a new strip once the old one is gone";
}

TEST_F(SandboxPartTest, ATuneShowsANoteEachSecondOfItsLengthAndLeavingStopsEveryTuneStarted) {
    // The pairs sit on both edges of the rule: 2 and 122 seconds give one note less than their
    // length, while 1 and 123 fall outside and give six, as 0 and 130 do.
    for (const auto& [seconds, notes] :
         std::vector<std::pair<int, int>>{{11, 10}, {130, 6}, {2, 1}, {122, 121}, {123, 6}, {1, 6}, {0, 6}})
        EXPECT_EQ(TankSandbox::notesOf(seconds), notes) << seconds << " s";
    const auto& table = TankSandbox::tunes();
    // The strict comparison also rules out the same file name appearing twice in a row.
    for (size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(std::string(table[i - 1].file), std::string(table[i].file)) << "sorted by name";

    engine::Sprite* fish = engine::Sprite::create();
    layer->addChild(fish);
    fish->setPosition(300, 200);
    std::string name;
    int seconds = 0;
    // Seeding alike before both calls makes the tune started below the one just drawn, so its name
    // and length are known. This relies on starting a tune using the generator in the same way as
    // the draw here.
    engine::Random::instance().seed(11);
    ASSERT_TRUE(part->getRandomMidFileInfo(name, seconds));
    engine::Random::instance().seed(11);
    part->startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish);
    EXPECT_EQ(recorder.playedEffects().back(), "music/mid/" + name);
    harness.stepSeconds(0.95f);
    EXPECT_EQ(notesSeen(), 0u) << "the first note a second in";
    // Looks once per second because a note stays only about that long. The loop runs two seconds
    // past the tune's length, so a surplus note would be counted as well.
    for (int second = 1; second <= seconds + 2; ++second) {
        harness.stepSeconds(1.0f);
        notesSeen();
    }
    EXPECT_EQ(notesSeen(), size_t(TankSandbox::notesOf(seconds))) << name;
    ASSERT_FALSE(seenNotes.empty());
    EXPECT_EQ(seenNotes.front()->getParent(), nullptr) << "each note leaves after its second";

    // Two tunes overlap; leaving stops both.
    part->startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish);
    part->startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish);
    // The first tune's id is still listed though its notes are over, so the two new ones make
    // three.
    ASSERT_EQ(part->playingTunes().size(), 3u);
    // Copied before the stop, since stopping empties the part's list. The comparison below also
    // requires the stops to come in this same order.
    const std::vector<unsigned> ids = part->playingTunes();
    part->stopAllTunes();
    std::vector<unsigned> stopped;
    for (const auto& call : recorder.callsOf("stopEffect"))
        stopped.push_back(call.id);
    EXPECT_EQ(stopped, ids);
    EXPECT_TRUE(part->playingTunes().empty());

    // A fish gone before its tune ends shows no more notes.
    part->startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish);
    // Taken before the fish leaves, as the baseline. Three seconds would otherwise be enough for
    // the first note, due after one.
    const size_t before = notesSeen();
    fish->removeFromParent();
    harness.stepSeconds(3);
    EXPECT_EQ(notesSeen(), before);
}

TEST_F(SandboxPartTest, TheCookieFishFlashesAndEachDropLandsOnItsOwnTimer) {
    // Beetles are the one valid kind, which fixes what the fish drops. A need of 2 leaves room for
    // the second drop even if the first counts as supply.
    tank.needs[VTFishNeedFoodTypeBeetles] = 2;
    part->initVirtualTankEatEachFoodTypeFishCountMap();
    GubiFish* cookie = guppyAt({300, 200});
    layer->addChild(cookie);
    SpriteWithHue* look = cookie->getFishSprite();

    part->cookieFishCanDropFishFood(cookie);
    // Inside the first flash at 0.05 s; at 0.20 s the hue is back to 0. Both moments must be hit,
    // as the colour goes on and off.
    harness.stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(look->getHue(), TankSandbox::kCookieHue);
    harness.stepSeconds(0.15f);
    EXPECT_FLOAT_EQ(look->getHue(), 0);
    harness.stepSeconds(0.8f);
    part->cookieFishCanDropFishFood(cookie); // 1 s after the first
    // The first drop has landed by now. A second call that restarted a shared timer would have put
    // it off, and this check would find no beetle.
    harness.stepSeconds(0.35f);              // 1.35 s after the first
    EXPECT_EQ(ports.mintedCoins, std::vector<CoinType>{CoinTypeGoldenBeetle});
    harness.stepSeconds(1.0f);
    EXPECT_EQ(ports.mintedCoins, (std::vector<CoinType>{CoinTypeGoldenBeetle, CoinTypeGoldenBeetle}))
        << "the second drop keeps its own timer";
    EXPECT_FLOAT_EQ(look->getHue(), 0) << "three flashes, then its own colour";
}

TEST_F(SandboxPartTest, TheCookieFishLeavesGuppiesToPregoAndALargeBreeder) {
    tank.needs[VTFishNeedFoodTypeGuppies] = 3;
    // Round 0 has neither fish, round 1 Prego, round 2 a large breeder. The need of 3 is the same
    // in all of them, so the empty result in the last two comes from those fish.
    for (int i = 0; i < 3; ++i) {
        tank.prego = i == 1;
        tank.largeBreeder = i == 2;
        tank.added.clear();
        part->initVirtualTankEatEachFoodTypeFishCountMap();
        // A null fish is allowed: there is nothing to flash, but the drop still goes ahead in
        // round 0.
        part->cookieFishCanDropFishFood(nullptr);
        harness.stepSeconds(1.4f);
        EXPECT_EQ(tank.added.size(), i == 0 ? 1u : 0u) << "case " << i;
    }
}

TEST_F(SandboxPartTest, ThePizzaTextRisesWithLineBreaksAndLeaves) {
    part->showNotEatPizzaTextAnimated({300, 200});
    engine::Label* text = nullptr;
    // Labels are told apart by type alone, and the last one on the layer is taken.
    for (engine::Node* child : layer->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            text = label;
    ASSERT_NE(text, nullptr);
    // The pair "@#" in the text marks a line break and must be gone once the text is shown.
    EXPECT_EQ(text->getString().find("@#"), std::string::npos);
    EXPECT_EQ(text->getLocalZOrder(), TankSandbox::kEffectZ);
    // Keeps the label alive for the last check, after its animation has removed it from the layer.
    engine::RefPtr<engine::Node> held(text);
    harness.stepSeconds(1);
    // It has risen 55 from its start at y 200 and is still fully opaque; by 2.05 s it is gone.
    EXPECT_NEAR(text->getPositionY(), 255, 2);
    EXPECT_EQ(text->getOpacity(), 255);
    harness.stepSeconds(1.05f);
    EXPECT_EQ(text->getParent(), nullptr);
}

TEST_F(PartTest, ExoticFoodFallsToTheFloorFadesAndOnlyTheThreeKindsAreAdded) {
    TankFood food(facts, ports);
    ASSERT_TRUE(food.build());
    // An ordinary food type is turned away without an entry, so the list is still empty when the
    // chicken arrives.
    food.addExoticFood(FoodTypeSmall, {300, 300});
    EXPECT_TRUE(food.exoticFoods().empty());
    food.addExoticFood(FoodTypeChicken, {300, 300});
    ASSERT_EQ(food.exoticFoods().size(), 1u);
    ExoticFood* chicken = food.exoticFoods().items()[0];
    EXPECT_EQ(chicken->getParent(), layer);
    EXPECT_EQ(chicken->getLocalZOrder(), TankFood::kExoticFoodZ);
    EXPECT_EQ(food.getExoticFoodCountBy(FoodTypeChicken), 1);
    EXPECT_EQ(food.getExoticFoodCountBy(FoodTypePizza), 0);
    // The food comes to rest with its centre half its own height plus 6 above the bottom of the
    // tank.
    const float floor = chicken->getContentSize().height / 2 + 6;
    // The fall has constant speed, so distance over speed gives its time; the extra 0.05 s covers
    // the last frame. Landing alone does not make it removable, the fade after it does.
    harness.stepSeconds((300 - floor) / TankFood::kExoticFallSpeed + 0.05f);
    EXPECT_FLOAT_EQ(chicken->getPositionY(), floor);
    EXPECT_FALSE(chicken->isCanRemove);
    harness.stepSeconds(0.3f);
    EXPECT_TRUE(chicken->isCanRemove);
    // Once removable it no longer counts as supply, so the feed button may add another.
    EXPECT_EQ(food.getExoticFoodCountBy(FoodTypeChicken), 0);
}

TEST_F(PartTest, TheSchoolCountsAGuppyWithFourNeedsAsNeedingFlakesOnly) {
    TipLine tip(facts);
    FishSchool school(facts, FishSchool::Needs{ports, ports, ports, ports, ports, ports, tip, &fishDelegate,
                                               nullptr, nullptr, nullptr});
    GubiFish* picky = guppyAt({200, 200});
    // Four needs push this guppy into the flakes-only group, while the second guppy, with two, is
    // still counted for its own foods.
    for (VTFishNeedFoodType t : {VTFishNeedFoodTypeGuppies, VTFishNeedFoodTypeCarnivores,
                                 VTFishNeedFoodTypeStars, VTFishNeedFoodTypePizza})
        picky->addFishNeedFoodType(t);
    GubiFish* plain = guppyAt({300, 200});
    plain->addFishNeedFoodType(VTFishNeedFoodTypeStars);
    plain->addFishNeedFoodType(VTFishNeedFoodTypePizza);
    school.addGuppy(picky);
    // Index 0 holds both guppies; 7 and 8 are pizza and stars, from the plain one. Had the picky
    // one counted, both would be 2 and guppies and carnivores 1.
    school.addGuppy(plain);
    // Every guppy eats flakes; the picky one counts for nothing else.
    EXPECT_EQ(school.countFoodNeeds(), (std::array<int, 9>{2, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_FALSE(school.isHasVisibleLargeBreederFishAtVirtuakTank());
}

} // namespace
