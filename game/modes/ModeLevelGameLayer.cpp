/*
 * Drives a time-trial or challenge tank from its row of the mode table. createModeLevelScene picks
 * the level class by mode and stage; the constructor of that class binds level_ to the row, and
 * init sets up the hub with it. After that the hub calls the overridden hooks. Purchases and
 * breeder growth go through purchase, which looks up the row's rule and orders revealAll around
 * the hub's own method, while guppy growth and the sonar call revealAll themselves. The reveal
 * flags are the hub's fields, reached through flagOf, and keep a one-time reveal from running
 * twice.
 */
#include "game/modes/ModeLevelGameLayer.h"

#include "engine/scene/Scene.h"
#include "game/foundation/GameData.h"
#include "game/foundation/SceneRegistry.h"
#include "game/modes/BarReveal.h"
#include "game/tank/TopMenuPanel.h"

#include <cstring>
#include <type_traits>

using namespace engine;

namespace {

struct LevelClass {
    GameType mode;
    const char* stage;
    Scene* (*make)();
};

// The constructor behind each entry looks up the same mode and stage in modeLevels() and
// dereferences the result, so a pair added here must have its row there first.
const LevelClass kLevelClasses[] = {
    {GameTypeTimeTrial, "TANK1", &TimeTrialTank1GameLayer::createScene},
    {GameTypeTimeTrial, "TANK2", &TimeTrialTank2GameLayer::createScene},
    {GameTypeTimeTrial, "TANK3", &TimeTrialTank3GameLayer::createScene},
    {GameTypeTimeTrial, "TANK4", &TimeTrialTank4GameLayer::createScene},
    {GameTypeChallenge, "TANK1", &ChallengeTank1GameLayer::createScene},
    {GameTypeChallenge, "TANK2", &ChallengeTank2GameLayer::createScene},
    {GameTypeChallenge, "TANK3", &ChallengeTank3GameLayer::createScene},
    {GameTypeChallenge, "TANK4", &ChallengeTank4GameLayer::createScene},
};

} // namespace

// The stage is compared by content and must match exactly. A scene is built only for the matching
// entry, so an unknown tank costs nothing and gives null.
Scene* createModeLevelScene(GameType mode, const std::string& stage) {
    for (const LevelClass& c : kLevelClasses)
        if (c.mode == mode && stage == c.stage)
            return c.make();
    return nullptr;
}

template <class ModeBase> Scene* ModeLevelGameLayer<ModeBase>::sceneWith(Layer* layer) {
    return scenes::sceneWith(layer);
}

template <class ModeBase> bool ModeLevelGameLayer<ModeBase>::init() {
    const auto start = GameData::change();
    GameData* data = GameData::getInstance();
    if (level_.mode == GameTypeTimeTrial)
        data->saveTimeTrialWhichPlayingTankConfig(level_.stage);
    else
        data->setChallengeModeWhichPlayingTankConfig(level_.stage);
    // From here on the base is ready. A failed base stops the setup before the monster watch, pets
    // or bar are touched.
    if (!ModeBase::init())
        return false;
    this->isMonsterAllowed = true;
    this->setMinShowMonsterInterval(level_.monsterInterval);
    this->showPetsFromPickedConfig();
    // Runs after the picked pets are shown. The test is at compile time because
    // closeEggIfNoPetLeft belongs to the time-trial base; the challenge instantiation drops the
    // call instead of failing to compile.
    if constexpr (std::is_same_v<ModeBase, TimeTrialBaseGameLayer>)
        this->closeEggIfNoPetLeft();
    return true;
}

// A row with 0 seconds, as in the challenge, falls back to the mode base's length; time-trial
// TANK1 answers 300.
template <class ModeBase> int ModeLevelGameLayer<ModeBase>::getTimeTrialMaxTimeInSecond() {
    return level_.seconds > 0 ? level_.seconds : ModeBase::getTimeTrialMaxTimeInSecond();
}

// ---- Reveals

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::revealAll(const RevealList& items) {
    TopMenuPanel* bar = this->getTopMenuPanel();
    for (const Reveal& r : items) {
        // The time trial has no such skip: an item listed again is shown again with the row's
        // values.
        if (level_.mode == GameTypeChallenge && isShownOnBar(bar, r.item))
            continue;
        showOnBar(bar, r, this->pets().getHatchedPetCount());
        // Showing the egg afresh would leave it on sale even with no pet to bring, so its closed
        // state is checked again right after.
        if constexpr (std::is_same_v<ModeBase, TimeTrialBaseGameLayer>)
            if (r.item == RevealItem::TimeTrialEgg)
                this->closeEggIfNoPetLeft();
    }
}

// Maps an event to the flag that guards it. Breeder growth and ultravore purchases have none and
// give null, so a Once rule on them would never reveal anything; the table gives them Before or
// After.
template <class ModeBase> bool* ModeLevelGameLayer<ModeBase>::flagOf(LevelEvent event) {
    switch (event) {
    case LevelEvent::CarnivoreBought:
        return flagOf(RevealFlag::Carnivore);
    case LevelEvent::StarCatcherBought:
        return flagOf(RevealFlag::StarCatcher);
    case LevelEvent::CruncherBought:
        return flagOf(RevealFlag::Cruncher);
    case LevelEvent::BeetleMuncherBought:
        return flagOf(RevealFlag::BeetleMuncher);
    default:
        return nullptr;
    }
}

