/*
 * Counts quiet seconds and turns every full period into a song, during which actionStatus is
 * singing and the swimming animation is off. tick() stops the swimming and runs the action built
 * by singing(), whose last step restores both. The delegate is told as each song starts.
 */
#include "game/creatures/pets/Meryl.h"

#include "game/creatures/delegates/MerylDelegate.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

Meryl* Meryl::create(Direction direction, int singTicks) {
    return engine::create<Meryl>(direction, singTicks);
}

bool Meryl::init(Direction d, int ticks) {
    if (!SwimmingPet::init(d))
        return false;
    singTicks = ticks;
    scheduleSingingTimer();
    return true;
}

const SwimmingPet::SwimStyle& Meryl::swimStyle() const {
    static const SwimStyle style{
        PET_MERYL_SWIMMING,   0.072f, false, 100, PET_MERYL_TURNAROUND, 0.06f, 0.06f, 200, 300, 40, 1.5f,
        MoveChance::OnBitOne, true};
    return style;
}

std::string Meryl::getPetName() const {
    return PET_MERYL_NAME;
}

void Meryl::pause() {
    SpriteWithHue::pause();
    // singTicks is left alone, so the count goes on after resume(), whose new timer first ticks
    // after 0.02 s.
    unschedule(kTimerKey);
}

void Meryl::resume() {
    SpriteWithHue::resume();
    scheduleSingingTimer();
}

void Meryl::scheduleSingingTimer() {
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.02f, kTimerKey);
}

FiniteTimeAction* Meryl::singing() {
    auto* song = dynamic_cast<FiniteTimeAction*>(getAction(kSingTag, PET_MERYL_SINGING, 0.045f));
    // The closing callback undoes what tick() did before the song; without it the pet would stay
    // in the singing state.
    return Sequence::create(song, CallFunc::create([this] {
                                actionStatus = ActionStatusSwimming;
                                startSwimmingAnimation();
                            }));
}

void Meryl::tick() {
    if (monsterExist)
        return;
    ++singTicks;
    // The count is never reset, so songs fall on multiples: 32, 64, 96. A pet restored with 30
    // sings on its second quiet tick.
    if (singTicks % (inVirtualTank ? kSandboxPeriod : kPeriod) != 0)
        return;
    if (actionStatus == ActionStatusTurning) {
        // The state change and the delegate call sit inside the delayed callback, so the turn
        // keeps its own status for that second and the coins come with the song.
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                       stopSwimmingAnimation();
                                       actionStatus = ActionStatusSinging;
                                       if (delegate)
                                           delegate->petMerylSinging(this);
                                   }),
                                   singing()));
        return;
    }
    if (delegate)
        delegate->petMerylSinging(this);
    stopSwimmingAnimation();
    actionStatus = ActionStatusSinging;
    runAction(singing());
}
