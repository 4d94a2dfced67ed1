/*
 * Holds the behaviour that different fish share: the hungry mark and name label, the drop into the
 * tank, sandbox mood and shell timing, special traits, and the push by a pet. The marks and body
 * moves act on the sprite from getFishSprite(), so most of these steps do nothing while it is
 * null. Feeding sets the mood, and the mood sets how often shells and music come due. Due events
 * are kept as flags, which hold until a later call consumes or clears them.
 */
#include "game/creatures/fish/BaseFish.h"

#include "game/creatures/fish/FishSettings.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr Color4B kLabelHungry{212, 205, 41, 155};
constexpr Color4B kLabelNormal{255, 255, 255, 155};
constexpr Color4B kLabelBite{255, 255, 255, 255};

// Overshoots its goal a little and settles back (the push of the Rhubarb pet).
class EaseBackOutStep : public ActionEase {
  public:
    static EaseBackOutStep* create(ActionInterval* inner) { return engine::create<EaseBackOutStep>(inner); }
    // The curve starts at 0 and ends at 1 but passes 1 on the way: at t = 0.5 it gives about
    // 1.088, so a move is then almost 9% beyond its goal.
    float ease(float t) const override {
        constexpr float overshoot = 1.70158f;
        t -= 1;
        return t * t * ((overshoot + 1) * t + overshoot) + 1;
    }
    EaseBackOutStep* clone() const override { return create(inner_->clone()); }
};

} // namespace

// Resets the category and the growth goal to defaults, so values restored from a saved fish must
// be applied after this call.
void BaseFish::baseFishDidInit() {
    tickPaused_ = false;
    freeMoveEnded_ = false;
    musicDue_ = false;
    fistCooldown_ = false;
    category_ = FishCategoryNotFromStore;
    setFishGroupUpNeedDays(45);
    mayDelay_ = true;
    maySlowDown_ = true;
    heading_ = float(Random::instance().nextDouble() * 30.0);
}

void BaseFish::onEnter() {
    SpriteWithHue::onEnter();
    // A fish can enter the scene more than once; the test keeps it to one label, and tries again
    // if no body existed the first time.
    if (!nameLabel_)
        initFishNameLabel();
}

// ---- Hungry mark and name label.

bool BaseFish::isNeedShowHungryMark() {
    if (!needFood_)
        return false;
    if (!sandboxShown_ || !isStoreFish())
        return blip_;
    if (!blip_)
        return false;
    if (fish_settings::alwaysShowHungryFish())
        return true;
    return feedingsToday_ < 3;
}

void BaseFish::setHungryMarkVisible(bool visible) {
    Sprite* body = getFishSprite();
    if (!visible) {
        if (Sprite* mark = hungryMark_.get())
            mark->setVisible(false);
        return;
    }
    if (!body)
        return;
    Sprite* mark = hungryMark_.get();
    if (!mark) {
        mark = Sprite::create("images/hungryMark.png");
        body->addChild(mark);
        hungryMark_ = mark;
    }
    // The place is worked out at each showing, not just at creation, so the mark stays centred
    // above the body when the body's size changes.
    const Size& size = body->getContentSize();
    mark->setPosition(size.width / 2, size.height + mark->getContentSize().height / 2);
    mark->setVisible(true);
}

float BaseFish::getFishNameLabelPositionX() {
    return getContentSize().width / 2;
}

// The name is stored even when no label exists yet; initFishNameLabel() copies it in later.
void BaseFish::setFishName(const std::string& name) {
    name_ = name;
    if (Label* label = nameLabel_.get())
        label->setString(name_);
}

void BaseFish::initFishNameLabel() {
    Sprite* body = getFishSprite();
    if (!body || nameLabel_)
        return;
    // The device language's font, so that Korean and Chinese names show their glyphs.
    Label* label = Label::createWithTTF("", getTTFFontName(), 13, Size(90, 16), TextHAlignment::Center,
                                        TextVAlignment::Center);
    if (!label)
        return;
    body->addChild(label);
    nameLabel_ = label;
    label->enableOutline(Color4B{0, 0, 0, 255}, 1);
    label->setPosition(getFishNameLabelPositionX(), getFishNameLabelPositionY());
    label->setString(name_);
    label->setLineBreakWithoutSpace(true);
    label->setVisible(fish_settings::showFishNames());
    label->setTextColor(kLabelNormal);
}

void BaseFish::changeFishNameLabelTextColorToHungryState() {
    if (Label* label = nameLabel_.get())
        label->setTextColor(kLabelHungry);
}

void BaseFish::changeFishNameLabelTextColorToNormalState() {
    if (Label* label = nameLabel_.get())
        label->setTextColor(kLabelNormal);
}

void BaseFish::changeFishNameLabelTextColorToBitState() {
    if (Label* label = nameLabel_.get())
        label->setTextColor(kLabelBite);
}

// ---- Drop-in.

