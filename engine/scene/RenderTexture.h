#pragma once
// RenderTexture: an image the scene (or any nodes) is drawn into, shown through its sprite. Between
// begin() and end(), capture() lists nodes to draw, each as it stands in the world; end() asks the
// render-target backend to draw them into the texture, or leaves the cleared image when there is none
// (headless). snapshotScene() makes one of the running scene at the visible size: the game greys such a
// snapshot behind dialogs. The sprite is held, not a child, so callers may add it anywhere; the render
// texture itself draws it only while the sprite has no parent.

#include "engine/scene/Sprite.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class RenderTargetBackend {
  public:
    virtual ~RenderTargetBackend() = default;
    // Draws each node's subtree with the given parent-to-world transform, in order, into a width x
    // height image of design points (origin bottom left) cleared to `clear`; writes RGBA rows from the
    // top. False when it cannot.
    virtual bool renderNodes(const std::vector<std::pair<Node*, AffineTransform>>& nodes, int width,
                             int height, Color4B clear, std::vector<uint8_t>& rgba) = 0;
};

class RenderTexture : public Node {
  public:
    // width x height points; both at least 1.
    static RenderTexture* create(int width, int height);
    bool init() override { return initWithSize(1, 1); }
    bool initWithSize(int width, int height);

    // A render texture of the running scene (visible size, cleared to opaque black); null when none runs.
    static RenderTexture* snapshotScene();

    void begin() { beginWithClear({0, 0, 0, 0}); }
    void beginWithClear(Color4B clear);
    // Draws `node` (and its subtree) as it stands in the world; only between begin() and end().
    void capture(Node* node);
    void end();
    bool isCapturing() const { return capturing_; }

    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return sprite_ ? sprite_->getTexture() : nullptr; }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

    // Not owned; null: none (the image stays cleared).
    static void setBackend(RenderTargetBackend* backend);
    static RenderTargetBackend* getBackend();

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    const char* engineTypeName() const override { return "RenderTexture"; }

  private:
    int width_ = 1, height_ = 1;
    RefPtr<Sprite> sprite_;
    bool capturing_ = false;
    Color4B clear_;
    std::vector<std::pair<RefPtr<Node>, AffineTransform>> captured_;
};

} // namespace engine
