/*
 * Plays a hatch from a fixed table that ties each name to its texts, animation, progress to save
 * and next scene. Building the layer creates the empty labels and a disabled continue button, then
 * starts the egg animation, whose end triggers the reveal. The reveal runs once: it enables the
 * button, saves progress and shows either a pet or the boss, which has its own branch. Pressing
 * continue looks the same name up again to find where to go. An unknown name still breaks the egg,
 * but it shows no pet and leads nowhere.
 */
#include "game/screens/HatchPetLayer.h"
#include "game/foundation/DeviceLayout.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Device.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/foundation/StageRecord.h"
#include "game/screens/ScreenParts.h"

#include <array>

using namespace engine;

namespace {

// BackAndForth and Loop differ just in the flag passed to the shared frame animation. Niko strings
// two animations together, and Boss sends the reveal down a separate branch.
enum class Playback { BackAndForth, Loop, Niko, Boss };

// One row per hatch, used by the reveal, the continue button and the static queries. An empty
// nextArg means the next scene is opened without arguments.
struct HatchEntry {
    const char* name;
    const char* titleKey;
    const char* detailKey;
    const char* animation;
    Playback playback;
    const char* currentTank; // saved at the reveal
    int clearedTank;         // its cleared flag set at the reveal; 0 none
    const char* nextScene;   // a SceneRegistry name
    const char* nextArg;
};

// The Zorf row, for example, saves "TANK2-1" as the current tank, sets the cleared flag of tank 1
// and opens the bonus round with "TANK1". The size is part of the type, so adding a row means
// raising 21 too. For the boss row the reveal uses its own constant and flag call, so editing that
// row's tank fields alters the static queries but not what is saved.
const std::array<HatchEntry, 21> kHatches = {{
    {"Snail", "PetSnailIntroTitle", "PetSnailIntroDetail", "pet-snail-crawl", Playback::BackAndForth,
     "TANK1-2", 0, "Tank12GameLayer", ""},
    {"Niko", "PetNikoIntroTitle", "PetNikoIntroDetail", "pet-niko-breathe", Playback::Niko, "TANK1-3", 0,
     "Tank13GameLayer", ""},
    {"Itchy", "PetItchyIntroTitle", "PetItchyIntroDetail", "pet-itchy-swimmg", Playback::BackAndForth,
     "TANK1-4", 0, "Tank14GameLayer", ""},
    {"Prego", "PetPregoIntroTitle", "PetPregoIntroDetail", "pet-prego-swimming", Playback::BackAndForth,
     "TANK1-5", 0, scenes::kAdventurePetPicker, "TANK1-5"},
    {"Zorf", "PetZorfIntroTitle", "PetZorfIntroDetail", "pet-zorf-swimming", Playback::BackAndForth,
     "TANK2-1", 1, scenes::kBonusRound, "TANK1"},
    {"Clyde", "PetClydeIntroTitle", "PetClydeIntroDetail", "pet-clyde-swimming", Playback::BackAndForth,
     "TANK2-2", 0, scenes::kAdventurePetPicker, "TANK2-2"},
    {"Vert", "PetVertIntroTitle", "PetVertIntroDetail", "pet-vert-swimming", Playback::BackAndForth,
     "TANK2-3", 0, scenes::kAdventurePetPicker, "TANK2-3"},
    {"Rufus", "PetRufusIntroTitle", "PetRufusIntroDetail", "pet-rufus-swimming", Playback::BackAndForth,
     "TANK2-4", 0, scenes::kAdventurePetPicker, "TANK2-4"},
    {"Meryl", "PetMerylIntroTitle", "PetMerylIntroDetail", "pet-meryl-swimming", Playback::Loop, "TANK2-5", 0,
     scenes::kAdventurePetPicker, "TANK2-5"},
    {"Wadsworth", "PetWadsworthIntroTitle", "PetWadsworthIntroDetail", "pet-Wadsworth-swimming",
     Playback::Loop, "TANK3-1", 2, scenes::kBonusRound, "TANK2"},
    {"Seymour", "PetSeymourIntroTitle", "PetSeymourIntroDetail", "pet-seymour-swimming", Playback::Loop,
     "TANK3-2", 0, scenes::kAdventurePetPicker, "TANK3-2"},
    {"Shrapnel", "PetShrapnelIntroTitle", "PetShrapnelIntroDetail", "pet-shrapnel-moving", Playback::Loop,
     "TANK3-3", 0, scenes::kAdventurePetPicker, "TANK3-3"},
    {"Gumbo", "PetGumboIntroTitle", "PetGumboIntroDetail", "pet-gumbo-normal-moving", Playback::Loop,
     "TANK3-4", 0, scenes::kAdventurePetPicker, "TANK3-4"},
    {"Blip", "PetBlipIntroTitle", "PetBlipIntroDetail", "pet-blip-swiming", Playback::Loop, "TANK3-5", 0,
     scenes::kAdventurePetPicker, "TANK3-5"},
    {"Rhubarb", "PetRhubarbIntroTitle", "PetRhubarbIntroDetail", "pet-rhubarb-moving", Playback::Loop,
     "TANK4-1", 3, scenes::kBonusRound, "TANK3"},
    {"Nimbus", "PetNimbusIntroTitle", "PetNimbusIntroDetail", "pet-nimbus-swimming", Playback::BackAndForth,
     "TANK4-2", 0, scenes::kAdventurePetPicker, "TANK4-2"},
    {"Amp", "PetAmpIntroTitle", "PetAmpIntroDetail", "pet-amp-swimming", Playback::Loop, "TANK4-3", 0,
     scenes::kAdventurePetPicker, "TANK4-3"},
    {"Gash", "PetGashIntroTitle", "PetGashIntroDetail", "pet-gash-swimming", Playback::Loop, "TANK4-4", 0,
     scenes::kAdventurePetPicker, "TANK4-4"},
    {"Angie", "PetAngieIntroTitle", "PetAngieIntroDetail", "pet-angie-swimming", Playback::Loop, "TANK4-5", 0,
     scenes::kAdventurePetPicker, "TANK4-5"},
    {"Presdo", "PetPrestoIntroTitle", "PetPrestoIntroDetail", "pet-presdo-swimming", Playback::Loop,
     "TANK1-1", 0, scenes::kMainMenu, ""},
    {"Monster_Boss", "MonsterBossIntroTitle", "MonsterBossIntroDetail", "boss-swimming", Playback::Boss,
     "FINAL BOSS", 4, scenes::kFinalBoss, ""},
}};

// Matches the whole name, case included, and returns null for an unknown one, so callers test the
// result before using it.
const HatchEntry* findHatch(const std::string& name) {
    for (const HatchEntry& e : kHatches)
        if (name == e.name)
            return &e;
    return nullptr;
}

using foundation::byDevice;
using foundation::deviceKind;
using foundation::DeviceKind;
using foundation::isChinese;

// A maxWidth of 0 leaves the text unwrapped; a positive one wraps it at that width and centres its
// lines.
Label* makeLabel(const std::string& text, float size, Color4B color, float maxWidth = 0) {
    Label* label = Label::createWithTTF(text, getTTFFontName(), size);
    label->setTextColor(color);
    label->enableOutline({0, 0, 0, 255}, 1);
    if (maxWidth > 0) {
        label->setMaxLineWidth(maxWidth);
        label->setAlignment(TextHAlignment::Center);
    }
    return label;
}

constexpr Color4B kTitleColor{254, 199, 0, 255};

// The language file's text of a key, its "@#" marks shown as line breaks.
std::string localized(const char* key) {
    return LumoCommonTool::withLineBreaks(LumoLocalizedStringGetter::getStringByKey(key));
}
// Tags for the actions run on the egg and on the pet sprite; the second is also used to ask
// whether the sprite is already animating.
constexpr int kEggBreakTag = 301;
constexpr int kPetAnimationTag = 302;

} // namespace

