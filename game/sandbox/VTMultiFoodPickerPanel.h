#pragma once
// The strip that slides down from under the sandbox tank's top bar when the fish need more than one
// kind of food: one button per kind (tagged with its VTFishNeedFoodType) and a close button. It only
// draws and reports; the tank shows, hides and answers it.

#include "game/creatures/delegates/VTMultiFoodPickerPanelDelegate.h"
#include "game/foundation/BaseSprite.h"
#include "game/foundation/GameTypes.h"

#include <vector>

namespace engine {
class Menu;
class Node;
} // namespace engine

class VTMultiFoodPickerPanel : public BaseSprite {
  public:
    static constexpr float kButtonWidth = 47;
    static constexpr float kButtonHeight = 40;
    static constexpr float kButtonGap = 20;
    static constexpr float kBackgroundHue = 3.15764f;

    // The strip for `types` (kinds 1 to 8, in their order); null when it cannot be built.
    static VTMultiFoodPickerPanel* create(const std::vector<VTFishNeedFoodType>& types);
    bool init(const std::vector<VTFishNeedFoodType>& types);

    void setDelegate(VTMultiFoodPickerPanelDelegate* d) { delegate_ = d; }
    VTMultiFoodPickerPanelDelegate* getDelegate() const { return delegate_; }

    // The node holding the kinds' buttons (each in a menu of its own, the menu tagged with the kind).
    engine::Node* getButtonRow() const { return row_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }

    void foodButtonPressed(int type);
    void closeButtonPressed();

  private:
    VTMultiFoodPickerPanelDelegate* delegate_ = nullptr;
    engine::Node* row_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
};
