#pragma once
// What a tank card of the tank pickers reports to its picker.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include <string>

class TTTankPickerSpriteDelegate {
  public:
    // The card was pressed.
    virtual void tankBtnDidPress(const std::string& /*tankKey*/) {}

  protected:
    ~TTTankPickerSpriteDelegate() = default;
};
