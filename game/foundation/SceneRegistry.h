#pragma once
// SceneRegistry: one table of the screens that can be opened by name, each a factory that takes the
// screen's arguments as texts. Screens that point at one another (the main menu's resume, the hatch
// screen's next step, the pickers, the hub's dialogs) go through it, so a screen that is not built yet
// is one missing entry: opening it gives null and one log line saying so. The registry starts empty:
// the built screens are added by registerBuiltScreens() (game/screens/BuiltScreens.cpp), which the
// program's entry calls once; a new screen adds its line there.

#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace scenes {

// The names, one per screen class.
inline constexpr const char* kMainMenu = "MainMenuLayer";
inline constexpr const char* kHatchPet = "HatchPetLayer";
inline constexpr const char* kAdventurePetPicker = "AdventurePetPickerLayer";
inline constexpr const char* kTimeTrialPetPicker = "TimeTrialPetPickerLayer";
inline constexpr const char* kChallengePetPicker = "ChallengeModePetPickerLayer";
inline constexpr const char* kBonusRound = "BonusRoundGameLayer";
inline constexpr const char* kBonusResult = "BonusResultLayer";
inline constexpr const char* kFinalBoss = "FinalBossGameLayer";
inline constexpr const char* kTimeTrialTankPicker = "TimeTrialTankPickLayer";
inline constexpr const char* kChallengeTankPicker = "ChallengeModeTankPickerLayer";
inline constexpr const char* kVirtualTank = "VirtualTankGameLayer";
inline constexpr const char* kVirtualTankPetPicker = "VirtualTankPetPickerLayer";
inline constexpr const char* kVirtualTankStore = "VirtualTankStoreLayer";
inline constexpr const char* kVirtualTankOwnedFish = "VTPurchasedFishesConfigLayer";
inline constexpr const char* kVirtualTankSetup = "VirtualTankSetupLayer";
inline constexpr const char* kBasicsHelp = "TheBasicsHelpLayer";
inline constexpr const char* kUpgradesHelp = "TheUpgradesHelpLayer";
inline constexpr const char* kPetsHelp = "ThePetsHelpLayer";
inline constexpr const char* kGuide = "GuideLayer";
inline constexpr const char* kTimeTrialTimeUp = "TimeTrialGameTimeUpDialogLayer";
// "TimeTrialTank1GameLayer" ... "TimeTrialTank4GameLayer" for "TANK1" ... "TANK4", and the same for the
// challenge tanks; empty for any other tank.
std::string timeTrialTankScene(const std::string& tank);
std::string challengeTankScene(const std::string& tank);

// A new scene holding `layer`; null when the layer is null (its creation failed).
engine::Scene* sceneWith(engine::Node* layer);

using Args = std::vector<std::string>;
using Factory = std::function<engine::Scene*(const Args& args)>;

class SceneRegistry {
  public:
    // The one registry; empty until the screens are registered.
    static SceneRegistry& instance();

    // Replaces an earlier factory of the name.
    void add(const std::string& name, Factory factory);
    void remove(const std::string& name);
    bool has(const std::string& name) const;
    // The screen's new scene; null, with one log line, when the screen is not built (or fails).
    engine::Scene* create(const std::string& name, const Args& args = {}) const;

  private:
    std::map<std::string, Factory> factories_;
};

// Shortcut for SceneRegistry::instance().create(name, args).
engine::Scene* createScene(const std::string& name, const Args& args = {});

} // namespace scenes
