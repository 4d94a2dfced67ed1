#pragma once
// SdlRenderer: draws the visited scene on an SDL_Renderer (a window's or a software one on a surface).
// A sprite that is upright or only turned, mirrored or scaled is the renderer's copy (SDL_RenderCopyF or
// SDL_RenderCopyExF) with its colour and opacity as the texture's modulation; a skewed sprite, one with
// custom shading (a ShaderState) or one showing part of a texel goes through SDL_RenderGeometry, as
// triangles whose vertices carry the colour. Blending is normal or additive; smoothing follows the
// texture. Design points (origin bottom left, y up) become SDL's logical pixels (origin top
// left, y down) in toTarget() alone; SDL_RenderSetLogicalSize gives the show-all letterbox.
//
// Textures are uploaded on first draw into the Texture2D's back-end slot. A sprite with a colour matrix
// in its ShaderState is drawn from a shaded copy of its texture region, made on the CPU and cached per
// texture, region and matrix (the cache is emptied when it grows past kShadedCacheLimit entries). The
// copy uses the matrix divided by "u_alpha" when that is set; the opacity is then the vertex alpha alone
// and the tint is ignored, which draws what the premultiplied matrix gives.
//
// As a RenderTargetBackend it draws nodes into an SDL target texture of the asked size and reads it
// back (RenderTexture snapshots), leaving the frame being drawn as it was.

#include "engine/scene/RenderTexture.h"
#include "engine/scene/Renderer.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_FRect;

namespace engine {

class SdlRenderer : public Renderer, public RenderTargetBackend {
  public:
    static constexpr size_t kShadedCacheLimit = 512;

    // Not owned; must outlive this object. Sets the logical size to the design size.
    SdlRenderer(SDL_Renderer* renderer, Size designSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // The design size in points (the logical size of the target).
    void setDesignSize(Size designSize);
    Size getDesignSize() const { return design_; }
    // Off: every sprite is drawn as triangles (the reference the copies are compared against).
    void setCopyPathEnabled(bool on) { copyPath_ = on; }
    bool isCopyPathEnabled() const { return copyPath_; }
    // Sprites drawn since beginFrame, by copy and as triangles.
    struct FrameCounts {
        size_t copies = 0, triangles = 0;
    };
    const FrameCounts& frameCounts() const { return counts_; }
    // The colour the frame is cleared to (the letterbox bars are black).
    void setClearColor(Color4B color) { clear_ = color; }

    void beginFrame() override;
    void drawSprite(const SpriteDraw& sprite) override;
    void drawSolidRect(const Size& size, const AffineTransform& transform, Color3B color,
                       uint8_t opacity) override;

    bool renderNodes(const std::vector<std::pair<Node*, AffineTransform>>& nodes, int width, int height,
                     Color4B clear, std::vector<uint8_t>& rgba) override;

    // Design point to target pixel and back (the one place y flips).
    Vec2 toTarget(Vec2 designPoint) const { return {designPoint.x, design_.height - designPoint.y}; }
    Vec2 fromTarget(Vec2 targetPixel) const { return {targetPixel.x, design_.height - targetPixel.y}; }

    // The target's pixels as RGBA rows from the top, at the target's output size.
    bool readPixels(int& width, int& height, std::vector<uint8_t>& rgba) const;

    SDL_Renderer* sdl() const { return renderer_; }
    size_t shadedCacheSize() const { return shaded_.size(); }
    // Each uploaded texture and shaded copy counts once.
    size_t uploadCount() const { return uploads_; }

    // The matrix applied to one RGBA pixel buffer: the colour is a row vector, out[j] = sum over i of
    // in[i] * m[i * 3 + j], on straight (not premultiplied) colour; alpha is kept, results clamped. The
    // sprite's opacity is applied by the draw, not by the matrix.
    static void applyColorMatrix(std::vector<uint8_t>& rgba, const std::array<float, 9>& m);

  private:
    struct Alive {
        bool alive = true;
    };
    struct Shaded;
    SDL_Texture* textureFor(const Texture2D& texture);
    SDL_Texture* upload(int width, int height, const uint8_t* rgba, bool smooth);
    SDL_Texture* shadedFor(const SpriteDraw& sprite, Rect& rectOut);
    // Draws the quad as one copy when it is a turned, mirrored or scaled rectangle of whole texels;
    // false (nothing drawn) otherwise.
    bool copyQuad(SDL_Texture* t, const AffineTransform& transform, const Vec2 corner[4], const Vec2 uv[4],
                  const Rect& rect, SDL_Color c);
    // The target rectangle (x0, y0)-(x1, y1) as the copy's rectangle on whole output pixels.
    SDL_FRect snapped(float x0, float y0, float x1, float y1) const;

    SDL_Renderer* renderer_;
    Size design_;
    Color4B clear_{0, 0, 0, 255};
    bool copyPath_ = true;
    FrameCounts counts_;
    std::shared_ptr<Alive> alive_;
    using ShadedKey = std::tuple<const Texture2D*, int, int, int, int, std::array<float, 9>>;
    std::map<ShadedKey, std::unique_ptr<Shaded>> shaded_;
    size_t uploads_ = 0;
};

} // namespace engine
