/*
 * Builds the challenge hub through the base layer and then lays a faint, outlined mode name over
 * its lower left corner.
 */
#include "game/modes/ChallengeGameBaseLayer.h"

#include "engine/scene/Label.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

using namespace engine;

bool ChallengeGameBaseLayer::init() {
    // Set before the base init, so the hub is already of the challenge type while it is being
    // built.
    gameType = GameTypeChallenge;
    if (!BaseGameLayer::init())
        return false;
    const bool chinese = foundation::isChinese();
    modeLabel_ = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("tiaozhanmoshi"),
                                      getTTFFontName(), chinese ? 21.0f : 19.0f);
    modeLabel_->setAnchorPoint({0, 0});
    modeLabel_->setPosition(10, 10);
    modeLabel_->setTextColor({255, 255, 255, 80});
    modeLabel_->enableOutline({0, 0, 0, 255}, 1);
    addChild(modeLabel_, 80);
    return true;
}
