#pragma once
// TopMenuPanel: the purchase bar along the top of a play tank and of the bonus round. It keeps the
// tank's money and shows it, the menu button, a not-enough-money warning and up to thirteen items, each
// a one-item menu with an icon and a price label. Items stay absent until a level shows them; the first
// show builds an item and fixes its price, egg pieces and weapon level (the guppy and food items take
// their prices again at every show). A press checks the money, charges it, advances the item's own
// level and only then tells the delegate. Challenge tanks raise every visible price every 5 s.
//
// Sections: creation and money, show/hide/reset, presses, challenge prices, saved record, pause (the
// challenge prices and the saved record in TopMenuPanelRecord.cpp).

#include "game/foundation/GameTypes.h"
#include "game/tank/records/TopMenuRecord.h"

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
class Touch;
} // namespace engine

class TopMenuPanelDelegate;

class TopMenuPanel : public engine::Node {
  public:
    static constexpr float kPriceLabelSize = 14.5f;
    static constexpr float kIconFrameDelay = 0.14f;
    static constexpr float kBackgroundHue = 3.15764f;
    static constexpr int kWarningBlinkTag = 7001;
    static constexpr const char* kHighlightScheduleKey = "HeightColorLabelSchedule";
    static constexpr engine::Color3B kRiseColor{239, 90, 19};
    static constexpr engine::Color3B kResetColor{150, 211, 161};
    static constexpr engine::Color3B kChallengeColor{250, 155, 110};

    static TopMenuPanel* create();
    bool init() override;

    void setDelegate(TopMenuPanelDelegate* d) { delegate = d; }
    TopMenuPanelDelegate* getDelegate() const { return delegate; }
    void setGameType(GameType type) { gameType = type; }
    GameType getGameType() const { return gameType; }

    // ---- Money.
    int getMoney() const { return money; }
    // Sets the money and its label without telling the delegate.
    void setBeginMoney(int value);
    // Adds delta (negative to charge), relabels, then tells the delegate. `steps` is not used. The money
    // stays within +-2000000000.
    void changeMoneyAnimatedBy(int delta, int steps = 0);
    // Buzzer, then the warning blinks 3 times in 0.5 s and hides.
    void binkWarningNotEnoughMoney();

    // ---- Item state.
    int getFoodType() const { return foodType; }
    int getFoodCountLevel() const { return foodCountLevel; }
    int getWeaponLevel() const { return weaponLevel; }
    int getWeaponNeedMoney() const { return weaponNeedMoney; }
    int getEggPieces() const { return eggPieces; }
    int getEggNeedMoney() const { return eggNeedMoney; }
    int getEggKind() const { return eggKind; }
    int getTimeTrialEggLevel() const { return timeTrialEggLevel; }
    int getTimeTrialEggMaxLevel() const { return timeTrialEggMaxLevel; }
    int getBuyBlueDrugNeedMoney() const { return BuyBlueDrugNeedMoney; }
    int getBuyGuppyCruncherNeedMoney() const { return BuyGuppyCruncherNeedMoney; }

