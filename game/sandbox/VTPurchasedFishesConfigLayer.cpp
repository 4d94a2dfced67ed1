/*
 * Builds the screen that lists the player's tank fish as tiles, lets one be selected, hidden,
 * renamed or sold, and writes the result back on leaving. The stored texts are loaded into lists_
 * first, and buttons, labels and tiles are then built from it. One running number, the screen
 * index, counts through the four lists in order and ties together a tile's tag, its tiles_ entry,
 * its page and cell, and its record in lists_. Taps and dialogs change lists_ and refresh the
 * nodes, but GameData is not written until the return button calls saveAllDataConfig. Selling
 * hides a tile and keeps its index, so the other indexes do not shift.
 */
#include "game/sandbox/VTPurchasedFishesConfigLayer.h"

#include "game/creatures/fish/CarnivoreFish.h"
#include "game/creatures/fish/ColoredFishConfig.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/UltravoreFish.h"
#include "game/foundation/Audio.h"
#include "game/foundation/BtnSprite.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/DialogParts.h"
#include "game/foundation/FlexibleLengthBtn.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SmallInfoDialogLayer.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/sandbox/VTFishNameInputLayer.h"
#include "game/sandbox/VTPFishItemPickerSprite.h"
#include "game/sandbox/VTStoreRecord.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

using namespace engine;
using foundation::byDevice;

