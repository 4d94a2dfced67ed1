#pragma once
// The welcome dialog of the sandbox tank, shown on entry until the store has been opened once: a
// title, a subtitle, a guide row for the store and one for shells, and an OK button. While it is up it
// takes every touch; its OK tells the delegate and removes the dialog.

#include "game/creatures/delegates/VirtualTankWelcomeDialogLayerDelegate.h"

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class VirtualTankWelcomeDialogLayer : public engine::Layer {
  public:
    static VirtualTankWelcomeDialogLayer* create();
    bool init() override;

    void setDelegate(VirtualTankWelcomeDialogLayerDelegate* d) { delegate_ = d; }

    // One guide row in a box of `size`: the icon of `frameName`, its title under it and the detail text
    // beside it (both localised keys).
    static engine::Sprite* createGuideInfo(engine::Size size, const std::string& frameName,
                                           const std::string& titleKey, const std::string& detailKey);

    engine::Sprite* getBackground() const { return background_; }
    engine::Menu* getOkMenu() const { return okMenu_; }
    engine::Label* getTitle() const { return title_; }
    void okBtnPressed();

  private:
    VirtualTankWelcomeDialogLayerDelegate* delegate_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Menu* okMenu_ = nullptr;
};
