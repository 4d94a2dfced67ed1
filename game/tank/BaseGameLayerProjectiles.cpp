// The hub's side of what flies in a tank:
//   missiles      launched for the Destructor at the nearest targets, homing by heading, lost targets, hits
//   energy balls  launched for Ulysses, flying along both axes, hits on targets, walls and Ulysses
//   balls         the ball-throwing pet's balls, homing on monsters, missiles and energy balls
//   bombs         the smoke of an explosion, and burning-bomb coins that land on a fish
// Whatever finishes leaves its list in the step that finishes it and the tank at once (an exploded
// missile removes itself 1.8 s later).

#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Ball.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr int kWeaponZ = Middle_Z_Order * 5;
// Both limits hold for the whole tank, not per monster, because they are compared with the shared
// lists.
constexpr int kMaxMissiles = 3;
constexpr int kMaxEnergyBalls = 2;
constexpr float kMissileSpeed = 105;

// Where a target is: a guppy's fish sprite, or the sprite itself.
Vec2 targetPosition(BaseSprite* target) {
    Sprite* body = target->getFishSprite();
    return body ? body->getPosition() : target->getPosition();
}

// Must choose the same body as targetPosition, or a guppy's box and position would belong to
// different nodes.
Rect targetBox(BaseSprite* target) {
    Sprite* body = target->getFishSprite();
    return body ? body->getBoundingBox() : target->getBoundingBox();
}

// Takes the pointer out of the list and leaves the node alone. An item that is not there is no
// error, so two clean-up paths may both call it.
template <class T> void eraseFrom(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end())
        list.erase(it);
}

// Cuts the same margin from all four sides: a 100 by 100 box shrunk by 35 leaves 30 by 30 in the
// middle. The margin must stay below half the smaller side, or the size turns negative.
Rect shrunk(const Rect& box, float by) {
    return Rect(box.origin + Vec2(by, by), Size(box.size.width - 2 * by, box.size.height - 2 * by));
}

} // namespace

// ---- Targets

std::vector<BaseSprite*> BaseGameLayer::getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector() const {
    std::vector<BaseSprite*> targets;
    // The lock flags share out the prey: a fish already chased by a missile or an energy ball is
    // not offered again. A lock left behind would therefore shield a fish from later shots.
    for (BaseFish* fish : getAllLivedAndNotSuckByPetFishesVector())
        if (!fish->isStoreFish() && !fish->isLockedByMissle() && !fish->isLockedByEnergyBall() &&
            !fish->getIsTaken())
            targets.push_back(fish);
    return targets;
}

// The one place that decides what weapons aim at: pets in the final boss tank, fish elsewhere.
std::vector<BaseSprite*> BaseGameLayer::getWeaponTargets() const {
    return isFinalBossTank ? getLiveAndNotLockedByWeaponPetVector()
                           : getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector();
}

// Puts the nearest target first, so the launchers can take the first n. Sprites at equal distance
// keep their order.
void BaseGameLayer::bubbleSortForMonsterAndFishDistance(std::vector<BaseSprite*>& sprites, Vec2 from) {
    // Written as pass + 1 < size, not pass < size - 1, because the size is unsigned and would wrap
    // round for an empty list.
    for (size_t pass = 0; pass + 1 < sprites.size(); ++pass)
        for (size_t i = 0; i + 1 < sprites.size() - pass; ++i)
            if (targetPosition(sprites[i]).distance(from) > targetPosition(sprites[i + 1]).distance(from))
                std::swap(sprites[i], sprites[i + 1]);
}

// ---- Missiles

