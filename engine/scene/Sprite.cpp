/*
 * Keeps a picture source (an atlas frame or a whole texture), the rectangle shown and the node's
 * content size in step, and works out the quad to draw from them. The factories allocate a sprite,
 * run one of the init variants and autorelease it. The setters store the texture through
 * holdTexture, which keeps a draw flag in step, then settle rectangle, rotation, offset and
 * content size. At draw time the flag decides whether the sprite reaches the renderer, and
 * spriteDraw computes the quad from that stored state.
 */
#include "engine/scene/Sprite.h"

#include "engine/platform/Log.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <cassert>

namespace engine {

ShaderState* ShaderState::create(const std::string& programName) {
    return engine::create<ShaderState>(programName);
}

float ShaderState::getUniformFloat(const std::string& name) const {
    // A uniform that was never set reads as 0, the same as one set to 0.
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? 0.0f : it->second;
}

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

// The sprite joins the autorelease pool only after its init succeeded; until then this function
// owns it and may delete it directly.
Sprite* Sprite::create(const std::string& file) {
    auto* s = new Sprite();
    if (s->initWithFile(file)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    auto* s = new Sprite();
    if (s->initWithSpriteFrame(frame)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* s = new Sprite();
    if (s->initWithSpriteFrameName(name)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* s = new Sprite();
    if (s->initWithTexture(texture)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    init();
    fileName_ = file;
    Texture2D* texture = TextureCache::instance().addImage(file);
    // An unreadable file still gives a sprite, showing the placeholder, while fileName_ keeps the
    // name asked for.
    if (!texture)
        texture = TextureCache::instance().getPlaceholder();
    if (texture)
        setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    // A null frame is logged but does not fail the init, so the caller gets a sprite that draws
    // nothing.
    if (!frame)
        log(LogLevel::Warning, "Sprite", "createWithSpriteFrame(null): empty sprite");
    else
        setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    init();
    setSpriteFrame(name);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) {
    init();
    if (texture)
        setTexture(texture);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    init();
    if (texture) {
        // Not setTexture, which would first size the sprite to the whole texture; here the content
        // size comes from the given rectangle.
        holdTexture(texture);
        setTextureRect(rectInPixels);
    }
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null leaves the current picture in place rather than clearing it.
    if (!frame)
        return;
    frame_.reset(frame);
    holdTexture(frame->getTexture());
    rect_ = frame->getRect();
    rotated_ = frame->isRotated();
    offset_ = frame->getOffset();
    Size original = frame->getOriginalSize();
    // The untrimmed size, not the trimmed rectangle, so frames of an animation trimmed differently
    // keep the sprite the same size.
    setContentSize(original.isZero() ? rect_.size : original);
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(name));
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture)
        return;
    // A whole texture has no frame, rotation or trim offset. Left over from an earlier frame, they
    // would turn or shift the new picture, and displayFrameName would still give the old frame's
    // name.
    frame_.reset();
    holdTexture(texture);
    rotated_ = false;
    offset_ = {};
    setTextureRect({0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh())});
}

void Sprite::holdTexture(Texture2D* texture) {
    texture_.reset(texture);
    // The operands promote to int, hence the cast back. Changing texture_ without its flag would
    // trip the assert in draw.
    drawFlags_ = uint8_t(texture ? drawFlags_ | kHasTexture : drawFlags_ & ~kHasTexture);
}

void Sprite::setShaderState(ShaderState* state) {
    shader_.reset(state);
    drawFlags_ = uint8_t(state ? drawFlags_ | kHasShader : drawFlags_ & ~kHasShader);
}

void Sprite::setTextureFile(const std::string& file) {
    Texture2D* texture = TextureCache::instance().addImage(file);
    if (!texture)
        texture = TextureCache::instance().getPlaceholder();
    if (!texture)
        return;
    // The name is stored only once there is a texture to show, so an early return leaves both
    // picture and name unchanged.
    setTexture(texture);
    fileName_ = file;
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    rect_ = rectInPixels;
    setContentSize(rectInPixels.size);
}

std::string Sprite::displayFrameName() const {
    if (frame_)
        return frame_->getName();
    return fileName_;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    assert(hasTexture() == bool(texture_) && hasShaderState() == bool(shader_));
    if (hasTexture())
        renderer.drawSpriteNode(*this, nodeToWorld);
}

SpriteDraw Sprite::spriteDraw(const AffineTransform& nodeToWorld) const {
    SpriteDraw d;
    d.texture = texture_.get();
    d.frame = frame_.get();
    d.rect = rect_;
    d.rotated = rotated_;
    // A rotated frame's rect is its stored size: the picture is that turned back.
    d.quadSize = rotated_ ? Size{rect_.size.height, rect_.size.width} : rect_.size;
    const Size& size = getContentSize();
    // A trimmed frame sits at its offset from the centre of the untrimmed size; a flip mirrors the offset
    // with the picture, so the picture turns about the sprite's centre.
    d.quadOffset = {(size.width - d.quadSize.width) / 2 + (flippedX_ ? -offset_.x : offset_.x),
                    (size.height - d.quadSize.height) / 2 + (flippedY_ ? -offset_.y : offset_.y)};
    d.transform = nodeToWorld;
    d.color = getDisplayedColor();
    d.opacity = getDisplayedOpacity();
    d.flippedX = flippedX_;
    d.flippedY = flippedY_;
    d.blend = blend_;
    d.shader = shader_.get();
    return d;
}

} // namespace engine
