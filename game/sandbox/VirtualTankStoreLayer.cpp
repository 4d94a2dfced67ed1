/*
 * Builds the sandbox store screen and runs it up to the purchase itself. init lays out the slots,
 * then the buttons and the shell total, and calls initAllSlotFishesOrItems once those exist.
 * Pressing a slot makes its frame selected_, enables the buy button and pops up the introduction
 * box; buyBtnPress later finds the slot through that frame's tag. The purchase code comes back to
 * these methods to deselect, mark the price label as sold, lower the shell total and count the
 * fish. Going back saves the slot data and fades to a newly created tank.
 */
#include "game/sandbox/VirtualTankStoreLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTSlotBgItem.h"
#include "game/sandbox/VirtualTankGameLayer.h"
#include "game/tank/records/RecordText.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace storerecord;

namespace {

constexpr Color4B kPriceColour{248, 231, 28, 255};
constexpr Color4B kButtonColour{252, 238, 53, 255};
constexpr Color4B kButtonPressedColour{194, 184, 43, 255};
constexpr int kIntroPopTag = 4401;

std::string text(const std::string& key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

// "-iPad" on tablets, "-4s" on 960-wide phones, nothing on other phones.
std::string deviceSuffix(const char* tablet) {
    // The tablet ending is a parameter because the image names differ in case: the background uses
    // "-ipad", the slot frames "-iPad". On a case-sensitive file system one cannot stand in for
    // the other.
    switch (foundation::deviceKind()) {
    case foundation::DeviceKind::Tablet:
        return tablet;
    case foundation::DeviceKind::Phone960:
        return "-4s";
    default:
        return {};
    }
}

MenuItemSprite* textButton(const std::string& caption, MenuItem::Callback callback, bool withDisabledFace) {
    return MenuItemSprite::create(
        FlexibleLengthBtnWithBorderNormalSprite::create(100, caption, kButtonColour, 20),
        FlexibleLengthBtnWithBorderSelectedSprite::create(100, caption, kButtonPressedColour, 20),
        withDisabledFace
            ? FlexibleLengthBtnWithBorderSelectedSprite::create(100, caption, kButtonPressedColour, 20)
            : nullptr,
        std::move(callback));
}

// Bought fish of one record list: records with at least `fields` fields and a category other than 0.
int countBought(const std::string& list, std::size_t fields) {
    int count = 0;
    for (const std::string& record : records::splitFields(list, '@')) {
        const std::vector<std::string> f = records::splitFields(record, '|');
        int category = 0;
        // The size test has to come first, as it guards f[1]. With 17 fields required, a record of
        // 16 is skipped, one of 17 with category 1 counts, and one with category 0 or an
        // unreadable category does not. An empty list therefore comes to 0.
        if (f.size() >= fields && records::parseInt(f[1], category) && category != 0)
            ++count;
    }
    return count;
}

} // namespace

Scene* VirtualTankStoreLayer::createScene() {
    return scenes::sceneWith(create());
}

VirtualTankStoreLayer* VirtualTankStoreLayer::create() {
    return engine::create<VirtualTankStoreLayer>();
}

bool VirtualTankStoreLayer::init() {
    if (!Layer::init())
        return false;
    GameData* data = GameData::getInstance();
    data->setIsNeedShowVitrualTankGuide(false);
    Audio::getInstace()->playMenuBgMusic();
    visibleSize_ = Device::instance().getVisibleSize();

    Sprite* background = Sprite::create("images/VTStoreBg" + deviceSuffix("-ipad") + ".png");
    background->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    // Behind the slots: the drawn background is opaque where the slots stand.
    addChild(background, -1);

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
        hideIntro();
        return true;
    };
    listener->onTouchEnded = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    initAllSlotBgItemsAndLabels();

