/*
 * Implements the actions that change a node over a span of time, from moves and fades up to
 * sequences and loops. create() hands out an autoreleased object, startWithTarget() sets up a run
 * (usually by reading the node's present state), update(t) applies the state for progress t
 * between 0 and 1, and stop() ends the run. Values read at the start belong to that run, so
 * startWithTarget() has to come before update(). The containers turn their own progress into time
 * and drive their parts through the same calls, while RepeatForever works on elapsed time. clone()
 * builds from the settings an action was given, not from where its run stands.
 */
#include "engine/actions/ActionInterval.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Allocates the action, runs its init with the given arguments and autoreleases it. When init
// returns false the object is deleted and the caller gets nullptr, which is what an empty spline
// point list leads to.
template <class T, class... Args> T* make(float duration, Args&&... args) {
    T* a = new T();
    if (a->init(duration, std::forward<Args>(args)...)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

// Mixes in int and float, then rounds to nearest: 200 to 100 at t = 0.25 gives 175. The clamp
// keeps a t outside 0 to 1 from wrapping round when the result is narrowed to a byte.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    return uint8_t(std::clamp(std::lround(from + (int(to) - int(from)) * t), 0L, 255L));
}

// A sequence's running part: the engine's kinds whose update is final are called directly (and
// inlined), the rest through the virtual call. The same update runs either way.
void updatePart(FiniteTimeAction& part, float t) {
    // static_cast checks nothing, so a class that reports one of these kinds must derive from the
    // type named here and use that type's update unchanged.
    switch (part.getKind()) {
    case ActionKind::MoveBy:
        static_cast<MoveBy&>(part).update(t);
        break;
    case ActionKind::FadeTo:
        static_cast<FadeTo&>(part).update(t);
        break;
    case ActionKind::DelayTime:
        static_cast<DelayTime&>(part).update(t);
        break;
    default:
        part.update(t);
    }
}
} // namespace

// ---- MoveBy / MoveTo. Moves stack: a move added to a node another action also moves keeps both.

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    return make<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta) {
    initWithDuration(duration);
    delta_ = delta;
    return true;
}

// start_ is where the move is taken to begin and previous_ is the last position this action set.
// They are equal at the start, so the first update sees no outside movement unless something moves
// the node in between.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_)
        return;
    Vec2 current = target_->getPosition();
    // Any difference between the node's position and the one last set here came from elsewhere, so
    // it is added to the base. With delta 100 from 0, the node is at 50 at t = 0.5; if another
    // action pushes it to 60, start_ becomes 10 and t = 0.6 gives 70.
    start_ += current - previous_;
    Vec2 p = start_ + delta_ * t;
    target_->setPosition(p);
    previous_ = p;
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(getDuration(), delta_);
}
MoveBy* MoveBy::reverse() const {
    return MoveBy::create(getDuration(), -delta_);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    return make<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Vec2 position) {
    initWithDuration(duration);
    end_ = position;
    return true;
}

// The distance is known only now, because it depends on where the node stands when the run begins.
// Each start works it out again from end_, so a repeated run still heads for the same point.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

// Passes end_, not delta_: the copy may start from another position and needs its own distance.
MoveTo* MoveTo::clone() const {
    return MoveTo::create(getDuration(), end_);
}

