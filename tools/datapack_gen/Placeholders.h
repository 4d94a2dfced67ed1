#pragma once
// What a placeholder looks like: the kind of thing an image name stands for (by keywords in the name),
// a plausible size for it, and its drawing (a shape and colour per kind, the frame number, a button's
// caption).

#include "Canvas.h"

#include <string>

namespace datapack {

enum class Kind { Fish, Coin, Shell, Pet, Monster, Food, Button, Panel, Backdrop, Effect };

const char* kindName(Kind kind);
Kind classify(const std::string& imageName);

struct PixelSize {
    int width = 0, height = 0;
};
PixelSize defaultSize(Kind kind, const std::string& imageName);

// The caption a button's name carries: "btn-yes-en-normal.png" gives "YES".
std::string buttonCaption(const std::string& imageName);

// Everything a placeholder's pixels depend on. Frames with equal drawings share one picture in an atlas.
struct Drawing {
    enum class Shade { Normal, Pressed, Disabled, Hungry, Dead };
    Kind kind = Kind::Effect;
    PixelSize size;
    int frameNumber = 0; // 0 draws no number
    std::string label;   // a button's caption, a panel's or backdrop's name
    Shade shade = Shade::Normal;

    std::string key() const;
};
Drawing describe(const std::string& imageName, Kind kind, PixelSize size, int frameNumber);
Canvas drawPlaceholder(const Drawing& drawing);

} // namespace datapack
