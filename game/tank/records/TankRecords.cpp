#include "game/tank/records/TankRecords.h"

namespace records {

namespace {

std::string join(std::initializer_list<std::string> fields) {
    return joinFields(fields, '|');
}

// The line the cruncher rests on.
constexpr float kCruncherBottomY = 50;

} // namespace

// ---- GuppyRecord

std::string GuppyRecord::write() const {
    return join({writePosition(position), writeInt(direction), writeInt(fishType), writeInt(fishState),
                 writeInt(hasEatedFoodCount), writeFlag(isStarFish), writeFlag(isSuckByPetWadsworth),
                 writeLong(hasPassedSecondForDropCoin), writeLong(remainSecondForMonitorFishState),
                 writeFlag(isNeedFood), writeInt(currentFoodType), writeInt(fishGeneralType)});
}

std::optional<GuppyRecord> GuppyRecord::read(const std::string& text) {
    FieldReader f(text);
    GuppyRecord r;
    if (f.size() < 12 || !f.readPosition(0, r.position))
        return std::nullopt;
    f.readInt(1, r.direction);
    f.readInt(2, r.fishType);
    f.readInt(3, r.fishState);
    f.readInt(4, r.hasEatedFoodCount);
    f.readFlag(5, r.isStarFish);
    f.readFlag(6, r.isSuckByPetWadsworth);
    f.readLong(7, r.hasPassedSecondForDropCoin);
    f.readLong(8, r.remainSecondForMonitorFishState);
    f.readFlag(9, r.isNeedFood);
    f.readInt(10, r.currentFoodType);
    f.readInt(11, r.fishGeneralType);
    if (r.fishGeneralType != 0 && r.fishGeneralType != 5)
        return std::nullopt;
    return r;
}

// ---- SpecialFishRecord

std::string SpecialFishRecord::write() const {
    return join({writeInt(fishGeneralType), writePosition(position), writeInt(direction),
                 writeInt(remainSecondForMonitorFishState), writeLong(hasPassedSecondForDropMoney),
                 writeInt(fishStatus), writeFlag(isNeedFood)});
}

std::optional<SpecialFishRecord> SpecialFishRecord::read(const std::string& text) {
    FieldReader f(text);
    SpecialFishRecord r;
    if (f.size() < 7 || !f.readPosition(1, r.position))
        return std::nullopt;
    f.readInt(0, r.fishGeneralType);
    f.readInt(2, r.direction);
    f.readInt(3, r.remainSecondForMonitorFishState);
    f.readLong(4, r.hasPassedSecondForDropMoney);
    f.readInt(5, r.fishStatus);
    f.readFlag(6, r.isNeedFood);
    return r;
}

// ---- StarCatcherRecord

std::string StarCatcherRecord::write() const {
    return join({writePosition(position), writeInt(fishStatus), writeLong(hungrySeconds),
                 writeFlag(isHasPushOutDaimond), writeFlag(didArriveToBottom)});
}

std::optional<StarCatcherRecord> StarCatcherRecord::read(const std::string& text) {
    FieldReader f(text);
    StarCatcherRecord r;
    if (f.size() < 5 || !f.readPosition(0, r.position))
        return std::nullopt;
    f.readInt(1, r.fishStatus);
    f.readLong(2, r.hungrySeconds);
    f.readFlag(3, r.isHasPushOutDaimond);
    f.readFlag(4, r.didArriveToBottom);
    return r;
}

// ---- GuppyCruncherRecord

std::string GuppyCruncherRecord::write() const {
    engine::Vec2 written = position;
    if (arrivedBottom)
        written.y = kCruncherBottomY;
    return join({writeInt(fishStatus), writeLong(secondsForGoldenBeetle), writeLong(hungrySeconds),
                 writeFlag(arrivedBottom), writePosition(written), writeFlag(isNeedFood)});
}

std::optional<GuppyCruncherRecord> GuppyCruncherRecord::read(const std::string& text) {
    FieldReader f(text);
    GuppyCruncherRecord r;
    if (f.size() < 5 || !f.readPosition(4, r.position))
        return std::nullopt;
    f.readInt(0, r.fishStatus);
    f.readLong(1, r.secondsForGoldenBeetle);
    f.readLong(2, r.hungrySeconds);
    f.readFlag(3, r.arrivedBottom);
    f.readFlag(5, r.isNeedFood);
    return r;
}

// ---- CoinRecord

std::string CoinRecord::write() const {
    return join({writeInt(coinType), writePosition(position), writeFlag(isCollected)});
}

std::optional<CoinRecord> CoinRecord::read(const std::string& text) {
    FieldReader f(text);
    CoinRecord r;
    if (f.size() < 3 || !f.readPosition(1, r.position))
        return std::nullopt;
    f.readInt(0, r.coinType);
    f.readFlag(2, r.isCollected);
    return r;
}

// ---- MonsterRecord

std::string MonsterRecord::write() const {
    return join({writeInt(monsterType), writeInt(weaponType), writeInt(hitedCount), writeInt(direction),
                 writeInt(eatedFoodCount), writePosition(position), writeInt(passedSecond),
                 writeInt(monsterState), writeInt(totalHitCountByTouchForChangeMonsterState),
                 writeFlag(isOnBottom)});
}

std::optional<MonsterRecord> MonsterRecord::read(const std::string& text) {
    FieldReader f(text);
    MonsterRecord r;
    if (f.size() < 10 || !f.readPosition(5, r.position))
        return std::nullopt;
    f.readInt(0, r.monsterType);
    f.readInt(1, r.weaponType);
    f.readInt(2, r.hitedCount);
    f.readInt(3, r.direction);
    f.readInt(4, r.eatedFoodCount);
    f.readInt(6, r.passedSecond);
    f.readInt(7, r.monsterState);
    f.readInt(8, r.totalHitCountByTouchForChangeMonsterState);
    f.readFlag(9, r.isOnBottom);
    return r;
}

// ---- MissileRecord and EnergyBallRecord

std::string MissileRecord::write() const {
    return join({writeFloat(rotation), writePosition(position), writeInt(target.fishGeneralType),
                 writeInt(target.index)});
}

std::optional<MissileRecord> MissileRecord::read(const std::string& text) {
    FieldReader f(text);
    MissileRecord r;
    if (f.size() < 4 || !f.readPosition(1, r.position))
        return std::nullopt;
    f.readFloat(0, r.rotation);
    f.readInt(2, r.target.fishGeneralType);
    f.readInt(3, r.target.index);
    return r;
}

std::string EnergyBallRecord::write() const {
    return join({writePosition(startPoint), writePosition(position), writeFlag(isTouched),
                 writeInt(target.fishGeneralType), writeInt(target.index)});
}

std::optional<EnergyBallRecord> EnergyBallRecord::read(const std::string& text) {
    FieldReader f(text);
    EnergyBallRecord r;
    if (f.size() < 5 || !f.readPosition(0, r.startPoint) || !f.readPosition(1, r.position))
        return std::nullopt;
    f.readFlag(2, r.isTouched);
    f.readInt(3, r.target.fishGeneralType);
    f.readInt(4, r.target.index);
    return r;
}

// ---- FoodRecord

std::string FoodRecord::write() const {
    return join(
        {writePosition6(position), writeInt(foodType), writeFlag(isExploding), writeFlag(isSpitOutByPet)});
}

std::optional<FoodRecord> FoodRecord::read(const std::string& text) {
    FieldReader f(text);
    FoodRecord r;
    if (f.size() < 4 || !f.readPosition(0, r.position))
        return std::nullopt;
    f.readInt(1, r.foodType);
    f.readFlag(2, r.isExploding);
    f.readFlag(3, r.isSpitOutByPet);
    return r;
}

// ---- BaseGameRecord

namespace {

std::string writeMonstersWillComeOut(const std::map<int, engine::Vec2>& monsters) {
    if (monsters.empty())
        return "null";
    std::string text;
    for (const auto& [type, position] : monsters) {
        if (!text.empty())
            text += '#';
        text += writeInt(type) + "&" + writePosition(position);
    }
    return text;
}

// Entries "type&x,y" joined by "#"; an entry of another shape is skipped, a type already there
// keeps its first point.
std::map<int, engine::Vec2> readMonstersWillComeOut(const std::string& text) {
    std::map<int, engine::Vec2> monsters;
    for (const std::string& entry : splitFields(text, '#')) {
        std::vector<std::string> parts = splitFields(entry, '&');
        engine::Vec2 position;
        int type = 0;
        if (parts.size() != 2 || !parseInt(parts[0], type) || !parsePosition(parts[1], position))
            continue;
        monsters.emplace(type, position);
    }
    return monsters;
}

} // namespace

std::string BaseGameRecord::write() const {
    return join({writeFlag(levelMarker1), writeFlag(levelMarker2), writeFlag(isCarnivoreBought),
                 modeClock ? writeLong(*modeClock) : std::string(), writeFlag(levelMarker4),
                 writeFlag(isMonsterComing), writeLong(secondsWithoutMonster),
                 writeFlag(isGuppyCruncherBought), writeFlag(isBeetleMuncherBought),
                 writeFlag(isBossMonsterDead), writeMonstersWillComeOut(monstersWillComeOut)});
}

std::optional<BaseGameRecord> BaseGameRecord::read(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    FieldReader f(text);
    BaseGameRecord r;
    f.readFlag(0, r.levelMarker1);
    f.readFlag(1, r.levelMarker2);
    f.readFlag(2, r.isCarnivoreBought);
    if (long clock = 0; f.readLong(3, clock))
        r.modeClock = clock;
    // The fields below are read only when the record reaches the last field of their group.
    if (f.size() >= 10) {
        f.readFlag(4, r.levelMarker4);
        f.readFlag(5, r.isMonsterComing);
        f.readLong(6, r.secondsWithoutMonster);
        f.readFlag(7, r.isGuppyCruncherBought);
        f.readFlag(8, r.isBeetleMuncherBought);
        f.readFlag(9, r.isBossMonsterDead);
    }
    if (f.size() >= 11)
        r.monstersWillComeOut = readMonstersWillComeOut(f.text(10));
    return r;
}

// ---- Sandbox records other than fish

std::string VTBaseGameRecord::write() const {
    return join({writeFlag(isMonsterComing), writeLong(secondsWithoutMonster)});
}

std::optional<VTBaseGameRecord> VTBaseGameRecord::read(const std::string& text) {
    FieldReader f(text);
    VTBaseGameRecord r;
    if (f.size() < 2)
        return std::nullopt;
    f.readFlag(0, r.isMonsterComing);
    f.readLong(1, r.secondsWithoutMonster);
    return r;
}

std::string ShellRecord::write() const {
    return join({writeInt(shellType), writePosition(position), writeFlag(isCollected)});
}

std::optional<ShellRecord> ShellRecord::read(const std::string& text) {
    FieldReader f(text);
    ShellRecord r;
    if (f.size() < 3 || !f.readPosition(1, r.position))
        return std::nullopt;
    f.readInt(0, r.shellType);
    f.readFlag(2, r.isCollected);
    return r;
}

std::string ExoticFoodRecord::write() const {
    return join({writeExoticFoodPosition(position), writeInt(foodType)});
}

std::optional<ExoticFoodRecord> ExoticFoodRecord::read(const std::string& text) {
    FieldReader f(text);
    ExoticFoodRecord r;
    if (f.size() < 2 || !f.readPosition(0, r.position))
        return std::nullopt;
    f.readInt(1, r.foodType);
    return r;
}

std::string PrestoShapeRecord::write() const {
    return join({petName, writeFloat(changeProgress)});
}

std::optional<PrestoShapeRecord> PrestoShapeRecord::read(const std::string& text) {
    FieldReader f(text);
    PrestoShapeRecord r;
    if (f.size() < 2 || f.text(0).empty())
        return std::nullopt;
    f.readText(0, r.petName);
    f.readFloat(1, r.changeProgress);
    return r;
}

} // namespace records