bool HatchPetLayer::isKnownHatchName(const std::string& name) {
    return findHatch(name) != nullptr;
}

// An unknown name yields a step with an empty scene, which continueBtnDidPress takes as a reason
// to stay. "Zorf" yields the bonus round, "TANK1" and a fade of 0.3 s.
HatchPetLayer::NextStep HatchPetLayer::nextStepFor(const std::string& name) {
    const HatchEntry* e = findHatch(name);
    if (!e)
        return {};
    return {e->nextScene, e->nextArg, 0.3f};
}

std::string HatchPetLayer::currentTankAfter(const std::string& name) {
    const HatchEntry* e = findHatch(name);
    return e ? e->currentTank : "";
}

int HatchPetLayer::clearedTankAfter(const std::string& name) {
    const HatchEntry* e = findHatch(name);
    return e ? e->clearedTank : 0;
}

// Names are joined with "|": after Snail and then Niko the list reads "Snail|Niko", and hatching
// Snail again leaves it alone. The search also matches parts of names, so no pet's name may be
// contained in another's.
void HatchPetLayer::saveHatchedPetDataToLocal(const std::string& name) {
    GameData* data = GameData::getInstance();
    std::string list = data->getHatchedPetConfig();
    if (list.find(name) != std::string::npos)
        return;
    data->saveHatchedPetConfig(list.empty() ? name : list + "|" + name);
}

