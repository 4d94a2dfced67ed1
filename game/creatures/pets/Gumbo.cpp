/*
 * Runs a pet whose timer and swim style both follow gumboState. In the normal state a repeating
 * timer feeds random points to moveTo(); in the lit state that timer is off and moves come from
 * callers. After init(), setState() is the one switch, changing state, animation and timer
 * together.
 */
#include "game/creatures/pets/Gumbo.h"

#include "game/foundation/NameConstants.h"

using namespace engine;

Gumbo* Gumbo::create(Direction direction, PetGumboState state) {
    return engine::create<Gumbo>(direction, state);
}

bool Gumbo::init(Direction d, PetGumboState state) {
    // Set before the base init, so that any swimStyle() call made there already picks the right
    // row. A number matching neither state counts as normal.
    gumboState = state == PetGumboStateLighting ? PetGumboStateLighting : PetGumboStateNormal;
    if (!SwimmingPet::init(d))
        return false;
    setContentSize({80, 80});
    if (gumboState == PetGumboStateNormal)
        scheduleMoveFreedomTimer();
    return true;
}

const SwimmingPet::SwimStyle& Gumbo::swimStyle() const {
    static const SwimStyle normal{PET_GUMBO_NORMAL_MOVING,
                                  0.05f,
                                  false,
                                  100,
                                  PET_GUMBO_NORMAL_TURNAROUND,
                                  0.06f,
                                  0.06f,
                                  200,
                                  300,
                                  60,
                                  1.2f,
                                  MoveChance::OnBitOne,
                                  false};
    static const SwimStyle lit{PET_GUMBO_LIGHTING_MOVING,
                               0.05f,
                               false,
                               100,
                               PET_GUMBO_LIGHTING_TURNAROUND,
                               0.06f,
                               0.06f,
                               200,
                               300,
                               260,
                               1.2f,
                               MoveChance::EveryCall,
                               false};
    return gumboState == PetGumboStateLighting ? lit : normal;
}

std::string Gumbo::getPetName() const {
    return PET_GUMBO_NAME;
}

void Gumbo::scheduleMoveFreedomTimer() {
    schedule([this](float) { moveTo(getRandomPosition(100, 90)); }, 1.0f, kRepeatForever, 0.5f, kTimerKey);
}

void Gumbo::stopMoveFreedomTimer() {
    unschedule(kTimerKey);
}

void Gumbo::setState(PetGumboState state) {
    if (state == gumboState)
        return;
    // The retry runs setState() from the top, so it waits again while the turn lasts: with 0.25 s
    // of turn left, the third try gets through.
    if (actionStatus == ActionStatusTurning) {
        scheduleOnce([this, state](float) { setState(state); }, kStateRetrySeconds, kStateLaterKey);
        return;
    }
    // This also cuts off a swim under way, so isFreeToMove is set by hand. The animation restarts
    // after gumboState has changed, when swimStyle() already names the new frames.
    stopAllActions();
    gumboState = state;
    isFreeToMove = true;
    startSwimmingAnimation();
    if (state == PetGumboStateNormal)
        scheduleMoveFreedomTimer();
    else
        stopMoveFreedomTimer();
}
