#include "engine/backend/headless/HeadlessRenderer.h"

namespace engine {

void HeadlessRenderer::beginFrame() {
    sprites_ = rects_ = customs_ = 0;
    lastShader_.reset();
    ++frames_;
}

void HeadlessRenderer::drawSprite(const SpriteDraw& sprite) {
    if (sprite.shader) {
        sprite.shader->runDrawCallback();
        lastShader_ = UploadedShader{sprite.shader->getProgramName(), sprite.shader->getUniforms(),
                                     sprite.shader->getColorMatrix()};
    }
    ++sprites_;
}

void HeadlessRenderer::drawSolidRect(const Size&, const AffineTransform&, Color3B, uint8_t) {
    ++rects_;
}

void HeadlessRenderer::drawCustom(Node&, const AffineTransform&) {
    ++customs_;
}

} // namespace engine
