/*
 * Builds the normal and pressed faces of a button from a strip of sprite frames with a label on
 * top. Each create() hands its arguments to init(), which sets the size, has buildSlices lay the
 * strip from left to right, and adds the label last so that it draws over the slices. The two
 * faces share the helpers and differ in their frames, in where the middle pieces start and in the
 * label's effect and height.
 */
#include "game/foundation/FlexibleLengthBtn.h"

#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/platform/Device.h"

namespace {

constexpr float kMiddleStep = 9;

struct SliceNames {
    const char* left;
    const char* middle;
    const char* right;
};

engine::Sprite* addSlice(engine::Node* face, const char* frameName, engine::Vec2 anchor, float x) {
    engine::Sprite* slice = engine::Sprite::createWithSpriteFrameName(frameName);
    // Smoothing belongs to the texture, not the sprite, so this also affects other sprites drawn
    // from the same texture.
    if (engine::Texture2D* texture = slice->getTexture())
        texture->setAntiAlias(false);
    slice->setAnchorPoint(anchor);
    slice->setPosition(x, FlexibleLengthBtnWithBorderNormalSprite::kHeight / 2);
    face->addChild(slice);
    return slice;
}

// Left end, middles from `firstMiddleX` (or just after the left end when negative), right end.
void buildSlices(engine::Node* face, float width, const SliceNames& names, float firstMiddleX) {
    engine::Sprite* left = addSlice(face, names.left, {0.5f, 0.5f}, 0);
    float leftWidth = left->getContentSize().width;
    // The width is known only once the sprite exists, so the end is added at 0 and then moved
    // until its left edge sits there.
    left->setPositionX(leftWidth / 2);
    // The one-point overlap leaves no gap: after a left end 20 points wide the first middle starts
    // at 19.
    float x = firstMiddleX >= 0 ? firstMiddleX : leftWidth - 1;
    for (int i = 0, n = foundation::flexibleButtonMiddleCount(width); i < n; ++i) {
        addSlice(face, names.middle, {0, 0.5f}, x);
        x += kMiddleStep;
    }
    // After the loop x is the right edge of the last middle, so the right end joins there,
    // wherever `width` itself ends.
    engine::Sprite* right = addSlice(face, names.right, {0.5f, 0.5f}, 0);
    right->setPositionX(x + right->getContentSize().width / 2);
}

bool isKorean() {
    return engine::Device::instance().getLanguage() == engine::DeviceLanguage::Korean;
}

engine::Label* makeLabel(const std::string& text, const engine::Color4B& textColor, float fontSize) {
    engine::Label* label =
        engine::Label::createWithTTF(text, getTTFFontName(), fontSize, {}, engine::TextHAlignment::Center);
    if (label)
        label->setTextColor(textColor);
    return label;
}

} // namespace

// 40 points are set aside for the two ends, and fractions are dropped. Width 100 gives 60 / 9 = 6
// middles, 49 gives one and 48 none; widths from 94 up to just under 103 all give the same strip.
int foundation::flexibleButtonMiddleCount(float width) {
    int n = static_cast<int>(width - 40) / static_cast<int>(kMiddleStep);
    return n > 0 ? n : 0;
}

FlexibleLengthBtnWithBorderNormalSprite*
FlexibleLengthBtnWithBorderNormalSprite::create(float width, const std::string& text,
                                                const engine::Color4B& textColor, float fontSize) {
    return engine::create<FlexibleLengthBtnWithBorderNormalSprite>(width, text, textColor, fontSize);
}

bool FlexibleLengthBtnWithBorderNormalSprite::init(float width, const std::string& text,
                                                   const engine::Color4B& textColor, float fontSize) {
    if (!SpriteWithHue::init())
        return false;
    setContentSize({width, kHeight});
    // Without this, fading the face would leave its slices and label fully opaque.
    setCascadeOpacityEnabled(true);
    buildSlices(this, width, {"btnNormalBgLeft.png", "btnNormalBgMiddle.png", "btnNormalBgRight.png"}, -1);
    label_ = makeLabel(text, textColor, fontSize);
    // A missing label fails the whole face, so getLabel() is not null after a successful init().
    if (!label_)
        return false;
    label_->enableOutline({0, 0, 0, 255}, 1);
    label_->setPosition(width / 2, kHeight / 2 + (isKorean() ? 2 : 0));
    addChild(label_);
    return true;
}

FlexibleLengthBtnWithBorderSelectedSprite*
FlexibleLengthBtnWithBorderSelectedSprite::create(float width, const std::string& text,
                                                  const engine::Color4B& textColor, float fontSize) {
    return engine::create<FlexibleLengthBtnWithBorderSelectedSprite>(width, text, textColor, fontSize);
}

bool FlexibleLengthBtnWithBorderSelectedSprite::init(float width, const std::string& text,
                                                     const engine::Color4B& textColor, float fontSize) {
    if (!Sprite::init())
        return false;
    const float height = FlexibleLengthBtnWithBorderNormalSprite::kHeight;
    setContentSize({width, height});
    buildSlices(this, width, {"btnSelectedBgLeft.png", "btnSelectedBgMiddle.png", "btnSelectedBgRight.png"},
                19);
    label_ = makeLabel(text, textColor, fontSize);
    if (!label_)
        return false;
    label_->enableShadow({0, 0, 0, 125}, {1, -1}, 0);
    // The centre is at 21, so this label sits at 20, or at 22 in Korean, against 21 and 23 on the
    // normal face. The text drops one point when pressed in either case.
    label_->setPosition(width / 2, height / 2 + (isKorean() ? 1 : -1));
    addChild(label_);
    return true;
}
