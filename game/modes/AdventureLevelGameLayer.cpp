/*
 * Runs an adventure level from its configuration, on top of the shared adventure layer. init
 * settles which level the saved tank belongs to before the base sets itself up, then writes the
 * resume point and shows the pets. During play, purchases, fish growth and sonar calls pass
 * through here so that the configured items can be revealed on the top bar, with flags and markers
 * limiting some reveals to the first time. When the egg is whole, the level gives way to the bonus
 * round or the hatch screen.
 */
#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/BarReveal.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/StageRecord.h"
#include "game/tank/TopMenuPanel.h"

#include <cstring>

using namespace engine;

namespace {

using SceneMaker = Scene* (*)();

struct LevelClass {
    const char* stage;
    SceneMaker make;
};

// Ties each stage name to the class that plays it. A level needs an entry here as well as a
// configuration, or createSceneFor returns null for it.
const LevelClass kLevelClasses[] = {
    {"TANK1-1", &Tank11GameLayer::createScene}, {"TANK1-2", &Tank12GameLayer::createScene},
    {"TANK1-3", &Tank13GameLayer::createScene}, {"TANK1-4", &Tank14GameLayer::createScene},
    {"TANK1-5", &Tank15GameLayer::createScene}, {"TANK2-1", &Tank21GameLayer::createScene},
    {"TANK2-2", &Tank22GameLayer::createScene}, {"TANK2-3", &Tank23GameLayer::createScene},
    {"TANK2-4", &Tank24GameLayer::createScene}, {"TANK2-5", &Tank25GameLayer::createScene},
    {"TANK3-1", &Tank31GameLayer::createScene}, {"TANK3-2", &Tank32GameLayer::createScene},
    {"TANK3-3", &Tank33GameLayer::createScene}, {"TANK3-4", &Tank34GameLayer::createScene},
    {"TANK3-5", &Tank35GameLayer::createScene}, {"TANK4-1", &Tank41GameLayer::createScene},
    {"TANK4-2", &Tank42GameLayer::createScene}, {"TANK4-3", &Tank43GameLayer::createScene},
    {"TANK4-4", &Tank44GameLayer::createScene}, {"TANK4-5", &Tank45GameLayer::createScene},
};

constexpr float kFirstGusDialogDelay = 2.0f;

} // namespace

// The stage must be one that findAdventureLevel knows, as the result is dereferenced at once.
AdventureLevelGameLayer::AdventureLevelGameLayer(const char* stage) : level_(*findAdventureLevel(stage)) {}

Scene* AdventureLevelGameLayer::createSceneFor(const AdventureLevelConfig& level) {
    for (const LevelClass& c : kLevelClasses)
        if (std::strcmp(c.stage, level.stage) == 0)
            return c.make();
    return nullptr;
}

// Takes any text: a stage without a configuration gives null instead of reaching the constructor.
Scene* createAdventureLevelScene(const std::string& stage) {
    const AdventureLevelConfig* level = findAdventureLevel(stage);
    return level ? AdventureLevelGameLayer::createSceneFor(*level) : nullptr;
}

Scene* AdventureLevelGameLayer::sceneWith(Layer* layer) {
    return scenes::sceneWith(layer);
}

bool AdventureLevelGameLayer::init() {
    // Stays alive until init returns, so it spans the clearing, the base init and the records
    // written after it.
    const auto start = GameData::change();
    GameData* data = GameData::getInstance();
    // The adventure's tank records belong to the level the progress named when they were written: a
    // level never restores another level's tank.
    const std::string writer = data->getWhichTankForAdventureMenu();
    // If the writer is "TANK1-2" and this is "TANK1-3", the saved tank is cleared as soon as
    // either its fish or its base record has content. With no writer, the same level, or both
    // records empty, nothing is cleared.
    if (!writer.empty() && writer != level_.stage &&
        !(data->getGubiFishesConfig(GameTypeAdventure).empty() &&
          data->getBaseGameConfig(GameTypeAdventure).empty())) {
        engine::log(engine::LogLevel::Warning, "stage",
                    "the saved adventure tank is level " + engine::quoteForLog(writer) + "'s; " +
                        level_.stage + " starts fresh");
        data->clearLastLocalGameConfigData(GameTypeAdventure);
    }
    // Comes after the check above, which needs the previous level's name.
    data->saveWhichTankForAdventureMenu(level_.stage);
    if (!AdventureBaseGameLayer::init())
        return false;
    setTankInfo(LumoLocalizedStringGetter::getStringByKey(level_.textKey));
    // Written only once the base init has succeeded, so a level that fails to start does not
    // become the resume point.
    data->setGameLastStageInfo(tankStageRecord(level_.stage));
    // An interval of 0 or less leaves the monster settings as the base init set them.
    if (level_.monsterInterval > 0) {
        isMonsterAllowed = true;
        setMinShowMonsterInterval(level_.monsterInterval);
    }
    showPets();
    return true;
}

