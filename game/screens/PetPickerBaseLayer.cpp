/*
 * Shows the hatched pets as a grid of cells around a central panel and keeps the list of those
 * picked, up to a limit. init() builds the frame, adds a cell for each hatched pet, then applies
 * the picks made beforehand. After that a press goes to petItemDidPress(), which toggles the cell,
 * updates picked_ and refreshes the panel. items_ and itemButtons_ are parallel lists, and picked_
 * has to agree with the selected cells. The mode pickers add what Continue does: save the list,
 * then enter the tank, after a question if fewer pets are picked than the limit.
 */
#include "game/screens/PetPickerBaseLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/BtnSprite.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/foundation/StageRecord.h"
#include "game/modes/AdventureLevels.h"
#include "game/screens/ScreenParts.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

using foundation::byDevice;
using foundation::deviceKind;
using foundation::DeviceKind;
using foundation::isChinese;

// The four columns of five, top to bottom.
const std::array<std::array<const char*, 5>, 4> kColumns = {{
    {PET_SNAIL_NAME, PET_NIKO_NAME, PET_ITCHY_NAME, PET_PREGO_NAME, PET_ZORF_NAME},
    {PET_CLYDE_NAME, PET_VERT_NAME, PET_RUFUS_NAME, PET_MERYL_NAME, PET_WADSWORTH_NAME},
    {PET_SEYMOUR_NAME, PET_SHRAPNEL_NAME, PET_GUMBO_NAME, PET_BLIP_NAME, PET_RHUBARB_NAME},
    {PET_NIMBUS_NAME, PET_AMP_NAME, PET_GASH_NAME, PET_ANGIE_NAME, PET_PRESDO_NAME},
}};

// Ties a pet's name to the key of its description. The keys cannot be built from the names, as the
// last entries use another prefix.
struct PetDetail {
    const char* name;
    const char* key;
};
// Holds the twenty pets of kColumns and the four that getPetCorrentPosition() places by itself. A
// new pet needs an entry here and a position there.
const PetDetail kDetails[] = {
    {PET_SNAIL_NAME, "PetSnailIntroDetail"},       {PET_NIKO_NAME, "PetNikoIntroDetail"},
    {PET_ITCHY_NAME, "PetItchyIntroDetail"},       {PET_PREGO_NAME, "PetPregoIntroDetail"},
    {PET_ZORF_NAME, "PetZorfIntroDetail"},         {PET_CLYDE_NAME, "PetClydeIntroDetail"},
    {PET_VERT_NAME, "PetVertIntroDetail"},         {PET_RUFUS_NAME, "PetRufusIntroDetail"},
    {PET_MERYL_NAME, "PetMerylIntroDetail"},       {PET_WADSWORTH_NAME, "PetWadsworthIntroDetail"},
    {PET_SEYMOUR_NAME, "PetSeymourIntroDetail"},   {PET_SHRAPNEL_NAME, "PetShrapnelIntroDetail"},
    {PET_GUMBO_NAME, "PetGumboIntroDetail"},       {PET_BLIP_NAME, "PetBlipIntroDetail"},
    {PET_RHUBARB_NAME, "PetRhubarbIntroDetail"},   {PET_NIMBUS_NAME, "PetNimbusIntroDetail"},
    {PET_AMP_NAME, "PetAmpIntroDetail"},           {PET_GASH_NAME, "PetGashIntroDetail"},
    {PET_ANGIE_NAME, "PetAngieIntroDetail"},       {PET_PRESDO_NAME, "PetPrestoIntroDetail"},
    {PET_BRINKLEY_NAME, "PetBrinkleyIntroDetail"}, {PET_NOSTRADAMUS_NAME, "BonusPetNostradamusDetail"},
    {PET_STANLEY_NAME, "BonusPetStanleyDetail"},   {PET_WALTER_NAME, "BonusPetWalterDetail"},
};

// The tags tell the loop of the central panel from the loops of the cells.
constexpr int kIntroAnimationTag = 401;
constexpr int kCellAnimationTag = 402;
constexpr Color4B kTitleColor{254, 199, 0, 255};

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, since an empty one matches everywhere.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

Label* makeLabel(float size, Color4B color) {
    Label* label = Label::createWithTTF("", getTTFFontName(), size);
    label->setTextColor(color);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAlignment(TextHAlignment::Center);
    return label;
}

