/*
 * Drives a pet from a one-second timer that both counts towards the next pellet and proposes a new
 * place to swim to. The feeding animation takes over from the swimming one, and its closing
 * callback restores swimming before telling the delegate where the pellet appears.
 */
#include "game/creatures/pets/Zorf.h"

#include "game/creatures/delegates/ZorfDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"

#include <algorithm>

using namespace engine;

Zorf* Zorf::create(Direction direction, int feedTicks) {
    return engine::create<Zorf>(direction, feedTicks);
}

bool Zorf::init(Direction d, int ticks) {
    if (!SwimmingPet::init(d))
        return false;
    feedTicks = ticks;
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.1f, kTimerKey);
    return true;
}

const SwimmingPet::SwimStyle& Zorf::swimStyle() const {
    // Built on the first call and shared by all Zorfs, so the returned reference stays valid.
    static const SwimStyle style{
        PET_ZORF_SWIMMING,    0.052f, true, 1000, PET_ZORF_TURNAROUND, 0.045f, 0.046f, 200, 300, 90, 1.5f,
        MoveChance::OnBitOne, true};
    return style;
}

std::string Zorf::getPetName() const {
    return PET_ZORF_NAME;
}

// Never zero, so tick() can divide by it. Two eaters give 10 ticks, three give 7, eleven give 4.
int Zorf::feedPeriod(int eaters) {
    if (eaters <= 2)
        return 10;
    if (eaters <= 5)
        return 7;
    if (eaters <= 10)
        return 5;
    return 4;
}

void Zorf::tick() {
    // Monsters freeze the count as well as the swimming, so feeding later resumes where it
    // stopped.
    if (monsterExist)
        return;
    ++feedTicks;
    // The period may change between ticks: after a pellet at 20 with two eaters, a third eater
    // brings the next at 21, a multiple of 7.
    if (feedTicks % feedPeriod(currentEatNormalFoodTypeFishCount) == 0)
        startFeedingAnimation();
    auto& random = Random::instance();
    // At least 1, since the remainder below cannot be taken by zero.
    int span = std::max(1, int(getVisibleSize().height - TOP_MENU_HEIGHT - getContentSize().height / 2 - 20));
    float y = float(random.next() % uint32_t(span));
    // Heights under 110 are drawn again into 110 to 159 instead of being clamped, which would pile
    // targets up on one line.
    if (y < 110)
        y = 110 + float(random.next() % 50);
    moveFreedom({getRandomX(125), y});
}

void Zorf::startFeedingAnimation() {
    if (actionStatus == ActionStatusFeeding)
        return;
    if (actionStatus == ActionStatusTurning) {
        // The retry enters this same method, so it keeps waiting in 0.15 s steps until the turn is
        // over.
        scheduleOnce([this](float) { startFeedingAnimation(); }, kAfterTurnSeconds, kLaterKey);
        return;
    }
    stopSwimmingAnimation();
    actionStatus = ActionStatusFeeding;
    auto* meal = dynamic_cast<FiniteTimeAction*>(getAction(kFeedTag, PET_ZORF_FEEDING, 0.032f));
    runAction(Sequence::create(meal, CallFunc::create([this] {
                                   startSwimmingAnimation();
                                   actionStatus = ActionStatusSwimming;
                                   // The mouth is measured when the animation ends, so the pellet
                                   // matches where Zorf is by then. Without a delegate the
                                   // animation plays but no pellet is reported.
                                   if (delegate)
                                       delegate->petZorfSplitMiddleFoodAt(this, mouthPoint());
                               })));
}

// In the same coordinates as Zorf's position. At (200, 150) with a size of 80 by 60, it is (170,
// 170) facing left and (230, 170) facing right.
Vec2 Zorf::mouthPoint() const {
    const Size& size = getContentSize();
    Vec2 at = getPosition();
    float x = direction == DirectionLeft ? at.x - size.width / 2 + 10 : at.x + size.width / 2 - 10;
    return {x, at.y + size.height / 2 - 10};
}
