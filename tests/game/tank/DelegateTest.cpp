// Every interface compiles on its own, answers with its defaults, and the menu button must be answered.

#include "game/tank/delegates/AmpDelegate.h"
#include "game/tank/delegates/AngieDelegate.h"
#include "game/tank/delegates/BasePetCommonDelegate.h"
#include "game/tank/delegates/BaseSpecialFishDelegate.h"
#include "game/tank/delegates/BlipDelegate.h"
#include "game/tank/delegates/BlueDrugDelegate.h"
#include "game/tank/delegates/BrinkleyDelegate.h"
#include "game/tank/delegates/CoinDelegate.h"
#include "game/tank/delegates/GashDelegate.h"
#include "game/tank/delegates/GubiFishDelegate.h"
#include "game/tank/delegates/GuppyCruncherFishDelegate.h"
#include "game/tank/delegates/ItchyDelegate.h"
#include "game/tank/delegates/MerylDelegate.h"
#include "game/tank/delegates/MissileDelegate.h"
#include "game/tank/delegates/MonsterDelegate.h"
#include "game/tank/delegates/NimbusDelegate.h"
#include "game/tank/delegates/NostradamusDelegate.h"
#include "game/tank/delegates/PetNikoDelegate.h"
#include "game/tank/delegates/PregoDelegate.h"
#include "game/tank/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/tank/delegates/RhubarbDelegate.h"
#include "game/tank/delegates/RufusDelegate.h"
#include "game/tank/delegates/ShellDelegate.h"
#include "game/tank/delegates/ShrapnelDelegate.h"
#include "game/tank/delegates/StarCatcherFishDelegate.h"
#include "game/tank/delegates/TTTankPickerSpriteDelegate.h"
#include "game/tank/delegates/TopMenuPanelDelegate.h"
#include "game/tank/delegates/VTMultiFoodPickerPanelDelegate.h"
#include "game/tank/delegates/VTTopMenuPanelDelegate.h"
#include "game/tank/delegates/VertDelegate.h"
#include "game/tank/delegates/VirtualTankWelcomeDialogLayerDelegate.h"
#include "game/tank/delegates/ZorfDelegate.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Implements only what it must; every other event is ignored.
struct MinimalOwner : TopMenuPanelDelegate, MonsterDelegate, GubiFishDelegate {
    int menuPresses = 0;
    void leftMenuBtnPress(engine::Ref* /*sender*/) override { ++menuPresses; }
};

} // namespace

TEST(DelegateTest, DefaultsIgnoreEventsAndEnergyBallIsRefused) {
    static_assert(std::is_abstract_v<TopMenuPanelDelegate>, "the menu button has no default");
    static_assert(!std::is_abstract_v<MonsterDelegate> && !std::is_abstract_v<GubiFishDelegate>);
    MinimalOwner owner;
    MonsterDelegate* monster = &owner;
    EXPECT_FALSE(monster->monsterCanFireEnergyBall());
    monster->monsterDidDead(nullptr);
    owner.gubiFishDropCoinAt(CoinTypeGold, {10, 20});
    TopMenuPanelDelegate* bar = &owner;
    bar->buyBlueDrugItemDidPress(nullptr);
    bar->leftMenuBtnPress(nullptr);
    EXPECT_EQ(owner.menuPresses, 1);
}
