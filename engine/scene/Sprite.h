#pragma once
// Sprite: a node that shows one sprite frame (or a whole texture). Its content size is the frame's
// untrimmed size and its anchor the centre. The frame can change at run time; flips apply to this
// sprite's own drawing only (children do not inherit them). Blending is normal or additive. A frame
// or file that cannot be found shows a visible placeholder (never null).

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

class Sprite : public Node {
  public:
    // An empty sprite (draws nothing until given a frame).
    static Sprite* create();
    // An image file through the texture cache.
    static Sprite* create(const std::string& file);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of the loaded atlases, by name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    // getTexture() != null, read from the node's second cache line.
    bool hasTexture() const { return drawFlags_ & kHasTexture; }
    void setTexture(Texture2D* texture);
    // An image file through the texture cache (the placeholder when it cannot be read), shown whole.
    void setTextureFile(const std::string& file);
    // The part of the texture shown, in pixels; sets the content size to it.
    void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return rect_; }

    void setFlippedX(bool f) { flippedX_ = f; }
    void setFlippedY(bool f) { flippedY_ = f; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    // A custom program with uniforms; null for the default drawing.
    void setShaderState(ShaderState* state);
    ShaderState* getShaderState() const { return shader_.get(); }
    // getShaderState() != null, read from the node's second cache line.
    bool hasShaderState() const { return drawFlags_ & kHasShader; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The quad a renderer draws for this sprite (it needs a texture).
    SpriteDraw spriteDraw(const AffineTransform& nodeToWorld) const;
    const char* engineTypeName() const override { return "Sprite"; }
    // The frame's name, or the image's file name.
    std::string displayFrameName() const override;

  private:
    // The draw flags: set together with texture_ and shader_, which are only changed through these.
    static constexpr uint8_t kHasTexture = 1, kHasShader = 2;
    void holdTexture(Texture2D* texture);

    // What every drawing reads first (the small ones pack in after the node's own members), then what
    // a back end that draws pixels reads; the file name last.
    bool rotated_ = false;
    bool flippedX_ = false, flippedY_ = false;
    BlendMode blend_ = BlendMode::Normal;
    RefPtr<Texture2D> texture_;
    RefPtr<ShaderState> shader_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    Vec2 offset_;
    std::string fileName_;
};

} // namespace engine