void BaseGameLayer::monsterFireMissleAt(Vec2 point) {
    std::vector<BaseSprite*> targets = getWeaponTargets();
    bubbleSortForMonsterAndFishDistance(targets, point);
    // With five targets and two missiles in flight, min(5, 3 - 2) launches one. At the limit, or
    // without targets, n is zero and the loop does not run.
    int n = std::min(int(targets.size()), kMaxMissiles - int(missiles.size()));
    for (int i = 0; i < n; ++i) {
        Audio::getInstace()->playMissleFireSound();
        Missile* missile = Missile::create(0);
        if (!missile)
            return;
        addChild(missile, kWeaponZ);
        missile->setPosition(point);
        missile->setDelegate(this);
        // Target and lock go together: every path that takes the missile off its target has to
        // think of the lock as well.
        missile->setTarget(targets[size_t(i)]);
        targets[size_t(i)]->setLockedByMissle(true);
        missiles.push_back(missile);
    }
}

// The order counts. After the move, missiles without a living target are dropped, so the hit check
// that follows does not kill a fish that is already dead.
void BaseGameLayer::updateMissiles(float dt) {
    for (Missile* missile : missiles)
        updateMissleTrackPosition(missile, dt);
    checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead();
    checkMissleAndTargetFishDistanceAndExplodeIfCan();
}

void BaseGameLayer::updateMissleTrackPosition(Missile* missile, float dt) {
    BaseSprite* target = missile->getTarget();
    if (!target)
        return;
    Vec2 p = missile->getPosition();
    Vec2 t = targetPosition(target);
    float rotation = missile->getRotation();
    // The rotation doubles as the flight direction, in clockwise degrees. The missile turns by the
    // returned change and then flies where it points, so it curves towards its target.
    rotation += adjustEachStepDegree(std::atan2(t.y - p.y, t.x - p.x), rotation, 5);
    missile->setRotation(rotation);
    float r = rotation * 0.017453292f;
    // Screen rotation is clockwise while y grows upwards, hence the minus before the sine. At
    // rotation 0 and dt 0.1 the missile moves 10.5 points to the right.
    missile->setPosition(p + Vec2(std::cos(r) * kMissileSpeed * dt, -std::sin(r) * kMissileSpeed * dt));
}

void BaseGameLayer::checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead() {
    // The target's state decides; a target that is gone altogether counts as lost.
    auto lost = [this](BaseSprite* target) {
        if (!target)
            return true;
        if (isFinalBossTank)
            return isWeaponTargetPetDead(target);
        // Outside the final tank a target that is not a fish is never called lost.
        auto* fish = dynamic_cast<BaseFish*>(target);
        if (!fish)
            return false;
        if (fish->getFishStatus() == FishStatusDead)
            return true;
        // A guppy sucked in by Wadsworth is alive but out of reach, so it counts as lost as well.
        auto* guppy = dynamic_cast<GubiFish*>(fish);
        return guppy && guppy->getFishGeneralType() == FishGeneralTypeGubi &&
               guppy->getIsSuckByPetWadsworth();
    };
    // Collected first and removed in a second loop, because erasing from missiles while walking it
    // would break the iteration. The energy balls below follow the same pattern.
    std::vector<Missile*> gone;
    for (Missile* missile : missiles) {
        BaseSprite* target = missile->getTarget();
        if (!lost(target))
            continue;
        // Frees the target for other weapons. The pointer may be null here, since lost() also
        // accepts a missing target.
        if (target)
            target->setLockedByMissle(false);
        if (!isFinalBossTank)
            missile->disapearBecauseOfTheTargerFishDead();
        gone.push_back(missile);
    }
    for (Missile* missile : gone) {
        // The pet's balls must drop the missile before it leaves the tank, so that none goes on
        // homing on a removed node.
        setBallCanRemoveStateAndHidden(missile);
        eraseFrom(missiles, missile);
        missile->removeFromParent();
    }
    std::vector<EnergyBall*> dropped;
    // Energy balls are judged by the same rule here, in the missile step; their own update does
    // not look for dead targets.
    for (EnergyBall* ball : energyBalls) {
        BaseSprite* target = ball->getTarget();
        if (!lost(target))
            continue;
        if (target)
            target->setLockedByEnergyBall(false);
        dropped.push_back(ball);
    }
    for (EnergyBall* ball : dropped) {
        ball->setVisible(false);
        ball->stopAllActions();
        setBallCanRemoveStateAndHidden(ball);
        eraseFrom(energyBalls, ball);
        ball->removeFromParent();
    }
}

