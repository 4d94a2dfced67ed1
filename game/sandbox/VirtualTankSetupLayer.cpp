/*
 * Lets the player step through the owned backdrops, sell one and switch the tank's options,
 * writing each change to GameData at once, so leaving needs no save. The entries in owned_ and the
 * index position_ are the shared state; setBackdropTextureByIndex carries a new position over to
 * the saved backdrop and the thumbnail. The options come from one table of member pointers,
 * indexed by Option. Dialogs share the single pointer dialog_, so a new one closes the one before
 * it. The way back builds a new tank scene, which reads the settings afresh.
 */
#include "game/sandbox/VirtualTankSetupLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/MyCheckBox.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTStoreOffers.h"
#include "game/sandbox/VTStoreRecord.h"
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/tank/records/RecordText.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

#include <algorithm>

using namespace engine;

namespace {

std::string text(const std::string& key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

// An entry that does not read counts as 0, the default backdrop.
int backdropOf(const std::string& entry) {
    int value = 0;
    records::parseInt(entry, value);
    return value;
}

std::string thumbnailOf(int backdrop) {
    return std::string(BG_FLODER_NAME) +
           LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropType(backdrop));
}

MenuItemSprite* faceButton(const std::string& normal, const std::string& pressed, const std::string& caption,
                           MenuItem::Callback callback) {
    // Each face gets a sprite and a label of its own, because a node can have only one parent.
    auto face = [&](const std::string& frame) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        Label* label = Label::createWithTTF(caption, getTTFFontName(), 17);
        label->setTextColor({255, 255, 255, 255});
        label->setPosition(sprite->getContentSize().width / 2, sprite->getContentSize().height / 2);
        sprite->addChild(label);
        return sprite;
    };
    return MenuItemSprite::create(face(normal), face(pressed), std::move(callback));
}

// The saved flag of each option, its condition and its refusal.
struct OptionRow {
    const char* caption;
    // Member pointers let one loop and one press handler serve every option, so a new option needs
    // a row here and no code of its own.
    bool (GameData::*get)();
    void (GameData::*set)(bool);
    bool (GameData::*condition)(); // null: none
    const char* refusal;
};
// Rows are indexed by the Option value, so their order must match that enum. Captions and refusals
// are text keys, and a row without a condition leaves its refusal empty because it is never shown.
constexpr OptionRow kOptions[] = {
    {"showFishNames", &GameData::getVTShowFishNamesConfig, &GameData::setVTShowFishNamesConfig, nullptr, ""},
    {"showBubbulator", &GameData::getVTShowBubbulatorConfig, &GameData::setVTShowBubbulatorConfig,
     &GameData::isBoughtTheBubbulator, "buyBubbulatorFirst"},
    {"enableAlienAttractor", &GameData::getVTEnableAlienAttractorConfig,
     &GameData::setVTEnableAlienAttractorConfig, &GameData::isAlienAttractorDidBought,
     "buyAlienAttractorFirst"},
    {"allowFishToDropShells", &GameData::getVTAllowFishToDropShellsConfig,
     &GameData::setVTAllowFishToDropShellsConfig, nullptr, ""},
    {"alwaysShowFishHungry", &GameData::getVTAlwaysShowWhenFishAreHungryConfig,
     &GameData::setVTAlwaysShowWhenFishAreHungryConfig, nullptr, ""},
};

} // namespace

Scene* VirtualTankSetupLayer::createScene() {
    return scenes::sceneWith(create());
}

VirtualTankSetupLayer* VirtualTankSetupLayer::create() {
    return engine::create<VirtualTankSetupLayer>();
}

bool VirtualTankSetupLayer::init() {
    if (!Layer::init())
        return false;
    // The size has to be known before the two init helpers at the end, which place their nodes by
    // it.
    visibleSize_ = Device::instance().getVisibleSize();
    // The suffix picks the picture for the screen's shape: a Phone960 loads
    // "images/VirtualTankSetupBg-4s.png", other phones the name without a suffix.
    const std::string suffix = foundation::deviceKind() == foundation::DeviceKind::Tablet     ? "-ipad"
                               : foundation::deviceKind() == foundation::DeviceKind::Phone960 ? "-4s"
                                                                                              : "";
    Sprite* background = Sprite::create("images/VirtualTankSetupBg" + suffix + ".png");
    background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    addChild(background);

    Label* title = Label::createWithTTF(text("tankSetup"), getTTFFontName(), 26);
    title->setTextColor({254, 199, 0, 255});
    title->enableOutline({0, 0, 0, 255}, 1);
    title->setPosition(visibleSize_.width / 2, visibleSize_.height - 23);
    addChild(title, 2);

    const std::string back = text("returntotank");
    backMenu_ = Menu::create(MenuItemSprite::create(
        FlexibleLengthBtnWithBorderNormalSprite::create(400, back, {251, 236, 0, 255}, 18.5f),
        FlexibleLengthBtnWithBorderSelectedSprite::create(400, back, {251, 236, 0, 255}, 18.5f),
        [this](Ref* s) { returnToBackBtnDidPress(s); }));
    backMenu_->setPosition(visibleSize_.width / 2, foundation::byDevice(56, 50, 40));
    addChild(backMenu_, 2);

    initBackdropSetupUI();
    initConfigCheckboxs();
    return true;
}

