/*
 * Adapts the shared pet picker to the sandbox tank by turning the saved text into preselected
 * names and by saving the new choice on continue. The saved text is one string with names parted
 * by bars.
 */
#include "game/screens/VirtualTankPetPickerLayer.h"

#include "game/foundation/GameData.h"
#include "game/foundation/SceneRegistry.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Menu.h"

using namespace engine;

Scene* VirtualTankPetPickerLayer::createScene() {
    return scenes::sceneWith(create());
}

VirtualTankPetPickerLayer* VirtualTankPetPickerLayer::create() {
    return engine::create<VirtualTankPetPickerLayer>();
}

bool VirtualTankPetPickerLayer::init() {
    if (!PetPickerBaseLayer::init(true))
        return false;
    topRightMenu_->setVisible(false);
    return true;
}

std::vector<std::string> VirtualTankPetPickerLayer::getPreSelectedPetVec() {
    std::vector<std::string> names;
    const std::string text = GameData::getInstance()->getVirtualTankPickedPetsConfig();
    // Without this check the split below would give one empty name instead of none.
    if (text.empty())
        return names;
    std::size_t start = 0;
    // Each round takes the piece up to the next bar, and the last piece runs to the end. "A||B"
    // gives "A", an empty piece and "B".
    while (true) {
        std::size_t bar = text.find('|', start);
        names.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return names;
}

void VirtualTankPetPickerLayer::continueBtnPress(Ref* sender) {
    PetPickerBaseLayer::continueBtnPress(sender);
    // Saved before the tank's scene is created, so the new tank can already read this choice.
    GameData::getInstance()->saveVirtualTankPickedPetsConfig(pickedListText());
    if (Scene* tank = scenes::createScene(scenes::kVirtualTank))
        Director::getInstance()->replaceScene(TransitionFade::create(kReturnFade, tank));
}
