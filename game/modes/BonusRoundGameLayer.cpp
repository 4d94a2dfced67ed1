/*
 * Runs the bonus round: shells drop for a number of seconds set by the stage, caught ones earn
 * money into a barrel, and the end pays that money into the saved shell total and opens the result
 * scene. init either starts fresh, with a tip and a countdown, or rebuilds a saved round and waits
 * for the player's choice in a dialog. Two named timers drive the play, one counting seconds and
 * one dropping shells. Live shells stand in shells_; those that are done pass through leaving_ and
 * are removed in update. Once ended_ is set, ticks, catches, the menu button and saves do nothing.
 */
#include "game/modes/BonusRoundGameLayer.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/items/Barrel.h"
#include "game/creatures/items/Shell.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/ConfirmRestartGameDialogLayer.h"
#include "game/foundation/ContinueGameOrNotDialogLayer.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/foundation/RunningPlay.h"
#include "game/foundation/SceneRegistry.h"
#include "game/foundation/StageRecord.h"
#include "game/modes/AdventureLevels.h"
#include "game/tank/TopMenuPanel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

using namespace engine;

namespace {

// What a caught shell is worth, the colour of its score text and its sound. The lambdas capture
// nothing, which is what lets them be stored as plain function pointers.
struct ShellRow {
    int worth;
    Color4B color;
    void (*play)(float pitch);
};

// Indexed by the ShellType value, so the order of the rows matters. Adding a row also means
// widening the random type in dropShelles and the type range in readBaseRecord.
const std::array<ShellRow, 5> kShellRows = {{
    {1, {202, 201, 202, 255}, [](float p) { Audio::getInstace()->playCollectCoin(p); }},
    {2, {243, 156, 18, 255}, [](float p) { Audio::getInstace()->playCollectCoin(p); }},
    {5, {52, 152, 219, 255}, [](float p) { Audio::getInstace()->playDiamondCollect(p); }},
    {10, {113, 200, 237, 255}, [](float p) { Audio::getInstace()->playPearlCollectedSound(p); }},
    {20, {226, 179, 140, 255}, [](float p) { Audio::getInstace()->playShellZoneCollectSound(p); }},
}};

// The range test keeps a type from a saved record, or the starting value -1, from indexing outside
// the table; such types give null.
const ShellRow* rowOf(int type) {
    return type >= 0 && type < int(kShellRows.size()) ? &kShellRows[size_t(type)] : nullptr;
}

// Keeps empty parts, so the field count shows a damaged record: "a||b" gives "a", "" and "b", and
// an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// A whole decimal number and nothing else.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text after the number is refused because parsing must reach the end: "12a" stops at "a". A
    // value too large for int is reported through ec, while "-1" is accepted.
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// Unlike the whole-number reader this can accept "inf" and "nan", which from_chars parses as
// floats, so callers must test for finite values themselves.
std::optional<float> decimal(const std::string& text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

constexpr Color3B kBackgroundTint{128, 128, 128};

} // namespace

// ---- Tables and records

int BonusRoundGameLayer::getTotalSecond(const std::string& stage) {
    // An adventure stage gets 5 seconds, 5 more per tank and 1 more for each level after the
    // first. "TANK1-1" gives 5 + 5 + 0 = 10 and "TANK4-5" gives 5 + 20 + 4 = 29. The characters at
    // 4 and 6 are read only after the table has confirmed the key's form; an unknown stage gets 0.
    if (stage == TANK1)
        return 15;
    if (stage == TANK2)
        return 20;
    if (stage == TANK3)
        return 25;
    if (findAdventureLevel(stage))
        return 5 + 5 * (stage[4] - '0') + (stage[6] - '0') - 1;
    return 0;
}

// The plain worth of a type, also the base of the chain bonus; a type outside the table is worth
// 0.
int BonusRoundGameLayer::getUnitMoney(ShellType type) {
    const ShellRow* row = rowOf(int(type));
    return row ? row->worth : 0;
}

Color4B BonusRoundGameLayer::getMoneyScoleTextColor(ShellType type) {
    const ShellRow* row = rowOf(int(type));
    return row ? row->color : Color4B{255, 255, 255, 255};
}

void BonusRoundGameLayer::playCollectSound(ShellType type, float pitch) {
    if (const ShellRow* row = rowOf(int(type)))
        row->play(pitch);
}

// Both kinds of stage share the background of their tank: "TANK2-3" takes number 2 and on a tablet
// ends in "bg2-ipad.jpg". An unknown stage gives an empty name, and init then adds no background.
std::string BonusRoundGameLayer::backgroundFileName(const std::string& stage) {
    int tank = 0;
    if (stage == TANK1 || stage == TANK2 || stage == TANK3)
        tank = stage.back() - '0';
    else if (findAdventureLevel(stage))
        tank = stage[4] - '0';
    if (tank == 0)
        return {};
    std::string name = "bg" + std::to_string(tank);
    switch (foundation::deviceKind()) {
    case foundation::DeviceKind::Tablet:
        name += "-ipad";
        break;
    case foundation::DeviceKind::Phone960:
        name += "-4s";
        break;
    case foundation::DeviceKind::Phone:
        break;
    }
    return std::string(BG_FLODER_NAME) + name + ".jpg";
}

// Accepts the record as a whole or not at all: exactly four parts, each a whole number in its
// range. "7|35|2|3" means 7 seconds passed, 35 in the barrel, last type 2 and a chain of 3.
std::optional<BonusRoundGameLayer::BaseRecord> BonusRoundGameLayer::readBaseRecord(const std::string& text) {
    std::vector<std::string> f = split(text, '|');
    if (f.size() != 4)
        return std::nullopt;
    // Each number within what the round writes: no negative barrel or chain takes shells, and no count
    // stands where the next tick or catch would overflow it.
    constexpr std::array<std::pair<int, int>, 4> kRanges = {{
        {0, kMaxSavedSeconds}, // passed seconds
        {0, kMaxSavedMoney},   // barrel money
        {-1, 4},               // last shell type, -1 for none
        {0, 9},                // chain: the tenth catch sets it back to 0
    }};
    std::array<int, 4> v{};
    for (size_t i = 0; i < 4; ++i) {
        std::optional<int> n = wholeNumber(f[i]);
        if (!n || *n < kRanges[i].first || *n > kRanges[i].second)
            return std::nullopt;
        v[i] = *n;
    }
    return BaseRecord{v[0], v[1], v[2], v[3]};
}

// Must write the fields in the order in which readBaseRecord reads them, since nothing in the text
// names them.
std::string BonusRoundGameLayer::writeBaseRecord(const BaseRecord& r) {
    return std::to_string(r.passedSeconds) + "|" + std::to_string(r.money) + "|" +
           std::to_string(r.lastShellType) + "|" + std::to_string(r.chain);
}

// More lenient than the base record: a damaged entry is skipped and the others are kept. An entry
// reads "x,y|type|caught", and entries are joined by "@".
std::vector<BonusRoundGameLayer::ShellRecord> BonusRoundGameLayer::readShellsRecord(const std::string& text) {
    std::vector<ShellRecord> shells;
    if (text.empty())
        return shells;
    for (const std::string& entry : split(text, '@')) {
        std::vector<std::string> f = split(entry, '|');
        // Fields after the third are tolerated and ignored.
        if (f.size() < 3)
            continue;
        std::vector<std::string> xy = split(f[0], ',');
        if (xy.size() != 2)
            continue;
        std::optional<float> x = decimal(xy[0]);
        std::optional<float> y = decimal(xy[1]);
        std::optional<int> type = wholeNumber(f[1]);
        std::optional<int> caught = wholeNumber(f[2]);
        // A position that is not finite could not be placed on the screen, and a type without a
        // table row could not be paid, so either drops the entry.
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y) || !type || !caught || !rowOf(*type))
            continue;
        shells.push_back({*x, *y, *type, *caught != 0});
    }
    return shells;
}

