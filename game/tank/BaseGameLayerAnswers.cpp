// The hub's answers: every delegate call of the creatures and of the purchase bar handed to the part
// that owns it, and the defaults of the overridable operations the parts reach through the hub.

#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/pets/BasePet.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"

using namespace engine;

// ---- The purchase bar.

int BaseGameLayer::getMoney() const {
    return bar_.getMoney();
}
void BaseGameLayer::changeMoneyAnimatedBy(int delta) {
    bar_.changeMoneyAnimatedBy(delta);
}
void BaseGameLayer::blinkNotEnoughMoney() {
    bar_.blinkNotEnoughMoney();
}
int BaseGameLayer::getTopMenuWeaponLevel() const {
    return bar_.getWeaponLevel();
}
bool BaseGameLayer::getIsBlueDrugItemSelected() const {
    return bar_.getIsBlueDrugItemSelected();
}
void BaseGameLayer::setIsBlueDrugItemSelected(bool selected) {
    bar_.setIsBlueDrugItemSelected(selected);
}
int BaseGameLayer::getTopMenuFoodType() const {
    return bar_.getFoodType();
}
int BaseGameLayer::getTopMenuFoodCountLevel() const {
    return bar_.getFoodCountLevel();
}
int BaseGameLayer::getBlueDrugPrice() const {
    return bar_.getBlueDrugPrice();
}
void BaseGameLayer::increaseAllVisibleItemsPrice() {
    bar_.increaseAllVisibleItemsPrice();
}
void BaseGameLayer::pauseTopMenuPanel() {
    bar_.pause();
}
void BaseGameLayer::resumeTopMenuPanel() {
    bar_.resume();
}
// The boss-tank answer is worked out anew for each save and handed to the bar along with the
// request, so the save depends on what kind of tank the hub reports at that moment.
void BaseGameLayer::saveTopMenuPanelData() {
    bar_.saveWithMoney(isBossTank());
}
// Guppies have their own entry into the school, while the other kinds below share addBoughtFish()
// and differ by the type they pass. The sender is ignored in all of these handlers, which is why
// addSandboxFeederFish() can call some of them with nullptr.
void BaseGameLayer::addGubiFishBtnDidPress(Ref* /*sender*/) {
    school_.addBoughtGuppy();
}
void BaseGameLayer::addCarnivoreFishBtnDidPress(Ref* /*sender*/) {
    // The flag is set before the fish is added, so anything that runs inside addBoughtFish()
    // already sees the carnivore as bought. Nothing in these handlers clears it again. The beetle
    // muncher and guppy cruncher handlers keep the same order with their own flags; the ultravore,
    // breeder and star catcher handlers record no flag.
    isCarnivoreBought = true;
    school_.addBoughtFish(FishGeneralTypeCarnivore);
}
void BaseGameLayer::buyUltravoreFishItemDidPress(Ref* /*sender*/) {
    school_.addBoughtFish(FishGeneralTypeUltravore);
}
void BaseGameLayer::addBeetleMuncherFishItemDidPress(Ref* /*sender*/) {
    isBeetleMuncherBought = true;
    school_.addBoughtFish(FishGeneralTypeBeetleMuncher);
}
void BaseGameLayer::buyBreederFishItemDidPress(Ref* /*sender*/) {
    school_.addBoughtFish(FishGeneralTypeBreeder);
}
void BaseGameLayer::buyGuppyCruncherItemDidPress(Ref* /*sender*/) {
    isGuppyCruncherBought = true;
    school_.addBoughtFish(FishGeneralTypeGuppyCruncher);
}
void BaseGameLayer::addStarCatcherBtnDidPress(Ref* /*sender*/) {
    school_.addBoughtFish(FishGeneralTypeStarCatcher);
}

// ---- Effects and the visit's hooks.

