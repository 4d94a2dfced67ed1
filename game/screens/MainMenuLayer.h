#pragma once
// MainMenuLayer: the first screen after start-up and where every way back to the menu ends. Four mode
// buttons (adventure, time trial, challenge, sandbox), options and help, the adventure's progress under
// its title and the shell balance under the sandbox button, bubbles rising every 19 s and the menu tune.
// The adventure button opens the screen that the resume record "LastStageInfo" names.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <string>

namespace engine {
class Label;
class MenuItem;
class Sprite;
} // namespace engine

class SpriteWithHue;

class MainMenuLayer : public engine::Layer {
  public:
    static constexpr float kBubbleInterval = 19;
    static constexpr float kFirstBubbleDelay = 4;
    static constexpr const char* kBubbleTimerKey = "showBubblesRandom";

    // A new scene holding a new main menu layer.
    static engine::Scene* createScene();
    static MainMenuLayer* create();
    bool init() override;

    // The raw progress text: the current tank, or the ordinal of the final boss fight.
    static std::string getWhichTankInfoString();
    // What shows under the adventure title: "TANK" taken out, the "tank" text before a level; empty
    // when nothing was played.
    static std::string progressText();
    float getRandomX() const;
    void showBubblesAt(engine::Vec2 origin, int count);
    void showBubblesRandom(float dt);

    void enterAdventureModeGame(engine::Ref* sender);
    void enterTimeTrialModeGame(engine::Ref* sender);
    void enterChallengeModeGame(engine::Ref* sender);
    void enterVirtualTankModeGame(engine::Ref* sender);
    void settingBtnPress(engine::Ref* sender);
    void helpBtnPress(engine::Ref* sender);

    engine::MenuItem* getAdventureButton() const { return adventureItem_; }
    engine::MenuItem* getTimeTrialButton() const { return timeTrialItem_; }
    engine::MenuItem* getChallengeButton() const { return challengeItem_; }
    engine::MenuItem* getVirtualTankButton() const { return virtualTankItem_; }
    engine::MenuItem* getOptionsButton() const { return optionsItem_; }
    engine::MenuItem* getHelpButton() const { return helpItem_; }
    engine::Label* getAdventureTitle() const { return adventureTitle_; }
    engine::Label* getProgressLabel() const { return progressLabel_; }
    engine::Label* getShellsLabel() const { return shellsLabel_; }
    // Whether this run of the program has shown the smoke (the first menu only).
    static bool hasShownSmoke();

  private:
    void createAdventureGameModeMenu();
    void createTimeTrialGameModeMenu();
    void createChallengeGameModeMenu();
    void craeteVirtualTankGameModeMenu();
    engine::MenuItem* modeButton(const char* normal, const char* pressed, engine::Vec2 centre,
                                 void (MainMenuLayer::*handler)(engine::Ref*));
    engine::Label* modeLabel(const std::string& text, float size);
    // Opens a screen from the registry through a fade, or says in one line that it is not built.
    void openScene(const std::string& name, const std::vector<std::string>& args, float fade);
    void showNotYetMessage(const std::string& key);

    engine::Size visibleSize_;
    engine::Sprite* background_ = nullptr; // children
    SpriteWithHue* board_ = nullptr;
    engine::MenuItem* adventureItem_ = nullptr;
    engine::MenuItem* timeTrialItem_ = nullptr;
    engine::MenuItem* challengeItem_ = nullptr;
    engine::MenuItem* virtualTankItem_ = nullptr;
    engine::MenuItem* optionsItem_ = nullptr;
    engine::MenuItem* helpItem_ = nullptr;
    engine::Label* adventureTitle_ = nullptr;
    engine::Label* progressLabel_ = nullptr;
    engine::Label* shellsLabel_ = nullptr;
};
