// Sections: play-tank save, play-tank restore. The sandbox tank's are in TankRecorderSandbox.cpp.

#include "game/tank/parts/TankRecorder.h"

#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterCreater.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/FishKinds.h"
#include "game/tank/parts/FishSchool.h"
#include "game/tank/parts/MonsterWatch.h"
#include "game/tank/parts/Projectiles.h"
#include "game/tank/parts/PurchaseBar.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TankFood.h"
#include "game/tank/parts/TankMoney.h"
#include "game/tank/parts/TankProgress.h"
#include "game/tank/parts/TipLine.h"
#include "game/tank/records/TankRecords.h"

#include <algorithm>

using namespace engine;

namespace {

// Saved numbers are outside input: each becomes an enumerator only within its range.
Direction toDirection(int value) {
    // Only the exact value for right gives right; every other number, however odd, turns the
    // creature left.
    return value == DirectionRight ? DirectionRight : DirectionLeft;
}
// A status that is none of the three reads as normal.
FishStatus toFishStatus(int value) {
    return value == FishStatusHungry || value == FishStatusDead ? FishStatus(value) : FishStatusNormal;
}
// The food manager drops pellets only.
FoodType toPelletType(int value) {
    // A number outside the pellet range, the blue drug's included if it lies there, falls back to
    // the smallest pellet.
    return value >= FoodTypeSmall && value <= FoodTypeLargest ? FoodType(value) : FoodTypeSmall;
}

} // namespace

TankRecorder::TankRecorder(const TankFacts& facts, Parts parts) : facts_(facts), parts_(std::move(parts)) {}

// ---- Play-tank save

void TankRecorder::savePlayTank() {
    // The returned object is kept in a named variable so that it lives until the function returns
    // and spans every save below, the flush included. As a bare call it would be destroyed at the
    // end of this line.
    const auto saving = GameData::change();
    // The sandbox turns back before anything is written, so its records are never touched by a
    // play-tank save.
    if (facts_.isSandbox())
        return;
    saveFood();
    parts_.bar.save(facts_.isFinalBossTank, parts_.currentMoney());
    saveGuppies();
    saveCoins();
    saveMonsters();
    saveSpecialFishes();
    saveStarCatchers();
    saveBaseRecord();
    saveMissiles();
    saveGuppyCrunchers();
    saveEnergyBalls();
    parts_.pets.savePets();
    // The flush comes last, after the pets' part has written its own records, so that one flush
    // follows all of them.
    SettingsStore::instance().flush();
}

void TankRecorder::saveFood() {
    FoodManager* manager = parts_.food.manager();
    std::vector<records::FoodRecord> list;
    for (BaseFoodSprite* food : manager->getFoodSpriteVec()) {
        // Food waiting to be swept is left out; otherwise a pellet that is already finished would
        // be back after a restore.
        if (food->isCanRemove)
            continue;
        list.push_back(
            {food->getPosition(), int(food->getFoodType()), food->isExploding, food->getIsSpitOutByPet()});
    }
    GameData* data = GameData::getInstance();
    data->saveFoodConfig(records::writeRecordList(list), facts_.gameType);
    // The dropped type and the drop limit belong to play tanks. restoreFood makes the same
    // distinction, so the two tests must stay in step.
    if (!facts_.isSandbox()) {
        data->saveFoodTypeData(int(manager->getCurrentFoodType()), facts_.gameType);
        data->saveMaxCanDropFoodCountData(manager->getMaxManualDropCount(), facts_.gameType);
    }
}

