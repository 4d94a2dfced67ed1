// The pets in a real tank hub: the slowing pet reaching the hub's coins, the pets saved with the tank,
// and the tank's pause, which Clyde swims through.

#include "game/creatures/PetTestSupport.h"

#include "game/creatures/items/Coin.h"
#include "game/creatures/pets/Clyde.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"

#include "engine/actions/Action.h"
#include "engine/platform/SettingsStore.h"

#include <algorithm>

using engine::Vec2;
using records::PetKind;

namespace {

// A play tank that runs empty: no starting fish, no game over, no autosave of its own.
class PetsTank : public BaseGameLayer {
  public:
    static PetsTank* create() {
        return createTestTank<PetsTank>([](PetsTank& t) { t.gameType = GameTypeAdventure; });
    }
    void restartThisTank() override {}
    void checkIfGameOver() override {}
    void restartGameIfCheckNoLiveFishesAfterInitFunCall() override {}
};

float dropSpeed(Coin* coin) {
    // When no Speed action comes back under the tag, the cast gives null and the result is -1, so
    // a test comparing it with a coin speed reports a mismatch instead of dereferencing null.
    auto* speed = dynamic_cast<engine::Speed*>(coin->getActionByTag(Coin::kDropActionTag));
    return speed ? speed->getSpeed() : -1.0f;
}

} // namespace

class PetsHubTest : public PetTest {
  protected:
    void SetUp() override {
        PetTest::SetUp();
        engine::SettingsStore::instance().openInMemory();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-2");
        tank = PetsTank::create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // tank without a null check of their own.
        ASSERT_NE(tank, nullptr);
        scene->addChild(tank);
    }
    void TearDown() override {
        engine::SettingsStore::instance().openInMemory();
        PetTest::TearDown();
    }
    PetsTank* tank = nullptr;
};

TEST_F(PetsHubTest, SeymourSlowsTheCoinsAlreadyFallingAndTheOnesMadeLater) {
    Coin* before = tank->createCoin(CoinTypeSilver, {300, 300}, false, false, false, true, false);
    harness.stepFrames(1);
    EXPECT_FLOAT_EQ(dropSpeed(before), Coin::kNormalSpeed);
    tank->showPetByName(PET_SEYMOUR_NAME);
    EXPECT_TRUE(tank->isSlowingPetInTank());
    // No frame is stepped after the pet is shown, so the falling coin has to be slowed within
    // showPetByName itself, not at the next update.
    EXPECT_FLOAT_EQ(dropSpeed(before), Coin::kSlowSpeed);
    Coin* after = tank->createCoin(CoinTypeGold, {500, 300}, false, false, false, true, false);
    EXPECT_TRUE(after->getIsSlow());
}

TEST_F(PetsHubTest, TheTanksSaveWritesItsPetsUnderTheirKeys) {
    tank->showPetByName(PET_VERT_NAME);
    tank->showPetByName(PET_NIKO_NAME);
    // A Snail entry is planted although this tank has no Snail. The empty text expected below then
    // proves that saving clears the entry; without this line it could be empty for want of ever
    // being set.
    GameData::getInstance()->savePetSnailConfig("1.00,40.00|1", GameTypeAdventure);
    tank->saveGameDataToLocal();
    GameData* data = GameData::getInstance();
    std::string vert = data->getPetVertConfig(GameTypeAdventure);
    // Two bars mean three fields, and the text from the last bar on must be "|0", a counter at
    // zero.
    EXPECT_EQ(std::count(vert.begin(), vert.end(), '|'), 2) << "position, direction, coin counter: " << vert;
    EXPECT_EQ(vert.substr(vert.rfind('|')), "|0");
    EXPECT_EQ(data->getPetNikoConfig(GameTypeAdventure), "0");
    EXPECT_EQ(data->getPetSnailConfig(GameTypeAdventure), "") << "no Snail in this tank";
    // Vert was shown before Niko, so this expected text also pins that the names do not follow the
    // order in which the pets were shown.
    EXPECT_EQ(data->getBossTankPetNameConfig(GameTypeAdventure), "Niko|Vert");
}

TEST_F(PetsHubTest, ThePauseOfTheTankStopsEveryPetButClyde) {
    tank->showPetByName(PET_CLYDE_NAME);
    tank->showPetByName(PET_VERT_NAME);
    tank->pauseAllMovedItem();
    EXPECT_TRUE(tank->pets().picked(PetKind::Vert)->isPaused());
    auto* clyde = static_cast<Clyde*>(tank->pets().picked(PetKind::Clyde));
    EXPECT_FALSE(clyde->isPaused()) << "Clyde keeps moving while the tank is paused";
    clyde->setPosition(400, 200);
    // The target lies 30 above the start. Half a second later the test asks only that y has grown
    // past 200, not that Clyde has arrived.
    clyde->moveFreedom({400, 230});
    step(0.5);
    EXPECT_GT(clyde->getPositionY(), 200);
    tank->resumeAllMovedItem();
    EXPECT_FALSE(tank->pets().picked(PetKind::Vert)->isPaused());
}