// ---- JumpBy / JumpTo

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    return make<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps) {
    initWithDuration(duration);
    delta_ = delta;
    height_ = height;
    // At least one jump, since with zero the arc term in update() would stay 0.
    jumps_ = std::max(1, jumps);
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

// Adds a parabola per jump to a straight move, stacking with other moves the way MoveBy does. 4 *
// frac * (1 - frac) is 0 at both ends of a jump and 1 in the middle, so height_ is the peak above
// the straight line. With two jumps, t = 0.25 gives frac 0.5 and y = height_ + delta_.y / 4.
void JumpBy::update(float t) {
    if (!target_)
        return;
    float frac = std::fmod(t * float(jumps_), 1.0f);
    // From t = 1 on there is no arc left, so the action ends on the straight line's end point.
    if (t >= 1)
        frac = 0;
    float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 p = start_ + Vec2{delta_.x * t, y};
    target_->setPosition(p);
    previous_ = p;
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(getDuration(), delta_, height_, jumps_);
}
JumpBy* JumpBy::reverse() const {
    return JumpBy::create(getDuration(), -delta_, height_, jumps_);
}

// Sets the fields directly instead of going through make, because init takes no end position. The
// delta is left empty here and filled in when the run starts.
JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    JumpTo* a = new JumpTo();
    a->JumpBy::init(duration, {}, height, jumps);
    a->end_ = position;
    a->autorelease();
    return a;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - target->getPosition();
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(getDuration(), end_, height_, jumps_);
}

// ---- Bezier

namespace {
// Cubic Bezier for one axis. The four weights add up to 1; t = 0 gives a and t = 1 gives d, while
// b and c only pull the curve towards them.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return make<BezierBy>(duration, config);
}

bool BezierBy::init(float duration, const BezierConfig& config) {
    initWithDuration(duration);
    config_ = config;
    return true;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void BezierBy::update(float t) {
    if (!target_)
        return;
    const BezierConfig& c = config_;
    // The first point is 0 because the curve is an offset from start_; the control points and the
    // end are relative to it too.
    Vec2 offset{bezierAt(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
                bezierAt(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t)};
    Vec2 current = target_->getPosition();
    start_ += current - previous_;
    Vec2 p = start_ + offset;
    target_->setPosition(p);
    previous_ = p;
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(getDuration(), config_);
}

// Runs the same curve backwards, measured from the forward run's end: the control points swap
// places and each is shifted by the end position. Controls (20, 50) and (80, 50) with end (100, 0)
// become (-20, 50) and (-80, 50) with end (-100, 0).
BezierBy* BezierBy::reverse() const {
    BezierConfig r;
    r.endPosition = -config_.endPosition;
    r.controlPoint1 = config_.controlPoint2 - config_.endPosition;
    r.controlPoint2 = config_.controlPoint1 - config_.endPosition;
    return BezierBy::create(getDuration(), r);
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    BezierTo* a = new BezierTo();
    a->BezierBy::init(duration, config);
    a->absolute_ = config;
    a->autorelease();
    return a;
}

// Turns the absolute points into offsets from the node's position, which is the form
// BezierBy::update() works with. config_ is overwritten on each start, so absolute_ has to keep
// the given points for later starts and for clone().
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 s = target->getPosition();
    config_.controlPoint1 = absolute_.controlPoint1 - s;
    config_.controlPoint2 = absolute_.controlPoint2 - s;
    config_.endPosition = absolute_.endPosition - s;
}

BezierTo* BezierTo::clone() const {
    return BezierTo::create(getDuration(), absolute_);
}

// ---- Cardinal splines

namespace {
// Point on the curve between p1 and p2, with p0 and p3 shaping the tangents. At t = 0 the weights
// leave only p1 and at t = 1 only p2, so neighbouring segments meet at the shared point. Tension 1
// makes s zero and removes the tangent terms.
Vec2 cardinalSplineAt(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    float t2 = t * t, t3 = t2 * t;
    float s = (1 - tension) / 2;
    float b1 = s * ((-t3 + (2 * t2)) - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);
    return {p0.x * b1 + p1.x * b2 + p2.x * b3 + p3.x * b4, p0.y * b1 + p1.y * b2 + p2.y * b3 + p3.y * b4};
}
} // namespace

CardinalSplineTo* CardinalSplineTo::create(float duration, const std::vector<Vec2>& points, float tension) {
    return make<CardinalSplineTo>(duration, points, tension);
}

bool CardinalSplineTo::init(float duration, const std::vector<Vec2>& points, float tension) {
    if (points.empty())
        return false;
    initWithDuration(duration);
    points_ = points;
    tension_ = tension;
    // Share of the progress that each segment takes: 5 points make 4 segments of 0.25. A single
    // point has no segment, and the 1 avoids dividing by zero.
    deltaT_ = points.size() > 1 ? 1.0f / float(points.size() - 1) : 1.0f;
    return true;
}

void CardinalSplineTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    previous_ = target->getPosition();
    accumulated_ = {};
}

