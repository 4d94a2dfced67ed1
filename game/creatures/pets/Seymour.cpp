/*
 * Supplies SwimmingPet with a name and one static style shared by all instances, and leaves init
 * and movement to the base class.
 */
#include "game/creatures/pets/Seymour.h"

#include "game/foundation/NameConstants.h"

Seymour* Seymour::create(Direction direction) {
    return engine::create<Seymour>(direction);
}

const SwimmingPet::SwimStyle& Seymour::swimStyle() const {
    static const SwimStyle style{
        PET_SEYMOUR_SWIMMING, 0.07f, false, 100, PET_SEYMOUR_TURNAROUND, 0.06f, 0.06f, 200, 150, 30, 1.5f,
        MoveChance::OnBitOne, false};
    return style;
}

std::string Seymour::getPetName() const {
    return PET_SEYMOUR_NAME;
}
