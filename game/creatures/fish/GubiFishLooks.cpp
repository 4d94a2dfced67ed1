// The guppy's art names by stage and state, and its colour looks (prefixed art, hue, rainbow).

#include "game/creatures/fish/GubiFish.h"

#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/fish/FishSettings.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Art names by stage (small, medium, large, king).
struct StageArt {
    const char* normalSwim;
    const char* hungrySwim;
    const char* normalTurn;
    const char* hungryTurn;
    const char* normalOpen;
    const char* hungryOpen;
    const char* normalClose;
    const char* hungryClose;
    const char* dead;
};

// Rows follow the numeric order of GubiFishType, from small at 0 to king at 3, because artFor()
// uses the stage as an index. A new or moved stage needs its row at the matching place.
const StageArt kStageArt[] = {
    {SMALL_GUBIFISH_NORMAL_SWIMMING, SMALL_GUBIFISH_HUNGRY_SWIMMING, SMALL_GUBIFISH_NORMAL_TURN,
     SMALL_GUBIFISH_HUNGRY_TURN, SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
     SMALL_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT, SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
     SMALL_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT, SMALL_GUBIFISH_DEAD},
    {MEDIUM_GUBIFISH_NORMAL_SWIMMING, MEDIUM_GUBIFISH_HUNGRY_SWIMMING, MEDIUM_GUBIFISH_NORMAL_TURN,
     MEDIUM_GUBIFISH_HUNGRY_TURN, MEDIUM_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
     MEDIUM_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT, MEDIUM_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
     MEDIUM_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT, MEDIUM_GUBIFISH_DEAD},
    {LARGE_GUBIFISH_NORMAL_SWIMMING, LARGE_GUBIFISH_HUNGRY_SWIMMING, LARGE_GUBIFISH_NORMAL_TURN,
     LARGE_GUBIFISH_HUNGRY_TURN, LARGE_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
     LARGE_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT, LARGE_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
     LARGE_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT, LARGE_GUBIFISH_DEAD},
    {KING_GUBIFISH_NORMAL_SWIMMING, KING_GUBIFISH_HUNGRY_SWIMMING, KING_GUBIFISH_NORMAL_TURN,
     KING_GUBIFISH_HUNGRY_TURN, KING_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
     KING_GUBIFISH_HUNGRY_OPEN_MOUTH_BEFORE_EAT, KING_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
     KING_GUBIFISH_HUNGRY_CLOSE_MOUTH_AFTER_EAT, KING_GUBIFISH_DEAD},
};

// The clamp keeps a stage number outside the table from reading past it: 7 gives the king row and
// -1 the small row.
const StageArt& artFor(GubiFishType stage) {
    return kStageArt[std::clamp(int(stage), 0, 3)];
}

// An empty animation key gives an empty frame name, so the empty key of a state without art passes
// through to the caller unchanged.
std::string frameName(const std::string& animation, int index) {
    std::string name;
    if (animation.empty() || !LumoCommonTool::makeFrameName(animation, index, name))
        return {};
    return name;
}

} // namespace

// ---- Art names.

std::string GubiFish::getSwimmingAnimateKey() {
    // The four keys of a living fish are empty once it is dead; turnTo(), for one, tests for that
    // and skips the animation.
    if (fishState_ == FishStatusDead)
        return {};
    const StageArt& art = artFor(stage_);
    // Asking for the name can also recolour the sprite, since the prefix call sets the hue of a
    // look that has no art of its own. The parentheses matter: without them the prefix would be
    // joined to the comparison.
    return getTexturePrefixNameAndAdjustHueIfNoPrefix() +
           (fishState_ == FishStatusHungry ? art.hungrySwim : art.normalSwim);
}

std::string GubiFish::getTurnAroundAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    const StageArt& art = artFor(stage_);
    return getTexturePrefixNameAndAdjustHueIfNoPrefix() +
           (fishState_ == FishStatusHungry ? art.hungryTurn : art.normalTurn);
}

std::string GubiFish::getOpenMouthBeforeEatAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    const StageArt& art = artFor(stage_);
    return getTexturePrefixNameAndAdjustHueIfNoPrefix() +
           (fishState_ == FishStatusHungry ? art.hungryOpen : art.normalOpen);
}

std::string GubiFish::getCloseMouthAfterEatAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    const StageArt& art = artFor(stage_);
    return getTexturePrefixNameAndAdjustHueIfNoPrefix() +
           (fishState_ == FishStatusHungry ? art.hungryClose : art.normalClose);
}

// Revival uses the same art as death. Neither key takes a look prefix, so a coloured fish has the
// plain stage art in both and the hue is not touched here.
std::string GubiFish::getReviveAnimateKey() {
    return artFor(stage_).dead;
}

std::string GubiFish::getDeadAnimateKey() {
    return artFor(stage_).dead;
}

std::string GubiFish::getSpriteFrameName() {
    // A still picture for the current state: frame 10 of the death art or frame 1 of the swimming
    // art. The getters are virtual, so a derived kind gets its own art through the same path.
    if (fishState_ == FishStatusDead)
        return frameName(getDeadAnimateKey(), 10);
    return frameName(getSwimmingAnimateKey(), 1);
}

