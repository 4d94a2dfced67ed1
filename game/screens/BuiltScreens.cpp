/*
 * Fills a scene registry with one factory per screen or level name, so a caller can open a screen
 * knowing just its name and a list of string arguments. Each factory unpacks its positional
 * arguments through the small helpers below, which turn a missing argument into an empty string,
 * zero or no bonus. Fixed screens are added first, then the mode levels and adventure levels from
 * their configuration tables. Since a later entry replaces an earlier one of the same name, a
 * level whose class name equals a screen's name would take its place.
 */
#include "game/screens/BuiltScreens.h"

#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/AdventureLevels.h"
#include "game/modes/BonusRoundGameLayer.h"
#include "game/modes/FinalBossGameLayer.h"
#include "game/modes/ModeLevelGameLayer.h"
#include "game/modes/ModeLevels.h"
#include "game/modes/TimeTrialGameTimeUpDialogLayer.h"
#include "game/sandbox/VTPurchasedFishesConfigLayer.h"
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/sandbox/VirtualTankSetupLayer.h"
#include "game/sandbox/VirtualTankStoreLayer.h"
#include "game/screens/AdventurePetPickerLayer.h"
#include "game/screens/BonusResultLayer.h"
#include "game/screens/ChallengeModeTankPickerLayer.h"
#include "game/screens/GuideLayer.h"
#include "game/screens/HatchPetLayer.h"
#include "game/screens/MainMenuLayer.h"
#include "game/screens/TheBasicsHelpLayer.h"
#include "game/screens/ThePetsHelpLayer.h"
#include "game/screens/TheUpgradesHelpLayer.h"
#include "game/screens/TimeTrialTankPickLayer.h"
#include "game/screens/VirtualTankPetPickerLayer.h"

#include <cstdlib>

namespace scenes {

namespace {

// Checks the index first, so a screen opened with too few arguments gets an empty string instead
// of an out-of-range read.
std::string argOrEmpty(const Args& args, size_t i) {
    return i < args.size() ? args[i] : std::string();
}

// Reads the leading decimal digits: "12" gives 12, "12x" also gives 12, and text without a leading
// number gives 0, the same as a missing argument.
long numberArg(const Args& args, size_t i) {
    return i < args.size() ? std::strtol(args[i].c_str(), nullptr, 10) : 0;
}

// An item of the bonus ladder; anything else reads as none.
BonusPetType bonusArg(const Args& args, size_t i) {
    long v = numberArg(args, i);
    // The range is tested on the plain number before the cast, with both ends allowed. A missing
    // argument arrives here as 0 and passes through the same test.
    return v >= BonusPetNone && v <= BonusAllOwned ? BonusPetType(v) : BonusPetNone;
}

} // namespace

void registerBuiltScreens(SceneRegistry& registry) {
    registry.add(kMainMenu, [](const Args&) { return MainMenuLayer::createScene(); });
    registry.add(kHatchPet, [](const Args& a) { return HatchPetLayer::createScene(argOrEmpty(a, 0)); });
    registry.add(kAdventurePetPicker,
                 [](const Args& a) { return AdventurePetPickerLayer::createScene(argOrEmpty(a, 0)); });
    registry.add(kTimeTrialPetPicker,
                 [](const Args& a) { return TimeTrialPetPickerLayer::createScene(argOrEmpty(a, 0)); });
    registry.add(kChallengePetPicker,
                 [](const Args& a) { return ChallengeModePetPickerLayer::createScene(argOrEmpty(a, 0)); });
    registry.add(kBonusRound,
                 [](const Args& a) { return BonusRoundGameLayer::createScene(argOrEmpty(a, 0)); });
    registry.add(kFinalBoss, [](const Args&) { return FinalBossGameLayer::createScene(); });
    registry.add(kVirtualTank, [](const Args&) { return VirtualTankGameLayer::createScene(); });
    registry.add(kVirtualTankStore, [](const Args&) { return VirtualTankStoreLayer::createScene(); });
    registry.add(kVirtualTankSetup, [](const Args&) { return VirtualTankSetupLayer::createScene(); });
    registry.add(kVirtualTankPetPicker, [](const Args&) { return VirtualTankPetPickerLayer::createScene(); });
    registry.add(kVirtualTankOwnedFish,
                 [](const Args&) { return VTPurchasedFishesConfigLayer::createScene(); });
    // The seven arguments are matched by position alone, so whoever opens this screen must keep
    // this order: two numbers, a text, a flag where any non-zero number means true, the bonus
    // item, then two more numbers.
    registry.add(kBonusResult, [](const Args& a) {
        return BonusResultLayer::createScene(GameType(numberArg(a, 0)), int(numberArg(a, 1)),
                                             argOrEmpty(a, 2), numberArg(a, 3) != 0, bonusArg(a, 4),
                                             numberArg(a, 5), numberArg(a, 6));
    });
    registry.add(kBasicsHelp, [](const Args&) { return TheBasicsHelpLayer::createScene(); });
    registry.add(kUpgradesHelp, [](const Args&) { return TheUpgradesHelpLayer::createScene(); });
    registry.add(kPetsHelp, [](const Args&) { return ThePetsHelpLayer::createScene(); });
    registry.add(kGuide, [](const Args&) { return GuideLayer::createScene(); });
    registry.add(kTimeTrialTankPicker, [](const Args&) { return TimeTrialTankPickLayer::createScene(); });
    registry.add(kChallengeTankPicker,
                 [](const Args&) { return ChallengeModeTankPickerLayer::createScene(); });
    registry.add(kTimeTrialTimeUp, [](const Args& a) {
        return TimeTrialGameTimeUpDialogLayer::createSceneOverRunningScene(argOrEmpty(a, 0),
                                                                           argOrEmpty(a, 1));
    });
    for (const ModeLevelConfig& level : modeLevels()) {
        // Mode and stage are copied into locals and captured by value, because the factory runs
        // long after the loop variable is gone.
        GameType mode = level.mode;
        std::string stage = level.stage;
        // The class name is the key and the stage is fixed at registration, so arguments passed
        // when opening a level are ignored.
        registry.add(level.className,
                     [mode, stage](const Args&) { return createModeLevelScene(mode, stage); });
    }
    for (const AdventureLevelConfig& level : adventureLevels()) {
        std::string stage = level.stage;
        registry.add(level.className, [stage](const Args&) { return createAdventureLevelScene(stage); });
    }
}

} // namespace scenes