    backMenu_ = Menu::create(textButton(
        text("back"), [this](Ref* s) { backBtnPress(s); }, false));
    backMenu_->setPosition(60, 30);
    addChild(backMenu_, 2);
    buyItem_ = textButton(
        text("buy"), [this](Ref* s) { buyBtnPress(s); }, true);
    // Stays disabled until itemBtnBaseCallback has a selected slot to buy from.
    buyItem_->setEnabled(false);
    buyMenu_ = Menu::create(buyItem_);
    buyMenu_->setPosition(170, 30);
    addChild(buyMenu_, 2);
    shellLabel_ = Label::createWithTTF(std::to_string(data->getTotalShelles()), getTTFFontName(), 18);
    shellLabel_->setTextColor({255, 255, 0, 255});
    shellLabel_->setAnchorPoint({0, 0.5f});
    shellLabel_->setPosition(299, 32);
    addChild(shellLabel_, 2);

    initAllSlotFishesOrItems();
    capacity_ = data->isBoughtTheBubbulator() ? kBubbulatorCapacity : kSmallCapacity;
    return true;
}

// Most heights are measured down from the top edge: on a screen 375 high, slot A's frame sits at y
// 328 and its shell at 261. The shell of the backdrop slot is the exception, fixed 44 above the
// bottom.
void VirtualTankStoreLayer::initAllSlotBgItemsAndLabels() {
    const float h = visibleSize_.height;
    addSlot(SlotA, "VTStoreLeftItem", {73, h - 47}, {34, h - 114});
    addSlot(SlotB, "VTStoreLeftItem", {73, h - 182}, {34, h - 246});
    addSlot(SlotUpgrade, "VTStoreTopItem", {73, h - 313}, {34, h - 378});
    addSlot(SlotC, "VTStoreTopItem", {295, h - 85}, {242, h - 151});
    addSlot(SlotD, "VTStoreTopItem", {425, h - 85}, {398, h - 151});
    addSlot(SlotE, "VTStoreTopItem", {570, h - 85}, {535, h - 151});
    addSlot(SlotF, "VTStoreTopItem", {708, h - 85}, {670, h - 151});
    addSlot(SlotBackdrop, "VTStoreRightItem", {680, h - 349}, {640, 44});
}

void VirtualTankStoreLayer::addSlot(Slot s, const std::string& frameBase, Vec2 frameAt, Vec2 shellAt) {
    SlotParts& slot = slots_[s];
    const std::string suffix = deviceSuffix("-iPad");
    slot.frame = VTSlotBgItem::create(frameBase + "Normal" + suffix + ".png",
                                      frameBase + "Press" + suffix + ".png", false);
    if (!slot.frame)
        return;
    // The tag carries the slot number to the buying code, which knows the selection only as a
    // frame. It must stay equal to the index in slots_.
    slot.frame->setTag(s);
    slot.item = MenuItemSprite::create(slot.frame, nullptr, [this, s](Ref*) { slotPressed(s); });
    slot.menu = Menu::create(slot.item);
    slot.menu->setPosition(frameAt);
    addChild(slot.menu, 0);
    slot.shell = Sprite::createWithSpriteFrameName("shell.png");
    slot.shell->setPosition(shellAt);
    addChild(slot.shell, 2);
    slot.price = createMoneyLabel("", kPriceColour);
    slot.price->setAnchorPoint({0, 0.5f});
    slot.price->setPosition(slot.shell->getBoundingBox().getMaxX() + 5, shellAt.y);
    addChild(slot.price, 2);
}

// Sold is not stored as a flag of its own; it is read from the offer that markBought hid. A slot
// that has no offer counts as not sold.
bool VirtualTankStoreLayer::isSold(Slot s) const {
    return slots_[s].offer && !slots_[s].offer->isVisible();
}

// ---- Selection and the introduction box

void VirtualTankStoreLayer::slotPressed(Slot s) {
    // Has to run first, because it hides the backdrop border that the last step may show again.
    itemBtnBaseCallback(s);
    showIntro(text(introKeyOf(s)));
    if (slots_[s].frame)
        slots_[s].frame->setTag(s);
    if (s == SlotBackdrop && backdropBorder_)
        backdropBorder_->setVisible(backdropType_ == BackdropSlotBackdrop);
}

void VirtualTankStoreLayer::itemBtnBaseCallback(Slot s) {
    if (selected_) {
        // click() flips a frame between selected and released, so the old frame is released before
        // the new one is pressed. Pressing the selected slot again flips it twice and leaves it
        // selected.
        selected_->click();
        if (backdropBorder_)
            backdropBorder_->setVisible(false);
    }
    selected_ = slots_[s].frame;
    if (selected_)
        selected_->click();
    if (buyItem_)
        buyItem_->setEnabled(true);
    Audio::getInstace()->playBtnClick();
}