void BaseGameLayer::checkMissleAndTargetFishDistanceAndExplodeIfCan() {
    std::vector<Missile*> exploded;
    for (Missile* missile : missiles) {
        BaseSprite* target = missile->getTarget();
        if (!target)
            continue;
        // Half of both widths, less 15 so that the pictures overlap before it counts. With a
        // target 60 wide and a missile 40 wide, the reach is 35, and a distance of exactly 35 is
        // still a miss.
        float reach = (targetBox(target).size.width + missile->getContentSize().width) / 2 - 15;
        if (missile->getPosition().distance(targetPosition(target)) >= reach)
            continue;
        missile->explode();
        target->setLockedByMissle(false);
        if (isFinalBossTank)
            killPetByMonster(target);
        else if (auto* fish = dynamic_cast<BaseFish*>(target))
            fish->setDeadAndDropAnimated();
        exploded.push_back(missile);
    }
    // The missile leaves the list but stays in the tank to play its explosion. Out of the list, it
    // no longer steers, hits or counts towards the limit.
    for (Missile* missile : exploded) {
        setBallCanRemoveStateAndHidden(missile);
        eraseFrom(missiles, missile);
    }
}

// Clears the bookkeeping and leaves the node in the tank: the target is unlocked, the balls let go
// and the list forgets the missile. Its disappearance is left to the missile.
void BaseGameLayer::missleDidDestoryByTouch(Missile* missile) {
    if (BaseSprite* target = missile->getTarget())
        target->setLockedByMissle(false);
    setBallCanRemoveStateAndHidden(missile);
    eraseFrom(missiles, missile);
}

// ---- Energy balls

bool BaseGameLayer::monsterCanFireEnergyBall() {
    if (int(energyBalls.size()) >= kMaxEnergyBalls)
        return false;
    // Locked targets are not counted, so the balls in flight are weighed against the targets still
    // free. With one ball out and one free target, 1 < 1 fails; two free targets are needed.
    return energyBalls.size() < getWeaponTargets().size();
}

void BaseGameLayer::monsterFireEnergyBallAt(Vec2 point) {
    std::vector<BaseSprite*> targets = getWeaponTargets();
    if (targets.empty())
        return;
    bubbleSortForMonsterAndFishDistance(targets, point);
    int n = std::min(int(targets.size()), kMaxEnergyBalls - int(energyBalls.size()));
    for (int i = 0; i < n; ++i) {
        Audio::getInstace()->playUnleashSound();
        EnergyBall* ball = EnergyBall::create({110, 110}, false, false);
        if (!ball)
            return;
        addChild(ball, Middle_Z_Order);
        // The second ball starts five points up and to the right, so that a pair is not drawn
        // exactly on top of each other.
        ball->setPosition(point + Vec2(5.0f * float(i), 5.0f * float(i)));
        ball->setTarget(targets[size_t(i)]);
        targets[size_t(i)]->setLockedByEnergyBall(true);
        energyBalls.push_back(ball);
    }
}

void BaseGameLayer::updateEnergyBalls(float dt) {
    for (EnergyBall* ball : energyBalls)
        updateEnergyBallTrackPosition(ball, dt);
    checkEnergyBallesRegionAndExplodeIfCan();
}

void BaseGameLayer::updateEnergyBallTrackPosition(EnergyBall* ball, float dt) {
    BaseSprite* target = ball->getTarget();
    if (!target)
        return;
    Vec2 p = ball->getPosition();
    Vec2 t = targetPosition(target);
    float d = p.distance(t);
    if (d <= 0)
        return; // on the target: the hit check takes it
    Vec2 speeds = ball->getSpeeds();
    // The direction is normalised and each axis then gets its own speed. For a target 30 right and
    // 40 up, d is 50, and speeds of 110 give 66 and 88 points per second.
    ball->setPosition({p.x + (t.x - p.x) / d * speeds.x * dt, p.y + (t.y - p.y) / d * speeds.y * dt});
}

