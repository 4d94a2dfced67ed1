/*
 * Runs the pet as a chain of actions in which the end of one step starts the next: a swim to one
 * side ends in a turn, and the turn ends in a swim back. A one-second timer counts beside this
 * chain; when a birth is due it stops whatever runs and plays the birth, which leads back into a
 * swim or a turn. The action field names the current step and the heading changes only once a turn
 * is complete, which lets startMove resume from saved values.
 */
#include "game/creatures/pets/Prego.h"

#include "game/creatures/delegates/PregoDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

#include <algorithm>

using namespace engine;

namespace {

// Taken off the tank's height to give the top of the swim range: a height of 320 leaves 235.
constexpr float kFloorMargin = 85;

FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

// Picks the animation whose first frame stands still until startMove runs, so a restored birth or
// turn does not begin with a swimming frame.
const char* firstAnimation(PregoAtion action) {
    switch (action) {
    case PregoAtionTurning:
    case PregoAtionTurned:
        return PET_PREGO_TURNAROUND;
    case PregoAtionGivingBirth:
        return PET_PREGO_BABYING;
    case PregoAtionJustBorn:
        return PET_PREGO_BABYED;
    default:
        return PET_PREGO_SWIMMING;
    }
}

} // namespace

Prego* Prego::create(Vec2 position, Direction direction, PregoAtion action, int birthTicks) {
    return engine::create<Prego>(position, direction, action, birthTicks);
}

bool Prego::init(Vec2 position, Direction d, PregoAtion action, int ticks) {
    if (!BasePet::init())
        return false;
    // Values outside the known ones fall back: a heading other than right becomes left, an action
    // out of range becomes swimming.
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    pregoAction = action >= PregoAtionMoving && action <= PregoAtionJustBorn ? action : PregoAtionMoving;
    birthTicks = ticks;
    visibleSize = getVisibleSize();
    setSpriteFrame(std::string(firstAnimation(pregoAction)) + "-1.png");
    setPosition(position);
    // The start comes before the timer's first tick (0.2 s against 0.22 s). In the other order a
    // restored pet whose birth is due at once would have startMove begin a swim on top of it.
    scheduleOnce([this](float) { startMove(); }, 0.2f, kStartKey);
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.22f, kBirthTimerKey);
    return true;
}

std::string Prego::getPetName() const {
    return PET_PREGO_NAME;
}

// A turn saved halfway still holds the old heading, so Turning with left replays turnRight. Turned
// and JustBorn take the default swim, so a birth already reported is not reported twice.
void Prego::startMove() {
    float x = getPositionX();
    switch (pregoAction) {
    case PregoAtionGivingBirth:
        if (direction == DirectionRight)
            setFlippedX(true);
        babying();
        break;
    case PregoAtionTurning:
        direction == DirectionLeft ? turnRight() : turnLeft();
        break;
    default:
        if (direction == DirectionLeft) {
            moveToLeft(x);
        } else {
            setFlippedX(true);
            moveToRight(x);
        }
    }
}

// The result is at least 1 because leftTarget divides by it for the remainder.
float Prego::heldX(float x) const {
    return std::clamp(x, 1.0f, std::max(1.0f, visibleSize.width - 1));
}

Vec2 Prego::leftTarget(float x) {
    auto& random = Random::instance();
    const Size& size = getContentSize();
    float tx = std::max(float(random.next() % uint32_t(heldX(x))), size.width / 2);
    float top = visibleSize.height - kFloorMargin;
    float ty = float(random.next() % uint32_t(std::max(1.0f, top)));
    // With a sprite 80 high and top at 235, a draw of 50 becomes 40 and a draw of 220 becomes 195,
    // so the body stays inside the range.
    if (ty < size.height)
        ty = size.height / 2;
    if (ty > top - size.height / 2)
        ty = top - size.height / 2;
    return {tx, ty};
}

