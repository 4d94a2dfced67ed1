/*
 * Runs a shell from creation until it is collected or lost. A table indexed by type supplies
 * worth, animation and sound. init shows the picture, listens for taps and starts the swim, while
 * the fall begins only when startDropAnimation is called. One tap is accepted; the delegate hears
 * of it, and in bottom mode the shell then flies to the counter. The end is reported through
 * isCanRemove, the delegate or both, and the node is never removed here.
 */
#include "game/creatures/items/Shell.h"

#include "game/creatures/delegates/ShellDelegate.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Device.h"
#include "engine/platform/Random.h"

#include <cmath>
#include <iterator>

using namespace engine;

namespace {

constexpr const char* kShellZoneImage = "shell-zone.png";

// Seconds needed at a steady speed, which must not be 0: 132 units at 66 give 2 s. Inside a Speed
// of 0.82 that becomes about 2.4 s.
float durationAt(Vec2 from, Vec2 to, float speed) {
    return from.distance(to) / speed;
}

} // namespace

namespace {

struct ShellKind {
    int worth;
    const char* animation; // empty: the shell zone has a still image
    void (*playCollectSound)();
};

// The numeric value of ShellType is the index, so rows must stay in the order of the enum.
const ShellKind kShellKinds[] = {
    {1, WHITE_SHELL, [] { Audio::getInstace()->playCollectCoin(1.0f); }},
    {2, YELLOW_SHELL, [] { Audio::getInstace()->playCollectCoin(1.0f); }},
    {5, BLUE_CONCH, [] { Audio::getInstace()->playDiamondCollect(1.0f); }},
    {10, SILVER_CONCH, [] { Audio::getInstace()->playPearlCollectedSound(1.0f); }},
    {20, "", [] { Audio::getInstace()->playShellZoneCollectSound(1.0f); }},
};

// The row of a type; null outside the table.
const ShellKind* shellKind(ShellType type) {
    int index = int(type);
    return index >= 0 && index < int(std::size(kShellKinds)) ? &kShellKinds[index] : nullptr;
}

} // namespace

int Shell::worthOf(ShellType type) {
    const ShellKind* kind = shellKind(type);
    return kind ? kind->worth : 0;
}

std::string Shell::animationKeyOf(ShellType type) {
    const ShellKind* kind = shellKind(type);
    return kind ? kind->animation : "";
}

Shell* Shell::create(ShellType type, bool bottom, bool slow) {
    return make<Shell>([&](Shell& shell) { return shell.init(type, bottom, slow); });
}

bool Shell::init(ShellType type, bool bottom, bool slow) {
    if (!BaseSprite::init())
        return false;
    isBottom = bottom;
    isSlow = slow;
    shellType = type;
    didCollected = false;
    isThrownUpByNimbus = false;
    std::string key = animationKeyOf(type);
    // The first frame also gives the shell the content size that the fall and the tap test use. An
    // unknown type has an empty key and so shows the shell zone picture.
    setSpriteFrame(key.empty() ? std::string(kShellZoneImage) : key + "-1.png");

    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                          this);
    startSwimmingAnimation();
    return true;
}

bool Shell::onTouchBegan(Touch* touch) {
    if (didCollected)
        return false;
    Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // The box is 5 units larger on each side, so a shell 40 wide accepts x from -5 to 45.
    if (!Rect{{-5, -5}, {size.width + 10, size.height + 10}}.containsPoint(p))
        return false;
    // The dispatcher owns the listener, so the pointer is cleared along with the removal and
    // cannot be used afterwards.
    if (touchListener) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener);
        touchListener = nullptr;
    }
    // Set before the delegate is called, so getDidCollected() is already true inside the callback.
    didCollected = true;
    if (delegate)
        delegate->shellDidCollect(this);
    // In falling-through mode no flight starts here; the owner calls moveToBarrelAfterCollect.
    if (isBottom)
        startMoveToTopMenuShellLocationAnimatedAfterCollected(true);
    return true;
}

void Shell::startSwimmingAnimation() {
    std::string key = animationKeyOf(shellType);
    if (key.empty())
        return;
    // This runs again after a throw by Nimbus, and stopping by tag prevents two swims at once.
    stopActionByTag(kSwimActionTag);
    auto* animate =
        dynamic_cast<ActionInterval*>(getRepetForeverAnimate(kSwimAnimateTag, key, kSwimFrameDelay, false));
    if (!animate)
        return;
    Action* swim = Speed::create(animate, speedFactor(isSlow));
    swim->setTag(kSwimActionTag);
    runAction(swim);
}

