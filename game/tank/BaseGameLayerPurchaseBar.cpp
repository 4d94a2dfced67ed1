// The hub's side of the purchase bar: building it from the tank's saved record, and the few things the
// hub reads from it or asks of it (the money it keeps and shows, the items' levels, the blue drug's
// selection, pause).

#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/records/TopMenuRecord.h"

using namespace engine;

namespace {

// Builds the purchase bar for the current game type, gives it the stored money, then applies the
// saved record, which has its own kind in challenge mode. The other hub methods pass straight
// through to topMenuPanel and check it for null first: with no bar, getters return a fallback and
// the rest do nothing. The pet count feeds only the ordinary restore.
int hatchedPetCount() {
    std::vector<std::string> names;
    LumoCommonTool::split(GameData::getInstance()->getHatchedPetConfig(), '|', names);
    int count = 0;
    // Empty pieces add 0, so "a||b" counts as 2 and an empty config as 0.
    for (const std::string& name : names)
        count += !name.empty();
    return count;
}

} // namespace

void BaseGameLayer::createTopMenuPanel() {
    if (gameType == GameTypeChallenge)
        initTopMenuPanelForChallengeMode();
    else
        initTopMenuPanel();
}

// The part both init methods share. On false there is no bar, and the caller must return before
// its restore step, which uses the pointer unchecked.
bool BaseGameLayer::buildTopMenuPanel() {
    topMenuPanel = TopMenuPanel::create();
    if (!topMenuPanel)
        return false;
    topMenuPanel->setDelegate(this);
    topMenuPanel->setGameType(gameType);
    topMenuPanel->setPosition(0, 0);
    addChild(topMenuPanel, kPurchaseBarZ);
    // Money is stored apart from the bar's record, so it is set even when that record cannot be
    // read.
    topMenuPanel->setBeginMoney(GameData::getInstance()->getMoney(gameType));
    return true;
}

void BaseGameLayer::initTopMenuPanel() {
    if (!buildTopMenuPanel())
        return;
    // An unreadable record skips the restore, leaving the bar as buildTopMenuPanel set it up.
    if (auto record = records::TopMenuRecord::read(GameData::getInstance()->getTopMenuPanelConfig(gameType)))
        topMenuPanel->restoreFromRecord(*record, isTank4(), isBossTank(), hatchedPetCount());
}

void BaseGameLayer::initTopMenuPanelForChallengeMode() {
    if (!buildTopMenuPanel())
        return;
    // Must stay the same record kind that the challenge save writes, since both use one config
    // entry per game type.
    if (auto record =
            records::ChallengeTopMenuRecord::read(GameData::getInstance()->getTopMenuPanelConfig(gameType)))
        topMenuPanel->restoreFromChallengeRecord(*record);
}

int BaseGameLayer::getMoney() const {
    return topMenuPanel ? topMenuPanel->getMoney() : 0;
}

void BaseGameLayer::changeMoneyAnimatedBy(int delta) {
    if (topMenuPanel)
        topMenuPanel->changeMoneyAnimatedBy(delta, 1);
}

void BaseGameLayer::blinkNotEnoughMoney() {
    if (topMenuPanel)
        topMenuPanel->binkWarningNotEnoughMoney();
}

int BaseGameLayer::getTopMenuWeaponLevel() const {
    return topMenuPanel ? topMenuPanel->getWeaponLevel() : 0;
}

bool BaseGameLayer::getIsBlueDrugItemSelected() const {
    // The null test short-circuits, so a missing bar reads as not selected.
    return topMenuPanel && topMenuPanel->getIsBlueDrugItemSelected();
}

void BaseGameLayer::setIsBlueDrugItemSelected(bool selected) {
    if (topMenuPanel)
        topMenuPanel->setIsBlueDrugItemSelected(selected);
}

int BaseGameLayer::getTopMenuFoodType() const {
    return topMenuPanel ? topMenuPanel->getFoodType() : FoodTypeSmall;
}

int BaseGameLayer::getTopMenuFoodCountLevel() const {
    // The fallback is a count level of 1, unlike the weapon level's 0.
    return topMenuPanel ? topMenuPanel->getFoodCountLevel() : 1;
}

int BaseGameLayer::getBlueDrugPrice() const {
    return topMenuPanel ? topMenuPanel->getBuyBlueDrugNeedMoney() : 0;
}

void BaseGameLayer::increaseAllVisibleItemsPrice() {
    if (topMenuPanel)
        topMenuPanel->increaseAllVisibleItemsPrice();
}

void BaseGameLayer::pauseTopMenuPanel() {
    if (topMenuPanel)
        topMenuPanel->myPause();
}

void BaseGameLayer::resumeTopMenuPanel() {
    if (topMenuPanel)
        topMenuPanel->myResume();
}