// Finds the segment for t and the local progress in it, then adds what other actions have moved
// the node by since the start. With 5 points, t = 0.6 gives segment 2 and local progress 0.4,
// computed from points 1 to 4. The path begins at points_[0] wherever the node stood before.
void CardinalSplineTo::update(float t) {
    if (!target_)
        return;
    int n = int(points_.size());
    int p;
    float lt;
    // At the end, index n - 1 with local progress 1 picks at(n), which clamps to the last point,
    // so the curve finishes exactly there.
    if (t >= 1 || n == 1) {
        p = n - 1;
        lt = 1;
    } else {
        p = std::min(n - 1, int(t / deltaT_));
        lt = (t - deltaT_ * float(p)) / deltaT_;
    }
    // Out-of-range neighbours repeat the first or last point, so the end segments need no special
    // case.
    auto at = [&](int i) { return points_[size_t(std::clamp(i, 0, n - 1))]; };
    Vec2 pos = cardinalSplineAt(at(p - 1), at(p), at(p + 1), at(p + 2), tension_, lt);
    // Stack with other moves of the same node.
    Vec2 diff = target_->getPosition() - previous_;
    if (diff.x != 0 || diff.y != 0)
        accumulated_ += diff;
    placeAt(pos + accumulated_);
}

// update() sets the position through this method so that CardinalSplineBy can shift it. An
// override must also refresh previous_ after the move, or the next update would count this
// action's own step as an outside one.
void CardinalSplineTo::placeAt(Vec2 p) {
    target_->setPosition(p);
    previous_ = target_->getPosition();
}

CardinalSplineTo* CardinalSplineTo::clone() const {
    return CardinalSplineTo::create(getDuration(), points_, tension_);
}

// The points are absolute, so turning their order round is enough.
CardinalSplineTo* CardinalSplineTo::reverse() const {
    std::vector<Vec2> r(points_.rbegin(), points_.rend());
    return CardinalSplineTo::create(getDuration(), r, tension_);
}

CardinalSplineBy* CardinalSplineBy::create(float duration, const std::vector<Vec2>& points, float tension) {
    return make<CardinalSplineBy>(duration, points, tension);
}

// The points are offsets from this position, which placeAt() adds to each result.
void CardinalSplineBy::startWithTarget(Node* target) {
    CardinalSplineTo::startWithTarget(target);
    start_ = target->getPosition();
}

void CardinalSplineBy::placeAt(Vec2 p) {
    target_->setPosition(p + start_);
    previous_ = target_->getPosition();
}

CardinalSplineBy* CardinalSplineBy::clone() const {
    return CardinalSplineBy::create(getDuration(), points_, tension_);
}

// Points 0, 50, 100 on one axis turn into 0, -50, -100. back() needs at least one point, which
// init guarantees by refusing an empty list.
CardinalSplineBy* CardinalSplineBy::reverse() const {
    // Back along the same path, relative to where the forward run ended.
    std::vector<Vec2> r;
    Vec2 last = points_.back();
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        r.push_back(*it - last);
    return CardinalSplineBy::create(getDuration(), r, tension_);
}

// A cardinal spline with the tension fixed at 0.5, which is why clone() passes on only the points.
CatmullRomTo* CatmullRomTo::create(float duration, const std::vector<Vec2>& points) {
    return make<CatmullRomTo>(duration, points, 0.5f);
}
CatmullRomTo* CatmullRomTo::clone() const {
    return CatmullRomTo::create(getDuration(), points_);
}

