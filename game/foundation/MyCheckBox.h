#pragma once
// MyCheckBox: a two-state box with a caption, used by the options screen. Its state is which of its two
// faces shows (tag 0 the unticked face, tag 1 the ticked one); the caption sits to their right ("@#" in
// it breaks the line). The screen wraps the node in a touchable menu item and calls click() on a tap.

#include "engine/scene/Sprite.h"

#include <string>

class MyCheckBox : public engine::Sprite {
  public:
    static constexpr int kUntickedTag = 0;
    static constexpr int kTickedTag = 1;

    static MyCheckBox* create(const std::string& untickedFrame, const std::string& tickedFrame,
                              const std::string& caption, bool ticked);
    bool init(const std::string& untickedFrame, const std::string& tickedFrame, const std::string& caption,
              bool ticked);

    // True (ticked) while the unticked face is hidden.
    bool getStatus() const;
    // Swaps the faces; returns the new state.
    bool click();
};
