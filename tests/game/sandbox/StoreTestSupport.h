#pragma once
// The store tests' set-up: the screens' fixture on a fixed day, a store opened on the running scene,
// and the presses, taps and typing a player does in it.

#include "game/foundation/GameData.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/sandbox/SandboxFishPurchase.h"
#include "game/sandbox/VTFishNameInputLayer.h"
#include "game/sandbox/VTSlotBgItem.h"
#include "game/sandbox/VirtualTankStoreLayer.h"
#include "game/screens/ScreensFixture.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TextField.h"
#include "support/LocalNoon.h"

#include <ctime>
#include <string>

namespace storetest {

class StoreTest : public ScreensTest {
  protected:
    void SetUp() override {
        ScreensTest::SetUp();
        today(2026, 12, 31);
        stubScreen(scenes::kVirtualTank);
    }
    static void today(int year, int month, int day) {
        engine::Clock::instance().setFixedTime(localNoon(year, month, day));
    }
    VirtualTankStoreLayer* open() {
        VirtualTankStoreLayer* store = VirtualTankStoreLayer::create();
        if (!store)
            return nullptr;
        harness.scene()->removeAllChildren();
        harness.scene()->addChild(store);
        harness.stepFrames(1);
        return store;
    }
    static std::string price(VirtualTankStoreLayer* store, storerecord::Slot s) {
        return store->slot(s).price->getString();
    }
    static void press(VirtualTankStoreLayer* store, storerecord::Slot s) { store->slot(s).item->activate(); }
    static void buy(VirtualTankStoreLayer* store) { store->getBuyItem()->activate(); }
    // Types the name into the open naming dialog and presses "sure".
    static void name(VirtualTankStoreLayer* store, const std::string& text) {
        VTFishNameInputLayer* dialog = store->getNameDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->getTextField()->setString(text);
        auto* sure = dynamic_cast<engine::MenuItem*>(dialog->getButtonMenu()->getChildren().at(0));
        ASSERT_NE(sure, nullptr);
        sure->activate();
    }
    // Presses the open dialog's button of the tag (0 the first).
    static void answer(VirtualTankStoreLayer* store, int tag) {
        SmallInfoDialogLayer* dialog = store->getDialog();
        ASSERT_NE(dialog, nullptr);
        auto* item = dynamic_cast<engine::MenuItem*>(dialog->getMenu()->getChildren().at(tag));
        ASSERT_NE(item, nullptr);
        item->activate();
    }
    static std::string dialogTitle(VirtualTankStoreLayer* store) {
        SmallInfoDialogLayer* dialog = store->getDialog();
        if (!dialog)
            return {};
        for (engine::Node* child : dialog->getPanel()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                return label->getString();
        return {};
    }
    // The balance, after the first read ever (which carries an older balance over) is done.
    void setShells(long shells) {
        data->getTotalShelles();
        data->saveTotalShelles(shells);
    }
    static std::string text(const char* key) { return LumoLocalizedStringGetter::getStringByKey(key); }
    GameData* data = GameData::getInstance();
};

} // namespace storetest