std::string BonusRoundGameLayer::writeShellsRecord(const std::vector<ShellRecord>& shells) {
    std::string text;
    for (const ShellRecord& s : shells) {
        // Large enough for the longest entry: a float printed with two decimals needs at most 43
        // characters, so two of them, the separators, a one-digit type and the flag come to 91
        // plus the terminator.
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%.2f,%.2f|%d|%d", double(s.x), double(s.y), s.type,
                      s.caught ? 1 : 0);
        if (!text.empty())
            text += "@";
        text += buffer;
    }
    return text;
}

// ---- Creation

Scene* BonusRoundGameLayer::createScene(const std::string& stage) {
    return scenes::sceneWith(create(stage));
}

BonusRoundGameLayer* BonusRoundGameLayer::create(const std::string& stage) {
    return engine::create<BonusRoundGameLayer>(stage);
}

// Builds the scene's fixed parts first, then chooses between a saved and a fresh round. Without a
// top menu panel init fails.
bool BonusRoundGameLayer::init(const std::string& stage) {
    if (!Layer::init())
        return false;
    stage_ = stage;
    totalSeconds_ = getTotalSecond(stage);
    visibleSize_ = Director::getInstance()->getVisibleSize();
    const float w = visibleSize_.width;
    const float h = visibleSize_.height;

    std::string bg = backgroundFileName(stage);
    if (!bg.empty()) {
        if (Sprite* background = Sprite::create(bg)) {
            background->setColor(kBackgroundTint);
            background->setPosition(w / 2, h / 2);
            addChild(background);
        }
    }
    Audio::getInstace()->playBounsRoundBgMusic();

    modeLabel_ = Label::createWithTTF(LumoLocalizedStringGetter::getStringByKey("bonusRound"),
                                      getTTFFontName(), foundation::isChinese() ? 21 : 19);
    modeLabel_->setTextColor({255, 255, 255, 80});
    modeLabel_->enableOutline({0, 0, 0, 255}, 1);
    modeLabel_->setAnchorPoint({0, 0});
    modeLabel_->setPosition(20, 10);
    addChild(modeLabel_, 80);

    timeLabel_ = Label::createWithTTF("", English_TTF_Font, 21.5f);
    timeLabel_->setDimensions(90, 28);
    timeLabel_->setTextColor({255, 255, 255, 80});
    timeLabel_->enableOutline({0, 0, 0, 255}, 1);
    timeLabel_->setPosition(w - 50, 20);
    addChild(timeLabel_, 5);

    GameData* data = GameData::getInstance();
    data->setGameLastStageInfo(bonusRoundStageRecord(stage));
    topMenu_ = TopMenuPanel::create();
    if (!topMenu_)
        return false;
    topMenu_->setDelegate(this);
    addChild(topMenu_, 3);

    // The base record alone decides whether a round is resumed; the shells record is read only
    // beside a valid one. A damaged record is cleared, so that it is not met again at the next
    // start.
    std::string base = data->getBounsBoundBaseData();
    if (!base.empty() && !readBaseRecord(base)) {
        log(LogLevel::Warning, "BonusRound",
            "the saved round \"" + base + "\" is damaged; a fresh round starts");
        data->saveBounsBoundBaseData("");
        base.clear();
    }
    if (!base.empty()) {
        resumed_ = true;
        // The barrel has to exist before the base data is restored, because the saved money is put
        // into it. It stands at once where the animated one of a fresh round comes to rest.
        barrel_ = Barrel::create();
        barrel_->setPosition(w / 2, 100);
        addChild(barrel_, 2);
        initShellesFromLocal();
        initBounsBoundBaseDataFromLocal();
    } else {
        freshStart();
    }
    // Comes after the restore, so a resumed round shows the time it has left and not the full
    // time.
    showRemainingTime();
    scheduleUpdate();
    return true;
}

