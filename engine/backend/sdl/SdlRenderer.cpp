#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// What a Texture2D's back-end slot holds: the SDL copy and the renderer it belongs to. The copy is
// destroyed with the slot only while that renderer lives (SDL frees it with the renderer otherwise).
struct Slot {
    std::shared_ptr<const bool> alive;
    SDL_Renderer* owner = nullptr;
    SDL_Texture* texture = nullptr;
};

void releaseSlot(void* handle) {
    auto* slot = static_cast<Slot*>(handle);
    if (slot->alive && *slot->alive && slot->texture)
        SDL_DestroyTexture(slot->texture);
    delete slot;
}

SDL_Vertex vertex(Vec2 p, Vec2 uv, SDL_Color c) {
    SDL_Vertex v;
    v.position = {p.x, p.y};
    v.color = c;
    v.tex_coord = {uv.x, uv.y};
    return v;
}

} // namespace

struct SdlRenderer::Shaded {
    Weak<Texture2D> source;
    SDL_Texture* texture = nullptr;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer), alive_(std::make_shared<Alive>()) {
    setDesignSize(designSize);
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, shaded] : shaded_)
        if (shaded->texture)
            SDL_DestroyTexture(shaded->texture);
    // Textures still in slots are freed by SDL with the renderer; their slots then only free themselves.
    alive_->alive = false;
}

void SdlRenderer::setDesignSize(Size designSize) {
    design_ = designSize;
    SDL_RenderSetLogicalSize(renderer_, int(std::lround(design_.width)), int(std::lround(design_.height)));
}

void SdlRenderer::beginFrame() {
    counts_ = {};
    // The whole target goes black (the bars); drawing stays inside the design area.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect area{0, 0, int(std::lround(design_.width)), int(std::lround(design_.height))};
    SDL_RenderSetClipRect(renderer_, &area);
    if (clear_.r || clear_.g || clear_.b) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
        SDL_FRect all{0, 0, design_.width, design_.height};
        SDL_RenderFillRectF(renderer_, &all);
    }
}

SDL_Texture* SdlRenderer::upload(int width, int height, const uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        log(LogLevel::Error, "SdlRenderer",
            "cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                " texture: " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    ++uploads_;
    return t;
}

SDL_Texture* SdlRenderer::textureFor(const Texture2D& constTexture) {
    auto& texture = const_cast<Texture2D&>(constTexture);
    auto* slot = static_cast<Slot*>(texture.backendHandle);
    if (slot && slot->owner == renderer_ && slot->alive.get() == &alive_->alive && *slot->alive) {
        SDL_SetTextureScaleMode(slot->texture,
                                texture.isAntiAlias() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        return slot->texture;
    }
    if (slot && texture.backendRelease)
        texture.backendRelease(slot);
    texture.backendHandle = nullptr;
    const auto& pixels = texture.getPixels();
    int w = texture.getPixelsWide(), h = texture.getPixelsHigh();
    if (pixels.size() < size_t(w) * size_t(h) * 4)
        return nullptr;
    SDL_Texture* t = upload(w, h, pixels.data(), texture.isAntiAlias());
    if (!t)
        return nullptr;
    auto* fresh = new Slot;
    fresh->alive = std::shared_ptr<const bool>(alive_, &alive_->alive);
    fresh->owner = renderer_;
    fresh->texture = t;
    texture.backendHandle = fresh;
    texture.backendRelease = releaseSlot;
    return t;
}

void SdlRenderer::applyColorMatrix(std::vector<uint8_t>& rgba, const std::array<float, 9>& m) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        float r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        float out[3] = {r * m[0] + g * m[3] + b * m[6], r * m[1] + g * m[4] + b * m[7],
                        r * m[2] + g * m[5] + b * m[8]};
        for (int k = 0; k < 3; ++k)
            rgba[i + k] = uint8_t(std::clamp(std::lround(out[k]), 0L, 255L));
    }
}

