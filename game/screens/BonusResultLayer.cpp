/*
 * Builds the result screen from stored game data, sells one ladder item on it and routes the
 * player onward. init writes the adventure's resume record, places the offer and buttons, then
 * lets one of two layouts create the reward and balance labels and start their count-up. The table
 * kOffers, indexed by bonus type, feeds both the offer and the view after a purchase. A purchase
 * runs from the buy button through a dialog to confirmPurchase, which commits the data before any
 * animation starts. A screen rebuilt from a bought record reaches the same end view through
 * showBought, without the egg animation. The flags bought_ and leaving_ gate the buttons.
 */
#include "game/screens/BonusResultLayer.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/ConfirmDialogWithYesNoBtnLayer.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/InfoDialogWithOneBtnLayer.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/SpriteWithHue.h"
#include "game/foundation/StageRecord.h"
#include "game/modes/AdventureLevels.h"
#include "game/screens/ScreenParts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;
using foundation::byDevice;
using foundation::isChinese;

namespace {

// One rung of the ladder. The captions are literal texts in two languages, while the price, title
// and detail are localisation keys. Unused strings are empty rather than null, so code may test
// their first character; only `pet` can be null and must be read for pet rows alone.
struct Offer {
    const char* pet;     // appended to the hatched list; null for the limits
    const char* picture; // the prize before a purchase
    int price;
    const char* priceKey;
    const char* captionEn;
    const char* captionChs;
    const char* shake;     // shaking animation, empty for none
    const char* creature;  // bought: the animation (pets) or the picture (limits)
    const char* titleKey;  // after a purchase
    const char* detailKey; // after a purchase
};

// Rows 1 to 6 of the ladder; row 0 stands for every other value.
const std::array<Offer, 7> kOffers = {{
    {nullptr, "SilverTrophy.png", 20000, "", "", "", "", "", "", ""},
    {PET_BRINKLEY_NAME, "BounsPet1EggShake-1.png", 20000, "need20,000sehells", "Buy Bonus Pet #1",
     "購買額外寵物#1", "BounsPet1EggShake", "pet-brinkley-swimming", "BonusPetBrinkleyTitle",
     "PetBrinkleyIntroDetail"},
    {PET_NOSTRADAMUS_NAME, "BounsPet2EggShake-1.png", 25000, "need25,000sehells", "Buy Bonus Pet #2",
     "購買額外寵物#2", "BounsPet2EggShake", "pet-nostradamus-swimming", "BonusPetNostradamusTitle",
     "BonusPetNostradamusDetail"},
    {PET_STANLEY_NAME, "BounsPet3EggShake-1.png", 30000, "need30,000sehells", "Buy Bonus Pet #3",
     "購買額外寵物#3", "BounsPet3EggShake", "pet-stanley-normal-swimming", "BonusPetStanleyTitle",
     "BonusPetStanleyDetail"},
    {PET_WALTER_NAME, "BounsPet4EggShake-1.png", 35000, "need35,000sehells", "Buy Bonus Pet #4",
     "購買額外寵物#4", "BounsPet4EggShake", "pet-walter-swimming", "BonusPetWalterTitle",
     "BonusPetWalterDetail"},
    {nullptr, "Buy4PetLimitEggs.png", 40000, "need40,000sehells", "Buy 4 Pet Limit", "購買最多可使用4只寵物",
     "", "Buy4PetLimitEggs.png", "use4petsatthesametime", "4petThat'sInstane"},
    {nullptr, "Buy7PetVirtualTankLimit.png", 45000, "need45,000sehells", "Buy 7 Pet Virtual Tank Limit",
     "虛擬關卡里可使用7只寵物", "", "Buy7PetVirtualTankLimit.png", "use7petsatthesametimeInVirtualTank",
     "7petThat'sInstane"},
}};

// The enum's value is the table index, so the rows must stay in the enum's order. The range check
// keeps every other value inside the table.
const Offer& offerOf(BonusPetType type) {
    int i = int(type);
    return i >= 1 && i <= 6 ? kOffers[size_t(i)] : kOffers[0];
}

// Relies on the four pet values being consecutive in the enum. Rows 5 and 6, the limits, give
// false.
bool isPetOffer(BonusPetType type) {
    return type >= BonusPetBrinkley && type <= BonusPetWalter;
}

constexpr Color4B kGold{254, 199, 0, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

std::string text(const char* key) {
    return LumoLocalizedStringGetter::getStringByKey(key);
}

} // namespace

// ---- Rules

BonusPetType BonusResultLayer::getCurrentBonusType() {
    GameData* data = GameData::getInstance();
    const std::string list = data->getHatchedPetConfig();
    // The first pet missing from the list wins: with pets 1 and 3 hatched, the offer is pet 2. The
    // test is a plain substring search, so it holds only while no pet's name is contained in
    // another's.
    for (int i = 1; i <= 4; ++i)
        if (list.find(kOffers[size_t(i)].pet) == std::string::npos)
            return BonusPetType(i);
    // The limits come up only after all four pets are hatched, and the seven-pet limit only after
    // the four-pet one.
    if (!data->getHasBuy4PetLimit())
        return BonusFourPetLimit;
    if (!data->getHasBuy7PetVirtualTankLimit())
        return BonusSevenPetVirtualTankLimit;
    return BonusAllOwned;
}

int BonusResultLayer::priceOf(BonusPetType type) {
    // Row 0 carries a price too, so a caller has to rule out the all-owned state itself, as
    // buyBonusPetBtnPress does.
    return offerOf(type).price;
}

std::string BonusResultLayer::prizeFrameOf(BonusPetType type) {
    return offerOf(type).picture;
}

std::string BonusResultLayer::boughtFrameOf(BonusPetType type) {
    const Offer& offer = offerOf(type);
    if (!offer.creature[0])
        return {};
    // A pet row names an animation, whose first frame is wanted: "pet-walter-swimming" becomes
    // "pet-walter-swimming-1.png". A limit row already holds a full frame name.
    return isPetOffer(type) ? std::string(offer.creature) + "-1.png" : std::string(offer.creature);
}

std::string BonusResultLayer::eggFragmentFrameOf(BonusPetType type, int n) {
    // Type 2 with n 3 gives "BounsPet2Eggfragment-3.png". The type's number is part of the name,
    // so renumbering the enum would break the frame lookup.
    return "BounsPet" + std::to_string(int(type)) + "Eggfragment-" + std::to_string(n) + ".png";
}

// Depends on its two arguments alone. Steps that name no fade keep the default 0, which leaveTo
// turns into a plain scene change.
BonusResultLayer::NextStep BonusResultLayer::continueStepFor(GameType type, const std::string& stage) {
    if (type == GameTypeTimeTrial)
        return {scenes::kTimeTrialTankPicker, "", 0.35f};
    if (type == GameTypeChallenge)
        return {scenes::kChallengeTankPicker, "", 0.35f};
    if (type != GameTypeAdventure)
        return {};
    // The three tanks lead to the first level of the following tank, so they are matched here
    // before the level table is searched.
    if (stage == TANK1)
        return {scenes::kAdventurePetPicker, "TANK2-1"};
    if (stage == TANK2)
        return {scenes::kAdventurePetPicker, "TANK3-1"};
    if (stage == TANK3)
        return {scenes::kAdventurePetPicker, "TANK4-1"};
    if (stage == FINAL_BOSS)
        return {scenes::kMainMenu, "", 0.35f};
    const auto& levels = adventureLevels();
    // Finds the stage in the level table and moves on to the entry after it. The last entry has no
    // successor and leads to the final boss instead.
    for (size_t i = 0; i < levels.size(); ++i) {
        if (stage != levels[i].stage)
            continue;
        if (i + 1 < levels.size())
            return {scenes::kAdventurePetPicker, levels[i + 1].stage};
        return {scenes::kFinalBoss, ""};
    }
    // An unknown stage yields an empty scene name, which makes the continue button do nothing but
    // click.
    return {};
}

// ---- Creation

Scene* BonusResultLayer::createScene(GameType type, int shells, const std::string& stage, bool bought,
                                     BonusPetType bonus, long usedTime, long bestTime) {
    return scenes::sceneWith(create(type, shells, stage, bought, bonus, usedTime, bestTime));
}

BonusResultLayer* BonusResultLayer::create(GameType type, int shells, const std::string& stage, bool bought,
                                           BonusPetType bonus, long usedTime, long bestTime) {
    return engine::create<BonusResultLayer>(type, shells, stage, bought, bonus, usedTime, bestTime);
}

// Places the label before returning it, so that callers can measure its bounding box at once and
// hang the next row from it. Order 4 keeps the text above the menus, which sit at 3.
Label* BonusResultLayer::addLabel(const std::string& content, float size, Color4B color, Vec2 at,
                                  Vec2 anchor) {
    Label* label = Label::createWithTTF(content, getTTFFontName(), size);
    label->setTextColor(color);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    addChild(label, 4);
    return label;
}

bool BonusResultLayer::init(GameType type, int shells, const std::string& stage, bool bought,
                            BonusPetType bonus, long usedTime, long bestTime) {
    if (!Layer::init())
        return false;
    gameType_ = type;
    stage_ = stage;
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    GameData* data = GameData::getInstance();
    // The record goes in before anything is built, with the flags passed in, so a bought record is
    // written back as bought. Other modes keep no record.
    if (type == GameTypeAdventure)
        updateGameLastStageInfo(shells, stage, bought, bonus);

    Sprite* titleBg = screenparts::addHatchBackdrop(this, w, h);
    Size tb = titleBg->getContentSize();
    Label* title = Label::createWithTTF(text("bonusResultTitle"), getTTFFontName(), isChinese() ? 35 : 30);
    title->setTextColor(kGold);
    title->enableOutline({0, 0, 0, 255}, 1);
    title->setPosition(tb.width / 2, tb.height / 2 + 5);
    titleBg->addChild(title);

    addChild(screenparts::titleBarMenu(
                 titleBg, screenparts::menuButton([this](Ref* s) { bonusResultTopRightMenuBtnPress(s); })),
             3);

    // Chosen by the ladder's rule even when a bought record is shown. The recorded item replaces
    // it at the end of init, once the nodes it needs exist.
    bonusType_ = getCurrentBonusType();
    prize_ = Sprite::createWithSpriteFrameName(prizeFrameOf(bonusType_));
    // The gap is measured to the picture's top edge, so prizes of different heights hang from the
    // same line. With a gap of 95, a picture 120 high is centred 155 below the top of the screen.
    float top = byDevice(95, 85, 55);
    prize_->setPosition(w / 2, h - top - prize_->getContentSize().height / 2);
    addChild(prize_, 2);

    continueMenu_ =
        screenparts::continueButton(w, [this](Ref* s) { bonusResultContinueBtnDidPress(s); }).menu;
    const float contY = continueMenu_->getPositionY();
    addChild(continueMenu_, 3);
    // The caption is a separate label over the button, centred on the height that continueButton
    // chose, so it follows if that height changes.
    Label* contLabel =
        Label::createWithTTF(text("taptoconitune"), isChinese() ? Chs_Systom_FontName : getTTFFontName(), 22);
    contLabel->setTextColor(kGold);
    contLabel->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    contLabel->setPosition(w / 2, contY);
    addChild(contLabel, 4);

    MenuItemSprite* buyItem = MenuItemSprite::create(Sprite::create("images/btn-buybonuspet-normal.png"),
                                                     Sprite::create("images/btn-buybonuspet-press.png"),
                                                     [this](Ref* s) { buyBonusPetBtnPress(s); });
    buyMenu_ = Menu::create(buyItem);
    float buyY = h - byDevice(275.5f, 245.5f, 208.5f);
    buyMenu_->setPosition(w / 2, buyY);
    addChild(buyMenu_, 3);
    const Offer& offer = offerOf(bonusType_);
    // The English caption of the seven-pet limit is the longest of the ladder and gets a smaller
    // font.
    bool smallCaption = bonusType_ == BonusSevenPetVirtualTankLimit && !isChinese();
    buyCaption_ = addLabel(isChinese() ? offer.captionChs : offer.captionEn, smallCaption ? 14 : 20, kGold,
                           {w / 2, buyY + 10}, {0.5f, 0.5f});
    float captionBottom = buyCaption_->getBoundingBox().getMinY();
    // Row 0 has no price key, so the label is made with an empty text instead of looking one up.
    priceLabel_ =
        Label::createWithTTF(offer.priceKey[0] ? text(offer.priceKey) : std::string(),
                             isChinese() ? Chs_Systom_FontName : getTTFFontName(), isChinese() ? 17.5f : 15);
    priceLabel_->setTextColor(kWhite);
    priceLabel_->enableOutline({0, 0, 0, 255}, 1);
    priceLabel_->setPosition(w / 2, captionBottom - 8);
    addChild(priceLabel_, 4);
    // With nothing left to sell, the offer's nodes are still created and only hidden, because
    // hideBonusReslutInfoLabels uses them without a null check. The menu is disabled as well as
    // hidden.
    if (bonusType_ == BonusAllOwned) {
        buyMenu_->setVisible(false);
        buyMenu_->setEnabled(false);
        buyCaption_->setVisible(false);
        priceLabel_->setVisible(false);
    }

    Audio::getInstace()->playMenuBgMusic();

    // The range check keeps showBought away from row 0, which has no bought picture and no texts.
    bool boughtShown = bought && bonus >= BonusPetBrinkley && bonus <= BonusSevenPetVirtualTankLimit;
    // A bought record of an unknown item shows the offer by the rule, without counting anything up.
    bool countUp = !bought;
    // A time-trial reward ignores `shells` and is 5 percent of the stored earnings, cut to a whole
    // number: 1250 gives 62.
    int reward =
        type == GameTypeTimeTrial ? int(double(data->getTimeTrialPayingTankObtainMoney()) * 0.05) : shells;
    // The stored balance is taken as already holding the reward. The count-up subtracts the reward
    // again to find its starting number, so the payment has to come before this screen.
    int balance = int(data->getTotalShelles());
    // Only an adventure result outside a bonus round takes the single-column layout; all others
    // also show the level's time or score.
    if (type != GameTypeAdventure || data->getAdventureIsBonusModule())
        initResInfoLabelsForBonusModule(reward, balance, countUp, usedTime, bestTime);
    else
        initResInfoLabelsForAdventureModule(reward, balance, countUp);

    // Has to follow the layout, since it hides the nodes the layout listed and places its texts by
    // rewardHeadingY_.
    if (boughtShown) {
        bonusType_ = bonus;
        showBought();
    }
    return true;
}

// Each row is placed from the measured bottom of the one above, so a change of font or text moves
// everything below it.
void BonusResultLayer::initResInfoLabelsForAdventureModule(int reward, int balance, bool countUp) {
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    bool chs = isChinese();
    Label* title =
        addLabel(text("shells"), chs ? 25 : 22, kGold, {w / 2, h - byDevice(330, 300, 250)}, {0.5f, 0.5f});
    Sprite* line = Sprite::create("images/line.png");
    float lineY = title->getBoundingBox().getMinY() - 6;
    line->setPosition(w / 2, lineY);
    addChild(line, 4);
    float lineBottom = line->getBoundingBox().getMinY();
    Label* rewardHeading =
        addLabel(text("bonusReward"), chs ? 21 : 19, kGold, {w / 2 - 140, lineBottom - 10}, {0, 1});
    // Kept for the texts shown after a purchase, which take over this area once its labels are
    // hidden.
    rewardHeadingY_ = rewardHeading->getPositionY();
    rewardValue_ =
        addLabel("", chs ? 19 : 17, kWhite, {w / 2 + 90, rewardHeading->getPositionY() - 10}, {0.5f, 0.5f});
    float balanceY = rewardHeading->getBoundingBox().getMinY() - 10;
    Label* balanceHeading =
        addLabel(text("newBalance"), chs ? 21 : 19, kGold, {w / 2 - 140, balanceY}, {0, 1});
    // Measured holding its line of digits: the line under it keeps its gap below the balance shown.
    balanceValue_ = addLabel("0", chs ? 19 : 17, kWhite, {w / 2 + 90, balanceY - 10}, {0.5f, 0.5f});
    Label* keep = Label::createWithTTF(text("keepPlayingToEnrnMoreShells"),
                                       chs ? Chs_Systom_FontName : getTTFFontName(), chs ? 18 : 16);
    keep->setTextColor({217, 191, 87, 255});
    keep->enableShadow({0, 0, 0, 255}, {2, -2}, 0);
    keep->setPosition(w / 2, balanceValue_->getBoundingBox().getMinY() - (chs ? 30 : 40));
    addChild(keep, 4);
    headings_ = {title, rewardHeading, balanceHeading};
    // Whatever is drawn in this area must be listed here, or it stays visible behind the texts
    // shown after a purchase.
    infoNodes_ = {title, line, rewardHeading, rewardValue_, balanceHeading, balanceValue_, keep};
    showRewardAndBalance(reward, balance, countUp);
}

void BonusResultLayer::initResInfoLabelsForBonusModule(int reward, int balance, bool countUp, long usedTime,
                                                       long bestTime) {
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;
    bool chs = isChinese();
    bool timeTrial = gameType_ == GameTypeTimeTrial;
    const float titleY = h - byDevice(330, 310, 250);
    std::string levelA;
    std::string levelB;
    // Adventure times come from the stored data of this stage. The two time parameters are used by
    // the challenge alone, and a time trial shows earnings as plain numbers.
    if (gameType_ == GameTypeAdventure) {
        GameData* data = GameData::getInstance();
        levelA = LumoCommonTool::formatTimeString(int(data->getAdventureGameModuleClearTankUsedTime(stage_)));
        levelB = LumoCommonTool::formatTimeString(int(data->getAdventureGameModuleBestTime(stage_)));
    } else if (gameType_ == GameTypeChallenge) {
        levelA = LumoCommonTool::formatTimeString(int(usedTime));
        levelB = LumoCommonTool::formatTimeString(int(bestTime));
    } else if (timeTrial) {
        GameData* data = GameData::getInstance();
        levelA = std::to_string(data->getTimeTrialModeEarnedMoneryWhileClearTank(stage_));
        levelB = std::to_string(data->getTimeTrialModeHightestEarnedMoney(stage_));
    }
    struct Column {
        float x;
        const char* title;
        const char* first;
        const char* second;
        std::string a, b;
    };
    // The shells column must come first, because the loop takes the reward and balance labels from
    // index 0, although it stands on the right. Its values start empty and are filled by
    // showRewardAndBalance.
    const Column columns[] = {
        {w / 2 + 87.5f, "shells", timeTrial ? "5%BonusAward" : "bonusReward", "newBalance", "", ""},
        {w / 2 - 87.5f, "levelInfo", timeTrial ? "yourScore" : "levelTime",
         timeTrial ? "yourBestScore" : "yourBestTime", levelA, levelB},
    };
    for (size_t c = 0; c < 2; ++c) {
        const Column& col = columns[c];
        Label* title = addLabel(text(col.title), chs ? 22 : 19, kGold, {col.x, titleY}, {0.5f, 0.5f});
        Sprite* line = Sprite::create("images/line.png");
        line->setScaleX(0.4528302f);
        line->setOpacity(160);
        line->setPosition(col.x, title->getBoundingBox().getMinY() - 6);
        addChild(line, 4);
        // The anchor at the top centre makes the label hang down from the given height, so rows
        // stack by their bottom edges.
        Label* first = addLabel(text(col.first), chs ? 19 : 17, kGold,
                                {col.x, line->getBoundingBox().getMinY() - 10}, {0.5f, 1});
        // Laid out holding one line, as the reward does once it counts up: both columns keep one height
        // per row whether a value starts empty or not.
        Label* firstValue =
            addLabel("0", chs ? 17 : 16, kWhite, {col.x, first->getBoundingBox().getMinY()}, {0.5f, 1});
        Label* second = addLabel(text(col.second), chs ? 19 : 17, kGold,
                                 {col.x, firstValue->getBoundingBox().getMinY() - 28}, {0.5f, 1});
        firstValue->setString(col.a);
        Label* secondValue =
            addLabel(col.b, chs ? 17 : 16, kWhite, {col.x, second->getBoundingBox().getMinY()}, {0.5f, 1});
        headings_.insert(headings_.end(), {title, first, second});
        infoNodes_.insert(infoNodes_.end(), {title, line, first, firstValue, second, secondValue});
        // Both layouts must set these three members: the count-up writes to the labels, and the
        // purchase view reads the height.
        if (c == 0) {
            rewardHeadingY_ = first->getPositionY();
            rewardValue_ = firstValue;
            balanceValue_ = secondValue;
        } else {
            levelValues_ = {firstValue, secondValue};
        }
    }
    // Comes after the loop because the labels it writes to are created there.
    showRewardAndBalance(reward, balance, countUp);
}

// ---- Count-up

void BonusResultLayer::showRewardAndBalance(int reward, int balance, bool countUp) {
    // A reward of 120 with a stored balance of 1120 starts the balance at 1000, and both labels
    // then grow by 120.
    if (countUp) {
        // A zero reward has to be written here, since increateNumberAnimated returns at once for
        // it and would leave the label empty. Any other reward stays blank until the first step.
        rewardValue_->setString(reward == 0 ? "0" : "");
        balanceValue_->setString(std::to_string(long(balance) - reward));
        increateNumberAnimated(rewardValue_, reward);
        increateNumberAnimated(balanceValue_, reward);
    } else {
        // Without a count-up the reward reads 0 and the balance appears as stored, with nothing
        // subtracted.
        rewardValue_->setString("0");
        balanceValue_->setString(std::to_string(balance));
    }
}

int BonusResultLayer::countUpValue(int start, int amount, double elapsed) {
    // Elapsed time is a sum of frame times and can fall a hair short of a step's moment; the
    // tolerance lets that step count as reached.
    constexpr double kEpsilon = 1e-6;
    if (amount <= 0 || elapsed + kEpsilon < kCountUpDelay)
        return start;
    // Steps keep their own clock: the first at 0.3 s, then one every 0.008 s.
    const long steps = (long(amount) + 9) / 10;
    // For an amount of 25 there are 3 steps: at 0.3 s the value is start + 10, at 0.308 s start +
    // 20, and at 0.316 s the limit in the return line makes it start + 25 instead of start + 30.
    const long done = std::min(steps, long((elapsed - kCountUpDelay + kEpsilon) / kCountUpStep) + 1);
    return int(std::min(long(start) + 10 * done, long(start) + amount));
}

// Each tick computes the value from the total time, so a slow frame skips ahead instead of
// stretching the count. A reward of 1000 takes 100 steps and ends about 1.09 s after the start.
void BonusResultLayer::increateNumberAnimated(Label* label, int amount) {
    if (!label || amount <= 0)
        return;
    // The start is read from the label's own text, so the text must be set before this call. An
    // empty label counts from 0.
    const int start = std::atoi(label->getString().c_str());
    // The callback runs long after this function has returned and must add up time between calls,
    // so the sum lives in shared storage that the lambda keeps alive.
    auto elapsed = std::make_shared<double>(0.0);
    // A fresh key for each count-up lets the reward and the balance run side by side.
    // confirmPurchase rebuilds these keys from countUps_ to stop them, so the two spellings must
    // match.
    std::string key = "CountUp" + std::to_string(countUps_++);
    schedule(
        [this, label, start, amount, elapsed, key](float dt) {
            *elapsed += double(dt);
            // Nothing is written during the delay, which keeps the reward label blank until
            // counting starts.
            if (*elapsed + 1e-6 < kCountUpDelay)
                return;
            int value = countUpValue(start, amount, *elapsed);
            label->setString(std::to_string(value));
            // The final value has just been written, so the timer can end itself here.
            if (value >= start + amount)
                unschedule(key);
        },
        key);
}

// ---- Stage record

void BonusResultLayer::updateGameLastStageInfo(int shells, const std::string& stage, bool bought,
                                               BonusPetType bonus) {
    GameData::getInstance()->setGameLastStageInfo(bonusResultStageRecord(shells, stage, bought, int(bonus)));
}

// ---- Buttons

void BonusResultLayer::buyBonusPetBtnPress(Ref* /*sender*/) {
    // The all-owned case is refused explicitly because its table row has a price and would
    // otherwise lead to a purchase dialog.
    if (leaving_ || bought_ || bonusType_ == BonusAllOwned)
        return;
    Audio::getInstace()->playBtnClick();
    const int price = getBuyBonusNeedShellsCount();
    // An early check that spares the player a pointless question; a balance equal to the price is
    // enough.
    if (GameData::getInstance()->getTotalShelles() < price) {
        InfoDialogWithOneBtnLayer* dialog =
            InfoDialogWithOneBtnLayer::create(text("notEnoughShellsTitle"), text("notEnoughShellsDetail"));
        if (!dialog)
            return;
        dialog->setRemoveSelfOnBtnPress(true);
        addChild(dialog, 20);
        return;
    }
    auto* dialog = ConfirmDialogWithYesNoBtnLayer::create(
        text("ConfirmPurchase"),
        text(isPetOffer(bonusType_) ? "wouldYouLikeToBuyThisBounsPet" : "wouldYouLikeToBuyThisBounsGrade"));
    if (!dialog)
        return;
    // Nothing is paid until this callback runs. If the dialog is answered otherwise, the stored
    // data stays as it was.
    dialog->setConfirmDialogYesBtnPressCallback([this](Ref*) { confirmPurchase(); });
    addChild(dialog, 20);
}

void BonusResultLayer::confirmPurchase() {
    // Checked again because the answer arrives later than the button press: by then the screen may
    // be leaving or the item already bought.
    if (leaving_ || bought_)
        return;
    GameData* data = GameData::getInstance();
    const int price = getBuyBonusNeedShellsCount();
    // The balance is read again: what covered the price when asked may not now.
    const long balance = data->getTotalShelles();
    if (balance < price) {
        if (InfoDialogWithOneBtnLayer* dialog = InfoDialogWithOneBtnLayer::create(
                text("notEnoughShellsTitle"), text("notEnoughShellsDetail"))) {
            dialog->setRemoveSelfOnBtnPress(true);
            addChild(dialog, 20);
        }
        return;
    }
    {
        // Shells first, then the item, then the record as bought: one commit.
        const auto change = GameData::change();
        // The change object lives to the end of this block, so every write that belongs to the
        // purchase must stay inside it.
        data->saveTotalShelles(balance - price);
        if (bonusType_ == BonusFourPetLimit)
            data->setHasBuy4PetLimit(true);
        else if (bonusType_ == BonusSevenPetVirtualTankLimit)
            data->setHasBuy7PetVirtualTankLimit(true);
        else
            saveHavePetConfig();
        // The record is stored with 0 shells and the bought flag, so a screen rebuilt from it
        // shows this item and counts nothing up.
        if (gameType_ == GameTypeAdventure)
            updateGameLastStageInfo(0, stage_, true, bonusType_);
    }
    // A count-up still running would overwrite the reduced balance on its next tick, so each key
    // handed out so far is stopped before the new number is written.
    if (balanceValue_) {
        for (int i = 0; i < countUps_; ++i)
            unschedule("CountUp" + std::to_string(i));
        balanceValue_->setString(std::to_string(balance - price));
    }
    // Runs after the commit and only changes the display, so closing the game during the animation
    // does not undo the purchase. It also sets bought_, which blocks a second one.
    startBonusPetEggShakeAnimate();
}

void BonusResultLayer::saveHavePetConfig() {
    if (!isPetOffer(bonusType_))
        return;
    GameData* data = GameData::getInstance();
    std::string list = data->getHatchedPetConfig();
    const std::string name = offerOf(bonusType_).pet;
    // A pet already listed is not added twice.
    if (list.find(name) != std::string::npos)
        return;
    // Names are joined with "|", and the first one goes in without a separator.
    data->saveHatchedPetConfig(list.empty() ? name : list + "|" + name);
}

void BonusResultLayer::leaveTo(Scene* scene, float fade) {
    // A scene that could not be made leaves leaving_ false, so the buttons on this screen keep
    // working.
    if (!scene)
        return;
    // Set before the change of scene, because a fade takes time and further presses during it must
    // not start another change.
    leaving_ = true;
    if (fade > 0)
        Director::getInstance()->replaceScene(TransitionFade::create(fade, scene));
    else
        Director::getInstance()->replaceScene(scene);
}

void BonusResultLayer::bonusResultContinueBtnDidPress(Ref* /*sender*/) {
    if (leaving_)
        return;
    Audio::getInstace()->playBtnClick();
    NextStep next = continueStepFor(gameType_, stage_);
    if (next.scene.empty())
        return;
    // After the final boss the saved tank and the resume record both move to TANK11 in one commit,
    // so the record no longer points at this result screen.
    if (gameType_ == GameTypeAdventure && stage_ == FINAL_BOSS) {
        const auto change = GameData::change();
        GameData* data = GameData::getInstance();
        data->saveWhichTankForAdventureMenu(TANK11);
        data->setGameLastStageInfo(petPickerStageRecord(TANK11));
    }
    // The argument list stays empty for steps without an argument, rather than carrying an empty
    // string.
    scenes::Args args;
    if (!next.arg.empty())
        args.push_back(next.arg);
    leaveTo(scenes::createScene(next.scene, args), next.fade);
}

void BonusResultLayer::bonusResultTopRightMenuBtnPress(Ref* /*sender*/) {
    if (leaving_)
        return;
    Audio::getInstace()->playBtnClick();
    // Unlike continue after the final boss, this way out does not touch the resume record.
    leaveTo(scenes::createScene(scenes::kMainMenu), 0.3f);
}

// ---- The purchase display

void BonusResultLayer::showBought() {
    // Draws the end state at once for a purchase made earlier. bonusType_ must already hold the
    // recorded item, since every step below looks up its row.
    bought_ = true;
    hideBonusReslutInfoLabels();
    showBonusPet();
    if (isPetOffer(bonusType_))
        showBonusPetLabelsAfterBuy();
    else
        showHowManyPetsCanUseAtferBuy(bonusType_);
    // The prize is hidden, not removed: its position is where showBonusPet puts the bought
    // picture.
    prize_->setVisible(false);
}

void BonusResultLayer::startBonusPetEggShakeAnimate() {
    // Set first so that neither the buy button nor a late confirmation can act while the egg is
    // still shaking.
    bought_ = true;
    if (isPetOffer(bonusType_)) {
        // The egg shakes, fades out in 0.01 s and is replaced by its fragments and the pet. A
        // limit has no egg: its prize picture simply stays, being the same as its bought picture.
        prize_->runAction(
            Sequence::create(Animate::create(foundation::animationForPlay(offerOf(bonusType_).shake, 0.07f)),
                             FadeOut::create(0.01f), CallFunc::create([this] {
                                 startBonusPetEggBrokenToPiecesAnimate();
                                 showBonusPet();
                             })));
    }
    // Does not wait for the shaking: the earnings give way to the purchase texts while the egg
    // still moves.
    hideBonusReslutInfoLabels();
    if (isPetOffer(bonusType_))
        showBonusPetLabelsAfterBuy();
    else
        showHowManyPetsCanUseAtferBuy(bonusType_);
}

std::string BonusResultLayer::getBonusEggFragmentFileName(int n) const {
    return eggFragmentFrameOf(bonusType_, n);
}

void BonusResultLayer::startBonusPetEggBrokenToPiecesAnimate() {
    // The engine's rotation takes one angle: the first of each pair.
    struct Piece {
        float x, y, dx, dy, rx, ry;
    };
    // x and y are offsets from the egg's top left corner, dx and dy the flight, rx the turn in
    // degrees. The second piece starts 13 right of and 6 below that corner, then flies 50 left and
    // 100 up while turning to 200.
    static const Piece kPieces[8] = {
        {33, 0, 0, 100, 100, 20},      {13, -6, -50, 100, 200, 220}, {0, -29, -100, 0, 10, 120},
        {10, -61, -50, -100, 300, 20}, {29, -83, 0, -100, 55, 30},   {57, -59, 30, -100, 90, 120},
        {69, -18, 60, 100, 320, 220},  {45, -34, 100, 0, 0, 99},
    };
    Rect box = prize_->getBoundingBox();
    for (int i = 0; i < 8; ++i) {
        static_cast<void>(kPieces[i].ry);
        const Piece& p = kPieces[i];
        Sprite* piece = Sprite::createWithSpriteFrameName(getBonusEggFragmentFileName(i + 1));
        // Anchored at its own top left corner, to match how the table's offsets are measured.
        piece->setAnchorPoint({0, 1});
        piece->setPosition(box.getMinX() + p.x, box.getMaxY() + p.y);
        addChild(piece, 10);
        // The flight, the fade and the turn share one length of 0.45 s, so a piece is fully
        // transparent just as it stops.
        piece->runAction(Spawn::create({EaseOut::create(MoveBy::create(0.45f, {p.dx, p.dy}), 3),
                                        FadeOut::create(0.45f), RotateTo::create(0.45f, p.rx)}));
    }
    Audio::getInstace()->playEggBreakSound();
}

void BonusResultLayer::showBonusPet() {
    // Keeps a repeated call from stacking a second picture on the first.
    if (boughtSprite_)
        return;
    const Offer& offer = offerOf(bonusType_);
    boughtSprite_ = Sprite::createWithSpriteFrameName(boughtFrameOf(bonusType_));
    if (isPetOffer(bonusType_)) {
        // When no action comes back, the pet simply stays on its first frame.
        if (Action* play = foundation::repeatForeverAnimate(boughtSprite_, 1, offer.creature, 0.05f, false))
            boughtSprite_->runAction(play);
    }
    boughtSprite_->setPosition(prize_->getPosition());
    // Order 1 puts it beneath the prize, which sits at 2.
    addChild(boughtSprite_, 1);
}

void BonusResultLayer::showBonusPetLabelsAfterBuy() {
    const float w = visibleSize_.width;
    const Offer& offer = offerOf(bonusType_);
    Label* heading = addLabel(text("youHaveBought"), 24, kWhite, {w / 2, rewardHeadingY_ + 50}, {0.5f, 0.5f});
    Label* title = addLabel(text(offer.titleKey), 20, kGold,
                            {w / 2, heading->getBoundingBox().getMinY() - 46}, {0.5f, 0.5f});
    // The box is fixed before the detail text is placed, because that text hangs from the title's
    // measured bottom edge.
    title->setDimensions(340, 66);
    title->setAlignment(TextHAlignment::Center);
    Label* detail = addLabel(LumoCommonTool::withLineBreaks(text(offer.detailKey)), 20, {255, 255, 255, 190},
                             {w / 2, title->getBoundingBox().getMinY() + 13}, {0.5f, 1});
    detail->setDimensions(340, 120);
    detail->setAlignment(TextHAlignment::Center);
    // Both start transparent and appear in turn: the title is fully shown after 0.75 s, the detail
    // after 1.05 s. The heading is visible from the start.
    title->setOpacity(0);
    detail->setOpacity(0);
    title->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.25f)));
    detail->runAction(Sequence::create(DelayTime::create(0.8f), FadeIn::create(0.25f)));
    afterBuy_ = {heading, title, detail};
}