void BaseGameLayer::showBlood(Vec2 point) {
    monsters_.showBloodAt(point);
}
// The explosion is drawn as smoke by the projectiles' part. bombExplosionAnimateAt() ends here
// too, so a change to this effect shows for both callers.
void BaseGameLayer::startBombExplosionAnimateAt(Vec2 point) {
    projectiles_.showSmokeAt(point);
}
void BaseGameLayer::showBubblesAt(Vec2 position, int count, bool withSound) {
    money_.showBubblesAt(position, count, withSound);
}
void BaseGameLayer::showBubbles() {
    money_.showBubbles();
}
// A visit takes two calls: this one announces it, and showMonster() then brings what was
// announced. Keep them in that order.
void BaseGameLayer::showMonsterWillComingWarnning() {
    monsters_.announceVisit();
}
void BaseGameLayer::showMonster() {
    monsters_.bringAnnounced();
}
Vec2 BaseGameLayer::getVirtulaTankMonsterComeOutPosition() {
    // The point lies 66 units right of the horizontal centre and exactly halfway up. With a
    // visible size of 1024 by 768 it is (578, 384). It is computed from visibleSize on each call,
    // so it follows a change of that size.
    return {visibleSize.width / 2 + 66, visibleSize.height / 2};
}
void BaseGameLayer::bossMonsterDied() {
    // The only thing done here for a dead boss is to stop the timer that counts the adventure
    // time. The monster itself is handled through monsterDidDead().
    unscheduleAdventureGameCountingTimeTimer();
}
void BaseGameLayer::showBossTankEgg() {
    bar_.showBossTankEgg();
}

// ---- Pets, answered by the pets' part.

bool BaseGameLayer::isPetBlipPresent() const {
    return pets_.isPetBlipPresent();
}
bool BaseGameLayer::isPetNostradamusPresent() const {
    return pets_.isPetNostradamusPresent();
}
void BaseGameLayer::startPetNostradamusSneezeAnimation() {
    pets_.startPetNostradamusSneezeAnimation();
}
void BaseGameLayer::setMonsterExistingForAllPet(bool exist) {
    pets_.setMonsterExistingForAllPet(exist);
}
void BaseGameLayer::setPetGumboState(int state) {
    pets_.setPetGumboState(state);
}
void BaseGameLayer::adjustPetsThatHaveAttackingProperyLocalZOrder(int z) {
    pets_.adjustPetsThatHaveAttackingProperyLocalZOrder(z);
}
void BaseGameLayer::putPetWadsworthAtMiddleZOrder() {
    pets_.putPetWadsworthAtMiddleZOrder();
}
Vec2 BaseGameLayer::getNearestPetPositionForMonster(Vec2 from) const {
    return pets_.getNearestPetPositionForMonster(from);
}
// The region alone decides which pets are hit; the monster that attacked is not passed on.
void BaseGameLayer::petsKilledByMonsterAtRegion(Rect region, MonsterBaseSprite* /*monster*/) {
    pets_.petsKilledByMonsterAtRegion(region);
}
std::vector<BaseSprite*> BaseGameLayer::getLiveAndNotLockedByWeaponPetVector() const {
    // A vector of BasePet pointers does not convert to a vector of BaseSprite pointers, even
    // though each single pointer does, so the list is rebuilt element by element. The caller gets
    // its own vector, but the pets in it are the same objects the pets' part works with, and a pet
    // may die while the list is held. isWeaponTargetPetDead() answers for such a target.
    std::vector<BaseSprite*> targets;
    for (BasePet* pet : pets_.getLiveAndNotLockedByWeaponPetVector())
        targets.push_back(pet);
    return targets;
}
bool BaseGameLayer::isWeaponTargetPetDead(BaseSprite* pet) const {
    return pets_.isWeaponTargetPetDead(pet);
}
void BaseGameLayer::killPetByMonster(BaseSprite* pet) {
    pets_.killPetByMonster(pet);
}
bool BaseGameLayer::isSlowingPetInTank() const {
    return pets_.isSlowingPetInTank();
}
bool BaseGameLayer::isBlipInTank() const {
    return pets_.isPetBlipPresent();
}
bool BaseGameLayer::isPetGumboAvailable() const {
    // A null pointer from the pets' part means that no Gumbo is available, so callers that need
    // only a yes or no are spared the pointer.
    return pets_.getAvailablePetGumbo() != nullptr;
}
Vec2 BaseGameLayer::leadPetGumboAwayFrom(Vec2 monster) {
    return pets_.leadPetGumboAwayFrom(monster);
}
void BaseGameLayer::showFishesHungryMarkAndMonsterBloodProgress() {
    petShowHungryMarksAndBloodBars(true);
}
void BaseGameLayer::hideAllFishHungryMarkAndMonsterBloodProgress() {
    petShowHungryMarksAndBloodBars(false);
}
// Shared by the show and hide calls above, so both directions treat the same things and cannot
// drift apart.
void BaseGameLayer::petShowHungryMarksAndBloodBars(bool show) {
    school_.setHungryMarksShown(show);
    // The hungry marks have been switched by now, so in the final boss tank only the monsters'
    // blood bars are left as they are.
    if (isFinalBossTank)
        return;
    for (MonsterBaseSprite* monster : monsters_.monsterList()) {
        // Two settings are kept in step for each monster: the flag that says its bar is shown and
        // the visibility of the bar itself. Changing just one would leave them disagreeing.
        monster->setIsBloodBarShown(show);
        monster->setBloodProgressBarVisible(show);
    }
}
void BaseGameLayer::petBlipSendSonarInfoToTopMenuPanel() {
    // The whole effect is the sonar sound; the top menu panel is not touched. The final boss tank
    // and the virtual tank stay silent.
    if (!isFinalBossTank && gameType != GameTypeVirtualTank)
        Audio::getInstace()->playSonarSound();
}
std::vector<Rect> BaseGameLayer::getShownPetBoxes() const {
    return pets_.getShownPetBoxes();
}
void BaseGameLayer::savePets() {
    pets_.saveAll();
}
void BaseGameLayer::restorePrestoShape() {
    pets_.initThePetThatChangeFromPrestoFromLocal();
}
void BaseGameLayer::resumePetSnailAfterRestart() {
    // The lookup gives null when no snail was picked, and then there is nothing to resume.
    if (BasePet* snail = pets_.picked(records::PetKind::Snail))
        snail->resume();
}