// Runs again when the options scene pushed by the menu button is closed. The save callback is
// therefore registered at each entry, as onExit drops it, while the dialog below belongs to the
// first entry only.
void BonusRoundGameLayer::onEnter() {
    Layer::onEnter();
    // The quit and background paths save the round as the menu button does.
    RunningPlay::keep(this, [this] { saveRoundInPlay(); });
    if (entered_)
        return;
    entered_ = true;
    if (!resumed_)
        return;
    // The restored shells stand still until the player has chosen; the timers have not been
    // started either.
    pauseAllShelles();
    ContinueGameOrNotDialogLayer* dialog = ContinueGameOrNotDialogLayer::create();
    if (!dialog)
        return;
    dialog->setContinueGameOrNotDialogBtnCallback([this](Ref* sender) {
        if (auto* button = dynamic_cast<Node*>(sender))
            onContinueDialogButton(button->getTag());
    });
    addChild(dialog, kDialogZ, kContinueDialogTag);
}

void BonusRoundGameLayer::onExit() {
    RunningPlay::drop(this);
    Layer::onExit();
}

void BonusRoundGameLayer::onContinueDialogButton(int tag) {
    switch (tag) {
    case ContinueGameOrNotDialogLayer::kCancelTag:
        // Leaving keeps the saved records, so the same round can be offered again.
        backToMainMenuScene();
        break;
    case ContinueGameOrNotDialogLayer::kContinueTag:
        reuseAllShelles();
        startCountDownTimer();
        // Follows the limit in countDownTick: with 3 seconds or fewer left the drops have already
        // ended and must not start again. At 12 of 15 seconds only the countdown runs.
        if (totalSeconds_ - passedSeconds_ > 3)
            startDropRandomShellesTimer();
        break;
    case ContinueGameOrNotDialogLayer::kRestartTag: {
        ConfirmRestartGameDialogLayer* confirm = ConfirmRestartGameDialogLayer::create();
        if (!confirm)
            return;
        // Nothing is lost until the player confirms. The first dialog stays beneath the
        // confirmation and is removed only here, before the new round starts.
        confirm->setConfirmRestartGameDialogRestartGameBtnPressCallback([this](Ref*) {
            if (Node* dialog = getChildByTag(kContinueDialogTag)) {
                dialog->setVisible(false);
                dialog->removeFromParent();
            }
            restart();
        });
        addChild(confirm, kDialogZ);
        break;
    }
    default:
        break;
    }
}