namespace {

using Lists = VTPurchasedFishLists;

constexpr Color4B kTitleColor{254, 199, 0, 255};
constexpr Color4B kHintColor{253, 198, 46, 255};
constexpr Color4B kButtonTextColor{251, 236, 0, 255};
constexpr Color4B kHiddenColor{251, 97, 100, 255};
constexpr int kPictureTag = 100;
constexpr int kBottomFishPictureTag = 129;

std::string text(const char* key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

Label* ttf(const std::string& s, float size) {
    return Label::createWithTTF(s, getTTFFontName(), size);
}

// Leading decimal digits, as the lists read them; anything else (or out of range) reads 0.
int fieldInt(const Lists::Fields& fields, std::size_t index) {
    // A record with fewer fields than expected reads 0 for the missing ones, so short records need
    // no separate check by the callers.
    if (index >= fields.size())
        return 0;
    // strtoll sets errno on failure but does not clear it on success, so a stale ERANGE from
    // earlier code would turn a good number into 0 without this reset.
    errno = 0;
    const long long v = std::strtoll(fields[index].c_str(), nullptr, 10);
    // There are two limits here. "9999999999" fits a long long and is clamped to INT_MAX, while a
    // number too long even for long long reads 0. "12abc" reads 12 and "-5" reads -5.
    return errno == ERANGE ? 0 : int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// The base animation of a guppy record by kind and stage; empty for none.
std::string guppyAnimation(int kind, int stage) {
    // Rows are kinds, in the order of the row test below, and columns are stages 0 to 3. A nullptr
    // marks a stage that the kind has no animation for, so a new kind needs both a row here and a
    // case in that test.
    static const char* const table[4][4] = {
        {SMALL_GUBIFISH_NORMAL_SWIMMING, MEDIUM_GUBIFISH_NORMAL_SWIMMING, LARGE_GUBIFISH_NORMAL_SWIMMING,
         KING_GUBIFISH_NORMAL_SWIMMING},
        {SMALL_BREEDER_NORMAL_SWIMMING, MEDIUM_BREEDER_NORMAL_SWIMMING, LARGE_BREEDER_NORMAL_SWIMMING,
         nullptr},
        {SMALL_BALL, FOOTBALL, BALLOON, nullptr},
        {MONSTER_SMALLSYLV_SWIMMING, THUMBNAIL_MONSTER_SYLVESTER_MOVING, nullptr, nullptr},
    };
    int row = kind == FishGeneralTypeGubi            ? 0
              : kind == FishGeneralTypeBreeder       ? 1
              : kind == FishGeneralTypeBallFish      ? 2
              : kind == FishGeneralTypeMiniSylvester ? 3
                                                     : -1;
    // The stage comes straight from stored text, so it is range checked before it indexes the
    // table.
    if (row < 0 || stage < 0 || stage > 3)
        return {};
    const char* name = table[row][stage];
    // A std::string must not be built from a null pointer, so empty slots become "". A breeder at
    // stage 3 gives "", createFishPicture then returns nullptr, and showList makes no tile for
    // that record.
    return name ? name : "";
}

// Swings the hue to and fro across the look's range, a step every 0.03 s.
void runHueCycle(SpriteWithHue* sprite, const ColoredFishConfig& look) {
    // The look is captured by value because the callback keeps running long after the caller's
    // config has gone. The sprite is a plain pointer, and the action runs on that same sprite.
    auto* step = CallFunc::create([sprite, look] {
        float hue = sprite->getHue() + sprite->getHueStep();
        sprite->setHue(hue);
        // The direction changes only once the hue has passed a bound, so it can overshoot by one
        // step. With hueHigh 20, a hue of 20.05 sets the step to -0.1 and the next tick gives
        // 19.95. Between the bounds the step is left alone.
        if (hue < look.hueLow || hue > look.hueHigh)
            sprite->setHueStep(hue < look.hueLow ? 0.1f : -0.1f);
    });
    sprite->runAction(RepeatForever::create(Sequence::create(step, DelayTime::create(0.03f))));
}

// Shared by tiles and the detail panel. The look supplies a texture prefix put before the
// animation name, the starting hue and, for rainbow looks, the hue cycle. Returns nullptr only
// when the sprite itself can't be created.
SpriteWithHue* animatedPicture(const std::string& animation, float delay, int tag,
                               const ColoredFishConfig& look, float scale) {
    SpriteWithHue* sprite = SpriteWithHue::create();
    if (!sprite)
        return nullptr;
    // Without an animation action the sprite is still returned, with its hue and scale set, so
    // callers can't take a non-null result as proof that it is animated.
    if (Action* loop =
            LumoCommonTool::getRepetForeverAnimate(sprite, tag, look.texturePrefix + animation, delay, true))
        sprite->runAction(loop);
    sprite->setHue(look.hue);
    sprite->setScale(scale);
    if (look.isRainbow())
        runHueCycle(sprite, look);
    return sprite;
}

// Wraps a single item in its own menu, so placing or hiding the menu affects just that button or
// tile.
Menu* menuWith(MenuItem* item, Vec2 at) {
    Menu* menu = Menu::create(item);
    menu->setPosition(at);
    return menu;
}

MenuItemSprite* faceButton(const char* normal, const char* pressed, const std::string& caption,
                           const Color4B& color, float size, MenuItem::Callback callback) {
    return MenuItemSprite::create(BtnNormalSprite::create(normal, caption, color, size),
                                  BtnSelectedSprite::create(pressed, caption, color, size),
                                  std::move(callback));
}

MenuItemSprite* borderedButton(float width, const std::string& caption, float size,
                               MenuItem::Callback callback) {
    return MenuItemSprite::create(
        FlexibleLengthBtnWithBorderNormalSprite::create(width, caption, kButtonTextColor, size),
        FlexibleLengthBtnWithBorderSelectedSprite::create(width, caption, kButtonTextColor, size),
        std::move(callback));
}

// Changes the caption on both faces, so the text stays the same while the button is held down. It
// works for buttons made by faceButton; an item whose images are other sprite types keeps its
// caption.
void setFaces(MenuItem* button, const std::string& caption) {
    auto* item = dynamic_cast<MenuItemSprite*>(button);
    if (!item)
        return;
    if (auto* normal = dynamic_cast<BtnNormalSprite*>(item->getNormalImage()))
        normal->setBtnName(caption);
    if (auto* pressed = dynamic_cast<BtnSelectedSprite*>(item->getSelectedImage()))
        pressed->setBtnName(caption);
}

} // namespace

VTPurchasedFishesConfigLayer* VTPurchasedFishesConfigLayer::create() {
    return engine::create<VTPurchasedFishesConfigLayer>();
}

Scene* VTPurchasedFishesConfigLayer::createScene() {
    return scenes::sceneWith(create());
}

// The order matters. initButtons needs the loaded list size to decide on page buttons, tiles need
// lists_, and showPage needs the tiles and the hidden labels to exist before it sets what is
// visible.
bool VTPurchasedFishesConfigLayer::init() {
    if (!Layer::init())
        return false;
    Audio::getInstace()->playMenuBgMusic();
    selected_ = nullptr;
    detailPicture_ = nullptr;
    tapCount_ = 0;
    // The flag starts true whatever the loaded records say, so the first press of the hide-all
    // button hides the fish.
    allShown_ = true;
    visibleSize_ = Device::instance().getVisibleSize();
    const float W = visibleSize_.width, H = visibleSize_.height;

    const foundation::DeviceKind device = foundation::deviceKind();
    background_ =
        Sprite::create(device == foundation::DeviceKind::Tablet     ? "images/PurchasedFishConfig-ipad.png"
                       : device == foundation::DeviceKind::Phone960 ? "images/PurchasedFishConfig-4s.png"
                                                                    : "images/PurchasedFishConfig.png");
    if (background_) {
        background_->setPosition(W / 2, H / 2);
        addChild(background_);
    }

    Label* title = ttf(text("fishSetup"), 26);
    title->setTextColor(kTitleColor);
    title->enableOutline(foundation::kOutlineColor, 1);
    title->setPosition(W / 2, H - byDevice(42, 36, 26));
    addChild(title, 2);

    std::string hint = text("selectAFish");
    // The localized text carries "@#" as its paragraph mark, which becomes a blank line inside the
    // fixed 220 by 180 label.
    LumoCommonTool::replaceAll(hint, "@#", "\n\n");
    hintLabel_ = Label::createWithTTF(hint, getTTFFontName(), 25, {220, 180}, TextHAlignment::Center,
                                      TextVAlignment::Center);
    hintLabel_->enableOutline(foundation::kOutlineColor, 1);
    hintLabel_->setTextColor(kHintColor);
    hintLabel_->setPosition(W / 2, H / 2 + 50);
    addChild(hintLabel_);

    GameData* data = GameData::getInstance();
    // The texts go in as guppies, specials, crunchers, star catchers. The same order is used for
    // writeBack in saveAllDataConfig and for the Lists::List indexes, so changing it in one place
    // would store fish under the wrong list.
    lists_.load({data->getVirtualTankGubiFishesConfig(), data->getVirtualTankSpecialFishesConfigData(),
                 data->getVirtualTankGuppyCruncherFishesConfigData(),
                 data->getVirtualTankStarCatcherFishesConfigData()});

    initButtons();
    initFishDetailLabels();
    initAllHiddenLabels();
    showOutGubiFishes();
    showSpecialFishes();
    showGuppyCruncherFishes();
    showStarCatcherFishes();
    // The detail labels were created visible. They stay hidden until a tile is tapped, and the
    // hint label occupies the middle of the screen until then.
    setAllInfoDetailLabelsVisible(false);
    showPage(0);
    return true;
}

// ---- Building

void VTPurchasedFishesConfigLayer::initButtons() {
    const float W = visibleSize_.width, H = visibleSize_.height;
    backButton_ =
        borderedButton(300, text("returntotank"), 18.5f, [this](Ref* s) { returnToBackBtnDidPress(s); });
    addChild(menuWith(backButton_, {W / 2, byDevice(50, 42, 37)}));

    hideAllButton_ = faceButton("VTHideAllNormalBg.png", "VTHideAllPressBg.png", text("hideAll"),
                                kButtonTextColor, 18, [this](Ref* s) { hideAllBtnDidPress(s); });
    addChild(menuWith(hideAllButton_, {W - 105, H - 22}));

    const float y = byDevice(96, 83, 70) + 19;
    singleButton_ = faceButton("VTHideBtnNormalBg.png", "VTHideBtnPressBg.png", text("hide"),
                               {255, 255, 255, 255}, 19, [this](Ref* s) { singleHideOrShowBtnPress(s); });
    addChild(menuWith(singleButton_, {296, y}));
    renameButton_ = faceButton("VTRenameBtnNormalBg.png", "VTRenameBtnPressBg.png", text("rename"),
                               {255, 255, 255, 255}, 19, [this](Ref* s) { renameBtnDidPress(s); });
    addChild(menuWith(renameButton_, {399.5f, y}));
    sellButton_ = faceButton("VTSellBtnNormalBg.png", "VTSellBtnPressBg.png", text("sell"),
                             {255, 255, 255, 255}, 19, [this](Ref* s) { sellBtnDidPress(s); });
    addChild(menuWith(sellButton_, {504, y}));

    // Pages, when more than twenty fish are listed: beside the back button.
    if (lists_.size() > kCellsPerPage) {
        const float by = byDevice(50, 42, 37);
        previousButton_ = borderedButton(60, "<", 20, [this](Ref* s) { previousPageBtnPress(s); });
        nextButton_ = borderedButton(60, ">", 20, [this](Ref* s) { nextPageBtnPress(s); });
        addChild(menuWith(previousButton_, {W / 2 - 200, by}));
        addChild(menuWith(nextButton_, {W / 2 + 200, by}));
    }
}

// Builds the detail panel once; later selections only change the strings. The name label is kept
// out of detailParts_ and is switched separately by setFishDetailLabelsVisible, while captions,
// values and the divider go through that list.
void VTPurchasedFishesConfigLayer::initFishDetailLabels() {
    const float W = visibleSize_.width, H = visibleSize_.height;
    nameLabel_ = Label::createWithSystemFont("", "Optima-Bold", 23, {280, 30}, TextHAlignment::Center,
                                             TextVAlignment::Center);
    nameLabel_->setTextColor(kTitleColor);
    nameLabel_->enableOutline(foundation::kOutlineColor, 1);
    nameLabel_->setPosition(W / 2, H - byDevice(140, 90, 75));
    addChild(nameLabel_, 3);

    // The last argument is a distance down from the top edge, so a larger number places the label
    // lower. The caption text is fixed here, so no member keeps the pointer.
    auto caption = [&](const char* key, float x, float below) {
        Label* label = ttf(text(key), 16);
        label->setTextColor(kTitleColor);
        label->enableOutline(foundation::kOutlineColor, 1);
        label->setPosition(x, H - below);
        addChild(label, 3);
        detailParts_.push_back(label);
    };
    // Starts empty and returns the label, so the caller can keep it for showDetailInfoForTheFish
    // to fill in. The fixed box keeps the text centred on x whatever its length.
    auto value = [&](float x, float below) {
        Label* label = Label::createWithTTF("", getTTFFontName(), 15, {280, 22}, TextHAlignment::Center,
                                            TextVAlignment::Center);
        label->enableOutline(foundation::kOutlineColor, 1);
        label->setPosition(x, H - below);
        addChild(label, 3);
        detailParts_.push_back(label);
        return label;
    };
    const float left = W / 2 - 80, right = W / 2 + 80;
    caption("purchaseDate", left, byDevice(270, 220, 180));
    dateLabel_ = value(left, byDevice(290, 240, 200));
    caption("hometown", left, byDevice(330, 275, 230));
    hometownLabel_ = value(left, byDevice(355, 300, 252));
    caption("mentalState", left, byDevice(390, 340, 282));
    moodLabel_ = value(left, byDevice(415, 365, 304));
    caption("purchasePrice", right, byDevice(270, 220, 180));
    priceLabel_ = value(right, byDevice(290, 240, 200));
    caption("resaleValue", right, byDevice(330, 275, 230));
    resaleLabel_ = value(right, byDevice(355, 300, 252));

    if (Sprite* divider = Sprite::createWithSpriteFrameName("VTFishConfigItemSplitLine.png")) {
        divider->setOpacity(155);
        divider->setPosition(W / 2, H / 2 - 20);
        addChild(divider, 3);
        detailParts_.push_back(divider);
    }
}

// Makes one label per cell rather than per fish. The same labels are reused on each page, and they
// are pushed in cell order so that getHiddenLabel can use the cell number as the index.
void VTPurchasedFishesConfigLayer::initAllHiddenLabels() {
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        Label* label = ttf(text("hidden"), 20);
        label->setTextColor(kHiddenColor);
        label->enableOutline(foundation::kOutlineColor, 1);
        label->setTag(kHiddenLabelTag + cell);
        label->setPosition(getItemPositionByIndex(cell));
        label->setVisible(false);
        addChild(label, 3);
        hiddenLabels_.push_back(label);
    }
}

void VTPurchasedFishesConfigLayer::showOutGubiFishes() {
    showList(Lists::kGuppies);
}
void VTPurchasedFishesConfigLayer::showSpecialFishes() {
    showList(Lists::kSpecials);
}
void VTPurchasedFishesConfigLayer::showGuppyCruncherFishes() {
    showList(Lists::kCrunchers);
}
void VTPurchasedFishesConfigLayer::showStarCatcherFishes() {
    showList(Lists::kStarCatchers);
}

void VTPurchasedFishesConfigLayer::showList(Lists::List list) {
    // Screen indexes of a list start after all the lists before it. With 3 guppies and 2 specials,
    // the specials take 3 and 4 and the first cruncher is 5. The offset must agree with how lists_
    // resolves a screen index.
    int offset = 0;
    for (int l = 0; l < list; ++l)
        offset += lists_.listSize(Lists::List(l));
    for (int k = 0; k < lists_.listSize(list); ++k) {
        const int screenIndex = offset + k;
        SpriteWithHue* picture = createFishPicture(screenIndex);
        // A record without a picture gets no tile, but its index is still used up, leaving a gap
        // in the grid and no entry in tiles_. Code that walks the cells therefore checks
        // tiles_.count first.
        if (!picture)
            continue;
        Menu* menu = createPurchasedFishPickerMenu(screenIndex, lists_.fishGeneralTypeAt(screenIndex));
        // The picture is a sibling of the menu, not its child, so it has to be placed separately
        // here and hidden separately in showPage and on a sale.
        picture->setPosition(menu->getPosition());
        addChild(picture, 2);
        tiles_[screenIndex].picture = picture;
    }
}

// Cells fill downwards, five to a column, with two columns at each side of the screen and the
// middle left for the details. Cell 7 is column 1, row 2.
Vec2 VTPurchasedFishesConfigLayer::getItemPositionByIndex(int cell) const {
    const bool phone = foundation::deviceKind() == foundation::DeviceKind::Phone;
    const float cw = phone ? 78 : 88, ch = phone ? 67 : 75;
    const float W = visibleSize_.width, H = visibleSize_.height;
    // Accepts a full screen index as well as a cell, which is how createPurchasedFishPickerMenu
    // calls it. With twenty cells, index 27 lands on cell 7. Adding kCellsPerPage before the
    // second remainder keeps a negative input in range, so -1 gives 19.
    cell = ((cell % kCellsPerPage) + kCellsPerPage) % kCellsPerPage;
    const int column = cell / 5, row = cell % 5;
    const float inner = phone ? 135 : 140;
    // These are the centres of the four columns, mirrored about the middle of the screen. On a
    // phone the cell width is 78, so column 1 is at 39 + 135 = 174 from the left and column 2 is
    // 174 from the right.
    const float xs[4] = {cw / 2 + 33, cw / 2 + inner, W - inner - cw / 2, W - 33 - cw / 2};
    static const float rows[3][5] = {
        {77, 180, 283, 386, 489}, {50, 145, 240, 335, 430}, {47, 127, 207, 287, 367}};
    // The device kind is used directly as the row of the table, so the enumerators have to run
    // from 0 to 2 in the same order as the rows.
    const int device = int(foundation::deviceKind());
    float y = H - (ch / 2 + rows[device][row]);
    if (phone && (column == 1 || column == 3))
        y += 2;
    return {xs[column], y};
}

Menu* VTPurchasedFishesConfigLayer::createPurchasedFishPickerMenu(int screenIndex, int fishGeneralType) {
    VTPFishItemPickerSprite* sprite = VTPFishItemPickerSprite::create();
    sprite->setFishGeneralType(fishGeneralType);
    // The tag carries the screen index. The tap, hide, rename and sell code reads it back from the
    // tile to find the record.
    sprite->setTag(screenIndex);
    // No selected image is given; the highlight comes from the tile sprite's own selected and
    // unselected states.
    MenuItemSprite* item = MenuItemSprite::create(sprite, nullptr, [this](Ref* s) { fishItemDidPress(s); });
    Menu* menu = menuWith(item, getItemPositionByIndex(screenIndex));
    // Depth 1 puts the tile under its fish picture at 2 and the hidden label at 3. The name dialog
    // goes above them at 5 and the sell dialog at 10.
    addChild(menu, 1);
    Tile& tile = tiles_[screenIndex];
    tile.menu = menu;
    tile.item = item;
    tile.sprite = sprite;
    return menu;
}

// Turns a stored record into an animated sprite without adding it to the scene, so both the grid
// and the detail panel can call it. Returns nullptr for an index outside the lists or a record
// with no known animation.
SpriteWithHue* VTPurchasedFishesConfigLayer::createFishPicture(int screenIndex) const {
    std::optional<Lists::Place> place = lists_.placeOf(screenIndex);
    if (!place)
        return nullptr;
    // The pointer is dereferenced without a test because placeOf has just accepted this index, so
    // both lookups must agree on which indexes exist.
    const Lists::Fields& f = *lists_.fieldsAt(screenIndex);
    switch (place->list) {
    case Lists::kGuppies: {
        // The numbers are field positions in a guppy record. Specials keep kind, colour and
        // pre-name at other positions, so these can't be shared with the next case.
        const int kind = fieldInt(f, 25), category = fieldInt(f, 1), stage = fieldInt(f, 11);
        const int colour = fieldInt(f, 2), preName = fieldInt(f, 22);
        const std::string animation = guppyAnimation(kind, stage);
        if (animation.empty())
            return nullptr;
        ColoredFishConfig look;
        // A pre-name look wins over the category, and the colour field counts only for the two
        // coloured categories. Other guppies, and the other kinds in this list, keep the default
        // look.
        if (kind == FishGeneralTypeGubi) {
            if (preName == VTPreNameSanta)
                look = GubiFish::getSantaColoredFishConfig();
            else if (preName == VTPreNameRocky)
                look = GubiFish::getRockyColoredFishConfig();
            else if (category == FishCategoryColored || category == FishCategoryColoredWithProperties)
                look = GubiFish::getColoredFishConfigByType(colour);
        }
        return animatedPicture(animation, kind == FishGeneralTypeBallFish ? 0.13f : 0.05f, kPictureTag, look,
                               1);
    }
    case Lists::kSpecials: {
        const int kind = fieldInt(f, 8), category = fieldInt(f, 1), colour = fieldInt(f, 15);
        const int preName = fieldInt(f, 19);
        // Declared outside the inner switch so each kind can pass it on. Beetle munchers and the
        // two bilaterus kinds do not change it and are drawn with the default look.
        ColoredFishConfig look;
        switch (kind) {
        case FishGeneralTypeCarnivore:
            if (preName == VTPreNameJohnnyV)
                look = CarnivoreFish::getJohnnyVColoredFishConfig();
            else if (preName == VTPreNameLudwig)
                look = CarnivoreFish::getLudwigColoredFishConfig();
            else if (category == FishCategoryColored || category == FishCategoryColoredWithProperties)
                look = CarnivoreFish::getColoredFishConfigByType(colour);
            return animatedPicture(CARNIVORE_FISH_NORMAL_SWIMMING, 0.05f, kPictureTag, look, 0.75f);
        case FishGeneralTypeBeetleMuncher:
            return animatedPicture(BEETLEMUNCHER_NORMAL_SWIMMING, 0.05f, kPictureTag, look, 0.75f);
        case FishGeneralTypeUltravore:
            if (preName == VTPreNameKilgore)
                look = UltravoreFish::getKilgoreFishColoredConfig();
            return animatedPicture(MINI_ULTRAVORE_FISH_SWIMMING, 0.05f, kPictureTag, look, 1);
        case FishGeneralTypeBilaterusHeadCircle:
            return animatedPicture(BILATERUS_HEAD_CIRCLE_SWIMMING, 0.05f, kPictureTag, look, 0.75f);
        case FishGeneralTypeBilaterusHeadTip:
            return animatedPicture(BILATERUS_HEAD_TIP_SWIMMING, 0.05f, kPictureTag, look, 0.75f);
        default:
            return nullptr;
        }
    }
    // Crunchers and star catchers look the same for each record, so no fields are read. They use
    // their own picture tag instead of kPictureTag.
    case Lists::kCrunchers:
        return animatedPicture(GUPPYCRUNCHER_NORMAL_SWIMMING, 0.035f, kBottomFishPictureTag, {}, 0.75f);
    default:
        return animatedPicture(STARCATCHER_NORMAL_SWIMMING, 0.035f, kBottomFishPictureTag, {}, 0.8f);
    }
}

// ---- Pages, tiles and marks

int VTPurchasedFishesConfigLayer::getPageCount() const {
    // Rounds up, and gives at least one page even with no fish, which keeps the clamp in showPage
    // valid. With twenty cells, 20 fish need 1 page and 41 need (41 + 19) / 20 = 3.
    return std::max(1, (lists_.size() + kCellsPerPage - 1) / kCellsPerPage);
}

// Sets visibility for all tiles and pictures, the hidden labels and the page buttons from lists_,
// so nothing has to be remembered per page. Out-of-range pages are clamped, which lets the page
// buttons pass page_ - 1 or page_ + 1 unchecked.
void VTPurchasedFishesConfigLayer::showPage(int page) {
    page_ = std::clamp(page, 0, getPageCount() - 1);
    for (auto& [screenIndex, tile] : tiles_) {
        const bool shown = screenIndex / kCellsPerPage == page_ && !lists_.isSold(screenIndex);
        if (tile.menu)
            tile.menu->setVisible(shown);
        if (tile.picture)
            tile.picture->setVisible(shown);
    }
    // The labels are shared between pages, so each cell is set again on a page change. The mark
    // appears only for a fish that has a tile, is not sold and is out of the tank.
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        const int screenIndex = page_ * kCellsPerPage + cell;
        setHiddenLabelVisible(screenIndex, tiles_.count(screenIndex) && !lists_.isSold(screenIndex) &&
                                               !lists_.isInTank(screenIndex));
    }
    if (previousButton_)
        previousButton_->setVisible(page_ > 0);
    if (nextButton_)
        nextButton_->setVisible(page_ + 1 < getPageCount());
}

