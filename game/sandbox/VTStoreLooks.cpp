/*
 * Dresses a store sprite from an offer record: a swim animation picked by kind and look, a hue,
 * and for rainbow colours an endless hue sweep. The offer's category decides the path, from a bare
 * swim for a plain fish to a look found by name or colour for one with properties. All running
 * state lives on the sprite, as actions found by tag and as its hue and hue step. The tags keep a
 * second dressing from stacking the same tagged action twice.
 */
#include "game/sandbox/VTStoreLooks.h"

#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/UltravoreFish.h"
#include "game/foundation/GameTypes.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTStoreOffers.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

#include <optional>

using namespace engine;

namespace storelooks {

namespace {

// Replaces a sweep already running, so a new range takes effect and two sweeps never push the hue
// together.
void runRainbow(SpriteWithHue* sprite, bool secondForm, float low, float high) {
    sprite->stopActionByTag(kRainbowTag);
    auto tick = [sprite, secondForm, low, high] {
        secondForm ? rainbowTickSecond(sprite, low, high) : rainbowTickFirst(sprite, low, high);
    };
    // The tick comes before the wait, so the hue moves without a first delay; a step of 0.1 every
    // 0.03 s is about 3.3 hue units a second.
    Action* sweep =
        RepeatForever::create(Sequence::create(CallFunc::create(tick), DelayTime::create(kRainbowTick)));
    sweep->setTag(kRainbowTag);
    sprite->runAction(sweep);
}

// The look of a fish with properties: a named fish's own, else its colour's (a guppy or carnivore).
std::optional<ColoredFishConfig> lookOf(const SlotFItemStruct& item) {
    // The name is tested before the colour, because a named fish can share its kind with coloured
    // ones: Rocky is a gubi but has its own look.
    switch (item.preName) {
    case VTPreNameJohnnyV:
        return CarnivoreFish::getJohnnyVColoredFishConfig();
    case VTPreNameLudwig:
        return CarnivoreFish::getLudwigColoredFishConfig();
    case VTPreNameRocky:
        return GubiFish::getRockyColoredFishConfig();
    case VTPreNameKilgore:
        return UltravoreFish::getKilgoreFishColoredConfig();
    default:
        break;
    }
    if (item.kind == FishGeneralTypeGubi)
        return GubiFish::getColoredFishConfigByType(item.gubiColor);
    if (item.kind == FishGeneralTypeCarnivore)
        return CarnivoreFish::getColoredFishConfigByType(item.carnivoreColor);
    return std::nullopt;
}

} // namespace

void swimForever(Sprite* sprite, int tag, const std::string& animation, float frameDelay, bool backAndForth) {
    if (!sprite || animation.empty())
        return;
    // With the tag already running, the new animation is dropped and the old one keeps playing,
    // unlike runRainbow, which replaces its action.
    if (Action* swim =
            LumoCommonTool::getRepetForeverAnimate(sprite, tag, animation, frameDelay, backAndForth);
        swim && !sprite->getActionByTag(tag))
        sprite->runAction(swim);
}

bool playsBackAndForth(int kind) {
    return kind != FishGeneralTypeBallFish;
}

float offsetXOf(int kind) {
    if (kind == FishGeneralTypeUltravore)
        return 35;
    if (kind == FishGeneralTypeMiniSylvester)
        return 15;
    return 0;
}

void rainbowTickFirst(SpriteWithHue* sprite, float low, float high) {
    const float hue = sprite->getHue() + sprite->getHueStep();
    sprite->setHue(hue);
    if (hue < low)
        sprite->setHueStep(0.1f);
    if (hue > high)
        sprite->setHueStep(-0.1f);
}

void rainbowTickSecond(SpriteWithHue* sprite, float low, float high) {
    const float hue = sprite->getHue();
    if (hue >= low && hue <= high) {
        sprite->setHue(hue + sprite->getHueStep());
    } else if (hue < low) {
        sprite->setHueStep(0.1f);
        sprite->setHue(low + 0.1f);
    } else {
        sprite->setHueStep(-0.1f);
        sprite->setHue(high - 0.1f);
    }
}

void adjustColorGubiFishAppearance(SpriteWithHue* sprite, int colour) {
    if (!sprite)
        return;
    const ColoredFishConfig look = GubiFish::getColoredFishConfigByType(colour);
    swimForever(sprite, kSwimTag, look.texturePrefix + SMALL_GUBIFISH_NORMAL_SWIMMING, 0.075f, true);
    sprite->setHue(look.hue);
    if (colour == GubiColoredFishTypeRainbow)
        runRainbow(sprite, false, look.hueLow, look.hueHigh);
}

void adjustColorCarnivoreFishAppearance(SpriteWithHue* sprite, int colour) {
    if (!sprite)
        return;
    const ColoredFishConfig look = CarnivoreFish::getColoredFishConfigByType(colour);
    swimForever(sprite, kSwimTag, look.texturePrefix + CARNIVORE_FISH_NORMAL_SWIMMING, 0.075f, true);
    sprite->setHue(look.hue);
    if (colour == CarnivoreColoredFishTypeRainbow)
        runRainbow(sprite, true, look.hueLow, look.hueHigh);
}

void configFishThatHasSpecialProperyBy(SpriteWithHue* sprite, const SlotFItemStruct& item) {
    if (!sprite)
        return;
    const std::optional<ColoredFishConfig> look = lookOf(item);
    // A kind without a look swims with its plain animation name and hue 0.
    const std::string prefix = look ? look->texturePrefix : std::string();
    swimForever(sprite, kPropertiesSwimTag, prefix + storeoffers::swimAnimationOf(item.kind), 0.07f,
                playsBackAndForth(item.kind));
    sprite->setHue(look ? look->hue : 0);
    if (item.category == FishCategoryColoredWithProperties) {
        if (item.kind == FishGeneralTypeGubi && item.gubiColor == GubiColoredFishTypeRainbow) {
            const ColoredFishConfig rainbow =
                GubiFish::getColoredFishConfigByType(GubiColoredFishTypeRainbow);
            // A rainbow gubi with properties takes the second tick form, where
            // adjustColorGubiFishAppearance uses the first.
            runRainbow(sprite, true, rainbow.hueLow, rainbow.hueHigh);
        } else if (item.kind != FishGeneralTypeGubi &&
                   item.carnivoreColor == CarnivoreColoredFishTypeRainbow) {
            const ColoredFishConfig rainbow =
                CarnivoreFish::getColoredFishConfigByType(CarnivoreColoredFishTypeRainbow);
            runRainbow(sprite, true, rainbow.hueLow, rainbow.hueHigh);
        }
    }
    // Only a lone invisible property fades the sprite; paired with another it leaves the opacity
    // as it was.
    if (item.properties.size() == 1 && item.properties[0] == FishSpecialPropertyInvisible)
        sprite->setOpacity(kInvisibleOpacity);
}

void configFishSpriteAtUpgradeOrBackdropSlotBy(const SlotFItemStruct& item, SpriteWithHue* sprite) {
    if (!sprite)
        return;
    if (item.category == FishCategoryPlain) {
        swimForever(sprite, kRandomOfferSwimTag, storeoffers::swimAnimationOf(item.kind), 0.07f,
                    playsBackAndForth(item.kind));
    } else if (item.category == FishCategoryColored) {
        // Other kinds in this category are left undressed; drawRandomOffer gives it just these
        // two.
        if (item.kind == FishGeneralTypeGubi)
            adjustColorGubiFishAppearance(sprite, item.gubiColor);
        else if (item.kind == FishGeneralTypeCarnivore)
            adjustColorCarnivoreFishAppearance(sprite, item.carnivoreColor);
    } else {
        configFishThatHasSpecialProperyBy(sprite, item);
    }
}

} // namespace storelooks