CatmullRomBy* CatmullRomBy::create(float duration, const std::vector<Vec2>& points) {
    return make<CatmullRomBy>(duration, points, 0.5f);
}
CatmullRomBy* CatmullRomBy::clone() const {
    return CatmullRomBy::create(getDuration(), points_);
}

// ---- Scale

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return make<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    initWithDuration(duration);
    endX_ = sx;
    endY_ = sy;
    return true;
}

// The whole change is computed once from the scale found here; update() then sets absolute values
// and so overwrites scale changes made by others during the run.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (target_)
        target_->setScale(startX_ + deltaX_ * t, startY_ + deltaY_ * t);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(getDuration(), endX_, endY_);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return make<ScaleBy>(duration, sx, sy);
}

// Here endX_ and endY_ are factors, so the deltas from the base class are replaced: a start of 2
// and a factor of 3 give a delta of 4 and a final scale of 6. The base call must come first, as it
// reads startX_ and startY_.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(getDuration(), endX_, endY_);
}
ScaleBy* ScaleBy::reverse() const {
    // The inverse factor undoes the scaling: 4 becomes 0.25. Zero has no inverse and stays 0,
    // which avoids the division.
    return ScaleBy::create(getDuration(), endX_ != 0 ? 1 / endX_ : 0, endY_ != 0 ? 1 / endY_ : 0);
}

// ---- Rotate

RotateTo* RotateTo::create(float duration, float degrees) {
    return make<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    initWithDuration(duration);
    end_ = degrees;
    return true;
}

// Picks the shorter way round. From 350 to 10 the raw difference is -340, below -180, so 360 is
// added and the node turns by 20. fmod first brings the difference within one turn, which lets a
// single correction reach the range -180 to 180.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = end_ - start_;
    delta_ = std::fmod(delta_, 360.0f);
    if (delta_ > 180)
        delta_ -= 360;
    if (delta_ < -180)
        delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_)
        target_->setRotation(start_ + delta_ * t);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(getDuration(), end_);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    return make<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    initWithDuration(duration);
    delta_ = degrees;
    return true;
}

// Unlike RotateTo, the angle is not reduced, so 720 means two full turns. The two rotation values
// are kept apart so that a node on which they differ keeps that difference while it turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getRotationSkewX();
    startY_ = target->getRotationSkewY();
}

void RotateBy::update(float t) {
    if (!target_)
        return;
    target_->setRotationSkewX(startX_ + delta_ * t);
    target_->setRotationSkewY(startY_ + delta_ * t);
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(getDuration(), delta_);
}
RotateBy* RotateBy::reverse() const {
    return RotateBy::create(getDuration(), -delta_);
}

// ---- Fades and tints

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return make<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    initWithDuration(duration);
    to_ = opacity;
    return true;
}

// Fades begin at the node's present opacity. A FadeIn on a node at 100 therefore runs from 100 to
// 255, not from 0.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_)
        target_->setOpacity(lerpByte(from_, to_, t));
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(getDuration(), to_);
}

FadeIn* FadeIn::create(float duration) {
    return make<FadeIn>(duration, uint8_t(255));
}
FadeIn* FadeIn::clone() const {
    return FadeIn::create(getDuration());
}
// The reverse of a fade-in is a full fade-out of the same length, and the other way round; neither
// returns to the opacity the node had before.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(getDuration());
}

FadeOut* FadeOut::create(float duration) {
    return make<FadeOut>(duration, uint8_t(0));
}
FadeOut* FadeOut::clone() const {
    return FadeOut::create(getDuration());
}
FadeTo* FadeOut::reverse() const {
    return FadeIn::create(getDuration());
}

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return make<TintTo>(duration, Color3B{r, g, b});
}

