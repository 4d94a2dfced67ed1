#pragma once
// TTTankPickerSprite: one tank card of the time-trial and challenge tank pickers: a frame with the
// tank's picture and its button. A closed card hides the picture, shows a tip saying how the tank opens
// and disables its button. A new card is open.

#include "game/foundation/GameTypes.h"
#include "game/foundation/SpriteWithHue.h"

#include <string>

namespace engine {
class Label;
class MenuItemSprite;
class Sprite;
} // namespace engine

class TTTankPickerSpriteDelegate;

class TTTankPickerSprite : public SpriteWithHue {
  public:
    // The card of a tank in a mode (1 time trial, 2 challenge); a tank other than "TANK2" to "TANK4"
    // takes the first tank's pictures and has no tip.
    static TTTankPickerSprite* createWithTankString(const std::string& tank, GameType mode);
    virtual bool init(const std::string& tank, GameType mode);

    void setDelegate(TTTankPickerSpriteDelegate* delegate) { delegate_ = delegate; }
    void setEnable(bool open);
    bool isEnable() const;
    // The button: tells the delegate the card's tank.
    void tankBtnPress(engine::Ref* sender);

    const std::string& getTank() const { return tank_; }
    engine::Sprite* getPreview() const { return preview_; }
    engine::MenuItemSprite* getButton() const { return button_; }
    engine::Label* getTipLabel() const { return tip_; }

  private:
    engine::Label* createTankDisableTipLabel(const std::string& text);

    TTTankPickerSpriteDelegate* delegate_ = nullptr;
    std::string tank_;
    engine::Sprite* preview_ = nullptr; // children
    engine::MenuItemSprite* button_ = nullptr;
    engine::Label* tip_ = nullptr;
};
