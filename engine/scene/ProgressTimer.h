#pragma once
// ProgressTimer: shows part of a sprite as a bar. The percentage (0 to 100) says how much shows; the
// midpoint (fractions of the sprite) is where the bar grows from, and the bar change rate says along
// which axes it grows: midpoint (0, 0) with rate (1, 0) fills from the left, (1, 0) with (1, 0) from the
// right, rate (0, 1) fills upwards. Takes the sprite's content size; the sprite is held, not a child.
// ProgressTo / ProgressFromTo actions drive the percentage.

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node, public PercentageTarget {
  public:
    enum class Type { Bar };

    static ProgressTimer* create(Sprite* sprite);
    bool init() override { return initWithSprite(nullptr); }
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }

    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return percentage_; }
    void setMidpoint(Vec2 midpoint);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 getBarChangeRate() const { return rate_; }
    // Grows the other way (from the far side of the midpoint).
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    // The part of the sprite shown, as fractions of its size (origin bottom left).
    Rect getShownFraction() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* engineTypeName() const override { return "ProgressTimer"; }
    std::string displayFrameName() const override {
        return sprite_ ? sprite_->displayFrameName() : std::string();
    }

  private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Bar;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool reverse_ = false;
};

} // namespace engine