// ---- What the pets ask of their tank.

int BaseGameLayer::petTankNumber() const {
    if (gameType == GameTypeVirtualTank) {
        VTBackdropType kind = GameData::getInstance()->getVirtuakTankCurrentUsingBackdropType();
        // In the virtual tank the number comes from the backdrop, cast straight from the enum.
        // This relies on the Tank1 to Tank4 enumerators standing in one unbroken run; a new
        // enumerator placed between them would pass the range test and change the numbers the pets
        // receive. A backdrop outside the run gives 0.
        return kind >= VTBackdropTypeTank1 && kind <= VTBackdropTypeTank4 ? int(kind) : 0;
    }
    // Tested before the ordinary tanks, so a boss tank gives 0 whatever the tests below would say.
    if (isBossTank())
        return 0;
    // The first matching test wins, giving 1 to 4, and 0 stands for none of them. In tank 3, for
    // example, the first two tests fail and the result is 3.
    return isTank1() ? 1 : isTank2() ? 2 : isTank3() ? 3 : isTank4() ? 4 : 0;
}
const std::vector<Coin*>& BaseGameLayer::petCoins() const {
    // The list is handed on by reference without a copy. A pet that collects or creates coins
    // while looping over it may change the very list it is walking, so take a copy first in such a
    // loop. The same care applies to the other lists returned by reference here.
    return money_.coins().items();
}
const std::vector<Shell*>& BaseGameLayer::petShells() const {
    return money_.shells().items();
}
BaseFoodSprite* BaseGameLayer::petNearestNormalFood(Vec2 from) const {
    // Pets look for food by the same search that serves the guppies.
    return food_.nearestFoodForGuppy(from);
}
bool BaseGameLayer::petMonstersPresent() const {
    return monsters_.hasMonsters();
}
const std::vector<MonsterBaseSprite*>& BaseGameLayer::petMonsters() const {
    return monsters_.monsterList();
}
GubiFish* BaseGameLayer::petNearestGubiFish(Vec2 from) const {
    return school_.getNearestGubiFishFrom(from);
}
PetDelegates BaseGameLayer::petDropDelegates() {
    // The hub itself fills every role: four are set by the initializer, whose order must match the
    // fields of PetDelegates, and two more are assigned by name. Whatever receives these delegates
    // must stop using them before the hub is destroyed.
    PetDelegates delegates{this, this, this, this};
    delegates.blip = this;
    delegates.amp = this;
    return delegates;
}
const std::vector<GubiFish*>& BaseGameLayer::petGuppies() const {
    return school_.guppies();
}
const std::vector<BaseSpecialFish*>& BaseGameLayer::petSpecialFishes() const {
    return school_.specialFishes();
}
std::vector<BaseFish*> BaseGameLayer::petDeadFishes() const {
    return school_.getAllDeadFishesVector();
}
FoodManager* BaseGameLayer::petFoodManager() const {
    return food_.manager();
}
int BaseGameLayer::petCountOfNeed(VTFishNeedFoodType type) const {
    return sandbox_.needCountOf(type);
}
void BaseGameLayer::petShowMusicNoteAt(Vec2 point) {
    sandbox_.showMusicNoteAnimated(point);
}
int BaseGameLayer::petPlainGuppyCount() const {
    return school_.getNormalCategoryFishCount(FishGeneralTypeGubi);
}
void BaseGameLayer::petAddBornGuppy(GubiFish* guppy, int z) {
    school_.addPetBornGuppy(guppy, z);
}
void BaseGameLayer::petSetCollectablesSlow(bool slow) {
    // Coins and shells are slowed by separate calls but must get the same flag, otherwise one kind
    // would keep its old speed when the effect starts or ends.
    money_.setAllCoinSlowDown(slow);
    money_.setAllShellAnimationSlowDown(slow);
}
void BaseGameLayer::petShowTip(const std::string& text) {
    tip_.showTipBottomLabelWithText(text);
}
void BaseGameLayer::petHideMonsterCrosshairs() {
    monsters_.hideMonsterComingCrossHaires();
}

