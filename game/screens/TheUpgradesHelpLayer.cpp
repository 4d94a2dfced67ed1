/*
 * Fills the base page's four rows and links the basics page with the pets page. One repeating
 * timer changes both the food and the weapon icon, using a shared counter.
 */
#include "game/screens/TheUpgradesHelpLayer.h"

#include "engine/scene/Scene.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"

#include <string>

using namespace engine;

Scene* TheUpgradesHelpLayer::createScene() {
    return scenes::sceneWith(create());
}

TheUpgradesHelpLayer* TheUpgradesHelpLayer::create() {
    return engine::create<TheUpgradesHelpLayer>();
}

bool TheUpgradesHelpLayer::init() {
    if (!HelpBaseLayer::init())
        return false;
    setTexts("upgrades", "upgradesHelpSummy",
             {"updateGubiFishHelpString", "updateFoodTypeHelpString", "updateFoodCountHelpString",
              "updateWeaponHelpString"});
    playRowAnimation(0, SMALL_GUBIFISH_NORMAL_SWIMMING);
    showRowFrame(1, "small-food-10.png");
    playRowAnimation(2, SMALL_FOOD);
    showRowFrame(3, "Weapon-1.png");
    schedule([this](float dt) { changeEggStatus(dt); }, kIconStepInterval, kIconTimerKey);
    return true;
}

void TheUpgradesHelpLayer::previousBtnPress(Ref* /*sender*/) {
    openPage(scenes::kBasicsHelp);
}

void TheUpgradesHelpLayer::nextBtnPress(Ref* /*sender*/) {
    openPage(scenes::kPetsHelp);
}

// The two icons cycle at different lengths, 4 foods and 10 weapons, so the same pair returns after
// 20 steps. Step 1 shows "medium-food-1.png" and "Weapon-2.png"; step 10 shows "large-food-1.png"
// and "Weapon-1.png".
void TheUpgradesHelpLayer::changeEggStatus(float /*dt*/) {
    ++counter_;
    static const char* const kFoods[] = {"small-food-10.png", "medium-food-1.png", "large-food-1.png",
                                         "largest-food-1.png"};
    showRowFrame(1, kFoods[counter_ % 4]);
    showRowFrame(3, "Weapon-" + std::to_string(counter_ % 10 + 1) + ".png");
}