// Returns a pointer into the hub, so writing through it changes the state that the hub's own code
// sees.
template <class ModeBase> bool* ModeLevelGameLayer<ModeBase>::flagOf(RevealFlag flag) {
    switch (flag) {
    case RevealFlag::MiddleGuppy:
        return &this->levelMarker1;
    case RevealFlag::LargeGuppy:
        return &this->levelMarker2;
    case RevealFlag::Carnivore:
        return &this->isCarnivoreBought;
    case RevealFlag::StarCatcher:
        return &this->levelMarker4;
    case RevealFlag::Cruncher:
        return &this->isGuppyCruncherBought;
    case RevealFlag::BeetleMuncher:
        return &this->isBeetleMuncherBought;
    }
    // Reached only by a value outside the enum, since the switch covers all six flags. A new flag
    // needs its case here, because the sonar hook dereferences the result unchecked.
    return nullptr;
}

// Wraps one hub operation with the row's rule for the event. hubOp runs exactly once on every
// path, so a rule can add reveals but can't swallow the purchase. If a row held two rules for one
// event, the last would win.
template <class ModeBase>
template <class HubOp>
void ModeLevelGameLayer<ModeBase>::purchase(LevelEvent event, HubOp hubOp) {
    const ModeRule* rule = nullptr;
    for (const ModeRule& r : level_.rules)
        if (r.event == event)
            rule = &r;
    if (!rule) {
        hubOp();
        return;
    }
    bool* flag = flagOf(event);
    switch (rule->timing) {
    case RuleTiming::Once:
        // The flag is tested and set before hubOp, so nothing the hub does to it there can hide a
        // first purchase. Example: in TANK1 the first carnivore reveals the weapon, the second
        // finds the flag set and only runs hubOp.
        if (flag && !*flag) {
            *flag = true;
            revealAll(rule->items);
        }
        hubOp();
        break;
    case RuleTiming::Before:
        revealAll(rule->items);
        hubOp();
        break;
    case RuleTiming::After:
        hubOp();
        revealAll(rule->items);
        break;
    }
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::addCarnivoreFishBtnDidPress(Ref* sender) {
    purchase(LevelEvent::CarnivoreBought, [&] { ModeBase::addCarnivoreFishBtnDidPress(sender); });
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::addStarCatcherBtnDidPress(Ref* sender) {
    purchase(LevelEvent::StarCatcherBought, [&] { ModeBase::addStarCatcherBtnDidPress(sender); });
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::buyGuppyCruncherItemDidPress(Ref* sender) {
    purchase(LevelEvent::CruncherBought, [&] { ModeBase::buyGuppyCruncherItemDidPress(sender); });
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::addBeetleMuncherFishItemDidPress(Ref* sender) {
    purchase(LevelEvent::BeetleMuncherBought, [&] { ModeBase::addBeetleMuncherFishItemDidPress(sender); });
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::buyUltravoreFishItemDidPress(Ref* sender) {
    purchase(LevelEvent::UltravoreBought, [&] { ModeBase::buyUltravoreFishItemDidPress(sender); });
}

// Growth, not a purchase, but it follows the same rule lookup; TANK4 of both modes has a rule for
// it.
template <class ModeBase> void ModeLevelGameLayer<ModeBase>::smallBreederFishGrowUpToMiddleStatus() {
    purchase(LevelEvent::BreederGrownToMedium, [&] { ModeBase::smallBreederFishGrowUpToMiddleStatus(); });
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::smallGubiFishGrowUpToMiddleStatus() {
    ModeBase::smallGubiFishGrowUpToMiddleStatus();
    // An empty list means the row has no rule, and the marker is then left alone. Otherwise the
    // marker makes this a one-time reveal.
    if (level_.firstMediumGuppy.empty() || this->levelMarker1)
        return;
    this->levelMarker1 = true;
    revealAll(level_.firstMediumGuppy);
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::smallGubiFishGrowUpToLargeStatus() {
    ModeBase::smallGubiFishGrowUpToLargeStatus();
    if (level_.firstLargeGuppy.empty() || this->levelMarker2)
        return;
    this->levelMarker2 = true;
    revealAll(level_.firstLargeGuppy);
}

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::petBlipSendSonarInfoToTopMenuPanel() {
    ModeBase::petBlipSendSonarInfoToTopMenuPanel();
    // Marking the row's events as done keeps a later first purchase from repeating its reveal.
    // Time-trial rows list no flags, so their one-time events can still reveal after a sonar.
    for (RevealFlag flag : level_.sonarFlags)
        *flagOf(flag) = true;
    revealAll(level_.sonar);
}

// ---- Monsters

template <class ModeBase> void ModeLevelGameLayer<ModeBase>::showMonsterWillComingWarnning() {
    // The draw is made anew at each announcement and must be registered before the base method
    // runs, which announces what is in the map. An empty draw adds nothing.
    for (MonsterType type : level_.monsters())
        this->monsterWatch().addMonsterTypeToWillComeOutMap(type);
    ModeBase::showMonsterWillComingWarnning();
}

// The member definitions live in this file and the header declares these instantiations extern, so
// another mode base needs a line in both places or the link fails.
template class ModeLevelGameLayer<TimeTrialBaseGameLayer>;
template class ModeLevelGameLayer<ChallengeGameBaseLayer>;
