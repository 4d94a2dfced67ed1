/*
 * Moves a pet about and takes it through a charge cycle held in currentFlashLevel and chargeTicks.
 * tick() starts a random move and counts up to the first level; taps arrive through the pet's own
 * listener or petDidSingleTouch() and climb to the discharge, which resets both values. The flash
 * is a child sprite that exists while there is a charge to show and is placed again whenever the
 * direction changes. isFreeToMove and theActionState together keep moves and turns from
 * overlapping.
 */
#include "game/creatures/pets/Amp.h"

#include "game/creatures/delegates/AmpDelegate.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/platform/Random.h"

using namespace engine;

namespace {

// Gives null for a null action as well as for one that is not finite.
FiniteTimeAction* finite(Action* action) {
    return dynamic_cast<FiniteTimeAction*>(action);
}

} // namespace

Amp* Amp::create(FlashLevel level, Direction direction, int ticks) {
    return engine::create<Amp>(level, direction, ticks);
}

bool Amp::init(FlashLevel level, Direction d, int ticks) {
    if (!BasePet::init())
        return false;
    flashSprite = nullptr;
    isFreeToMove = true;
    currentFlashLevel = level;
    chargeTicks = ticks < 0 ? 0 : ticks;
    theActionState = ActionStatusSwimming;
    setSpriteFrame(std::string(PET_AMP_SWIMMING) + "-1.png");
    setDirection(d);
    // Needs the frame and direction set above, since the flash is placed from the content size and
    // the side faced. At level 0 it creates nothing.
    configFlashSprite(currentFlashLevel);
    startSwimmingAnimation();
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.25f, kTimerKey);
    return true;
}

std::string Amp::getPetName() const {
    return PET_AMP_NAME;
}

void Amp::setDirection(Direction d) {
    direction = d == DirectionRight ? DirectionRight : DirectionLeft;
    setFlippedX(direction == DirectionRight);
    adjustFlashSpritePosition();
}

void Amp::tick() {
    // Moves are tried on each tick, also with monsters about or a charge held; the check below
    // holds back only the counting.
    moveFreedom(getRandomPosition(100, 90));
    if (monsterExist || currentFlashLevel != FlashLevel0)
        return;
    ++chargeTicks;
    // A restored count of 99 charges on the next counted tick, while one of 150 runs on to 200,
    // because the test is for a multiple.
    if (chargeTicks % kChargeTicks == 0) {
        currentFlashLevel = FlashLevel1;
        chargeTicks = 0;
        configFlashSprite(FlashLevel1);
    }
}

void Amp::enableAmpSingleTouch() {
    // A second call keeps the first listener, so one touch is not counted as two taps.
    if (ampListener_)
        return;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        Vec2 p = convertTouchToNodeSpace(touch);
        const Size& size = getContentSize();
        // The touch is already in Amp's own space, so the box starts at 0,0. A touch outside
        // returns false and stays free for other listeners.
        if (!Rect(0, 0, size.width, size.height).containsPoint(p))
            return false;
        ampDidSingleTouchCallback();
        return true;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    ampListener_ = listener;
}

void Amp::petDidSingleTouch() {
    ampDidSingleTouchCallback();
}

void Amp::ampDidSingleTouchCallback() {
    Audio* audio = Audio::getInstace();
    switch (currentFlashLevel) {
    case FlashLevel0:
        // With no charge a tap does nothing and makes no sound.
        return;
    case FlashLevel1:
        currentFlashLevel = FlashLevel2;
        configFlashSprite(FlashLevel2);
        audio->playEEL1Sound();
        return;
    case FlashLevel2:
        currentFlashLevel = FlashLevel3;
        configFlashSprite(FlashLevel3);
        audio->playEEL2Sound();
        return;
    case FlashLevel3:
        // The pointer is cleared with the sprite, so the next charge builds a new flash.
        if (flashSprite) {
            flashSprite->stopAllActions();
            flashSprite->removeFromParent();
            flashSprite = nullptr;
        }
        // The delegate is called while the level still reads FlashLevel3. Without a delegate the
        // charge is spent all the same, silently.
        if (delegate) {
            delegate->petAmpDischargeToTank();
            audio->playEEL3Sound();
        }
        currentFlashLevel = FlashLevel0;
        chargeTicks = 0;
        return;
    }
}

const char* Amp::getFlashImageName(FlashLevel level) {
    switch (level) {
    case FlashLevel2:
        return "flash-level2.png";
    case FlashLevel3:
        return "flash-level3.png";
    default:
        return "flash-level1.png";
    }
}

