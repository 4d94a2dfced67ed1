/*
 * Runs TankPets against a fake host that answers from plain fields and records the calls it
 * receives, so that a test can set up a tank by assigning members and read the effects back. Pets
 * are made from text records in GameData, shown as picked pets or as Presto's shape, moved by
 * stepping frames, and saved to records again. TankPets reads the host when it acts, so a field
 * changed between two calls takes effect at the next one. A resume is played by removing the old
 * nodes, building a new TankPets over the same layer and stored records, restoring the shape first
 * and then showing the picked pets. The last fixture adds monsters and runs the fighters'
 * per-frame steps.
 */
#include "game/creatures/PetTestSupport.h"

#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/monsters/Sylvester.h"
#include "game/creatures/pets/Amp.h"
#include "game/creatures/pets/Clyde.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Presto.h"
#include "game/creatures/pets/Rufus.h"
#include "game/creatures/pets/Snail.h"
#include "game/creatures/pets/Vert.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/PrestoChangePickerSprite.h"
#include "game/tank/parts/TankPets.h"

#include "engine/platform/SettingsStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;
using records::PetKind;

namespace {

// A tank with only what pets ask of it, recording what they ask for.
class FakeTank : public TankPetsHost {
  public:
    engine::Node* petLayer() override { return layer; }
    GameType petGameType() const override { return gameType; }
    bool petTankIsFinalBoss() const override { return finalBoss; }
    int petTankNumber() const override { return tank; }
    const std::vector<Coin*>& petCoins() const override { return coins; }
    const std::vector<Shell*>& petShells() const override { return shells; }
    // The position is ignored: whatever food a test has set counts as the nearest, however far
    // away it lies.
    BaseFoodSprite* petNearestNormalFood(Vec2) const override { return food; }
    // A flag of its own, not derived from monsterList, so a test that adds a monster has to set
    // both, as visitor() does.
    bool petMonstersPresent() const override { return monsters; }
    const std::vector<MonsterBaseSprite*>& petMonsters() const override { return monsterList; }
    GubiFish* petNearestGubiFish(Vec2) const override { return guppy; }
    // The whole history is kept, not just the last state, so that a test can also see a repeated
    // or surplus call.
    void petSetCollectablesSlow(bool slow) override { slowCalls.push_back(slow); }
    // The parameter hides the member of the same name, so this-> is needed for the sum to reach
    // the field.
    void petAddMoneyAnimated(int money) override { this->money += money; }
    void petSandboxShellsChanged() override { ++shellRefreshes; }
    void petShowBubblesAt(Vec2 at, int count) override { bubbles.push_back({at, count}); }
    void petShowTip(const std::string& text) override { tips.push_back(text); }
    void petHideMonsterCrosshairs() override { ++crosshairHides; }
    void petShowBlood(Vec2) override { ++blood; }
    PetDelegates petDropDelegates() override { return drops; }
    const std::vector<GubiFish*>& petGuppies() const override { return guppies; }
    const std::vector<BaseSpecialFish*>& petSpecialFishes() const override { return specialFishes; }
    std::vector<BaseFish*> petDeadFishes() const override { return {}; }
    // No food manager exists here, so a test can't exercise pet behaviour that needs one through
    // this host.
    FoodManager* petFoodManager() const override { return nullptr; }
    int petCountOfNeed(VTFishNeedFoodType) const override { return 0; }
    int petPlainGuppyCount() const override { return 0; }
    void petAddBornGuppy(GubiFish*, int) override {}
    void petShowHungryMarksAndBloodBars(bool show) override { markCalls.push_back(show); }
    const std::vector<Ball*>& petBalls() const override { return balls; }
    const std::vector<Missile*>& petMissiles() const override { return missiles; }
    const std::vector<EnergyBall*>& petEnergyBalls() const override { return energyBalls; }
    void petThrowBall(int, Vec2, bool, BaseSprite*, BallTargetType) override { ++throws; }
    void petShowMusicNoteAt(Vec2) override {}

    // Not owned: SetUp() creates the layer and the scene holds it. It must be set before a pet is
    // shown, since pets are added to it.
    engine::Node* layer = nullptr;
    GameType gameType = GameTypeAdventure;
    bool finalBoss = false;
    int tank = 1;
    bool monsters = false;
    std::vector<Coin*> coins;
    std::vector<Shell*> shells;
    BaseFoodSprite* food = nullptr;
    std::vector<MonsterBaseSprite*> monsterList;
    GubiFish* guppy = nullptr;
    std::vector<GubiFish*> guppies;
    std::vector<BaseSpecialFish*> specialFishes;
    std::vector<bool> markCalls;
    std::vector<Ball*> balls;
    std::vector<Missile*> missiles;
    std::vector<EnergyBall*> energyBalls;
    int throws = 0;
    PetDelegates drops;
    // One entry per call, in order: {true, false} means the collectables were slowed and then
    // released.
    std::vector<bool> slowCalls;
    int money = 0, shellRefreshes = 0, crosshairHides = 0, blood = 0;
    std::vector<std::pair<Vec2, int>> bubbles;
    std::vector<std::string> tips;
};

} // namespace

class TankPetsTest : public PetTest {
  protected:
    void SetUp() override {
        PetTest::SetUp();
        // The store is switched to memory before any record is saved, and opened anew in
        // TearDown(), so the tests' records stay out of the saved settings.
        engine::SettingsStore::instance().openInMemory();
        tank.layer = engine::Layer::create();
        scene->addChild(tank.layer);
        tank.drops = delegate.all();
        // Comes last, when the layer and the drop delegates of the host are in place.
        pets = std::make_unique<TankPets>(tank);
    }
    void TearDown() override {
        // TankPets goes before the base class tears down the scene, because it works on pets that
        // live in that scene's layer.
        pets.reset();
        engine::SettingsStore::instance().openInMemory();
        PetTest::TearDown();
    }
    GameData& data() { return *GameData::getInstance(); }
    Coin* coinAt(Vec2 at) {
        Coin* coin = Coin::create(CoinTypeSilver, false, false);
        // A coin needs both the layer, which keeps the node alive, and the host's list, through
        // which pets find it. The list holds plain pointers, so an entry must be taken out before
        // its node is freed if pets are to look again.
        tank.layer->addChild(coin);
        coin->setPosition(at);
        tank.coins.push_back(coin);
        return coin;
    }
    Shell* shellAt(Vec2 at) {
        Shell* shell = Shell::create(ShellTypeWhite, true, false);
        tank.layer->addChild(shell);
        shell->setPosition(at);
        tank.shells.push_back(shell);
        return shell;
    }
    // Presto picked in the tank's mode and shown; the hatched list holds these names.
    BasePet* showPresto(const std::string& hatched = "Presdo|Vert|Seymour|Snail|Niko|Amp") {
        // Both records must be stored before the pets are shown, because showing reads them. They
        // go under the adventure key, so the helper works while tank.gameType is
        // GameTypeAdventure. The stored name of Presto is spelled "Presdo".
        data().saveHatchedPetConfig(hatched);
        data().saveAdventureModePickedPetsConfig("Presdo");
        pets->showPetsFromPickedConfig();
        return pets->picked(PetKind::Presto);
    }
    // Counts nodes in the layer, not entries in TankPets, so a pet that TankPets has let go of but
    // not removed still shows up. Hidden pets and Presto's shapes count as well.
    size_t petsInLayer(const std::string& name) const {
        size_t n = 0;
        for (engine::Node* child : tank.layer->getChildren())
            if (auto* pet = dynamic_cast<BasePet*>(child))
                n += pet->getPetName() == name;
        return n;
    }