void VTPurchasedFishesConfigLayer::setHiddenLabelVisible(int screenIndex, bool visible) {
    // A fish on another page must not touch the shared label of the same cell here. The sign test
    // is needed because division rounds toward zero: -3 / 20 is 0 and would pass as page 0.
    if (screenIndex / kCellsPerPage != page_ || screenIndex < 0)
        return;
    if (Label* label = getHiddenLabel(screenIndex % kCellsPerPage))
        label->setVisible(visible);
}

Label* VTPurchasedFishesConfigLayer::getHiddenLabel(int cell) const {
    return cell >= 0 && cell < int(hiddenLabels_.size()) ? hiddenLabels_[size_t(cell)] : nullptr;
}

// This and the two lookups after it return nullptr for an index without a tile, which includes
// records whose picture could not be made.
VTPFishItemPickerSprite* VTPurchasedFishesConfigLayer::getTile(int screenIndex) const {
    auto it = tiles_.find(screenIndex);
    return it == tiles_.end() ? nullptr : it->second.sprite;
}

MenuItem* VTPurchasedFishesConfigLayer::getTileButton(int screenIndex) const {
    auto it = tiles_.find(screenIndex);
    return it == tiles_.end() ? nullptr : it->second.item;
}

SpriteWithHue* VTPurchasedFishesConfigLayer::getTilePicture(int screenIndex) const {
    auto it = tiles_.find(screenIndex);
    return it == tiles_.end() ? nullptr : it->second.picture;
}

