/*
 * Builds the shared frame of a help page once in init() and leaves the words and icons empty for
 * the page to fill. A page runs init() first, since setTexts(), playRowAnimation() and
 * showRowFrame() work on labels and sprites that init() creates. The pager buttons go through
 * virtual methods, so a page steers them by overriding those, and openPage() swaps to the next
 * page. Positions are measured down from the top of the visible area, with depths chosen by
 * device.
 */
#include "game/screens/HelpBaseLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/screens/ScreenParts.h"

using namespace engine;

namespace {

using foundation::byDevice;
using foundation::deviceKind;
using foundation::DeviceKind;
using foundation::isChinese;

constexpr Color4B kSummaryColor{254, 253, 163, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr float kRowTextX = 456;
constexpr float kRowIconX = 82;

// How far below the top each row stands, by device: tablet, 960-wide phone, other phones.
constexpr float kRowDepth[HelpBaseLayer::kRowCount][3] = {
    {224, 194, 169}, {300, 260, 225}, {375, 330, 301}, {454, 397, 361}};

// Break marks in the translated text become real line breaks here, so a label takes the result as
// it is.
std::string localized(const char* key) {
    return LumoCommonTool::withLineBreaks(LumoLocalizedStringGetter::getStringByKey(key));
}

// A button of two picture files; the pressed picture also stands for the disabled state.
MenuItemSprite* pictureButton(const std::string& name, MenuItem::Callback callback) {
    // The name and language pick the files: "next" in English gives images/btn-next-en-normal.png
    // and images/btn-next-en-press.png.
    const std::string lang = isChinese() ? "chs" : "en";
    const std::string base = "images/btn-" + name + "-" + lang;
    return MenuItemSprite::create(Sprite::create(base + "-normal.png"), Sprite::create(base + "-press.png"),
                                  Sprite::create(base + "-press.png"), std::move(callback));
}

} // namespace

bool HelpBaseLayer::init() {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    const char* bg = deviceKind() == DeviceKind::Tablet     ? "images/help-bg-ipad.png"
                     : deviceKind() == DeviceKind::Phone960 ? "images/help-bg-4s.png"
                                                            : "images/help-bg.png";
    Sprite* background = Sprite::create(bg);
    background->setPosition(w / 2, h / 2);
    addChild(background);

    Sprite* header = Sprite::createWithSpriteFrameName("petHatchTopTitleBg.png");
    // The extra 2 pushes the header's upper edge just past the top of the screen, so no strip of
    // background shows above it.
    const float headerY = h - header->getContentSize().height / 2 + 2;
    header->setPosition(w / 2, headerY);
    addChild(header, 1);

    Label* headerText = screenparts::goldTitle(localized("help"));
    headerText->setPosition(w / 2, headerY + 5);
    addChild(headerText, 2);

    menuButton_ = screenparts::menuButton([this](Ref* s) { helpTopRightMenuBtnPress(s); });
    addChild(screenparts::titleBarMenu(header, menuButton_), 2);

    // The two fonts are sized in different ways: the bitmap font is scaled to 0.7, while the
    // TrueType one is created at size 20.
    if (isChinese()) {
        title_ = Label::createWithBMFont(getChsBMFont(), "");
        title_->setScale(0.7f);
    } else {
        title_ = Label::createWithTTF("", getTTFFontName(), 20);
    }
    title_->setTextColor(kWhite);
    title_->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    title_->setPosition(w / 2, h - 60);
    addChild(title_, 2);

    summary_ = createHelpInfoLabel({750, 44}, 18, kSummaryColor);
    summary_->setPosition(w / 2, h - (deviceKind() == DeviceKind::Tablet ? 130 : 95));
    addChild(summary_, 2);

    for (int row = 0; row < kRowCount; ++row) {
        // The depth is taken from the top, so on an ordinary phone 640 high the first row stands
        // at 640 - 169 = 471 and the last at 640 - 361 = 279. A fifth row would need its own line
        // in kRowDepth, as a missing line reads as depth 0.
        const float y = h - byDevice(kRowDepth[row][0], kRowDepth[row][1], kRowDepth[row][2]);
        rowLabels_[size_t(row)] = createHelpInfoLabel({600, 50}, 18, kWhite);
        rowLabels_[size_t(row)]->setPosition(kRowTextX, y);
        addChild(rowLabels_[size_t(row)], 2);
        rowIcons_[size_t(row)] = Sprite::create();
        rowIcons_[size_t(row)]->setPosition(kRowIconX, y);
        addChild(rowIcons_[size_t(row)], 2);
    }

    // The callbacks go through the virtual methods when pressed, so a page's override is reached
    // although the buttons are made here.
    previous_ = pictureButton("previous", [this](Ref* s) { previousBtnPress(s); });
    next_ = pictureButton("next", [this](Ref* s) { nextBtnPress(s); });
    Menu* pager = Menu::create(previous_, next_);
    pager->alignItemsHorizontallyWithPadding(90);
    pager->setPosition(w / 2, 30);
    addChild(pager, 2);
    return true;
}

// Chinese text is laid out in a fixed box of the full size. Other languages get only a maximum
// width, so the height given is ignored and the label grows with its lines.
Label* HelpBaseLayer::createHelpInfoLabel(Size size, float fontSize, Color4B colour) {
    Label* label = nullptr;
    if (isChinese()) {
        label = Label::createWithTTF("", Chs_Systom_FontName, fontSize, size, TextHAlignment::Left);
    } else {
        label = Label::createWithTTF("", getTTFFontName(), fontSize, {}, TextHAlignment::Left);
        label->setMaxLineWidth(size.width);
    }
    label->setTextColor(colour);
    return label;
}

// Does nothing by default, so a page with no page before it can leave the button as it is.
void HelpBaseLayer::previousBtnPress(Ref* /*sender*/) {}

void HelpBaseLayer::nextBtnPress(Ref* /*sender*/) {}

void HelpBaseLayer::helpTopRightMenuBtnPress(Ref* /*sender*/) {
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, menu));
}

// The arguments are string keys, not texts; each goes through localized(). The order of rows is
// the order of the rows on screen, from the top.
void HelpBaseLayer::setTexts(const char* title, const char* summary,
                             const std::array<const char*, kRowCount>& rows) {
    title_->setString(localized(title));
    summary_->setString(localized(summary));
    for (int row = 0; row < kRowCount; ++row)
        rowLabels_[size_t(row)]->setString(localized(rows[size_t(row)]));
}

// Earlier actions on the icon are left running, so this is meant for an icon that has no animation
// yet. The row is checked by at(), which throws for a number outside 0 to 3.
void HelpBaseLayer::playRowAnimation(int row, const char* animation, float scale) {
    Sprite* icon = rowIcons_.at(size_t(row));
    icon->setScale(scale);
    icon->runAction(RepeatForever::create(Animate::create(foundation::animationAsRegistered(animation))));
}

// A still picture stays only while no animation runs on the same icon, because a running one goes
// on setting its own frames.
void HelpBaseLayer::showRowFrame(int row, const std::string& frame, float scale) {
    Sprite* icon = rowIcons_.at(size_t(row));
    icon->setScale(scale);
    icon->setSpriteFrame(frame);
}

// If the registry gives no scene for the name, the current page stays up.
void HelpBaseLayer::openPage(const char* name) {
    if (Scene* page = scenes::createScene(name))
        Director::getInstance()->replaceScene(page);
}