    // Declared before pets, since members are destroyed in reverse order and TankPets must not
    // outlive the host it refers to.
    FakeTank tank;
    std::unique_ptr<TankPets> pets;
};

// ---- Records.

struct RecordCase {
    PetKind kind;
    const char* record;
};

// Instantiated twice below, for the peaceful pets and for the fighters, with one test body for
// both.
class PetRecordRoundTrip : public TankPetsTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(PetRecordRoundTrip, APetMadeFromItsRecordWritesTheSameRecordBack) {
    const RecordCase& c = GetParam();
    BasePet* pet = pets->createPet(c.kind, c.record);
    ASSERT_NE(pet, nullptr);
    pet->stopAllActions();
    // The comparison is of text, so each seed must already be in the form its pet writes: Clyde's
    // place has two decimals, as in 220.00,130.25, while Rufus stores a single number with six,
    // 250.000000.
    EXPECT_EQ(pets->recordOf(c.kind, pet), c.record);
}

// The test names are built from the number of the kind. GoogleTest needs them unique within an
// instantiation, so a second record for a kind listed here would need another naming.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PetRecordRoundTrip,
    ::testing::Values(
        RecordCase{PetKind::Snail, "412.50,40.00|0"}, RecordCase{PetKind::Niko, "17"},
        RecordCase{PetKind::Clyde, "220.00,130.25"}, RecordCase{PetKind::Vert, "300.00,200.00|1|4"},
        RecordCase{PetKind::Seymour, "10.00,20.00|0"}, RecordCase{PetKind::Shrapnel, "640.00,310.00|1|14"},
        RecordCase{PetKind::Presto, "0|300.00,200.00|1"},
        RecordCase{PetKind::Brinkley, "99.00,98.00|0|31|10|2|0"},
        RecordCase{PetKind::Nostradamus, "500.00,250.00|1|6"}, RecordCase{PetKind::Zorf, "120.00,200.00|1|7"},
        RecordCase{PetKind::Meryl, "300.00,150.00|0|21"}, RecordCase{PetKind::Prego, "200.00,180.00|1|0|12"},
        RecordCase{PetKind::Nimbus, "333.00,42.00|0"}, RecordCase{PetKind::Rhubarb, "250.00,47.00"},
        RecordCase{PetKind::Wadsworth, "410.00,220.00|1"}, RecordCase{PetKind::Gumbo, "150.00,260.00|0|1"},
        RecordCase{PetKind::Angie, "90.00,300.00|1"}, RecordCase{PetKind::Blip, "500.00,210.00|0|1"}),
    [](const auto& info) { return std::to_string(int(info.param.kind)); });

// The pets that fight monsters; a Walter asleep 2 s in with 14 punches, an Amp at level 2 and 57 ticks.
const RecordCase kFighterRecords[] = {
    {PetKind::Itchy, "300.00,200.00|0"},
    {PetKind::Gash, "120.50,80.00|1|1|17|0"},
    {PetKind::Rufus, "250.000000"},
    {PetKind::Stanley, "410.00,220.00|1"},
    {PetKind::Walter, "330.00,190.00|0|1|14|2.000000"},
    {PetKind::Amp, "500.00,260.00|1|2|57"},
};

// The fighters' records are kept in one array because the shape round trip and the mutation test
// use them too.
INSTANTIATE_TEST_SUITE_P(Fighters, PetRecordRoundTrip, ::testing::ValuesIn(kFighterRecords),
                         [](const auto& info) { return std::to_string(int(info.param.kind)); });

class PrestoMadeRoundTrip : public TankPetsTest, public ::testing::WithParamInterface<RecordCase> {};

// Saved as the shapeshifter's shape and resumed: the shape's own record reads and writes back the same.
TEST_P(PrestoMadeRoundTrip, AShapeResumedFromItsRecordSavesTheSameRecord) {
    const RecordCase& c = GetParam();
    // The table entry holds pointers to GameData member functions, which is why the records are
    // read and written through data().*; each kind thus reaches its own key without a switch here.
    const TankPets::Kind& kind = TankPets::kindOf(c.kind);
    // Presto has to be among the picked pets for its shape to be restored.
    data().saveAdventureModePickedPetsConfig("Presdo");
    (data().*kind.writeShapeRecord)(c.record, GameTypeAdventure);
    // The current shape is stored as its name and its recharge in percent; 100 means it is fully
    // recharged.
    data().saveCurrentPetOfPrestoChangeBaseConfigData(std::string(kind.name) + "|100.000000",
                                                      GameTypeAdventure);
    // Restoring comes before showing: this call makes the shape from the stored records, and the
    // pass over the picked pets then finds that Presto is in a shape.
    pets->initThePetThatChangeFromPrestoFromLocal();
    pets->showPetsFromPickedConfig();
    BasePet* shape = pets->madeByPresto(c.kind);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(pets->getCurrentPrestoShape(), shape);
    EXPECT_TRUE(shape->getIsPrestoForm());
    shape->stopAllActions();
    (data().*kind.writeShapeRecord)("", GameTypeAdventure);
    // The shape's record was blanked just above, so what is read back next can only have been
    // written by this save.
    pets->saveThePetThatChangeFromPrestoConfigData();
    EXPECT_EQ((data().*kind.readShapeRecord)(GameTypeAdventure), c.record);
    // The cast is null for the other fighters, so this check applies to the Amp case alone.
    if (auto* amp = dynamic_cast<Amp*>(shape)) {
        EXPECT_FALSE(amp->isAmpTouchEnabled()) << "a shape takes taps through the base's detection";
    }
}

INSTANTIATE_TEST_SUITE_P(Fighters, PrestoMadeRoundTrip, ::testing::ValuesIn(kFighterRecords),
                         [](const auto& info) { return std::to_string(int(info.param.kind)); });

TEST_F(TankPetsTest, EmptyShortOrDamagedRecordsGiveTheDefaults) {
    // A record is taken whole or not at all: "12.00|1" has a readable number and a direction but
    // lacks the second coordinate, and Snail still gets its default place and direction rather
    // than a mixture.
    for (const char* record : {"", "|", "abc", "1,2", "12.00|1"}) {
        BasePet* snail = pets->createPet(PetKind::Snail, record);
        ASSERT_NE(snail, nullptr) << record;
        // The default place is 500,40: half of the 800 wide tank plus 100, on the floor.
        EXPECT_EQ(snail->getPosition(), (Vec2{800 / 2 + 100, 40})) << record;
        EXPECT_EQ(static_cast<Snail*>(snail)->getTheDirection(), DirectionLeft) << record;
        snail->removeFromParent();
    }
    BasePet* brinkley = pets->createPet(PetKind::Brinkley, "");
    // These values follow the place and the direction in the record; the last one, 1, is the
    // hunger that HungryBrinkley's record further down also carries in its last field.
    EXPECT_EQ(PetCreater::save(*brinkley).values, (std::vector<int>{0, 0, 0, 1})) << "hungry by default";
    BasePet* vert = pets->createPet(PetKind::Vert, "");
    EXPECT_EQ(static_cast<Vert*>(vert)->getDirection(), DirectionLeft);
    // Vert's default place is checked as a range across the tank, not as one exact point.
    EXPECT_GE(vert->getPositionX(), 100);
    EXPECT_LE(vert->getPositionX(), 700);
}

