#pragma once
// The sandbox tank's bar along the top: the shell balance, the round menu button and six items
// (store, fish, pets, tank, feed, back). It only draws and reports; the tank does what each asks.

#include "game/creatures/delegates/VTTopMenuPanelDelegate.h"
#include "game/foundation/BaseSprite.h"

#include <array>

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

class VTTopMenuPanel : public BaseSprite {
  public:
    enum Item { ItemStore, ItemFish, ItemPet, ItemTank, ItemFeed, ItemBack, kItemCount };

    static VTTopMenuPanel* create();
    bool init() override;

    void setDelegate(VTTopMenuPanelDelegate* d) { delegate_ = d; }
    VTTopMenuPanelDelegate* getDelegate() const { return delegate_; }

    // The balance, "%ld" of the saved shells.
    void updateShellCntLabelString();
    engine::Label* getShellCountLabel() const { return shellLabel_; }

    // Each builds its item once; a second call does nothing.
    void showStoreItem() { showItem(ItemStore); }
    void showFishItem() { showItem(ItemFish); }
    void showPetItem() { showItem(ItemPet); }
    void showTankItem() { showItem(ItemTank); }
    void showFeedItem() { showItem(ItemFeed); }
    void showBackItem() { showItem(ItemBack); }

    engine::Menu* getItemMenu(Item item) const { return items_[item].menu; }
    engine::Label* getItemLabel(Item item) const { return items_[item].label; }
    engine::Menu* getMenuButtonMenu() const { return menuButton_; }

    void itemPressed(Item item);
    void menuButtonPressed();

  private:
    struct SubItem {
        engine::Menu* menu = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Label* label = nullptr;
    };
    void showItem(Item item);

    VTTopMenuPanelDelegate* delegate_ = nullptr;
    engine::Label* shellLabel_ = nullptr;
    engine::Menu* menuButton_ = nullptr;
    std::array<SubItem, kItemCount> items_{};
};