// ---- Fish.

void BaseGameLayer::gubiFishEatTheCorrectFood(Node* target, VTFishNeedFoodType type, bool showBloodEffect) {
    school_.gubiFishEatTheCorrectFood(target, type, showBloodEffect);
}
void BaseGameLayer::smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) {
    school_.smallOrMediumGubiFishEatTheBlueDrug(drug);
}
void BaseGameLayer::petAmpDischargeToTank() {
    school_.petAmpDischargeToTank();
}

// ---- Coins and shells.

void BaseGameLayer::gubiFishDropCoinAt(CoinType type, Vec2 point) {
    money_.fishDropCoinAt(type, point);
}
void BaseGameLayer::gubiFishDropShellAt(ShellType type, Vec2 point) {
    money_.fishDropShellAt(type, point);
}
void BaseGameLayer::breederFishBirthSamllGubiFish(BaseFish* breeder) {
    school_.breederFishBirthSamllGubiFish(breeder);
}
void BaseGameLayer::specialFishDidEatTargetFood(VTFishNeedFoodType type, Node* target) {
    school_.specialFishDidEatTargetFood(type, target);
}
void BaseGameLayer::guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* cruncher) {
    school_.guppyCruncherFishDidHuntSmallGubiFish(cruncher);
}
void BaseGameLayer::guppyCruncherFishReleaseGolderBeetleAt(GuppyCruncherFish* cruncher) {
    money_.releaseGoldenBeetleAt(cruncher);
}

// The special fish report the point first and the type second, while the money part expects the
// type first, so the arguments change places here. Both guppy and special fish coins end in the
// same fishDropCoinAt(). Shells below are treated alike.
void BaseGameLayer::specialFishDropCoin(Vec2 point, CoinType type) {
    money_.fishDropCoinAt(type, point);
}
void BaseGameLayer::specailFishDidDropShell(Vec2 point, ShellType type) {
    money_.fishDropShellAt(type, point);
}
void BaseGameLayer::starCatcherFishPushOutDiamondAt(Vec2 point) {
    money_.starCatcherFishPushOutDiamondAt(point);
}
void BaseGameLayer::starCatcherFishPushOutBlueConchShellType(StarCatcherFish* fish) {
    // Only the position of the fish is needed, and it is read at the moment of the call. Without a
    // fish there is no place to drop the shell, so nothing is created.
    if (fish)
        money_.starCatcherFishPushOutBlueConchAt(fish->getPosition());
}
void BaseGameLayer::monsterDropCoinAt(Vec2 point, CoinType type) {
    money_.monsterDropCoinAt(point, type);
}
void BaseGameLayer::vertDropGlodCoinAt(Vec2 point) {
    money_.vertDropGlodCoinAt(point);
}
void BaseGameLayer::petShrapnelDropBombAt(Vec2 point) {
    money_.petShrapnelDropBombAt(point);
}
void BaseGameLayer::petNostradamusReleaseRunnyNose(Vec2 point) {
    money_.petNostradamusReleaseRunnyNose(point);
}
void BaseGameLayer::petBrinkleyReleaseTheCoin(CoinType type, Vec2 point) {
    money_.petBrinkleyReleaseTheCoin(type, point);
}
void BaseGameLayer::petBrinkleyInVirtualTankReleaseStar(Vec2 point) {
    money_.petBrinkleyInVirtualTankReleaseStar(point);
}
void BaseGameLayer::petBrinkleyInVirtualTankReleaseShell(ShellType type, Vec2 point) {
    money_.petBrinkleyInVirtualTankReleaseShell(type, point);
}
void BaseGameLayer::coinDidCollectAnimateFinishWith(int money, int /*second*/) {
    // Only the first amount is credited; the second number of the callback is dropped.
    money_.coinDidCollectAnimateFinishWith(money);
}
void BaseGameLayer::coinInVirtulaTankCollectedAnimatedDidFinish(int shellCount) {
    // In the virtual tank a collected coin pays out in shells, so this ends in the same balance as
    // a collected shell. Each call adds its count again, so it must come once per collected item.
    money_.addShellsToBalance(shellCount);
}
void BaseGameLayer::shellMoveToTopMenuAfterCollectedAnimatedDidFinish(int shellCount) {
    money_.addShellsToBalance(shellCount);
}
// Five neighbouring bools are easy to mix up, since the compiler accepts them in any order.
// createShell() orders its flags differently: the fourth argument is sound here but pop there, so
// a call cannot be changed from one to the other by renaming alone.
Coin* BaseGameLayer::createCoin(CoinType type, Vec2 position, bool collected, bool sound, bool rise,
                                bool touchable, bool pop) {
    return money_.createCoin(type, position, collected, sound, rise, touchable, pop);
}
Shell* BaseGameLayer::createShell(ShellType type, Vec2 position, bool collected, bool pop, bool rise) {
    return money_.createShell(type, position, collected, pop, rise);
}