// Reads the caption from the normal face, for both plain and bordered buttons. Other item types,
// or a face without a label, give an empty string.
std::string VTPurchasedFishesConfigLayer::buttonText(MenuItem* button) {
    auto* item = dynamic_cast<MenuItemSprite*>(button);
    if (!item)
        return {};
    if (auto* normal = dynamic_cast<BtnNormalSprite*>(item->getNormalImage()))
        return normal->getLabel() ? normal->getLabel()->getString() : "";
    if (auto* bordered = dynamic_cast<FlexibleLengthBtnWithBorderNormalSprite*>(item->getNormalImage()))
        return bordered->getLabel() ? bordered->getLabel()->getString() : "";
    return {};
}

// Removes the highlight while the pointer is still set, then drops the pending tap, so a tap made
// before a page change or a sale can't count as half of a double tap afterwards.
void VTPurchasedFishesConfigLayer::clearSelection() {
    if (selected_)
        selected_->setOnUnSelectedState();
    selected_ = nullptr;
    tapCount_ = 0;
    unschedule(kDoubleTouchTimer);
}

// ---- Taps

void VTPurchasedFishesConfigLayer::fishItemDidPress(Ref* sender) {
    auto* item = dynamic_cast<MenuItemSprite*>(sender);
    auto* tile = item ? dynamic_cast<VTPFishItemPickerSprite*>(item->getNormalImage()) : nullptr;
    if (!tile || lists_.isSold(tile->getTag()))
        return;
    Audio::getInstace()->playBtnClick();
    hintLabel_->setVisible(false);
    // The old timer is stopped before a new one starts below, so the double-tap window is always
    // measured from the latest tap.
    unschedule(kDoubleTouchTimer);
    // A second tap on the same tile within the window toggles the fish. This runs before selected_
    // and tapCount_ are overwritten, as it compares against the previous tap.
    if (selected_ && selected_->getTag() == tile->getTag() && tapCount_ == 1)
        fishItemPickerSpriteDidDoubleTouch(tile);
    if (selected_)
        selected_->setOnUnSelectedState();
    scheduleOnce([this](float) { tapCount_ = 0; }, kDoubleTapSeconds, kDoubleTouchTimer);
    selected_ = tile;
    // The count goes back to 1 after a double tap too, so a third quick tap on the same tile
    // toggles the fish again.
    tapCount_ = 1;
    tile->setOnSelectedState();
    showDetailInfoForTheFish(tile->getFishGeneralType(), tile->getTag());
    // Comes after any double-tap toggle, so the button caption matches the new state of the fish.
    checkSingleHideOrShowBtnName(tile);
}

