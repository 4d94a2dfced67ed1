/*
 * Builds the naming dialog on one background sprite and decides what its two buttons do. The
 * field, labels and menu are children of that background, so their positions are in its
 * coordinates. A touch opens or closes the keyboard. The confirm button trims the text, checks it
 * and hands it to the owner's callback, while a refused name puts a warning box over the dialog. A
 * callback that was not set is skipped.
 */
#include "game/sandbox/VTFishNameInputLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SmallInfoDialogLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string text(const char* key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

MenuItemSprite* borderedButton(const std::string& caption, MenuItem::Callback callback) {
    return MenuItemSprite::create(FlexibleLengthBtnWithBorderNormalSprite::create(
                                      160, caption, foundation::kSmallDialogButtonColor, 20),
                                  FlexibleLengthBtnWithBorderSelectedSprite::create(
                                      160, caption, foundation::kSmallDialogButtonPressedColor, 20),
                                  std::move(callback));
}

} // namespace

VTFishNameInputLayer* VTFishNameInputLayer::create(const std::string& name, bool hideNote) {
    return engine::create<VTFishNameInputLayer>(name, hideNote);
}

// Counts and tests bytes, so 124 letters pass and 125 fail. Spaces alone pass here; sureBtnPress
// trims first, which turns such a text into the empty name refused by the first test.
bool VTFishNameInputLayer::isValidFishName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength)
        return false;
    // Unsigned, so that a byte of a multibyte UTF-8 character reads as 128 or more, lies above 'z'
    // and is refused. The set also shuts out '|' and '@', at which VTPurchasedFishLists splits its
    // records.
    for (unsigned char c : name) {
        const bool ok =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
        if (!ok)
            return false;
    }
    return true;
}

bool VTFishNameInputLayer::init(const std::string& name, bool hideNote) {
    if (!Layer::init())
        return false;
    visibleSize_ = Device::instance().getVisibleSize();
    background_ = Sprite::create("images/VTFishNameInputBackground.png");
    if (!background_)
        return false;
    background_->setPosition(visibleSize_.width / 2, visibleSize_.height / 2 + 90);
    addChild(background_);
    const Size bg = background_->getContentSize();

    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return touchBegan(touch->getLocation()); };
    listener->onTouchEnded = [](Touch*, Event*) {};
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    // With a translated text of "Tap here" the placeholder becomes "<Tap here>".
    std::string placeholder = "<%s>";
    LumoCommonTool::replaceAll(placeholder, "%s", text("clickHereToInput"));
    field_ = TextField::create(placeholder, getTTFFontName(), 22, {300, 34}, TextHAlignment::Left);
    if (!field_)
        return false;
    field_->setMaxLength(kMaxNameLength);
    field_->setDelegate(this);
    field_->setPosition(bg.width / 2, 184);
    background_->addChild(field_);
    field_->setString(name);
    // Read only after the field has its place, because the note below and the tip above are set
    // from the box's lower and upper edges.
    const Rect fieldBox = field_->getBoundingBox();

    Label* title = Label::createWithTTF(text("nameYourFishTitle"), getTTFFontName(), 25);
    title->setTextColor({254, 195, 43, 255});
    title->enableOutline(foundation::kOutlineColor, 1);
    title->setPosition(bg.width / 2, bg.height - 42);
    background_->addChild(title);

    const bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;
    note_ = Label::createWithTTF(text("nameYourFishNote"), getTTFFontName(), chinese ? 20 : 16.5f,
                                 {bg.width - 100, 40}, TextHAlignment::Center, TextVAlignment::Center);
    note_->enableOutline(foundation::kOutlineColor, 1);
    note_->setPosition(bg.width / 2, fieldBox.getMinY() - 40);
    // Hidden rather than left out, so getNoteLabel still has the label to return.
    note_->setVisible(!hideNote);
    background_->addChild(note_);

    menu_ = Menu::create(borderedButton(text("sure"), [this](Ref* s) { sureBtnPress(s); }),
                         borderedButton(text("cancel"), [this](Ref* s) { cancelBtnPress(s); }));
    menu_->alignItemsHorizontallyWithPadding(35);
    menu_->setPosition(bg.width / 2, 70);
    background_->addChild(menu_);

    Label* tip = Label::createWithTTF(text("onlyLetterAndNumberTipString"), getTTFFontName(), 17);
    tip->setPosition(bg.width / 2, fieldBox.getMaxY() + 18);
    background_->addChild(tip);
    return true;
}

// The field's box is in the background's coordinates, hence the conversion before the test.
// Returning true claims the touch even when it misses the field, which together with swallowing
// keeps it from listeners further back.
bool VTFishNameInputLayer::touchBegan(Vec2 location) {
    if (field_) {
        const Vec2 inBackground = background_->convertToNodeSpace(location);
        if (field_->getBoundingBox().containsPoint(inBackground))
            field_->attachWithIME();
        else
            field_->detachWithIME();
    }
    return true;
}

void VTFishNameInputLayer::sureBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    field_->detachWithIME();
    std::string name = field_->getString();
    LumoCommonTool::trim(name);
    if (!isValidFishName(name)) {
        // One box at a time: while invalid_ is set, another press on a bad name adds nothing.
        if (invalid_)
            return;
        invalid_ = SmallInfoDialogLayer::create(text("invalidName"), text("invalidNameTips"), "OK", "");
        if (!invalid_)
            return;
        invalid_->pressCallback = [this](int) {
            if (invalid_)
                invalid_->removeFromParent();
            invalid_ = nullptr;
        };
        addChild(invalid_, 10);
        return;
    }
    if (ok_) {
        RefPtr<VTFishNameInputLayer> hold(this); // the owner removes the dialog inside
        // Called through a copy, so the function stays whole even if the owner sets another
        // callback while it runs.
        auto callback = ok_;
        callback(name);
    }
}

void VTFishNameInputLayer::cancelBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    // The callback may already remove this layer; the hold keeps it alive for the calls after it,
    // which still use its members.
    RefPtr<VTFishNameInputLayer> hold(this);
    if (cancel_) {
        auto callback = cancel_;
        callback();
    }
    field_->detachWithIME();
    removeFromParent();
}