void BaseGameLayer::checkEnergyBallesRegionAndExplodeIfCan() {
    const float w = visibleSize.width, h = visibleSize.height, band = h - TOP_MENU_HEIGHT;
    // Thin strips along the left, top, right and bottom edges. The top one lies under the menu, at
    // the height of band, so a ball bursts before it flies behind the menu.
    const Rect walls[] = {Rect(-1, 0, 1.5f, band), Rect(0, band, w, 1.2f), Rect(w, 0, 1, band),
                          Rect(0, 0, w, 1)};
    std::vector<EnergyBall*> exploded;
    for (EnergyBall* ball : energyBalls) {
        // Shrunk hard so that the core of the ball has to touch something, not the edge of its
        // picture.
        Rect hitBox = shrunk(ball->getBoundingBox(), 35);
        BaseSprite* target = ball->getTarget();
        bool explode = false;
        // The cases are tried in order, and the first that fits decides. A ball that reaches its
        // target at the wall therefore still kills it.
        if (target && hitBox.intersectsRect(targetBox(target))) {
            if (isFinalBossTank)
                killPetByMonster(target);
            else if (auto* fish = dynamic_cast<BaseFish*>(target))
                fish->setDeadAndDropAnimated();
            explode = true;
        } else if (std::any_of(std::begin(walls), std::end(walls),
                               [&](const Rect& wall) { return hitBox.intersectsRect(wall); })) {
            // A ball can reach an edge while chasing prey close to it; it then bursts without
            // harming the target.
            explode = true;
        } else if (ball->getIsTouched()) {
            MonsterBaseSprite* struck = nullptr;
            // Ulysses is hurt only by a ball the player has touched; otherwise a fresh ball would
            // strike the monster it was launched from. The monster's box is shrunk as well.
            for (MonsterBaseSprite* monster : monsters)
                if (monster->getMonsterType() == MonsterTypeUlysses &&
                    hitBox.intersectsRect(shrunk(monster->getBoundingBox(), 30))) {
                    struck = monster;
                    break;
                }
            if (struck) {
                struck->hitByEnergyBall(); // may end the visit; the loop above is done with `monsters`
                explode = true;
            }
        }
        if (!explode)
            continue;
        // The lock is lifted whatever ended the ball, so a fish that was missed can be aimed at
        // again.
        if (target)
            target->setLockedByEnergyBall(false);
        ball->setVisible(false);
        ball->stopAllActions();
        startBombExplosionAnimateAt(ball->getPosition());
        exploded.push_back(ball);
    }
    // Removal waits until the loop over energyBalls has ended, since erasing inside it would
    // invalidate the iteration.
    for (EnergyBall* ball : exploded) {
        setBallCanRemoveStateAndHidden(ball);
        eraseFrom(energyBalls, ball);
        ball->removeFromParent();
    }
}

// Drops everything that is aimed at the given fish. The fish's state is not looked at, so the
// decision lies with the caller, and its lock flags stay as they are. Each list is searched first
// and changed afterwards.
void BaseGameLayer::checkTheFishesStateOfEnergyBallOrMissleTrackingAndDisappearEnergyBallOrMissleIfFishDead(
    BaseFish* fish) {
    std::vector<EnergyBall*> balls_;
    for (EnergyBall* ball : energyBalls)
        if (ball->getTarget() == fish)
            balls_.push_back(ball);
    for (EnergyBall* ball : balls_) {
        eraseFrom(energyBalls, ball);
        setBallCanRemoveStateAndHidden(ball);
        ball->setVisible(false);
        ball->removeFromParent();
    }
    std::vector<Missile*> missiles_;
    for (Missile* missile : missiles)
        if (missile->getTarget() == fish)
            missiles_.push_back(missile);
    for (Missile* missile : missiles_) {
        eraseFrom(missiles, missile);
        setBallCanRemoveStateAndHidden(missile);
        missile->setVisible(false);
        missile->removeFromParent();
    }
}