void Amp::configFlashSprite(FlashLevel level) {
    // Leaves an existing flash as it is; removing it is done in the discharge step.
    if (level == FlashLevel0)
        return;
    if (flashSprite) {
        // Only the picture changes, so the pulse started at creation carries on across levels.
        flashSprite->setSpriteFrame(getFlashImageName(level));
        flashSprite->setVisible(true);
    } else {
        flashSprite = Sprite::createWithSpriteFrameName(getFlashImageName(level));
        if (!flashSprite)
            return;
        addChild(flashSprite);
        // One pulse takes 0.9 s, down to an opacity of 30 and back to full.
        flashSprite->runAction(
            RepeatForever::create(Sequence::create(FadeTo::create(0.45f, 30), FadeIn::create(0.45f))));
    }
    adjustFlashSpritePosition();
}

void Amp::adjustFlashSpritePosition() {
    if (!flashSprite)
        return;
    const Size& size = getContentSize();
    // A flash 40 wide has its centre at x = 45 facing left. Facing right on a body 200 wide it is
    // at 155, and 3 higher.
    float half = flashSprite->getContentSize().width / 2;
    if (direction == DirectionLeft)
        flashSprite->setPosition(half + 25, size.height / 2);
    else
        flashSprite->setPosition(size.width - half - 25, size.height / 2 + 3);
}

void Amp::showFlashSprite() {
    if (!flashSprite)
        return;
    flashSprite->setVisible(true);
    flashSprite->resume();
}

void Amp::hideFlashSprite() {
    if (!flashSprite)
        return;
    // Pausing keeps the pulse where it is, and showFlashSprite() resumes it from there.
    flashSprite->pause();
    flashSprite->setVisible(false);
}

void Amp::startSwimmingAnimation() {
    // The tag keeps a second call from stacking another swimming animation on the first.
    if (getActionByTag(kSwimTag))
        return;
    runAction(getRepetForeverAnimate(kSwimTag, PET_AMP_SWIMMING, 0.045f, false));
}

void Amp::stopSwimmingAnimation() {
    stopActionByTag(kSwimTag);
}

FiniteTimeAction* Amp::getTurnLeftAnimate() {
    // Turning left is the turnaround played backward; turning right plays it forward.
    return finite(getReverseAction(kTurnLeftTag, PET_AMP_TURNAROUND, 0.04f));
}

FiniteTimeAction* Amp::getTurnRightAnimate() {
    return finite(getAction(kTurnRightTag, PET_AMP_TURNAROUND, 0.042f));
}

void Amp::moveFreedom(Vec2 target) {
    if (!isFreeToMove || theActionState == ActionStatusTurning)
        return;
    Random& random = Random::instance();
    // Half of the calls end here, before anything has changed.
    if (random.next() % 2 == 0)
        return;
    isFreeToMove = false;
    // From 55 to 94, so a target 110 away takes 2 s at the slowest.
    float speed = 55.0f + static_cast<float>(random.next() % 40);
    FiniteTimeAction* move = Sequence::create(
        EaseInOut::create(MoveTo::create(getPosition().distance(target) / speed, target), 1.5f),
        CallFunc::create([this] { isFreeToMove = true; }));
    float x = getPositionX();
    // A target straight above or below counts as being to the right: Amp turns if it faces left
    // and keeps its facing otherwise.
    bool turnRight = direction == DirectionLeft && target.x >= x;
    bool turnLeft = direction == DirectionRight && target.x < x;
    if (!turnRight && !turnLeft) {
        runAction(move);
        return;
    }
    // Set directly and not through setDirection(), which would flip the picture before the turn
    // has played.
    direction = turnRight ? DirectionRight : DirectionLeft;
    adjustFlashSpritePosition();
    theActionState = ActionStatusTurning;
    // Swimming and turning both set the frame, so one has to stop for the other.
    stopSwimmingAnimation();
    hideFlashSprite();
    FiniteTimeAction* end = CallFunc::create([this] {
        theActionState = ActionStatusSwimming;
        startSwimmingAnimation();
        showFlashSprite();
    });
    // The turn frames are drawn unflipped: a right turn flips after them, a left turn removes the
    // flip before them.
    FiniteTimeAction* turn = turnRight ? Sequence::create(getTurnRightAnimate(), FlipX::create(true), end)
                                       : Sequence::create(FlipX::create(false), getTurnLeftAnimate(), end);
    // Move and turn run side by side. A short move may free isFreeToMove before the turn ends; the
    // ActionStatusTurning check at the top then still holds off the next move.
    runAction(Spawn::create(turn, move));
}
