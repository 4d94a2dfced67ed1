/*
 * Builds one card by stacking children on the frame picture, then switches it between an open and
 * a closed look. The tank's name is reduced once to a number, which picks the tip's key, the
 * preview and the button's pictures. The name itself is kept as given and handed to the delegate
 * on a press. The children exist only after init has succeeded, so setEnable and isEnable must not
 * be called before that.
 */
#include "game/screens/TTTankPickerSprite.h"

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/screens/TTTankPickerSpriteDelegate.h"

using namespace engine;

namespace {

// 1 for anything but "TANK2" to "TANK4".
int tankNumber(const std::string& tank) {
    if (tank == "TANK2")
        return 2;
    if (tank == "TANK3")
        return 3;
    if (tank == "TANK4")
        return 4;
    return 1;
}

// An empty key means the card has no tip, as for tank 1 or any other mode. Tank 3 in the time
// trial gives "timetrialModeTank3DisableTipString".
std::string tipKey(int tank, GameType mode) {
    if (tank == 1 || (mode != GameTypeTimeTrial && mode != GameTypeChallenge))
        return {};
    const std::string n = std::to_string(tank);
    return mode == GameTypeTimeTrial ? "timetrialModeTank" + n + "DisableTipString"
                                     : "challengeModeTank" + n + "DisableTipString";
}

} // namespace

TTTankPickerSprite* TTTankPickerSprite::createWithTankString(const std::string& tank, GameType mode) {
    return make<TTTankPickerSprite>([&](TTTankPickerSprite& s) { return s.init(tank, mode); });
}

bool TTTankPickerSprite::init(const std::string& tank, GameType mode) {
    if (!initWithFile("images/timetrial-bank-picker-bg.png"))
        return false;
    tank_ = tank;
    const Size size = getContentSize();
    const int n = tankNumber(tank);
    const std::string key = tipKey(n, mode);

    // The label is made even when the key is empty, with empty text and no string lookup, so
    // setEnable can use tip_ without a check.
    tip_ = createTankDisableTipLabel(
        key.empty() ? std::string()
                    : LumoCommonTool::withLineBreaks(LumoLocalizedStringGetter::getStringByKey(key)));
    tip_->setPosition(size.width / 2, size.height / 2 + 12);
    // The tip lies almost where the preview does, so only one of them may show at a time.
    tip_->setVisible(false);
    addChild(tip_);

    preview_ = Sprite::create(std::string(BG_FLODER_NAME) + "tank" + std::to_string(n) + "-gameplay-bg.png");
    preview_->setPosition(size.width / 2 - 2, size.height / 2 + 20);
    addChild(preview_);

    // Tank 2 in Chinese gives "images/btn-tank2-chs", to which each button state adds its own
    // ending.
    const std::string base =
        "images/btn-tank" + std::to_string(n) + (foundation::isChinese() ? "-chs" : "-en");
    button_ =
        MenuItemSprite::create(Sprite::create(base + "-normal.png"), Sprite::create(base + "-press.png"),
                               Sprite::create(base + "-disable.png"), [this](Ref* s) { tankBtnPress(s); });
    Menu* menu = Menu::create(button_);
    menu->setPosition(size.width / 2 - 2, 31);
    addChild(menu);
    return true;
}

Label* TTTankPickerSprite::createTankDisableTipLabel(const std::string& text) {
    const bool chinese = foundation::isChinese();
    Label* label =
        Label::createWithTTF(text, getTTFFontName(), chinese ? 21.0f : 17.0f, {}, TextHAlignment::Center);
    label->setMaxLineWidth(150);
    label->enableOutline({0, 0, 0, 255}, 1);
    return label;
}

// These three changes belong together. No separate open flag is kept: isEnable reads the state
// back from the button, so enabling the button elsewhere would also change what the card reports.
void TTTankPickerSprite::setEnable(bool open) {
    preview_->setVisible(open);
    tip_->setVisible(!open);
    button_->setEnabled(open);
}

bool TTTankPickerSprite::isEnable() const {
    return button_->isEnabled();
}

void TTTankPickerSprite::tankBtnPress(Ref* /*sender*/) {
    // Without a delegate a press does nothing.
    if (delegate_)
        delegate_->tankBtnDidPress(tank_);
}