Scene* HatchPetLayer::createScene(const std::string& name) {
    return scenes::sceneWith(create(name));
}

HatchPetLayer* HatchPetLayer::create(const std::string& name) {
    return engine::create<HatchPetLayer>(name);
}

bool HatchPetLayer::init(const std::string& name) {
    if (!Layer::init())
        return false;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    name_ = name;
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    // Written before the egg opens, so the last stage already points at this hatch if the player
    // leaves early. The other progress waits for the reveal.
    GameData::getInstance()->setGameLastStageInfo(petHatchStageRecord(name));

    Sprite* titleBg = screenparts::addHatchBackdrop(this, w, h);
    Size tb = titleBg->getContentSize();
    // The title and the menu button stand 5 above the backdrop's middle, on the screen.
    Label* found = makeLabel(localized("youHaveFound"), 30, kTitleColor);
    found->setPosition(tb.width / 2, tb.height / 2 + 5);
    titleBg->addChild(found);

    addChild(screenparts::titleBarMenu(titleBg,
                                       screenparts::menuButton([this](Ref* s) { topRightMenuBtnPress(s); })),
             3);

    const screenparts::ContinueButton cont =
        screenparts::continueButton(w, [this](Ref* s) { continueBtnDidPress(s); });
    const float contH = cont.height;
    continueMenu_ = cont.menu;
    // Stays disabled until revealStep turns it on; continueBtnDidPress tests revealed_ as well, so
    // a direct call cannot skip the egg either.
    continueMenu_->setEnabled(false);
    addChild(continueMenu_, 3);

    statusLabel_ = Label::createWithTTF(localized("pleaseWait"),
                                        isChinese() ? Chs_Systom_FontName : getTTFFontName(), 22);
    statusLabel_->setTextColor(kTitleColor);
    statusLabel_->enableOutline({0, 0, 0, 255}, 1);
    statusLabel_->setPosition(w / 2, contH / 2 + byDevice(5, 18, 0));
    addChild(statusLabel_, 4);

    // The title, detail and award labels start empty and are filled when the pet or boss appears.
    petTitle_ = makeLabel("", 24, kTitleColor, 310);
    petTitle_->setPosition(w / 2, h - byDevice(330, 300, 245));
    addChild(petTitle_, 4);
    petDetail_ = makeLabel("", 19, {255, 255, 255, 170}, 350);
    petDetail_->setPosition(w / 2, byDevice(180, 160, 130));
    addChild(petDetail_, 4);
    awardLabel_ = makeLabel("", isChinese() ? 16 : 14, kTitleColor, 350);
    awardLabel_->setPosition(w / 2, statusLabel_->getPositionY() + 50);
    addChild(awardLabel_, 4);

    // Comes after the labels and the menu are built, because the reveal it leads to writes to them
    // without null checks.
    eggBreakAnimated();

    Audio* audio = Audio::getInstace();
    audio->stopBgMusic();
    audio->playEggHatchPreludeMusic();
    // The five seconds are counted apart from the egg animation, so the change to menu music does
    // not wait for the reveal.
    runAction(Sequence::create(DelayTime::create(5.0f),
                               CallFunc::create([] { Audio::getInstace()->playMenuBgMusic(); })));
    return true;
}

void HatchPetLayer::eggBreakAnimated() {
    egg_ = Sprite::createWithSpriteFrameName("eggbreak-1.png");
    egg_->setScale(0.8f);
    float top = byDevice(120, 112, 76);
    // The bounding box includes the 0.8 scale, which is why the scale is set first. An egg 200
    // high has a box of 160, so on a screen 1024 high with a top gap of 120 its centre lies at
    // 1024 - 120 - 80 = 824.
    egg_->setPosition(visibleSize_.width / 2,
                      visibleSize_.height - top - egg_->getBoundingBox().size.height / 2);
    addChild(egg_, 1);
    Animation* animation = foundation::animationForPlay("eggbreak", kEggFrameDelay);
    // The reveal hangs on the end of this sequence, so stopping the egg's action early would leave
    // the continue button disabled.
    Action* breaking =
        Sequence::create(Animate::create(animation), CallFunc::create([this] { revealStep(); }));
    breaking->setTag(kEggBreakTag);
    egg_->runAction(breaking);
}