// ---- Balls

void BaseGameLayer::createBall(int ballType, Vec2 point, bool canRemove, bool byPrestoShape,
                               BaseSprite* target, BallTargetType targetType) {
    // A hidden target counts as gone, as it does in updateBallTrackPosition, which would retire
    // the ball in the next step anyway.
    if (!target || !target->isVisible())
        return;
    Ball* ball = Ball::create(ballType, false);
    if (!ball)
        return;
    ball->canRemove = canRemove;
    ball->byPrestoShape = byPrestoShape;
    ball->setTarget(target);
    ball->ballTargetType = targetType;
    ball->setPosition(point);
    addChild(ball, Middle_Z_Order);
    balls.push_back(ball);
}

void BaseGameLayer::updateBallTrackPosition(float dt) {
    for (Ball* ball : balls) {
        BaseSprite* target = ball->getTarget();
        // Retired balls stay in the list, stopped and hidden, with canRemove as their mark. Both
        // this step and the hit check rely on that mark to ignore them.
        if (ball->canRemove || !target || !target->isVisible()) {
            ball->stopAllActions();
            ball->setVisible(false);
            ball->canRemove = true;
            continue;
        }
        // Missiles and energy balls are themselves moving, and balls sent after them fly twice as
        // fast as those sent at monsters.
        float speed = ball->ballTargetType == BallTargetTypeMonster ? 120.0f : 240.0f;
        Vec2 p = ball->getPosition();
        Vec2 t = target->getPosition();
        float rotation = ball->getRotation();
        rotation += adjustEachStepDegree(std::atan2(t.y - p.y, t.x - p.x), rotation, 5);
        ball->setRotation(rotation);
        float r = rotation * 0.017453292f;
        ball->setPosition(p + Vec2(std::cos(r) * speed * dt, -std::sin(r) * speed * dt));
    }
}

void BaseGameLayer::checkBallAndTargetSpritePositionAndDamageIfCan() {
    // Works on a copy because a hit calls into the monster, which may change the tank's lists.
    for (Ball* ball : std::vector<Ball*>(balls)) {
        BaseSprite* target = ball->getTarget();
        if (ball->canRemove || !target)
            continue;
        // The margin cut from each side of the target. A monster 200 by 100 with a margin of 25
        // leaves a box of 150 by 50 around its centre, and the ball's centre must lie inside.
        float k = ball->ballTargetType == BallTargetTypeMonster   ? 25.0f
                  : ball->ballTargetType == BallTargetTypeMissile ? 5.0f
                                                                  : 6.0f;
        Vec2 c = target->getPosition();
        const Size& s = target->getContentSize();
        Vec2 half(s.width / 2 - k, s.height / 2 - k);
        if (!Rect(c - half, Size(2 * half.x, 2 * half.y)).containsPoint(ball->getPosition()))
            continue;
        if (ball->ballTargetType == BallTargetTypeMonster) {
            // The ball is used up before the monster is told, so whatever the hit sets off finds
            // it already retired.
            ball->canRemove = true;
            ball->setVisible(false);
            Audio::getInstace()->playBreederFishBirthBabySound();
            if (auto* monster = dynamic_cast<MonsterBaseSprite*>(target))
                monster->hitByBallThatFireByPetStanley();
        } else if (auto* missile = dynamic_cast<Missile*>(target)) {
            if (missile->isVisible() && !missile->getCanRemove()) {
                startBombExplosionAnimateAt(missile->getPosition());
                // This also retires the ball that struck, since it is among those aimed at the
                // missile. That is why this branch sets no flags on the ball itself.
                missleDidDestoryByTouch(missile);
                missile->setCanRemove(); // fades and leaves the tank with its trail
            }
        } else if (auto* energyBall = dynamic_cast<EnergyBall*>(target)) {
            if (energyBall->isVisible()) {
                energyBall->setVisible(false);
                energyBall->stopAllActions();
                if (BaseSprite* aimedAt = energyBall->getTarget())
                    aimedAt->setLockedByEnergyBall(false);
                // Off the list first, then the explosion at its last position, then the release of
                // other balls, and removal last, because the steps before still use the node.
                eraseFrom(energyBalls, energyBall);
                startBombExplosionAnimateAt(energyBall->getPosition());
                ball->canRemove = true;
                ball->setVisible(false);
                setBallCanRemoveStateAndHidden(energyBall);
                energyBall->removeFromParent(); // shot down: out of the tank, not only hidden
            }
        }
    }
}

