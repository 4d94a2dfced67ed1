/*
 * Runs on timers set up in init: a repeating one asks for a random free move each second, and a
 * one-shot sends the sonar unless the saved flag says it was already sent.
 */
#include "game/creatures/pets/Blip.h"

#include "game/creatures/delegates/BlipDelegate.h"
#include "game/foundation/NameConstants.h"

using namespace engine;

Blip* Blip::create(Direction direction, bool hasSentSonar) {
    return engine::create<Blip>(direction, hasSentSonar);
}

bool Blip::init(Direction d, bool sent) {
    if (!SwimmingPet::init(d))
        return false;
    hasSentSonar = sent;
    schedule([this](float) { moveFreedom(getRandomPosition(100, 90)); }, 1.0f, kRepeatForever, 1.0f,
             kMoveTimerKey);
    // The delegate is looked up when the timer fires, so it may be attached after creation. The
    // flag is set with or without one.
    if (!hasSentSonar)
        scheduleOnce(
            [this](float) {
                if (delegate)
                    delegate->petBlipSendSonarInfoToTopMenuPanel();
                hasSentSonar = true;
            },
            kSonarSeconds, kSonarKey);
    return true;
}

const SwimmingPet::SwimStyle& Blip::swimStyle() const {
    static const SwimStyle style{
        PET_BLIP_MOVING,      0.07f, true, 100, PET_BLIP_TURNAROUND, 0.06f, 0.06f, 200, 300, 52, 1.5f,
        MoveChance::OnBitOne, false};
    return style;
}

std::string Blip::getPetName() const {
    return PET_BLIP_NAME;
}