// ---- The start of a round

void BonusRoundGameLayer::freshStart() {
    addTipInfoSprite();
    addThreeSecondCountDownSpriteAndStartCounting();
}

void BonusRoundGameLayer::addTipInfoSprite() {
    std::string name = foundation::isChinese() ? "bonus-round-tip-chs.png" : "bonus-round-tip-en.png";
    tipSprite_ = Sprite::create("images/" + name);
    if (!tipSprite_)
        return;
    tipSprite_->setPosition(visibleSize_.width / 2, tipSprite_->getContentSize().height / 2 + 60);
    addChild(tipSprite_, 6);
}

// The timers start from the countdown sprite's own sequence, so no second is counted and no shell
// drops before the animation and the fade have finished.
void BonusRoundGameLayer::addThreeSecondCountDownSpriteAndStartCounting() {
    countdownSprite_ = Sprite::createWithSpriteFrameName("Countdown-1.png");
    float half = countdownSprite_->getContentSize().height / 2;
    countdownSprite_->setPosition(visibleSize_.width / 2, visibleSize_.height - TOP_MENU_HEIGHT - half - 40);
    addChild(countdownSprite_, 6);
    Sprite* countdown = countdownSprite_;
    countdown->runAction(Sequence::create(Animate::create(foundation::animationForPlay("Countdown", 1.0f)),
                                          FadeOut::create(0.25f), CallFunc::create([this] {
                                              startCountDownTimer();
                                              startDropRandomShellesTimer();
                                          }),
                                          RemoveSelf::create()));
    // Runs on the layer beside the countdown: the barrel sets off after 2.5 seconds and, with its
    // half-second move, arrives 3 seconds after the start.
    runAction(
        Sequence::create(DelayTime::create(2.5f), CallFunc::create([this] { addAndDropBarrelAnimated(); })));
}

// Until this has run barrel_ is null in a fresh round, which is why the methods that use the
// barrel test it first.
void BonusRoundGameLayer::addAndDropBarrelAnimated() {
    const float w = visibleSize_.width;
    barrel_ = Barrel::create();
    barrel_->setPosition(w / 2, visibleSize_.height - TOP_MENU_HEIGHT);
    barrel_->setOpacity(0);
    addChild(barrel_, 2);
    barrel_->runAction(
        Spawn::create({EaseInOut::create(MoveTo::create(0.5f, {w / 2, 100}), 1.0f), FadeIn::create(0.5f)}));
    if (tipSprite_) {
        Sprite* tip = tipSprite_;
        // The member is cleared before the fade begins, as the sprite removes itself at the end
        // and the pointer would then be stale.
        tipSprite_ = nullptr;
        tip->runAction(Sequence::create(FadeOut::create(0.5f), RemoveSelf::create()));
    }
}

