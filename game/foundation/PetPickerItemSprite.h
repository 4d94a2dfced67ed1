#pragma once
// PetPickerItemSprite: one two-state cell of a picker grid, a normal and a selected background with the
// name of what it stands for. The pet pickers' cells and the sandbox's fish tiles.

#include "engine/scene/Sprite.h"

#include <string>

class SpriteWithHue;

class PetPickerItemSprite : public engine::Sprite {
  public:
    static constexpr float kNormalHue = 5.2027164f;

    static PetPickerItemSprite* create(const std::string& normalBg, const std::string& selectedBg,
                                       const std::string& petName, bool selected);
    virtual bool init(const std::string& normalBg, const std::string& selectedBg, const std::string& petName,
                      bool selected);

    const std::string& getPetName() const { return petName_; }
    bool isSelected() const { return selected_; }
    // Flips the state and its look; the new state.
    bool click();
    // The look only; the state stays.
    void setOnSelectedState();
    void setOnUnSelectedState();

  private:
    bool selected_ = false;
    std::string petName_;
    SpriteWithHue* normalBg_ = nullptr; // children
    SpriteWithHue* selectedBg_ = nullptr;
};
