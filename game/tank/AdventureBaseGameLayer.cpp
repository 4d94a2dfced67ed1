/*
 * Sets up an adventure tank on top of the shared hub and adds a faint corner label that starts out
 * empty.
 */
#include "game/tank/AdventureBaseGameLayer.h"

#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

using namespace engine;

bool AdventureBaseGameLayer::init() {
    // Set before the base init, which builds the tank according to this type.
    gameType = GameTypeAdventure;
    if (!BaseGameLayer::init())
        return false;
    bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
    Label* label = Label::createWithTTF("", getTTFFontName(), chinese ? 21.0f : 19.0f);
    // Anchored at its lower left corner, so a longer name grows to the right.
    label->setAnchorPoint({0, 0});
    label->setPosition(20, 10);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setTextColor({255, 255, 255, 60});
    addChild(label, 60);
    tankInfoLabel = label;
    return true;
}
