/*
 * Fills the base page's four rows with texts and icons and leads on to the upgrades page. A
 * repeating timer drives changeEggStatus, which swaps the picture in the egg's row.
 */
#include "game/screens/TheBasicsHelpLayer.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"

using namespace engine;

Scene* TheBasicsHelpLayer::createScene() {
    return scenes::sceneWith(create());
}

TheBasicsHelpLayer* TheBasicsHelpLayer::create() {
    return engine::create<TheBasicsHelpLayer>();
}

bool TheBasicsHelpLayer::init() {
    if (!HelpBaseLayer::init())
        return false;
    setTexts("theBasics", "theBasicsHelpSummy",
             {"gubifishHelpString", "coinHelpString", "monsterHelpString", "eggHelpString"});
    playRowAnimation(0, SMALL_GUBIFISH_HUNGRY_SWIMMING);
    playRowAnimation(1, GOLD_COIN);
    playRowAnimation(2, MONSTER_BALROG_MOVE, 0.3f);
    showRowFrame(3, "egg-1.png");
    // This page has nothing before it, so the button is disabled and its handler left empty.
    getPreviousButton()->setEnabled(false);
    schedule([this](float dt) { changeEggStatus(dt); }, kIconStepInterval, kIconTimerKey);
    return true;
}

void TheBasicsHelpLayer::previousBtnPress(Ref* /*sender*/) {}

void TheBasicsHelpLayer::nextBtnPress(Ref* /*sender*/) {
    openPage(scenes::kUpgradesHelp);
}

void TheBasicsHelpLayer::changeEggStatus(float /*dt*/) {
    // Counting up before the lookup makes the first step show "egg-2.png", following the
    // "egg-1.png" set in init. Step 3 returns to "egg-1.png".
    ++counter_;
    static const char* const kEggs[] = {"egg-1.png", "egg-2.png", "egg-3.png"};
    showRowFrame(3, kEggs[counter_ % 3]);
}
