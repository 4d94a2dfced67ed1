/*
 * Passes the tank's questions and orders on to one TopMenuPanel and moves its state to and from
 * GameData. `build` must come first: it makes the panel a child of the tank's layer, gives it the
 * stored money, then restores its items from the stored text. While `panel_` is null, readers
 * answer with fixed defaults and orders do nothing. A challenge tank has its own record type, and
 * `build`, `save` and `saveWithMoney` must choose it by the same test, or a record would be read
 * in the wrong form.
 */
#include "game/tank/parts/PurchaseBar.h"

#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/records/TopMenuRecord.h"

namespace {

// Empty pieces between the bars are not counted, so "a||b" gives 2.
int hatchedPetCount() {
    std::vector<std::string> names;
    LumoCommonTool::split(GameData::getInstance()->getHatchedPetConfig(), '|', names);
    int count = 0;
    for (const std::string& name : names)
        count += !name.empty();
    return count;
}

} // namespace

// False means that no panel exists, and `build` then stops before reading the record. The panel
// hangs in the layer's tree; `panel_` is a plain pointer beside it.
bool PurchaseBar::buildPanel(TopMenuPanelDelegate* delegate) {
    panel_ = TopMenuPanel::create();
    if (!panel_)
        return false;
    panel_->setDelegate(delegate);
    panel_->setGameType(facts_.gameType);
    panel_->setPosition(0, 0);
    facts_.layer->addChild(panel_, kPurchaseBarZ);
    panel_->setBeginMoney(GameData::getInstance()->getMoney(facts_.gameType));
    return true;
}

void PurchaseBar::build(TopMenuPanelDelegate* delegate, bool tank4, bool bossTank) {
    if (!buildPanel(delegate))
        return;
    const std::string text = GameData::getInstance()->getTopMenuPanelConfig(facts_.gameType);
    if (facts_.gameType == GameTypeChallenge) {
        // A text that does not read as a record leaves the panel as `buildPanel` made it, with
        // only the money set.
        if (auto record = records::ChallengeTopMenuRecord::read(text))
            panel_->restoreFromChallengeRecord(*record);
    } else if (auto record = records::TopMenuRecord::read(text)) {
        panel_->restoreFromRecord(*record, tank4, bossTank, hatchedPetCount());
    }
}

int PurchaseBar::getMoney() const {
    return panel_ ? panel_->getMoney() : 0;
}

void PurchaseBar::changeMoneyAnimatedBy(int delta) {
    if (panel_)
        panel_->changeMoneyAnimatedBy(delta, 1);
}

void PurchaseBar::blinkNotEnoughMoney() {
    if (panel_)
        panel_->binkWarningNotEnoughMoney();
}

int PurchaseBar::getWeaponLevel() const {
    return panel_ ? panel_->getWeaponLevel() : 0;
}

bool PurchaseBar::getIsBlueDrugItemSelected() const {
    return panel_ && panel_->getIsBlueDrugItemSelected();
}

void PurchaseBar::setIsBlueDrugItemSelected(bool selected) {
    if (panel_)
        panel_->setIsBlueDrugItemSelected(selected);
}

int PurchaseBar::getFoodType() const {
    return panel_ ? panel_->getFoodType() : FoodTypeSmall;
}

// Unlike the weapon level, this falls back to 1 without a panel, not 0.
int PurchaseBar::getFoodCountLevel() const {
    return panel_ ? panel_->getFoodCountLevel() : 1;
}

int PurchaseBar::getBlueDrugPrice() const {
    return panel_ ? panel_->getBuyBlueDrugNeedMoney() : 0;
}

void PurchaseBar::increaseAllVisibleItemsPrice() {
    if (panel_)
        panel_->increaseAllVisibleItemsPrice();
}

void PurchaseBar::pause() {
    if (panel_)
        panel_->myPause();
}

void PurchaseBar::resume() {
    if (panel_)
        panel_->myResume();
}

// The resume is part of the reset, so a bar that was paused before the restart does not stay
// paused.
void PurchaseBar::resetForRestart() {
    if (!panel_)
        return;
    panel_->resetAllItems();
    panel_->hideAllItems();
    panel_->myResume();
}

void PurchaseBar::disable() {
    if (panel_)
        panel_->disableAllMenu();
}

void PurchaseBar::resetAllItemsPriceExceptEggItem() {
    if (panel_)
        panel_->resetAllItemsPriceExceptEggItem();
}

void PurchaseBar::hideBossTankEgg() {
    if (panel_)
        panel_->hideAdventureModuleBossTankEgg();
}

void PurchaseBar::showBossTankEgg() {
    if (panel_)
        panel_->showAdventureModuleBossTankEgg();
}

// The money comes from the caller and is written even without a panel; the stored record is then
// left untouched.
void PurchaseBar::save(bool bossTank, int money) const {
    GameData* data = GameData::getInstance();
    if (panel_)
        data->saveTopMenuPanelConfig(facts_.gameType == GameTypeChallenge
                                         ? panel_->makeChallengeRecord().write()
                                         : panel_->makeRecord(bossTank).write(),
                                     facts_.gameType);
    data->saveMoney(money, facts_.gameType);
}

// Here the money is the panel's own, so without a panel there is nothing to write, neither money
// nor record.
void PurchaseBar::saveWithMoney(bool bossTank) const {
    if (!panel_)
        return;
    GameData* data = GameData::getInstance();
    data->saveMoney(panel_->getMoney(), facts_.gameType);
    std::string text = facts_.gameType == GameTypeChallenge ? panel_->makeChallengeRecord().write()
                                                            : panel_->makeRecord(bossTank).write();
    data->saveTopMenuPanelConfig(text, facts_.gameType);
}