// ---- Monsters.

void BaseGameLayer::monsterDidDead(MonsterBaseSprite* monster) {
    monsters_.monsterDidDead(monster);
}
void BaseGameLayer::monsterRecoveryStateBegin(MonsterBaseSprite* /*monster*/) {
    // The recovery calls leave out which monster reported, so the monsters' part treats recovery
    // without knowing whose it is. Telling two recovering monsters apart would need the pointer
    // passed on.
    monsters_.monsterRecoveryStateBegin();
}
void BaseGameLayer::monsterRecoveryStateEnd(MonsterBaseSprite* /*monster*/) {
    monsters_.monsterRecoveryStateEnd();
}
void BaseGameLayer::monsterWasHitWhenInRecoveryState(MonsterBaseSprite* /*monster*/) {
    monsters_.monsterWasHitWhenInRecoveryState();
}
void BaseGameLayer::monsterBossReleaseSmallSylvMonster(MonsterBaseSprite* boss) {
    monsters_.monsterBossReleaseSmallSylvMonster(boss);
}

// ---- Projectiles.

void BaseGameLayer::monsterFireMissleAt(Vec2 point) {
    projectiles_.monsterFireMissleAt(point);
}
bool BaseGameLayer::monsterCanFireEnergyBall() {
    // Asking and firing are separate calls. monsterFireEnergyBallAt() does not repeat this
    // question in the hub, so the monster is expected to ask first.
    return projectiles_.monsterCanFireEnergyBall();
}
void BaseGameLayer::monsterFireEnergyBallAt(Vec2 point) {
    projectiles_.monsterFireEnergyBallAt(point);
}
void BaseGameLayer::missleDidDestoryByTouch(Missile* missile) {
    projectiles_.missleDidDestoryByTouch(missile);
}
void BaseGameLayer::bombExplosionAnimateAt(Vec2 point) {
    startBombExplosionAnimateAt(point);
}

// ---- The sandbox's feeding and music, handed to the sandbox part.

