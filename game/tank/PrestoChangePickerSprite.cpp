/*
 * Turns the hatched pet list into a ring of buttons and a press into a call on the delegate. init
 * splits the list into names_, and for each name addItem places a button at itemPosition with the
 * animated pet above it. A button's tag is its index in names_, which petItemDidSelected uses to
 * find the name again, so the list and the tags must stay in step. The delegate is null after
 * create; until one is set, presses do nothing.
 */
#include "game/tank/PrestoChangePickerSprite.h"

#include "game/creatures/delegates/PrestoChangePickerSpriteDelegate.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

using namespace engine;
using foundation::byDevice;
using foundation::DeviceKind;

namespace {

constexpr Color4B kTitleColor{235, 139, 47, 255};

std::string backdropFile() {
    // Phone leaves the switch and shares the last return with any kind not listed.
    switch (foundation::deviceKind()) {
    case DeviceKind::Tablet:
        return "images/PetPrestoTransformBackground-ipad.png";
    case DeviceKind::Phone960:
        return "images/PetPrestoTransformBackground-4s.png";
    case DeviceKind::Phone:
        break;
    }
    return "images/PetPrestoTransformBackground.png";
}

// The pet's animation looped on a sprite of its own; a pet without one shows its placeholder.
Sprite* petLook(const std::string& name) {
    Sprite* look = Sprite::create();
    Animation* animation = LumoCommonTool::getPetAnimationByName(name);
    if (!animation)
        return look;
    // These three play forward and then in reverse, so each round ends where it began; the others
    // restart from their first frame.
    bool backAndForth = name == PET_ZORF_NAME || name == PET_VERT_NAME || name == PET_NIKO_NAME;
    ActionInterval* once = Animate::create(animation);
    ActionInterval* loop =
        backAndForth ? static_cast<ActionInterval*>(Sequence::create(once, once->reverse())) : once;
    look->runAction(RepeatForever::create(loop));
    // This pet is scaled unevenly, narrower than it is tall; the rest are shown at half size.
    if (name == PET_AMP_NAME)
        look->setScale(0.3f, 0.4f);
    else
        look->setScale(0.5f);
    return look;
}

} // namespace

PrestoChangePickerSprite* PrestoChangePickerSprite::create() {
    return make<PrestoChangePickerSprite>([](PrestoChangePickerSprite& p) { return p.init(); });
}

// Indexes 0 to 6 run down the left edge, 7 to 17 go left to right along the bottom, and 18 onward
// climb the right edge. No upper limit is applied, so a long list keeps climbing.
Vec2 PrestoChangePickerSprite::itemPosition(int index, Size size) {
    const float w = kCellWidth, h = kCellHeight;
    const float i = static_cast<float>(index);
    // Cells are 5 apart, a step of 60: index 0 has its centre at y = 35 + 330 + 27.5 = 392.5 and
    // index 6 at 32.5.
    if (index <= 6)
        return {w / 2, (7 - i) * 5 + (6 - i) * h + h / 2};
    if (index <= 17) {
        // The width is shared by 12 cells and 13 gaps, the twelfth cell being the corner one of
        // the left column. For a width of 886 the gap is (886 - 756) / 13 = 10, so index 7 lies at
        // x = 68 + 10 + 31.5 = 109.5 and index 17 at 839.5.
        float g = (size.width - 12 * w) / 13;
        return {(w + 5) + (i - 6) * g + (i - 6.5f) * w, h / 2 + 3};
    }
    // Index 18 starts at y = 10 + 82.5 = 92.5, above the bottom row, and each further one is 60
    // higher.
    return {size.width - w / 2, (i - 16) * 5 + (i - 16.5f) * h};
}

bool PrestoChangePickerSprite::init() {
    if (!BaseSprite::init())
        return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    const float W = visible.width, H = visible.height;
    setContentSize(visible);
    // init runs inside create, so a delegate has to be set after create returns.
    delegate_ = nullptr;

    Sprite* backdrop = Sprite::create(backdropFile());
    backdrop->setPosition(W / 2, H / 2);
    addChild(backdrop);

    Label* title =
        Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("presdoChange"), getTTFFontName(), 25);
    title->enableOutline({0, 0, 0, 255}, 2);
    title->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    title->setTextColor(kTitleColor);
    title->setPosition(W / 2, H - byDevice(25, 25, 18));
    addChild(title, 1);

    // Every language other than Chinese uses the English button art.
    const char* language = foundation::isChinese() ? "chs" : "en";
    cancel_ = MenuItemSprite::create(
        Sprite::create(std::string("images/btn-short-cancel-") + language + "-normal.png"),
        Sprite::create(std::string("images/btn-short-cancel-") + language + "-press.png"),
        [this](Ref* sender) { btnCancelCallback(sender); });
    Menu* cancelMenu = Menu::create(cancel_);
    cancelMenu->setPosition(W / 2, H - byDevice(70, 65, 55));
    addChild(cancelMenu, 1);

    names_.clear();
    LumoCommonTool::getComponentsSeparatedByString(GameData::getInstance()->getHatchedPetConfig(), '|',
                                                   names_);
    // The same index gives the name, the place and the tag. The names are copied once here, so a
    // pet hatched later does not appear in this panel.
    for (size_t i = 0; i < names_.size(); ++i)
        addItem(names_[i], itemPosition(static_cast<int>(i), visible), static_cast<int>(i));
    return true;
}

void PrestoChangePickerSprite::addItem(const std::string& name, Vec2 position, int tag) {
    MenuItemSprite* item =
        MenuItemSprite::create(Sprite::createWithSpriteFrameName("PetItemPickerBgNormalForPersdoChange.png"),
                               Sprite::createWithSpriteFrameName("PetItemPickerBgPressForPersdoChange.png"),
                               [this](Ref* sender) { petItemDidSelected(sender); });
    item->setTag(tag);
    // Each button has a menu of its own, so positioning the menu positions the button.
    Menu* menu = Menu::create(item);
    menu->setPosition(position);
    addChild(menu, 1);
    Sprite* look = petLook(name);
    look->setPosition(position);
    // The pet is a sibling of the button one layer higher, so it stays visible over both the
    // normal and the pressed picture.
    addChild(look, 2);
    items_.push_back(item);
}

void PrestoChangePickerSprite::petItemDidSelected(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!delegate_ || !item)
        return;
    int tag = item->getTag();
    // The negative test comes first, since a negative tag converted to size_t would become a huge
    // number.
    if (tag < 0 || static_cast<size_t>(tag) >= names_.size())
        return;
    // The panel neither hides nor disables itself here, so it keeps reporting presses until its
    // owner puts it away.
    delegate_->PrestoChangePickerSpriteDidSelectedThePet(names_[static_cast<size_t>(tag)]);
}

void PrestoChangePickerSprite::btnCancelCallback(Ref*) {
    // Cancelling changes nothing in the panel; the delegate decides what follows.
    if (delegate_)
        delegate_->predoChangePickerSpriteDidCancel();
}