// Earlier actions are stopped first, because the panel's one sprite is used for pet after pet and
// two loops would fight over its frame.
void loopPetAnimation(Node* node, int tag, const std::string& pet, bool backAndForth) {
    node->stopAllActions();
    Animation* animation = LumoCommonTool::getPetAnimationByName(pet);
    if (!animation) {
        // Pets without an animation of their own in the common tool are looked up by name instead.
        animation = foundation::animationForPlay(pet, 0.1f);
    }
    ActionInterval* once = Animate::create(animation);
    // Played back and forth, frames 1 2 3 become 1 2 3 3 2 1, so the loop has no jump from the
    // last frame to the first.
    ActionInterval* loop =
        backAndForth ? static_cast<ActionInterval*>(Sequence::create(once, once->reverse())) : once;
    Action* forever = RepeatForever::create(loop);
    forever->setTag(tag);
    node->runAction(forever);
}

} // namespace

// ---- PetPickerBaseLayer

bool PetPickerBaseLayer::init(bool isVirtualTank) {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    isVirtualTank_ = isVirtualTank;
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;
    GameData* data = GameData::getInstance();
    // The limit is 3, or 4 once the larger one is bought. The sandbox's own purchase then raises
    // it to 7, but only there; without that purchase the sandbox has the same 3 or 4. It must be
    // set before the tip or a press uses it.
    pickLimit_ = data->getHasBuy4PetLimit() ? 4 : 3;
    if (isVirtualTank_ && data->getHasBuy7PetVirtualTankLimit())
        pickLimit_ = 7;

    std::string bg = deviceKind() == DeviceKind::Tablet     ? "petPickerLargeBg-ipad.jpg"
                     : deviceKind() == DeviceKind::Phone960 ? "petPickerLargeBg-4s.jpg"
                                                            : "petPickerLargeBg.jpg";
    background_ = SpriteWithHue::createWithSpriteFrameName(bg);
    background_->setHue(kBackgroundHue);
    background_->setPosition(W / 2, H / 2);
    addChild(background_);

    Label* title = makeLabel(30, kTitleColor);
    title->setString(
        LumoLocalizedStringGetter::getStringByKey(isVirtualTank_ ? "addremovepets" : "petPickerTitle"));
    title->setPosition(W / 2, H - 20);
    addChild(title, 2);

    topRightMenu_ = Menu::create(screenparts::menuButton([this](Ref* s) { topRightMenuBtnPress(s); }));
    topRightMenu_->setPosition(W - 100, H - 20);
    addChild(topRightMenu_, 3);

    std::string text =
        LumoLocalizedStringGetter::getStringByKey(isVirtualTank_ ? "returntotank" : "clickHereToContinue");
    float size = isChinese() ? 21 : 17;
    continueItem_ = MenuItemSprite::create(
        BtnNormalSprite::create("petPickerContinueNormalBtn.png", text, {253, 238, 0, 255}, size),
        BtnSelectedSprite::create("petPickerContinuePressBtn.png", text, {191, 164, 36, 255}, size),
        [this](Ref* s) { continueBtnPress(s); });
    // Only the width is reduced, and only on the ordinary phone; the height used for the position
    // below stays the same.
    if (deviceKind() == DeviceKind::Phone)
        continueItem_->setScaleX(0.945f);
    float d = byDevice(310, 275, 240);
    Menu* continueMenu = Menu::create(continueItem_);
    // Puts the button's upper edge, not its centre, at the depth d below the top of the screen.
    continueMenu->setPosition(W / 2, H - d - continueItem_->getContentSize().height / 2);
    addChild(continueMenu, 3);

    Audio::getInstace()->playMenuBgMusic();

    // The saved list separates names with "|". Empty pieces, as from an empty list, are skipped so
    // that no nameless cell is made.
    std::vector<std::string> hatched;
    SplitString(data->getHatchedPetConfig(), '|', hatched);
    for (const std::string& name : hatched)
        if (!name.empty())
            addItem(getPetCorrentPosition(name), name);

    // This is a virtual call, so a derived picker can supply its own list. It has to follow the
    // loop above, because picks are applied to cells that already exist.
    std::vector<std::string> pre = getPreSelectedPetVec();
    if (pre.empty())
        showNumberPickedTipLable();
    // A name counts only if it has a cell that is not yet selected. A pet that is not hatched is
    // dropped, and a name that stands twice is picked once, so a second click does not unselect
    // it.
    for (const std::string& name : pre) {
        bool found = false;
        for (PetPickerItemSprite* item : items_)
            if (item->getPetName() == name && !item->isSelected()) {
                // Clicked directly and not through petItemDidPress(), so no sound plays and the
                // panel does not open for a pet while the screen is being built.
                item->click();
                found = true;
            }
        if (found)
            picked_.push_back(name);
    }
    return true;
}