void VTPurchasedFishesConfigLayer::fishItemPickerSpriteDidDoubleTouch(VTPFishItemPickerSprite* tile) {
    setTheSelectedFishShowOrHide(tile);
}

void VTPurchasedFishesConfigLayer::setTheSelectedFishShowOrHide(VTPFishItemPickerSprite* tile) {
    if (!tile)
        return;
    // The toggle comes first, and the label is then set from the new state. The change stays in
    // lists_ until the screen is left.
    lists_.toggleInTank(tile->getTag());
    setHiddenLabelVisible(tile->getTag(), !lists_.isInTank(tile->getTag()));
}

void VTPurchasedFishesConfigLayer::checkSingleHideOrShowBtnName(VTPFishItemPickerSprite* tile) {
    // The caption names what the next press will do, not the present state: a fish in the tank
    // shows "hide".
    if (tile)
        setSingleHideOrShowBtnName(text(lists_.isInTank(tile->getTag()) ? "hide" : "show"));
}

void VTPurchasedFishesConfigLayer::setSingleHideOrShowBtnName(const std::string& name) {
    setFaces(singleButton_, name);
}

void VTPurchasedFishesConfigLayer::singleHideOrShowBtnPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    if (!selected_)
        return;
    setTheSelectedFishShowOrHide(selected_);
    checkSingleHideOrShowBtnName(selected_);
}