std::string GubiFish::getRoarSpriteFrame() {
    std::string open = getOpenMouthBeforeEatAnimateKey();
    // The frame is built straight from the open-mouth key, prefix included. A dead fish has no
    // such key, and the check keeps the bare suffix from being returned as a name.
    return open.empty() ? std::string() : open + "-6.png";
}

float GubiFish::getFishNameLabelPositionX() {
    return fishSprite_ ? fishSprite_->getContentSize().width / 2 : 0.0f;
}

// ---- Looks.

bool GubiFish::isColouredFish() const {
    return category_ == FishCategoryColored || category_ == FishCategoryColoredWithProperties;
}

// Fills the caller's storage and returns its address, so the result is never null but lives only
// as long as that storage. A pre-name wins over the coloured type.
const ColoredFishConfig* GubiFish::lookConfig(ColoredFishConfig& storage) const {
    if (preName_ == VTPreNameRocky)
        storage = gubiRockyColoredFishConfig();
    else if (preName_ == VTPreNameSanta)
        storage = gubiSantaColoredFishConfig();
    else
        storage = gubiColoredFishConfigByType(coloredType_);
    return &storage;
}

// A prefix needs a living fish shown in the sandbox that is coloured or pre-named and whose
// general type is Gubi. Other cases return early with an empty prefix and leave the hue alone.
std::string GubiFish::getTexturePrefixNameAndAdjustHueIfNoPrefix() {
    bool named = preName_ == VTPreNameRocky || preName_ == VTPreNameSanta;
    if (!sandboxShown_ || !(isColouredFish() || named) || getFishGeneralType() != FishGeneralTypeGubi ||
        fishState_ == FishStatusDead)
        return {};
    ColoredFishConfig storage;
    const ColoredFishConfig& look = *lookConfig(storage);
    bool hungry = fishState_ == FishStatusHungry;
    // A look with its own art covers only normal fish below king. A medium fish gets the prefix
    // plus its normal key; once hungry it gets an empty prefix and so the plain hungry key.
    if (!look.texturePrefix.empty())
        return hungry || stage_ == GubiFishTypeKing ? std::string() : look.texturePrefix;
    // Here the look is a hue only. Hunger sets it to 0 so that the hungry art shows in its own
    // colours, and a king's hue is not changed by this call.
    if (stage_ != GubiFishTypeKing && fishSprite_)
        fishSprite_->setHue(hungry ? 0.0f : look.hue);
    return {};
}

void GubiFish::adjustGubiFishDHDLDSValue() {
    if (!fishSprite_ || isFishHasSpecialPropertyOfInvisible())
        return;
    // Hungry and dead fish lose their colour in each branch below, so this must run after the
    // state has changed, not before.
    bool plainNow = fishState_ == FishStatusHungry || fishState_ == FishStatusDead;
    if (preName_ == VTPreNameRocky || preName_ == VTPreNameSanta) {
        ColoredFishConfig storage;
        fishSprite_->setHue(plainNow ? 0.0f : lookConfig(storage)->hue);
        return;
    }
    if (isColouredFish()) {
        if (plainNow) {
            fishSprite_->setHue(0);
            // Without this the loop would go on writing hues over the 0 just set.
            stopActionByTag(kRainbowTag);
            return;
        }
        ColoredFishConfig look = gubiColoredFishConfigByType(coloredType_);
        if (!look.isRainbow())
            fishSprite_->setHue(look.hue);
        else if (!getActionByTag(kRainbowTag))
            startRainbowLoop();
        return;
    }
    fishSprite_->setHue(0);
}

void GubiFish::startRainbowLoop() {
    ColoredFishConfig look = gubiColoredFishConfigByType(coloredType_);
    SpriteWithHue* body = fishSprite_;
    // The look is captured by value because the action outlives this call. The direction of travel
    // is kept in the sprite's hue step, not in the lambda.
    auto step = CallFunc::create([body, look] {
        float hue = body->getHue() + body->getHueStep();
        body->setHue(hue);
        // The hue may pass a limit by one step before it turns back. With a high limit of 20, a
        // hue of 20.1 is still shown, then the step becomes -0.1 and the next hue is 20.0.
        if (hue < look.hueLow)
            body->setHueStep(0.1f);
        else if (hue > look.hueHigh)
            body->setHueStep(-0.1f);
    });
    Action* loop = RepeatForever::create(Sequence::create(step, DelayTime::create(0.03f)));
    loop->setTag(kRainbowTag);
    // The loop runs on the guppy node, so stopping all actions of the fish sprite does not end it;
    // it has to be stopped by its tag on this node.
    runAction(loop);
}

void GubiFish::setColoredGubiFishType(int type) {
    coloredType_ = type;
    adjustGubiFishDHDLDSValue();
}

// Writes the given hue without looking at state or category; a later adjustGubiFishDHDLDSValue()
// may replace it.
void GubiFish::setPreNameFishDHDLDSValue(const ColoredFishConfig& config) {
    if (fishSprite_)
        fishSprite_->setHue(config.hue);
}