// By default nothing is picked beforehand.
std::vector<std::string> PetPickerBaseLayer::getPreSelectedPetVec() {
    return {};
}

// The base only clicks. An override calls it first for the sound and then does the real work.
void PetPickerBaseLayer::continueBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
}

void PetPickerBaseLayer::topRightMenuBtnPress(Ref* /*sender*/) {
    Audio::getInstace()->playBtnClick();
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.45f, menu));
}

// Gives the centre of a pet's cell. The twenty pets of kColumns stand in two columns at each side,
// the outer ones 33 from the edge; the right side mirrors the left. On an ordinary phone the first
// pet is at x = 33 + 78 / 2 = 72 and, with a height of 640, at y = 640 - (33.5 + 47) = 559.5.
Vec2 PetPickerBaseLayer::getPetCorrentPosition(const std::string& name) const {
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;
    bool large = deviceKind() != DeviceKind::Phone;
    float cw = large ? 88 : 78;
    float ch = large ? 75 : 67;
    // The upper edges of the five rows, measured from the top. The steps of 103, 95 and 80 are
    // larger than the cell heights of 75 and 67, so cells do not overlap.
    static const float kRowsTablet[5] = {77, 180, 283, 386, 489};
    static const float kRows960[5] = {50, 145, 240, 335, 430};
    static const float kRowsPhone[5] = {47, 127, 207, 287, 367};
    const float* rows = deviceKind() == DeviceKind::Tablet     ? kRowsTablet
                        : deviceKind() == DeviceKind::Phone960 ? kRows960
                                                               : kRowsPhone;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 5; ++row) {
            if (name != kColumns[col][row])
                continue;
            float x = 0;
            switch (col) {
            case 0:
                x = 33 + cw / 2;
                break;
            case 1:
                x = (large ? 140 : 135) + cw / 2;
                break;
            case 2:
                x = W - (large ? 140 : 135) - cw / 2;
                break;
            default:
                x = W - 33 - cw / 2;
                break;
            }
            float y = H - (ch / 2 + rows[row]);
            // On ordinary phones the second and fourth columns are raised by 2.
            if (!large && (col == 1 || col == 3))
                y += 2;
            return {x, y};
        }
    // The four remaining pets stand between the side columns, in two columns level with the fourth
    // and fifth rows. The small offsets shift them per device: on an ordinary phone the upper pair
    // is not moved and the lower pair is raised by 2. Their x values are fixed and do not depend
    // on the screen's width.
    float brinkleyY = H - (ch / 2 + rows[3]) + byDevice(-2, -4, 0);
    float nostradamusY = H - (ch / 2 + rows[4]) + byDevice(14, 4, 2);
    float leftX = byDevice(326, 341, 314);
    float rightX = byDevice(479, 458, 486);
    if (name == PET_BRINKLEY_NAME)
        return {leftX, brinkleyY};
    if (name == PET_NOSTRADAMUS_NAME)
        return {leftX, nostradamusY};
    if (name == PET_STANLEY_NAME)
        return {rightX, brinkleyY};
    if (name == PET_WALTER_NAME)
        return {rightX, nostradamusY};
    // A name that is in neither the columns nor the four cases above gets the lower left corner.
    return {0, 0};
}

// Returns the text with its break marks still in it; petItemDidPress() replaces them. An unknown
// name gives an empty text.
std::string PetPickerBaseLayer::getPetIntroduceDetailInfoByName(const std::string& name) {
    for (const PetDetail& d : kDetails)
        if (name == d.name)
            return LumoLocalizedStringGetter::getStringByKey(d.key);
    return {};
}

// Finds the index in items_ and uses it in itemButtons_, which works because addItem() grows both
// lists together. Gives null for a pet without a cell.
MenuItem* PetPickerBaseLayer::getItemButton(const std::string& name) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->getPetName() == name)
            return itemButtons_[i];
    return nullptr;
}

// Writes the picks in the order they were made, with "|" only between them: two picks A and B give
// "A|B", and none gives an empty text.
std::string PetPickerBaseLayer::pickedListText() const {
    std::string text;
    for (size_t i = 0; i < picked_.size(); ++i)
        text += (i ? "|" : "") + picked_[i];
    return text;
}

