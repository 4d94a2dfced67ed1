/*
 * Mouth movement borrows the action state of the swimming base, so turns, mouth animations and the
 * start of new wanders exclude one another. Guppies are kept in a list of counted references,
 * which both ways of adding guard against null and duplicates. Letting them out empties that list
 * in one go.
 */
#include "game/creatures/pets/Wadsworth.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

#include <algorithm>

using namespace engine;

Wadsworth* Wadsworth::create(Direction direction) {
    return engine::create<Wadsworth>(direction);
}

const SwimmingPet::SwimStyle& Wadsworth::swimStyle() const {
    static const SwimStyle style{
        PET_WADSWORTH_SWIMMING, 0.07f, false, 100, PET_WADSWORTH_TURNAROUND, 0.06f, 0.06f, 200, 300, 30, 1.5f,
        MoveChance::OnBitOne,   false};
    return style;
}

std::string Wadsworth::getPetName() const {
    return PET_WADSWORTH_NAME;
}

void Wadsworth::moveMouth(bool close) {
    if (actionStatus != ActionStatusSwimming)
        return;
    // Set as the animation starts, not when it ends. A call refused above leaves it unchanged, so
    // the getter shows whether the request took effect.
    isMouthClosed = close;
    stopSwimmingAnimation();
    actionStatus = close ? ActionStatusClosingMouth : ActionStatusOpeningMouth;
    auto* mouth =
        dynamic_cast<FiniteTimeAction*>(close ? getAction(kCloseTag, PET_WADSWORTH_CLOSEMOUTH, 0.03f)
                                              : getAction(kOpenTag, PET_WADSWORTH_OPENMOUTH, 0.03f));
    runAction(Sequence::create(mouth, CallFunc::create([this] {
                                   // Until this runs, moveFreedom starts no move; one already
                                   // under way continues beside the mouth animation.
                                   actionStatus = ActionStatusSwimming;
                                   startSwimmingAnimation();
                               })));
}

void Wadsworth::openMouth() {
    moveMouth(false);
}

void Wadsworth::closeMouth() {
    moveMouth(true);
}

void Wadsworth::suckTheGubiFish(GubiFish* guppy) {
    if (!guppy || guppy->getFishStatus() == FishStatusDead || guppy->getIsFishDeadAndCanRemove() ||
        isHolding(guppy))
        return;
    // The guppy gets the position as it is now, and decides itself whether it can start; its flag
    // is read back afterwards.
    guppy->suckByPetWadsworthAnimation(getPosition());
    // A guppy that could not start its swim in (a turn) is asked again on a later tick.
    if (guppy->getIsSuckByPetWadsworth())
        suckedGubiFishes.emplace_back(guppy);
}

// Takes the guppy as it is, without the checks for a dead or removable one.
void Wadsworth::pushBackFishToVec(GubiFish* guppy) {
    if (guppy && !isHolding(guppy))
        suckedGubiFishes.emplace_back(guppy);
}

bool Wadsworth::isHolding(const GubiFish* guppy) const {
    return std::any_of(suckedGubiFishes.begin(), suckedGubiFishes.end(),
                       [guppy](const RefPtr<GubiFish>& held) { return held.get() == guppy; });
}

void Wadsworth::relaseAllSuckedGubiFishes() {
    // Swapping first means isHolding is already false for each guppy during its release, and
    // changes to the member list cannot disturb the loop. The local references keep the guppies
    // alive until the loop is done.
    std::vector<RefPtr<GubiFish>> held;
    held.swap(suckedGubiFishes);
    for (const RefPtr<GubiFish>& guppy : held)
        if (guppy->getParent())
            guppy->releaseByPetWadsworh(getPosition());
}
