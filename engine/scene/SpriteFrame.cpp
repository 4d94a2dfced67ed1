/*
 * Fills in a frame's fields once, at init, so that its untrimmed size is settled before a sprite
 * reads it.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset,
                                            Size originalSize) {
    return create<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize) {
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // Without an untrimmed size, a 30x50 rectangle stored rotated counts as a 50x30 picture.
    originalSize_ = originalSize.isZero() ? (rotated ? Size(rect.size.height, rect.size.width) : rect.size)
                                          : originalSize;
    return true;
}

} // namespace engine