TEST_F(TankPetsTest, APrestoRecordWithVisibleZeroMakesItHiddenAtItsPlaceFacingLeft) {
    // The fields are visibility, place and direction; for Presto a direction of 1 reads as left.
    data().savePetPrestoConfig("0|300.00,200.00|1", GameTypeAdventure);
    // Shown by name, Presto keeps the stored visibility of 0. The test with unusable shape records
    // further down starts from this same record and expects Presto to be visible, because there
    // the restore step has run first.
    pets->showPetByName(PET_PRESDO_NAME);
    BasePet* presto = pets->picked(PetKind::Presto);
    ASSERT_NE(presto, nullptr);
    EXPECT_FALSE(presto->isVisible());
    EXPECT_EQ(presto->getPosition(), (Vec2{300, 200}));
    EXPECT_EQ(static_cast<Presto*>(presto)->getDirection(), DirectionLeft);
    EXPECT_TRUE(presto->isTouchEnabled());
}

TEST_F(TankPetsTest, MutatedRecordsNeverCrashAndEitherReadOrGiveDefaults) {
    std::vector<std::string> seeds = {"412.50,40.00|0",          "17",
                                      "300.00,200.00|1|4",       "0|300.00,200.00|1",
                                      "99.00,98.00|0|31|10|2|0", "640.00,310.00|1|14"};
    // Seeds and kinds are drawn independently, so a pet is also given records written for another
    // kind, such as Walter's five fields for Niko, which expects a single count.
    std::vector<PetKind> kinds = {PetKind::Snail,  PetKind::Niko,     PetKind::Clyde,
                                  PetKind::Vert,   PetKind::Seymour,  PetKind::Shrapnel,
                                  PetKind::Presto, PetKind::Brinkley, PetKind::Nostradamus};
    for (const RecordCase& c : kFighterRecords) {
        seeds.push_back(c.record);
        kinds.push_back(c.kind);
    }
    engine::Random& random = engine::Random::instance();
    // Digits, separators, a minus, an exponent letter and a space: characters that can turn a
    // number or a field into something almost valid.
    const std::string alphabet = "0123456789.,|-e ";
    for (int round = 0; round < 800; ++round) {
        std::string text = seeds[random.uniform(uint32_t(seeds.size()))];
        // One to three edits, as uniform(3) yields 0, 1 or 2; the same range picks the kind of
        // edit in the switch.
        for (int edits = 1 + int(random.uniform(3)); edits > 0; --edits) {
            // An empty text, which an earlier edit can leave, has no index to draw, so the
            // position is fixed at 0 and the draw is skipped.
            size_t at = text.empty() ? 0 : random.uniform(uint32_t(text.size()));
            switch (random.uniform(3)) {
            case 0:
                if (!text.empty())
                    text.erase(at, 1);
                break;
            case 1:
                text.insert(at, 1, alphabet[random.uniform(uint32_t(alphabet.size()))]);
                break;
            default:
                // Cuts the text off before position at: "412.50,40.00|0" with at = 7 leaves
                // "412.50,", and at = 0 leaves an empty record.
                text = text.substr(0, at);
            }
        }
        PetKind kind = kinds[random.uniform(uint32_t(kinds.size()))];
        BasePet* pet = pets->createPet(kind, text);
        ASSERT_NE(pet, nullptr) << text;
        std::string written = pets->recordOf(kind, pet);
        BasePet* again = pets->createPet(kind, written);
        // The second writing is compared with the first and not with the mutated text, since a
        // damaged text is replaced by defaults. Whatever was written once must then survive
        // reading unchanged.
        EXPECT_EQ(pets->recordOf(kind, again), written) << "what reads is stable: " << text;
        // Both pets leave the layer each round; otherwise up to 1600 of them would pile up there.
        pet->removeFromParent();
        again->removeFromParent();
    }
}

TEST_F(TankPetsTest, TheTankSavesEveryPickedPetUnderItsModesKeyAndBlanksTheEmptyOnes) {
    // A record left from an earlier visit, for a pet that is not picked now; saveAll() has to
    // blank it instead of leaving it behind.
    data().savePetShrapnelConfig("1.00,1.00|1|3", GameTypeTimeTrial);
    tank.gameType = GameTypeTimeTrial;
    data().saveTimeTrialModePickedPetsConfig("Vert|Snail|Itchy|Nobody");
    pets->showPetsFromPickedConfig();
    ASSERT_NE(pets->picked(PetKind::Vert), nullptr);
    ASSERT_NE(pets->picked(PetKind::Itchy), nullptr);
    EXPECT_EQ(pets->getShownPets().size(), 3u) << "an unknown name shows nothing";
    pets->picked(PetKind::Itchy)->setVisible(false);
    pets->picked(PetKind::Vert)->setPosition(10, 20);
    // The drawing-order test's boxes: one per shown pet, where it stands in the tank.
    const std::vector<engine::Rect> boxes = pets->getShownPetBoxes();
    // Three pets are shown, but Itchy is hidden, so two boxes remain. getShownPets() above counts
    // hidden pets, the boxes do not.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const engine::Rect& r) {
        return r.containsPoint({10, 20});
    }));
    pets->picked(PetKind::Vert)->setVisible(false);
    EXPECT_EQ(pets->getShownPetBoxes().size(), 1u) << "a hidden pet stands nowhere";
    pets->picked(PetKind::Vert)->setVisible(true);
    pets->picked(PetKind::Itchy)->setVisible(true);
    pets->saveAll();
    EXPECT_EQ(data().getPetVertConfig(GameTypeTimeTrial), "10.00,20.00|1|0");
    // The same pet has one record per game mode, so a save in the time trial must leave the
    // adventure key empty.
    EXPECT_EQ(data().getPetVertConfig(GameTypeAdventure), "");
    EXPECT_EQ(data().getPetShrapnelConfig(GameTypeTimeTrial), "") << "no Shrapnel in this tank";
    // The picked list was Vert, Snail, Itchy; the saved one follows the fixed order of the slots
    // and so does not repeat the order of picking.
    EXPECT_EQ(data().getBossTankPetNameConfig(GameTypeTimeTrial), "Snail|Itchy|Vert") << "in slot order";
}

TEST_F(TankPetsTest, ANameListedTwiceShowsOnePet) {
    // Besides the repeats, the list holds an empty name between two separators and an unknown one,
    // and both are passed over without ending the pass.
    data().saveAdventureModePickedPetsConfig("Vert|Vert||Nobody|Vert");
    pets->showPetsFromPickedConfig();
    EXPECT_EQ(petsInLayer(PET_VERT_NAME), 1u);
    EXPECT_EQ(pets->getShownPets().size(), 1u);
}

TEST_F(TankPetsTest, NikoSitsOnItsTanksFloorSpotWithItsSavedCount) {
    struct Case {
        int tank;
        Vec2 spot;
    };
    // The spots are corners of Niko's frame, while a node's position here is its centre, so the
    // check adds half the frame's width and height. Tank 0 covers a number outside the four
    // listed.
    for (Case c : {Case{1, {103, 69}}, Case{2, {577, 89}}, Case{3, {507, 54}}, Case{4, {217, 53}},
                   Case{0, {146, 69}}}) {
        // A fresh TankPets per tank starts with no picked Niko. The tank number may be set after
        // it is built, since it is read when Niko is shown.
        pets = std::make_unique<TankPets>(tank);
        tank.tank = c.tank;
        data().savePetNikoConfig("12", GameTypeAdventure);
        pets->showPetByName(PET_NIKO_NAME);
        auto* niko = static_cast<Niko*>(pets->picked(PetKind::Niko));
        ASSERT_NE(niko, nullptr);
        EXPECT_EQ(niko->getPosition(), c.spot + (Vec2{kPetFrameSize.width / 2, kPetFrameSize.height / 2}));
        EXPECT_EQ(niko->getLocalZOrder(), 0);
        EXPECT_EQ(niko->getPearlCounter(), 12);
        // TankPets makes itself Niko's delegate, which is how a collected pearl is reported back
        // to it.
        EXPECT_EQ(niko->getDelegate(), pets.get());
        niko->removeFromParent();
    }
}

