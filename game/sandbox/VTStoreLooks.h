#pragma once
// How an offer looks on the store's shelf: its kind's swim animation with the texture prefix and hue
// of its colour or name, the rainbow fish's endless hue sweep, an invisible fish faint. Each operation
// dresses a sprite the store made.

#include "game/sandbox/VTStoreRecord.h"

#include <string>

namespace engine {
class Sprite;
}
class SpriteWithHue;

namespace storelooks {

inline constexpr int kSwimTag = 100;
inline constexpr int kPropertiesSwimTag = 200;
inline constexpr int kRandomOfferSwimTag = 12300;
inline constexpr int kRainbowTag = 301;
inline constexpr float kRainbowTick = 0.03f;
inline constexpr unsigned char kInvisibleOpacity = 10;

// The animation running on `sprite` with the tag, for ever: forward and back, or forward only.
void swimForever(engine::Sprite* sprite, int tag, const std::string& animation, float frameDelay,
                 bool backAndForth);
// Every fish plays forward and back but the ball fish.
bool playsBackAndForth(int kind);
// How far right of its slot's centre a kind is shown: the ultravore 35, the mini sylvester 15.
float offsetXOf(int kind);

// One tick of each rainbow: the first grows the hue by its step and turns the step at the ends of the
// range; the second grows it only inside the range and puts it back 0.1 inside when it left.
void rainbowTickFirst(SpriteWithHue* sprite, float low, float high);
void rainbowTickSecond(SpriteWithHue* sprite, float low, float high);

void adjustColorGubiFishAppearance(SpriteWithHue* sprite, int colour);
void adjustColorCarnivoreFishAppearance(SpriteWithHue* sprite, int colour);
// A fish with properties or a name (slot F and the random offers of those categories).
void configFishThatHasSpecialProperyBy(SpriteWithHue* sprite, const SlotFItemStruct& item);
// A random fish offer of the upgrade or backdrop slot, by its category.
void configFishSpriteAtUpgradeOrBackdropSlotBy(const SlotFItemStruct& item, SpriteWithHue* sprite);

} // namespace storelooks
