#pragma once
// The look of a coloured or named fish: either a second set of art (the animation names with a texture
// prefix in front) or a hue rotation of the ordinary art. A rainbow look also sets the range its hue
// sweeps across. The guppy's 31 colour variants and the named guppies' looks are given here; the
// carnivore's live with the carnivore.

#include <string>

// The guppy's colour variants; every value outside 0..30 draws the ordinary look.
enum GubiColoredFishType {
    GubiColoredFishTypeFirst = 0,
    GubiColoredFishTypeRainbow = 30,
    GubiColoredFishTypeCount = 31,
};

// The carnivore's colour variants (looks given by the carnivore).
enum CarnivoreColoredFishType {
    CarnivoreColoredFishTypeFirst = 0,
    CarnivoreColoredFishTypeRainbow = 12,
    CarnivoreColoredFishTypeCount = 13,
};

struct ColoredFishConfig {
    // The rainbow's range in radians; 0 for every other look.
    float hueLow = 0;
    float hueHigh = 0;
    // Put in front of every animation and frame name; empty for a hue-only look.
    std::string texturePrefix;
    // The hue rotation in radians of a hue-only look, and the rainbow's starting hue.
    float hue = 0;

    bool operator==(const ColoredFishConfig&) const = default;
    bool isRainbow() const { return hueHigh > hueLow; }
};

// The guppy colour table: prefixes "CFT<value + 1>-", seven hue-only values and the rainbow.
ColoredFishConfig gubiColoredFishConfigByType(int type);
ColoredFishConfig gubiRockyColoredFishConfig();
ColoredFishConfig gubiSantaColoredFishConfig();
// Shells a coloured guppy without special properties costs in the sandbox store.
int gubiColoredFishPriceWithNoSpecialProperty(int type);