// ---- Timers

void BonusRoundGameLayer::startCountDownTimer() {
    // The timer is registered under a key so that stopCountDownTimer can end it without touching
    // the drop timer.
    schedule([this](float) { countDownTick(); }, 1.0f, kRepeatForever, 0.1f, kCountDownTimer);
}

void BonusRoundGameLayer::stopCountDownTimer() {
    unschedule(kCountDownTimer);
}

void BonusRoundGameLayer::startDropRandomShellesTimer() {
    schedule([this](float) { dropShelles(); }, 0.75f, kRepeatForever, 0.1f, kDropTimer);
}

void BonusRoundGameLayer::stopDropRandomShellesTimer() {
    unschedule(kDropTimer);
}

// The round runs on past zero to give the last shells time to fall and be caught. With 15 seconds
// the drops stop at tick 12, the label reaches 0 at tick 15 and the round ends at tick 18, where
// the remainder is -3.
void BonusRoundGameLayer::countDownTick() {
    if (ended_)
        return;
    ++passedSeconds_;
    int remaining = totalSeconds_ - passedSeconds_;
    if (remaining <= 3)
        stopDropRandomShellesTimer();
    if (remaining < -2) {
        endRound();
        return;
    }
    showRemainingTime();
}

// Each call drops two or three shells: the low bit of one value, 0 or 1, plus 2.
void BonusRoundGameLayer::dropShelles() {
    Random& random = Random::instance();
    int count = int(random.next() & 1) + 2;
    for (int i = 0; i < count; ++i) {
        float x = LumoCommonTool::getRandomX(100);
        // Starts 35 to 49 units above the lower edge of the top menu, so that the shells of one
        // drop are not all level.
        float y = visibleSize_.height - TOP_MENU_HEIGHT + 35 + float(random.next() % 15);
        auto type = ShellType(random.next() % 5);
        Shell* shell = addShell(type, {x, y});
        if (!shell)
            continue;
        shell->setOpacity(0);
        shell->startDropAnimation();
    }
}

// Every shell, dropped or restored, enters the round here. The entry in shells_ is what saving,
// pausing and restarting work from, so a shell added only as a child would be missed by them.
Shell* BonusRoundGameLayer::addShell(ShellType type, Vec2 position) {
    Shell* shell = Shell::create(type, false, false);
    if (!shell)
        return nullptr;
    addChild(shell, 1);
    shell->setPosition(position);
    shell->setDelegate(this);
    shells_.push_back(shell);
    return shell;
}

// Clamped at 0, as the count goes below zero in the last ticks.
void BonusRoundGameLayer::showRemainingTime() {
    timeLabel_->setString(LumoCommonTool::formatTimeString(std::max(totalSeconds_ - passedSeconds_, 0)));
}

void BonusRoundGameLayer::endRound() {
    if (ended_)
        return;
    // Set before anything is paid. A save during the fade to the result scene would otherwise
    // write the round back, and it could be resumed after its money had been paid.
    ended_ = true;
    stopCountDownTimer();
    stopDropRandomShellesTimer();
    int money = barrel_ ? barrel_->getShellMoney() : 0;
    Scene* result = nullptr;
    {
        const auto change = GameData::change();
        GameData* data = GameData::getInstance();
        // The cleared record and the new total are written under one change guard: the round stops
        // being resumable in the same step that pays it.
        data->saveBounsBoundBaseData("");
        data->saveTotalShelles(data->getTotalShelles() + money);
        result =
            scenes::createScene(scenes::kBonusResult, {std::to_string(int(GameTypeAdventure)),
                                                       std::to_string(money), stage_, "0", "0", "0", "0"});
    }
    if (result)
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, result));
}

// ---- Catching

