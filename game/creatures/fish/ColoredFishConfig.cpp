/*
 * Turns a guppy colour number or a named guppy into a look, built afresh on each call. A number is
 * tested against the range, then the rainbow, then the hue table; what is left gets a texture
 * prefix, so no look carries both a prefix and a hue.
 */
#include "game/creatures/fish/ColoredFishConfig.h"

#include <string>

namespace {

struct HueOnlyLook {
    int type;
    float hue;
};

// The values drawn by hue rotation; every other value up to 29 has its own art.
constexpr HueOnlyLook kHueOnlyLooks[] = {
    {3, 3.8902781f},  {6, 4.4892230f},  {8, 5.0320210f},  {11, 5.8865972f},
    {15, 1.1199840f}, {17, 1.9060985f}, {20, 2.8544323f},
};

constexpr float kRainbowLow = 0.2f;
constexpr float kRainbowHigh = 6.0831852f; // 2 pi - 0.2

} // namespace

ColoredFishConfig gubiColoredFishConfigByType(int type) {
    ColoredFishConfig config;
    if (type < GubiColoredFishTypeFirst || type > GubiColoredFishTypeRainbow)
        return config;
    if (type == GubiColoredFishTypeRainbow) {
        config.hueLow = kRainbowLow;
        config.hueHigh = kRainbowHigh;
        config.hue = kRainbowLow;
        return config;
    }
    for (const HueOnlyLook& look : kHueOnlyLooks) {
        if (look.type == type) {
            config.hue = look.hue;
            return config;
        }
    }
    // The art sets count from 1: type 0 gives "CFT1-" and type 29 gives "CFT30-". Hue-only types
    // leave gaps, so type 3 yields no "CFT4-".
    config.texturePrefix = "CFT" + std::to_string(type + 1) + "-";
    return config;
}

ColoredFishConfig gubiRockyColoredFishConfig() {
    ColoredFishConfig config;
    config.texturePrefix = "Rocky-";
    return config;
}

ColoredFishConfig gubiSantaColoredFishConfig() {
    ColoredFishConfig config;
    config.texturePrefix = "Santa-";
    return config;
}

int gubiColoredFishPriceWithNoSpecialProperty(int type) {
    return type == GubiColoredFishTypeRainbow ? 2500 : 500;
}