SDL_Texture* SdlRenderer::shadedFor(const SpriteDraw& sprite, Rect& rectOut) {
    const Texture2D& texture = *sprite.texture;
    // A matrix premultiplied by "u_alpha" is shaded undivided (the draw applies the opacity as alpha),
    // so a fade reuses one copy; the grid keeps the division's rounding out of the key.
    std::array<float, 9> matrix = *sprite.shader->getColorMatrix();
    float alpha = sprite.shader->getUniformFloat("u_alpha");
    constexpr float kGrid = 4096;
    for (float& v : matrix)
        v = std::round((alpha > 0 ? v / alpha : v) * kGrid) / kGrid;
    int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    int x0 = std::clamp(int(std::floor(sprite.rect.origin.x)), 0, tw);
    int y0 = std::clamp(int(std::floor(sprite.rect.origin.y)), 0, th);
    int x1 = std::clamp(int(std::ceil(sprite.rect.origin.x + sprite.rect.size.width)), x0, tw);
    int y1 = std::clamp(int(std::ceil(sprite.rect.origin.y + sprite.rect.size.height)), y0, th);
    rectOut = Rect{sprite.rect.origin.x - x0, sprite.rect.origin.y - y0, sprite.rect.size.width,
                   sprite.rect.size.height};
    if (x1 <= x0 || y1 <= y0)
        return nullptr;

    ShadedKey key{&texture, x0, y0, x1, y1, matrix};
    auto it = shaded_.find(key);
    if (it != shaded_.end()) {
        if (it->second->source.get() == &texture)
            return it->second->texture;
        // The address was reused by another texture.
        if (it->second->texture)
            SDL_DestroyTexture(it->second->texture);
        shaded_.erase(it);
    }
    if (shaded_.size() >= kShadedCacheLimit) {
        for (auto& [k, s] : shaded_)
            if (s->texture)
                SDL_DestroyTexture(s->texture);
        shaded_.clear();
    }
    const auto& pixels = texture.getPixels();
    if (pixels.size() < size_t(tw) * size_t(th) * 4)
        return nullptr;
    int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> region(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[(size_t(y0 + y) * tw + x0) * 4], size_t(w) * 4, &region[size_t(y) * w * 4]);
    applyColorMatrix(region, matrix);
    auto entry = std::make_unique<Shaded>();
    entry->source = const_cast<Texture2D*>(&texture);
    entry->texture = upload(w, h, region.data(), texture.isAntiAlias());
    SDL_Texture* t = entry->texture;
    shaded_.emplace(key, std::move(entry));
    return t;
}

