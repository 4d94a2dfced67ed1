/*
 * Drives wandering and sneezing from a single repeating timer. Each tick asks for a swim to a
 * random point and then, if no monsters are about, advances the count that decides the sneeze. A
 * punch reaches the same delegate call without passing through the count.
 */
#include "game/creatures/pets/Nostradamus.h"

#include "game/creatures/delegates/NostradamusDelegate.h"
#include "game/foundation/NameConstants.h"

using namespace engine;

Nostradamus* Nostradamus::create(Direction direction, int sneezeCounter) {
    return engine::create<Nostradamus>(direction, sneezeCounter);
}

bool Nostradamus::init(Direction d, int counter) {
    if (!SwimmingPet::init(d))
        return false;
    sneezeCounter = counter;
    scheduleTimer();
    return true;
}

const SwimmingPet::SwimStyle& Nostradamus::swimStyle() const {
    static const SwimStyle style{PET_NOSTRADAMUS_SWIMMING,
                                 0.07f,
                                 false,
                                 100,
                                 PET_NOSTRADAMUS_TURNAROUND,
                                 0.03f,
                                 0.03f,
                                 200,
                                 300,
                                 Pet_Nostradamus_Speed,
                                 1.5f,
                                 MoveChance::EveryCall,
                                 false};
    return style;
}

std::string Nostradamus::getPetName() const {
    return PET_NOSTRADAMUS_NAME;
}

void Nostradamus::scheduleTimer() {
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.5f, kTimerKey);
}

void Nostradamus::tick() {
    // Comes before the monster test, so the pet keeps wandering during a visit while its count
    // rests.
    moveFreedom(getRandomPosition(90, 100));
    if (monsterExist)
        return;
    ++sneezeCounter;
    // The count runs on through multiples of 7: restored at 13, it reaches 14 and sneezes on the
    // next quiet tick. With no delegate a due sneeze is passed over, not held back.
    if (sneezeCounter % kPeriod == 0 && delegate)
        delegate->petNostradamusReleaseRunnyNose(getPosition());
}

void Nostradamus::petHitByPetWalterFist() {
    // sneezeCounter is untouched, so the next timed sneeze comes when it would have come anyway.
    if (delegate)
        delegate->petNostradamusReleaseRunnyNose(getPosition());
}
