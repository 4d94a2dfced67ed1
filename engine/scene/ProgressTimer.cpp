/*
 * Draws a growing slice of a held sprite as one textured quad. The setters clamp and store the
 * percentage, midpoint and rate, and getShownFraction turns them into a rectangle in 0..1
 * fractions of the upright picture. draw then maps that one rectangle twice, to texture pixels and
 * to the quad in node space; the two must stay in step or the picture stretches.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* bar = new (std::nothrow) ProgressTimer();
    if (bar && bar->initWithSprite(sprite)) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    // The size is copied here, so the bar follows a sprite that changes size later only when it is
    // set again. Null gives an empty size.
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

Rect ProgressTimer::getShownFraction() const {
    float alpha = percentage_ / 100;
    // Along an axis that grows, the shown extent is alpha; along one that does not, the whole.
    Vec2 half{((1 - rate_.x) + alpha * rate_.x) / 2, ((1 - rate_.y) + alpha * rate_.y) / 2};
    Vec2 mid = reverse_ ? Vec2{1 - midpoint_.x, 1 - midpoint_.y} : midpoint_;
    Vec2 lo = mid - half, hi = mid + half;
    // Slides a range that sticks out back inside 0..1 with its length kept. At 25% with midpoint
    // (0, 0) and rate (1, 0), x starts as -0.125..0.125 and becomes 0..0.25, while y goes from
    // -0.5..0.5 to 0..1.
    auto fit = [](float& a, float& b) {
        if (a < 0)
            b -= a, a = 0;
        if (b > 1)
            a -= b - 1, b = 1;
        a = std::max(a, 0.0f);
    };
    fit(lo.x, hi.x);
    fit(lo.y, hi.y);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Sprite* sprite = sprite_.get();
    // Zero is tested by itself because with rate (0, 0) the shown fraction is the whole sprite at
    // any percentage.
    if (!sprite || !sprite->getTexture() || percentage_ <= 0)
        return;
    Rect f = getShownFraction();
    if (f.size.width <= 0 || f.size.height <= 0)
        return;
    Size size = getContentSize();
    Rect tex = sprite->getTextureRect();
    const SpriteFrame* frame = sprite->getSpriteFrame();
    bool rotated = frame && frame->isRotated();

    SpriteDraw d;
    d.texture = sprite->getTexture();
    d.frame = frame;
    d.rotated = rotated;
    // Fractions measure the picture upright from the bottom left; the texture's rows run from the top.
    // A frame stored turned a quarter clockwise has the picture's x running down the texture and its
    // bottom-up y running left to right.
    if (!rotated) {
        d.rect = {tex.getMinX() + f.getMinX() * tex.size.width,
                  tex.getMinY() + (1 - f.getMaxY()) * tex.size.height, f.size.width * tex.size.width,
                  f.size.height * tex.size.height};
    } else {
        // The axes swap: a frame stored 40 x 100 is a picture 100 wide and 40 high, so its left
        // quarter takes the full 40 across and the first 25 rows down.
        float storedW = tex.size.width, storedH = tex.size.height; // storedW is the picture's height
        d.rect = {tex.getMinX() + f.getMinY() * storedW, tex.getMinY() + f.getMinX() * storedH,
                  f.size.height * storedW, f.size.width * storedH};
    }
    Vec2 trim = frame ? frame->getOffset() : Vec2{};
    Size quad = sprite->getTextureRect().size;
    if (rotated)
        quad = {quad.height, quad.width};
    // A trimmed picture sits centred in the content size, then moves by the frame's offset: 60
    // wide in 100 with offset 5 starts at x = 25.
    Vec2 quadOrigin{(size.width - quad.width) / 2 + trim.x, (size.height - quad.height) / 2 + trim.y};
    d.quadOffset = {quadOrigin.x + f.getMinX() * quad.width, quadOrigin.y + f.getMinY() * quad.height};
    d.quadSize = {f.size.width * quad.width, f.size.height * quad.height};
    d.transform = nodeToWorld;
    d.color = getDisplayedColor();
    d.opacity = getDisplayedOpacity();
    d.flippedX = sprite->isFlippedX();
    d.flippedY = sprite->isFlippedY();
    d.blend = sprite->getBlendMode();
    d.shader = sprite->getShaderState();
    renderer.drawSprite(d);
}

} // namespace engine
