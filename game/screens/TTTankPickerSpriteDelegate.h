#pragma once
// What a tank card tells its picker: its tank ("TANK1" to "TANK4") was pressed.

#include <string>

class TTTankPickerSpriteDelegate {
  public:
    virtual ~TTTankPickerSpriteDelegate() = default;
    virtual void tankBtnDidPress(const std::string& /*tank*/) {}
};
