#pragma once
// Renderer: what a back end implements to draw a frame. The director walks the running scene in drawing
// order once per frame and each node that shows something calls one of these with its node-to-world
// transform (design points, origin bottom left, y up) and its displayed colour and opacity. A back end
// that draws nothing (headless) may just count the calls.
//
// ShaderState: a sprite's custom program: a program name the back end knows, named float uniforms, a
// per-draw callback run just before each draw (headless runs it too), and an optional 3x3 colour matrix
// M that back ends apply to the sprite's RGB. M is stored row by row (m[i * 3 + j] is M[i][j]) and the
// colour is a row vector: out = in x M, out[j] = r * m[j] + g * m[3 + j] + b * m[6 + j]. When the
// uniform "u_alpha" is set, M comes premultiplied by it (the opacity, 0..1), so in x M is the colour
// premultiplied by the opacity, and the alpha is the texel's times u_alpha. A sprite with a matrix
// ignores its tint.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Node;
class Sprite;
class SpriteFrame;
class Texture2D;

// One byte, so that it packs with a sprite's flags.
enum class BlendMode : uint8_t { Normal, Additive };

class ShaderState : public Ref {
  public:
    static ShaderState* create(const std::string& programName);
    bool init(const std::string& programName) {
        program_ = programName;
        return true;
    }

    const std::string& getProgramName() const { return program_; }
    void setUniformFloat(const std::string& name, float value) { uniforms_[name] = value; }
    // 0 when the uniform was never set.
    float getUniformFloat(const std::string& name) const;
    const std::map<std::string, float>& getUniforms() const { return uniforms_; }

    using DrawCallback = std::function<void(ShaderState&)>;
    void setDrawCallback(DrawCallback cb) { drawCallback_ = std::move(cb); }
    // Runs the per-draw callback; back ends call it once before drawing the sprite.
    void runDrawCallback() {
        if (drawCallback_)
            drawCallback_(*this);
    }

    void setColorMatrix(const std::array<float, 9>& m) { colorMatrix_ = m; }
    void clearColorMatrix() { colorMatrix_.reset(); }
    const std::optional<std::array<float, 9>>& getColorMatrix() const { return colorMatrix_; }

  private:
    std::string program_;
    std::map<std::string, float> uniforms_;
    DrawCallback drawCallback_;
    std::optional<std::array<float, 9>> colorMatrix_;
};

// One textured quad. `rect` is the part of the texture in pixels (origin top left); the quad covers
// (0,0)-(quadSize) in node space before `transform`, offset by `quadOffset` (trimmed frames).
struct SpriteDraw {
    const Texture2D* texture = nullptr;
    const SpriteFrame* frame = nullptr; // null when drawn straight from a texture
    Rect rect;
    bool rotated = false;
    Vec2 quadOffset;
    Size quadSize;
    AffineTransform transform;
    Color3B color;
    uint8_t opacity = 255;
    bool flippedX = false, flippedY = false;
    BlendMode blend = BlendMode::Normal;
    ShaderState* shader = nullptr;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    // Start and end of one frame.
    virtual void beginFrame() {}
    virtual void endFrame() {}
    virtual void drawSprite(const SpriteDraw& sprite) = 0;
    // A sprite node with a texture: by default its SpriteDraw (Sprite::spriteDraw) handed to drawSprite.
    // A back end that needs less than the whole draw may read the sprite itself instead.
    virtual void drawSpriteNode(const Sprite& sprite, const AffineTransform& nodeToWorld);
    // A filled rectangle (0,0)-(size) in node space.
    virtual void drawSolidRect(const Size& size, const AffineTransform& transform, Color3B color,
                               uint8_t opacity) = 0;
    // Anything else a node draws itself (labels, particles ...): the node knows the back end.
    virtual void drawCustom(Node& /*node*/, const AffineTransform& /*transform*/) {}
};

} // namespace engine