void BonusRoundGameLayer::shellDidCollect(Shell* shell) {
    // A catch during the fade to the result scene would come after the payment, so it is ignored.
    if (ended_ || !shell)
        return;
    shell->moveToBarrelAfterCollect();
    ShellType type = shell->getShellType();
    // Catches of one type in a row lengthen the chain; another type starts a new one at 1,
    // counting the current shell.
    if (int(type) == lastShellType_) {
        ++chain_;
    } else {
        lastShellType_ = int(type);
        chain_ = 1;
    }
    // The pitch rises with the chain, from 1.1 at the first catch to 2.0 at the tenth.
    playCollectSound(type, 1.0f + 0.1f * float(chain_));
    int worth = getEarnMoney(type);
    if (barrel_)
        barrel_->setShellMoney(worth);
    Vec2 at = shell->getPosition();
    createMoneyScoreLabel(at, "+" + std::to_string(worth), getMoneyScoleTextColor(type));
    // The tenth catch in a row pays ten times the type's worth on top of its own money: for a
    // shell worth 5, another 50. The chain then returns to 0, so the next catch of the same type
    // counts as 1 and a further bonus needs ten more.
    if (chain_ > 9) {
        int bonus = getUnitMoney(type) * 10;
        if (barrel_)
            barrel_->setShellMoney(bonus);
        chain_ = 0;
        // The position and the bonus are captured by value, because the shell may be gone when the
        // delayed label appears.
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this, at, bonus] {
                                       createMoneyScoreLabel(
                                           {at.x + 30, at.y}, "+" + std::to_string(bonus) + "(MAX CHAIN!!)",
                                           getMoneyScoleTextColor(ShellType(lastShellType_)));
                                   })));
    }
}

// The label rises and fades for a second and then removes itself, so callers need not keep the
// returned pointer.
Label* BonusRoundGameLayer::createMoneyScoreLabel(Vec2 position, const std::string& text, Color4B color) {
    Label* label = Label::createWithTTF(text, English_TTF_Font, 35);
    label->setTextColor(color);
    label->setAlignment(TextHAlignment::Center);
    label->enableOutline({0, 0, 0, 255}, 1);
    label->setPosition(position);
    addChild(label, 7);
    label->runAction(Sequence::create(Spawn::create({MoveBy::create(1.0f, {0, 80}), FadeOut::create(1.0f)}),
                                      RemoveSelf::create()));
    return label;
}

// Called by the shell itself, so it is only hidden and queued here; taking it out of the tree
// waits for update, when this call has returned. A shell no longer listed is ignored, which
// prevents it from being queued twice.
void BonusRoundGameLayer::shellDidDisappear(Shell* shell) {
    auto it = std::find(shells_.begin(), shells_.end(), shell);
    if (it == shells_.end())
        return;
    shells_.erase(it);
    shell->setVisible(false);
    leaving_.push_back(shell);
}

void BonusRoundGameLayer::update(float /*dt*/) {
    std::vector<Shell*> leaving;
    // Swapping first leaves leaving_ empty, so a shell queued during the removals waits for the
    // next frame and does not disturb this loop.
    leaving.swap(leaving_);
    for (Shell* shell : leaving)
        shell->removeFromParent();
}

// ---- Saving and restoring

void BonusRoundGameLayer::leftMenuBtnPress(Ref* /*sender*/) {
    if (ended_)
        return;
    Audio::getInstace()->playBtnClick();
    // Saved before the options scene is pushed: once this layer exits, its RunningPlay callback is
    // dropped and would no longer save the round.
    saveRoundInPlay();
    if (Scene* options = OptionsPopupDialogLayer::createScene(dynamic_cast<RenderTexture*>(getScreenShot()),
                                                              GameTypeAdventure))
        Director::getInstance()->pushScene(options);
}

// Before the barrel has appeared there is nothing worth resuming, so no record is written during
// the first part of the countdown.
void BonusRoundGameLayer::saveRoundInPlay() {
    // An ended round has paid and cleared its records.
    if (ended_ || !barrel_)
        return;
    // The two records describe one moment and are written under one change guard; resuming needs
    // both.
    const auto change = GameData::change();
    saveShellesData();
    saveBounsBoundBaseData();
}

// Caught shells still on their way to the barrel are saved as well, with their flag set, so that
// their flight can be replayed.
void BonusRoundGameLayer::saveShellesData() {
    std::vector<ShellRecord> records;
    for (Shell* shell : shells_)
        records.push_back({shell->getPositionX(), shell->getPositionY(), int(shell->getShellType()),
                           shell->getDidCollected()});
    GameData::getInstance()->saveBonusRoundShellesData(writeShellsRecord(records));
}