void VTPurchasedFishesConfigLayer::hideAllBtnDidPress(Ref*) {
    // While allShown_ is true this takes all the fish out of the tank, turns the labels on, then
    // flips the flag and sets the caption to "showAll". Only the current page's labels are
    // touched, as showPage works out the others when their page is opened.
    lists_.setAllInTank(!allShown_);
    for (int cell = 0; cell < kCellsPerPage; ++cell) {
        const int screenIndex = page_ * kCellsPerPage + cell;
        if (tiles_.count(screenIndex) && !lists_.isSold(screenIndex))
            setHiddenLabelVisible(screenIndex, allShown_);
    }
    allShown_ = !allShown_;
    setFaces(hideAllButton_, text(allShown_ ? "hideAll" : "showAll"));
}

void VTPurchasedFishesConfigLayer::previousPageBtnPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    // The selection is dropped before the page changes, so hide, rename and sell can't act on a
    // fish that is no longer on screen.
    clearSelection();
    setAllInfoDetailLabelsVisible(false);
    showPage(page_ - 1);
}

void VTPurchasedFishesConfigLayer::nextPageBtnPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    clearSelection();
    setAllInfoDetailLabelsVisible(false);
    showPage(page_ + 1);
}

// ---- Details

void VTPurchasedFishesConfigLayer::setAllInfoDetailLabelsVisible(bool visible) {
    // There is no picture before the first selection, or when the selected record gave none.
    if (detailPicture_)
        detailPicture_->setVisible(visible);
    setFishDetailLabelsVisible(visible);
}