    virtual int getBuyGubiFishNeedMoney() const { return BuyGubiFishNeedMoney; }
    virtual void setBuyGubiFishNeedMoney(int v) { BuyGubiFishNeedMoney = v; }
    virtual int getBuyGubiFishTheBeginNeedMoney() const { return BuyGubiFishTheBeginNeedMoney; }
    virtual void setBuyGubiFishTheBeginNeedMoney(int v) { BuyGubiFishTheBeginNeedMoney = v; }
    virtual int getUpdateFoodCountNeedMoney() const { return UpdateFoodCountNeedMoney; }
    virtual void setUpdateFoodCountNeedMoney(int v) { UpdateFoodCountNeedMoney = v; }
    virtual int getUpdateFoodTypeNeedMoney() const { return UpdateFoodTypeNeedMoney; }
    virtual void setUpdateFoodTypeNeedMoney(int v) { UpdateFoodTypeNeedMoney = v; }
    virtual int getUpdateFoodCountTheBeginNeedMoney() const { return UpdateFoodCountTheBeginNeedMoney; }
    virtual void setUpdateFoodCountTheBeginNeedMoney(int v) { UpdateFoodCountTheBeginNeedMoney = v; }
    virtual int getUpdateFoodTypeTheBeginNeedMoney() const { return UpdateFoodTypeTheBeginNeedMoney; }
    virtual void setUpdateFoodTypeTheBeginNeedMoney(int v) { UpdateFoodTypeTheBeginNeedMoney = v; }
    virtual int getUpdateEggTheBeginNeedMoney() const { return UpdateEggTheBeginNeedMoney; }
    virtual void setUpdateEggTheBeginNeedMoney(int v) { UpdateEggTheBeginNeedMoney = v; }
    virtual int getUpdateWeaponTheBeginNeedMoney() const { return UpdateWeaponTheBeginNeedMoney; }
    virtual void setUpdateWeaponTheBeginNeedMoney(int v) { UpdateWeaponTheBeginNeedMoney = v; }
    virtual int getBuyCarnivoreNeedMoney() const { return BuyCarnivoreNeedMoney; }
    virtual void setBuyCarnivoreNeedMoney(int v) { BuyCarnivoreNeedMoney = v; }
    virtual int getBuyCarnivoreTheBeginNeedMoney() const { return BuyCarnivoreTheBeginNeedMoney; }
    virtual void setBuyCarnivoreTheBeginNeedMoney(int v) { BuyCarnivoreTheBeginNeedMoney = v; }
    virtual int getBuyBlueDrugTheBeginNeedMoney() const { return BuyBlueDrugTheBeginNeedMoney; }
    virtual void setBuyBlueDrugTheBeginNeedMoney(int v) { BuyBlueDrugTheBeginNeedMoney = v; }
    virtual int getBuyGuppyCruncherTheBeginMoney() const { return BuyGuppyCruncherTheBeginMoney; }
    virtual void setBuyGuppyCruncherTheBeginMoney(int v) { BuyGuppyCruncherTheBeginMoney = v; }
    virtual int getBuyStarCatcherNeedMoney() const { return BuyStarCatcherNeedMoney; }
    virtual void setBuyStarCatcherNeedMoney(int v) { BuyStarCatcherNeedMoney = v; }
    virtual int getBuyStarCatcherTheBeginNeedMoney() const { return BuyStarCatcherTheBeginNeedMoney; }
    virtual void setBuyStarCatcherTheBeginNeedMoney(int v) { BuyStarCatcherTheBeginNeedMoney = v; }
    virtual int getBuyBeetleMuncherFishNeedMoney() const { return BuyBeetleMuncherFishNeedMoney; }
    virtual void setBuyBeetleMuncherFishNeedMoney(int v) { BuyBeetleMuncherFishNeedMoney = v; }
    virtual int getBuyBeetleMuncherFishTheBeginNeedMoney() const {
        return BuyBeetleMuncherFishTheBeginNeedMoney;
    }
    virtual void setBuyBeetleMuncherFishTheBeginNeedMoney(int v) {
        BuyBeetleMuncherFishTheBeginNeedMoney = v;
    }
    virtual int getBuyUltravoreFishNeedMoney() const { return BuyUltravoreFishNeedMoney; }
    virtual void setBuyUltravoreFishNeedMoney(int v) { BuyUltravoreFishNeedMoney = v; }
    virtual int getBuyUltravoreFishTheBeginNeedMoney() const { return BuyUltravoreFishTheBeginNeedMoney; }
    virtual void setBuyUltravoreFishTheBeginNeedMoney(int v) { BuyUltravoreFishTheBeginNeedMoney = v; }
    virtual int getBuyBreederFishNeedMoney() const { return BuyBreederFishNeedMoney; }
    virtual void setBuyBreederFishNeedMoney(int v) { BuyBreederFishNeedMoney = v; }
    virtual int getBuyBreederFishTheBeginNeedMoney() const { return BuyBreederFishTheBeginNeedMoney; }
    virtual void setBuyBreederFishTheBeginNeedMoney(int v) { BuyBreederFishTheBeginNeedMoney = v; }
    virtual bool getIsBlueDrugItemSelected() const { return isBlueDrugItemSelected; }
    virtual void setIsBlueDrugItemSelected(bool on) { isBlueDrugItemSelected = on; }

