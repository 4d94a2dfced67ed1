/*
 * Counts draw calls instead of drawing. beginFrame clears the per-frame counts and the kept
 * shader, while the frame total goes on growing; the draw calls then add to the counts, and those
 * with a shader state pass through upload.
 */
#include "engine/backend/headless/HeadlessRenderer.h"

#include "engine/scene/Sprite.h"

namespace engine {

void HeadlessRenderer::beginFrame() {
    sprites_ = rects_ = customs_ = 0;
    lastShader_.reset();
    ++frames_;
}

void HeadlessRenderer::drawSprite(const SpriteDraw& sprite) {
    if (sprite.shader)
        upload(*sprite.shader);
    ++sprites_;
}

void HeadlessRenderer::drawSpriteNode(const Sprite& sprite, const AffineTransform&) {
    if (sprite.hasShaderState()) // the flag, so that a plain sprite's third line is not read
        upload(*sprite.getShaderState());
    ++sprites_;
}

void HeadlessRenderer::upload(ShaderState& shader) {
    // The callback goes first because it may change the uniforms copied below. Each call
    // overwrites the copy, so the last shaded sprite wins.
    shader.runDrawCallback();
    lastShader_ = UploadedShader{shader.getProgramName(), shader.getUniforms(), shader.getColorMatrix()};
}

void HeadlessRenderer::drawSolidRect(const Size&, const AffineTransform&, Color3B, uint8_t) {
    ++rects_;
}

void HeadlessRenderer::drawCustom(Node&, const AffineTransform&) {
    ++customs_;
}

} // namespace engine
