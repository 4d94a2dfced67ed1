/*
 * Adapts the base tank to the sandbox by overriding its hooks for the top bar, the food picker,
 * the bubbulator and the alien attractor. The two devices get a sprite only when GameData says
 * they are bought and switched on, and the animation methods return quietly without one, so
 * callers need not ask first. The attractor's effects share state: the light hides the triangle
 * left by the flash, and the hide step folds the same light away again. Screens opened from the
 * bar go through leaveFor, which saves the tank first.
 */
#include "game/sandbox/VirtualTankGameLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTMultiFoodPickerPanel.h"
#include "game/sandbox/VTTopMenuPanel.h"
#include "game/sandbox/VirtualTankWelcomeDialogLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"

using namespace engine;

Scene* VirtualTankGameLayer::createScene() {
    return scenes::sceneWith(create());
}

VirtualTankGameLayer* VirtualTankGameLayer::create() {
    return engine::create<VirtualTankGameLayer>();
}

bool VirtualTankGameLayer::init() {
    // The type is set before the base init runs, so code there that reads gameType already sees
    // the sandbox.
    gameType = GameTypeVirtualTank;
    if (!BaseGameLayer::init())
        return false;
    if (GameData::getInstance()->getIsNeedShowVitrualTankGuide()) {
        welcome_ = VirtualTankWelcomeDialogLayer::create();
        // A dialog that cannot be made does not fail the layer; the tank then opens without it.
        if (welcome_) {
            welcome_->setDelegate(this);
            addChild(welcome_, kWelcomeDialogZ);
        }
    }
    return true;
}

void VirtualTankGameLayer::buildVirtualTank() {
    VTTopMenuPanel* panel = VTTopMenuPanel::create();
    if (panel) {
        panel->setDelegate(this);
        // Half the bar's height below the screen's top puts its upper edge flush with it: a bar 60
        // high on a screen 640 high is centred at 610.
        panel->setPosition(visibleSize.width / 2, visibleSize.height - panel->getContentSize().height / 2);
        addChild(panel, kVTTopMenuPanelZ);
        vtTopMenuPanel = panel;
    }
    showPetsFromPickedConfig();
}

void VirtualTankGameLayer::updateVirtualTankShellCount() {
    if (vtTopMenuPanel)
        vtTopMenuPanel->updateShellCntLabelString();
}

Node* VirtualTankGameLayer::makeFoodPicker(const std::vector<VTFishNeedFoodType>& types) {
    VTMultiFoodPickerPanel* picker = VTMultiFoodPickerPanel::create(types);
    if (picker)
        picker->setDelegate(this);
    return picker;
}

// Without a bar the box is a default Rect, so the caller gets a value either way.
Rect VirtualTankGameLayer::sandboxTopBarBox() const {
    return vtTopMenuPanel ? vtTopMenuPanel->getBoundingBox() : Rect();
}

// ---- The welcome dialog

void VirtualTankGameLayer::virtualTankWelcomDialogLayerDidDisapper() {
    // The dialog reports its own end here, so the pointer is dropped before the guide takes over.
    welcome_ = nullptr;
    showBuyFishGuide();
}

// ---- The bubbulator

void VirtualTankGameLayer::showBubbulator() {
    GameData* data = GameData::getInstance();
    if (!data->isBoughtTheBubbulator() || !data->getVTShowBubbulatorConfig())
        return;
    bubbulator_ = SpriteWithHue::createWithSpriteFrameName("bubbulator-1.png");
    if (!bubbulator_)
        return;
    addChild(bubbulator_);
    const Size s = bubbulator_->getContentSize();
    // This place serves the default backdrop and any type without a case. In the cases, half the
    // sprite's size is added so that the constants name its lower left corner: on
    // VTBackdropTypeTank1 a sprite 100 wide is centred at 646 and its left edge stands at 596.
    Vec2 at{visibleSize.width - 100, 80};
    switch (data->getVirtuakTankCurrentUsingBackdropType()) {
    case VTBackdropTypeTank1:
        at = {s.width / 2 + 596, s.height / 2 + 30};
        break;
    case VTBackdropTypeTank2:
        at = {s.width / 2 + 22, s.height / 2 + 30};
        break;
    case VTBackdropTypeTank3:
        at = {s.width / 2 + 605, s.height / 2 + 65};
        break;
    case VTBackdropTypeTank4:
        at = {s.width / 2 + 22, s.height / 2 + 96};
        break;
    default:
        break;
    }
    bubbulator_->setPosition(at);
    // 16 seconds is the interval and 3 the delay before the first burst. The key names the timer
    // so that it can be found from outside through kBubbulatorTimerKey.
    schedule([this](float) { burstBubbulator(); }, 16.0f, kRepeatForever, 3.0f, kBubbulatorTimerKey);
}

void VirtualTankGameLayer::burstBubbulator() {
    if (!bubbulator_)
        return;
    // A burst still puffing keeps its puff.
    if (!bubbulator_->getActionByTag(kBubbulatorAnimateTag)) {
        // Repeat needs a finite action; when the lookup gives none, the puff is left out but the
        // bubbles below still come. The tag goes on the Repeat, since that is the action the check
        // above looks for.
        auto* once = dynamic_cast<FiniteTimeAction*>(
            LumoCommonTool::getAction(bubbulator_, kBubbulatorAnimateTag + 1, BUBBULATOR, 0.025f));
        if (Action* puff = once ? Repeat::create(once, 3) : nullptr) {
            puff->setTag(kBubbulatorAnimateTag);
            bubbulator_->runAction(puff);
        }
    }
    // Each release draws its own amount from 5 to 9: a draw of 12 gives 5 + 2 = 7. The sprite is
    // read only when the release runs, so bubbulator_ must stay valid while a burst is pending.
    auto release = [this] {
        showBubblesAt(bubbulator_->getPosition(), 5 + int(Random::instance().next() % 5), true);
    };
    // Bubbles come 0.35 and 1.25 seconds after the start. The sequence runs on the layer, apart
    // from the puff on the sprite.
    runAction(Sequence::create(DelayTime::create(0.35f), CallFunc::create(release), DelayTime::create(0.9f),
                               CallFunc::create(release)));
}