void TankRecorder::saveGuppies() {
    std::vector<records::GuppyRecord> list;
    // No guppy is skipped, not even a dead one, so a fish's place in the list is also its place in
    // the saved list. The weapon records name their targets by such places, and a filter added
    // here would shift them.
    for (GubiFish* fish : parts_.school.guppies()) {
        records::GuppyRecord r;
        // The position comes from the fish's inner sprite, not from the fish object itself as with
        // the other creatures.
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
    GameData::getInstance()->saveGubiFishesConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveCoins() {
    std::vector<records::CoinRecord> list;
    for (Coin* coin : parts_.money.coins()) {
        // Coins about to be swept are dropped, but a collected coin that is still in the tank is
        // kept along with its flag.
        if (coin->getIsCanRemove())
            continue;
        list.push_back({int(coin->getCoinType()), coin->getPosition(), coin->getIsCollected()});
    }
    GameData::getInstance()->saveCoinCoinfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveMonsters() {
    std::vector<records::MonsterRecord> list;
    for (MonsterBaseSprite* m : parts_.monsters.monsters()) {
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
        // The state is reduced to a flag: 1 for recovery and 0 for anything else. restoreMonsters
        // compares with the same 1, both to choose the state and to show the tip.
        r.monsterState = m->isMonsterInRecoveryState() ? 1 : 0;
        r.totalHitCountByTouchForChangeMonsterState = m->getTotalHitCountByTouchForChangeMonsterState();
        r.isOnBottom = m->getIsOnBottom();
        list.push_back(r);
    }
    GameData::getInstance()->saveMonsterConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveSpecialFishes() {
    std::vector<records::SpecialFishRecord> list;
    // Dead special fish are written too, with their status, so the list keeps its order and
    // length.
    for (BaseSpecialFish* fish : parts_.school.specialFishes())
        list.push_back({int(fish->getFishGeneralType()), fish->getPosition(), int(fish->getDirection()),
                        int(fish->getRemainSecondForMonitorFishState()),
                        fish->getHasPassedSecondForDropMoney(), int(fish->getFishStatus()),
                        fish->getIsNeedFood()});
    GameData::getInstance()->saveSpecialFishesConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveStarCatchers() {
    std::vector<records::StarCatcherRecord> list;
    for (StarCatcherFish* fish : parts_.school.starCatchers()) {
        // Dead star catchers are left out, which moves those behind them forward. savedIndexOf
        // repeats this very test to count places, so a change to one needs the same change to the
        // other.
        if (fish->getFishStatus() == FishStatusDead)
            continue;
        list.push_back({fish->getPosition(), int(fish->getFishStatus()), fish->getStarClock(),
                        fish->getIsHasPushOutDaimond(), fish->getDidArriveToBottom()});
    }
    GameData::getInstance()->saveStarCatcherFishConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveGuppyCrunchers() {
    std::vector<records::GuppyCruncherRecord> list;
    for (GuppyCruncherFish* fish : parts_.school.guppyCrunchers()) {
        Vec2 at = fish->getPosition();
        // A cruncher that has arrived is saved at the fixed floor height, wherever it is at that
        // moment: one at (300, 72) is written as (300, 50). On restore it is not dropped again, so
        // the saved height is the one it gets.
        if (fish->getArrivedBottom())
            at.y = 50;
        list.push_back({int(fish->getFishStatus()), fish->getBeetleCounter(), fish->getHungerCounter(),
                        fish->getArrivedBottom(), at, fish->getIsNeedFood()});
    }
    GameData::getInstance()->saveGuppyCrucherFishesConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveMissiles() {
    std::vector<records::MissileRecord> list;
    // In the final boss tank the weapons aim at pets, which a fish target cannot name. The list
    // then stays empty but is still written below, so it replaces whatever was saved before.
    if (!facts_.isFinalBossTank) {
        for (Missile* missile : parts_.projectiles.getMissiles()) {
            // The cast gives null both for a missile without a target and for a target that is no
            // fish; either way the missile is not saved.
            auto* fish = dynamic_cast<BaseFish*>(missile->getTarget());
            if (missile->getCanRemove() || !fish || fish->getFishStatus() == FishStatusDead)
                continue;
            // A pointer means nothing in the next run, so the target is stored as the fish's
            // general type and its place in the saved list. A negative place means the fish will
            // not be there to aim at.
            int index = savedIndexOf(fish);
            if (index < 0)
                continue;
            list.push_back(
                {missile->getRotation(), missile->getPosition(), {int(fish->getFishGeneralType()), index}});
        }
    }
    GameData::getInstance()->saveMisslesDataConfig(records::writeRecordList(list), facts_.gameType);
}

void TankRecorder::saveEnergyBalls() {
    std::vector<records::EnergyBallRecord> list;
    if (!facts_.isFinalBossTank) {
        for (EnergyBall* ball : parts_.projectiles.getEnergyBalls()) {
            auto* fish = dynamic_cast<BaseFish*>(ball->getTarget());
            // Unlike a missile, a ball without a fish is still written, with the target left at
            // its defaults. restoreEnergyBalls then makes a ball only if the lookup finds a fish
            // for its target.
            records::FishTarget target;
            if (fish) {
                target.fishGeneralType = int(fish->getFishGeneralType());
                target.index = savedIndexOf(fish);
            }
            // The value from getSpeeds comes back as the record's startPoint and is handed to
            // EnergyBall::create.
            list.push_back({ball->getSpeeds(), ball->getPosition(), ball->getIsTouched(), target});
        }
    }
    GameData::getInstance()->saveEnergyBallesDataConfig(records::writeRecordList(list), facts_.gameType);
}

int TankRecorder::savedIndexOf(BaseFish* fish) const {
    // A play tank leaves its dead star catchers out, so those behind one come back a place earlier.
    if (facts_.isSandbox() || !fish || fish->getFishGeneralType() != FishGeneralTypeStarCatcher)
        return parts_.school.getFishIndexFromOwedVector(fish);
    // A dead star catcher gets no record, so there is no place to give.
    if (fish->getFishStatus() == FishStatusDead)
        return -1;
    int index = 0;
    for (StarCatcherFish* other : parts_.school.starCatchers()) {
        if (other == fish)
            return index;
        // The comparison adds 1 for a live fish and 0 for a dead one. With a live A, a dead B and
        // a live C, the index for C is 1 and not 2, which is where C stands in the saved list.
        index += other->getFishStatus() != FishStatusDead;
    }
    return -1;
}

void TankRecorder::saveBaseRecord() {
    const TankProgress& p = parts_.progress;
    records::BaseGameRecord r;
    r.levelMarker1 = p.levelMarker1;
    r.levelMarker2 = p.levelMarker2;
    r.isCarnivoreBought = p.isCarnivoreBought;
    // One field serves all three clocks, and the game type tells which one it holds. In any other
    // mode it stays as the record's default. restoreBaseRecord switches on the same type, so a new
    // timed mode needs a case in both.
    switch (facts_.gameType) {
    case GameTypeTimeTrial:
        r.modeClock = p.timeTrialPassedSeconds;
        break;
    case GameTypeAdventure:
        r.modeClock = p.adventureUsedSeconds;
        break;
    case GameTypeChallenge:
        r.modeClock = p.challengeUsedSeconds;
        break;
    default:
        break;
    }
    r.levelMarker4 = p.levelMarker4;
    r.isMonsterComing = p.isMonsterComing;
    r.secondsWithoutMonster = p.secondsWithoutMonster;
    r.isGuppyCruncherBought = p.isGuppyCruncherBought;
    r.isBeetleMuncherBought = p.isBeetleMuncherBought;
    r.isBossMonsterDead = p.isBossMonsterDead;
    // The announced monsters are keyed by the plain number of their type; the restore checks the
    // range before turning it back into an enumerator.
    for (const auto& [type, point] : parts_.monsters.getMonstersWillComeOut())
        r.monstersWillComeOut[int(type)] = point;
    GameData::getInstance()->saveBaseGameConfig(r.write(), facts_.gameType);
}

// ---- Play-tank restore

void TankRecorder::restorePlayTankCreatures() {
    // The monsters and weapons are not restored here but by restoreMonstersMissilesAndEnergyBalls,
    // which has to run later because the weapons look up their targets in the fish lists filled by
    // these calls.
    restoreGuppies();
    restoreFood();
    restoreCoins();
    restoreSpecialFishes();
    restoreStarCatchers();
    restoreBaseRecord();
    restoreGuppyCrunchers();
}

void TankRecorder::restoreSpecialFishes() {
    const std::string text = GameData::getInstance()->getSpecialFishesConfig(facts_.gameType);
    for (const records::SpecialFishRecord& r : records::readRecordList<records::SpecialFishRecord>(text)) {
        SpecialFishSetup setup;
        setup.position = r.position;
        setup.direction = toDirection(r.direction);
        setup.stateTimer = r.remainSecondForMonitorFishState;
        setup.seconds = r.hasPassedSecondForDropMoney;
        setup.status = toFishStatus(r.fishStatus);
        setup.needFood = r.isNeedFood;
        BaseSpecialFish* fish = SpecialFishCreater::createFromLocalConfig(r.fishGeneralType, setup);
        // A kind the creater does not know yields null; it is logged and skipped, and the rest of
        // the list is still restored.
        if (!fish) {
            log(LogLevel::Warning, "save", "a saved special fish of no known kind is left out");
            continue;
        }
        parts_.school.addSpecialFish(fish);
    }
}

void TankRecorder::restoreStarCatchers() {
    const std::string text = GameData::getInstance()->getStarCatcherFishConfig(facts_.gameType);
    for (const records::StarCatcherRecord& r : records::readRecordList<records::StarCatcherRecord>(text)) {
        StarCatcherSetup setup;
        // The record's hungrySeconds is the star clock that saveStarCatchers wrote, despite the
        // different name.
        setup.starClock = r.hungrySeconds;
        setup.hasEaten = r.isHasPushOutDaimond;
        setup.atBottom = r.didArriveToBottom;
        setup.status = toFishStatus(r.fishStatus);
        StarCatcherFish* fish = StarCatcherFish::create(setup);
        if (!fish)
            continue;
        fish->setPosition(r.position);
        parts_.school.addStarCatcher(fish);
        // Only a fish saved on its way down is sent to the bottom. It already has its saved
        // position, so it goes on from there; one that had arrived stays where it was.
        if (!r.didArriveToBottom)
            fish->moveToTankBottom();
    }
}

void TankRecorder::restoreGuppyCrunchers() {
    const std::string text = GameData::getInstance()->getGuppyCrucherFishesConfig(facts_.gameType);
    for (const records::GuppyCruncherRecord& r :
         records::readRecordList<records::GuppyCruncherRecord>(text)) {
        GuppyCruncherSetup setup;
        setup.status = toFishStatus(r.fishStatus);
        // Here secondsForGoldenBeetle and hungrySeconds carry the two counters that
        // saveGuppyCrunchers read from the fish.
        setup.beetleCounter = r.secondsForGoldenBeetle;
        setup.hungerCounter = r.hungrySeconds;
        setup.atBottom = r.arrivedBottom;
        setup.needFood = r.isNeedFood;
        GuppyCruncherFish* fish = GuppyCruncherFish::create(setup);
        if (!fish)
            continue;
        fish->setPosition(r.position);
        parts_.school.addGuppyCruncher(fish);
        // A cruncher saved in mid-fall resumes its drop from the saved position, while one that
        // had arrived already stands at the floor height written by the save.
        if (!r.arrivedBottom)
            fish->dropToTankBottom();
    }
}

// The fish must be in the school before this runs: each missile and ball finds its target there by
// type and index, and is dropped if the lookup gives null.
void TankRecorder::restoreMonstersMissilesAndEnergyBalls() {
    restoreMonsters();
    restoreMissiles();
    restoreEnergyBalls();
}

void TankRecorder::restoreGuppies() {
    const std::string text = GameData::getInstance()->getGubiFishesConfig(facts_.gameType);
    for (const records::GuppyRecord& r : records::readRecordList<records::GuppyRecord>(text)) {
        const FishKind& kind = fishKind(r.fishGeneralType);
        if (kind.list != FishListGuppies || !kind.fromGuppyRecord)
            continue; // no kind of a play tank's guppy list
        // The kind's table entry supplies the maker, so this one loop restores every kind kept in
        // the guppy list without a switch over the types.
        GubiFish* fish = kind.fromGuppyRecord(r);
        if (!fish) {
            log(LogLevel::Warning, "save", "a saved guppy could not be made; it is left out");
            continue;
        }
        parts_.school.addGuppy(fish);
    }
}

void TankRecorder::restoreFood() {
    GameData* data = GameData::getInstance();
    FoodManager* manager = parts_.food.manager();
    for (const records::FoodRecord& r :
         records::readRecordList<records::FoodRecord>(data->getFoodConfig(facts_.gameType))) {
        // The blue drug is tested first because the manager adds it through a call of its own. A
        // number that is neither the drug nor a pellet adds nothing. The record holds no
        // direction, so each pellet is given left.
        if (r.foodType == FoodTypeBlueDrug)
            manager->addBlueDrug(r.position, r.isExploding);
        else if (r.foodType >= FoodTypeSmall && r.foodType <= FoodTypeLargest)
            manager->addFood(r.position, FoodType(r.foodType), r.isExploding, r.isSpitOutByPet,
                             DirectionLeft);
    }
    if (facts_.isSandbox())
        return;
    manager->setMaxManualDropCount(data->getMaxCanDropFoodCountData(facts_.gameType));
    manager->setCurrentFoodType(toPelletType(data->getFoodTypeData(facts_.gameType)));
}

void TankRecorder::restoreCoins() {
    const std::string text = GameData::getInstance()->getCoinConfig(facts_.gameType);
    for (const records::CoinRecord& r : records::readRecordList<records::CoinRecord>(text)) {
        // The number is checked before the cast below, so a coin type outside the known range is
        // skipped instead of becoming an invalid enumerator.
        if (r.coinType < CoinTypeSilver || r.coinType > CoinTypeRunnyNose)
            continue;
        // The coin keeps its collected flag and can be touched, but it makes no sound, does not
        // rise and does not pop, since it was already in the tank.
        parts_.money.createCoin(CoinType(r.coinType), r.position, r.isCollected, false, false, true, false);
    }
}

void TankRecorder::restoreMonsters() {
    const std::string text = GameData::getInstance()->getMonsterConfig(facts_.gameType);
    for (const records::MonsterRecord& r : records::readRecordList<records::MonsterRecord>(text)) {
        // The lower bound is exclusive, as a monster of type none cannot be made, while the boss
        // as the upper bound is still accepted.
        if (r.monsterType <= MonsterTypeNone || r.monsterType > MonsterTypeMonsterBoss)
            continue;
        const MonsterType type = MonsterType(r.monsterType);
        MonsterBaseSprite* monster = MonsterCreater::create(
            type, toDirection(r.direction), r.hitedCount, r.eatedFoodCount, r.passedSecond,
            r.totalHitCountByTouchForChangeMonsterState,
            r.monsterState == 1 ? MonsterStateRecovery : MonsterStateNormal, r.isOnBottom);
        if (!monster)
            continue;
        parts_.monsters.addRestoredMonster(monster);
        monster->setPosition(r.position);
        monster->setWeaponType(r.weaponType);
        monster->setDidMonsterHavePassThrough(true);
        if (type == MonsterTypePsychoSquid && r.monsterState == 1)
            parts_.tip.showTipBottomLabelWithText(
                LumoLocalizedStringGetter::getStringByKey("stopShootingTip"));
        // In the final boss tank only the boss shows a blood bar, whether or not Blip is there.
        // Elsewhere Blip's presence decides for every monster alike: with him three restored
        // monsters show three bars, without him none.
        const bool bar =
            facts_.isFinalBossTank ? type == MonsterTypeMonsterBoss : parts_.pets.isPetBlipPresent();
        if (bar) {
            monster->setIsBloodBarShown(true);
            monster->setBloodProgressBarVisible(true);
        }
        // Outside the final boss tank Gumbo lights up and the attacking pets rise above the fish. The
        // play tanks show their pets after this (a pet made during a visit is told then); the sandbox
        // has shown its pets already.
        if (!facts_.isFinalBossTank) {
            parts_.pets.setPetGumboState(1);
            parts_.pets.adjustPetsThatHaveAttackingProperyLocalZOrder(5 * Middle_Z_Order);
        }
    }
    // The test stands after the loop, so the battle tune is asked for once however many monsters
    // came back, and not at all if none could be made. Play tanks do not start it here.
    if (facts_.isSandbox() && parts_.monsters.hasMonsters())
        parts_.hooks.playMonsterBattleBgMusic();
}

void TankRecorder::restoreMissiles() {
    const std::string text = GameData::getInstance()->getMisslesDataConfig(facts_.gameType);
    for (const records::MissileRecord& r : records::readRecordList<records::MissileRecord>(text)) {
        BaseFish* target = parts_.school.getFishFromOwedVectorBy(r.target.fishGeneralType, r.target.index);
        // A missile whose fish cannot be found is not made at all, so no restored missile flies
        // without a target.
        if (!target)
            continue;
        Missile* missile = Missile::create(r.rotation);
        if (!missile)
            continue;
        missile->setPosition(r.position);
        missile->setTarget(target);
        // The saved fish records hold no lock, so the fish has to be marked again for each missile
        // that aims at it.
        target->setLockedByMissle(true);
        parts_.projectiles.addMissile(missile);
    }
}

void TankRecorder::restoreEnergyBalls() {
    const std::string text = GameData::getInstance()->getEnergyBallesDataConfig(facts_.gameType);
    for (const records::EnergyBallRecord& r : records::readRecordList<records::EnergyBallRecord>(text)) {
        BaseFish* target = parts_.school.getFishFromOwedVectorBy(r.target.fishGeneralType, r.target.index);
        if (!target)
            continue;
        // Restored ready to be touched at once.
        EnergyBall* ball = EnergyBall::create(r.startPoint, r.isTouched, true);
        if (!ball)
            continue;
        ball->setPosition(r.position);
        ball->setTarget(target);
        // As with the missiles, the lock is not part of the fish's record and is set again from
        // the ball's side.
        target->setLockedByEnergyBall(true);
        parts_.projectiles.addEnergyBall(ball);
    }
}

void TankRecorder::restoreBaseRecord() {
    TankProgress& p = parts_.progress;
    auto record = records::BaseGameRecord::read(GameData::getInstance()->getBaseGameConfig(facts_.gameType));
    // With no readable record the progress keeps the values it has, and only the shapeshifter's
    // shape below is still restored.
    if (record) {
        const records::BaseGameRecord& r = *record;
        p.levelMarker1 = r.levelMarker1;
        p.levelMarker2 = r.levelMarker2;
        p.isCarnivoreBought = r.isCarnivoreBought;
        // The clock may be absent from the record, and then the running clock is left alone and
        // the time trial's remaining time is not shown from here.
        if (r.modeClock) {
            switch (facts_.gameType) {
            case GameTypeTimeTrial: {
                const int maxSeconds = parts_.timeTrialMaxSeconds();
                // The saved number is held between 0 and the limit while still a long, so the cast
                // to int cannot cut it. With a limit of 300, a saved 350 becomes 300 and shows 0
                // remaining, and a saved -5 becomes 0 and shows 300. The limit must not be
                // negative, as clamp needs ordered bounds.
                p.timeTrialPassedSeconds = int(std::clamp<long>(*r.modeClock, 0, maxSeconds));
                parts_.showTimeTrialRemain(parts_.timeTrialMaxSeconds() - p.timeTrialPassedSeconds);
                break;
            }
            case GameTypeAdventure:
                // The adventure and challenge clocks count up without a limit here, so they are
                // taken as saved.
                p.adventureUsedSeconds = *r.modeClock;
                break;
            case GameTypeChallenge:
                p.challengeUsedSeconds = *r.modeClock;
                break;
            default:
                break;
            }
        }
        p.levelMarker4 = r.levelMarker4;
        p.isMonsterComing = r.isMonsterComing;
        p.secondsWithoutMonster = r.secondsWithoutMonster;
        p.isGuppyCruncherBought = r.isGuppyCruncherBought;
        p.isBeetleMuncherBought = r.isBeetleMuncherBought;
        p.isBossMonsterDead = r.isBossMonsterDead;
        // The saved announcements are merged into a copy of the current ones. Because emplace
        // leaves an existing key alone, a type that is already announced keeps its present point,
        // and only the missing types are added from the record.
        std::map<MonsterType, Vec2> announced = parts_.monsters.getMonstersWillComeOut();
        for (const auto& [type, point] : r.monstersWillComeOut) {
            if (type < MonsterTypeNone || type > MonsterTypeMonsterBoss)
                continue;
            announced.emplace(MonsterType(type), point);
        }
        parts_.monsters.setMonstersWillComeOut(std::move(announced));
    }
    // This stands outside the test for a record, so the shape is restored even when the tank has
    // no base record.
    parts_.pets.restorePrestoShape();
}
