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

// A tap acts as soon as the finger goes down, in this layer's own coordinates. Returning true
// claims the touch even when handleTouchAt does nothing with the point.
bool BaseGameLayer::onTouchBegan(Touch* touch, Event* /*event*/) {
    handleTouchAt(convertTouchToNodeSpace(touch));
    return true;
}

void BaseGameLayer::handleTouchAt(Vec2 point) {
    // Y grows upward, so this drops points in the top TOP_MENU_HEIGHT of the screen, the lower
    // edge of that band included.
    if (point.y >= visibleSize.height - TOP_MENU_HEIGHT)
        return;
    // The boss flag is tested first, so a boss tank uses 10 whatever its game type. The sandbox
    // uses a fixed 6, and other tanks use the level shown in the top bar.
    int weaponLevel = isFinalBossTank ? 10 : gameType == GameTypeVirtualTank ? 6 : getTopMenuWeaponLevel();
    // While monsters are present this branch takes the whole touch and returns. A blue drug that
    // is already selected therefore stays selected and unpaid until a tap made with no monsters
    // about.
    if (monsters_.hasMonsters()) {
        if (!monsters_.isLoneGus())
            monsters_.touchMonstersAt(point, weaponLevel);
        else if (gameType == GameTypeVirtualTank) // a lone Gus is fed, not shot
            food_.dropFoodWhenTouchForVirtualTank(point);
        else
            food_.dropFoodWhenTouch(point);
        return;
    }
    // With no monsters left, a tap in the boss tank does nothing: no food is dropped there.
    if (isFinalBossTank)
        return;
    if (gameType == GameTypeVirtualTank) {
        food_.dropFoodWhenTouchForVirtualTank(point);
    } else if (getIsBlueDrugItemSelected()) {
        // The drug is paid for here, when it is placed, and not when its button is pressed.
        // Clearing the selection afterwards makes the next tap drop an ordinary pellet instead of
        // a second drug.
        food_.dropBlueDrug(point);
        changeMoneyAnimatedBy(-getBlueDrugPrice());
        setIsBlueDrugItemSelected(false);
        tip_.hideTipLabel();
    } else {
        food_.dropFoodWhenTouch(point);
    }
}

// ---- Purchase-bar buttons

void BaseGameLayer::leftMenuBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    tip_.hideTipLabel();
    isPausedByDialog = false;
    // The game is saved before the options screen covers the tank. The snapshot is an argument, so
    // it is taken before pushOptionsDialog runs and shows the tank itself.
    saveGameDataToLocal();
    pushOptionsDialog(getScreenShot());
}

void BaseGameLayer::updateFoodTypeBtnDidPress(Ref* /*sender*/) {
    tip_.hideTipLabel();
    // The type applies to pellets dropped by hand from now on; those already in the water keep the
    // type they were created with.
    food_.manager()->setCurrentFoodType(FoodType(getTopMenuFoodType()));
}

void BaseGameLayer::updateFoodCountBtnDidPress(Ref* /*sender*/) {
    tip_.hideTipLabel();
    // The manager just stores this limit; its addFood creates a pellet without consulting it.
    food_.manager()->setMaxManualDropCount(getTopMenuFoodCountLevel());
}

void BaseGameLayer::updateWeaponTypeBtnDidPress(Ref* /*sender*/) {
    tip_.hideTipLabel();
    // Hands the new level to the monsters at once. Later taps pick it up by themselves, since
    // handleTouchAt reads the top bar each time.
    monsters_.setWeaponTypeForAllMonsters(getTopMenuWeaponLevel());
}

void BaseGameLayer::buyBlueDrugItemDidPress(Ref* /*sender*/) {
    // The selection is read here, not changed. No money is taken at this point: handleTouchAt
    // charges for the drug when it is placed.
    if (getIsBlueDrugItemSelected())
        tip_.showWarningBottomLabelWithText(LumoLocalizedStringGetter::getStringByKey("tapToPlaceBlueDrug"));
    else
        tip_.hideTipLabel();
}

// ---- Sandbox top-bar buttons

void BaseGameLayer::virtualTankTopMenuPanelTopRightMenuBtnDidPress() {
    Audio::getInstace()->playBtnClick();
    saveAllVirtualTankGameDataToLocal();
    pushOptionsDialog(getScreenShot());
}

void BaseGameLayer::virtualTankTopMenuPanelReturnBackBtnDidPress() {
    // Save first, because backToMainMenuScene replaces the tank's scene and does no saving of its
    // own.
    saveAllVirtualTankGameDataToLocal();
    backToMainMenuScene();
}

// ---- Screens

Node* BaseGameLayer::getScreenShot() {
    // The parent is captured rather than this layer, so the layer's siblings appear in the picture
    // too. A layer without a parent gives null.
    Node* tankScene = getParent();
    if (!tankScene)
        return nullptr;
    RenderTexture* snapshot = RenderTexture::create(int(visibleSize.width), int(visibleSize.height));
    if (!snapshot)
        return nullptr;
    snapshot->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    snapshot->begin();
    // Drawing goes into the texture only between begin and end, so the capture must stay between
    // them.
    snapshot->capture(tankScene);
    snapshot->end();
    return snapshot;
}

void BaseGameLayer::backToMainMenuScene() {
    // If the menu scene cannot be made, the player simply stays in the tank.
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, menu));
}

void BaseGameLayer::showContinueGameOrNotDialog() {
    ContinueGameOrNotDialogLayer* dialog = ContinueGameOrNotDialogLayer::create();
    if (!dialog)
        return;
    dialog->setContinueGameOrNotDialogBtnCallback([this](Ref* sender) {
        // The button's tag is what tells onContinueDialogButton which choice was made; a sender
        // that is not a node is ignored.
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
    // The restart's own resume takes the continue dialog away; a cancel leaves it to choose again.
    dialog->setConfirmRestartGameDialogRestartGameBtnPressCallback(
        [this](Ref*) { restartGameIfCheckNoLiveFishesAfterInitFunCall(); });
    addChild(dialog, kConfirmRestartDialogZ);
}

void BaseGameLayer::pushOptionsDialog(Node* snapshot) {
    // A null snapshot passes through the cast as null, so the options screen is still requested
    // without a picture. The scene is pushed, not replaced, which keeps the tank underneath to
    // return to.
    if (Scene* options =
            OptionsPopupDialogLayer::createScene(dynamic_cast<RenderTexture*>(snapshot), gameType))
        Director::getInstance()->pushScene(options);
}
