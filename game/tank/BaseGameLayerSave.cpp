// The hub's save and restore: the save order of a play tank and of the sandbox tank, and the restore
// steps that construction calls. Every text goes through the record kinds of game/tank/records and
// GameData; a record that cannot be read restores nothing and the rest of its text is still read.
//
// The order matters: the guppies (and each other fish kind) are restored in the order they were saved,
// so a missile's or energy ball's target, saved as an index into its kind's list, finds the same fish.
//
// Sections: target indices, play-tank save, play-tank restore, sandbox save.

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Label.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"
#include "game/tank/TopMenuPanel.h"
#include "game/tank/records/TankRecords.h"

#include <algorithm>

using namespace engine;

namespace {

// Which of the hub's fish lists holds a kind.
enum class FishList { None, Guppies, SpecialFish, StarCatchers, GuppyCrunchers };

FishList listOfKind(int fishGeneralType) {
    switch (fishGeneralType) {
    case FishGeneralTypeGubi:
    case FishGeneralTypeBreeder:
    case FishGeneralTypeMiniSylvester:
    case FishGeneralTypeBallFish:
        return FishList::Guppies;
    case FishGeneralTypeCarnivore:
    case FishGeneralTypeBeetleMuncher:
    case FishGeneralTypeUltravore:
    case FishGeneralTypeBilaterusHeadCircle:
    case FishGeneralTypeBilaterusHeadTip:
        return FishList::SpecialFish;
    case FishGeneralTypeStarCatcher:
        return FishList::StarCatchers;
    case FishGeneralTypeGuppyCruncher:
        return FishList::GuppyCrunchers;
    default:
        return FishList::None;
    }
}

template <class T> int indexIn(const std::vector<T*>& list, const void* fish) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (static_cast<const void*>(list[i]) == fish)
            return int(i);
    return -1;
}

// Saved numbers are outside input: each becomes an enumerator only within its range.
Direction toDirection(int value) {
    return value == DirectionRight ? DirectionRight : DirectionLeft;
}
GubiFishType toGubiFishType(int value) {
    return GubiFishType(std::clamp(value, int(GubiFishTypeSmall), int(GubiFishTypeKing)));
}
FishStatus toFishStatus(int value) {
    return FishStatus(std::clamp(value, int(FishStatusNormal), int(FishStatusDead)));
}
FoodType toFoodType(int value) {
    return value >= FoodTypeSmall && value <= FoodTypePizza ? FoodType(value) : FoodTypeSmall;
}
// The food manager drops pellets only.
FoodType toPelletType(int value) {
    return value >= FoodTypeSmall && value <= FoodTypeLargest ? FoodType(value) : FoodTypeSmall;
}

// Missiles and energy balls fly above the creatures.
constexpr int kWeaponZOrder = Middle_Z_Order * 5;

} // namespace

// ---- Target indices

int BaseGameLayer::getFishIndexFromOwedVector(BaseFish* fish) const {
    if (!fish)
        return -1;
    switch (listOfKind(fish->getFishGeneralType())) {
    case FishList::Guppies:
        for (std::size_t i = 0; i < gubiFishes.size(); ++i)
            if (static_cast<BaseFish*>(gubiFishes[i]) == fish)
                return int(i);
        return -1;
    default:
        // Special fish, star catchers and guppy crunchers join here with their classes.
        return -1;
    }
}

BaseFish* BaseGameLayer::getFishFromOwedVectorBy(int fishGeneralType, int index) const {
    if (index < 0)
        return nullptr;
    std::size_t i = std::size_t(index);
    switch (listOfKind(fishGeneralType)) {
    case FishList::Guppies: {
        if (i >= gubiFishes.size())
            return nullptr;
        BaseFish* fish = gubiFishes[i];
        // Only the kind that was saved: a guppy index must not find a breeder.
        return fish->getFishGeneralType() == fishGeneralType ? fish : nullptr;
    }
    default:
        // Special fish, star catchers and guppy crunchers join here with their classes.
        return nullptr;
    }
}

// ---- Play-tank save