// ---- The tank's timers and steps for Snail and Clyde.

TEST_F(TankPetsTest, SnailHeadsForTheStrictlyNearerCoinAlongTheFloor) {
    // This pet is made straight from a record and is not a picked one, so the test steers it by
    // passing it to the move call.
    BasePet* snail = pets->createPet(PetKind::Snail, "400.00,40.00|1");
    coinAt({300, 200}); // 100 from Snail along x
    // The nearest coin is neither first nor last in the list, so taking either end of the list
    // would send Snail to the wrong place.
    coinAt({350, 200}); // 50
    coinAt({480, 200}); // 80
    pets->letPetSnailMoveToProperPosition(*snail);
    step(1.0);
    EXPECT_NEAR(snail->getPositionX(), 350, 1) << "the coin at 50";
    // The coins lie at a height of 200, but Snail moves along x alone and keeps its height of 40.
    EXPECT_EQ(snail->getPositionY(), 40);
}

TEST_F(TankPetsTest, WithNothingToCollectSnailKeepsWithinItsWidthOfTheWalls) {
    BasePet* snail = pets->createPet(PetKind::Snail, "400.00,40.00|1");
    // Steering is repeated 40 times, with 8 s of walking after each, so that the limits are
    // checked for many destinations and not just one.
    for (int i = 0; i < 40; ++i) {
        pets->letPetSnailMoveToProperPosition(*snail);
        step(8);
        EXPECT_GE(snail->getPositionX(), kPetFrameSize.width);
        EXPECT_LE(snail->getPositionX(), 800 - kPetFrameSize.width);
        EXPECT_EQ(snail->getPositionY(), 40);
    }
}

TEST_F(TankPetsTest, InTheSandboxClydeTakesShellsOnlyAndSnailBoth) {
    tank.gameType = GameTypeVirtualTank;
    data().savePetSnailConfig("400.00,40.00|1", GameTypeVirtualTank);
    data().savePetClydeConfig("100.00,300.00", GameTypeVirtualTank);
    data().saveVirtualTankPickedPetsConfig("Snail|Clyde");
    pets->showPetsFromPickedConfig();
    // With the timers stopped, the pets move and collect just when the test calls the step itself.
    pets->stopAllPetTimers();
    BasePet* clyde = pets->picked(PetKind::Clyde);
    ASSERT_NE(clyde, nullptr);
    // Placed exactly where Snail's record puts it; the shell after it lies where Clyde stands.
    Coin* coin = coinAt({400, 40});
    Shell* shell = shellAt({100, 300});
    Shell* underSnail = shellAt({405, 45});
    pets->letPetsCollectCoins();
    EXPECT_TRUE(coin->getIsCollected()) << "Snail takes the coin";
    EXPECT_TRUE(underSnail->getDidCollected()) << "and the shell";
    EXPECT_TRUE(shell->getDidCollected()) << "Clyde the shell";

    // The collected coin leaves the host's list so that the new one is the sole coin on offer; its
    // node stays in the layer.
    tank.coins.clear();
    Coin* under = coinAt({100, 300});
    pets->letPetsCollectCoins();
    EXPECT_FALSE(under->getIsCollected()) << "Clyde leaves coins in the sandbox";
    // The shell is 600 points to the right while the coin lies right under Clyde, so passing x =
    // 150 shows that the coin did not hold it.
    shellAt({700, 300});
    pets->letPetClydeMoveToProperPosition(*clyde);
    step(1);
    EXPECT_GT(clyde->getPositionX(), 150) << "Clyde heads for the shell";
}

TEST_F(TankPetsTest, TheTanksPetTimersRunOnTheirKeysAndStopWithTheTank) {
    data().saveAdventureModePickedPetsConfig("Snail|Clyde|Vert|Seymour|Shrapnel");
    pets->showPetsFromPickedConfig();
    // Timers are found by these strings, so their spelling must match the scheduling code exactly,
    // odd forms included.
    for (const char* key :
         {"ScheduleLetSnailMoveToCorrentPositionTimer", "scheduleLetPetClydeMoveToCorrectPositionTimer",
          "LetVertMoveToProperPositonTimerScheduleKey", "scheduleLetPetSeymourMoveToProperPosTimer"})
        EXPECT_TRUE(tank.layer->isScheduled(key)) << key;
    pets->stopAllPetTimers();
    EXPECT_FALSE(tank.layer->isScheduled("ScheduleLetSnailMoveToCorrentPositionTimer"));
    // No frame has been stepped since the pets were shown, so Snail has no walk under way that
    // could carry it on after the timers stop.
    Vec2 snailAt = pets->picked(PetKind::Snail)->getPosition();
    // Left of Snail, whose default place without a record is x = 500, so the first tick after the
    // restart must lower its x.
    coinAt({100, 300});
    step(3);
    EXPECT_EQ(pets->picked(PetKind::Snail)->getPosition(), snailAt) << "no tick while stopped";
    pets->startAllPetTimers();
    // Just past one interval of 0.5 s and well short of a second, so the movement comes from the
    // first tick after the restart.
    step(0.55);
    EXPECT_LT(pets->picked(PetKind::Snail)->getPositionX(), snailAt.x) << "the first tick after 0.5 s";
}

TEST_F(TankPetsTest, HungryBrinkleyStepsTowardTheFoodAndAFoodRightOnItIsEatenWithoutAStep) {
    // The last field is the hunger; at 1 Brinkley goes after food.
    data().savePetBrinkleyConfig("400.00,200.00|1|0|0|0|1", GameTypeAdventure);
    pets->showPetByName(PET_BRINKLEY_NAME);
    BasePet* brinkley = pets->picked(PetKind::Brinkley);
    ASSERT_NE(brinkley, nullptr);
    auto* food = new BaseFoodSprite();
    ASSERT_TRUE(food->init());
    // The layer becomes the owner by the next line; autorelease gives up the reference that new
    // created.
    food->autorelease();
    tank.layer->addChild(food);
    // The fake answers with this one food, and pets see it only through this field, not by being
    // in the layer.
    tank.food = food;
    food->setPosition(300, 200);
    pets->letPetsMoveBeforeBombs(1.0f / 60);
    // The move call and the frame step belong together: one frame of the tank is the pet's step
    // followed by the engine's.
    step(1.0 / 60);
    EXPECT_LT(brinkley->getPositionX(), 400) << "a step toward the food";
    EXPECT_GT(brinkley->getPositionX(), 397.5f) << "of under 2 points a frame";
    EXPECT_FALSE(food->isCanRemove);

    food->setPosition(brinkley->getPosition()); // no distance to divide by; inside the mouth
    Vec2 at = brinkley->getPosition();
    pets->letPetsMoveBeforeBombs(1.0f / 60);
    step(1.0 / 60);
    // Eating just marks the food, which is left for a sweep to take away, so the node can still be
    // read here.
    EXPECT_TRUE(food->isCanRemove);
    EXPECT_FALSE(std::isnan(brinkley->getPositionX()));
    EXPECT_EQ(brinkley->getPosition(), at);
}

// ---- Seymour, the monster flag, Nostradamus.

