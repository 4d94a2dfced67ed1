/*
 * Drives a coin from its drop to its removal, with the worth, waits and sound of each kind read
 * from one table. startDropAnimated moves the coin, lets it linger and ends it through
 * endingAction; a tap or a collector calls coinDidCollect, which cancels that course and starts
 * the flight to the counter. A throw by the Nimbus pet also cancels it, then begins a fresh drop.
 * Each course ends by setting isCanRemove, the signal for the owner to take the coin out. The
 * flags isCollected, isEatenByFish and isThrownUpByNimbus keep these courses from overlapping.
 */
#include "game/creatures/items/Coin.h"

#include "game/creatures/delegates/CoinDelegate.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Random.h"

#include <cmath>
#include <cstdio>
#include <new>

using namespace engine;

namespace {

void coinSound() {
    Audio::getInstace()->playCollectCoin(1.0f);
}
void diamondSound() {
    Audio::getInstace()->playDiamondCollect(1.0f);
}
void pearlSound() {
    Audio::getInstace()->playPearlCollectedSound(1.0f);
}
void boxSound() {
    Audio::getInstace()->playBoxCoinsCollectSound();
}

// Rows are found by the CoinType number, so their order must match that enum. The columns follow
// Coin::Kind: image, money, shells, second report, the wait after arriving, the same when slow,
// the wait when already in place, and the sound.
const Coin::Kind kKinds[] = {
    {SILVER_COIN, 15, 0, 1, 0.6f, 3, 0.35f, coinSound},
    {GOLD_COIN, 35, 0, 1, 0.6f, 3, 0.35f, coinSound},
    {STAR_COIN, 45, 3, 1, 0.6f, 3, 0.35f, coinSound},
    {DIAMOND_COIN, 200, 0, 4, 0.6f, 3, 0.35f, diamondSound},
    {"pearl.png", 500, 0, 2, 5, 8, 2.5f, pearlSound},
    {GLODEN_BEETLE, 150, 7, 1, 0.6f, 3, 0.35f, coinSound},
    {BURNING_BOMB, 150, 5, 2, 0, 0, 0.35f, coinSound},
    {BOX_COINES, 2000, 0, 5, 7, 13, 4, boxSound},
    {RUNNY_NOSE, 1, 0, 1, 0.6f, 3, 0.35f, coinSound},
};

} // namespace

const Coin::Kind& Coin::kindOf(CoinType type) {
    int index = int(type);
    if (index < 0 || index >= int(std::size(kKinds)))
        index = 0;
    return kKinds[index];
}

Coin* Coin::create(CoinType type, bool slow, bool touchable) {
    return make<Coin>([&](Coin& coin) { return coin.init(type, slow, touchable); });
}