void BonusResultLayer::showHowManyPetsCanUseAtferBuy(BonusPetType type) {
    const float w = visibleSize_.width;
    const Offer& offer = offerOf(type);
    Label* heading = addLabel(text("gongxi"), 28, kGold, {w / 2, rewardHeadingY_ + 40}, {0.5f, 0.5f});
    Label* first = addLabel(text(offer.titleKey), 20, kWhite,
                            {w / 2, heading->getBoundingBox().getMinY() - 25}, {0.5f, 1});
    // Sized before the second text is placed below it, as that position comes from this label's
    // bounding box.
    first->setDimensions(340, 50);
    first->setAlignment(TextHAlignment::Center);
    Label* second = addLabel(LumoCommonTool::withLineBreaks(text(offer.detailKey)), 17, {40, 189, 98, 200},
                             {w / 2, first->getBoundingBox().getMinY() - 12}, {0.5f, 1});
    first->setOpacity(0);
    second->setOpacity(0);
    // Quicker than the pet's texts, as there is no egg to wait for: the lines are complete after
    // 0.6 s and 0.75 s.
    first->runAction(Sequence::create(DelayTime::create(0.35f), FadeIn::create(0.25f)));
    second->runAction(Sequence::create(DelayTime::create(0.5f), FadeIn::create(0.25f)));
    afterBuy_ = {heading, first, second};
}

// Clears the offer and the earnings to make room for the purchase texts. The continue button is
// left alone, so the player can still move on.
void BonusResultLayer::hideBonusReslutInfoLabels() {
    buyMenu_->setVisible(false);
    buyMenu_->setEnabled(false);
    buyCaption_->setVisible(false);
    priceLabel_->setVisible(false);
    for (Node* node : infoNodes_)
        node->setVisible(false);
}
