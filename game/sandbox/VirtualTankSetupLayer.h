#pragma once
// The sandbox tank's set-up screen: on the left the owned backdrops, leafed through with previous and
// next (the one shown is at once the one in use) and sold back for 10000 shells while more than one is
// owned; on the right five check boxes of the tank's display options, the bubbulator's and the
// attractor's only once bought. Every change is saved at once; back builds a new sandbox tank.

#include "engine/scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Menu;
class MenuItemSprite;
class Scene;
} // namespace engine
class MyCheckBox;
class SmallInfoDialogLayer;
class SpriteWithHue;

class VirtualTankSetupLayer : public engine::Layer {
  public:
    static constexpr float kBackFade = 0.25f;
    static constexpr long kSalePrice = 10000;

    enum Option {
        ShowFishNames,
        ShowBubbulator,
        EnableAlienAttractor,
        AllowShellDrops,
        AlwaysShowHungry,
        kOptionCount
    };

    static engine::Scene* createScene();
    static VirtualTankSetupLayer* create();
    bool init() override;

    void setBackdropTextureByIndex(int position);
    void sellBackdropAtIndex(int position);
    void backdropPreBtnDidPress(engine::Ref* sender);
    void backdropNextBtnDidPress(engine::Ref* sender);
    void backdropSellBtnDidPress(engine::Ref* sender);
    void returnToBackBtnDidPress(engine::Ref* sender);
    void optionPressed(Option option);

    SpriteWithHue* getThumbnail() const { return thumbnail_; }
    const std::vector<std::string>& getOwnedList() const { return owned_; }
    int getPosition() const { return position_; }
    engine::Menu* getBackdropMenu() const { return backdropMenu_; }
    engine::Menu* getOptionMenu() const { return optionMenu_; }
    engine::Menu* getBackMenu() const { return backMenu_; }
    MyCheckBox* getCheckBox(Option option) const { return boxes_[option]; }
    SmallInfoDialogLayer* getDialog() const { return dialog_; }

  private:
    void initBackdropSetupUI();
    void initConfigCheckboxs();
    // One-button box; its button removes it.
    void showInfo(const std::string& titleKey, const std::string& textKey);
    void closeDialog();
    // Owned backdrops counted as distinct values.
    std::size_t ownedCount() const;

    SpriteWithHue* thumbnail_ = nullptr;
    engine::Size visibleSize_;
    std::vector<std::string> owned_;
    int position_ = 0;
    engine::Menu* backdropMenu_ = nullptr;
    engine::Menu* optionMenu_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
    std::array<MyCheckBox*, kOptionCount> boxes_{};
    SmallInfoDialogLayer* dialog_ = nullptr;
    bool leaving_ = false;
};
