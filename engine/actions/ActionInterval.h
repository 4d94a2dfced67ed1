#pragma once
// Actions that take time: moves and paths, scale, rotation, fades and tints, blinking, delay, the
// composites (sequence, spawn, repeat, repeat forever), animation of sprite frames, progress of a bar
// and custom actions with hooks. "To" actions go to a value from wherever the node is when they start;
// "By" actions add a change and can be reversed.

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Sprite;

class MoveBy : public ActionInterval {
  public:
    MoveBy() { kind_ = ActionKind::MoveBy; }
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

  protected:
    Vec2 delta_, start_, previous_;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override { return nullptr; }

  private:
    Vec2 end_;
};

class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

  protected:
    Vec2 delta_, start_, previous_;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

  private:
    Vec2 end_;
};

// A cubic Bezier path: control points and end relative to the start (BezierBy) or absolute (BezierTo).
struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

class BezierBy : public ActionInterval {
  public:
    static BezierBy* create(float duration, const BezierConfig& config);
    bool init(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

  protected:
    BezierConfig config_;
    Vec2 start_, previous_;
};

class BezierTo : public BezierBy {
  public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }

  private:
    BezierConfig absolute_;
};

// A cardinal spline through points (tension 0..1; 0.5 gives Catmull-Rom). To: absolute points; By:
// points relative to the start position.
class CardinalSplineTo : public ActionInterval {
  public:
    static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
    bool init(float duration, const std::vector<Vec2>& points, float tension);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    CardinalSplineTo* clone() const override;
    CardinalSplineTo* reverse() const override;
    const std::vector<Vec2>& getPoints() const { return points_; }

  protected:
    virtual void placeAt(Vec2 p);
    std::vector<Vec2> points_;
    float tension_ = 0;
    float deltaT_ = 0;
    Vec2 previous_, accumulated_;
};

class CardinalSplineBy : public CardinalSplineTo {
  public:
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
    void startWithTarget(Node* target) override;
    CardinalSplineBy* clone() const override;
    CardinalSplineBy* reverse() const override;

  protected:
    void placeAt(Vec2 p) override;
    Vec2 start_;
};

class CatmullRomTo : public CardinalSplineTo {
  public:
    static CatmullRomTo* create(float duration, const std::vector<Vec2>& points);
    CatmullRomTo* clone() const override;
};

class CatmullRomBy : public CardinalSplineBy {
  public:
    static CatmullRomBy* create(float duration, const std::vector<Vec2>& points);
    CatmullRomBy* clone() const override;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

  protected:
    float endX_ = 1, endY_ = 1, startX_ = 1, startY_ = 1, deltaX_ = 0, deltaY_ = 0;
};

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float s) { return create(duration, s, s); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

class RotateTo : public ActionInterval {
  public:
    // Turns the short way to the angle (degrees, clockwise).
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

  private:
    float end_ = 0, start_ = 0, delta_ = 0;
};

class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

  private:
    float delta_ = 0, startX_ = 0, startY_ = 0;
};

class FadeTo : public ActionInterval {
  public:
    FadeTo() { kind_ = ActionKind::FadeTo; }
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) final;
    FadeTo* clone() const override;

  protected:
    uint8_t to_ = 255, from_ = 255;
};

class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool init(float duration, Color3B to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

  private:
    Color3B to_, from_;
};

