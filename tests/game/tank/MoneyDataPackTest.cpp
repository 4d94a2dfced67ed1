// Every picture the coins, shells, barrel and purchase bar name exists in the generated data pack: built
// after a real launch, nothing of theirs falls back to a placeholder.

#include "game/creatures/items/Barrel.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/GameApplication.h"
#include "game/tank/TopMenuPanel.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gathers all log text of a test in lines. A picture name that cannot be found is expected to
// leave a message there, so an empty list is the proof.
class MoneyDataPackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        // The sink captures this, so TearDown has to put the previous one back: a message logged
        // after the fixture is gone would otherwise be written into a destroyed vector.
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        // The launch fills caches and settings shared by the whole process. They are emptied here
        // so that later tests do not find the real pack's pictures or screen size.
        engine::SpriteFrameCache::instance().removeAll();
        engine::AnimationCache::instance().removeAll();
        engine::FileUtils::instance().reset();
        engine::Device::instance().setDesignSize({800, 450});
        engine::SettingsStore::instance().openInMemory();
    }
    engine::TestHarness harness;
    engine::LogSink previousSink;
    std::vector<std::string> lines;
};

TEST_F(MoneyDataPackTest, CoinsShellsTheBarrelAndEveryBarItemFindTheirPictures) {
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    harness.stepFrames(1);
    // Messages from the launch itself do not count, only those caused by the items made from here
    // on.
    lines.clear();

    engine::Scene* scene = harness.runEmptyScene();
    // The loop walks the enum by number, so a coin type added outside this range would go
    // unchecked.
    for (int type = CoinTypeSilver; type <= CoinTypeRunnyNose; ++type) {
        Coin* coin = Coin::create(CoinType(type), false, true);
        scene->addChild(coin);
        coin->setPosition(100, 200);
        coin->startDropAnimated();
    }
    for (int type = ShellTypeWhite; type <= ShellTypeShellZone; ++type)
        scene->addChild(Shell::create(ShellType(type), true, false));
    scene->addChild(Barrel::create());
    TopMenuPanel* bar = TopMenuPanel::create();
    scene->addChild(bar);
    bar->showGubiFish(100);
    bar->showBreederFishItem(200);
    bar->showFoodAndUploadFoodCntItem(1, 1, 300, 200);
    bar->showCarnivoreFishItem(1000);
    bar->showBlueDrugItem(250);
    bar->showGuppyCruncherItem(750);
    bar->showStarCatcherItem(750);
    bar->showBeetleMuncherItem(2000);
    bar->showUltravoreFishItem(10000);
    bar->showWeapon(1000, 9);
    bar->showEgg(150, 3);
    bar->showAdventureModuleBossTankEgg();
    bar->binkWarningNotEnoughMoney();
    // Two seconds let animations and delayed effects ask for their frames before the log is read.
    harness.stepSeconds(2);
    EXPECT_EQ(lines, std::vector<std::string>{}) << "every name the money loop uses is in the data pack";
}

} // namespace