void PetPickerBaseLayer::addItem(Vec2 position, const std::string& name) {
    bool large = deviceKind() != DeviceKind::Phone;
    std::string normal =
        large ? "images/petPickNotSelectedItemBg-4s-ipad.png" : "images/petPickNotSelectedItemBg.png";
    std::string selected =
        large ? "images/petPickSelectedItemBg-4s-ipad.png" : "images/petPickSelectedItemBg.png";
    PetPickerItemSprite* cell = PetPickerItemSprite::create(normal, selected, name, false);
    // Leaves before either list is touched, so a cell that fails does not shift the indexes of the
    // later ones.
    if (!cell)
        return;
    // The cell is the button's normal picture and there is no pressed one: the selected look is
    // the cell's own state, changed by click().
    MenuItemSprite* button = MenuItemSprite::create(cell, nullptr, [this](Ref* s) { petItemDidPress(s); });
    button->setName(name);
    Menu* menu = Menu::create(button);
    menu->setPosition(position);
    addChild(menu, 1);
    items_.push_back(cell);
    itemButtons_.push_back(button);

    // The moving pet is a separate sprite above the menu, placed at the same point, so changing
    // the cell's background does not disturb its animation.
    Sprite* pet = Sprite::create();
    pet->setPosition(position);
    // This pet has its own stretch, used on each device, in place of the common scale.
    if (name == PET_AMP_NAME) {
        pet->setScaleX(0.5f);
        pet->setScaleY(0.6f);
    } else {
        pet->setScale(large ? 0.8f : 0.7f);
    }
    addChild(pet, 2);
    // These five loop back and forth in their cells; the others start again from the first frame.
    bool backAndForth = name == PET_ZORF_NAME || name == PET_VERT_NAME || name == PET_NIKO_NAME ||
                        name == PET_GUMBO_NAME || name == PET_RUFUS_NAME;
    loopPetAnimation(pet, kCellAnimationTag, name, backAndForth);
}

// Turns a press into a pick or an unpick. The new state comes from the cell's click(), and picked_
// follows it.
void PetPickerBaseLayer::petItemDidPress(Ref* sender) {
    Audio::getInstace()->playBtnClick();
    auto it = std::find(itemButtons_.begin(), itemButtons_.end(),
                        static_cast<MenuItem*>(static_cast<Node*>(sender)));
    // A sender that is not one of the cells' buttons is ignored, since the index below would
    // otherwise run past the end of items_.
    if (it == itemButtons_.end())
        return;
    PetPickerItemSprite* cell = items_[size_t(it - itemButtons_.begin())];
    const std::string name = cell->getPetName();
    bool isPicked = std::find(picked_.begin(), picked_.end(), name) != picked_.end();
    // This must come before click(), which changes the cell at once. At a limit of 3 with three
    // picked, a press on a fourth pet changes nothing, while a press on one of the three still
    // takes it out and frees a place.
    if (picked_.size() >= pickLimit_ && !isPicked)
        return;
    if (cell->click()) {
        picked_.push_back(name);
        showPetSpriteInIntroBoxAndPetNameLabel(name);
        // "@#" marks a line break in the descriptions.
        showPetDetailIntroInfoLabel(replaceAll(getPetIntroduceDetailInfoByName(name), "@#", "\n"));
    } else {
        // Removing a pick closes the panel and the description, whichever pet they showed.
        picked_.erase(std::remove(picked_.begin(), picked_.end(), name), picked_.end());
        hidePetDetailIntroInfoLabel();
        hidePetSpriteInIntroBoxAndPetNameLabel();
    }
    // Runs after picked_ has changed, so the tip counts the press just made and disappears when
    // the last place is filled.
    if (picked_.size() < pickLimit_)
        showNumberPickedTipLable();
    else
        hideNumberPickedTipLabel();
}