TEST_F(TankPetsTest, SeymourSlowsCollectablesAndALeftSeymourShapeWithoutAPickedOneMakesThemFast) {
    // Presto must be in the tank before the picker's answer can turn it into something.
    showPresto();
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_SEYMOUR_NAME);
    EXPECT_EQ(tank.slowCalls, (std::vector<bool>{true}));
    EXPECT_TRUE(pets->isSlowingPetInTank());
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    EXPECT_EQ(tank.slowCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(pets->isSlowingPetInTank());

    // Now a picked Seymour stands in the tank as well, so when the shape leaves there is still one
    // pet that slows the collectables.
    pets->showPetByName(PET_SEYMOUR_NAME);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_SEYMOUR_NAME);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    // The last call alone is compared here, which leaves open how often the host is told.
    EXPECT_EQ(tank.slowCalls.back(), true) << "a picked Seymour keeps them slow";
    EXPECT_TRUE(pets->isSlowingPetInTank());
}

TEST_F(TankPetsTest, TheMonsterFlagReachesPickedPetsAndTheShape) {
    showPresto();
    pets->showPetByName(PET_VERT_NAME);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_SHRAPNEL_NAME);
    // Set once everybody is present: the picked Presto and Vert, and Shrapnel as the shape. One
    // call has to reach both groups of pets.
    pets->setMonsterExistingForAllPet(true);
    for (BasePet* pet : pets->allPets())
        EXPECT_TRUE(pet->getMonsterExist()) << pet->getPetName();
}

TEST_F(TankPetsTest, ASneezeWithAPickedAndAShapedNostradamusSneezesTwiceWithBubblesAtBoth) {
    // The hatched list must contain the pet that Presto is to become, hence the list of its own.
    showPresto("Presdo|Nostradamus");
    pets->showPetByName(PET_NOSTRADAMUS_NAME);
    EXPECT_TRUE(pets->isPetNostradamusPresent());
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_NOSTRADAMUS_NAME);
    pets->startPetNostradamusSneezeAnimation();
    EXPECT_EQ(effectsEndingWith("sneeze.mp3"), 2);
    ASSERT_EQ(tank.bubbles.size(), 2u);
    // The first pet's bubble count varies from 4 to 6, so it is checked as a range; the second
    // always has to be 4.
    EXPECT_GE(tank.bubbles[0].second, 4);
    EXPECT_LE(tank.bubbles[0].second, 6);
    EXPECT_EQ(tank.bubbles[1].second, 4);
    // The sounds and bubbles come once per pet, but the crosshairs are hidden and the tip is shown
    // once for the whole sneeze.
    EXPECT_EQ(tank.crosshairHides, 1);
    ASSERT_EQ(tank.tips.size(), 1u);
    // 0.7 s is just short of the delay and 0.7 + 0.1 = 0.8 s just past it. Both pets together give
    // a single bubble sound.
    step(0.7);
    EXPECT_EQ(effectsEndingWith("bubble.mp3"), 0);
    step(0.1);
    EXPECT_EQ(effectsEndingWith("bubble.mp3"), 1) << "the bubble sound 0.75 s later";
}

TEST_F(TankPetsTest, APearlPaysTwoHundredFiftyInAPlayTankAndTenShellsInTheSandbox) {
    for (GameType type : {GameTypeAdventure, GameTypeVirtualTank}) {
        tank.gameType = type;
        tank.money = 0;
        // The total belongs to GameData and carries over from one round to the next, so the
        // payment is measured as a difference.
        long shells = data().getTotalShelles();
        pets = std::make_unique<TankPets>(tank);
        pets->showPetByName(PET_NIKO_NAME);
        pets->pearlOfPetNikoDidCollect(static_cast<Niko*>(pets->picked(PetKind::Niko)));
        // Nothing is paid after 0.3 s and everything after 0.4 s, which places the pearl's arrival
        // between the two.
        step(0.3);
        EXPECT_EQ(tank.money, 0) << "paid when the pearl reaches the counter";
        step(0.1);
        EXPECT_EQ(tank.money, type == GameTypeAdventure ? 250 : 0);
        EXPECT_EQ(data().getTotalShelles() - shells, type == GameTypeAdventure ? 0 : 10);
        // shellRefreshes is not reset between rounds; this works because the play tank comes first
        // and must leave it at 0.
        EXPECT_EQ(tank.shellRefreshes, type == GameTypeAdventure ? 0 : 1);
        pets->picked(PetKind::Niko)->removeFromParent();
    }
}

// ---- The final boss tank.

TEST_F(TankPetsTest, ABossRestartEmptiesTheShownListSoTheNextPassAndSaveSeeOnlyLivePets) {
    tank.finalBoss = true;
    data().saveHatchedPetConfig("Snail|Vert|Presdo|Brinkley|Walter");
    // The boss tank brings out the hatched pets, so no picked list is stored in this test.
    pets->showAllPetsOut();
    for (BasePet* pet : pets->getShownPets())
        EXPECT_TRUE(pet->getMonsterExist());
    EXPECT_FALSE(pets->picked(PetKind::Presto)->isTouchEnabled()) << "no shapeshift in the boss tank";
    pets->killPetByMonster(pets->picked(PetKind::Vert));
    pets->clearAllPetes();
    EXPECT_TRUE(pets->getShownPets().empty());
    // Lets the removed nodes really go. A pointer left over in the shown list would from here on
    // point to a freed pet, and the pass below would touch it.
    step(0.1); // the removed pets are freed
    pets->showAllPetsOut();
    for (BasePet* pet : pets->getShownPets()) // a drawing-order pass
        pet->setLocalZOrder(pet->getLocalZOrder());
    // The second showing brought out a new, living Vert, so it has to be killed again for the save
    // to leave it out.
    pets->killPetByMonster(pets->picked(PetKind::Vert));
    pets->saveAll();
    EXPECT_EQ(data().getBossTankPetNameConfig(GameTypeAdventure), "Snail|Presdo|Brinkley|Walter")
        << "the killed Vert stays out; the punching pet, never hunted, is kept last";
    // The picked slot still returns Vert after its death, so a weapon that was aimed at it can ask
    // about its target.
    EXPECT_TRUE(pets->isWeaponTargetPetDead(pets->picked(PetKind::Vert)));
    EXPECT_FALSE(pets->isWeaponTargetPetDead(pets->picked(PetKind::Snail)));
}

TEST_F(TankPetsTest, MonstersFindTheNearestLivePetAndKillWhatTheirBiteCovers) {
    tank.finalBoss = true;
    // With no living pet the answer is a point far outside the tank, not a null or a failure, so
    // callers must know it as a special value.
    EXPECT_EQ(pets->getNearestPetPositionForMonster({0, 0}), (Vec2{-1000, -1000})) << "no pet";
    data().savePetVertConfig("100.00,100.00|1|0", GameTypeAdventure);
    data().savePetShrapnelConfig("300.00,100.00|1|0", GameTypeAdventure);
    pets->showPetByName(PET_VERT_NAME);
    pets->showPetByName(PET_SHRAPNEL_NAME);
    // Without their timers and actions the pets stay where their records put them, so the places
    // below can be compared exactly.
    for (BasePet* pet : pets->allPets())
        pet->unscheduleAllCallbacks(), pet->stopAllActions();
    // From 250,90 Shrapnel is about 51 points away and Vert about 150.
    EXPECT_EQ(pets->getNearestPetPositionForMonster({250, 90}), (Vec2{300, 100}));
    // The region starts at 250,50 and is 100 wide and high, so it spans x 250 to 350 and y 50 to
    // 150: Shrapnel at 300,100 is inside, Vert at 100,100 is not.
    pets->petsKilledByMonsterAtRegion({{250, 50}, {100, 100}});
    EXPECT_TRUE(pets->picked(PetKind::Shrapnel)->getIsDead());
    EXPECT_FALSE(pets->picked(PetKind::Vert)->getIsDead());
    EXPECT_EQ(tank.blood, 2);
    // The same question as before the bite now gives the farther Vert, because a dead pet is no
    // longer a candidate.
    EXPECT_EQ(pets->getNearestPetPositionForMonster({250, 90}), (Vec2{100, 100}));
}