bool TintTo::init(float duration, Color3B to) {
    initWithDuration(duration);
    to_ = to;
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_)
        target_->setColor(
            {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

TintTo* TintTo::clone() const {
    return TintTo::create(getDuration(), to_.r, to_.g, to_.b);
}

TintBy* TintBy::create(float duration, int16_t dr, int16_t dg, int16_t db) {
    return make<TintBy>(duration, dr, dg, db);
}

bool TintBy::init(float duration, int16_t dr, int16_t dg, int16_t db) {
    initWithDuration(duration);
    dr_ = dr, dg_ = dg, db_ = db;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

// Works from from_ and not from the present colour, so clamping in one step has no effect on the
// next. A channel at 200 with a change of +100 is 250 at t = 0.5 and stops at 255 at t = 1.
void TintBy::update(float t) {
    if (!target_)
        return;
    auto ch = [t](uint8_t from, int16_t d) {
        return uint8_t(std::clamp(std::lround(float(from) + float(d) * t), 0L, 255L));
    };
    target_->setColor({ch(from_.r, dr_), ch(from_.g, dg_), ch(from_.b, db_)});
}

TintBy* TintBy::clone() const {
    return TintBy::create(getDuration(), dr_, dg_, db_);
}
TintBy* TintBy::reverse() const {
    return TintBy::create(getDuration(), int16_t(-dr_), int16_t(-dg_), int16_t(-db_));
}

// ---- Blink

Blink* Blink::create(float duration, int blinks) {
    return make<Blink>(duration, blinks);
}

bool Blink::init(float duration, int blinks) {
    initWithDuration(duration);
    // At least one blink, because update() divides by this number.
    blinks_ = std::max(1, blinks);
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Each blink takes an equal slice, hidden in its first half and visible in its second. With 2
// blinks the slice is 0.5: t = 0.1 hides the node and t = 0.3 shows it. The last update may leave
// it hidden, so stop() puts the original visibility back.
void Blink::update(float t) {
    if (!target_)
        return;
    float slice = 1.0f / float(blinks_);
    float m = std::fmod(t, slice);
    target_->setVisible(m > slice / 2);
}

void Blink::stop() {
    if (target_)
        target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return Blink::create(getDuration(), blinks_);
}
Blink* Blink::reverse() const {
    return clone();
}

// ---- DelayTime

DelayTime* DelayTime::create(float duration) {
    DelayTime* a = new DelayTime();
    a->initWithDuration(duration);
    a->autorelease();
    return a;
}
DelayTime* DelayTime::clone() const {
    return DelayTime::create(getDuration());
}
DelayTime* DelayTime::reverse() const {
    return clone();
}

// ---- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    // The qualified name is needed, since a plain create would find the static members of this
    // class first.
    return engine::create<Sequence>(actions);
}

// Lays the parts out one after another: lengths 1 and 2 get the starts 0 and 1 and a total of 3.
// Null entries are skipped, and an empty list gives a sequence of length 0.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    size_t n = size_t(std::count_if(actions.begin(), actions.end(), [](FiniteTimeAction* a) { return a; }));
    // Counted beforehand because the part array does not grow: longer lists get one heap block of
    // exactly n entries.
    if (n > kPartsInPlace) {
        onHeap_ = std::make_unique<Part[]>(n);
        parts_ = onHeap_.get();
    }
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        Part& p = parts_[count_++];
        p.action.reset(a);
        p.start = total;
        total += a->getDurationExact();
    }
    duration_ = total;
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    running_ = nullptr;
}

// At most one part is under way. Those before it were stopped in moveOn() and those after it were
// not started, so only the current one needs stopping.
void Sequence::stop() {
    if (currentStarted_ && current_ < count_)
        parts_[current_].action->stop();
    currentStarted_ = false;
    running_ = nullptr;
    ActionInterval::stop();
}

void Sequence::advance(double dt) {
    update(progressAfter(dt)); // this class is final: a direct call
}

void Sequence::update(float t) {
    double time = t >= 1 ? duration_ : double(t) * duration_;
    // Short path for the common step that stays inside the running part. It relies on the values
    // moveOn() stored; reaching the part's end, or t = 1, goes to moveOn() instead.
    if (running_ && t < 1 && time < runningEndLessTolerance_) {
        updatePart(*running_, float(std::max(0.0, (time - runningStart_) / runningDuration_)));
        return;
    }
    moveOn(t, time);
}

// Finishes each part whose end has been reached, then starts the next and gives it its share of
// the time. With parts of 1 and 2 seconds and time 1.5, the first gets update(1) and stop(), and
// the second is started and updated with 0.25. Thus no part is skipped by a long step.
void Sequence::moveOn(float t, double time) {
    running_ = nullptr;
    Node* target = target_;
    while (target && current_ < count_) {
        FiniteTimeAction* a = parts_[current_].action.get();
        double start = parts_[current_].start, d = a->getDurationExact(), end = start + d;
        if (!currentStarted_) {
            // A part is started only when its turn comes, so a MoveTo in second place measures its
            // distance from where the first part left the node.
            a->startWithTarget(target);
            currentStarted_ = true;
        }
        // The tolerance keeps rounding in the summed times from holding a part back for another
        // step. A part of length 0 passes this test when reached, so the division by d below is
        // not carried out for it.
        if (t >= 1 || time >= end - timeTolerance(end)) {
            a->update(1);
            a->stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        running_ = a;
        runningStart_ = start;
        runningDuration_ = d;
        runningEndLessTolerance_ = end - timeTolerance(end);
        // The step before may end within the tolerance early: this one starts at 0, never before.
        a->update(float(std::max(0.0, (time - start) / d)));
        break;
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (size_t i = 0; i < count_; ++i)
        copies.push_back(parts_[i].action->clone());
    return Sequence::create(copies);
}

// Reverses each part as well as their order: A, B becomes B reversed, A reversed. One part without
// a reverse makes the whole result nullptr.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> r;
    // The decrement sits in the condition because i is unsigned: three parts are visited as 2, 1,
    // 0 and the loop ends without wrapping.
    for (size_t i = count_; i-- > 0;) {
        FiniteTimeAction* a = parts_[i].action->reverse();
        if (!a)
            return nullptr;
        r.push_back(a);
    }
    return Sequence::create(r);
}

// ---- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return engine::create<Spawn>(actions);
}

// All parts start together, so the length is that of the longest part. finished_ runs parallel to
// actions_, one flag for each part.
bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    double longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a)
            continue;
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDurationExact());
    }
    duration_ = longest;
    finished_.assign(actions_.size(), 0);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), 0);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

