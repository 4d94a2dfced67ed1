// Where a touch in the tank goes (nothing in the purchase bar's band, food, or the monsters), the hub's
// answers to the purchase bar's menu, food, weapon and blue-drug buttons, and the screens it opens.

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "game/foundation/Audio.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/SceneRegistry.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

using namespace engine;

bool BaseGameLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    handleTouchAt(convertTouchToNodeSpace(touch));
    return true;
}

void BaseGameLayer::handleTouchAt(Vec2 point) {
    if (point.y >= visibleSize.height - TOP_MENU_HEIGHT)
        return;
    int weaponLevel = isFinalBossTank ? 10 : gameType == GameTypeVirtualTank ? 6 : getTopMenuWeaponLevel();
    if (!monsters.empty()) {
        touchMonstersAt(point, weaponLevel);
        return;
    }
    if (isFinalBossTank)
        return;
    if (gameType == GameTypeVirtualTank) {
        dropFoodWhenTouchForVirtualTank(point);
    } else if (getIsBlueDrugItemSelected()) {
        foodManager->addBlueDrug(point, false);
        Audio::getInstace()->playDropFood();
        changeMoneyAnimatedBy(-getBlueDrugPrice());
        setIsBlueDrugItemSelected(false);
        hideTipLabel();
    } else {
        dropFoodWhenTouch(point);
    }
}

// ---- Purchase-bar buttons

void BaseGameLayer::leftMenuBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    hideTipLabel();
    isPausedByDialog = false;
    saveGameDataToLocal();
    pushOptionsDialog(getScreenShot());
}

void BaseGameLayer::updateFoodTypeBtnDidPress(Ref* /*sender*/) {
    hideTipLabel();
    foodManager->setCurrentFoodType(FoodType(getTopMenuFoodType()));
}

void BaseGameLayer::updateFoodCountBtnDidPress(Ref* /*sender*/) {
    hideTipLabel();
    foodManager->setMaxManualDropCount(getTopMenuFoodCountLevel());
}

void BaseGameLayer::updateWeaponTypeBtnDidPress(Ref* /*sender*/) {
    hideTipLabel();
    setWeaponTypeForAllMonsters(getTopMenuWeaponLevel());
}

void BaseGameLayer::buyBlueDrugItemDidPress(Ref* /*sender*/) {
    if (getIsBlueDrugItemSelected())
        showWarningBottomLabelWithText(LumoLocalizedStringGetter::getStringByKey("tapToPlaceBlueDrug"));
    else
        hideTipLabel();
}

// ---- Sandbox top-bar buttons

void BaseGameLayer::virtualTankTopMenuPanelTopRightMenuBtnDidPress() {
    Audio::getInstace()->playBtnClick();
    saveAllVirtualTankGameDataToLocal();
    pushOptionsDialog(getScreenShot());
}

void BaseGameLayer::virtualTankTopMenuPanelReturnBackBtnDidPress() {
    saveAllVirtualTankGameDataToLocal();
    backToMainMenuScene();
}

// ---- Screens

Node* BaseGameLayer::getScreenShot() {
    Node* tankScene = getParent();
    if (!tankScene)
        return nullptr;
    RenderTexture* snapshot = RenderTexture::create(int(visibleSize.width), int(visibleSize.height));
    if (!snapshot)
        return nullptr;
    snapshot->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    snapshot->begin();
    snapshot->capture(tankScene);
    snapshot->end();
    return snapshot;
}

void BaseGameLayer::backToMainMenuScene() {
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, menu));
}

void BaseGameLayer::showContinueGameOrNotDialog() {
    ContinueGameOrNotDialogLayer* dialog = ContinueGameOrNotDialogLayer::create();
    if (!dialog)
        return;
    dialog->setContinueGameOrNotDialogBtnCallback([this](Ref* sender) {
        auto* button = dynamic_cast<Node*>(sender);
        if (button)
            onContinueDialogButton(button->getTag());
    });
    addChild(dialog, kContinueDialogZ, kContinueDialogTag);
}

void BaseGameLayer::showConfirmRestartGameDialog() {
    ConfirmRestartGameDialogLayer* dialog = ConfirmRestartGameDialogLayer::create();
    if (!dialog)
        return;
    dialog->setConfirmRestartGameDialogRestartGameBtnPressCallback([this](Ref*) {
        if (Node* continueDialog = getChildByTag(kContinueDialogTag))
            continueDialog->removeFromParent();
        restartGameIfCheckNoLiveFishesAfterInitFunCall();
    });
    addChild(dialog, kConfirmRestartDialogZ);
}

void BaseGameLayer::pushOptionsDialog(Node* snapshot) {
    if (Scene* options =
            OptionsPopupDialogLayer::createScene(dynamic_cast<RenderTexture*>(snapshot), gameType))
        Director::getInstance()->pushScene(options);
}

// ---- Tip line

void BaseGameLayer::showTipLabel(const std::string& text, Color3B textColor, Color3B outlineColor) {
    if (!tipLabel) {
        bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
        tipLabel = Label::createWithTTF("", getTTFFontName(), chinese ? 22.0f : 20.0f);
        tipLabel->setTextColor({textColor.r, textColor.g, textColor.b, 255});
        tipLabel->enableOutline({outlineColor.r, outlineColor.g, outlineColor.b, 255}, 1);
        tipLabel->setPosition(visibleSize.width / 2, 20);
        addChild(tipLabel, kTipLabelZ);
    }
    tipLabel->setString(text);
    tipLabel->runAction(FadeIn::create(0.1f));
    tipLabel->setVisible(true);
    tipLabel->setLocalZOrder(kTipLabelZ);
}

void BaseGameLayer::showWarningBottomLabelWithText(const std::string& text) {
    showTipLabel(text, {255, 50, 96}, {68, 68, 68});
}

void BaseGameLayer::showTipBottomLabelWithText(const std::string& text) {
    bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
    showTipLabel(text, chinese ? Color3B{5, 75, 7} : Color3B{175, 245, 87}, {5, 75, 7});
}

void BaseGameLayer::hideTipLabel() {
    if (!tipLabel)
        return;
    tipLabel->stopAllActions();
    tipLabel->setVisible(false);
}