bool Coin::init(CoinType type, bool slow, bool touchable) {
    if (!BaseSprite::init())
        return false;
    coinType = type;
    isSlow = slow;
    isThrownUpByNimbus = false;
    const Kind& kind = kindOf(type);

    if (type == CoinTypeBurningBomb) {
        isBombArmed = false;
        // A plain action outside the tagged Speed wrappers, so the slowing pet does not stretch
        // the 1.5 s.
        runAction(Sequence::create(DelayTime::create(kBombArmDelay),
                                   CallFunc::create([this] { isBombArmed = true; })));
    }

    // Frame 1 comes up half of the time, 2 and 3 a quarter each.
    uint32_t r = Random::instance().next() & 3;
    int n = r == 0 ? 1 : int(r);
    // The pearl's table entry is already a full file name; the other kinds need a frame number and
    // extension added.
    if (type == CoinTypePearl) {
        setSpriteFrame(kind.imageBase);
    } else {
        char name[64];
        std::snprintf(name, sizeof name, "%s-%d.png", kind.imageBase, n);
        setSpriteFrame(name);
    }

    if (touchable) {
        auto* listener = EventListenerTouchOneByOne::create();
        // A touch is swallowed only when onTouchBegan returns true, so one that misses the coin,
        // or hits a collected one, goes on to whatever lies beneath.
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    return true;
}

bool Coin::onTouchBegan(Touch* touch) {
    if (isCollected || isEatenByFish)
        return false;
    Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // The touch area reaches 10 points past each edge: a coin 40 wide answers from -10 to 50.
    if (!Rect{{-10, -10}, {size.width + 20, size.height + 20}}.containsPoint(p))
        return false;
    coinDidCollect(true);
    return true;
}

// The last step of a drop. The bomb reports its position before it is marked removable, so the
// explosion is placed while the coin is still in use.
ActionInterval* Coin::endingAction() {
    auto* removable = CallFunc::create([this] { isCanRemove = true; });
    if (coinType == CoinTypeBurningBomb) {
        auto* explode = CallFunc::create([this] {
            if (delegate)
                delegate->bombExplosionAnimateAt(getPosition());
        });
        return Sequence::create(explode, removable);
    }
    return Sequence::create(FadeOut::create(kFadeOutTime), removable);
}

void Coin::startDropAnimated() {
    const Kind& kind = kindOf(coinType);
    Vec2 position = getPosition();
    float restY = getContentSize().height / 2;
    bool rises = coinType == CoinTypeGoldenBeetle;
    Vec2 target{position.x, rises ? getVisibleSize().height - TOP_MENU_HEIGHT - 12 : restY};
    // The beetle counts as in place above its line, other kinds at or below theirs, where half the
    // coin's height touches the floor.
    bool inPlace = rises ? position.y > target.y : position.y <= restY;

    ActionInterval* sequence = nullptr;
    if (inPlace) {
        sequence = Sequence::create(DelayTime::create(kind.inPlaceWait), endingAction());
    } else {
        // From 310 down to a rest height of 20 the way is 290 points, or 5 s at 58 a second. The
        // Speed wrapper below stretches that to about 6.1 s at 0.82 and 13.2 s at 0.38.
        float duration = std::fabs(target.y - position.y) / kDropSpeed;
        auto* move = MoveTo::create(duration, target);
        // A falling bomb goes off on arrival; only one that starts in place waits first.
        if (coinType == CoinTypeBurningBomb)
            sequence = Sequence::create(move, endingAction());
        else
            sequence = Sequence::create(
                move, DelayTime::create(isSlow ? kind.arriveWaitSlow : kind.arriveWait), endingAction());
    }
    // The wrapper covers the waits as well as the move, so an arrival wait of 0.6 s really lasts
    // about 0.73 s at normal speed.
    Action* drop = Speed::create(sequence, speedFactor(isSlow));
    drop->setTag(kDropActionTag);
    runAction(drop);
    startRollOverAnimation();
}

void Coin::startRollOverAnimation() {
    if (coinType == CoinTypePearl)
        return;
    // Ends a spin already running, so that the tag never stands for two at once.
    stopActionByTag(kSpinActionTag);
    // Speed is given an interval action here, so a missing animation or another kind of action
    // yields null and the coin stays still.
    auto* animate = dynamic_cast<ActionInterval*>(
        getRepetForeverAnimate(kSpinAnimateTag, kindOf(coinType).imageBase, kSpinFrameDelay, false));
    if (!animate)
        return;
    Action* spin = Speed::create(animate, speedFactor(isSlow));
    spin->setTag(kSpinActionTag);
    runAction(spin);
}

void Coin::stopRollOverAnimation() {
    stopActionByTag(kSpinActionTag);
}

void Coin::playCollectSound() const {
    kindOf(coinType).playCollectSound();
}

void Coin::coinDidCollect(bool playSound) {
    // Cancels the drop, whose ending would otherwise fade the coin and mark it removable in
    // mid-flight. It stops the spin too, hence the restart below.
    stopAllActions();
    isCollected = true;
    if (playSound)
        playCollectSound();
    startRollOverAnimation();
    const Size& visible = getVisibleSize();
    runAction(EaseInOut::create(
        MoveTo::create(kCollectFlightTime, {visible.width - 50, visible.height - TOP_MENU_HEIGHT}), 1.0f));
    // 0.28 s of waiting and 0.07 s of fading add up to the 0.35 s flight, so the report comes as
    // the coin arrives.
    runAction(Sequence::create(DelayTime::create(0.28f), FadeOut::create(0.07f), CallFunc::create([this] {
                                   const Kind& kind = kindOf(coinType);
                                   if (delegate) {
                                       // One worth or the other is reported, never both: a star
                                       // gives 3 shells in the sandbox tank, elsewhere 45 money
                                       // with 1 as second argument.
                                       if (isInVirtualTank)
                                           delegate->coinInVirtulaTankCollectedAnimatedDidFinish(kind.shells);
                                       else
                                           delegate->coinDidCollectAnimateFinishWith(kind.money,
                                                                                     kind.secondReport);
                                   }
                                   // Set after the report and even without a delegate, so a
                                   // collected coin always becomes removable.
                                   isCanRemove = true;
                               })));
}

void Coin::startThroughUpByPetNimbusAnimated() {
    if (isCanRemove || isThrownUpByNimbus || isCollected || isEatenByFish)
        return;
    isThrownUpByNimbus = true;
    stopAllActions();
    startRollOverAnimation();
    // The throw may interrupt the closing fade, so the coin is made fully visible again.
    setOpacity(255);
    Random& random = Random::instance();
    Vec2 position = getPosition();
    // The peak lies between 302 and 361 and the speed between 140 and 179. From a height of 20,
    // the lowest peak at the slowest speed takes 282 / 140, about 2 s.
    Vec2 target{position.x, 302.0f + float(random.next() % 60)};
    float speed = 140.0f + float(random.next() % 40);
    float duration = std::fabs(target.y - position.y) / speed;
    runAction(
        Sequence::create(EaseInOut::create(MoveTo::create(duration, target), 1.7f), CallFunc::create([this] {
                             // Cleared before the new drop starts, so the coin can be thrown up
                             // again while it falls.
                             isThrownUpByNimbus = false;
                             stopRollOverAnimation();
                             startDropAnimated();
                         })));
}

// Changes only actions now running; isSlow stays as it was, so a drop or spin started later takes
// its factor from that flag. A tag with no running action is skipped.
void Coin::setScaledActionsSpeed(float factor) {
    for (int tag : {kDropActionTag, kSpinActionTag})
        if (auto* speed = dynamic_cast<Speed*>(getActionByTag(tag)))
            speed->setSpeed(factor);
}