class TintBy : public ActionInterval {
  public:
    static TintBy* create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool init(float duration, int16_t dr, int16_t dg, int16_t db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

  private:
    int16_t dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

// Toggles visibility `blinks` times over the duration; restores the visibility it found when stopped.
class Blink : public ActionInterval {
  public:
    static Blink* create(float duration, int blinks);
    bool init(float duration, int blinks);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override;

  private:
    int blinks_ = 1;
    bool originalVisible_ = true;
};

class DelayTime final : public ActionInterval {
  public:
    DelayTime() { kind_ = ActionKind::DelayTime; }
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// Runs its actions one after another; time left over when one ends goes to the next in the same frame.
class Sequence final : public ActionInterval {
  public:
    Sequence() { kind_ = ActionKind::Sequence; }
    // Null entries are skipped.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    requires(sizeof...(A) >= 2 &&
             (std::is_convertible_v<A, FiniteTimeAction*> && ...)) static Sequence* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advance(double dt) override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    void prefetchRunningPart() const override {
        if (running_)
            prefetchLines(running_, 2);
    }
    size_t size() const { return count_; }

  private:
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start = 0; // seconds into the sequence
    };
    // Ends the parts that are over at t (time: t in seconds) and starts the one that runs.
    void moveOn(float t, double time);

    // The running part, kept here (first, next to the base's timing) so a frame inside it touches
    // only this object's first lines and the part.
    FiniteTimeAction* running_ = nullptr;
    double runningStart_ = 0, runningDuration_ = 0, runningEndLessTolerance_ = 0;
    uint32_t count_ = 0, current_ = 0;
    bool currentStarted_ = false;
    // The parts of a short sequence sit in the object, so moving on to the next part reads no other
    // memory; a longer list is on the heap.
    static constexpr size_t kPartsInPlace = 6;
    Part* parts_ = inPlace_;
    Part inPlace_[kPartsInPlace];
    std::unique_ptr<Part[]> onHeap_;
};

// Runs its actions together; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions) {
        return create(std::vector<FiniteTimeAction*>(actions));
    }
    template <class... A>
    requires(sizeof...(A) >= 2 &&
             (std::is_convertible_v<A, FiniteTimeAction*> && ...)) static Spawn* create(A... actions) {
        return create(std::vector<FiniteTimeAction*>{static_cast<FiniteTimeAction*>(actions)...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

  private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<char> finished_;
};

// Runs an action `times` times; steps shorter than a frame run as many times as fit in each frame.
class Repeat : public ActionInterval {
  public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

  private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1, completed_ = 0;
};

// Runs an interval action again and again, carrying leftover time into the next run; never done.
class RepeatForever final : public ActionInterval {
  public:
    RepeatForever() { kind_ = ActionKind::RepeatForever; }
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override { advance(dt); }
    void advance(double dt) override;
    bool isDone() const override { return false; }
    void prefetch() const override { prefetchLines(inner_.get(), 3); }
    void prefetchRunningPart() const override {
        if (inner_->getKind() == ActionKind::Sequence)
            static_cast<const Sequence&>(*inner_).prefetchRunningPart();
        else
            inner_->prefetchRunningPart();
    }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

  private:
    template <class Body> void repeat(Body& inner, double dt);
    // Runs the body again once it ends, with the time past its end.
    template <class Body> void restart(Body& inner, Node* target);

    RefPtr<ActionInterval> inner_;
};

// Shows an animation's frames on a sprite target. Takes the animation's delay at creation.
class Animate : public ActionInterval {
  public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animate* reverse() const override;
    Animation* getAnimation() const { return animation_.get(); }

  private:
    RefPtr<Animation> animation_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr; // the target as a sprite, looked up once at the start
    int lastIndex_ = -1;
};

// A node that shows a percentage (a progress bar).
class PercentageTarget {
  public:
    virtual ~PercentageTarget() = default;
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

class ProgressFromTo : public ActionInterval {
  public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool init(float duration, float from, float to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

  protected:
    float from_ = 0, to_ = 100;
    PercentageTarget* bar_ = nullptr;
};

// From the bar's current percentage.
class ProgressTo : public ProgressFromTo {
  public:
    static ProgressTo* create(float duration, float toPercentage);
    void startWithTarget(Node* target) override;
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
};

// An interval action made of hooks: start(target), update(target, t) with t from 0 to 1, stop(target).
class ActionCustom : public ActionInterval {
  public:
    using Hook = std::function<void(Node*)>;
    using UpdateHook = std::function<void(Node*, float)>;
    static ActionCustom* create(float duration, UpdateHook update, Hook start = {}, Hook stop = {});
    bool init(float duration, UpdateHook update, Hook start, Hook stop);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionCustom* clone() const override;

  private:
    UpdateHook update_;
    Hook start_, stop_;
};

} // namespace engine
