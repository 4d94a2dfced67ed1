/*
 * Adds a coin count on a one-second timer to the shared swimming behaviour. Timed coins and those
 * from a hit go through the same delegate call, and only the timed ones reset the count.
 */
#include "game/creatures/pets/Vert.h"

#include "game/creatures/delegates/VertDelegate.h"
#include "game/foundation/NameConstants.h"

using namespace engine;

Vert* Vert::create(Direction direction, int coinCounter) {
    return engine::create<Vert>(direction, coinCounter);
}

bool Vert::init(Direction d, int counter) {
    if (!SwimmingPet::init(d))
        return false;
    coinCounter = counter;
    scheduleDropGlodCoinTimer();
    return true;
}

const SwimmingPet::SwimStyle& Vert::swimStyle() const {
    static const SwimStyle style{
        PET_VERT_SWIMMING,     0.065f, true, 200, PET_VERT_TURNAROUND, 0.06f, 0.06f, 300, 500, 55, 1.5f,
        MoveChance::OnBitZero, true};
    return style;
}

std::string Vert::getPetName() const {
    return PET_VERT_NAME;
}

void Vert::scheduleDropGlodCoinTimer() {
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.1f, kCoinTimerKey);
}

void Vert::tick() {
    if (monsterExist)
        return;
    // Compared before the increment: from 0, nine ticks bring the count to 9 and the tenth drops.
    // That tick leaves 1, so later coins come nine ticks apart. The reset happens without a
    // delegate too.
    if (coinCounter >= (inVirtualTank ? kSandboxPeriod : kPeriod)) {
        coinCounter = 0;
        if (delegate)
            delegate->vertDropGlodCoinAt(getPosition() - Vec2{0, 15});
    }
    ++coinCounter;
}

void Vert::petHitByPetWalterFist() {
    if (delegate)
        delegate->vertDropGlodCoinAt(getPosition() - Vec2{0, 20});
}