void VirtualTankSetupLayer::initBackdropSetupUI() {
    SpriteWithHue* panel = SpriteWithHue::createWithSpriteFrameName("VTTankSetupBackdropBg.png");
    panel->setPosition(visibleSize_.width / 4, visibleSize_.height / 2);
    addChild(panel);

    backdropMenu_ = Menu::create(faceButton("VTTankSetupPreBtnNormalBg.png", "VTTankSetupPreBtnPressBg.png",
                                            text("prev"), [this](Ref* s) { backdropPreBtnDidPress(s); }),
                                 faceButton("VTTankSetupSellBtnNormalBg.png", "VTTankSetupSellBtnPressBg.png",
                                            text("sell"), [this](Ref* s) { backdropSellBtnDidPress(s); }),
                                 faceButton("VTTankSetupNextBtnNormalBg.png", "VTTankSetupNextBtnPressBg.png",
                                            text("next"), [this](Ref* s) { backdropNextBtnDidPress(s); }));
    backdropMenu_->alignItemsHorizontallyWithPadding(0);
    // The height is taken from the panel's box, so the panel must be positioned before the
    // buttons.
    backdropMenu_->setPosition(visibleSize_.width / 4 - 2, panel->getBoundingBox().getMinY() + 42);
    addChild(backdropMenu_, 2);

    GameData* data = GameData::getInstance();
    owned_.clear();
    SplitString(data->getVirtuakTankHaveBoughtBackdropTypesConfigString(), '|', owned_);
    // The default backdrop is always owned: a list without a number stands for it alone.
    const bool anyNumber = std::any_of(owned_.begin(), owned_.end(), [](const std::string& entry) {
        int value = 0;
        return records::parseInt(entry, value);
    });
    if (!anyNumber)
        owned_ = {"0"};
    const int inUse = data->getVirtuakTankCurrentUsingBackdropType();
    position_ = 0;
    // With "0|2|3" saved and 3 in use, position_ becomes 2. Among duplicates the last one wins,
    // and a backdrop missing from the list leaves position_ at 0.
    for (std::size_t i = 0; i < owned_.size(); ++i)
        if (backdropOf(owned_[i]) == inUse)
            position_ = int(i);

    // The picture follows the saved backdrop and not position_, so it is right even when that
    // backdrop is missing from the list.
    thumbnail_ = SpriteWithHue::create(thumbnailOf(inUse));
    thumbnail_->setPosition(panel->getPositionX() - 3, panel->getPositionY() + 28);
    thumbnail_->setScale(1.2994653f);
    addChild(thumbnail_, 2);
}

void VirtualTankSetupLayer::initConfigCheckboxs() {
    GameData* data = GameData::getInstance();
    std::vector<MenuItem*> items;
    for (int i = 0; i < kOptionCount; ++i) {
        const OptionRow& row = kOptions[i];
        boxes_[i] =
            MyCheckBox::create("unCheckButton.png", "checkButton.png", text(row.caption), (data->*row.get)());
        // A box that could not be made leaves its option out. The others still report correctly,
        // because each callback captures its own index and does not rely on its place in the menu.
        if (!boxes_[i])
            continue;
        // The box serves only as the item's face. It changes when optionPressed calls click(), so
        // a refused press leaves the mark as it was.
        auto* item =
            MenuItemSprite::create(boxes_[i], nullptr, [this, i](Ref*) { optionPressed(Option(i)); });
        // Anchoring on the left edge lines the boxes up in a column although their captions differ
        // in length.
        item->setAnchorPoint({0, 0.5f});
        items.push_back(item);
    }
    optionMenu_ = Menu::createWithArray(items);
    optionMenu_->alignItemsVerticallyWithPadding(3);
    optionMenu_->setPosition(visibleSize_.width / 2 + 30, visibleSize_.height / 2);
    addChild(optionMenu_, 2);
}

// Counts distinct backdrops, not entries: "0|0|2" gives 2. Selling depends on this, since
// duplicates of a single backdrop leave nothing to fall back on.
std::size_t VirtualTankSetupLayer::ownedCount() const {
    std::vector<int> values;
    for (const std::string& entry : owned_)
        if (std::find(values.begin(), values.end(), backdropOf(entry)) == values.end())
            values.push_back(backdropOf(entry));
    return values.size();
}

void VirtualTankSetupLayer::setBackdropTextureByIndex(int position) {
    if (position < 0 || position >= int(owned_.size()))
        return;
    const int backdrop = backdropOf(owned_[position]);
    // Stepping to a backdrop also puts it in use; there is no separate confirmation.
    GameData::getInstance()->setVirtuakTankCurrentUsingBackdropType(VTBackdropType(backdrop));
    if (thumbnail_)
        thumbnail_->setTextureFile(thumbnailOf(backdrop));
}