Vec2 Prego::rightTarget(float x) {
    auto& random = Random::instance();
    const Size& size = getContentSize();
    uint32_t from = uint32_t(heldX(x));
    // From x 100 in a tank 480 wide there are 380 places, 100 to 479, before the cap at half a
    // sprite from the edge. The minimum of 1 keeps the remainder defined.
    uint32_t room = std::max(1u, uint32_t(std::max(1.0f, visibleSize.width - float(from))));
    float tx = std::min(float(from + random.next() % room), visibleSize.width - size.width / 2);
    float top = visibleSize.height - kFloorMargin;
    float ty = float(random.next() % uint32_t(std::max(1.0f, top)));
    // The lower limit lies 60 higher than for a left swim: at height 80, a draw of 130 becomes
    // 100.
    if (ty < size.height + 60)
        ty = size.height / 2 + 60;
    if (ty > top - size.height / 2)
        ty = top - size.height / 2;
    return {tx, ty};
}

// Two actions run side by side: the move with its pause of 0 to 1.2 s and closing turn, and the
// endless swim animation, which lasts until a turn or birth stops all actions. At speed 55, 110 px
// take 2 s.
void Prego::swimTo(Vec2 target, float speed, bool thenTurnRight) {
    float seconds = getPosition().distance(target) / speed;
    float wait = float(Random::instance().next() % 5) * 0.3f;
    runAction(Sequence::create(
        EaseInOut::create(MoveTo::create(seconds, target), 1.0f), DelayTime::create(wait),
        CallFunc::create([this, thenTurnRight] { thenTurnRight ? turnRight() : turnLeft(); })));
    runAction(getRepetForeverAnimate(kSwimTag, PET_PREGO_SWIMMING, 0.05f, false));
}

void Prego::moveToLeft(float x) {
    pregoAction = PregoAtionMoving;
    Vec2 target = leftTarget(x);
    swimTo(target, 55 + float(Random::instance().next() % 20), true);
}

void Prego::moveToRight(float x) {
    pregoAction = PregoAtionMoving;
    Vec2 target = rightTarget(x);
    swimTo(target, 55 + float(Random::instance().next() % 15), false);
}

void Prego::turnRight() {
    pregoAction = PregoAtionTurning;
    stopAllActions();
    runAction(Sequence::create(finite(getAction(kTurnTag, PET_PREGO_TURNAROUND, 0.03f)), FlipX::create(true),
                               CallFunc::create([this] {
                                   // Heading changes here, not at the start, so a turn cut short
                                   // by a birth leaves the old heading in place.
                                   pregoAction = PregoAtionTurned;
                                   direction = DirectionRight;
                                   moveToRight(getPositionX());
                               })));
}

void Prego::turnLeft() {
    pregoAction = PregoAtionTurning;
    stopAllActions();
    // The flip is dropped first because the reversed turn frames already begin with the pet facing
    // right.
    runAction(Sequence::create(FlipX::create(false),
                               finite(getReverseAction(kTurnTag, PET_PREGO_TURNAROUND, 0.03f)),
                               FlipX::create(false), CallFunc::create([this] {
                                   pregoAction = PregoAtionTurned;
                                   direction = DirectionLeft;
                                   moveToLeft(getPositionX());
                               })));
}

// A monster freezes the count but not the swimming. The count is tested before it is raised, so a
// birth at 30 leaves 31 and the next comes at 60.
void Prego::tick() {
    if (monsterExist)
        return;
    if (birthTicks != 0 && birthTicks % kPeriod == 0) {
        stopAllActions();
        babying();
    }
    ++birthTicks;
}

void Prego::babying() {
    pregoAction = PregoAtionGivingBirth;
    stopAllActions();
    runAction(Sequence::create(finite(getAction(kBirthTag, PET_PREGO_BABYING, 0.1f)),
                               CallFunc::create([this] {
                                   // Set before the delegate is called, so state read during that
                                   // call already counts the birth as done.
                                   pregoAction = PregoAtionJustBorn;
                                   if (delegate)
                                       delegate->petPregoChildBirthAt(this, getPosition());
                               }),
                               finite(getAction(kBornTag, PET_PREGO_BABYED, 0.1f)), CallFunc::create([this] {
                                   bool turn = Random::instance().next() % 2 == 0;
                                   float x = getPositionX();
                                   if (direction == DirectionLeft)
                                       turn ? turnRight() : moveToLeft(x);
                                   else
                                       turn ? turnLeft() : moveToRight(x);
                               })));
}
