/*
 * Shows a welcome box in the middle of the screen with a title, a subtitle, two guide rows for the
 * store and the shells, and an OK button. init builds everything as children of the background
 * sprite, using createGuideInfo for the rows, and makes the layer swallow touches. Pressing OK
 * tells the delegate, if one is set, and then removes the layer.
 */
#include "game/sandbox/VirtualTankWelcomeDialogLayer.h"

#include "game/foundation/Audio.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/director/Director.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string text(const std::string& key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

} // namespace

VirtualTankWelcomeDialogLayer* VirtualTankWelcomeDialogLayer::create() {
    return engine::create<VirtualTankWelcomeDialogLayer>();
}

// Fails if the base layer, the background or the OK button cannot be made; without the button the
// box could not be closed, as the layer takes the touches.
bool VirtualTankWelcomeDialogLayer::init() {
    if (!Layer::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    background_ = Sprite::create("images/VTWelcomeDialogBg.png");
    if (!background_)
        return false;
    background_->setPosition(visible.width / 2, visible.height / 2);
    addChild(background_);
    // The parts below are children of the background, so their positions are measured within its
    // size and not the screen's.
    const Size bg = background_->getContentSize();
    const bool chinese = Device::instance().getLanguage() == DeviceLanguage::Chinese;

    // In Chinese the title is drawn in the bitmap font, tinted through the node's colour.
    if (chinese) {
        title_ = Label::createWithBMFont(getChsBMFont(), text("welcometovirtualtank"));
        title_->setColor({253, 198, 0});
    } else {
        title_ = Label::createWithTTF(text("welcometovirtualtank"), getTTFFontName(), 27);
        title_->setTextColor({253, 198, 0, 255});
    }
    title_->enableShadow({0, 0, 0, 255}, {2, -2});
    title_->setPosition(bg.width / 2, bg.height - 60);
    background_->addChild(title_);

    Label* subtitle = Label::createWithTTF(text("customizeYourOwnVirtualAquarium"), getTTFFontName(),
                                           chinese ? 22 : 20, {}, TextHAlignment::Center);
    subtitle->setTextColor({252, 252, 134, 255});
    subtitle->enableShadow({0, 0, 0, 210}, {1, -1});
    subtitle->setPosition(bg.width / 2, bg.height - 100);
    background_->addChild(subtitle);

    const Size row{438, 60};
    Sprite* store = createGuideInfo(row, "VTTopMenuStoreItem.png", "store", "virtualTankStoreGuideInfo");
    store->setPosition(bg.width / 2 - 20, 250);
    background_->addChild(store);
    Sprite* shells = createGuideInfo(row, "shell.png", "shells", "virtualTankShellsGuideInfo");
    shells->setPosition(bg.width / 2 - 20, 170);
    background_->addChild(shells);

    auto* ok = MenuItemImage::create("okBtnNormal.png", "okBtnPress.png", [this](Ref*) { okBtnPressed(); });
    if (!ok)
        return false;
    // The menu carries the position and the button sits at its origin, so moving the menu alone
    // moves the button.
    okMenu_ = Menu::create(ok);
    okMenu_->setPosition(bg.width / 2, 90);
    ok->setPosition(0, 0);
    background_->addChild(okMenu_);

    // Keeps touches from reaching whatever lies under the box while it is open.
    foundation::swallowEveryTouch(this);
    return true;
}

// Builds one row: the icon centred at x 60, its title hanging below it, and the detail text
// filling the rest. For a 438 by 60 row and an icon 40 wide, iconRight is 80, so the text starts
// at 110 and is 328 wide, ending exactly at the row's right edge.
Sprite* VirtualTankWelcomeDialogLayer::createGuideInfo(Size size, const std::string& frameName,
                                                       const std::string& titleKey,
                                                       const std::string& detailKey) {
    Sprite* box = Sprite::create();
    box->setContentSize(size);
    Sprite* icon = Sprite::createWithSpriteFrameName(frameName);
    // An empty sprite stands in for a missing frame, so the row keeps its texts and the size can
    // still be read below.
    if (!icon)
        icon = Sprite::create();
    icon->setPosition(60, size.height / 2);
    box->addChild(icon);
    const Size iconSize = icon->getContentSize();
    const float iconRight = 60 + iconSize.width / 2;

    Label* title = Label::createWithTTF(text(titleKey), getTTFFontName(), 12, {}, TextHAlignment::Center);
    title->setTextColor({167, 251, 171, 255});
    title->enableOutline({45, 51, 191, 255});
    // Anchored at its top edge, so the title grows downwards from 3 below the icon whatever its
    // height.
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(60, size.height / 2 - iconSize.height / 2 - 3);
    box->addChild(title);

    Label* detail = Label::createWithTTF(text(detailKey), getTTFFontName(), 16,
                                         {size.width - iconRight - 30, size.height}, TextHAlignment::Left,
                                         TextVAlignment::Center);
    detail->setAnchorPoint({0, 0.5f});
    detail->setPosition(iconRight + 30, size.height / 2);
    box->addChild(detail);
    return box;
}

void VirtualTankWelcomeDialogLayer::okBtnPressed() {
    Audio::getInstace()->playBtnClick();
    // The delegate is told while the layer is still in the scene. Removal comes last because it
    // may release the layer, so no member should be used after it.
    if (delegate_)
        delegate_->virtualTankWelcomDialogLayerDidDisapper();
    setVisible(false);
    removeFromParent();
}
