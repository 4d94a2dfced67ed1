// Operations of the hub whose behaviour belongs to later work: the save and restore records, the
// creature kinds, the purchase bar, the pets, the monsters and the mode ends. Each body here is what the
// operation does with the empty lists and absent classes of today; the issue that brings a kind moves
// its operations into the hub file of its concern and gives them their behaviour.

#include "game/tank/BaseGameLayer.h"

using namespace engine;

// ---- Save and restore (the save issue).
void BaseGameLayer::saveGameDataToLocal() {}
void BaseGameLayer::saveAllVirtualTankGameDataToLocal() {}
void BaseGameLayer::restorePlayTankCreatures() {}
void BaseGameLayer::restoreBaseRecord() {}
void BaseGameLayer::restoreMonstersMissilesAndEnergyBalls() {}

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

// ---- Monsters and weapons (the monster issues).
void BaseGameLayer::showMonsterWillComingWarnning() {}
void BaseGameLayer::showMonster() {}
void BaseGameLayer::showBlood(Vec2 /*point*/) {}
void BaseGameLayer::startBombExplosionAnimateAt(Vec2 /*point*/) {}
void BaseGameLayer::checkTheFishesStateOfEnergyBallOrMissleTrackingAndDisappearEnergyBallOrMissleIfFishDead(
    BaseFish* /*fish*/) {}
int BaseGameLayer::countMonstersOtherThanBossAndSmallSylv() const {
    return 0;
}
void BaseGameLayer::checkBombAndFishesRegionAndExploseIfCan() {}
void BaseGameLayer::huntEatableThingForMonster(Rect /*area*/, float /*dt*/) {}
void BaseGameLayer::checkMonsterEatRegionAndEatFishIfCan() {}
void BaseGameLayer::updateMissiles(float /*dt*/) {}
void BaseGameLayer::updateEnergyBalls(float /*dt*/) {}
void BaseGameLayer::updateBallTrackPosition(float /*dt*/) {}
void BaseGameLayer::checkBallAndTargetSpritePositionAndDamageIfCan() {}
void BaseGameLayer::touchMonstersAt(Vec2 /*point*/, int /*weaponLevel*/) {}
void BaseGameLayer::setWeaponTypeForAllMonsters(int /*weaponLevel*/) {}
void BaseGameLayer::onMonstersPresentAtEntry() {}
void BaseGameLayer::showMonsterCrosshairs() {}

// ---- Pets (the pet issues).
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
}
void BaseGameLayer::resumeCreaturesAfterPurchaseBar() {
    resumeCollectables();
}

// ---- Mode ends (the mode-ends issue).
void BaseGameLayer::restartThisTank() {}
void BaseGameLayer::checkIfGameOver() {}
void BaseGameLayer::restartGameIfCheckNoLiveFishesAfterInitFunCall() {}
void BaseGameLayer::timeTrialTimeIsUp() {}
void BaseGameLayer::submitAdventureUsedTimeToGameCenter() {}
void BaseGameLayer::submitTimeTrialMoneyToGameCenter() {}
