// Purchases on the bar as the hub answers them (the bar has charged before any of these runs), and the
// bar's part of a save.

#include "game/tank/BaseGameLayer.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/records/TopMenuRecord.h"

#include "engine/platform/Random.h"

using namespace engine;

// Turns a guppy purchase into a fish wired to the hub, and stores the bar's money and record in
// GameData under the current game type. Blip counts as present when picked for its slot, or when
// Presto's current shape is the pet kept in that slot of prestoMadePets; a bought guppy is told
// the answer before it joins the tank.
bool BaseGameLayer::isBlipInTank() const {
    BasePet* madeByPresto = prestoMadePets[PetSlotBlip];
    return pickedPets[PetSlotBlip] != nullptr || (madeByPresto && currentPrestoShape == madeByPresto);
}

void BaseGameLayer::addGubiFishBtnDidPress(Ref* /*sender*/) {
    GubiFish* fish = GubiFish::createFromMenuItem(true);
    if (!fish)
        return;
    fish->setDelegate(this);
    fish->setIsPetBlipExist(isBlipInTank());
    fish->setIsShownInVirtualTank(gameType == GameTypeVirtualTank);
    addChild(fish, Middle_Z_Order);
    gubiFishes.push_back(fish);
    Audio::getInstace()->playAddFish();
    hideTipLabel();
    fish->checkIfNeedShowHungryMarkNow();
    // During a monster fight the newcomer starts with its timers paused, and the early return
    // skips the bubbles.
    if (!monsters.empty()) {
        fish->pauseAllStateChangeAndDropCoinTimer();
        return;
    }
    // Gives 2 or 3 bubbles: an even draw makes 0 | 2 = 2, an odd one 1 | 2 = 3.
    int count = int(Random::instance().next() & 1) | 2;
    // Held weakly because the fish may be gone when the callback runs 0.3 seconds later.
    Weak<GubiFish> bought(fish);
    scheduleOnce(
        [this, bought, count](float) {
            if (GubiFish* f = bought.get())
                showBubblesAt(f->getFishSprite()->getPosition(), count, false);
        },
        0.3f, LumoCommonTool::getRandomString());
}

void BaseGameLayer::saveTopMenuPanelData() {
    // With no bar, neither money nor record is written, so the stored values stay.
    if (!topMenuPanel)
        return;
    GameData* data = GameData::getInstance();
    data->saveMoney(topMenuPanel->getMoney(), gameType);
    std::string text = gameType == GameTypeChallenge ? topMenuPanel->makeChallengeRecord().write()
                                                     : topMenuPanel->makeRecord(isBossTank()).write();
    data->saveTopMenuPanelConfig(text, gameType);
}