// Creates the label on first use and then only changes its text. The anchor at the top centre
// keeps the first line in place while a longer text grows downwards.
void PetPickerBaseLayer::showNumberPickedTipLable() {
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;
    if (!countTip_) {
        countTip_ = makeLabel(17, {255, 255, 255, 200});
        countTip_->setMaxLineWidth(280);
        countTip_->setAnchorPoint({0.5f, 1});
        countTip_->setPosition(W / 2, H - byDevice(100, 60, 50));
        addChild(countTip_, 4);
    }
    long limit = pickLimit_;
    // With a limit of 4 and one pet picked, 3 are left and the text gets the numbers 3 and 4.
    // Before the first pick, outside the sandbox, it gets only the limit.
    long left = limit - long(picked_.size());
    std::string text;
    if (isVirtualTank_)
        text = LumoLocalizedStringGetter::fillNumbers(
            LumoLocalizedStringGetter::getStringByKey("numbersOfPetNeedPickerForVirtulaTank"), {left, limit});
    else if (picked_.empty())
        text = LumoLocalizedStringGetter::fillNumbers(
            LumoLocalizedStringGetter::getStringByKey("numbersOfPetNeedPicker"), {limit});
    else
        text = LumoLocalizedStringGetter::fillNumbers(
            LumoLocalizedStringGetter::getStringByKey("numberOfPetPickedInfoFormatString"), {left, limit});
    countTip_->setString(text);
    countTip_->setVisible(true);
}

void PetPickerBaseLayer::hideNumberPickedTipLabel() {
    if (countTip_)
        countTip_->setVisible(false);
}

// The sprite, the name and the long-press tip are created together on the first pick, so introPet_
// being set stands for all three. Later picks reuse them and swap the animation and the text.
void PetPickerBaseLayer::showPetSpriteInIntroBoxAndPetNameLabel(const std::string& name) {
    const float W = visibleSize_.width;
    const float H = visibleSize_.height;
    // The depth of the pet below the top; the name stands 42 under it and the tip another 18. On
    // an ordinary phone that is 100, 142 and 160.
    float b = byDevice(169, 129, 100);
    if (!introPet_) {
        introPet_ = Sprite::create();
        introPet_->setPosition(W / 2, H - b);
        addChild(introPet_, 4);
        petNameLabel_ = makeLabel(isChinese() ? 23 : 21, kTitleColor);
        petNameLabel_->setMaxLineWidth(200);
        petNameLabel_->setLineBreakWithoutSpace(true);
        petNameLabel_->setPosition(W / 2, H - b - 42);
        addChild(petNameLabel_, 4);
        longPressTip_ = makeLabel(isChinese() ? 16 : 14, {235, 139, 47, 255});
        longPressTip_->setString(LumoLocalizedStringGetter::getStringByKey("longpresstochangeTipString"));
        longPressTip_->setPosition(W / 2, H - b - 42 - 18);
        addChild(longPressTip_, 4);
    }
    introPet_->setVisible(true);
    loopPetAnimation(introPet_, kIntroAnimationTag, name, name == PET_VERT_NAME);
    petNameLabel_->setString(name);
    petNameLabel_->setVisible(true);
    // Set on each pick, so the tip goes away again when another pet follows this one.
    longPressTip_->setVisible(name == PET_PRESDO_NAME);
}

// Does nothing before the first pick, when the nodes do not exist. The animation is stopped as
// well as hidden, and the next pick starts a new one.
void PetPickerBaseLayer::hidePetSpriteInIntroBoxAndPetNameLabel() {
    if (!introPet_)
        return;
    introPet_->stopAllActions();
    introPet_->setVisible(false);
    petNameLabel_->setVisible(false);
    longPressTip_->setVisible(false);
}

// Expects a text whose breaks are already in place. Like the tip, the label is made on first use
// and hangs from its top edge, so long descriptions grow downwards.
void PetPickerBaseLayer::showPetDetailIntroInfoLabel(const std::string& text) {
    if (!detailLabel_) {
        detailLabel_ = Label::createWithTTF("", getTTFFontName(), 18);
        detailLabel_->setTextColor({255, 255, 255, 200});
        detailLabel_->setAlignment(TextHAlignment::Center);
        detailLabel_->setMaxLineWidth(byDevice(305, 310, 280));
        detailLabel_->setAnchorPoint({0.5f, 1});
        detailLabel_->setPosition(visibleSize_.width / 2, visibleSize_.height - byDevice(240, 203, 170));
        addChild(detailLabel_, 4);
    }
    detailLabel_->setString(text);
    detailLabel_->setVisible(true);
}

void PetPickerBaseLayer::hidePetDetailIntroInfoLabel() {
    if (detailLabel_)
        detailLabel_->setVisible(false);
}

// ---- The mode pickers

bool ModePetPickerLayer::initFor(const std::string& tank) {
    // The mode pickers are not the sandbox, so their limit is 3 or 4 and they use the ordinary
    // title and button texts.
    if (!PetPickerBaseLayer::init(false))
        return false;
    // Kept for tankScene(), which turns it into a scene name when the player goes on.
    tank_ = tank;
    return true;
}

