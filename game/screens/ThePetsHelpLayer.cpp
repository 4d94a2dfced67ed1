/*
 * Fills the base page's four rows with the pet texts, two still pictures and two animations, and
 * leads back to the upgrades page. It starts no timer of its own, so it keeps no step counter.
 */
#include "game/screens/ThePetsHelpLayer.h"

#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"

using namespace engine;

Scene* ThePetsHelpLayer::createScene() {
    return scenes::sceneWith(create());
}

ThePetsHelpLayer* ThePetsHelpLayer::create() {
    return engine::create<ThePetsHelpLayer>();
}

bool ThePetsHelpLayer::init() {
    if (!HelpBaseLayer::init())
        return false;
    setTexts(
        "pets", "petHelpSummyString",
        {"petHelpSection1String", "petHelpSection2String", "petHelpSection3String", "petHelpSection4String"});
    showRowFrame(0, "egg-3.png");
    playRowAnimation(1, PET_ITCHY_SWIMMING, 0.8f);
    playRowAnimation(2, PET_SNAIL_CRAWL, 0.8f);
    showRowFrame(3, "pethelp-snail.png", 0.45f);
    // This is the end of the chain of pages, so the button is disabled and nextBtnPress does
    // nothing.
    getNextButton()->setEnabled(false);
    return true;
}

void ThePetsHelpLayer::previousBtnPress(Ref* /*sender*/) {
    openPage(scenes::kUpgradesHelp);
}

void ThePetsHelpLayer::nextBtnPress(Ref* /*sender*/) {}
