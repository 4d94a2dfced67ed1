/*
 * Supplies SwimmingPet with a style and a name, and adds a repeating timer that asks for a move to
 * a new random position.
 */
#include "game/creatures/pets/Presto.h"

#include "game/foundation/NameConstants.h"

Presto* Presto::create(Direction direction) {
    return engine::create<Presto>(direction);
}

bool Presto::init(Direction d) {
    if (!SwimmingPet::init(d))
        return false;
    schedule([this](float) { moveFreedom(getRandomPosition(90, 100)); }, 0.5f, engine::kRepeatForever, 0.5f,
             kTimerKey);
    return true;
}

// Built at the first call and shared by all instances, so the returned reference stays valid.
const SwimmingPet::SwimStyle& Presto::swimStyle() const {
    static const SwimStyle style{
        PET_PRESDO_SWIMMING,  0.07f, false, 100, PET_PRESDO_TURNAROUND, 0.06f, 0.06f, 200, 150, 46, 1.5f,
        MoveChance::OnBitOne, false};
    return style;
}

std::string Presto::getPetName() const {
    return PET_PRESDO_NAME;
}
