/*
 * Supplies the default route from a sprite node to drawSprite.
 */
#include "engine/scene/Renderer.h"

#include "engine/scene/Sprite.h"

namespace engine {

void Renderer::drawSpriteNode(const Sprite& sprite, const AffineTransform& nodeToWorld) {
    drawSprite(sprite.spriteDraw(nodeToWorld));
}

} // namespace engine
