#pragma once
// The sandbox's owned-fish screen: every listed fish (VTPurchasedFishLists) as an animated tile in a
// grid of twenty cells, with a red "hidden" mark on a fish kept out of the tank. A tap shows the fish's
// details; a second tap on the same tile within 0.2 s, or the hide/show button, keeps the fish out or
// brings it back; hide all / show all does so for every fish; rename opens the naming dialog; sell asks
// first and takes the tile away. Nothing is stored until back, which writes everything in one commit
// and opens a new sandbox tank. More than twenty listed fish are shown twenty screen indices a page,
// with a previous and a next page button.

#include "game/sandbox/VTPurchasedFishLists.h"

#include "engine/scene/Layer.h"

#include <map>
#include <string>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Scene;
class Sprite;
} // namespace engine
class SmallInfoDialogLayer;
class SpriteWithHue;
class VTFishNameInputLayer;
class VTPFishItemPickerSprite;

class VTPurchasedFishesConfigLayer : public engine::Layer {
  public:
    static constexpr int kCellsPerPage = 20;
    static constexpr int kHiddenLabelTag = 8888;
    static constexpr float kDoubleTapSeconds = 0.2f;
    static constexpr const char* kDoubleTouchTimer = "VTPFishItemPickerSpriteDoublTouch";

    static VTPurchasedFishesConfigLayer* create();
    static engine::Scene* createScene();
    bool init() override;

    // The centre of a grid cell (0 to 19) by the device class.
    engine::Vec2 getItemPositionByIndex(int cell) const;

    // ---- Handlers (each run by a press).
    void fishItemDidPress(engine::Ref* sender);
    void singleHideOrShowBtnPress(engine::Ref* sender);
    void hideAllBtnDidPress(engine::Ref* sender);
    void renameBtnDidPress(engine::Ref* sender);
    void sellBtnDidPress(engine::Ref* sender);
    void returnToBackBtnDidPress(engine::Ref* sender);
    void previousPageBtnPress(engine::Ref* sender);
    void nextPageBtnPress(engine::Ref* sender);

    // ---- Steps the handlers use.
    void setTheSelectedFishShowOrHide(VTPFishItemPickerSprite* tile);
    void showDetailInfoForTheFish(int fishGeneralType, int screenIndex);
    void renameTheSelectedFish(VTPFishItemPickerSprite* tile, const std::string& name);
    // The four texts, the balance, the SANTA flag and the store's named fish, then one commit.
    void saveAllDataConfig();
    // The store may sell a named fish again: COOKIE goes back to the upgrade slot, any other leaves the
    // list of slot F's named fish bought.
    static void soldPreNameFish(const std::string& properName);

    // ---- What the screen shows (for its tests).
    const VTPurchasedFishLists& lists() const { return lists_; }
    VTPFishItemPickerSprite* getSelected() const { return selected_; }
    int getTapCount() const { return tapCount_; }
    bool isAllShown() const { return allShown_; }
    int getPage() const { return page_; }
    int getPageCount() const;
    // Null for a screen index without a tile.
    VTPFishItemPickerSprite* getTile(int screenIndex) const;
    engine::MenuItem* getTileButton(int screenIndex) const;
    SpriteWithHue* getTilePicture(int screenIndex) const;
    engine::Label* getHiddenLabel(int cell) const;
    SpriteWithHue* getDetailPicture() const { return detailPicture_; }
    engine::Label* getNameLabel() const { return nameLabel_; }
    engine::Label* getPurchaseDateLabel() const { return dateLabel_; }
    engine::Label* getHometownLabel() const { return hometownLabel_; }
    engine::Label* getMoodLabel() const { return moodLabel_; }
    engine::Label* getPriceLabel() const { return priceLabel_; }
    engine::Label* getResaleLabel() const { return resaleLabel_; }
    engine::Label* getHintLabel() const { return hintLabel_; }
    engine::MenuItem* getSingleHideOrShowButton() const { return singleButton_; }
    engine::MenuItem* getHideAllButton() const { return hideAllButton_; }
    engine::MenuItem* getRenameButton() const { return renameButton_; }
    engine::MenuItem* getSellButton() const { return sellButton_; }
    engine::MenuItem* getBackButton() const { return backButton_; }
    engine::MenuItem* getPreviousPageButton() const { return previousButton_; }
    engine::MenuItem* getNextPageButton() const { return nextButton_; }
    // The text both faces of the button show.
    static std::string buttonText(engine::MenuItem* button);
    VTFishNameInputLayer* getNameDialog() const { return nameDialog_; }
    SmallInfoDialogLayer* getSellDialog() const { return sellDialog_; }

  private:
    struct Tile {
        engine::Menu* menu = nullptr;
        engine::MenuItem* item = nullptr;
        VTPFishItemPickerSprite* sprite = nullptr;
        SpriteWithHue* picture = nullptr;
    };

    void initButtons();
    void initFishDetailLabels();
    void initAllHiddenLabels();
    void showOutGubiFishes();
    void showSpecialFishes();
    void showGuppyCruncherFishes();
    void showStarCatcherFishes();
    void showList(VTPurchasedFishLists::List list);
    engine::Menu* createPurchasedFishPickerMenu(int screenIndex, int fishGeneralType);
    // The animated picture of the record; null when its kind and stage have none.
    SpriteWithHue* createFishPicture(int screenIndex) const;
    void fishItemPickerSpriteDidDoubleTouch(VTPFishItemPickerSprite* tile);
    void checkSingleHideOrShowBtnName(VTPFishItemPickerSprite* tile);
    void setSingleHideOrShowBtnName(const std::string& text);
    void setAllInfoDetailLabelsVisible(bool visible);
    void setFishDetailLabelsVisible(bool visible);
    void showFishNameInputDialog();
    void setHiddenLabelVisible(int screenIndex, bool visible);
    // Tiles and marks of the page shown, from the lists.
    void showPage(int page);
    void clearSelection();

    VTPurchasedFishLists lists_;
    VTPFishItemPickerSprite* selected_ = nullptr;
    engine::Size visibleSize_;
    engine::Sprite* background_ = nullptr;
    int tapCount_ = 0;
    SpriteWithHue* detailPicture_ = nullptr;
    engine::Label* nameLabel_ = nullptr;
    engine::Label* dateLabel_ = nullptr;
    engine::Label* hometownLabel_ = nullptr;
    engine::Label* moodLabel_ = nullptr;
    engine::Label* priceLabel_ = nullptr;
    engine::Label* resaleLabel_ = nullptr;
    std::vector<engine::Node*> detailParts_; // captions, values and the divider
    bool allShown_ = true;
    engine::MenuItem* singleButton_ = nullptr;
    engine::MenuItem* hideAllButton_ = nullptr;
    engine::MenuItem* renameButton_ = nullptr;
    engine::MenuItem* sellButton_ = nullptr;
    engine::MenuItem* backButton_ = nullptr;
    engine::MenuItem* previousButton_ = nullptr;
    engine::MenuItem* nextButton_ = nullptr;
    engine::Label* hintLabel_ = nullptr;
    std::map<int, Tile> tiles_; // by screen index
    std::vector<engine::Label*> hiddenLabels_;
    int page_ = 0;
    VTFishNameInputLayer* nameDialog_ = nullptr;
    SmallInfoDialogLayer* sellDialog_ = nullptr;
};