// Retires each active ball that chases the given node. Call it before the node leaves the tank:
// the target is cleared here so that no such ball steers towards it or tests it for a hit again.
void BaseGameLayer::setBallCanRemoveStateAndHidden(Node* sprite) {
    for (Ball* ball : balls) {
        if (ball->canRemove || ball->getTarget() != sprite)
            continue;
        ball->setTarget(nullptr);
        ball->canRemove = true;
        ball->stopAllActions();
        ball->setVisible(false);
    }
}

// ---- Bombs

void BaseGameLayer::startBombExplosionAnimateAt(Vec2 point) {
    // Three puffs, each starting 0.1 s after the one before and each fainter. The frames run in
    // reverse, and each puff removes itself at the end.
    const Vec2 offsets[] = {{0, 0}, {0, 26}, {-16, 18}};
    const uint8_t opacities[] = {255, 200, 155};
    for (int i = 0; i < 3; ++i) {
        Sprite* smoke = Sprite::createWithSpriteFrame(
            SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(std::string(SMOKE) + "-1.png"));
        smoke->setPosition(point + offsets[i]);
        smoke->setOpacity(opacities[i]);
        addChild(smoke, kWeaponZ);
        smoke->runAction(
            Sequence::create(DelayTime::create(0.1f * float(i)),
                             Animate::create(foundation::animationForPlay(SMOKE, 0.042f))->reverse(),
                             FadeOut::create(0.02f), RemoveSelf::create(true)));
    }
    Audio::getInstace()->playExplodeSound();
}

void BaseGameLayer::bombExplosionAnimateAt(Vec2 point) {
    startBombExplosionAnimateAt(point);
}

void BaseGameLayer::checkBombAndFishesRegionAndExploseIfCan() {
    for (Coin* coin : coins) {
        // A bomb harms fish only while it is armed and not yet collected; other coins are ignored.
        if (coin->getCoinType() != CoinTypeBurningBomb || coin->getIsCollected() || !coin->getIsBombArmed())
            continue;
        for (BaseFish* fish : getAllLivedAndNotSuckByPetFishesVector()) {
            if (fish->isStoreFish() || !targetBox(fish).intersectsRect(coin->getBoundingBox()))
                continue;
            fish->setDeadAndDropAnimated();
            startBombExplosionAnimateAt(coin->getPosition());
            coin->setVisible(false);
            coin->stopAllActions();
            coin->pause();
            // Erasing breaks the loop over coins, so the return below is required for correctness
            // as well as for pacing. The explosion has already read the coin's position.
            eraseFrom(coins, coin);
            coin->removeFromParent();
            return; // one bomb a frame
        }
    }
}

// ---- Pause

void BaseGameLayer::pauseMonstersAndWeapons() {
    for (MonsterBaseSprite* monster : monsters)
        monster->pause();
    for (Missile* missile : missiles)
        missile->pause();
    for (EnergyBall* ball : energyBalls)
        ball->myPause();
}

void BaseGameLayer::resumeMonstersAndWeapons() {
    for (MonsterBaseSprite* monster : monsters)
        monster->resume();
    for (Missile* missile : missiles)
        missile->resume();
    for (EnergyBall* ball : energyBalls)
        ball->myResume();
}
