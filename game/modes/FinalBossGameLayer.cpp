/*
 * Runs the final boss tank as an adventure stage: init selects the tank and builds the hub, each
 * monster warning queues either the boss or a random group of helpers, and pressing the egg closes
 * the fight. That press clears the saved game, raises the stored fight number, pays shells in
 * proportion to it and opens the next scene. Once the boss is dead, no further monsters are queued
 * here.
 */
#include "game/modes/FinalBossGameLayer.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scene.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/StageRecord.h"

#include <array>
#include <climits>
#include <string>

using namespace engine;

namespace {

constexpr float kResultFade = 0.3f;

} // namespace

FinalBossGameLayer* FinalBossGameLayer::create() {
    return engine::create<FinalBossGameLayer>();
}

Scene* FinalBossGameLayer::createScene() {
    return scenes::sceneWith(create());
}

bool FinalBossGameLayer::init() {
    const auto start = GameData::change();
    GameData* data = GameData::getInstance();
    // Saved first: the hub reads it back and builds the boss tank.
    data->saveWhichTankForAdventureMenu(FINAL_BOSS);
    if (!AdventureBaseGameLayer::init())
        return false;
    setTankInfo(LumoLocalizedStringGetter::getStringByKey("finalboss"));
    data->setGameLastStageInfo(tankStageRecord(FINAL_BOSS));
    // A tank resumed after the boss died brings no more monsters.
    isMonsterAllowed = !isBossMonsterDead;
    setMinShowMonsterInterval(kFirstInterval);
    return true;
}

// The remainder keeps any r inside the table: 23 gives row 3, Sylvester with Balrog. Rows are
// equally weighted, so a monster's share is the number of rows naming it; Gus stands in three of
// the ten.
const std::vector<MonsterType>& FinalBossGameLayer::monstersOfDraw(unsigned r) {
    static const std::array<std::vector<MonsterType>, 10> kDraws = {{
        {MonsterTypeUlysses, MonsterTypeDestructor},
        {MonsterTypeGus},
        {MonsterTypePsychoSquid, MonsterTypeBalrog},
        {MonsterTypeSylvester, MonsterTypeBalrog},
        {MonsterTypePsychoSquid},
        {MonsterTypeDestructor},
        {MonsterTypeUlysses},
        {MonsterTypeGus},
        {MonsterTypeGus, MonsterTypeBalrog},
        {MonsterTypePsychoSquid, MonsterTypeSylvester},
    }};
    return kDraws[r % kDraws.size()];
}

// The boss always comes first: while it is absent from the tank it is queued alone, and helpers
// are drawn only for a warning that finds it present. Types must be queued before the base call at
// the end, which carries on with the warning.
void FinalBossGameLayer::showMonsterWillComingWarnning() {
    if (isBossMonsterDead)
        return;
    bool bossPresent = false;
    for (MonsterBaseSprite* monster : getMonsters())
        if (monster->getMonsterType() == MonsterTypeMonsterBoss) {
            setMinShowMonsterInterval(kIntervalWithBoss);
            bossPresent = true;
        }
    if (!bossPresent)
        monsterWatch().addMonsterTypeToWillComeOutMap(MonsterTypeMonsterBoss);
    else
        for (MonsterType type : monstersOfDraw(Random::instance().next() % 10))
            monsterWatch().addMonsterTypeToWillComeOutMap(type);
    AdventureBaseGameLayer::showMonsterWillComingWarnning();
}

void FinalBossGameLayer::adventureBossTankEggItemDidPress(Ref* sender) {
    // The hand-over to the hatch screen happens only at the next frame: a second press before it
    // neither pays nor counts another fight.
    if (eggHandled_)
        return;
    eggHandled_ = true;
    const auto change = GameData::change();
    // No autosave (nor a quit's save) writes the finished tank back while the next screen comes in.
    stopSaveGameDataTimer();
    submitAdventureUsedTimeToGameCenter();
    GameData* data = GameData::getInstance();
    data->clearLastLocalGameConfigData(gameType);
    AdventureBaseGameLayer::adventureBossTankEggItemDidPress(sender);

    int fight = data->getWhichTimesPlayBossTank();
    if (fight < 1) {
        engine::log(engine::LogLevel::Warning, "boss",
                    "the saved boss fight number " + std::to_string(fight) + " reads as 1");
        fight = 1;
    }
    // The next fight's number is stored while the local one still prices this win: in fight 3, 4
    // is saved and three times kRewardPerFight is paid. At INT_MAX the number stays put instead of
    // overflowing.
    data->setWhichTimesPlayBossTank(fight < INT_MAX ? fight + 1 : fight);
    const long reward = kRewardPerFight * fight;
    data->saveTotalShelles(data->getTotalShelles() + reward);

    Scene* next = nullptr;
    // The first win leads to the hatch screen without a fade or a result screen, though its shells
    // were already added above. A stored number below 1 was raised to 1, so it lands here too.
    if (fight == 1) {
        next = scenes::createScene(scenes::kHatchPet, {PET_PRESDO_NAME});
        if (next)
            Director::getInstance()->replaceScene(next);
        return;
    }
    next =
        scenes::createScene(scenes::kBonusResult, {std::to_string(int(GameTypeAdventure)),
                                                   std::to_string(reward), FINAL_BOSS, "0", "0", "0", "0"});
    if (next)
        Director::getInstance()->replaceScene(TransitionFade::create(kResultFade, next));
}