// ---- The shapeshift.

TEST_F(TankPetsTest, ALongTouchOnAShapeBeforeItRechargesBuzzesAndAfterSevenSecondsOpensThePicker) {
    BasePet* presto = showPresto();
    // Presto in its own form has nothing to recharge, so its first long touch opens the picker at
    // once.
    pets->petDidLongTouch(presto);
    ASSERT_NE(pets->getPicker(), nullptr);
    EXPECT_TRUE(pets->getPicker()->isVisible());
    EXPECT_EQ(pets->getPicker()->getLocalZOrder(), 110);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    EXPECT_FALSE(pets->getPicker()->isVisible());
    BasePet* shape = pets->getCurrentPrestoShape();
    ASSERT_NE(shape, nullptr);
    // 3 s is inside the recharge of 7 s and earns the buzzer; the later 4.1 s bring the total to
    // 7.1 s, just past it.
    step(3);
    pets->petDidLongTouch(shape);
    EXPECT_EQ(effectsEndingWith("BUZZER.mp3"), 1);
    EXPECT_FALSE(pets->getPicker()->isVisible());
    step(4.1);
    pets->petDidLongTouch(shape);
    EXPECT_TRUE(pets->getPicker()->isVisible());
    // Still the one buzz from the early touch: a successful one adds none.
    EXPECT_EQ(effectsEndingWith("BUZZER.mp3"), 1);
}

TEST_F(TankPetsTest, ChoosingTheCurrentShapePrestoItselfOrAPetThatCannotBeMadeChangesNothing) {
    BasePet* presto = showPresto();
    struct Case {
        const char* before; // the shape first taken, or null
        const char* choice;
    };
    // Covers Presto chosen while it is Presto, the current shape chosen again, and names that
    // cannot be made, both with and without a shape in place.
    for (Case c : {Case{nullptr, PET_PRESDO_NAME}, Case{PET_VERT_NAME, PET_VERT_NAME},
                   Case{PET_VERT_NAME, "Nobody"}, Case{PET_VERT_NAME, "amp"}, Case{nullptr, "Nobody"}}) {
        // Each case starts over: a new TankPets, the previous Presto taken out of the layer by
        // hand, and its record blanked so that the next one does not inherit a hidden state.
        pets = std::make_unique<TankPets>(tank);
        presto->removeFromParent();
        data().savePetPrestoConfig("", GameTypeAdventure);
        presto = showPresto();
        if (c.before)
            pets->PrestoChangePickerSpriteDidSelectedThePet(c.before);
        // The picker is opened first so that the check for a closed one means something even when
        // the choice is refused.
        pets->showThePetPrestoChangePicker();
        BasePet* shape = pets->getCurrentPrestoShape();
        // Counted after the first change, which may have played the sound itself; what matters is
        // that the choice adds none.
        int grows = effectsEndingWith("grow.mp3");
        pets->PrestoChangePickerSpriteDidSelectedThePet(c.choice);
        EXPECT_FALSE(pets->getPicker()->isVisible()) << c.choice;
        EXPECT_EQ(pets->getCurrentPrestoShape(), shape) << c.choice;
        EXPECT_EQ(effectsEndingWith("grow.mp3"), grows) << c.choice;
        if (shape) {
            EXPECT_TRUE(shape->isVisible());
            EXPECT_FALSE(presto->isVisible());
        } else {
            EXPECT_TRUE(presto->isVisible());
        }
        // Presto is kept until the next round removes it through the presto variable; removing it
        // here too would leave that pointer to a node that may be gone.
        for (BasePet* pet : pets->allPets())
            if (pet != presto)
                pet->removeFromParent();
        pets->clearAllPetFromPrestoChange();
    }
}

TEST_F(TankPetsTest, TheChosenPetTakesPrestosPlaceAndTurningBackShowsPrestoWhereTheShapeWas) {
    BasePet* presto = showPresto();
    // Moved away from its starting place, so that the shape's position can only come from where
    // Presto stands at the change.
    presto->setPosition(250, 260);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    BasePet* vert = pets->madeByPresto(PetKind::Vert);
    ASSERT_NE(vert, nullptr);
    EXPECT_EQ(vert->getPosition(), (Vec2{250, 260}));
    EXPECT_TRUE(vert->getIsPrestoForm());
    EXPECT_TRUE(vert->isTouchEnabled());
    EXPECT_FLOAT_EQ(vert->getPrestoChangePorgress(), 0);
    EXPECT_FALSE(presto->isVisible());
    // Presto is kept in the tank, hidden and paused, instead of being removed, so turning back
    // reuses the same pet.
    EXPECT_TRUE(presto->isPaused());
    // The change is stored at once, without a call to saveAll(), starting at a recharge of 0.
    EXPECT_EQ(data().getCurrentPetOfPrestoChangeBaseConfigData(GameTypeAdventure), "Vert|0.000000");
    vert->stopAllActions();
    vert->setPosition(500, 300);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_PRESDO_NAME);
    EXPECT_TRUE(presto->isVisible());
    EXPECT_FALSE(presto->isPaused());
    EXPECT_EQ(presto->getPosition(), (Vec2{500, 300}));
    EXPECT_FALSE(vert->isVisible());
    EXPECT_EQ(data().getCurrentPetOfPrestoChangeBaseConfigData(GameTypeAdventure), "");
    // Turning back clears the shape's own record as well as the name of the current shape, so a
    // later resume finds neither.
    EXPECT_EQ(data().getPetVertFromPrestoChangeConfig(GameTypeAdventure), "");
    EXPECT_EQ(petsInLayer(PET_VERT_NAME), 1u) << "hidden until the sweep";
    // Leaving a shape just hides it; the node and the slot are given up here, so a sweep must
    // follow for the old shape to be gone.
    pets->sweep();
    EXPECT_EQ(petsInLayer(PET_VERT_NAME), 0u) << "the left shape leaves at the sweep";
    EXPECT_EQ(pets->madeByPresto(PetKind::Vert), nullptr);
}

TEST_F(TankPetsTest, FiftyChangesLeaveOneShapeInTheTank) {
    showPresto();
    tank.gameType = GameTypeAdventure;
    // Ends with Presto, so change number 50, with i = 49 and 49 % 5 = 4, turns back and leaves no
    // shape.
    const char* cycle[] = {PET_VERT_NAME, PET_SEYMOUR_NAME, PET_SNAIL_NAME, PET_NIKO_NAME, PET_PRESDO_NAME};
    for (int i = 0; i < 50; ++i) {
        pets->PrestoChangePickerSpriteDidSelectedThePet(cycle[i % 5]);
        pets->sweep();
        harness.stepFrames(1);
    }
    size_t shapes = 0;
    // Walks the layer's children instead of asking TankPets, which finds a shape that was
    // forgotten but not removed.
    for (engine::Node* child : tank.layer->getChildren())
        if (auto* pet = dynamic_cast<BasePet*>(child))
            shapes += pet->getIsPrestoForm();
    EXPECT_EQ(shapes, 0u) << "the fiftieth change turned it back into Presto";
    // Two changes before a single sweep: it has to take out the abandoned Vert and keep the
    // current Snail.
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_SNAIL_NAME);
    pets->sweep();
    shapes = 0;
    for (engine::Node* child : tank.layer->getChildren())
        if (auto* pet = dynamic_cast<BasePet*>(child))
            shapes += pet->getIsPrestoForm();
    EXPECT_EQ(shapes, 1u);
}