void HatchPetLayer::revealStep() {
    // Kept in a local so that it lives until the method returns, spanning every save below on each
    // way out.
    const auto change = GameData::change();
    // Makes the reveal a one-time step; a second run would add another pet sprite and another set
    // of fragments.
    if (revealed_)
        return;
    revealed_ = true;
    continueMenu_->setEnabled(true);
    statusLabel_->setString(localized("taptoconitune"));
    GameData* data = GameData::getInstance();
    const HatchEntry* e = findHatch(name_);
    // The boss is not a pet: this branch returns before showPet, so its name does not enter the
    // hatched-pet list.
    if (e && e->playback == Playback::Boss) {
        data->setTank4IsAllPassthrough(true);
        showMonsterBossAnimate();
        data->saveWhichTankForAdventureMenu(FINAL_BOSS);
        return;
    }
    // The egg is hidden rather than removed, because eggFrameBroken still needs its bounding box
    // to place the fragments.
    egg_->setVisible(false);
    eggFrameBroken();
    // With an unknown name the egg has broken and the button is enabled, but no pet is shown and
    // no tank is saved.
    if (!e)
        return;
    showPet(name_);
    data->saveWhichTankForAdventureMenu(e->currentTank);
    // Only the last pet of tanks 1 to 3 carries a number here. Most rows have 0 and fall to the
    // default; 4 belongs to the boss, handled above.
    switch (e->clearedTank) {
    case 1:
        data->setTank1IsAllPassthrough(true);
        break;
    case 2:
        data->setTank2IsAllPassthrough(true);
        break;
    case 3:
        data->setTank3IsAllPassthrough(true);
        break;
    default:
        break;
    }
}

// Adds the pet to the saved list before drawing it, then picks between Niko's special sequence and
// the common frame animation.
void HatchPetLayer::showPet(const std::string& name) {
    const HatchEntry* e = findHatch(name);
    if (!e)
        return;
    saveHatchedPetDataToLocal(name);
    petTitle_->setString(localized(e->titleKey));
    petDetail_->setString(localized(e->detailKey));
    if (name == PET_PRESDO_NAME)
        awardLabel_->setString(localized("awardedForDefeatingBoss"));
    if (e->playback == Playback::Niko) {
        // The sprite starts without a frame and gets its picture from the animation. It has no
        // height to measure yet, so the device offset runs to its centre and not to its upper edge
        // as for the other pets.
        petSprite_ = Sprite::create();
        petSprite_->setPosition(visibleSize_.width / 2, visibleSize_.height - byDevice(150, 120, 100));
        addChild(petSprite_, 2);
        // Niko plays at the frame times its animations were registered with, which the tank shares.
        Animation* breathe = foundation::animationAsRegistered("pet-niko-breathe");
        Animation* opening = foundation::animationAsRegistered("pet-niko-open-with-pearl");
        // One round is breathe, open, hold for 2 s, then the opening played in reverse to close
        // again before the next round.
        petSprite_->runAction(RepeatForever::create(
            Sequence::create(Animate::create(breathe), Animate::create(opening), DelayTime::create(2.0f),
                             Animate::create(opening)->reverse())));
        return;
    }
    addPetSpriteAndAnimated(e->animation, e->playback == Playback::BackAndForth);
}

// The animation name also gives the first frame: "pet-snail-crawl" starts from
// "pet-snail-crawl-1.png", whose height is used to place the sprite by its upper edge.
void HatchPetLayer::addPetSpriteAndAnimated(const std::string& animation, bool backAndForth) {
    bool amp = animation == "pet-amp-swimming";
    petSprite_ = Sprite::createWithSpriteFrameName(animation + "-1.png");
    // The amp pet has smaller gaps in two of the three layouts, 80 instead of 116 and 46 instead
    // of 76, so its frame sits higher there.
    float top = byDevice(120, amp ? 80 : 116, amp ? 46 : 76);
    petSprite_->setPosition(visibleSize_.width / 2,
                            visibleSize_.height - top - petSprite_->getContentSize().height / 2);
    addChild(petSprite_, 2);
    Action* play = foundation::repeatForeverAnimate(petSprite_, kPetAnimationTag, animation, kPetFrameDelay,
                                                    backAndForth);
    // Runs the action only if there is one and none with this tag is on the sprite, so the
    // animation is not doubled.
    if (play && !petSprite_->getActionByTag(kPetAnimationTag))
        petSprite_->runAction(play);
}