void Shell::startDropAnimation() {
    Vec2 position = getPosition();
    if (isBottom) {
        // The fall is straight down, to half the picture's height plus 5.
        Vec2 target{position.x, getContentSize().height / 2 + 5};
        auto* sequence =
            Sequence::create(MoveTo::create(durationAt(position, target, kBottomDropSpeed), target),
                             DelayTime::create(isSlow ? 3.0f : 0.5f), FadeOut::create(0.25f),
                             CallFunc::create([this] { isCanRemove = true; }));
        // Speed wraps the whole sequence, so the wait and fade stretch as well: 3 s at 0.38 last
        // about 7.9 s, and 0.5 s at 0.82 about 0.6 s.
        Action* drop = Speed::create(sequence, speedFactor(isSlow));
        drop->setTag(kDropActionTag);
        runAction(drop);
        return;
    }
    Random& random = Random::instance();
    // Two draws of 0 to 39 are added to 75, giving 75 to 153 units per second with middle values
    // more likely.
    float speed = 75.0f + float(random.next() % 40);
    speed += float(random.next() % 40);
    Vec2 target{position.x, -30};
    // This fall is a plain sequence without a Speed, so setScaledActionsSpeed does not change it.
    Action* fall =
        Sequence::create(FadeIn::create(0.25f), MoveTo::create(durationAt(position, target, speed), target),
                         CallFunc::create([this] {
                             if (delegate)
                                 delegate->shellDidDisappear(this);
                         }));
    fall->setTag(kDropActionTag);
    runAction(fall);
}

void Shell::playCollectSound() const {
    if (const ShellKind* kind = shellKind(shellType))
        kind->playCollectSound();
    else
        Audio::getInstace()->playCollectCoin(1.0f);
}

void Shell::startMoveToTopMenuShellLocationAnimatedAfterCollected(bool playSound) {
    // The fall must stop first, or it would compete with the flight for the position and its own
    // ending would still run.
    stopActionByTag(kDropActionTag);
    if (playSound)
        playCollectSound();
    const Size& visible = getVisibleSize();
    Vec2 target{visible.width - 50, visible.height - TOP_MENU_HEIGHT + 20};
    // At 1200 units per second a flight of 600 units takes 0.5 s. The ease changes the pace along
    // the way, not the duration.
    runAction(Sequence::create(
        EaseOut::create(MoveTo::create(durationAt(getPosition(), target, 1200), target), 1.5f),
        FadeOut::create(0.1f), CallFunc::create([this] {
            // The flag is set before the worth is reported, so the delegate already finds the
            // shell removable.
            isCanRemove = true;
            if (delegate)
                delegate->shellMoveToTopMenuAfterCollectedAnimatedDidFinish(getWorth());
        })));
}

void Shell::moveToBarrelAfterCollect() {
    stopActionByTag(kDropActionTag);
    const Size& visible = getVisibleSize();
    Vec2 target = Device::instance().getDeviceClass() == DeviceClass::Tablet
                      ? Vec2{visible.width / 2, 100}
                      : Vec2{visible.width / 2, visible.height / 2 - 130};
    runAction(Sequence::create(
        EaseOut::create(MoveTo::create(durationAt(getPosition(), target, 420), target), 1.5f),
        FadeOut::create(0.1f), CallFunc::create([this] {
            if (delegate)
                delegate->shellDidDisappear(this);
        })));
}

void Shell::startThroughUpByPetNimbusAnimated() {
    // A shell that is finished, already rising or collected is left alone, so a throw cannot cut
    // off a collecting flight.
    if (isCanRemove || isThrownUpByNimbus || didCollected)
        return;
    isThrownUpByNimbus = true;
    // This stops the swim along with the fall, so the swim is started again below. The opacity is
    // reset because the fall may have been stopped in the middle of its fade.
    stopAllActions();
    setOpacity(255);
    startSwimmingAnimation();
    Random& random = Random::instance();
    Vec2 position = getPosition();
    // The shell rises to a height of 302 to 361 at 140 to 179 units per second.
    Vec2 target{position.x, 302.0f + float(random.next() % 60)};
    float speed = 140.0f + float(random.next() % 40);
    runAction(
        Sequence::create(EaseInOut::create(MoveTo::create(durationAt(position, target, speed), target), 1.5f),
                         CallFunc::create([this] {
                             // Cleared before the new fall, so the shell can be thrown again. In
                             // bottom mode that fall has its full wait once more.
                             isThrownUpByNimbus = false;
                             startDropAnimation();
                         })));
}

void Shell::setScaledActionsSpeed(float factor) {
    // A tag may be absent or belong to an action that is not a Speed, and the cast skips both
    // cases.
    for (int tag : {kDropActionTag, kSwimActionTag})
        if (auto* speed = dynamic_cast<Speed*>(getActionByTag(tag)))
            speed->setSpeed(factor);
}