    // ---- Queries: the item exists and is shown.
    bool isGubiFishItemShowOut() const;
    bool isBreederFishItemShowOut() const;
    bool isUpdateFoodItemShowOut() const;
    bool isCarnivoreFishItemShowOut() const;
    bool isBlueDrugItemShowOut() const;
    bool isGuppyCruncherShouOut() const;
    bool isStarCatcherItemShowOut() const;
    bool isBeetleMuncherItemShouOut() const;
    bool isUltravoreFishItemShouOut() const;
    bool isWeaponItemShowOut() const;
    bool isEggItemShowOut() const;
    bool isTimeTrialEggItemShowOut() const;
    bool isAdventureModuleBossTankEggShowout() const;

    // ---- Show, hide and reset.
    void showGubiFish(int price);
    void showBreederFishItem(int price);
    void showFoodAndUploadFoodCntItem(int foodType, int countLevel, int countPrice, int typePrice);
    void showCarnivoreFishItem(int price);
    void showBlueDrugItem(int price);
    void showGuppyCruncherItem(int price);
    void showStarCatcherItem(int price);
    void showBeetleMuncherItem(int price);
    void showUltravoreFishItem(int price);
    void showWeapon(int price, int level);
    void showEgg(int price, int pieces);
    void showTimeTrialEgg(int level, int max);
    void showAdventureModuleBossTankEgg();
    void hideAdventureModuleBossTankEgg();
    // 100 x 2^level for level 0 to 19; 100 for any other level.
    static int timeTrialEggPrice(int level);
    // The price of the time-trial egg's next step.
    int getTimeTrialUpdateEggNeedMoney() const;
    // The time-trial egg reads "MAX" from its current level on (its button and picture hidden).
    void closeTimeTrialEgg();
    void configTimeTrialUpdateEggNeedMoneyLabelString();
    void hideEgg();
    void hideWeapon();
    void hideGubiFishItem();
    void hideFoodAndUploadFoodCntItem();
    void hideCarnivoreFishItem();
    void hideBeetleMuncherItem();
    void hideUltravoreFishItem();
    void hideBreederFishItem();
    void hideStarCatcherItem();
    void hideBlueDrugItem();
    void hideGuppyCruncherItem();
    void hideAllItems();
    void resetEggItem();
    void resetFoodAndUploadFoodCntItem();
    void resetWeaponItem();
    // The three resets, money 200 (saved for this GameType) and the blue drug deselected.
    void resetAllItems();
    // Game over: no item and no menu button answers.
    void disableAllMenu();

    // ---- Presses.
    void topMenuItemBtnPress(engine::Ref* sender);
    void menuBtnPress(engine::Ref* sender);
    // The press of an existing item by its tag, as a tap on it would (tests, scripted play).
    bool pressItemWithTag(int tag);

    // ---- Challenge prices.
    void increaseAllVisibleItemsPrice();
    // One rise: nothing when the label reads "MAX"; else the price becomes the label's number plus
    // the increment, is written back and the label joins `changed`.
    void increatePrice(engine::Label* label, int& price, int increment, std::vector<engine::Label*>& changed);
    void resetAllItemsPriceExceptEggItem();
    engine::Color3B getTextColor() const;

    // ---- Saved record.
    // Shows what a play-mode record holds (prices of the fish items fixed here). Prices read from a
    // record are kept within 0..100000000 and levels within their ranges.
    void restoreFromRecord(const records::TopMenuRecord& record, bool isTank4, bool isBossTank,
                           int hatchedPetCount);
    void restoreFromChallengeRecord(const records::ChallengeTopMenuRecord& record);
    // What the bar shows now, in the two record forms.
    records::TopMenuRecord makeRecord(bool isBossTank) const;
    records::ChallengeTopMenuRecord makeChallengeRecord() const;

    // ---- Pause: the bar and each of its direct children.
    void myPause();
    void myResume();

    // ---- Parts, for the hub and tests; null until the item exists.
    engine::Label* getPriceLabel(int tag) const;
    engine::MenuItem* getItemButton(int tag) const;
    engine::Node* getItemIcon(int tag) const;
    // The one-item menu of an item (its visibility is the item's).
    engine::Menu* getItemMenu(int tag) const;
    engine::Label* getMoneyLabel() const { return moneyLabel; }
    engine::Sprite* getWarningSprite() const { return warningSprite; }
    engine::MenuItem* getMenuButton() const { return menuButton; }
    engine::Sprite* getBossEggTip() const { return bossEggTip; }

