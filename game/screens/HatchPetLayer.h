#pragma once
// HatchPetLayer: the screen between two adventure levels. It breaks an egg, shows what came out with
// its title and description, records the adventure's progress (the resume record, the hatched-pet list,
// the current tank and the tank-cleared flags) and, once the egg animation has ended, its continue
// button leads to the next step of the adventure's road.

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Menu;
class Scene;
class Sprite;
} // namespace engine

class HatchPetLayer : public engine::Layer {
  public:
    static constexpr float kEggFrameDelay = 0.16f;
    static constexpr float kPetFrameDelay = 0.06f;

    static engine::Scene* createScene(const std::string& name);
    static HatchPetLayer* create(const std::string& name);
    bool init(const std::string& name);

    // The 21 names the screen knows: the 20 pets a hatch gives and "Monster_Boss".
    static bool isKnownHatchName(const std::string& name);
    // What a name leads to once continue is pressed: the SceneRegistry name and its argument (empty
    // when the name leads nowhere).
    struct NextStep {
        std::string scene;
        std::string arg;
        float fade = 0.3f;
    };
    static NextStep nextStepFor(const std::string& name);
    // The current tank saved for a hatched name ("" for none) and the tank number whose cleared flag it
    // sets (0 for none).
    static std::string currentTankAfter(const std::string& name);
    static int clearedTankAfter(const std::string& name);
    // Appends the name to "HatchedPetConfig" unless a plain search already finds it there.
    static void saveHatchedPetDataToLocal(const std::string& name);

    void eggBreakAnimated();
    void eggFrameBroken();
    void addPetSpriteAndAnimated(const std::string& animation, bool backAndForth);
    void showMonsterBossAnimate();
    void continueBtnDidPress(engine::Ref* sender);
    void topRightMenuBtnPress(engine::Ref* sender);

    bool isRevealed() const { return revealed_; }
    const std::string& getName() const { return name_; }
    engine::Menu* getContinueMenu() const { return continueMenu_; }
    engine::Label* getStatusLabel() const { return statusLabel_; }
    engine::Label* getPetTitleLabel() const { return petTitle_; }
    engine::Label* getPetDetailLabel() const { return petDetail_; }
    engine::Label* getAwardLabel() const { return awardLabel_; }
    engine::Sprite* getEgg() const { return egg_; }
    engine::Sprite* getPetSprite() const { return petSprite_; }

  private:
    void revealStep();
    void showPet(const std::string& name);

    std::string name_;
    engine::Size visibleSize_;
    bool revealed_ = false;
    engine::Sprite* egg_ = nullptr; // children
    engine::Sprite* petSprite_ = nullptr;
    engine::Label* petTitle_ = nullptr;
    engine::Label* petDetail_ = nullptr;
    engine::Label* awardLabel_ = nullptr;
    engine::Label* statusLabel_ = nullptr;
    engine::Menu* continueMenu_ = nullptr;
};
