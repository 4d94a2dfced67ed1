/*
 * Builds carnivores and gives them their looks, by texture prefix, by hue or by a cycling rainbow
 * hue. A look comes from the pre-name if there is one, otherwise from the coloured type. Status
 * changes go through setFishStatus, which recolours the fish, and the art getters add the prefix
 * or set the hue as they build a key. The rainbow loop runs on a child node, so it is stopped,
 * paused and resumed apart from the fish's own actions.
 */
#include "game/creatures/fish/CarnivoreFish.h"

#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"

using namespace engine;

CarnivoreFish* CarnivoreFish::createFromMenuItem() {
    SpecialFishSetup setup = boughtSetup();
    // Does not use bought(), since that calls initWithSetup directly and would skip the look
    // fields and the rainbow node set up by initCarnivore.
    CarnivoreFish* fish = make<CarnivoreFish>([&](CarnivoreFish& f) {
        setup.stateTimer = f.getChangeFishStateDuration();
        return f.initCarnivore(setup);
    });
    if (fish)
        fish->dropInFromTopMenu();
    return fish;
}

CarnivoreFish* CarnivoreFish::createFromLocalConfig(const SpecialFishSetup& setup) {
    SpecialFishSetup s = setup;
    s.ready = true;
    return make<CarnivoreFish>([&](CarnivoreFish& f) { return f.initCarnivore(s); });
}

bool CarnivoreFish::initCarnivore(const SpecialFishSetup& s) {
    // The look fields and the rainbow node are set before initWithSetup, so art getters called
    // during it already see them. The colouring waits until afterwards because it depends on the
    // restored state and category.
    coloredType_ = s.coloredType;
    preName_ = s.preName;
    sandbox_ = s.sandbox;
    rainbowNode_ = Node::create();
    if (!rainbowNode_)
        return false;
    addChild(rainbowNode_);
    if (!initWithSetup(s))
        return false;
    adjustCarnivoreFishDHDLDSValue();
    if (sandbox_ && hasLook())
        setHue(fishState_ == FishStatusHungry ? 0.0f : look().hue);
    return true;
}

void CarnivoreFish::myPause() {
    BaseSpecialFish::myPause();
    // Pausing must reach this node as well, or the colours would go on cycling on a paused fish.
    if (rainbowNode_)
        rainbowNode_->pause();
}

void CarnivoreFish::myResume() {
    BaseSpecialFish::myResume();
    if (rainbowNode_)
        rainbowNode_->resume();
}

// ---- Looks.

ColoredFishConfig CarnivoreFish::getColoredFishConfigByType(int type) {
    ColoredFishConfig config;
    if (type == 0) {
        config.hue = 4.014892578125f;
    } else if ((type >= 1 && type <= 5) || (type >= 7 && type <= 11)) {
        // The prefix number is one above the type: type 3 gives "CFT4-". Types 0 and 6 are
        // coloured by hue alone, and an unlisted type keeps the default config.
        config.texturePrefix = "CFT" + std::to_string(type + 1) + "-";
    } else if (type == 6) {
        config.hue = 1.7564456f;
    } else if (type == CarnivoreColoredFishTypeRainbow) {
        config.hueLow = 1.0f;
        config.hueHigh = 5.2831855f;
        config.hue = 1.0f;
    }
    return config;
}

ColoredFishConfig CarnivoreFish::getJohnnyVColoredFishConfig() {
    ColoredFishConfig config;
    config.texturePrefix = "JohnnyV-";
    return config;
}

ColoredFishConfig CarnivoreFish::getLudwigColoredFishConfig() {
    ColoredFishConfig config;
    config.texturePrefix = "Ludwig-";
    return config;
}

int CarnivoreFish::getColoredCarnivoreFishPriceByType(int type) {
    return type == CarnivoreColoredFishTypeRainbow ? 5000 : 1000;
}

bool CarnivoreFish::hasLook() const {
    return category_ == FishCategoryColored || category_ == FishCategoryColoredWithProperties ||
           preName_ != VTPreNameNone;
}

ColoredFishConfig CarnivoreFish::look() const {
    // A pre-name wins over the coloured type, so coloredType_ is ignored for these two.
    if (preName_ == VTPreNameJohnnyV)
        return getJohnnyVColoredFishConfig();
    if (preName_ == VTPreNameLudwig)
        return getLudwigColoredFishConfig();
    return getColoredFishConfigByType(coloredType_);
}

std::string CarnivoreFish::getTexturePrefixNameAndAdjustHueIfNoPrefix() {
    // Only a living sandbox fish with a look gets past this point; others get no prefix and keep
    // their hue.
    if (!sandbox_ || !hasLook() || fishState_ == FishStatusDead)
        return {};
    const ColoredFishConfig l = look();
    const bool hungry = fishState_ == FishStatusHungry;
    if (l.texturePrefix.empty()) {
        // This getter has a side effect: asking for an art key also sets the hue of a look without
        // a prefix.
        setHue(hungry ? 0.0f : l.hue);
        return {};
    }
    // A prefixed look gives up its prefix while hungry, so it falls back to the plain hungry art.
    return hungry ? std::string() : l.texturePrefix;
}

