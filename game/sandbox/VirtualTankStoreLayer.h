#pragma once
// The sandbox store: eight slots, each offering one thing for the day (slots A to F fish, the upgrade
// slot the next tank upgrade, then the named fish Cookie, then random fish, the backdrop slot a
// backdrop not owned, then random fish), the shell balance, the introduction box of the selected
// offer, back and buy. The day's shelf and its sold marks are kept in the store's day record; buying
// takes the shells, writes the fish's record (named in the naming dialog) or the upgrade's flags, and
// marks the slot sold, all in one commit.
//
// Building, selection and leaving are in VirtualTankStoreLayer.cpp, the shelf (offers shown,
// restored and saved) in VirtualTankStoreShelf.cpp, buying in VirtualTankStoreBuying.cpp.

#include "game/sandbox/VTStoreRecord.h"

#include "engine/scene/Layer.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
} // namespace engine
class SmallInfoDialogLayer;
class SpriteWithHue;
class VTFishNameInputLayer;
class VTSlotBgItem;

class VirtualTankStoreLayer : public engine::Layer {
  public:
    static constexpr float kBackFade = 0.25f;
    static constexpr int kSmallCapacity = 10;
    static constexpr int kBubbulatorCapacity = 20;
    static constexpr int kNameDialogZ = 5;
    static constexpr int kDialogZ = 2;
    static constexpr int kShortageDialogZ = 10;

    static engine::Scene* createScene();
    static VirtualTankStoreLayer* create();
    bool init() override;

    // ---- Slots (tags 0 to 7: A, B, C, D, E, F, upgrade, backdrop)
    struct SlotParts {
        VTSlotBgItem* frame = nullptr;
        engine::Menu* menu = nullptr;
        engine::MenuItemSprite* item = nullptr;
        engine::Sprite* shell = nullptr;
        engine::Label* price = nullptr;
        engine::Sprite* offer = nullptr; // a SpriteWithHue but for A, B and E
    };
    const SlotParts& slot(storerecord::Slot s) const { return slots_[s]; }
    // Whether the slot is sold: its offer hidden.
    bool isSold(storerecord::Slot s) const;

    void slotPressed(storerecord::Slot s);
    void itemBtnBaseCallback(storerecord::Slot s);
    void showIntro(const std::string& text);
    void hideIntro();
    static engine::Label* createMoneyLabel(const std::string& text, const engine::Color4B& colour);
    static void setLabelOnSoldState(engine::Label* label);
    void updateTotalShellLabelWithSubtractShells(long shells);
    // Bought fish in the four record lists: full records of a category other than 0, kept-aside ones too.
    static int getTotalBoughtFishesCount();
    void backBtnPress(engine::Ref* sender);

    // ---- The shelf
    void initAllSlotFishesOrItems();
    void saveStoreSlotConfigData();
    std::string storeRecordText() const;
    void showASlotFish(const std::string& part);
    void showBSlotFish(const std::string& part);
    void showCSlotFish(const std::string& part);
    void showDSlotFish(const std::string& part);
    void showESlotFish(const std::string& part);
    void showFSlotFish(const std::string& part);
    void showUpgradeSlotItem(const std::string& part);
    void showBackdropSlotItem(const std::string& part);
    // What the slot's introduction box says.
    std::string introKeyOf(storerecord::Slot s) const;

    // ---- Buying
    void buyBtnPress(engine::Ref* sender);
    void showFishNameInputDialog(int price);
    // The naming dialog's OK: pays, writes the fish and marks its slot sold.
    void fishDidName(const std::string& name, int price);
    void confirmUpgrade(int price);
    void confirmBackdrop(int price);
    // The number the label starts with (0 for none: a sold slot).
    static int priceOnLabel(const engine::Label* label);
    // The name the dialog is pre-filled with for the selected slot.
    std::string preFilledName() const;