void VTPurchasedFishesConfigLayer::setFishDetailLabelsVisible(bool visible) {
    nameLabel_->setVisible(visible);
    for (Node* part : detailParts_)
        part->setVisible(visible);
}

// Fills the panel from lists_ for one fish, and is called again after a rename to show the new
// name. An unknown index returns early and leaves the panel as it was.
void VTPurchasedFishesConfigLayer::showDetailInfoForTheFish(int /*fishGeneralType*/, int screenIndex) {
    if (!lists_.fieldsAt(screenIndex))
        return;
    setAllInfoDetailLabelsVisible(true);
    for (Label* label : {nameLabel_, dateLabel_, hometownLabel_, moodLabel_, priceLabel_, resaleLabel_})
        label->setString("");
    if (detailPicture_)
        detailPicture_->removeFromParent();
    // Cleared at once because createFishPicture may return nullptr below, and the member would
    // otherwise still point at the removed picture.
    detailPicture_ = nullptr;

    const std::string shells = " " + text("shells");
    const std::string today = LumoCommonTool::getCurrentTime();
    // The displayed mood is worked out from the stored mood and the last feeding date each time
    // the panel is filled; the stored value is not changed here.
    const FishMoodType mood = LumoCommonTool::checkFishMood(FishMoodType(lists_.moodAt(screenIndex)),
                                                            lists_.lastFedDateAt(screenIndex));
    if (SpriteWithHue* picture = createFishPicture(screenIndex)) {
        picture->setPosition(visibleSize_.width / 2, visibleSize_.height - byDevice(180, 130, 115));
        addChild(picture, 2);
        detailPicture_ = picture;
    }
    nameLabel_->setString(lists_.nameAt(screenIndex));
    dateLabel_->setString(lists_.purchaseDateAt(screenIndex));
    hometownLabel_->setString(lists_.hometownAt(screenIndex));
    moodLabel_->setString(LumoCommonTool::getFishMoodStringByType(mood));
    // A fish born in the tank has no purchase price and shows "N/A", but it still gets a resale
    // value, which is worked out for today's date.
    priceLabel_->setString(
        lists_.isBornInTank(screenIndex) ? "N/A" : std::to_string(lists_.priceAt(screenIndex)) + shells);
    resaleLabel_->setString(std::to_string(lists_.resaleAt(screenIndex, today)) + shells);
    setFishDetailLabelsVisible(true);
}

// ---- Rename and sell

void VTPurchasedFishesConfigLayer::renameBtnDidPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    if (selected_)
        showFishNameInputDialog();
}

void VTPurchasedFishesConfigLayer::showFishNameInputDialog() {
    // A non-null pointer means a dialog is open. Both callbacks have to reset it, or the rename
    // button would do nothing from then on.
    if (nameDialog_)
        return;
    nameDialog_ = VTFishNameInputLayer::create("", true);
    if (!nameDialog_)
        return;
    // The tile is captured when the dialog opens, so OK renames that fish whatever selected_ holds
    // by then. Tiles are hidden on a sale, not removed, so the pointer still refers to an existing
    // sprite.
    VTPFishItemPickerSprite* tile = selected_;
    nameDialog_->setOkCallback([this, tile](const std::string& name) {
        renameTheSelectedFish(tile, name);
        showDetailInfoForTheFish(tile->getFishGeneralType(), tile->getTag());
        if (nameDialog_)
            nameDialog_->removeFromParent();
        nameDialog_ = nullptr;
    });
    // Cancel removes the dialog itself.
    nameDialog_->setCancelCallback([this] { nameDialog_ = nullptr; });
    addChild(nameDialog_, 5);
}

