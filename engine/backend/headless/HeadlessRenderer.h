#pragma once
// HeadlessRenderer: a renderer that draws nothing and counts what it was asked to draw in the last
// frame. It runs sprites' per-draw shader callbacks, as a real back end would.

#include "engine/scene/Renderer.h"

#include <cstddef>

namespace engine {

class HeadlessRenderer : public Renderer {
  public:
    void beginFrame() override;
    void drawSprite(const SpriteDraw& sprite) override;
    void drawSolidRect(const Size& size, const AffineTransform& transform, Color3B color,
                       uint8_t opacity) override;
    void drawCustom(Node& node, const AffineTransform& transform) override;

    // Counts for the last frame drawn.
    size_t spriteCount() const { return sprites_; }
    size_t rectCount() const { return rects_; }
    size_t customCount() const { return customs_; }
    size_t framesDrawn() const { return frames_; }

  private:
    size_t sprites_ = 0, rects_ = 0, customs_ = 0, frames_ = 0;
};

} // namespace engine
