/*
 * Builds widgets that several screens place alike, choosing art, font and scale by device or
 * language. Most functions hand back a node that the caller must still add to its screen, whereas
 * addHatchBackdrop adds its sprites itself and returns the title bar. That bar can then be given
 * to titleBarMenu together with a button from menuButton.
 */
#include "game/screens/ScreenParts.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SpriteWithHue.h"

using namespace engine;

namespace screenparts {

MenuItemSprite* menuButton(Press onPress) {
    MenuItemSprite* button =
        MenuItemSprite::create(Sprite::createWithSpriteFrameName("menu-btn-normal.png"),
                               Sprite::createWithSpriteFrameName("menu-btn-press.png"), std::move(onPress));
    button->setScaleX(1.0f);
    button->setScaleY(0.85f);
    return button;
}

Menu* titleBarMenu(const Node* titleBar, MenuItemSprite* button) {
    Menu* menu = Menu::create(button);
    // The bar's right edge less half the button less a margin of 30: an edge at 600 and a button
    // 80 wide give x = 530. The content size ignores scaling, so this relies on the x scale of 1
    // that menuButton sets.
    menu->setPosition(titleBar->getBoundingBox().getMaxX() - button->getContentSize().width / 2 - 30,
                      titleBar->getPositionY() + 5);
    return menu;
}

Label* goldTitle(const std::string& text) {
    // The size 30 applies to the TTF branch only; the Chinese bitmap font is used at its own size.
    Label* title = foundation::isChinese() ? Label::createWithBMFont(getChsBMFont(), text)
                                           : Label::createWithTTF(text, getTTFFontName(), 30);
    title->setTextColor({254, 199, 0, 255});
    title->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    return title;
}

Sprite* addHatchBackdrop(Node* screen, float width, float height) {
    using foundation::DeviceKind;
    const DeviceKind device = foundation::deviceKind();
    std::string bg = device == DeviceKind::Tablet     ? "PetHatchBg-ipad.jpg"
                     : device == DeviceKind::Phone960 ? "PetHatchBg-4s.jpg"
                                                      : "PetHatchBg.jpg";
    SpriteWithHue* background = SpriteWithHue::create("images/" + bg);
    background->setPosition(width / 2, height / 2);
    // Added before the title bar so that the bar draws on top of it.
    screen->addChild(background);
    Sprite* titleBar = Sprite::createWithSpriteFrameName("petHatchTopTitleBg.png");
    titleBar->setPosition(width / 2, height - titleBar->getContentSize().height / 2);
    screen->addChild(titleBar);
    return titleBar;
}

ContinueButton continueButton(float screenWidth, Press onPress) {
    SpriteWithHue* normal = SpriteWithHue::createWithSpriteFrameName("petHatchCotinueBtn_normal.png");
    SpriteWithHue* press = SpriteWithHue::createWithSpriteFrameName("petHatchCotinueBtn_Press.png");
    // Switches smoothing off on the texture itself, so other sprites sharing that texture are
    // affected too. A face without a texture is skipped.
    for (Sprite* face : {static_cast<Sprite*>(normal), static_cast<Sprite*>(press)})
        if (Texture2D* texture = face->getTexture())
            texture->setAntiAlias(false);
    MenuItemSprite* item = MenuItemSprite::create(normal, press, std::move(onPress));
    item->setScaleX(foundation::byDevice(1.2f, 1.067f, 1.0f));
    item->setScaleY(foundation::byDevice(1.2f, 1.067f, 0.9f));
    // Must follow the scaling calls, since the content size leaves the scale out. A scaled height
    // of 90 puts the menu at y = 45, or 63 on Phone960; the returned height excludes that lift of
    // 18.
    const float height = item->getContentSize().height * item->getScaleY();
    Menu* menu = Menu::create(item);
    menu->setPosition(screenWidth / 2,
                      height / 2 + (foundation::deviceKind() == foundation::DeviceKind::Phone960 ? 18 : 0));
    return {menu, height};
}

} // namespace screenparts