void VirtualTankSetupLayer::backdropPreBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (owned_.size() < 2)
        return;
    // Steps back and wraps round: with three entries, position 0 goes to 2.
    position_ = position_ <= 0 ? int(owned_.size()) - 1 : position_ - 1;
    setBackdropTextureByIndex(position_);
}

void VirtualTankSetupLayer::backdropNextBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (owned_.size() < 2)
        return;
    // Steps forward and wraps round: with three entries, position 2 goes to 0.
    position_ = position_ + 1 >= int(owned_.size()) ? 0 : position_ + 1;
    setBackdropTextureByIndex(position_);
}

void VirtualTankSetupLayer::backdropSellBtnDidPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    // This asks for distinct backdrops, unlike the arrows, which need only two entries.
    if (ownedCount() <= 1) {
        showInfo("notAllowed", "cannotSellOnlyOneBackdropTipString");
        return;
    }
    closeDialog();
    dialog_ = SmallInfoDialogLayer::create(text("areyousure"),
                                           LumoCommonTool::withLineBreaks(text("sellBackdropTipString")),
                                           text("sell"), text("cancel"));
    if (!dialog_)
        return;
    // Tag 0 is the sell button. position_ is read at the press, not when the dialog opens. Closing
    // comes last because it removes the dialog that is running this callback.
    dialog_->pressCallback = [this](int tag) {
        if (tag == 0)
            sellBackdropAtIndex(position_);
        closeDialog();
    };
    addChild(dialog_, 2);
}

void VirtualTankSetupLayer::sellBackdropAtIndex(int position) {
    // The limits are checked again so that the method holds them whoever calls it. At least two
    // distinct backdrops also mean the list cannot be empty after the sale.
    if (position < 0 || position >= int(owned_.size()) || ownedCount() <= 1)
        return;
    GameData* data = GameData::getInstance();
    // The guard lives until the method returns, so its scope spans all the writes of a sale. A
    // further write belongs below it.
    const auto change = GameData::change();
    // Once one is sold, not every backdrop is owned any more, so the store's slot goes back from
    // random fish to backdrops.
    data->setVirtualTankStoreBackdropSlotCurrentItemType(BackdropSlotBackdrop);
    // This must be a copy: std::remove shifts the strings in owned_ while it compares, and a
    // reference into the list would change under it.
    const std::string sold = owned_[position];
    // Every entry with the same text goes, so a duplicate cannot keep the sold backdrop owned:
    // "0|2|2|3" sold at position 1 becomes "0|3".
    owned_.erase(std::remove(owned_.begin(), owned_.end(), sold), owned_.end());
    data->setVirtuakTankHaveBoughtBackdropTypesConfigString(records::joinFields(owned_, '|'));
    // The entry that moved up takes the place of the sold one. After a sale at the end the index
    // falls back: "0|2|3" sold at position 2 leaves two entries and position 1.
    if (position >= int(owned_.size()))
        position = int(owned_.size()) - 1;
    position_ = position;
    data->saveTotalShelles(data->getTotalShelles() + kSalePrice);
    // The sold backdrop may have been the one in use, so the sale ends by putting the entry now at
    // position_ in use.
    setBackdropTextureByIndex(position_);
}

void VirtualTankSetupLayer::optionPressed(Option option) {
    Audio::getInstace()->playBtnClick();
    const OptionRow& row = kOptions[option];
    GameData* data = GameData::getInstance();
    // The condition is checked before the box is touched, so a device not yet bought gets its
    // refusal and neither the mark nor the saved flag changes.
    if (row.condition && !(data->*row.condition)()) {
        showInfo("unavailable", row.refusal);
        return;
    }
    if (MyCheckBox* box = boxes_[option])
        (data->*row.set)(box->click());
}

void VirtualTankSetupLayer::showInfo(const std::string& titleKey, const std::string& textKey) {
    closeDialog();
    // The first two arguments are looked up as keys, while "OK" is shown as it stands. The
    // callback ignores the tag, so any press closes the dialog.
    dialog_ = SmallInfoDialogLayer::create(text(titleKey), text(textKey), "OK", "");
    if (!dialog_)
        return;
    dialog_->pressCallback = [this](int) { closeDialog(); };
    addChild(dialog_, 2);
}

// Can be called with no dialog open. Clearing the pointer keeps a second call from touching a
// dialog already removed.
void VirtualTankSetupLayer::closeDialog() {
    if (dialog_)
        dialog_->removeFromParent();
    dialog_ = nullptr;
}

void VirtualTankSetupLayer::returnToBackBtnDidPress(Ref* /*sender*/) {
    // Presses during the fade are ignored, since each would build another tank scene. The mark is
    // set only once a scene exists, so after a failed attempt the button still works.
    if (leaving_)
        return;
    Audio::getInstace()->playBtnClick();
    if (Scene* tank = VirtualTankGameLayer::createScene()) {
        leaving_ = true;
        Director::getInstance()->replaceScene(TransitionFade::create(kBackFade, tank));
    }
}