TEST_F(TankPetsTest, ASaveDuringAShapeHidesPrestosRecordAndAResumeBringsTheShapeBackAtFortyPercent) {
    BasePet* presto = showPresto();
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    BasePet* vert = pets->madeByPresto(PetKind::Vert);
    vert->stopAllActions();
    vert->setPosition(321, 123);
    vert->startPrestoChangeProgressAnimated(40);
    // Starting the progress at 40 also sets the bar running; stopping it holds the value at 40 for
    // the save.
    vert->getRechargeBar()->stopAllActions();
    pets->saveAll();
    // The first field of Presto's record is its visibility, so a save during a shape stores it as
    // hidden.
    EXPECT_EQ(data().getPetPrestoConfig(GameTypeAdventure).substr(0, 2), "0|");
    EXPECT_EQ(data().getPetVertConfig(GameTypeAdventure), "") << "the shape is not the picked Vert";
    // The first 14 characters are the place with its separator; the fields after it are left out
    // of the comparison.
    EXPECT_EQ(data().getPetVertFromPrestoChangeConfig(GameTypeAdventure).substr(0, 14), "321.00,123.00|");
    EXPECT_EQ(data().getCurrentPetOfPrestoChangeBaseConfigData(GameTypeAdventure), "Vert|40.000000");

    presto->removeFromParent();
    vert->removeFromParent();
    // From here on the test plays a resume: the old nodes are gone and the new TankPets has just
    // the stored records to work from.
    pets = std::make_unique<TankPets>(tank);
    pets->initThePetThatChangeFromPrestoFromLocal();
    pets->showPetsFromPickedConfig();
    BasePet* back = pets->getCurrentPrestoShape();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPetName(), PET_VERT_NAME);
    EXPECT_EQ(back->getPosition(), (Vec2{321, 123}));
    EXPECT_FLOAT_EQ(back->getPrestoChangePorgress(), 40);
    EXPECT_FALSE(pets->picked(PetKind::Presto)->isVisible());
    // A full recharge takes 7 s, so the remaining 60 percent need 4.2 s, and 4.25 s is just
    // enough.
    step(4.25);
    EXPECT_FLOAT_EQ(back->getPrestoChangePorgress(), 100);
}

// Each of the feeding, floor and guardian pets as a shape: saved under its own key, made again from it
// by a resume; a shape of the reviver is not kept and comes back with its defaults.
class ShapeRecordRoundTrip : public TankPetsTest, public ::testing::WithParamInterface<PetKind> {};

// Two tank visits in one test: the first changes Presto and saves, the second restores from what
// was saved.
TEST_P(ShapeRecordRoundTrip, AShapeIsSavedUnderItsPrestoKeyAndComesBackWhereItWas) {
    const TankPets::Kind& kind = TankPets::kindOf(GetParam());
    BasePet* presto = showPresto(std::string("Presdo|") + kind.name);
    pets->PrestoChangePickerSpriteDidSelectedThePet(kind.name);
    BasePet* shape = pets->madeByPresto(kind.kind);
    ASSERT_NE(shape, nullptr);
    shape->stopAllActions();
    shape->setPosition(321, 123);
    pets->saveAll();
    // A null member pointer in the kind's table entry means that its shape has no record of its
    // own, so it must be tested before the pointer is used.
    bool kept = kind.readShapeRecord != nullptr;
    std::string saved = kept ? (data().*kind.readShapeRecord)(GameTypeAdventure) : std::string();
    EXPECT_EQ(saved, kept ? pets->recordOf(kind.kind, shape) : "");
    // A shape and a picked pet of the same kind have separate keys, and saving the one must not
    // fill the other.
    EXPECT_EQ((data().*kind.readRecord)(GameTypeAdventure), "") << "not the picked pet's record";

    presto->removeFromParent();
    shape->removeFromParent();
    pets = std::make_unique<TankPets>(tank);
    pets->initThePetThatChangeFromPrestoFromLocal();
    pets->showPetsFromPickedConfig();
    BasePet* back = pets->getCurrentPrestoShape();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPetName(), kind.name);
    EXPECT_TRUE(back->getIsPrestoForm() && back->getIsPrestoFormActive());
    // Without a kept record the shape still returns, known by the stored name of the current
    // shape, but its place and state are not comparable.
    if (kept) {
        back->stopAllActions();
        EXPECT_EQ(back->getPosition(), (Vec2{321, 123}));
        EXPECT_EQ(pets->recordOf(kind.kind, back), saved);
    }
}

// The kind's name serves as the test name here, so it may contain only characters that GoogleTest
// accepts in one.
INSTANTIATE_TEST_SUITE_P(Kinds, ShapeRecordRoundTrip,
                         ::testing::Values(PetKind::Zorf, PetKind::Meryl, PetKind::Prego, PetKind::Nimbus,
                                           PetKind::Rhubarb, PetKind::Wadsworth, PetKind::Gumbo,
                                           PetKind::Angie, PetKind::Blip),
                         [](const auto& info) { return std::string(TankPets::kindOf(info.param).name); });

TEST_F(TankPetsTest, ANikoShapeFallsToTheFloorAndComesBackFromItsOwnRecord) {
    BasePet* presto = showPresto("Presdo|Niko");
    presto->setPosition(250, 260);
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_NIKO_NAME);
    auto* niko = static_cast<Niko*>(pets->madeByPresto(PetKind::Niko));
    ASSERT_NE(niko, nullptr);
    // A picked Niko has order 0, as in the floor spot test; the shape has 1.
    EXPECT_EQ(niko->getLocalZOrder(), 1);
    EXPECT_EQ(niko->getPosition(), (Vec2{250, 260}));
    EXPECT_EQ(niko->getDelegate(), pets.get());
    // The fall from 260 to the floor at 65 is 195 points, which at 70 points a second takes about
    // 2.79 s; 0.1 s is added to be past its end.
    step((260 - 65) / 70.0 + 0.1);
    EXPECT_EQ(niko->getPosition(), (Vec2{250, 65}));
    pets->saveAll();
    // Unlike a picked Niko's record, which is a bare count because its spot follows from the tank
    // number, a shape's record needs the place too, since it lands wherever Presto stood.
    EXPECT_EQ(data().getPetNikoFromPrestoChangeConfig(GameTypeAdventure), "3|250.000000,65.000000")
        << "three ticks of its pearl counter, its place written \"%f,%f\"";
    EXPECT_EQ(data().getPetNikoConfig(GameTypeAdventure), "") << "the shape is not a picked Niko";

    presto->removeFromParent();
    niko->removeFromParent();
    pets = std::make_unique<TankPets>(tank);
    pets->initThePetThatChangeFromPrestoFromLocal();
    // The shape is there after the restore alone; showing the picked pets is not needed to make
    // it.
    BasePet* back = pets->getCurrentPrestoShape();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPetName(), PET_NIKO_NAME);
    EXPECT_EQ(back->getPosition(), (Vec2{250, 65}));
    EXPECT_EQ(static_cast<Niko*>(back)->getPearlCounter(), 3);
}