void CarnivoreFish::adjustCarnivoreFishDHDLDSValue() {
    if (isFishHasSpecialPropertyOfInvisible())
        return;
    if (preName_ == VTPreNameJohnnyV || preName_ == VTPreNameLudwig) {
        setHue(0);
        return;
    }
    // Relies on the order of the enum: categories up to this one count as uncoloured, so a new
    // coloured category must come after it.
    if (category_ <= FishCategoryPlainWithProperties) {
        setHue(0);
        return;
    }
    // Hunger and death take the colour away. The loop has to stop too, or its next step would
    // overwrite the zero hue.
    if (fishState_ == FishStatusHungry || fishState_ == FishStatusDead) {
        setHue(0);
        if (rainbowNode_)
            rainbowNode_->stopActionByTag(kRainbowTag);
        return;
    }
    const ColoredFishConfig l = getColoredFishConfigByType(coloredType_);
    if (!l.isRainbow()) {
        setHue(l.hue);
        return;
    }
    // This method runs on every status change, so a loop already under way is kept; a second one
    // would make the hue move twice as fast.
    if (!rainbowNode_ || rainbowNode_->getActionByTag(kRainbowTag))
        return;
    // The config is captured by value because the step outlives this call. The direction flips
    // after a bound is crossed: with a step of 0.1, 5.25 goes to 5.35, above 5.283, and the next
    // step returns to 5.25.
    auto step = CallFunc::create([this, l] {
        const float hue = getHue() + getHueStep();
        setHue(hue);
        if (hue < l.hueLow)
            setHueStep(0.1f);
        else if (hue > l.hueHigh)
            setHueStep(-0.1f);
    });
    Action* loop = RepeatForever::create(Sequence::create(DelayTime::create(0.03f), step));
    loop->setTag(kRainbowTag);
    rainbowNode_->runAction(loop);
}

bool CarnivoreFish::isRainbowRunning() const {
    return rainbowNode_ && rainbowNode_->getActionByTag(kRainbowTag);
}

void CarnivoreFish::setFishStatus(FishStatus status) {
    // The state is stored first because the recolouring reads it. Going hungry stops the rainbow,
    // and returning to normal starts it again.
    fishState_ = status;
    adjustCarnivoreFishDHDLDSValue();
}

int CarnivoreFish::getMoveFreedomSpeed() {
    // A speedy store fish gets at most 229, drawn anew at each call.
    if (isStoreFish() && isFishHasSpecialPropertyOfSpeedy())
        return 160 + int(Random::instance().next() % 70);
    return 80;
}

// ---- Art names.

std::string CarnivoreFish::keyOf(const char* normal, const char* hungry) {
    // A sandbox fish with coloured type 3 gets "CFT4-carnivoreFish-normal-swimming", and when
    // hungry "carnivoreFish-hungry-swimming".
    return getTexturePrefixNameAndAdjustHueIfNoPrefix() + (fishState_ == FishStatusHungry ? hungry : normal);
}

std::string CarnivoreFish::getSwimmingAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    return keyOf("carnivoreFish-normal-swimming", "carnivoreFish-hungry-swimming");
}

std::string CarnivoreFish::getTurnAroundAnimateKey() {
    if (fishState_ == FishStatusDead)
        return {};
    return keyOf("carnivoreFish-normal-trunaround", "carnivoreFish-hungry-turnaround");
}

std::string CarnivoreFish::getOpenMouthBeforeEatAnimateKey() {
    return keyOf("carnivoreFish-normal-open-mouth-before-eating",
                 "carnivoreFish-hungry-open-mouth-before-eating");
}

std::string CarnivoreFish::getCloseMouthAfterEatAnimateKey() {
    return keyOf("carnivoreFish-normal-close-mouth-after-eating",
                 "carnivoreFish-hungry-close-mouth-after-eating");
}

std::string CarnivoreFish::getRoarSpriteFrame() {
    // Frame 6 of the open-mouth series, so the roar carries the same colour prefix as the bite.
    return getOpenMouthBeforeEatAnimateKey() + "-6.png";
}

// Never prefixed, as the guppy's: the colour looks have no death art, and a revive asks for it while
// the fish is already alive again (and would take the prefix).
std::string CarnivoreFish::getDeadAnimateKey() {
    return CARNIVORE_FISH_DEAD;
}

std::string CarnivoreFish::getReviveAnimateKey() {
    return getDeadAnimateKey();
}

std::string CarnivoreFish::getSpriteFrameName() {
    // Tested before the swimming key, which is empty for a dead fish and would leave only
    // "-1.png".
    if (fishState_ == FishStatusDead)
        return getDeadAnimateKey() + "-10.png";
    return getSwimmingAnimateKey() + "-1.png";
}
