/*
 * Builds either face in the same order, the sprite frame first and then a label through
 * addLabel(), and init() fails if one of the two cannot be made. A face that initialised therefore
 * has its text, and setBtnName() later changes the string on that same label.
 */
#include "game/foundation/BtnSprite.h"

#include "game/foundation/LumoLocalizedStringGetter.h"

namespace {

// The face's label, added at its centre lowered by `drop` points.
engine::Label* addLabel(engine::Sprite* face, const std::string& text, const engine::Color4B& textColor,
                        float fontSize, float drop) {
    engine::Label* label = engine::Label::createWithTTF(
        text, getTTFFontName(), fontSize, {}, engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    if (!label)
        return nullptr;
    // The face must already have its frame, because the label is placed from its size: a 120 x 40
    // face with a drop of 1 puts the label at (60, 19).
    const engine::Size& size = face->getContentSize();
    label->setPosition(size.width / 2, size.height / 2 - drop);
    label->setTextColor(textColor);
    face->addChild(label);
    // The face owns the label once it is added, so the callers keep a plain pointer.
    return label;
}

} // namespace

BtnNormalSprite* BtnNormalSprite::create(const std::string& frameName, const std::string& text,
                                         const engine::Color4B& textColor, float fontSize) {
    return engine::create<BtnNormalSprite>(frameName, text, textColor, fontSize);
}

bool BtnNormalSprite::init(const std::string& frameName, const std::string& text,
                           const engine::Color4B& textColor, float fontSize) {
    if (!initWithSpriteFrameName(frameName))
        return false;
    label_ = addLabel(this, text, textColor, fontSize, 0);
    if (!label_)
        return false;
    label_->enableOutline({0, 0, 0, 255}, 1);
    return true;
}

// Colour, size and position stay as init() set them. Before a successful init() there is no label
// and the call does nothing.
void BtnNormalSprite::setBtnName(const std::string& text) {
    if (label_)
        label_->setString(text);
}

BtnSelectedSprite* BtnSelectedSprite::create(const std::string& frameName, const std::string& text,
                                             const engine::Color4B& textColor, float fontSize) {
    return engine::create<BtnSelectedSprite>(frameName, text, textColor, fontSize);
}

bool BtnSelectedSprite::init(const std::string& frameName, const std::string& text,
                             const engine::Color4B& textColor, float fontSize) {
    if (!initWithSpriteFrameName(frameName))
        return false;
    label_ = addLabel(this, text, textColor, fontSize, 1);
    return label_ != nullptr;
}

void BtnSelectedSprite::setBtnName(const std::string& text) {
    if (label_)
        label_->setString(text);
}