void BaseFish::fishDropFromTopMenuAnimation(Vec2 target) {
    Sprite* body = getFishSprite();
    if (!body)
        return;
    Random& random = Random::instance();
    float r1 = float(random.next() % 10);
    float r2 = float(random.next() % 12);
    Weak<BaseFish> self(this);
    // Two moves run on the body together. The dip to 15 or more units below the target ends at
    // 0.55 s, while the settling move waits 0.4 s and ends at 0.7 s. Only then is inTank_ set, and
    // until then the Rhubarb push ignores the fish.
    body->runAction(Sequence::create(
        DelayTime::create(0.4f), EaseInOut::create(MoveTo::create(0.3f, Vec2(target.x, target.y - r1)), 1.5f),
        CallFunc::create([self] {
            if (BaseFish* fish = self.get())
                fish->inTank_ = true;
        })));
    body->runAction(
        EaseExponentialInOut::create(MoveTo::create(0.55f, Vec2(target.x, target.y - (15 + r2)))));
}

// ---- Sandbox traits.

void BaseFish::setFishGroupUpNeedDays(int days) {
    growthDaysNeeded_ = days;
    // Growth is counted in feedings, three for each day: the default 45 days need 135.
    growthFeedingsNeeded_ = 3 * days;
}

void BaseFish::increaseNumOfBeFedAtLastDayAndTheFishMoodIfNeed() {
    if (!isStoreFish())
        return;
    ++feedingsToday_;
    // Equality makes the third feeding the only one of the day that lifts the mood and earns a
    // shell; a fourth changes neither. The mood is capped at its top value.
    if (feedingsToday_ == 3) {
        shellDue_ = true;
        mood_ = FishMoodType(std::min(int(mood_) + 1, int(FishMoodFishTastic)));
    }
    moodAtLastMeal_ = mood_;
}

void BaseFish::checkSystemTimeAndFishMood() {
    if (LumoCommonTool::getCurrentTime() == lastFedDate_)
        return;
    // Counted from the mood of the last meal, so the penalty of the days unfed is charged once, however
    // many ticks pass before the next meal.
    mood_ = LumoCommonTool::checkFishMood(moodAtLastMeal_, lastFedDate_);
    feedingsToday_ = 0;
    resetRemainTimeForMonitorFishStateForVirtualTank();
}

bool BaseFish::getVTFishAlwaysShowWhenHungry() {
    if (feedingsToday_ < 3)
        return true;
    return fish_settings::alwaysShowHungryFish();
}

// A better mood shortens the wait, from 120 seconds at mood 0 to 30 at mood 6. The clamp keeps the
// index inside the seven entries.
int BaseFish::getDropShellDuration() const {
    static constexpr int kSeconds[] = {120, 105, 90, 75, 60, 45, 30};
    return kSeconds[std::clamp(int(mood_), 0, 6)];
}

int BaseFish::getPlayMidMusicDuration() const {
    static constexpr int kTicks[] = {450, 380, 320, 240, 180, 120, 120};
    return kTicks[std::clamp(int(mood_), 0, 6)];
}

void BaseFish::updateHasPassTimeForPlayMidSoundEverySecond() {
    if (!isStoreFish() || !isFishHasSpecialPropertyOfMusicGenius())
        return;
    long period = getPlayMidMusicDuration();
    // The counter stops on a multiple of the period, so musicDue_ stays true on each call until
    // the counter is moved on elsewhere. A counter of 0 is due at once.
    if (musicCounter_ % period != 0) {
        ++musicCounter_;
        musicDue_ = false;
    } else {
        musicDue_ = true;
    }
}

void BaseFish::setFishNeedFoodState() {
    if (needFood_)
        return;
    needFood_ = true;
    setHungryMarkVisible(isNeedShowHungryMark());
}

ActionInterval* BaseFish::makeAnimate(const std::string& name, float delay, bool reversed) {
    Animate* animate = Animate::create(foundation::animationForPlay(name, delay));
    return reversed ? animate->reverse() : animate;
}

// Asking consumes the shell: a true answer clears shellDue_, so the caller must drop it. A hungry
// fish keeps its due shell for later.
bool BaseFish::isCanDropShell() {
    if (needFood_ || !shellDue_)
        return false;
    shellDue_ = false;
    return true;
}

// With a period of 120, the call that finds seconds at 120 marks a shell due. If the fish is
// hungry the count waits there; once fed, the shell is released and the count moves to 121, so the
// same multiple cannot fire twice. A shell earned by feeding is released here too, without waiting
// for a multiple.
bool BaseFish::countShellSecond(long& seconds) {
    if (seconds != 0 && seconds % getDropShellDuration() == 0)
        shellDue_ = true;
    else
        ++seconds;
    if (!isCanDropShell())
        return false;
    ++seconds;
    return true;
}

void BaseFish::initFishSpecialProperty(const std::vector<FishSpecialProperty>& properties) {
    properties_.insert(properties_.end(), properties.begin(), properties.end());
}

bool BaseFish::hasProperty(FishSpecialProperty property) const {
    return isStoreFish() && std::find(properties_.begin(), properties_.end(), property) != properties_.end();
}

