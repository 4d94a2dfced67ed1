// Operations of the hub whose behaviour belongs to later work: the save and restore records, the
// creature kinds, the purchase bar, the pets, the monsters and the mode ends. Each body here is what the
// operation does with the empty lists and absent classes of today; the issue that brings a kind moves
// its operations into the hub file of its concern and gives them their behaviour.

#include "game/tank/BaseGameLayer.h"

using namespace engine;

// ---- Sandbox tank (the sandbox issue): restores its records, builds its bar, starts its timers, clock
// and update during construction; on entering, the music by monsters present.
void BaseGameLayer::buildVirtualTank() {}
void BaseGameLayer::enterVirtualTank() {}

// ---- Fish (the guppy and fish-kind issues).
void BaseGameLayer::letSpecialFishesMove(float /*dt*/) {}
void BaseGameLayer::checkStarCatcherFishEatStarRegionAndEatIfCan() {}
void BaseGameLayer::letStarCatcherFishesMoveToProperPosition() {}
void BaseGameLayer::removeDiedGuppyCruncherFromVector() {}
void BaseGameLayer::letGuppyCruncherFishesMoveToProperPositionAndCheckIfCanHunt() {}

// ---- Sandbox bar (the sandbox issue).
void BaseGameLayer::updateVirtualTankShellCount() {}

// ---- Pets (the pet issues).
// As the monster side sees them: no Blip, no Nostradamus, nothing to tell, no pet to hunt or aim at.
bool BaseGameLayer::isPetBlipPresent() const {
    return false;
}
bool BaseGameLayer::isPetNostradamusPresent() const {
    return false;
}
void BaseGameLayer::startPetNostradamusSneezeAnimation() {}
void BaseGameLayer::setMonsterExistingForAllPet(bool /*exist*/) {}
void BaseGameLayer::setPetGumboState(int /*state*/) {}
void BaseGameLayer::adjustPetsThatHaveAttackingProperyLocalZOrder(int /*z*/) {}
void BaseGameLayer::putPetWadsworthAtMiddleZOrder() {}
Vec2 BaseGameLayer::getNearestPetPositionForMonster(Vec2 /*from*/) const {
    return {-1000, -1000};
}
void BaseGameLayer::petsKilledByMonsterAtRegion(Rect /*region*/, MonsterBaseSprite* /*monster*/) {}
std::vector<BaseSprite*> BaseGameLayer::getLiveAndNotLockedByWeaponPetVector() const {
    return {};
}
bool BaseGameLayer::isWeaponTargetPetDead(BaseSprite* /*pet*/) const {
    return true;
}
void BaseGameLayer::killPetByMonster(BaseSprite* /*pet*/) {}
bool BaseGameLayer::isHasLivePet() const {
    return false;
}
void BaseGameLayer::startAllPetTimers() {}
void BaseGameLayer::stopAllPetTimers() {}
void BaseGameLayer::showBossTankSavedLivePets() {}
void BaseGameLayer::letPetsMoveBeforeBombs(float /*dt*/) {}
void BaseGameLayer::letPetsCollectCoinsAndItchyMove(float /*dt*/) {}
void BaseGameLayer::releaseAllSuckByPetWadsworthAfterNoMonster() {}
void BaseGameLayer::checkFishesAndPetsWhenPetWalterFireFist() {}
void BaseGameLayer::setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf() {}
void BaseGameLayer::pauseCreaturesAfterPurchaseBar() {
    pauseCollectables();
    pauseMonstersAndWeapons();
}
void BaseGameLayer::resumeCreaturesAfterPurchaseBar() {
    resumeCollectables();
    resumeMonstersAndWeapons();
}

// ---- What a restart sets up again (pets).
void BaseGameLayer::clearAllPetes() {}
void BaseGameLayer::showAllPetsOut() {}
void BaseGameLayer::resumePetSnailAfterRestart() {}
