/*
 * Supplies the time trial's answers to the shared picker screen: which tanks are open, and what a
 * press on a card or the menu button does. Progress is read from GameData, and each press plays
 * the click before changing scene.
 */
#include "game/screens/TimeTrialTankPickLayer.h"

#include "engine/scene/Scene.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/SceneRegistry.h"

using namespace engine;

Scene* TimeTrialTankPickLayer::createScene() {
    return scenes::sceneWith(create());
}

TimeTrialTankPickLayer* TimeTrialTankPickLayer::create() {
    return engine::create<TimeTrialTankPickLayer>();
}

bool TimeTrialTankPickLayer::isTankOpen(int tank) const {
    GameData* data = GameData::getInstance();
    switch (tank) {
    case 2:
        return data->getTank2IsAllPassthrough();
    case 3:
        return data->getTank3IsAllPassthrough();
    case 4:
        return data->getTank4IsAllPassthrough();
    default:
        // Tank 1 needs no progress; a number outside 1 to 4 counts as closed.
        return tank == 1;
    }
}

void TimeTrialTankPickLayer::tankBtnDidPress(const std::string& tank) {
    Audio::getInstace()->playBtnClick();
    // The picked list and the playing tank stay: the pet picker and the tank write them anew.
    GameData::getInstance()->clearLastLocalGameConfigData(GameTypeTimeTrial);
    // Opened only after the old run's data has been cleared, so the new run does not start from
    // it.
    openPetPicker(scenes::kTimeTrialPetPicker, tank);
}

void TimeTrialTankPickLayer::ttMenuBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    openMainMenu();
}