void BaseGameLayer::saveGameDataToLocal() {
    const auto saving = GameData::save();
    if (gameType == GameTypeVirtualTank)
        return;
    saveFoodData();
    if (gameType == GameTypeChallenge)
        saveTopMenuDataForChallengeMode();
    else
        saveTopMenuData();
    saveGubiFishesData();
    saveCoinData();
    saveMonsterData();
    saveSpecialFishesData();
    saveStarCatcherFishesData();
    saveBaseGameData();
    saveMisslesData();
    saveGuppyCrucherFishesData();
    saveEnergyBallesData();
    saveAllPetConfigData();
    saveBossTankLivePetesName();
    savePrestoChangeData();
    SettingsStore::instance().flush();
}

void BaseGameLayer::saveFoodData() {
    std::vector<records::FoodRecord> list;
    for (BaseFoodSprite* food : foodManager->getFoodSpriteVec()) {
        if (food->isCanRemove)
            continue;
        list.push_back(
            {food->getPosition(), int(food->getFoodType()), food->isExploding, food->getIsSpitOutByPet()});
    }
    GameData* data = GameData::getInstance();
    data->saveFoodConfig(records::writeRecordList(list), gameType);
    if (gameType != GameTypeVirtualTank) {
        data->saveFoodTypeData(int(foodManager->getCurrentFoodType()), gameType);
        data->saveMaxCanDropFoodCountData(foodManager->getMaxManualDropCount(), gameType);
    }
}

// Without a bar (a tank still being built) its record is left as it is; the money is the hub's.
void BaseGameLayer::saveTopMenuData() {
    GameData* data = GameData::getInstance();
    if (topMenuPanel)
        data->saveTopMenuPanelConfig(topMenuPanel->makeRecord(isFinalBossTank).write(), gameType);
    data->saveMoney(getMoney(), gameType);
}

void BaseGameLayer::saveTopMenuDataForChallengeMode() {
    GameData* data = GameData::getInstance();
    if (topMenuPanel)
        data->saveTopMenuPanelConfig(topMenuPanel->makeChallengeRecord().write(), gameType);
    data->saveMoney(getMoney(), gameType);
}

void BaseGameLayer::saveGubiFishesData() {
    std::vector<records::GuppyRecord> list;
    for (GubiFish* fish : gubiFishes) {
        records::GuppyRecord r;
        r.position = fish->getFishSprite()->getPosition();
        r.direction = int(fish->getDirection());
        r.fishType = int(fish->getFishType());
        r.fishState = fish->getFishState();
        r.hasEatedFoodCount = fish->getHasEatedFoodCount();
        r.isStarFish = fish->getIsStarFish();
        r.isSuckByPetWadsworth = fish->getIsSuckByPetWadsworth();
        r.hasPassedSecondForDropCoin = fish->getHasPassedSecondForDropCoin();
        r.remainSecondForMonitorFishState = fish->getRemainSecondForMonitorFishState();
        r.isNeedFood = fish->getIsNeedFood();
        r.currentFoodType = int(fish->getCurrentFoodType());
        r.fishGeneralType = int(fish->getFishGeneralType());
        list.push_back(r);
    }
    GameData::getInstance()->saveGubiFishesConfig(records::writeRecordList(list), gameType);
}

void BaseGameLayer::saveCoinData() {
    std::vector<records::CoinRecord> list;
    for (Coin* coin : coins) {
        if (coin->getIsCanRemove())
            continue;
        list.push_back({int(coin->getCoinType()), coin->getPosition(), coin->getIsCollected()});
    }
    GameData::getInstance()->saveCoinCoinfig(records::writeRecordList(list), gameType);
}