void VirtualTankStoreLayer::deselect() {
    // The test is needed because click() flips: on a frame already released it would select it
    // again.
    if (selected_ && selected_->isSelected())
        selected_->click();
    selected_ = nullptr;
}

void VirtualTankStoreLayer::showIntro(const std::string& intro) {
    if (!intro_) {
        intro_ = Sprite::createWithSpriteFrameName("mermaidDialog.png");
        intro_->setAnchorPoint({0, 0});
        intro_->setCascadeOpacityEnabled(true);
        addChild(intro_, 2);
        introLabel_ = Label::createWithTTF("", getTTFFontName(), 18, {235, 86}, TextHAlignment::Left,
                                           TextVAlignment::Center);
        introLabel_->setAnchorPoint({0, 0});
        introLabel_->setPosition(17, 28);
        introLabel_->setTextColor({0, 0, 0, 255});
        intro_->addChild(introLabel_);
    }
    intro_->setVisible(true);
    introLabel_->setString(intro);
    intro_->setPosition(foundation::byDevice(410, 403, 418), foundation::byDevice(191, 157, 128));
    // Stops a pop still running from an earlier press, so that two actions do not scale the box at
    // once. The new pop takes 0.01 + 0.2 + 0.1 + 0.08 = 0.39 seconds.
    intro_->stopActionByTag(kIntroPopTag);
    intro_->setScale(0.000001f, 0.0000001f);
    Action* pop = Sequence::create(DelayTime::create(0.01f), ScaleTo::create(0.2f, 1.2f),
                                   ScaleTo::create(0.1f, 0.9f), ScaleTo::create(0.08f, 1.0f));
    pop->setTag(kIntroPopTag);
    intro_->runAction(pop);
}

void VirtualTankStoreLayer::hideIntro() {
    if (intro_)
        intro_->setVisible(false);
}

// ---- Labels, shells and the bought fish

Label* VirtualTankStoreLayer::createMoneyLabel(const std::string& caption, const Color4B& colour) {
    Label* label = Label::createWithTTF(caption, getTTFFontName(), 20);
    label->setTextColor(colour);
    label->enableOutline({0, 0, 0, 255}, 1);
    return label;
}

void VirtualTankStoreLayer::setLabelOnSoldState(Label* label) {
    if (!label)
        return;
    label->setString(text("sold"));
    label->setTextColor({165, 165, 165, 255});
}

void VirtualTankStoreLayer::updateTotalShellLabelWithSubtractShells(long shells) {
    GameData* data = GameData::getInstance();
    // The balance is not checked here, so the caller must have compared it with the price first,
    // as buyBtnPress does. With 12000 shells and a price of 5000, 7000 is saved and shown.
    const long balance = data->getTotalShelles() - shells;
    data->saveTotalShelles(balance);
    if (shellLabel_)
        shellLabel_->setString(std::to_string(balance));
}

// Each number is the smallest field count accepted for a record of that list. If a record layout
// becomes shorter than its number, those fish no longer count towards the capacity.
int VirtualTankStoreLayer::getTotalBoughtFishesCount() {
    GameData* data = GameData::getInstance();
    return countBought(data->getVirtualTankGubiFishesConfig(), 28) +
           countBought(data->getVirtualTankSpecialFishesConfigData(), 21) +
           countBought(data->getVirtualTankGuppyCruncherFishesConfigData(), 17) +
           countBought(data->getVirtualTankStarCatcherFishesConfigData(), 17);
}

void VirtualTankStoreLayer::backBtnPress(Ref* /*sender*/) {
    if (leaving_)
        return;
    Audio::getInstace()->playBtnClick();
    saveStoreSlotConfigData();
    if (Scene* tank = VirtualTankGameLayer::createScene()) {
        // Set only once the tank exists, so a failed creation leaves the store usable. From then
        // on it blocks a second press of back and purchases during the fade.
        leaving_ = true;
        Director::getInstance()->replaceScene(TransitionFade::create(kBackFade, tank));
    }
}