void SdlRenderer::drawSprite(const SpriteDraw& sprite) {
    if (sprite.shader)
        sprite.shader->runDrawCallback();
    if (!sprite.texture || sprite.opacity == 0)
        return;
    Rect rect = sprite.rect;
    SDL_Texture* t = nullptr;
    float texW = float(sprite.texture->getPixelsWide()), texH = float(sprite.texture->getPixelsHigh());
    if (sprite.shader && sprite.shader->getColorMatrix()) {
        t = shadedFor(sprite, rect);
        int w = 0, h = 0;
        if (t)
            SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        texW = float(w), texH = float(h);
    } else {
        t = textureFor(*sprite.texture);
    }
    if (!t || texW <= 0 || texH <= 0)
        return;
    SDL_SetTextureBlendMode(t, sprite.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    if (sprite.shader && sprite.shader->getColorMatrix())
        SDL_SetTextureScaleMode(t,
                                sprite.texture->isAntiAlias() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);

    // Corners in node space: top left, top right, bottom left, bottom right.
    float qx = sprite.quadOffset.x, qy = sprite.quadOffset.y;
    float qw = sprite.quadSize.width, qh = sprite.quadSize.height;
    Vec2 corner[4] = {{qx, qy + qh}, {qx + qw, qy + qh}, {qx, qy}, {qx + qw, qy}};
    // The same corners in the texture (pixels). A rotated frame is stored turned 90 degrees clockwise.
    float x0 = rect.origin.x, y0 = rect.origin.y;
    float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;
    Vec2 uv[4];
    if (!sprite.rotated) {
        uv[0] = {x0, y0}, uv[1] = {x1, y0}, uv[2] = {x0, y1}, uv[3] = {x1, y1};
    } else {
        uv[0] = {x1, y0}, uv[1] = {x1, y1}, uv[2] = {x0, y0}, uv[3] = {x0, y1};
    }
    if (sprite.flippedX)
        std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
    if (sprite.flippedY)
        std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);

    // A sprite with a colour matrix shows no tint, only its opacity.
    SDL_Color c{sprite.color.r, sprite.color.g, sprite.color.b, sprite.opacity};
    if (sprite.shader && sprite.shader->getColorMatrix())
        c.r = c.g = c.b = 255;
    if (copyPath_ && !sprite.shader && copyQuad(t, sprite.transform, corner, uv, rect, c)) {
        ++counts_.copies;
        return;
    }
    ++counts_.triangles;
    // Triangles take their colour from the vertices alone.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_Vertex v[5];
    for (int i = 0; i < 4; ++i)
        v[i] = vertex(toTarget(sprite.transform.apply(corner[i])), {uv[i].x / texW, uv[i].y / texH}, c);
    // SDL's software renderer blits two triangles that form an upright rectangle as a plain copy, which
    // loses a quarter turn between the quad and its texture; four triangles about the centre avoid that.
    const AffineTransform& m = sprite.transform;
    bool quarterTurn = std::abs(m.a) < 1e-4f && std::abs(m.d) < 1e-4f;
    bool upright = quarterTurn || (std::abs(m.b) < 1e-4f && std::abs(m.c) < 1e-4f);
    if (upright && quarterTurn != sprite.rotated) {
        v[4] =
            vertex({(v[0].position.x + v[3].position.x) / 2, (v[0].position.y + v[3].position.y) / 2},
                   {(v[0].tex_coord.x + v[3].tex_coord.x) / 2, (v[0].tex_coord.y + v[3].tex_coord.y) / 2}, c);
        static const int fan[12] = {0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4};
        SDL_RenderGeometry(renderer_, t, v, 5, fan, 12);
        return;
    }
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, t, v, 4, indices, 6);
}

SDL_FRect SdlRenderer::snapped(float x0, float y0, float x1, float y1) const {
    // Triangles cover the output pixels from each edge's pixel up to the far edge's (the copy would
    // round the width on its own), so the copy gets whole output pixels for both edges.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(renderer_, &view);
    auto edges = [](float a, float b, float offset, float scale, float& at, float& length) {
        float first = std::floor((offset + a) * scale), last = std::floor((offset + b) * scale);
        // A quarter pixel towards zero survives the copy's truncation and any rounding in the scale.
        at = (first + (first < 0 ? -0.25f : 0.25f)) / scale - offset;
        length = (last - first + 0.25f) / scale;
    };
    SDL_FRect dst;
    edges(x0, x1, float(view.x), sx, dst.x, dst.w);
    edges(y0, y1, float(view.y), sy, dst.y, dst.h);
    return dst;
}