void BaseGameLayer::saveMonsterData() {
    std::vector<records::MonsterRecord> list;
    for (MonsterBaseSprite* m : monsters) {
        if (m->getIsDead())
            continue;
        records::MonsterRecord r;
        r.monsterType = int(m->getMonsterType());
        r.weaponType = m->getWeaponType();
        r.hitedCount = m->getHitedCount();
        r.direction = int(m->getDirection());
        r.eatedFoodCount = m->getEatedFoodCnt();
        r.position = m->getPosition();
        r.passedSecond = m->getPassedSecond();
        r.monsterState = m->isMonsterInRecoveryState() ? 1 : 0;
        r.totalHitCountByTouchForChangeMonsterState = m->getTotalHitCountByTouchForChangeMonsterState();
        r.isOnBottom = m->getIsOnBottom();
        list.push_back(r);
    }
    GameData::getInstance()->saveMonsterConfig(records::writeRecordList(list), gameType);
}
void BaseGameLayer::saveSpecialFishesData() {
    // Waits for BaseSpecialFish: a SpecialFishRecord per special fish.
}
void BaseGameLayer::saveStarCatcherFishesData() {
    // Waits for StarCatcherFish: a StarCatcherRecord per star catcher that is not dead.
}
void BaseGameLayer::saveMisslesData() {
    std::vector<records::MissileRecord> list;
    if (!isFinalBossTank) {
        for (Missile* missile : missiles) {
            auto* fish = dynamic_cast<BaseFish*>(missile->getTarget());
            if (missile->getCanRemove() || !fish || fish->getFishStatus() == FishStatusDead)
                continue;
            int index = getFishIndexFromOwedVector(fish);
            if (index < 0)
                continue;
            list.push_back(
                {missile->getRotation(), missile->getPosition(), {int(fish->getFishGeneralType()), index}});
        }
    }
    GameData::getInstance()->saveMisslesDataConfig(records::writeRecordList(list), gameType);
}
void BaseGameLayer::saveGuppyCrucherFishesData() {
    // Waits for GuppyCruncherFish: a GuppyCruncherRecord per guppy cruncher.
}
void BaseGameLayer::saveEnergyBallesData() {
    std::vector<records::EnergyBallRecord> list;
    if (!isFinalBossTank) {
        for (EnergyBall* ball : energyBalls) {
            auto* fish = dynamic_cast<BaseFish*>(ball->getTarget());
            records::FishTarget target;
            if (fish) {
                target.fishGeneralType = int(fish->getFishGeneralType());
                target.index = getFishIndexFromOwedVector(fish);
            }
            list.push_back({ball->getSpeeds(), ball->getPosition(), ball->getIsTouched(), target});
        }
    }
    GameData::getInstance()->saveEnergyBallesDataConfig(records::writeRecordList(list), gameType);
}
void BaseGameLayer::saveAllPetConfigData() {
    // Waits for BasePet: one pet record per pet slot (game/tank/records/PetRecords.h).
}
void BaseGameLayer::saveBossTankLivePetesName() {
    // Waits for BasePet: the names of the boss tank's live pets.
}
void BaseGameLayer::savePrestoChangeData() {
    // Waits for the shapeshifting pet: its shape record and the records of the pets it turned into.
}

void BaseGameLayer::saveBaseGameData() {
    records::BaseGameRecord r;
    r.levelMarker1 = levelMarker1;
    r.levelMarker2 = levelMarker2;
    r.isCarnivoreBought = isCarnivoreBought;
    switch (gameType) {
    case GameTypeTimeTrial:
        r.modeClock = timeTrialPassedSeconds;
        break;
    case GameTypeAdventure:
        r.modeClock = adventureUsedSeconds;
        break;
    case GameTypeChallenge:
        r.modeClock = challengeUsedSeconds;
        break;
    default:
        break;
    }
    r.levelMarker4 = levelMarker4;
    r.isMonsterComing = isMonsterComing;
    r.secondsWithoutMonster = secondsWithoutMonster;
    r.isGuppyCruncherBought = isGuppyCruncherBought;
    r.isBeetleMuncherBought = isBeetleMuncherBought;
    r.isBossMonsterDead = isBossMonsterDead;
    for (const auto& [type, point] : monstersWillComeOut)
        r.monstersWillComeOut[int(type)] = point;
    GameData::getInstance()->saveBaseGameConfig(r.write(), gameType);
}

// ---- Play-tank restore

void BaseGameLayer::restorePlayTankCreatures() {
    initGubiFishes();
    initFood();
    initCoin();
    initSpecialFishesFromLocal();
    initStarCatcherFishesDataFromLocal();
    initBaseGameData();
    initGuppyCrucherFishesFromLocalConfig();
}

void BaseGameLayer::restoreBaseRecord() {
    initBaseGameData();
}

void BaseGameLayer::restoreMonstersMissilesAndEnergyBalls() {
    initMonster();
    initMissles();
    initEnergyBallesFromLocal();
}