void AdventureLevelGameLayer::showPets() {
    GameData* data = GameData::getInstance();
    // In the bonus module the player's picked pets replace the level's own set.
    LevelPets pets = data->getAdventureIsBonusModule() ? LevelPets::Picked : level_.pets;
    switch (pets) {
    case LevelPets::None:
        break;
    case LevelPets::Snail:
    case LevelPets::SnailNiko:
    case LevelPets::SnailNikoItchy:
        // The three cases build on one another: Snail shows one pet, SnailNiko adds the second,
        // and SnailNikoItchy shows all three.
        showPetByName(PET_SNAIL_NAME);
        if (pets != LevelPets::Snail)
            showPetByName(PET_NIKO_NAME);
        if (pets == LevelPets::SnailNikoItchy)
            showPetByName(PET_ITCHY_NAME);
        break;
    case LevelPets::Picked:
        showPetsFromPickedConfig();
        break;
    }
}

// ---- Reveals

void AdventureLevelGameLayer::reveal(TopMenuPanel* bar, const Reveal& r) {
    showOnBar(bar, r, 0);
}

void AdventureLevelGameLayer::revealAll(const RevealList& items) {
    for (const Reveal& r : items)
        reveal(getTopMenuPanel(), r);
}

// Gives the member that remembers an event's first time, as a pointer so that purchase can both
// test and set it. Events without such a member, such as BlueDrugPressed, give null.
bool* AdventureLevelGameLayer::flagOf(LevelEvent event) {
    switch (event) {
    case LevelEvent::CarnivoreBought:
        return &isCarnivoreBought;
    case LevelEvent::StarCatcherBought:
        return &levelMarker4;
    case LevelEvent::CruncherBought:
        return &isGuppyCruncherBought;
    case LevelEvent::BeetleMuncherBought:
        return &isBeetleMuncherBought;
    default:
        return nullptr;
    }
}

// Runs the hub's operation for an event and reveals the items that the level ties to it. The
// operation runs on every call, with or without a rule; only the reveal depends on the rule. If
// two rules name the same event, the later one counts.
template <class HubOp> void AdventureLevelGameLayer::purchase(LevelEvent event, HubOp hubOp) {
    const PurchaseRule* rule = nullptr;
    for (const PurchaseRule& r : level_.purchases)
        if (r.event == event)
            rule = &r;
    bool* flag = flagOf(event);
    // With a once rule for CarnivoreBought, the first press sets isCarnivoreBought, reveals the
    // items and then runs the operation, while a second press runs the operation alone. An event
    // without a flag takes the path below even if its rule says once.
    if (rule && rule->once && flag) {
        if (!*flag) {
            *flag = true;
            revealAll(rule->items);
        }
        hubOp();
        return;
    }
    // Here the order is the other way round: the operation first, then the reveal, repeated on
    // every call.
    hubOp();
    if (rule)
        revealAll(rule->items);
}

void AdventureLevelGameLayer::addCarnivoreFishBtnDidPress(Ref* sender) {
    // The base class is named in the lambda because a plain call would come back to this override
    // and recurse without end. The other handlers do the same.
    purchase(LevelEvent::CarnivoreBought,
             [&] { AdventureBaseGameLayer::addCarnivoreFishBtnDidPress(sender); });
}

void AdventureLevelGameLayer::buyBlueDrugItemDidPress(Ref* sender) {
    purchase(LevelEvent::BlueDrugPressed, [&] { AdventureBaseGameLayer::buyBlueDrugItemDidPress(sender); });
}

void AdventureLevelGameLayer::addStarCatcherBtnDidPress(Ref* sender) {
    purchase(LevelEvent::StarCatcherBought,
             [&] { AdventureBaseGameLayer::addStarCatcherBtnDidPress(sender); });
}

void AdventureLevelGameLayer::buyGuppyCruncherItemDidPress(Ref* sender) {
    purchase(LevelEvent::CruncherBought,
             [&] { AdventureBaseGameLayer::buyGuppyCruncherItemDidPress(sender); });
}