bool SdlRenderer::copyQuad(SDL_Texture* t, const AffineTransform& transform, const Vec2 corner[4],
                           const Vec2 uv[4], const Rect& rect, SDL_Color c) {
    // The copy takes whole texels only.
    SDL_Rect src{int(rect.origin.x), int(rect.origin.y), int(rect.size.width), int(rect.size.height)};
    if (float(src.x) != rect.origin.x || float(src.y) != rect.origin.y || float(src.w) != rect.size.width ||
        float(src.h) != rect.size.height || src.w <= 0 || src.h <= 0)
        return false;
    // The corners showing the region's top-left, top-right and bottom-left texels.
    const Vec2 topLeft{rect.origin.x, rect.origin.y};
    const Vec2 topRight{rect.origin.x + rect.size.width, rect.origin.y};
    const Vec2 bottomLeft{rect.origin.x, rect.origin.y + rect.size.height};
    int io = -1, iu = -1, iv = -1;
    for (int i = 0; i < 4; ++i) {
        if (uv[i] == topLeft)
            io = i;
        else if (uv[i] == topRight)
            iu = i;
        else if (uv[i] == bottomLeft)
            iv = i;
    }
    if (io < 0 || iu < 0 || iv < 0)
        return false;
    // Where the region's rows (u) and columns (v) run on the target.
    Vec2 o = toTarget(transform.apply(corner[io]));
    Vec2 u = toTarget(transform.apply(corner[iu])) - o;
    Vec2 v = toTarget(transform.apply(corner[iv])) - o;
    float w = std::hypot(u.x, u.y), h = std::hypot(v.x, v.y);
    if (!(w > 0) || !(h > 0) || std::abs(u.x * v.x + u.y * v.y) > 1e-4f * w * h)
        return false; // skewed or collapsed: only triangles draw it
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);

    const float flat = 1e-4f * std::max(w, h);
    if (std::abs(u.y) <= flat && std::abs(v.x) <= flat) {
        // Upright: a plain copy, mirrored where an axis runs backwards.
        SDL_FRect dst = snapped(std::min(o.x, o.x + u.x), std::min(o.y, o.y + v.y), std::max(o.x, o.x + u.x),
                                std::max(o.y, o.y + v.y));
        int flip = (u.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (v.y < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(renderer_, t, &src, &dst);
        else
            SDL_RenderCopyExF(renderer_, t, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return true;
    }
    // Turned: the copy turns clockwise about the middle of its rectangle after mirroring, so a region
    // whose columns run against its rows is mirrored top to bottom first.
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (u.x * v.y - u.y * v.x < 0) {
        o = o + v;
        v = Vec2{-v.x, -v.y};
        flip = SDL_FLIP_VERTICAL;
    }
    double angle = std::atan2(double(u.y), double(u.x)) * 180.0 / 3.14159265358979323846;
    double quarter = std::round(angle / 90.0) * 90.0;
    if (std::abs(angle - quarter) < 1e-3)
        angle = quarter;
    Vec2 middle{o.x + (u.x + v.x) / 2, o.y + (u.y + v.y) / 2};
    SDL_FRect dst{middle.x - w / 2, middle.y - h / 2, w, h};
    SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, flip);
    return true;
}

void SdlRenderer::drawSolidRect(const Size& size, const AffineTransform& transform, Color3B color,
                                uint8_t opacity) {
    if (opacity == 0)
        return;
    Vec2 corner[4] = {{0, size.height}, {size.width, size.height}, {0, 0}, {size.width, 0}};
    SDL_Color c{color.r, color.g, color.b, opacity};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = vertex(toTarget(transform.apply(corner[i])), {0, 0}, c);
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

bool SdlRenderer::renderNodes(const std::vector<std::pair<Node*, AffineTransform>>& nodes, int width,
                              int height, Color4B clear, std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0)
        return false;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        log(LogLevel::Error, "SdlRenderer",
            std::string("no render target for a snapshot: ") + SDL_GetError());
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    Size design = design_;
    bool ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        design_ = {float(width), float(height)};
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer_);
        for (const auto& [node, parentToWorld] : nodes)
            if (node)
                node->visit(*this, parentToWorld);
        rgba.assign(size_t(width) * height * 4, 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) == 0;
        if (!ok)
            log(LogLevel::Error, "SdlRenderer", std::string("cannot read a snapshot: ") + SDL_GetError());
    }
    SDL_SetRenderTarget(renderer_, previous);
    design_ = design;
    SDL_DestroyTexture(target);
    return ok;
}

bool SdlRenderer::readPixels(int& width, int& height, std::vector<uint8_t>& rgba) const {
    // The whole output, bars included: the logical size is dropped for the read.
    int outW = 0, outH = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0)
        return false;
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    rgba.assign(size_t(outW) * outH * 4, 0);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), outW * 4);
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    if (clip.w > 0 && clip.h > 0)
        SDL_RenderSetClipRect(renderer_, &clip);
    if (rc != 0) {
        log(LogLevel::Error, "SdlRenderer", std::string("cannot read the frame: ") + SDL_GetError());
        return false;
    }
    width = outW, height = outH;
    return true;
}

} // namespace engine