void BaseGameLayer::initGubiFishes() {
    const std::string text = GameData::getInstance()->getGubiFishesConfig(gameType);
    for (const records::GuppyRecord& r : records::readRecordList<records::GuppyRecord>(text)) {
        GubiFish* fish = nullptr;
        if (r.fishGeneralType == FishGeneralTypeGubi) {
            fish = GubiFish::createFromLocalConfig(
                r.position, toDirection(r.direction), toGubiFishType(r.fishType), toFishStatus(r.fishState),
                r.hasEatedFoodCount, r.isStarFish, r.isSuckByPetWadsworth, r.hasPassedSecondForDropCoin,
                r.remainSecondForMonitorFishState, r.isNeedFood, toFoodType(r.currentFoodType),
                FishCategoryNotFromStore, FishMoodContented, "", 0, 0, GubiColoredFishTypeFirst,
                VTPreNameNone, false);
        } else {
            // Breeders (FishGeneralType 5) are restored here once BreederFish is in the game.
            continue;
        }
        if (!fish) {
            log(LogLevel::Warning, "save", "a saved guppy could not be made; it is left out");
            continue;
        }
        fish->setDelegate(this);
        addChild(fish, Middle_Z_Order);
        gubiFishes.push_back(fish);
    }
}

void BaseGameLayer::initFood() {
    GameData* data = GameData::getInstance();
    for (const records::FoodRecord& r :
         records::readRecordList<records::FoodRecord>(data->getFoodConfig(gameType))) {
        if (r.foodType == FoodTypeBlueDrug)
            foodManager->addBlueDrug(r.position, r.isExploding);
        else if (r.foodType >= FoodTypeSmall && r.foodType <= FoodTypeLargest)
            foodManager->addFood(r.position, FoodType(r.foodType), r.isExploding, r.isSpitOutByPet,
                                 DirectionLeft);
    }
    if (gameType == GameTypeVirtualTank)
        return;
    foodManager->setMaxManualDropCount(data->getMaxCanDropFoodCountData(gameType));
    foodManager->setCurrentFoodType(toPelletType(data->getFoodTypeData(gameType)));
}

void BaseGameLayer::initCoin() {
    const std::string text = GameData::getInstance()->getCoinConfig(gameType);
    for (const records::CoinRecord& r : records::readRecordList<records::CoinRecord>(text)) {
        if (r.coinType < CoinTypeSilver || r.coinType > CoinTypeRunnyNose)
            continue;
        createCoin(CoinType(r.coinType), r.position, r.isCollected, false, false, true, false);
    }
}

void BaseGameLayer::initSpecialFishesFromLocal() {
    // Waits for SpecialFishCreater: a special fish per SpecialFishRecord.
}

void BaseGameLayer::initStarCatcherFishesDataFromLocal() {
    // Waits for StarCatcherFish: a star catcher per StarCatcherRecord.
}

void BaseGameLayer::initGuppyCrucherFishesFromLocalConfig() {
    // Waits for GuppyCruncherFish: a guppy cruncher per GuppyCruncherRecord.
}

void BaseGameLayer::initMonster() {
    const std::string text = GameData::getInstance()->getMonsterConfig(gameType);
    for (const records::MonsterRecord& r : records::readRecordList<records::MonsterRecord>(text)) {
        if (r.monsterType <= MonsterTypeNone || r.monsterType > MonsterTypeMonsterBoss)
            continue;
        const MonsterType type = MonsterType(r.monsterType);
        MonsterBaseSprite* monster = MonsterCreater::create(
            type, toDirection(r.direction), r.hitedCount, r.eatedFoodCount, r.passedSecond,
            r.totalHitCountByTouchForChangeMonsterState,
            r.monsterState == 1 ? MonsterStateRecovery : MonsterStateNormal, r.isOnBottom);
        if (!monster)
            continue;
        addChild(monster, Middle_Z_Order);
        monster->setDelegate(this);
        monster->setPosition(r.position);
        monsters.push_back(monster);
        monster->setWeaponType(r.weaponType);
        monster->setDidMonsterHavePassThrough(true);
        if (type == MonsterTypePsychoSquid && r.monsterState == 1)
            showTipBottomLabelWithText(LumoLocalizedStringGetter::getStringByKey("stopShootingTip"));
        const bool bar = isFinalBossTank ? type == MonsterTypeMonsterBoss : isPetBlipPresent();
        if (bar) {
            monster->setIsBloodBarShown(true);
            monster->setBloodProgressBarVisible(true);
        }
        // Outside the final boss tank Gumbo lights up and the attacking pets rise to depth 75; both
        // come with the pets.
    }
    if (gameType == GameTypeVirtualTank && !monsters.empty())
        playMonsterBattleBgMusic();
}