  private:
    struct Item {
        engine::Menu* menu = nullptr;
        engine::MenuItem* button = nullptr;
        engine::Node* icon = nullptr;
        engine::Label* label = nullptr;
        bool exists() const { return menu != nullptr; }
        bool shown() const;
        void setShown(bool on);
        bool isMax() const;
    };
    enum Slot {
        SlotGuppy,
        SlotBreeder,
        SlotFoodType,
        SlotFoodCount,
        SlotCarnivore,
        SlotBlueDrug,
        SlotCruncher,
        SlotStarCatcher,
        SlotBeetleMuncher,
        SlotUltravore,
        SlotWeapon,
        SlotEgg,
        SlotBossEgg,
        SlotCount,
    };
    static int slotOfTag(int tag);

    bool onTouchBegan(engine::Touch* touch);
    // Builds the menu and price label of an item; the icon is placed at the button's centre.
    void buildItem(Slot slot, int tag, float x, float labelX, engine::Node* icon, const std::string& label,
                   bool lowButton = false);
    engine::Label* makePriceLabel(const std::string& text, float x);
    engine::Vec2 buttonCentre(Slot slot) const;
    // A sprite showing the first frame of an animation, playing it for ever.
    engine::Sprite* makeAnimatedIcon(const std::string& animation, float delay, float scale,
                                     bool backAndForth);
    void showFishItem(Slot slot, int tag, float x, float labelX, int& priceField, int price,
                      const std::string& animation, float delay, float scale, bool backAndForth,
                      float iconDy);
    void showSlot(Slot slot, bool on);
    void setFoodTypeIcon();
    void setWeaponIcon();
    void setEggIcon();
    void setPriceText(engine::Label* label, int price);
    void restoreLabelColors();

    TopMenuPanelDelegate* delegate = nullptr;
    GameType gameType = GameTypeAdventure;
    engine::Size visibleSize;

    int money = 200;
    int BuyGubiFishNeedMoney = 0, BuyGubiFishTheBeginNeedMoney = 100;
    int UpdateFoodTypeNeedMoney = 0, UpdateFoodTypeTheBeginNeedMoney = 200;
    int UpdateFoodCountNeedMoney = 0, UpdateFoodCountTheBeginNeedMoney = 300;
    int BuyCarnivoreNeedMoney = 1000, BuyCarnivoreTheBeginNeedMoney = 0;
    int BuyBlueDrugNeedMoney = 0, BuyBlueDrugTheBeginNeedMoney = 0;
    int BuyGuppyCruncherNeedMoney = 0, BuyGuppyCruncherTheBeginMoney = 0;
    int BuyStarCatcherNeedMoney = 0, BuyStarCatcherTheBeginNeedMoney = 0;
    int BuyBeetleMuncherFishNeedMoney = 0, BuyBeetleMuncherFishTheBeginNeedMoney = 0;
    int BuyUltravoreFishNeedMoney = 0, BuyUltravoreFishTheBeginNeedMoney = 0;
    int BuyBreederFishNeedMoney = 0, BuyBreederFishTheBeginNeedMoney = 200;
    int weaponNeedMoney = 0, UpdateWeaponTheBeginNeedMoney = 0;
    int eggNeedMoney = 150, UpdateEggTheBeginNeedMoney = 0;
    int foodType = 1;
    int foodCountLevel = 1;
    int weaponLevel = 0;
    int eggPieces = 0;
    int eggKind = 0;
    int timeTrialEggLevel = 0;
    int timeTrialEggMaxLevel = 0;
    bool isBlueDrugItemSelected = false;

    Item items[SlotCount];
    engine::Sprite* background = nullptr;
    engine::Menu* menuButtonMenu = nullptr;
    engine::MenuItem* menuButton = nullptr;
    engine::Sprite* warningSprite = nullptr;
    engine::Label* moneyLabel = nullptr;
    engine::Sprite* bossEggTip = nullptr;
    std::vector<engine::Label*> highlightedLabels;
};
