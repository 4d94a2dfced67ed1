#pragma once
// TankPickerBaseLayer: the screen of the four tank cards of a mode (the time trial or the challenge):
// title, subtitle, menu button and the cards, the first always open and the others by the mode's
// progress flags, read once when the screen is built. An open card starts a fresh run of its tank through
// the mode's pet picker. TimeTrialTankPickLayer and ChallengeModeTankPickerLayer are its two modes.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "game/foundation/GameTypes.h"
#include "game/screens/TTTankPickerSpriteDelegate.h"

#include <string>

namespace engine {
class Label;
class MenuItemSprite;
} // namespace engine

class TTTankPickerSprite;

class TankPickerBaseLayer : public engine::Layer, public TTTankPickerSpriteDelegate {
  public:
    static constexpr const char* kTanks[4] = {"TANK1", "TANK2", "TANK3", "TANK4"};

    bool init() override;
    GameType getMode() const { return mode_; }
    // The card of a tank, found among the children; null for another name.
    TTTankPickerSprite* getCard(const std::string& tank) const;
    engine::MenuItemSprite* getMenuButton() const { return menuButton_; }
    engine::Label* getTitleLabel() const { return title_; }
    engine::Label* getSubtitleLabel() const { return subtitle_; }

  protected:
    explicit TankPickerBaseLayer(GameType mode) : mode_(mode) {}
    // Whether the mode's card of tank 2, 3 or 4 is open.
    virtual bool isTankOpen(int tank) const = 0;
    virtual void menuBtnDidPress(engine::Ref* sender) = 0;
    // The pet picker of the mode for a tank, after a 0.35 s fade.
    void openPetPicker(const char* picker, const std::string& tank);
    static void openMainMenu();

    engine::Size visibleSize_;

  private:
    GameType mode_;
    engine::Label* title_ = nullptr; // children
    engine::Label* subtitle_ = nullptr;
    engine::MenuItemSprite* menuButton_ = nullptr;
};
