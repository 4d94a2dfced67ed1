#pragma once
// The frame of one store slot: a normal and a selected picture, one shown at a time, and whether the
// slot is selected. It has no picture of its own; its size is the normal picture's.

#include "engine/scene/Sprite.h"

#include <string>

class VTSlotBgItem : public engine::Sprite {
  public:
    static VTSlotBgItem* create(const std::string& normalFrame, const std::string& selectedFrame,
                                bool selected);
    bool init(const std::string& normalFrame, const std::string& selectedFrame, bool selected);

    // Inverts the selection and shows the matching picture.
    void click();
    bool isSelected() const { return selected_; }
    engine::Sprite* getNormalImage() const { return normal_; }
    engine::Sprite* getSelectedImage() const { return selectedImage_; }

  private:
    void showState();

    bool selected_ = false;
    engine::Sprite* normal_ = nullptr; // children
    engine::Sprite* selectedImage_ = nullptr;
};