void BaseGameLayer::virtualTankTopMenuPanelFeedItemDidPress() {
    sandbox_.feedPressed();
}
void BaseGameLayer::VTMultiFoodPickerPanelDidSelectedFoodWithType(VTFishNeedFoodType type) {
    sandbox_.addVTFishFoodByType(type);
}
void BaseGameLayer::VTMultiFoodPickerPanelHideBtnDidPress() {
    sandbox_.hideVTMultiFoodPickerPanelAnimated();
}
void BaseGameLayer::gubiFishThatHasMusicGeniusStartPlayMidMusic(Sprite* fishSprite) {
    sandbox_.startPlayMidMusciForVirtualTankHasMusicGeniusFish(fishSprite);
}
void BaseGameLayer::specialFishThatHasMusicGeniusStartPlayMidMusic(BaseSpecialFish* fish) {
    // The sandbox works with the sprite of the fish, not with the fish, so each kind is unwrapped
    // here. The guppy callback above already delivers a sprite. A null fish is passed on as a null
    // sprite rather than dropped, and the two callbacks below do the same.
    sandbox_.startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish ? fish->getFishSprite() : nullptr);
}
void BaseGameLayer::starCatcherFishThatHasMusicGeniusStartPlayMidMusic(StarCatcherFish* fish) {
    sandbox_.startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish ? fish->getFishSprite() : nullptr);
}
void BaseGameLayer::guppyCruncherFishThatHasMusicGeniusStartPlayMidMusic(GuppyCruncherFish* fish) {
    sandbox_.startPlayMidMusciForVirtualTankHasMusicGeniusFish(fish ? fish->getFishSprite() : nullptr);
}
void BaseGameLayer::cookieFishCanDropFishFood(BaseFish* fish) {
    sandbox_.cookieFishCanDropFishFood(fish);
}
void BaseGameLayer::specialFishThatHasJohnnyVPreNameReleaseNotEatPizzaText(BaseSpecialFish* fish) {
    if (!fish)
        return;
    Sprite* look = fish->getFishSprite();
    // The text is placed half the sprite's height above its position, which is the top edge for a
    // sprite anchored at its centre. A sprite at y 200 with a height of 80 puts the text at y 240.
    sandbox_.showNotEatPizzaTextAnimated(
        {look->getPositionX(), look->getPositionY() + look->getContentSize().height / 2});
}
void BaseGameLayer::addSandboxFeederFish(FishGeneralType kind) {
    // Feeder fish go through the purchase handlers instead of straight to the school, so a
    // carnivore added this way also sets isCarnivoreBought. Kinds not listed add nothing.
    switch (kind) {
    case FishGeneralTypeGubi:
        addGubiFishBtnDidPress(nullptr);
        break;
    case FishGeneralTypeCarnivore:
        addCarnivoreFishBtnDidPress(nullptr);
        break;
    case FishGeneralTypeUltravore:
        buyUltravoreFishItemDidPress(nullptr);
        break;
    default:
        break;
    }
}
bool BaseGameLayer::isGashInTank() const {
    // Gash counts as present either as a picked pet or as the shape Presto currently wears. The
    // shape must be tested for null first: with no current shape and no Gash made by Presto, both
    // pointers could be null and would compare equal, reporting a pet that is not there. A Gash
    // made by Presto earlier does not count once the current shape is another one.
    BasePet* shape = pets_.getCurrentPrestoShape();
    return pets_.picked(TankPets::PetKind::Gash) ||
           (shape && shape == pets_.madeByPresto(TankPets::PetKind::Gash));
}
bool BaseGameLayer::isPregoInTank() const {
    // Same two ways and same null test as for Gash, here with Prego.
    BasePet* shape = pets_.getCurrentPrestoShape();
    return pets_.picked(TankPets::PetKind::Prego) ||
           (shape && shape == pets_.madeByPresto(TankPets::PetKind::Prego));
}

// ---- Saving.

void BaseGameLayer::saveGameDataToLocal() {
    // The play tanks and the sandbox tank are saved by different recorder calls; this one does not
    // cover the sandbox, and the one below covers only that.
    recorder_.savePlayTank();
}
void BaseGameLayer::saveAllVirtualTankGameDataToLocal() {
    recorder_.saveSandboxTank();
}

// ---- Read access.

FoodManager* BaseGameLayer::getFoodManager() const {
    return food_.manager();
}
TopMenuPanel* BaseGameLayer::getTopMenuPanel() const {
    // The panel still belongs to the bar, which also answers the purchase calls at the top; the
    // pointer is given out for reading access and is not the caller's to delete.
    return bar_.panel();
}
const std::vector<MonsterBaseSprite*>& BaseGameLayer::getMonsters() const {
    return monsters_.monsterList();
}
const std::vector<GubiFish*>& BaseGameLayer::getGubiFishes() const {
    // The same list that petGuppies() gives the pets, so both views always agree.
    return school_.guppies();
}
const std::vector<Coin*>& BaseGameLayer::getCoins() const {
    return money_.coins().items();
}
const std::vector<Missile*>& BaseGameLayer::getMissiles() const {
    return projectiles_.getMissiles();
}
const std::vector<EnergyBall*>& BaseGameLayer::getEnergyBalls() const {
    return projectiles_.getEnergyBalls();
}
const std::vector<Ball*>& BaseGameLayer::getBalls() const {
    return projectiles_.getBalls();
}
const std::map<MonsterType, Vec2>& BaseGameLayer::getMonstersWillComeOut() const {
    return monsters_.getMonstersWillComeOut();
}
Label* BaseGameLayer::getTipLabel() const {
    return tip_.getTipLabel();
}
