#pragma once
// Faces of a text button of any width, 42 points high, built from three slices of sprite frames: a left
// end, (width - 40) / 9 middle pieces of 9 points and a right end, drawn without smoothing so the seams
// do not show, with a centred label. The normal face is a hue sprite whose opacity cascades to the
// slices, its label outlined; the pressed face is a plain sprite whose label has a soft shadow instead
// and sits 1 point lower.

#include "game/foundation/SpriteWithHue.h"

#include "engine/base/Color.h"
#include "engine/scene/Label.h"

#include <string>

class FlexibleLengthBtnWithBorderNormalSprite : public SpriteWithHue {
  public:
    static constexpr float kHeight = 42;

    static FlexibleLengthBtnWithBorderNormalSprite* create(float width, const std::string& text,
                                                           const engine::Color4B& textColor, float fontSize);
    bool init(float width, const std::string& text, const engine::Color4B& textColor, float fontSize);
    engine::Label* getLabel() const { return label_; }

  private:
    engine::Label* label_ = nullptr; // a child
};

class FlexibleLengthBtnWithBorderSelectedSprite : public engine::Sprite {
  public:
    static FlexibleLengthBtnWithBorderSelectedSprite*
    create(float width, const std::string& text, const engine::Color4B& textColor, float fontSize);
    bool init(float width, const std::string& text, const engine::Color4B& textColor, float fontSize);
    engine::Label* getLabel() const { return label_; }

  private:
    engine::Label* label_ = nullptr; // a child
};

namespace foundation {

// How many 9-point middle slices a face of `width` has (none at 40 or less).
int flexibleButtonMiddleCount(float width);

} // namespace foundation