// Parts that reached their own end were stopped in update(); the flags prevent a second stop().
void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i])
            actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    double time = t >= 1 ? duration_ : double(t) * duration_;
    // target_ is tested before each part, so the remaining ones are left alone once an earlier
    // part's update has cleared it.
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction* a = actions_[i].get();
        double d = a->getDurationExact();
        if (t >= 1 || time >= d - timeTolerance(d)) {
            // Set before the part's last update: should that update lead to stop() on this Spawn,
            // the part is passed over there and stopped only once, below.
            finished_[i] = 1;
            a->update(1);
            a->stop();
        } else {
            a->update(float(time / d));
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_)
        copies.push_back(a->clone());
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> r;
    for (const auto& a : actions_) {
        FiniteTimeAction* rev = a->reverse();
        if (!rev)
            return nullptr;
        // Parts of 1 and 3 seconds leave a pad of 2 for the first. A pad within the tolerance is
        // mere rounding and is not worth a delay.
        double pad = duration_ - a->getDurationExact();
        // Reversed, a shorter part starts late so that it ends with the rest.
        r.push_back(pad > timeTolerance(duration_) ? Sequence::create({DelayTime::create(float(pad)), rev})
                                                   : rev);
    }
    return Spawn::create(r);
}

// ---- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return engine::create<Repeat>(action, times);
}