void BonusRoundGameLayer::saveBounsBoundBaseData() {
    BaseRecord record{passedSeconds_, barrel_ ? barrel_->getShellMoney() : 0, lastShellType_, chain_};
    GameData::getInstance()->saveBounsBoundBaseData(writeBaseRecord(record));
}

// The saved shells are placed but not set falling; reuseAllShelles starts that once the player
// continues.
void BonusRoundGameLayer::initShellesFromLocal() {
    for (const ShellRecord& r : readShellsRecord(GameData::getInstance()->getBonusRoundShellesData())) {
        Shell* shell = addShell(ShellType(r.type), {r.x, r.y});
        if (!shell)
            continue;
        shell->setDidCollected(r.caught);
        // Only the flight to the barrel is repeated. The shell's money was handed over when it was
        // caught and is part of the saved barrel money, so going through shellDidCollect again
        // would pay it twice.
        if (r.caught)
            shell->moveToBarrelAfterCollect();
    }
}

// The chain and the last type come back with the time and the money, so a chain of 9 can still
// earn its bonus with the next catch of the same type.
void BonusRoundGameLayer::initBounsBoundBaseDataFromLocal() {
    std::optional<BaseRecord> record = readBaseRecord(GameData::getInstance()->getBounsBoundBaseData());
    if (!record)
        return;
    passedSeconds_ = record->passedSeconds;
    if (barrel_ && record->money != 0)
        barrel_->setShellMoney(record->money);
    lastShellType_ = record->lastShellType;
    chain_ = record->chain;
}

// ---- Pausing, restarting, leaving

void BonusRoundGameLayer::pauseAllShelles() {
    for (Shell* shell : shells_)
        shell->pause();
}

// Each shell is resumed, but only uncaught ones get a new drop animation, since restored shells
// have none. A caught shell goes on with its flight to the barrel.
void BonusRoundGameLayer::reuseAllShelles() {
    for (Shell* shell : shells_) {
        shell->resume();
        if (!shell->getDidCollected())
            shell->startDropAnimation();
    }
}

// Returns to the state of a first start: the records are cleared, counters and shells are reset,
// and the tip and countdown are shown again by freshStart.
void BonusRoundGameLayer::restart() {
    stopCountDownTimer();
    stopDropRandomShellesTimer();
    GameData* data = GameData::getInstance();
    {
        const auto change = GameData::change();
        data->saveBounsBoundBaseData("");
        data->saveBonusRoundShellesData("");
    }
    passedSeconds_ = 0;
    chain_ = 0;
    lastShellType_ = -1;
    resumed_ = false;
    for (Shell* shell : shells_) {
        shell->setVisible(false);
        // Without a delegate a departing shell can no longer report a catch or its disappearance
        // to the new round while it waits for update to remove it.
        shell->setDelegate(nullptr);
        leaving_.push_back(shell);
    }
    shells_.clear();
    if (barrel_) {
        barrel_->setShellMoney(0);
        barrel_->removeFromParent();
        // Set to null because the new countdown creates its own barrel; until then the null also
        // prevents the half-started round from being saved.
        barrel_ = nullptr;
    }
    showRemainingTime();
    freshStart();
}

void BonusRoundGameLayer::backToMainMenuScene() {
    if (Scene* menu = scenes::createScene(scenes::kMainMenu))
        Director::getInstance()->replaceScene(TransitionFade::create(0.3f, menu));
}

// Draws the parent, so the picture holds the whole scene and not this layer alone. Returns null
// when the layer has no parent or the texture cannot be created, and leftMenuBtnPress passes that
// null on to the options scene.
Node* BonusRoundGameLayer::getScreenShot() {
    Node* scene = getParent();
    if (!scene)
        return nullptr;
    RenderTexture* snapshot = RenderTexture::create(int(visibleSize_.width), int(visibleSize_.height));
    if (!snapshot)
        return nullptr;
    snapshot->setPosition(visibleSize_.width / 2, visibleSize_.height / 2);
    snapshot->begin();
    snapshot->capture(scene);
    snapshot->end();
    return snapshot;
}
