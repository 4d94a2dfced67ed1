#include "engine/backend/headless/HeadlessRenderer.h"

#include "engine/scene/Sprite.h"

namespace engine {

void HeadlessRenderer::beginFrame() {
    sprites_ = rects_ = customs_ = 0;
    lastShader_.reset();
    ++frames_;
}

void HeadlessRenderer::drawSprite(const SpriteDraw& sprite) {
    countSprite(sprite.shader);
}

void HeadlessRenderer::drawSpriteNode(const Sprite& sprite, const AffineTransform&) {
    countSprite(sprite.getShaderState());
}

void HeadlessRenderer::countSprite(ShaderState* shader) {
    if (shader) {
        shader->runDrawCallback();
        lastShader_ =
            UploadedShader{shader->getProgramName(), shader->getUniforms(), shader->getColorMatrix()};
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
