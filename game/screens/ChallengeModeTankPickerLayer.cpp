/*
 * Decides which challenge tank cards are open and what pressing one does. Opening is read from the
 * pass flags in GameData, while the base layer handles the way to the pet picker and the main
 * menu.
 */
#include "game/screens/ChallengeModeTankPickerLayer.h"

#include "engine/scene/Scene.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/SceneRegistry.h"

using namespace engine;

Scene* ChallengeModeTankPickerLayer::createScene() {
    return scenes::sceneWith(create());
}

ChallengeModeTankPickerLayer* ChallengeModeTankPickerLayer::create() {
    return engine::create<ChallengeModeTankPickerLayer>();
}

// Card n looks at the flag of tank n - 1, so card 3 asks about tank 2. Card 1 needs no flag, and
// numbers outside 1 to 4 are closed.
bool ChallengeModeTankPickerLayer::isTankOpen(int tank) const {
    GameData* data = GameData::getInstance();
    switch (tank) {
    case 2:
        return data->getChallengeModeTank1PassThrough();
    case 3:
        return data->getChallengeModeTank2PassThrough();
    case 4:
        return data->getChallengeModeTank3PassThrough();
    default:
        return tank == 1;
    }
}

void ChallengeModeTankPickerLayer::tankBtnDidPress(const std::string& tank) {
    Audio::getInstace()->playBtnClick();
    GameData::getInstance()->resetChallengeModeGameData();
    openPetPicker(scenes::kChallengePetPicker, tank);
}

void ChallengeModeTankPickerLayer::cmMenuBtnDidPress(Ref* /*sender*/) {
    openMainMenu();
}
