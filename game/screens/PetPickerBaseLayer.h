#pragma once
// PetPickerBaseLayer: the screen where the player picks which hatched pets swim in the next tank. One
// fixed cell per pet (the hatched list decides which cells exist), a pick limit (3; 4 with the four-pet
// purchase; 7 in the sandbox with the seven-pet purchase), an intro box with the last pet picked, a tip
// while fewer than the limit are picked, a menu button and a continue button whose saving and leaving
// the subclass decides.

#include "game/foundation/PetPickerItemSprite.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Scene;
} // namespace engine

class SpriteWithHue;

class PetPickerBaseLayer : public engine::Layer {
  public:
    static constexpr float kBackgroundHue = 2.7546866f;

    virtual bool init(bool isVirtualTank);
    // The click; subclasses run it first, then save and leave.
    virtual void continueBtnPress(engine::Ref* sender);
    // The pets picked when the screen opens; none here.
    virtual std::vector<std::string> getPreSelectedPetVec();

    void topRightMenuBtnPress(engine::Ref* sender);
    void petItemDidPress(engine::Ref* sender);
    // The centre of a pet's cell by the device class; (0, 0) for a name that has none.
    engine::Vec2 getPetCorrentPosition(const std::string& name) const;
    static std::string getPetIntroduceDetailInfoByName(const std::string& name);

    unsigned getPickLimit() const { return pickLimit_; }
    const std::vector<std::string>& getPickedNames() const { return picked_; }
    const std::vector<PetPickerItemSprite*>& getItems() const { return items_; }
    // The menu item whose look is the pet's cell; null when the pet has no cell.
    engine::MenuItem* getItemButton(const std::string& name) const;
    engine::MenuItem* getContinueButton() const { return continueItem_; }
    engine::Label* getCountTipLabel() const { return countTip_; }
    engine::Label* getDetailLabel() const { return detailLabel_; }
    engine::Sprite* getIntroPetSprite() const { return introPet_; }
    engine::Menu* getTopRightMenu() const { return topRightMenu_; }
    // The picked names joined by "|".
    std::string pickedListText() const;

  protected:
    void addItem(engine::Vec2 position, const std::string& name);
    void showNumberPickedTipLable();
    void hideNumberPickedTipLabel();
    void showPetSpriteInIntroBoxAndPetNameLabel(const std::string& name);
    void hidePetSpriteInIntroBoxAndPetNameLabel();
    void showPetDetailIntroInfoLabel(const std::string& text);
    void hidePetDetailIntroInfoLabel();
    // Runs at the end of the subclass's own set-up: the pre-selected pets.
    void applyPreSelection();

    engine::Menu* topRightMenu_ = nullptr;
    bool isVirtualTank_ = false;
    unsigned pickLimit_ = 3;
    engine::Size visibleSize_;
    std::string stageKey_;
    engine::Label* countTip_ = nullptr;
    engine::Sprite* introPet_ = nullptr;
    engine::Label* petNameLabel_ = nullptr;
    engine::Label* detailLabel_ = nullptr;
    engine::Label* longPressTip_ = nullptr;
    std::vector<std::string> picked_;
    SpriteWithHue* background_ = nullptr;
    std::vector<PetPickerItemSprite*> items_;
    std::vector<engine::MenuItem*> itemButtons_;
    engine::MenuItem* continueItem_ = nullptr;
};

// The three mode pickers: continue saves the picked list under the mode's key and enters the tank (at
// once with the limit reached, else after a yes to the "select more" question).
class ModePetPickerLayer : public PetPickerBaseLayer {
  public:
    void continueBtnPress(engine::Ref* sender) override;
    const std::string& getTank() const { return tank_; }
    // Replaces the picker by the tank's scene; a tank outside the mode's list does nothing.
    void enterTank();

  protected:
    bool initFor(const std::string& tank);
    virtual void savePicked(const std::string& list) = 0;
    virtual std::string tankScene() const = 0;
    virtual float fade() const = 0;

    std::string tank_;
};

class AdventurePetPickerLayer : public ModePetPickerLayer {
  public:
    static engine::Scene* createScene(const std::string& stage);
    static AdventurePetPickerLayer* create(const std::string& stage);
    bool init(const std::string& stage);
    void enterNextTank() { enterTank(); }

  protected:
    void savePicked(const std::string& list) override;
    std::string tankScene() const override;
    float fade() const override { return 0.3f; }
};

class TimeTrialPetPickerLayer : public ModePetPickerLayer {
  public:
    static engine::Scene* createScene(const std::string& tank);
    static TimeTrialPetPickerLayer* create(const std::string& tank);
    bool init(const std::string& tank);

  protected:
    void savePicked(const std::string& list) override;
    std::string tankScene() const override;
    float fade() const override { return 0.4f; }
};

class ChallengeModePetPickerLayer : public ModePetPickerLayer {
  public:
    static engine::Scene* createScene(const std::string& tank);
    static ChallengeModePetPickerLayer* create(const std::string& tank);
    bool init(const std::string& tank);

  protected:
    void savePicked(const std::string& list) override;
    std::string tankScene() const override;
    float fade() const override { return 0.35f; }
};
