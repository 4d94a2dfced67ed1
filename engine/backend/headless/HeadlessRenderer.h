#pragma once
// HeadlessRenderer: a renderer that draws nothing and counts what it was asked to draw in the last
// frame. It runs sprites' per-draw shader callbacks, as a real back end would, and keeps what the last
// shaded sprite of the frame would have uploaded.

#include "engine/scene/Renderer.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {

class HeadlessRenderer : public Renderer {
  public:
    void beginFrame() override;
    void drawSprite(const SpriteDraw& sprite) override;
    // Counting needs only the sprite's shader state: the whole draw is not built.
    void drawSpriteNode(const Sprite& sprite, const AffineTransform& nodeToWorld) override;
    void drawSolidRect(const Size& size, const AffineTransform& transform, Color3B color,
                       uint8_t opacity) override;
    void drawCustom(Node& node, const AffineTransform& transform) override;

    // Counts for the last frame drawn.
    size_t spriteCount() const { return sprites_; }
    size_t rectCount() const { return rects_; }
    size_t customCount() const { return customs_; }
    size_t framesDrawn() const { return frames_; }

    // The program, uniforms and colour matrix of the last sprite drawn with a shader state in the last
    // frame, copied after its draw callback ran; nullopt when no sprite of that frame had one.
    struct UploadedShader {
        std::string program;
        std::map<std::string, float> uniforms;
        std::optional<std::array<float, 9>> colorMatrix;
    };
    const std::optional<UploadedShader>& lastUploadedShader() const { return lastShader_; }

  private:
    // Runs a drawn sprite's shader callback and keeps what it would upload.
    void upload(ShaderState& shader);

    std::optional<UploadedShader> lastShader_;
    size_t sprites_ = 0, rects_ = 0, customs_ = 0, frames_ = 0;
};

} // namespace engine