bool BaseFish::isFishHasSpecialPropertyOfExoticDiet() const {
    return hasProperty(FishSpecialPropertyExoticDiet);
}

bool BaseFish::isFishHasSpecialPropertyOfForwardlyChallenged() const {
    return hasProperty(FishSpecialPropertyForwardlyChallenged);
}

bool BaseFish::isFishHasSpecialPropertyOfInvisible() const {
    return hasProperty(FishSpecialPropertyInvisible);
}

bool BaseFish::isFishHasSpecialPropertyOfMusicGenius() const {
    // The store test is repeated here because the name checks below would otherwise bypass the one
    // inside hasProperty().
    if (!isStoreFish())
        return false;
    return hasProperty(FishSpecialPropertyMusicalGenius) || preName_ == VTPreNameKilgore ||
           preName_ == VTPreNameLudwig;
}

bool BaseFish::isFishHasSpecialPropertyOfSpeedy() const {
    return hasProperty(FishSpecialPropertySpeedy);
}

bool BaseFish::isFishHasSpecialPropertyOfVoracious() const {
    if (!isStoreFish())
        return false;
    return hasProperty(FishSpecialPropertyVoracious) || preName_ == VTPreNameKilgore ||
           preName_ == VTPreNameRocky;
}

void BaseFish::enableInvisibleSpecialPropertyAnimated() {
    stepBodyOpacity(-22, 0.025f, "enableInvisibleSpecialPropertyAnimatedTimer");
}

void BaseFish::disableInvisibleSpecialPropertyAnimated() {
    stepBodyOpacity(12, 0.015f, "disableInvisibleSpecialPropertyAnimatedTimer");
}

void BaseFish::stepBodyOpacity(int step, float interval, const char* timerKey) {
    Weak<BaseFish> self(this);
    schedule(
        [self, step](float) {
            BaseFish* fish = self.get();
            Sprite* body = fish ? fish->getFishSprite() : nullptr;
            if (body)
                body->setOpacity(uint8_t(std::clamp(int(body->getOpacity()) + step, 10, 255)));
        },
        interval, 19, 0, timerKey);
}

void BaseFish::showForAMeal(const char* timerKey) {
    disableInvisibleSpecialPropertyAnimated();
    scheduleOnce([this](float) { enableInvisibleSpecialPropertyAnimated(); }, 2.0f, timerKey);
}

void BaseFish::restartSwimLoop(int tag, const char* animation, float frameDelay) {
    // The old loop is stopped before the new one is looked up, so loops never stack, and a missing
    // animation leaves none running.
    stopActionByTag(tag);
    if (Action* swim = getRepetForeverAnimate(tag, animation, frameDelay, true))
        runAction(swim);
}

// The callback writes through the reference when the fall ends, after 1.33 s, so landed must
// outlive the action; a member of the fish fits.
void BaseFish::sinkToFloor(float floorY, bool& landed) {
    landed = false;
    const Vec2 p = getPosition();
    runAction(Sequence::create(DelayTime::create(0.13f),
                               EaseInOut::create(MoveTo::create(1.2f, Vec2(p.x, floorY)), 1.6f),
                               CallFunc::create([&landed] { landed = true; })));
}

// ---- Steering and pets.

void BaseFish::cancelDelayDownAndRestartAfterFewSeconds() {
    mayDelay_ = false;
    // Dropping the pending timer first makes repeated calls extend the pause: slowing is allowed
    // again one second after the last call.
    unschedule(kCancelDelayKey);
    scheduleOnce([this](float) { mayDelay_ = true; }, 1.0f, kCancelDelayKey);
}

void BaseFish::drivedFarAwayFromTankBottomByPetRhubarb() {
    // A fish that is turning, eating, dead, still dropping in or already being pushed is left
    // alone, so pushes do not overlap.
    if (actionState_ == kActionTurning || actionState_ == kActionEating)
        return;
    if (getFishStatus() == FishStatusDead || rhubarbDriven_ || !inTank_)
        return;
    Sprite* body = getFishSprite();
    if (!body)
        return;
    // The current swim and its slow-down timer must end first, or they would compete with the rise
    // for the body's position.
    body->stopActionByTag(kMoveActionTag);
    unschedule(kSlowDownKey);
    arrived_ = true;
    rhubarbDriven_ = true;
    chasing_ = false;

    Random& random = Random::instance();
    float top = 200.0f + float(random.next() % 50);
    float seconds = 0.35f + 0.3f * float(random.nextDouble());
    Weak<BaseFish> self(this);
    Action* rise =
        Sequence::create(EaseBackOutStep::create(MoveTo::create(seconds, Vec2(body->getPositionX(), top))),
                         CallFunc::create([self] {
                             if (BaseFish* fish = self.get())
                                 fish->rhubarbDriven_ = false;
                         }));
    body->runAction(rise);

    float x = getRandomX(150);
    float y = getVisibleSize().height / 2 - 80 + 20 * (2 * float(random.nextDouble()) - 1);
    moveTo(Vec2(x, y));
}