void AdventureLevelGameLayer::addBeetleMuncherFishItemDidPress(Ref* sender) {
    purchase(LevelEvent::BeetleMuncherBought,
             [&] { AdventureBaseGameLayer::addBeetleMuncherFishItemDidPress(sender); });
}

// Growth is no purchase but shares the rule lookup. Its event has no flag, so a configured reveal
// is repeated each time a breeder reaches this size.
void AdventureLevelGameLayer::smallBreederFishGrowUpToMiddleStatus() {
    purchase(LevelEvent::BreederGrownToMedium,
             [&] { AdventureBaseGameLayer::smallBreederFishGrowUpToMiddleStatus(); });
}

void AdventureLevelGameLayer::smallGubiFishGrowUpToMiddleStatus() {
    // The base handler is skipped too when the level has nothing to reveal here or levelMarker1 is
    // already set.
    if (level_.firstMediumGuppy.empty() || levelMarker1)
        return;
    AdventureBaseGameLayer::smallGubiFishGrowUpToMiddleStatus();
    levelMarker1 = true;
    revealAll(level_.firstMediumGuppy);
}

// Works like the medium size but with levelMarker2, so the two reveals do not block each other.
void AdventureLevelGameLayer::smallGubiFishGrowUpToLargeStatus() {
    if (level_.firstLargeGuppy.empty() || levelMarker2)
        return;
    AdventureBaseGameLayer::smallGubiFishGrowUpToLargeStatus();
    levelMarker2 = true;
    revealAll(level_.firstLargeGuppy);
}

void AdventureLevelGameLayer::petBlipSendSonarInfoToTopMenuPanel() {
    AdventureBaseGameLayer::petBlipSendSonarInfoToTopMenuPanel();
    revealAll(level_.sonar);
}

// ---- Monsters

void AdventureLevelGameLayer::showMonsterWillComingWarnning() {
    // The level's monster types are added before the base call, so they are in the map when the
    // warning is shown. A level may have no monster function, hence the test.
    if (level_.monsters)
        for (MonsterType type : level_.monsters())
            monsterWatch().addMonsterTypeToWillComeOutMap(type);
    AdventureBaseGameLayer::showMonsterWillComingWarnning();
    if (level_.firstGusDialog && !GameData::getInstance()->getMonsterGusFirstComeOutShowWarningInfoDialog())
        scheduleFirstGusDialog();
}

void AdventureLevelGameLayer::scheduleFirstGusDialog() {
    // The dialog waits in an action on this layer, and the flag is saved only when the delay has
    // passed. Until then the dialog still counts as not shown.
    runAction(Sequence::create(DelayTime::create(kFirstGusDialogDelay), CallFunc::create([this] {
                                   GameData::getInstance()->saveMonsterGusFirstComeOutShowWarningInfoDialog(
                                       true);
                                   // The cast gives null if the screenshot is not a RenderTexture,
                                   // and that null is handed on as the snapshot.
                                   auto* shot = dynamic_cast<RenderTexture*>(getScreenShot());
                                   Scene* dialog = WarningInfoDialogLayer::createScene(
                                       shot, LumoLocalizedStringGetter::getStringByKey("warning"),
                                       LumoLocalizedStringGetter::getStringByKey("gusMonsterComeoutTip"));
                                   if (dialog)
                                       Director::getInstance()->pushScene(dialog);
                               })));
}

void AdventureLevelGameLayer::showMonster() {
    AdventureBaseGameLayer::showMonster();
}

void AdventureLevelGameLayer::submitAdventureUsedTimeToGameCenter() {
    AdventureBaseGameLayer::submitAdventureUsedTimeToGameCenter();
}

// ---- The egg's end

void AdventureLevelGameLayer::eggDidUpdateToWholeStatus(Ref* sender) {
    // The base handles the finished egg before the next scene is built. The bonus round receives
    // the stage name, the hatch screen the level's hatchName.
    AdventureBaseGameLayer::eggDidUpdateToWholeStatus(sender);
    Scene* next = GameData::getInstance()->getAdventureIsBonusModule()
                      ? scenes::createScene(scenes::kBonusRound, {level_.stage})
                      : scenes::createScene(scenes::kHatchPet, {level_.hatchName});
    // The registry gives null for a screen it cannot build; the level then stays on.
    if (next)
        Director::getInstance()->replaceScene(next);
}