TEST_F(TankPetsTest, AShapeRecordNamingAPetThatCannotBeMadeLeavesPrestoShownWhateverItsRecord) {
    for (const char* record : {"Nobody|10", "amp|50.000000", "Presdo|3", "|"}) {
        // All three records are stored again in each round, because the restore clears the shape's
        // record, as the last check shows.
        data().saveAdventureModePickedPetsConfig("Presdo");
        // Stored as hidden, which fits a Presto in a shape. When no shape can be made, following
        // it would leave neither pet to be seen, so Presto has to be shown in spite of it.
        data().savePetPrestoConfig("0|300.00,200.00|1", GameTypeAdventure);
        data().saveCurrentPetOfPrestoChangeBaseConfigData(record, GameTypeAdventure);
        pets = std::make_unique<TankPets>(tank);
        pets->initThePetThatChangeFromPrestoFromLocal();
        pets->showPetsFromPickedConfig();
        BasePet* presto = pets->picked(PetKind::Presto);
        ASSERT_NE(presto, nullptr);
        EXPECT_TRUE(presto->isVisible()) << record;
        EXPECT_EQ(pets->getCurrentPrestoShape(), nullptr) << record;
        EXPECT_EQ(data().getCurrentPetOfPrestoChangeBaseConfigData(GameTypeAdventure), "") << record;
        presto->removeFromParent();
    }
}

TEST_F(TankPetsTest, TheSandboxForgetsAShapeWhenPrestoIsNotPickedAndShapesRechargeAtOnce) {
    tank.gameType = GameTypeVirtualTank;
    data().saveCurrentPetOfPrestoChangeBaseConfigData("Vert|20.000000", GameTypeVirtualTank);
    // Presto is not in this list, so the stored shape has nobody to belong to and the restore
    // drops it.
    data().saveVirtualTankPickedPetsConfig("Snail");
    pets->initThePetThatChangeFromPrestoFromLocal();
    EXPECT_EQ(pets->getCurrentPrestoShape(), nullptr);
    EXPECT_EQ(data().getCurrentPetOfPrestoChangeBaseConfigData(GameTypeVirtualTank), "");

    data().saveVirtualTankPickedPetsConfig("Presdo");
    data().saveHatchedPetConfig("Presdo|Vert");
    pets->showPetsFromPickedConfig();
    pets->PrestoChangePickerSpriteDidSelectedThePet(PET_VERT_NAME);
    // No time is stepped after the change: in the sandbox a new shape starts at 100 percent, where
    // a play tank starts it at 0.
    EXPECT_FLOAT_EQ(pets->getCurrentPrestoShape()->getPrestoChangePorgress(), 100);
}

TEST_F(TankPetsTest, InTheBossTankALongTouchDoesNothing) {
    tank.finalBoss = true;
    BasePet* presto = showPresto();
    pets->petDidLongTouch(presto);
    // The picker is made on first use, so a null one shows that the touch was turned away before
    // that point.
    EXPECT_EQ(pets->getPicker(), nullptr);
}

// ---- The fighters: steering in a visit and the tank's answers to their hits.

class TankFightersTest : public TankPetsTest {
  protected:
    // A monster through the door, 80 x 60, in the fake tank's list.
    Sylvester* visitor(Vec2 at) {
        Sylvester* m = Sylvester::create(DirectionLeft, 0);
        // An EXPECT, because GoogleTest's ASSERT macros return without a value and do not compile
        // in a function that returns a pointer.
        EXPECT_NE(m, nullptr);
        tank.layer->addChild(m, 10);
        m->setPosition(at);
        m->setDidMonsterHavePassThrough(true);
        // The host keeps the list and the flag apart, so both are set here to make the monster
        // visible to every question a pet may ask.
        tank.monsterList.push_back(m);
        tank.monsters = true;
        return m;
    }
    // Frames of the tank's per-frame steps of the fighters.
    void frames(int n) {
        // One round is one tank frame at 60 a second: steering, then collecting, then the engine's
        // step that advances the actions and timers.
        for (int i = 0; i < n; ++i) {
            pets->letPetsMoveBeforeBombs(1.0f / 60);
            pets->letPetsCollectCoins(1.0f / 60);
            step(1.0 / 60);
        }
    }
};

TEST_F(TankFightersTest, RufusGoesForAMonsterReachingDownToFiftyFiveAndStrikesItFromBelow) {
    pets->showPetByName(PET_RUFUS_NAME);
    auto* rufus = dynamic_cast<Rufus*>(pets->picked(PetKind::Rufus));
    ASSERT_NE(rufus, nullptr);
    rufus->setPosition(200, 40);
    Sylvester* m = visitor({500, 90}); // box bottom at 60: out of reach
    frames(1);
    EXPECT_FALSE(rufus->getIsSteeredByHub());
    // At 60 high, the monster's box bottom is its centre less 30: 90 gives 60 and is left alone,
    // 85 gives 55 and is the highest that Rufus still goes for.
    m->setPositionY(85); // bottom at 55
    frames(1);
    ASSERT_TRUE(rufus->getIsSteeredByHub());
    // One frame of a sixtieth of a second at 90 points a second is 1.5 points, from 200 to 201.5.
    EXPECT_NEAR(rufus->getPositionX(), 201.5f, 0.01f) << "90 points a second along the floor";
    EXPECT_EQ(rufus->getPositionY(), 40);

    // The monster is 80 wide and stands at 500, so 30 points away is within its half width of 40.
    rufus->setPosition(470, 40);            // within half the monster's width
    scriptRandom({1, 1, 1, 1, 1, 1, 1, 1}); // no miss
    frames(1);
    EXPECT_EQ(rufus->getTheActionState(), ActionStatusAttacking);
    frames(8);
    // A single punch counts as three hits, which the one punch sound below confirms.
    EXPECT_EQ(m->getHitedCount(), 3);
    EXPECT_EQ(effectsEndingWith("PUNCH.mp3"), 1);
}

TEST_F(TankFightersTest, ItchyIsSteeredOnlyAtAMonsterThroughTheDoorOutsideTheBossTankAndHitsItOnceAPause) {
    pets->showPetByName(PET_ITCHY_NAME);
    auto* itchy = dynamic_cast<Itchy*>(pets->picked(PetKind::Itchy));
    ASSERT_NE(itchy, nullptr);
    itchy->setPosition(400, 200);
    // Placed right on Itchy, so distance cannot be the reason why it is not steered in the first
    // two checks.
    Sylvester* m = visitor({400, 200});
    m->setDidMonsterHavePassThrough(false);
    frames(1);
    EXPECT_FALSE(itchy->getIsSteeredByHub()) << "still in the door";
    m->setDidMonsterHavePassThrough(true);
    tank.finalBoss = true;
    frames(1);
    EXPECT_FALSE(itchy->getIsSteeredByHub()) << "the boss tank";
    tank.finalBoss = false;
    // The scripted draws keep Itchy's hits from missing by chance; there are plenty of them, to
    // last through all 30 frames.
    std::vector<uint32_t> noMiss(400, 1);
    scriptRandom(noMiss);
    frames(30); // half a second through the monster
    EXPECT_TRUE(itchy->getIsSteeredByHub());
    EXPECT_GE(m->getHitedCount(), 1);
    // With a pause of 0.28 s, half a second has room for a hit and one more 0.28 s later; a third
    // would need 0.56 s.
    EXPECT_LE(m->getHitedCount(), 2) << "at most one hit per 0.28 s";
}