// Enters the tank at once when the places are filled; otherwise it asks first. With a limit of 4
// and two picks the question appears, and the tank opens only on yes.
void ModePetPickerLayer::continueBtnPress(Ref* sender) {
    PetPickerBaseLayer::continueBtnPress(sender);
    // Saved before the question and before the scene changes, so the choice is stored whichever
    // way the player answers.
    savePicked(pickedListText());
    if (picked_.size() >= pickLimit_) {
        enterTank();
        return;
    }
    std::string text = LumoLocalizedStringGetter::fillNumbers(
        LumoLocalizedStringGetter::getStringByKey("selectMorePetsTip"), {long(pickLimit_)});
    auto* dialog = ConfirmDialogWithYesNoBtnLayer::create(
        LumoLocalizedStringGetter::getStringByKey("selectMorePets"), text);
    if (!dialog)
        return;
    // The dialog is a child of this layer, and the callback uses the layer's own tank. The order
    // of 10 keeps it above the panel, whose parts stand at 4 or lower.
    dialog->setConfirmDialogYesBtnPressCallback([this](Ref*) { enterTank(); });
    addChild(dialog, 10);
}

// An empty name or a scene that is not created leaves the picker on screen. The name and the
// length of the fade come from the derived picker.
void ModePetPickerLayer::enterTank() {
    std::string scene = tankScene();
    if (scene.empty())
        return;
    if (Scene* next = scenes::createScene(scene))
        Director::getInstance()->replaceScene(TransitionFade::create(fade(), next));
}

template <class T> static Scene* sceneHolding(T* layer) {
    return scenes::sceneWith(layer);
}

Scene* AdventurePetPickerLayer::createScene(const std::string& stage) {
    return sceneHolding(create(stage));
}

AdventurePetPickerLayer* AdventurePetPickerLayer::create(const std::string& stage) {
    return engine::create<AdventurePetPickerLayer>(stage);
}

bool AdventurePetPickerLayer::init(const std::string& stage) {
    if (!initFor(stage))
        return false;
    stageKey_ = stage;
    // Makes this picker the last stage of the adventure, so the game can resume here. It is
    // written only after the layer has been set up; the other two mode pickers write no such
    // record.
    GameData::getInstance()->setGameLastStageInfo(petPickerStageRecord(stage));
    return true;
}

void AdventurePetPickerLayer::savePicked(const std::string& list) {
    GameData::getInstance()->saveAdventureModePickedPetsConfig(list);
}

// The stage key is looked up among the adventure levels for the scene's name. An unknown key gives
// an empty name, on which enterTank() does nothing.
std::string AdventurePetPickerLayer::tankScene() const {
    const AdventureLevelConfig* level = findAdventureLevel(tank_);
    return level ? level->className : "";
}

Scene* TimeTrialPetPickerLayer::createScene(const std::string& tank) {
    return sceneHolding(create(tank));
}

TimeTrialPetPickerLayer* TimeTrialPetPickerLayer::create(const std::string& tank) {
    return engine::create<TimeTrialPetPickerLayer>(tank);
}

bool TimeTrialPetPickerLayer::init(const std::string& tank) {
    return initFor(tank);
}

// Each mode saves to its own entry, so picks made for a time trial do not replace those of the
// adventure or the challenge.
void TimeTrialPetPickerLayer::savePicked(const std::string& list) {
    GameData::getInstance()->saveTimeTrialModePickedPetsConfig(list);
}

std::string TimeTrialPetPickerLayer::tankScene() const {
    return scenes::timeTrialTankScene(tank_);
}

Scene* ChallengeModePetPickerLayer::createScene(const std::string& tank) {
    return sceneHolding(create(tank));
}

ChallengeModePetPickerLayer* ChallengeModePetPickerLayer::create(const std::string& tank) {
    return engine::create<ChallengeModePetPickerLayer>(tank);
}

bool ChallengeModePetPickerLayer::init(const std::string& tank) {
    return initFor(tank);
}

void ChallengeModePetPickerLayer::savePicked(const std::string& list) {
    GameData::getInstance()->saveChallengeModePickedPetsConfig(list);
}

// Uses the same lookup as the challenge button of the main menu, so both ways lead to the same
// scene for a tank.
std::string ChallengeModePetPickerLayer::tankScene() const {
    return scenes::challengeTankScene(tank_);
}
