#pragma once
// The two faces of a text button cut from one picture: a hue sprite of a sprite frame with a centred
// label in the device language's TrueType font. The normal face's label has a black outline; the pressed
// face's sits 1 point lower and has none. Screens put the two faces into one menu item.

#include "game/foundation/SpriteWithHue.h"

#include "engine/base/Color.h"
#include "engine/scene/Label.h"

#include <string>

class BtnNormalSprite : public SpriteWithHue {
  public:
    // Null if the face cannot be made.
    static BtnNormalSprite* create(const std::string& frameName, const std::string& text,
                                   const engine::Color4B& textColor, float fontSize);
    bool init(const std::string& frameName, const std::string& text, const engine::Color4B& textColor,
              float fontSize);
    void setBtnName(const std::string& text);
    engine::Label* getLabel() const { return label_; }

  private:
    engine::Label* label_ = nullptr; // a child
};

class BtnSelectedSprite : public SpriteWithHue {
  public:
    static BtnSelectedSprite* create(const std::string& frameName, const std::string& text,
                                     const engine::Color4B& textColor, float fontSize);
    bool init(const std::string& frameName, const std::string& text, const engine::Color4B& textColor,
              float fontSize);
    void setBtnName(const std::string& text);
    engine::Label* getLabel() const { return label_; }

  private:
    engine::Label* label_ = nullptr; // a child
};
