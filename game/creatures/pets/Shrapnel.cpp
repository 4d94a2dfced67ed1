/*
 * A one-second tick asks the base class for a swim, then advances a count that leads to a warning
 * blink and a bomb. The delegate makes the bomb and gets just a position. A blink cut short can
 * leave its hue on the sprite, so both the timed drop and the hit set the hue back to 0.
 */
#include "game/creatures/pets/Shrapnel.h"

#include "game/creatures/delegates/ShrapnelDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {
// The warning's own action, so a hit can end it.
constexpr int kWarningTag = 400;
} // namespace

Shrapnel* Shrapnel::create(Direction direction, int bombCounter) {
    return engine::create<Shrapnel>(direction, bombCounter);
}

bool Shrapnel::init(Direction d, int counter) {
    if (!SwimmingPet::init(d))
        return false;
    bombCounter = counter;
    scheduleTimer();
    return true;
}

const SwimmingPet::SwimStyle& Shrapnel::swimStyle() const {
    static const SwimStyle style{
        PET_SHRAPNEL_SWIMMING, 0.07f, false, 100, PET_SHRAPNEL_TURNAROUND, 0.06f, 0.06f, 200, 300, 45, 1.5f,
        MoveChance::OnBitOne,  false};
    return style;
}

std::string Shrapnel::getPetName() const {
    return PET_SHRAPNEL_NAME;
}

void Shrapnel::scheduleTimer() {
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 1.0f, kTimerKey);
}

void Shrapnel::tick() {
    // Runs before the blink can start: a turn in moveFreedom stops the running actions and would
    // end a blink begun in the same tick.
    moveFreedom(getRandomPosition(100, 90));
    if (monsterExist)
        return;
    ++bombCounter;
    int period = inVirtualTank ? kSandboxPeriod : kPeriod;
    // Equality starts the blink once a cycle, at 13 of 15 or 28 of 30. A pet created with count 13
    // goes to 14 on its first counted tick and drops at 15 without a blink.
    if (bombCounter == period - kWarningTicks)
        startShrapnelWillDropBombWarningAnimate();
    if (bombCounter >= period)
        dropBomb();
}

void Shrapnel::dropBomb() {
    bombCounter = 0;
    // A turn may have cut the blink short.
    setHue(0);
    if (delegate) {
        setOpacity(255);
        delegate->petShrapnelDropBombAt(getPosition() - Vec2{0, 25});
    }
}

void Shrapnel::startShrapnelWillDropBombWarningAnimate() {
    stopActionByTag(kWarningTag);
    // One pass takes 0.4 s, so three take 1.2 s and end before the bomb two ticks later.
    auto* blink =
        Sequence::create(CallFunc::create([this] { setHue(kWarningHue); }), DelayTime::create(kWarningStep),
                         CallFunc::create([this] { setHue(0); }), DelayTime::create(kWarningStep));
    Action* warning = Repeat::create(blink, 3);
    warning->setTag(kWarningTag);
    runAction(warning);
}

void Shrapnel::petHitByPetWalterFist() {
    stopActionByTag(kWarningTag);
    setHue(0);
    if (delegate)
        delegate->petShrapnelDropBombAt(getPosition() - Vec2{0, 25});
}
