// Every interface compiles on its own, answers with its defaults, and the menu button must be answered.

#include "game/creatures/delegates/AmpDelegate.h"
#include "game/creatures/delegates/AngieDelegate.h"
#include "game/creatures/delegates/BasePetCommonDelegate.h"
#include "game/creatures/delegates/BaseSpecialFishDelegate.h"
#include "game/creatures/delegates/BlipDelegate.h"
#include "game/creatures/delegates/BlueDrugDelegate.h"
#include "game/creatures/delegates/BrinkleyDelegate.h"
#include "game/creatures/delegates/CoinDelegate.h"
#include "game/creatures/delegates/GashDelegate.h"
#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/delegates/GuppyCruncherFishDelegate.h"
#include "game/creatures/delegates/ItchyDelegate.h"
#include "game/creatures/delegates/MerylDelegate.h"
#include "game/creatures/delegates/MissileDelegate.h"
#include "game/creatures/delegates/MonsterDelegate.h"
#include "game/creatures/delegates/NimbusDelegate.h"
#include "game/creatures/delegates/NostradamusDelegate.h"
#include "game/creatures/delegates/PetNikoDelegate.h"
#include "game/creatures/delegates/PregoDelegate.h"
#include "game/creatures/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/creatures/delegates/RhubarbDelegate.h"
#include "game/creatures/delegates/RufusDelegate.h"
#include "game/creatures/delegates/ShellDelegate.h"
#include "game/creatures/delegates/ShrapnelDelegate.h"
#include "game/creatures/delegates/StarCatcherFishDelegate.h"
#include "game/creatures/delegates/TTTankPickerSpriteDelegate.h"
#include "game/creatures/delegates/TopMenuPanelDelegate.h"
#include "game/creatures/delegates/VTMultiFoodPickerPanelDelegate.h"
#include "game/creatures/delegates/VTTopMenuPanelDelegate.h"
#include "game/creatures/delegates/VertDelegate.h"
#include "game/creatures/delegates/VirtualTankWelcomeDialogLayerDelegate.h"
#include "game/creatures/delegates/ZorfDelegate.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Implements only what it must; every other event is ignored.
struct MinimalOwner : TopMenuPanelDelegate, MonsterDelegate, GubiFishDelegate {
    // Shows that a press made through the base pointer reached the override.
    int menuPresses = 0;
    void leftMenuBtnPress(engine::Ref* /*sender*/) override { ++menuPresses; }
};

} // namespace

TEST(DelegateTest, DefaultsIgnoreEventsAndEnergyBallIsRefused) {
    // Checked at build time. Giving leftMenuBtnPress a default body would leave the interface with
    // nothing pure, and this line would stop the build.
    static_assert(std::is_abstract_v<TopMenuPanelDelegate>, "the menu button has no default");
    // The opposite rule for these two: a pure method added to either would fail here and would
    // also force every owner to implement it.
    static_assert(!std::is_abstract_v<MonsterDelegate> && !std::is_abstract_v<GubiFishDelegate>);
    MinimalOwner owner;
    // Calls go through the base pointer, as a caller holding only the interface would make them.
    // The default answer is false, so an owner has to override it to allow the energy ball.
    MonsterDelegate* monster = &owner;
    EXPECT_FALSE(monster->monsterCanFireEnergyBall());
    // The default does nothing with its argument, so null will do here. There is no result to
    // check: returning normally is the test.
    monster->monsterDidDead(nullptr);
    // Called on the owner itself, which compiles only while no other base declares the same method
    // name.
    owner.gubiFishDropCoinAt(CoinTypeGold, {10, 20});
    TopMenuPanelDelegate* bar = &owner;
    bar->buyBlueDrugItemDidPress(nullptr);
    bar->leftMenuBtnPress(nullptr);
    // Two bar calls were made but only one counts: the blue drug press ran its empty default and
    // the menu press ran the override.
    EXPECT_EQ(owner.menuPresses, 1);
}