// A null action makes create() return nullptr. Zero times is allowed: the length is then 0 and the
// inner action is neither started nor stopped.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action)
        return false;
    inner_.reset(action);
    times_ = times;
    duration_ = action->getDurationExact() * times;
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    if (times_ > 0)
        inner_->startWithTarget(target);
}

void Repeat::stop() {
    // completed_ below times_ means that a run is open, because update() starts the next run as
    // soon as one ends, except after the last.
    if (completed_ < times_)
        inner_->stop();
    ActionInterval::stop();
}

// Completes as many runs as the time covers, each with its own final update, stop and fresh start.
// For 3 runs of 2 seconds, time 5 completes two and updates the third with 0.5.
void Repeat::update(float t) {
    double d = inner_->getDurationExact();
    double time = t >= 1 ? duration_ : double(t) * duration_;
    Node* target = target_;
    while (target && completed_ < times_) {
        double end = (completed_ + 1) * d;
        // With an inner length of zero or less, all remaining runs finish in this one call, and
        // the division further down is not reached.
        if (t >= 1 || d <= 0 || time >= end - timeTolerance(end)) {
            inner_->update(1);
            inner_->stop();
            ++completed_;
            if (completed_ < times_)
                inner_->startWithTarget(target);
            continue;
        }
        inner_->update(float((time - completed_ * d) / d));
        break;
    }
}

Repeat* Repeat::clone() const {
    return Repeat::create(inner_->clone(), times_);
}
Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? Repeat::create(r, times_) : nullptr;
}

// ---- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    if (!action)
        return false;
    inner_.reset(action);
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// Written as a template so that the same code serves the direct calls on Sequence and the virtual
// ones on other bodies.
template <class Body> void RepeatForever::repeat(Body& inner, double dt) {
    Node* target = target_;
    inner.advance(dt);
    if (inner.isDone())
        restart(inner, target);
}

template <class Body> void RepeatForever::restart(Body& inner, Node* target) {
    double d = inner.getDurationExact();
    // Carrying time over would not end here: a run with no length uses none of it up and would be
    // done again at once.
    if (d <= timeTolerance(0)) {
        // An instant-length body runs once per frame.
        inner.stop();
        inner.startWithTarget(target);
        return;
    }
    // Carry the time past the end into the next run, as many runs as fit.
    while (inner.isDone()) {
        // Must be read before stop() and startWithTarget(), as it belongs to the run that has just
        // ended.
        double over = inner.getOvershoot();
        inner.stop();
        inner.startWithTarget(target);
        inner.advance(over);
    }
}

void RepeatForever::advance(double dt) {
    // A sequence, the usual body, is stepped through direct calls (it is final); the code is the same.
    if (inner_->getKind() == ActionKind::Sequence)
        repeat(static_cast<Sequence&>(*inner_), dt);
    else
        repeat(*inner_, dt);
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(inner_->clone());
}
RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

// ---- Animate

Animate* Animate::create(Animation* animation) {
    return engine::create<Animate>(animation);
}

// The length covers all loops: a delay of 0.1 with 4 frames and 2 loops gives 0.8. A loop count of
// 0 is raised to 1.
bool Animate::init(Animation* animation) {
    if (!animation)
        return false;
    animation_.reset(animation);
    frames_ = animation->getFrames();
    loops_ = std::max(1u, animation->getLoops());
    restoreOriginal_ = animation->getRestoreOriginalFrame();
    duration_ = double(animation->getDelayPerUnit()) * double(frames_.size()) * loops_;
    return true;
}

// On a target that is not a Sprite, sprite_ is null and update() has no effect. lastIndex_ = -1
// matches no frame, so the first update sets one.
void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_.reset(sprite_ ? sprite_->getSpriteFrame() : nullptr);
    lastIndex_ = -1;
}

// The original frame goes back before the base stop(), while target_ and sprite_ can still be
// tested.
void Animate::stop() {
    if (restoreOriginal_ && originalFrame_ && target_ && sprite_)
        sprite_->setSpriteFrame(originalFrame_.get());
    sprite_ = nullptr;
    ActionInterval::stop();
}