void VTPurchasedFishesConfigLayer::renameTheSelectedFish(VTPFishItemPickerSprite* tile,
                                                         const std::string& name) {
    if (tile)
        lists_.rename(tile->getTag(), name);
}

void VTPurchasedFishesConfigLayer::sellBtnDidPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    if (!selected_ || sellDialog_)
        return;
    sellDialog_ =
        SmallInfoDialogLayer::create(text("areyousure"), text("selllFishTips"), text("sure"), text("cancel"));
    if (!sellDialog_)
        return;
    VTPFishItemPickerSprite* tile = selected_;
    sellDialog_->pressCallback = [this, tile](int tag) {
        // Tag 0 confirms the sale; any other tag skips this block and just closes the dialog.
        if (tag == 0) {
            const int screenIndex = tile->getTag();
            auto it = tiles_.find(screenIndex);
            // The tiles_ entry is hidden but not erased. showPage keeps it hidden on later page
            // changes because lists_ then reports the index as sold.
            if (it != tiles_.end()) {
                if (it->second.menu)
                    it->second.menu->setVisible(false);
                if (it->second.picture)
                    it->second.picture->setVisible(false);
            }
            setAllInfoDetailLabelsVisible(false);
            setHiddenLabelVisible(screenIndex, false);
            // Marks the sale in lists_ only. The shells are added to the player's total in
            // saveAllDataConfig, when the screen is left.
            lists_.sell(screenIndex);
            clearSelection();
        }
        if (sellDialog_)
            sellDialog_->removeFromParent();
        sellDialog_ = nullptr;
    };
    addChild(sellDialog_, 10);
}

// ---- Leaving

void VTPurchasedFishesConfigLayer::returnToBackBtnDidPress(Ref*) {
    Audio::getInstace()->playBtnClick();
    // Saving comes before the tank scene is created, so whatever that scene reads from GameData
    // while being built already includes the changes made here.
    saveAllDataConfig();
    if (Scene* tank = scenes::createScene(scenes::kVirtualTank))
        Director::getInstance()->replaceScene(TransitionFade::create(0.25f, tank));
}

void VTPurchasedFishesConfigLayer::saveAllDataConfig() {
    GameData* data = GameData::getInstance();
    // The returned object is held in a named local so that it lives until the function ends and
    // spans all the saves below, including those in soldPreNameFish.
    const auto commit = GameData::change();
    // The stored texts are read again and handed to writeBack, which returns the new text of each
    // list together with the side effects of the sales: shells to pay, the Santa flag and the sold
    // names.
    const Lists::WriteBack out = lists_.writeBack({data->getVirtualTankGubiFishesConfig(),
                                                   data->getVirtualTankSpecialFishesConfigData(),
                                                   data->getVirtualTankGuppyCruncherFishesConfigData(),
                                                   data->getVirtualTankStarCatcherFishesConfigData()},
                                                  LumoCommonTool::getCurrentTime());
    data->saveVirtualTankGubiFishesData(out.texts[Lists::kGuppies]);
    data->saveVirtualTankSpecialFishesConfigData(out.texts[Lists::kSpecials]);
    data->saveVirtualTankGuppyCruncherFishesConfigData(out.texts[Lists::kCrunchers]);
    data->saveVirtualTankStarCatcherFishesConfigData(out.texts[Lists::kStarCatchers]);
    if (out.shellsPaid > 0)
        data->saveTotalShelles(data->getTotalShelles() + out.shellsPaid);
    if (out.clearSanta)
        data->setHavePreNameFishOfSanta(false);
    for (const std::string& name : out.soldNames)
        soldPreNameFish(name);
}

// Updates the store's own records after a named fish is sold. COOKIE is handled through the
// upgrade slot's current item; other names are taken out of a list separated by '|'.
void VTPurchasedFishesConfigLayer::soldPreNameFish(const std::string& properName) {
    GameData* data = GameData::getInstance();
    if (properName == COOKIE) {
        data->setVirtualTankStoreUpgradeSlotCurrentItemType(UpgradeSlotCookieFish);
        return;
    }
    const std::string list = data->getBoughtPreNameFishesThatSoldAtSlotFConfigString();
    if (list.empty())
        return;
    std::vector<std::string> names, kept;
    LumoCommonTool::split(list, '|', names);
    // Drops each entry equal to the name, so duplicates go too: removing "A" from "A|B|A" leaves
    // "B".
    for (const std::string& name : names)
        if (name != properName)
            kept.push_back(name);
    std::string joined;
    // The separator goes before each name except the first, so there is no leading or trailing
    // '|'. If nothing is kept, an empty string is saved.
    for (std::size_t i = 0; i < kept.size(); ++i)
        joined += (i ? "|" : "") + kept[i];
    data->saveBoughtPreNameFishesThatSoldAtSlotFConfigString(joined);
}