void BaseGameLayer::initMissles() {
    const std::string text = GameData::getInstance()->getMisslesDataConfig(gameType);
    for (const records::MissileRecord& r : records::readRecordList<records::MissileRecord>(text)) {
        BaseFish* target = getFishFromOwedVectorBy(r.target.fishGeneralType, r.target.index);
        if (!target)
            continue;
        Missile* missile = Missile::create(r.rotation);
        if (!missile)
            continue;
        missile->setPosition(r.position);
        missile->setDelegate(this);
        missile->setTarget(target);
        target->setLockedByMissle(true);
        addChild(missile, kWeaponZOrder);
        missiles.push_back(missile);
    }
}

void BaseGameLayer::initEnergyBallesFromLocal() {
    const std::string text = GameData::getInstance()->getEnergyBallesDataConfig(gameType);
    for (const records::EnergyBallRecord& r : records::readRecordList<records::EnergyBallRecord>(text)) {
        BaseFish* target = getFishFromOwedVectorBy(r.target.fishGeneralType, r.target.index);
        if (!target)
            continue;
        // Restored ready to be touched at once.
        EnergyBall* ball = EnergyBall::create(r.startPoint, r.isTouched, true);
        if (!ball)
            continue;
        ball->setPosition(r.position);
        addChild(ball, kWeaponZOrder);
        ball->setTarget(target);
        target->setLockedByEnergyBall(true);
        energyBalls.push_back(ball);
    }
}

void BaseGameLayer::initThePetThatChangeFromPrestoFromLocal() {
    // Waits for the shapeshifting pet: the pet Presto had turned into.
}

void BaseGameLayer::initBaseGameData() {
    auto record = records::BaseGameRecord::read(GameData::getInstance()->getBaseGameConfig(gameType));
    if (record) {
        const records::BaseGameRecord& r = *record;
        levelMarker1 = r.levelMarker1;
        levelMarker2 = r.levelMarker2;
        isCarnivoreBought = r.isCarnivoreBought;
        if (r.modeClock) {
            switch (gameType) {
            case GameTypeTimeTrial:
                timeTrialPassedSeconds =
                    int(std::clamp<long>(*r.modeClock, 0, getTimeTrialMaxTimeInSecond()));
                showTimeTrialRemainTime(getTimeTrialMaxTimeInSecond() - timeTrialPassedSeconds);
                break;
            case GameTypeAdventure:
                adventureUsedSeconds = *r.modeClock;
                break;
            case GameTypeChallenge:
                challengeUsedSeconds = *r.modeClock;
                break;
            default:
                break;
            }
        }
        levelMarker4 = r.levelMarker4;
        isMonsterComing = r.isMonsterComing;
        secondsWithoutMonster = r.secondsWithoutMonster;
        isGuppyCruncherBought = r.isGuppyCruncherBought;
        isBeetleMuncherBought = r.isBeetleMuncherBought;
        isBossMonsterDead = r.isBossMonsterDead;
        for (const auto& [type, point] : r.monstersWillComeOut) {
            if (type < MonsterTypeNone || type > MonsterTypeMonsterBoss)
                continue;
            monstersWillComeOut.emplace(MonsterType(type), point);
        }
    }
    initThePetThatChangeFromPrestoFromLocal();
}

// ---- Sandbox save

void BaseGameLayer::saveAllVirtualTankGameDataToLocal() {
    const auto saving = GameData::save();
    if (gameType != GameTypeVirtualTank)
        return;
    GameData* data = GameData::getInstance();
    data->saveVirtualTankGameBaseConfigData(
        records::VTBaseGameRecord{isMonsterComing, secondsWithoutMonster}.write());
    // The special fish, the sandbox guppies and the shells are saved here by the sandbox tank's work,
    // which brings their store fields; until then their texts are left as they are.
    saveFoodData();
    std::vector<records::ExoticFoodRecord> exotic;
    for (const RefPtr<ExoticFood>& food : exoticFoods)
        if (food && !food->isCanRemove)
            exotic.push_back({food->getPosition(), int(food->getFoodType())});
    data->saveExoticFoodConfigData(records::writeRecordList(exotic));
    saveCoinData();
    // Guppy crunchers, star catchers, monsters, pets, the shapeshifter's records, missiles and energy
    // balls follow with their kinds.
    SettingsStore::instance().flush();
}