    // ---- State
    engine::Menu* getBuyMenu() const { return buyMenu_; }
    engine::MenuItemSprite* getBuyItem() const { return buyItem_; }
    engine::Menu* getBackMenu() const { return backMenu_; }
    engine::Label* getShellLabel() const { return shellLabel_; }
    engine::Sprite* getIntroBox() const { return intro_; }
    engine::Label* getIntroLabel() const { return introLabel_; }
    SpriteWithHue* getBackdropBorder() const { return backdropBorder_; }
    VTSlotBgItem* getSelectedItem() const { return selected_; }
    VTFishNameInputLayer* getNameDialog() const { return nameDialog_; }
    SmallInfoDialogLayer* getDialog() const { return dialog_; }
    int getDayIndex() const { return dayIndex_; }
    int getCapacity() const { return capacity_; }
    int getGubiColor() const { return gubiColor_; }
    int getCarnivoreColor() const { return carnivoreColor_; }
    int getKindE() const { return kindE_; }
    const SlotFItemStruct& getItemF() const { return itemF_; }
    int getUpgradeType() const { return upgradeType_; }
    const SlotFItemStruct& getUpgradeItem() const { return upgradeItem_; }
    int getBackdropType() const { return backdropType_; }
    int getBackdrop() const { return backdrop_; }
    const SlotFItemStruct& getBackdropItem() const { return backdropItem_; }

  private:
    void initAllSlotBgItemsAndLabels();
    void addSlot(storerecord::Slot s, const std::string& frameBase, engine::Vec2 frameAt,
                 engine::Vec2 shellAt);
    // Makes the slot's offer sprite, at the frame's centre moved right by `dx`.
    void placeOffer(storerecord::Slot s, engine::Sprite* offer, float dx = 0);
    void setPrice(storerecord::Slot s, int price);
    void applySoldLook(storerecord::Slot s);
    void showRandomOffer(storerecord::Slot s, const SlotFItemStruct& item);
    // One-button box over the store; its button removes it.
    void showInfo(const std::string& titleKey, const std::string& text, int z);
    void closeDialog();
    void deselect();
    // After a purchase: the slot's look turned sold.
    void markBought(storerecord::Slot s);

    void fishAtSlotADidBuy(const std::string& name, int price);
    void fishAtSlotBDidBuy(const std::string& name, int price);
    void fishAtSlotCDidBuy(const std::string& name, int colour, int price);
    void fishAtSlotDDidBuy(const std::string& name, int colour, int price);
    void fishAtSlotEDidBuy(const std::string& name, int kind, int price);
    void fishAtSlotFDidBuy(const std::string& name, const SlotFItemStruct& item, int price);
    void fishAtUpgradeSlotOrBackdropSlotDidBuy(const SlotFItemStruct& item, const std::string& name,
                                               int price);
    void itemThatNotFishAtUpgradeSlotDidBuy();
    void itemThatNotFishAtBackdropDidBuy();

    std::array<SlotParts, storerecord::kSlotCount> slots_{};
    engine::Size visibleSize_;
    engine::Menu* buyMenu_ = nullptr;
    engine::MenuItemSprite* buyItem_ = nullptr;
    engine::Menu* backMenu_ = nullptr;
    engine::Label* shellLabel_ = nullptr;
    engine::Sprite* intro_ = nullptr;
    engine::Label* introLabel_ = nullptr;
    SpriteWithHue* backdropBorder_ = nullptr;
    VTSlotBgItem* selected_ = nullptr;
    VTFishNameInputLayer* nameDialog_ = nullptr;
    SmallInfoDialogLayer* dialog_ = nullptr;
    bool leaving_ = false;

    int dayIndex_ = 0;
    int capacity_ = kSmallCapacity;
    int gubiColor_ = 0;
    int carnivoreColor_ = 0;
    int kindE_ = 2;
    SlotFItemStruct itemF_;
    int upgradeType_ = 0;
    SlotFItemStruct upgradeItem_;
    int backdropType_ = 0;
    int backdrop_ = 0;
    SlotFItemStruct backdropItem_;
};
