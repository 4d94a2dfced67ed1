#pragma once
// What the shapeshift picker reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include <string>

class PrestoChangePickerSpriteDelegate {
  public:
    // A pet was chosen by its name constant.
    virtual void PrestoChangePickerSpriteDidSelectedThePet(const std::string& /*petName*/) {}
    // The picker was cancelled.
    virtual void predoChangePickerSpriteDidCancel() {}

  protected:
    ~PrestoChangePickerSpriteDelegate() = default;
};