// Needs name_ to be in the table, since the row is used without a null check; revealStep calls it
// only after finding the boss row.
void HatchPetLayer::showMonsterBossAnimate() {
    petSprite_ = Sprite::createWithSpriteFrameName("boss-swimming-1.png");
    petSprite_->setPosition(visibleSize_.width / 2, -60);
    addChild(petSprite_, 2);
    Action* play = foundation::repeatForeverAnimate(petSprite_, kPetAnimationTag, "boss-swimming",
                                                    kPetFrameDelay, false);
    if (play && !petSprite_->getActionByTag(kPetAnimationTag))
        petSprite_->runAction(play);
    // The boss starts 60 below the bottom edge and rises for a second until its upper edge is 66
    // below the top. A frame 300 high on a screen 1024 high stops at 1024 - 66 - 150 = 808.
    float y = visibleSize_.height - 66 - petSprite_->getContentSize().height / 2;
    petSprite_->runAction(MoveTo::create(1.0f, {visibleSize_.width / 2, y}));
    Audio::getInstace()->playEvilLaffSound();
    const HatchEntry* e = findHatch(name_);
    petTitle_->setString(localized(e->titleKey));
    petDetail_->setString(localized(e->detailKey));
}

void HatchPetLayer::eggFrameBroken() {
    // x and y are offsets from the egg's top left corner, with negative y going down; dx and dy
    // are the flight and rx the final angle. The second piece starts 13 right and 6 below the
    // corner, then flies 50 left and 100 up while turning to 200 degrees.
    struct Piece {
        float x, y, dx, dy, rx;
    };
    static const Piece kPieces[8] = {
        {33, 0, 0, 100, 100},   {13, -6, -50, 100, 200}, {0, -29, -100, 0, 10},   {10, -61, -50, -100, 300},
        {29, -83, 0, -100, 55}, {57, -59, 30, -100, 90}, {69, -18, 60, 100, 320}, {45, -34, 100, 0, 0},
    };
    Rect box = egg_->getBoundingBox();
    float x0 = box.getMinX();
    float y1 = box.getMaxY();
    // The loop index picks both the row and the image, so row 0 goes with "eggfragment-1.png" and
    // the order of the table matters.
    for (int i = 0; i < 8; ++i) {
        const Piece& p = kPieces[i];
        Sprite* piece = Sprite::createWithSpriteFrameName("eggfragment-" + std::to_string(i + 1) + ".png");
        // The top left anchor matches the corner from which the offsets are measured.
        piece->setAnchorPoint({0, 1});
        piece->setPosition(x0 + p.x, y1 + p.y);
        addChild(piece, 2);
        // Movement, fading and turning run together for 0.45 s, so each piece is fully transparent
        // when it stops.
        piece->runAction(Spawn::create({EaseOut::create(MoveBy::create(0.45f, {p.dx, p.dy}), 3),
                                        FadeOut::create(0.45f), RotateTo::create(0.45f, p.rx)}));
    }
    Audio::getInstace()->playEggBreakSound();
}

void HatchPetLayer::continueBtnDidPress(Ref* /*sender*/) {
    if (!revealed_)
        return;
    NextStep next = nextStepFor(name_);
    if (next.scene.empty())
        return;
    GameData* data = GameData::getInstance();
    // After Presdo, the adventure switches to its bonus module at TANK11. The record set here
    // replaces the hatch record from init, so the last stage becomes that tank's pet picker.
    if (name_ == PET_PRESDO_NAME) {
        data->setAdventureIsBonusModule(true);
        data->saveWhichTankForAdventureMenu(TANK11);
        data->setGameLastStageInfo(petPickerStageRecord(TANK11));
    }
    scenes::Args args;
    // An empty argument is left out, so the opened scene's factory receives an empty list rather
    // than one blank entry.
    if (!next.arg.empty())
        args.push_back(next.arg);
    if (Scene* scene = scenes::createScene(next.scene, args))
        Director::getInstance()->replaceScene(TransitionFade::create(next.fade, scene));
}

// Works before the reveal too. Leaving then keeps just the stage record from init, as the pet,
// tank and cleared flag have not been saved yet.
void HatchPetLayer::topRightMenuBtnPress(Ref* /*sender*/) {
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, menu));
}
