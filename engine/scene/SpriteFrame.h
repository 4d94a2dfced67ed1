#pragma once
// A named rectangle of a texture, as an atlas lists it: where the frame lies in the texture (pixels,
// origin top left), whether it is stored rotated 90 degrees clockwise, its offset from the centre of
// the untrimmed image and the untrimmed size.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
  public:
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rectInPixels, bool rotated = false,
                                          Vec2 offset = {}, Size originalSize = {});
    bool init(Texture2D* texture, const Rect& rectInPixels, bool rotated, Vec2 offset, Size originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    Vec2 getOffset() const { return offset_; }
    // The size a sprite showing this frame takes (the untrimmed size).
    Size getOriginalSize() const { return originalSize_; }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // Drawn in place of a frame that no atlas holds.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool p) { placeholder_ = p; }

  private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
    bool placeholder_ = false;
};

} // namespace engine
