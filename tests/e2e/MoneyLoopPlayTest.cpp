// The money loop played headless through taps only: a fresh play tank with two small guppies, the
// first level's reveals (the guppy item when a guppy first grows to medium, the egg at 150 when one
// first grows large) and the food items from the start. Taps feed the guppies, taps collect their
// coins, and the money buys a guppy and a bigger pellet; the autosave then holds the money and the
// bar that the screen shows, and a tank built from it shows the same bar.

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/records/TopMenuRecord.h"

#include "../game/creatures/CollectableTestSupport.h"
#include "../game/creatures/FishTestSupport.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"

#include <ctime>
#include <string>

using engine::Vec2;

namespace {

class PlayTank : public BaseGameLayer {
  public:
    static PlayTank* create() {
        auto* tank = new PlayTank();
        tank->gameType = GameTypeAdventure;
        if (tank->init()) {
            tank->autorelease();
            return tank;
        }
        delete tank;
        return nullptr;
    }
    // A fresh tank: two small guppies and the food items.
    void restartThisTank() override {
        for (int i = 0; i < 2; ++i) {
            GubiFish* fish = GubiFish::createFromMenuItem(true);
            fish->setDelegate(this);
            addChild(fish, Middle_Z_Order);
            school().addGuppy(fish);
        }
        getTopMenuPanel()->showFoodAndUploadFoodCntItem(1, 1, 300, 200);
    }
    void smallGubiFishGrowUpToMiddleStatus() override {
        if (!levelMarker1) {
            levelMarker1 = true;
            getTopMenuPanel()->showGubiFish(100);
        }
    }
    void smallGubiFishGrowUpToLargeStatus() override {
        if (!levelMarker2) {
            levelMarker2 = true;
            getTopMenuPanel()->showEgg(150, 1);
        }
    }
    // The bar's part of the autosave (the rest of the save comes with its own issue).
    void saveGameDataToLocal() override {
        saveTopMenuPanelData();
        ++saves;
    }
    int saves = 0;
};

class MoneyLoopPlayTest : public testsupport::CollectableTest {
  protected:
    void SetUp() override {
        CollectableTest::SetUp();
        engine::Random::instance().seed(20261231);
        engine::Clock::instance().setFixedTime(std::time_t(1798718400));
        fishtest::registerGuppyArt();
        GameData::getInstance()->saveWhichTankForAdventureMenu("TANK1-1");
    }
    // Taps the centre of a bar item.
    void tapItem(TopMenuPanel* bar, int tag) {
        engine::MenuItem* button = bar->getItemButton(tag);
        Vec2 p = button->convertToWorldSpace(
            {button->getContentSize().width / 2, button->getContentSize().height / 2});
        harness.tap(p.x, p.y);
    }
};

TEST_F(MoneyLoopPlayTest,
       TapsFeedGuppiesCollectCoinsAndBuyAGuppyAndABiggerPelletThenTheSaveMatchesTheScreen) {
    PlayTank* tank = PlayTank::create();
    ASSERT_NE(tank, nullptr);
    scene->addChild(tank);
    TopMenuPanel* bar = tank->getTopMenuPanel();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(tank->getGubiFishes().size(), 2u);
    EXPECT_EQ(bar->getMoney(), 200);
    EXPECT_FALSE(bar->isGubiFishItemShowOut()) << "revealed by the first medium guppy";

    int collected = 0, pellets = 0, coinTaps = 0;
    bool guppyBought = false, foodBought = false;
    for (int step = 0; step < 4 * 400 && !(guppyBought && foodBought); ++step) {
        harness.stepSeconds(0.25);
        Coin* coin = nullptr;
        for (Coin* c : tank->getCoins())
            if (!c->getIsCollected() && !c->getIsCanRemove() && c->getPositionY() < 450 - 85 - 20)
                coin = c;
        if (coin) {
            size_t food = tank->getFoodManager()->getFoodSpriteVec().size();
            int money = bar->getMoney();
            collected += Coin::kindOf(coin->getCoinType()).money;
            harness.tap(coin->getPositionX(), coin->getPositionY());
            ASSERT_TRUE(coin->getIsCollected());
            EXPECT_EQ(tank->getFoodManager()->getFoodSpriteVec().size(), food) << "the coin took the touch";
            EXPECT_EQ(bar->getMoney(), money) << "paid only when it reaches the counter";
            ++coinTaps;
            continue;
        }
        if (!guppyBought && bar->isGubiFishItemShowOut() && bar->getMoney() >= 100 + 20) {
            tapItem(bar, TopMenuItemTagGuppy);
            guppyBought = true;
            EXPECT_EQ(tank->getGubiFishes().size(), 3u);
            continue;
        }
        if (guppyBought && !foodBought && bar->getMoney() >= 200 + 20) {
            tapItem(bar, TopMenuItemTagFoodType);
            foodBought = true;
            continue;
        }
        // Feed a hungry-looking guppy when nothing is falling for it.
        if (!tank->getFoodManager()->getFoodSpriteVec().empty() || bar->getMoney() < 5 + 15)
            continue;
        for (GubiFish* fish : tank->getGubiFishes()) {
            if (fish->getFishStatus() == FishStatusDead || !fish->getIsNeedFood())
                continue;
            Vec2 p = fish->getFishSprite()->getPosition();
            int money = bar->getMoney();
            harness.tap(p.x, std::min(p.y + 30, 450.0f - 85 - 10));
            if (bar->getMoney() == money - 5)
                ++pellets;
            break;
        }
    }
    ASSERT_TRUE(guppyBought) << "money " << bar->getMoney() << " after " << coinTaps << " coins";
    ASSERT_TRUE(foodBought) << "money " << bar->getMoney() << " after " << coinTaps << " coins";
    EXPECT_GT(coinTaps, 0);
    EXPECT_EQ(bar->getFoodType(), 2);
    EXPECT_EQ(tank->getFoodManager()->getCurrentFoodType(), FoodTypeMedium) << "the hub follows the bar";
    EXPECT_EQ(bar->getPriceLabel(TopMenuItemTagFoodType)->getString(), "$200");

    // Let every coin in flight land, then the books balance.
    harness.stepSeconds(1);
    for (Coin* c : tank->getCoins())
        if (c->getIsCollected())
            FAIL() << "a collected coin is still in the list";
    EXPECT_EQ(bar->getMoney(), 200 + collected - 5 * pellets - 100 - 200);
    EXPECT_EQ(bar->getMoneyLabel()->getString(), std::to_string(bar->getMoney()));

    // The next autosave (every 15 s) writes what the screen shows.
    int saves = tank->saves;
    while (tank->saves == saves)
        harness.stepFrames(1);
    int shown = std::stoi(bar->getMoneyLabel()->getString());
    EXPECT_EQ(GameData::getInstance()->getMoney(GameTypeAdventure), shown);
    auto record =
        records::TopMenuRecord::read(GameData::getInstance()->getTopMenuPanelConfig(GameTypeAdventure));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->guppyItemShown, bar->isGubiFishItemShowOut());
    EXPECT_TRUE(record->foodItemsShown);
    EXPECT_EQ(record->foodType, 2);
    EXPECT_EQ(record->foodCountLevel, 1);
    EXPECT_EQ(record->eggShown, bar->isEggItemShowOut());

    // A tank built from the save shows the same bar.
    PlayTank* again = PlayTank::create();
    TopMenuPanel* restored = again->getTopMenuPanel();
    EXPECT_EQ(restored->getMoneyLabel()->getString(), std::to_string(shown));
    EXPECT_TRUE(restored->isGubiFishItemShowOut());
    EXPECT_EQ(restored->getPriceLabel(TopMenuItemTagGuppy)->getString(), "$100");
    EXPECT_EQ(restored->getFoodType(), 2);
    EXPECT_EQ(restored->getItemIcon(TopMenuItemTagFoodType)->displayFrameName().rfind("large-food-", 0), 0u);
    EXPECT_EQ(restored->isEggItemShowOut(), bar->isEggItemShowOut());
}

} // namespace