// Maps progress to a frame counted over all loops, then folds it into one loop. With 4 frames and
// 2 loops, t = 0.5 gives position 4.0001, index 4, and after the modulo frame 0 of the second
// loop. At t = 1 index 7 becomes frame 3.
void Animate::update(float t) {
    Sprite* sprite = target_ ? sprite_ : nullptr;
    if (!sprite || frames_.empty())
        return;
    size_t n = frames_.size();
    double total = double(n) * loops_;
    // A frame shows from its start time up to the next frame's; the last frame holds at the end.
    double position = double(t) * total + 1e-4;
    size_t index = position >= total ? total - 1 : size_t(position);
    index %= n;
    // The sprite is touched only when the frame changes, so a frame set by other code stays until
    // the next change.
    if (int(index) != lastIndex_) {
        lastIndex_ = int(index);
        sprite->setSpriteFrame(frames_[index].get());
    }
}

// Copies the fields instead of calling create(), which would take the frame order from the
// animation and so lose the order of a reversed action. Run state is not copied; startWithTarget()
// sets it.
Animate* Animate::clone() const {
    Animate* a = new Animate();
    a->animation_ = animation_;
    a->frames_ = frames_;
    a->loops_ = loops_;
    a->restoreOriginal_ = restoreOriginal_;
    a->duration_ = duration_;
    a->autorelease();
    return a;
}

// Only the copy's own list is turned round; the Animation it shares with this action is left as it
// is.
Animate* Animate::reverse() const {
    Animate* a = clone();
    std::reverse(a->frames_.begin(), a->frames_.end());
    return a;
}

// ---- Progress

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return make<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float from, float to) {
    initWithDuration(duration);
    from_ = from;
    to_ = to;
    return true;
}

// Works on targets that implement PercentageTarget; for others bar_ is null and the updates have
// no effect.
void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = dynamic_cast<PercentageTarget*>(target);
}

void ProgressFromTo::update(float t) {
    if (bar_ && target_)
        bar_->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(getDuration(), from_, to_);
}
ProgressFromTo* ProgressFromTo::reverse() const {
    return ProgressFromTo::create(getDuration(), to_, from_);
}

ProgressTo* ProgressTo::create(float duration, float toPercentage) {
    ProgressTo* a = new ProgressTo();
    a->init(duration, 0, toPercentage);
    a->autorelease();
    return a;
}

// Replaces the 0 given in create() with the percentage the bar shows now, so the run continues
// from there.
void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    from_ = bar_ ? bar_->getPercentage() : 0;
}

ProgressTo* ProgressTo::clone() const {
    return ProgressTo::create(getDuration(), to_);
}

// ---- ActionCustom

ActionCustom* ActionCustom::create(float duration, UpdateHook update, Hook start, Hook stop) {
    return make<ActionCustom>(duration, std::move(update), std::move(start), std::move(stop));
}

// Each hook may be empty and is tested before it is called. They were passed by value, so moving
// them avoids another copy.
bool ActionCustom::init(float duration, UpdateHook update, Hook start, Hook stop) {
    initWithDuration(duration);
    update_ = std::move(update);
    start_ = std::move(start);
    stop_ = std::move(stop);
    return true;
}

void ActionCustom::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (start_)
        start_(target);
}

void ActionCustom::update(float t) {
    if (update_ && target_)
        update_(target_, t);
}

// target_ is saved first, so the hook does not depend on what the base stop() leaves in it. The
// hook therefore runs when the base part is already stopped, and not at all if there was no
// target.
void ActionCustom::stop() {
    Node* target = target_;
    ActionInterval::stop();
    if (stop_ && target)
        stop_(target);
}

// Copies the hooks with what they captured: captured values become separate, while captured
// pointers and references still lead to the same objects.
ActionCustom* ActionCustom::clone() const {
    return ActionCustom::create(getDuration(), update_, start_, stop_);
}

} // namespace engine