// ---- The alien attractor

void VirtualTankGameLayer::showAlienAttactor() {
    GameData* data = GameData::getInstance();
    if (!data->isAlienAttractorDidBought() || !data->getVTEnableAlienAttractorConfig())
        return;
    attractor_ = SpriteWithHue::createWithSpriteFrameName("AlienAttractor.png");
    if (!attractor_)
        return;
    addChild(attractor_);
    attractor_->setPosition(visibleSize.width / 2 + 66, attractor_->getContentSize().height / 2 + 55);
}

// A monster comes out straight above the attractor at half the screen's height; without one the
// base class chooses the place.
Vec2 VirtualTankGameLayer::getVirtulaTankMonsterComeOutPosition() {
    if (!attractor_)
        return BaseGameLayer::getVirtulaTankMonsterComeOutPosition();
    return {attractor_->getPositionX(), visibleSize.height / 2};
}

void VirtualTankGameLayer::showAlienAttactorTopTriangleFlashAnimate() {
    if (!attractor_)
        return;
    // The triangle is made on the first flash and kept for later ones.
    if (!topTriangle_) {
        topTriangle_ = Sprite::createWithSpriteFrameName("alienAttractorTopYellowTriangle.png");
        if (!topTriangle_)
            return;
        addChild(topTriangle_);
        // With its anchor at the top middle, the triangle hangs down from the attractor's upper
        // edge.
        topTriangle_->setAnchorPoint({0.5f, 1});
        const Rect box = attractor_->getBoundingBox();
        topTriangle_->setPosition(attractor_->getPositionX(), box.getMaxY());
    }
    // A new flash may interrupt an old one or follow a light that hid the triangle, so actions,
    // visibility and opacity are all reset. Four rounds of 0.9 seconds make 3.6 seconds.
    topTriangle_->stopAllActions();
    topTriangle_->setVisible(true);
    topTriangle_->setOpacity(0);
    topTriangle_->runAction(
        Repeat::create(Sequence::create(FadeIn::create(0.45f), FadeOut::create(0.45f)), 4));
}

void VirtualTankGameLayer::showAlienWillComeThroughtAlienAttractorYellowLightInVirtualTank(float seconds) {
    if (!attractor_)
        return;
    if (!yellowLight_) {
        yellowLight_ = Sprite::createWithSpriteFrameName("alienAttractorYellowLight.png");
        if (!yellowLight_)
            return;
        addChild(yellowLight_, 2);
        // Anchored at its foot, the light grows upward from a point 50 below the attractor's upper
        // edge.
        yellowLight_->setAnchorPoint({0.5f, 0});
        const Rect box = attractor_->getBoundingBox();
        yellowLight_->setPosition(attractor_->getPositionX(), box.getMaxY() - 50);
    }
    // This also stops a closing animation that is still running, which would otherwise shrink the
    // light while it opens.
    yellowLight_->stopAllActions();
    yellowLight_->setScale(1, 0.0001f);
    Sprite* triangle = topTriangle_;
    // The triangle pointer is null when no flash came before, hence the check. FadeIn brings back
    // the opacity that the hide step took to 0. With `seconds` at 2 the light is full after 0.01 +
    // 1.85 = 1.86 seconds, just ahead of the time given; `seconds` has to be above 0.15 for the
    // growth to have a duration.
    yellowLight_->runAction(Sequence::create(CallFunc::create([triangle] {
                                                 if (triangle)
                                                     triangle->setVisible(false);
                                             }),
                                             FadeIn::create(0.01f), ScaleTo::create(seconds - 0.15f, 1, 1)));
    Audio::getInstace()->playUnleashSound();
}

void VirtualTankGameLayer::hideAlienAttractorYellowLightAfterDoor() {
    if (!yellowLight_)
        return;
    // The light stays up for 0.8 seconds and then flattens and fades together. The sprite is kept,
    // flat and transparent, for the next monster.
    yellowLight_->runAction(Sequence::create(
        DelayTime::create(0.8f), Spawn::create(ScaleTo::create(0.15f, 1, 0.0001f), FadeOut::create(0.15f))));
}

// ---- The top bar's screens

void VirtualTankGameLayer::leaveFor(const char* scene, float fade) {
    // Saving comes first because the replaced scene takes this tank with it. When no scene can be
    // made under the name, the tank is saved all the same and stays on screen.
    saveAllVirtualTankGameDataToLocal();
    if (Scene* next = scenes::createScene(scene))
        Director::getInstance()->replaceScene(TransitionFade::create(fade, next));
}

void VirtualTankGameLayer::virtualTankTopMenuPanelStoreItemDidPress() {
    leaveFor(scenes::kVirtualTankStore, 0.25f);
}
void VirtualTankGameLayer::virtualTankTopMenuPanelFishesConfigItemDidPress() {
    leaveFor(scenes::kVirtualTankOwnedFish, 0.25f);
}
void VirtualTankGameLayer::virtualTankTopMenuPanelPetItemDidPress() {
    leaveFor(scenes::kVirtualTankPetPicker, 0.3f);
}
void VirtualTankGameLayer::virtualTankTopMenuPanelTankSetupItemDidPress() {
    leaveFor(scenes::kVirtualTankSetup, 0.3f);
}
