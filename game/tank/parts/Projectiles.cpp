// Sections: targets, missiles, energy balls, balls, smoke, sweep and pause.

#include "game/tank/parts/Projectiles.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Ball.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/AnimationActions.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Missiles and smoke go into the tank's layer at this depth, five times the middle one.
constexpr int kWeaponZ = Middle_Z_Order * 5;
constexpr float kMissileSpeed = 105;

// Where a target is: a guppy's fish sprite, or the sprite itself.
Vec2 targetPosition(BaseSprite* target) {
    Sprite* body = target->getFishSprite();
    return body ? body->getPosition() : target->getPosition();
}

// Makes the same choice of node as targetPosition, so a target's box and position always describe
// the same sprite. Mixing the two would put hits beside the fish.
Rect targetBox(BaseSprite* target) {
    Sprite* body = target->getFishSprite();
    return body ? body->getBoundingBox() : target->getBoundingBox();
}

// Takes `by` off all four sides: a box at (100, 100) of 110 x 110 shrunk by 35 becomes one at
// (135, 135) of 40 x 40. Nothing stops the size from going negative, so `by` must stay below half
// the shorter side.
Rect shrunk(const Rect& box, float by) {
    return Rect(box.origin + Vec2(by, by), Size(box.size.width - 2 * by, box.size.height - 2 * by));
}

} // namespace

Projectiles::Projectiles(const TankFacts& facts, Needs needs) : facts_(facts), needs_(needs) {}

// ---- Targets

std::vector<BaseSprite*> Projectiles::getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector() const {
    // A fish already locked by either kind of weapon is left out, which keeps two weapons off one
    // fish. The lock is set at launch, so a second monster firing in the same frame already sees
    // it.
    std::vector<BaseSprite*> targets;
    for (BaseFish* fish : needs_.fish.getAllLivedAndNotSuckByPetFishesVector())
        if (!fish->isStoreFish() && !fish->isLockedByMissle() && !fish->isLockedByEnergyBall() &&
            !fish->getIsTaken())
            targets.push_back(fish);
    return targets;
}

// The final boss tank makes pets the targets, every other tank makes fish. The list is built anew
// on each call, so callers may sort it freely.
std::vector<BaseSprite*> Projectiles::getWeaponTargets() const {
    return facts_.isFinalBossTank ? needs_.pets.getLiveAndNotLockedByWeaponPetVector()
                                  : getAllLivedAndNotSuckByPetAndNotLockedByWeaponFishesVector();
}

// Puts the nearest target first. Each pass carries the farthest remaining one to the end, so the
// next pass can stop one place earlier: distances 30, 10, 20 become 10, 20, 30 after one pass. The
// strict comparison leaves ties in their order, and writing `pass + 1 < size` avoids an unsigned
// wrap on an empty list.
void Projectiles::bubbleSortForMonsterAndFishDistance(std::vector<BaseSprite*>& sprites, Vec2 from) {
    for (size_t pass = 0; pass + 1 < sprites.size(); ++pass)
        for (size_t i = 0; i + 1 < sprites.size() - pass; ++i)
            if (targetPosition(sprites[i]).distance(from) > targetPosition(sprites[i + 1]).distance(from))
                std::swap(sprites[i], sprites[i + 1]);
}

// ---- Missiles

void Projectiles::monsterFireMissleAt(Vec2 point) {
    std::vector<BaseSprite*> targets = getWeaponTargets();
    bubbleSortForMonsterAndFishDistance(targets, point);
    // One missile per target, nearest first, as far as free slots allow: five targets and two
    // slots give two missiles. With no targets or no slots n is zero or less and the loop doesn't
    // run.
    int n = std::min(int(targets.size()), kMaxMissiles - int(missiles_.size()));
    for (int i = 0; i < n; ++i) {
        Audio::getInstace()->playMissleFireSound();
        Missile* missile = Missile::create(0);
        // Missiles launched earlier in this loop stay in flight. The current target isn't locked
        // yet, so nothing has to be undone.
        if (!missile)
            return;
        facts_.layer->addChild(missile, kWeaponZ);
        missile->setPosition(point);
        missile->setDelegate(needs_.missileDelegate);
        missile->setTarget(targets[size_t(i)]);
        // The lock goes with the missile's target. Any path that ends the missile while its target
        // lives on must release it, or that target would never be offered to a weapon again.
        targets[size_t(i)]->setLockedByMissle(true);
        missiles_.add(missile);
    }
}

// Takes a missile made elsewhere, which may already be in the tank. Its target and that target's
// lock are not touched here, so the caller has to have set them.
void Projectiles::addMissile(Missile* missile) {
    if (!missile->getParent())
        facts_.layer->addChild(missile, kWeaponZ);
    missile->setDelegate(needs_.missileDelegate);
    missiles_.add(missile);
}

// The order matters: missiles move first, then those with a lost target are dropped, and only then
// are hits tested. A fish that died another way is therefore not killed a second time by its
// missile.
void Projectiles::updateMissiles(float dt) {
    for (Missile* missile : missiles_)
        updateMissleTrackPosition(missile, dt);
    checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead();
    checkMissleAndTargetFishDistanceAndExplodeIfCan();
}

void Projectiles::updateMissleTrackPosition(Missile* missile, float dt) {
    BaseSprite* target = missile->getTarget();
    if (!target)
        return;
    Vec2 p = missile->getPosition();
    Vec2 t = targetPosition(target);
    float rotation = missile->getRotation();
    // The turn is added to the present heading, so the missile curves towards its target instead
    // of snapping round. dt is not passed in, so turning goes by calls while distance goes by
    // time.
    rotation += TankFacts::adjustEachStepDegree(std::atan2(t.y - p.y, t.x - p.x), rotation, 5);
    missile->setRotation(rotation);
    // Degrees to radians. Rotation counts clockwise while y grows upwards, hence the minus before
    // the sine: at 90 degrees the cosine is 0 and the sine 1, so the missile heads straight down.
    float r = rotation * 0.017453292f;
    missile->setPosition(p + Vec2(std::cos(r) * kMissileSpeed * dt, -std::sin(r) * kMissileSpeed * dt));
}

void Projectiles::checkTheFishesStateOfMissleTrackingAndDisappearMissleIfFishDead() {
    // The target's state decides; a target that is gone altogether counts as lost.
    auto lost = [this](BaseSprite* target) {
        if (!target)
            return true;
        // Targets here are pets, so the pet side decides and the fish tests below don't apply.
        if (facts_.isFinalBossTank)
            return needs_.pets.isWeaponTargetPetDead(target);
        auto* fish = dynamic_cast<BaseFish*>(target);
        if (!fish)
            return false;
        if (fish->getFishStatus() == FishStatusDead)
            return true;
        // A guppy sucked in by the pet is lost as a target although it is still alive.
        auto* guppy = dynamic_cast<GubiFish*>(fish);
        return guppy && guppy->getFishGeneralType() == FishGeneralTypeGubi &&
               guppy->getIsSuckByPetWadsworth();
    };
    // Lost missiles are gathered first and removed afterwards, so the list doesn't change while it
    // is being walked.
    std::vector<Missile*> gone;
    for (Missile* missile : missiles_) {
        BaseSprite* target = missile->getTarget();
        if (!lost(target))
            continue;
        // Needed for a target that is lost but alive, such as a sucked-in guppy: without it the
        // fish could not be aimed at later.
        if (target)
            target->setLockedByMissle(false);
        if (!facts_.isFinalBossTank)
            missile->disapearBecauseOfTheTargerFishDead();
        gone.push_back(missile);
    }
    for (Missile* missile : gone) {
        // Balls chasing this missile hold a plain pointer to it, so they are retired along with
        // it.
        setBallCanRemoveStateAndHidden(missile);
        missiles_.leave(missile);
    }
    // Energy balls with lost targets are dropped here and not in updateEnergyBalls. updateMissiles
    // must therefore run even when no missile is in flight.
    std::vector<EnergyBall*> dropped;
    for (EnergyBall* ball : energyBalls_) {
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
        energyBalls_.leave(ball);
    }
}

void Projectiles::checkMissleAndTargetFishDistanceAndExplodeIfCan() {
    std::vector<Missile*> exploded;
    for (Missile* missile : missiles_) {
        BaseSprite* target = missile->getTarget();
        if (!target)
            continue;
        // Half of both widths together, less 15, so the two overlap a little before the blast. A
        // target 100 wide and a missile 40 wide give 55; a distance of exactly 55 is still a miss.
        float reach = (targetBox(target).size.width + missile->getContentSize().width) / 2 - 15;
        if (missile->getPosition().distance(targetPosition(target)) >= reach)
            continue;
        missile->explode();
        target->setLockedByMissle(false);
        if (facts_.isFinalBossTank)
            needs_.pets.killPetByMonster(target);
        else if (auto* fish = dynamic_cast<BaseFish*>(target))
            fish->setDeadAndDropAnimated();
        exploded.push_back(missile);
    }
    for (Missile* missile : exploded) {
        setBallCanRemoveStateAndHidden(missile);
        // The exploded missile leaves the list now, so it can't hit twice, but is left to quit the
        // tank by itself, unlike a missile that lost its target.
        missiles_.leave(missile, TreeExit::OnItsOwn);
    }
}

// Ends a missile without harming its target, which is unlocked and can be aimed at again. The ball
// hit check uses this too when a ball reaches a missile.
void Projectiles::missleDidDestoryByTouch(Missile* missile) {
    if (BaseSprite* target = missile->getTarget())
        target->setLockedByMissle(false);
    setBallCanRemoveStateAndHidden(missile);
    missiles_.leave(missile, TreeExit::OnItsOwn);
}

// ---- Energy balls

bool Projectiles::monsterCanFireEnergyBall() const {
    if (int(energyBalls_.size()) >= kMaxEnergyBalls)
        return false;
    // Targets already locked are not in this count, so the balls in flight are compared with the
    // free targets only. Below the cap, two balls in flight and two free targets answer no, three
    // free targets answer yes. Without targets the answer is always no.
    return energyBalls_.size() < getWeaponTargets().size();
}

void Projectiles::monsterFireEnergyBallAt(Vec2 point) {
    std::vector<BaseSprite*> targets = getWeaponTargets();
    if (targets.empty())
        return;
    bubbleSortForMonsterAndFishDistance(targets, point);
    int n = std::min(int(targets.size()), kMaxEnergyBalls - int(energyBalls_.size()));
    for (int i = 0; i < n; ++i) {
        Audio::getInstace()->playUnleashSound();
        EnergyBall* ball = EnergyBall::create({110, 110}, false, false);
        if (!ball)
            return;
        facts_.layer->addChild(ball, Middle_Z_Order);
        // Balls of one volley start 5 points apart on a diagonal so they don't cover each other:
        // the third begins at (10, 10) from the point.
        ball->setPosition(point + Vec2(5.0f * float(i), 5.0f * float(i)));
        ball->setTarget(targets[size_t(i)]);
        targets[size_t(i)]->setLockedByEnergyBall(true);
        energyBalls_.add(ball);
    }
}

void Projectiles::addEnergyBall(EnergyBall* ball) {
    if (!ball->getParent())
        facts_.layer->addChild(ball, kWeaponZ);
    energyBalls_.add(ball);
}

// Movement comes before the hit check, so hits are judged on this frame's positions.
void Projectiles::updateEnergyBalls(float dt) {
    for (EnergyBall* ball : energyBalls_)
        updateEnergyBallTrackPosition(ball, dt);
    checkEnergyBallesRegionAndExplodeIfCan();
}

void Projectiles::updateEnergyBallTrackPosition(EnergyBall* ball, float dt) {
    BaseSprite* target = ball->getTarget();
    if (!target)
        return;
    Vec2 p = ball->getPosition();
    Vec2 t = targetPosition(target);
    float d = p.distance(t);
    // Also keeps the division by d below from dividing by zero.
    if (d <= 0)
        return; // on the target: the hit check takes it
    Vec2 speeds = ball->getSpeeds();
    // The direction is cut to length one, then scaled by a speed for each axis. From (0, 0) to
    // (30, 40) d is 50; with speeds of 110 and dt 0.1 the ball moves (6.6, 8.8), which is 11
    // points.
    ball->setPosition({p.x + (t.x - p.x) / d * speeds.x * dt, p.y + (t.y - p.y) / d * speeds.y * dt});
}

void Projectiles::checkEnergyBallesRegionAndExplodeIfCan() {
    const float w = facts_.visibleSize.width, band = facts_.waterTop();
    // Thin strips along the left side, the water's surface, the right side and the bottom. A ball
    // bursts when its shrunken box meets one.
    const Rect walls[] = {Rect(-1, 0, 1.5f, band), Rect(0, band, w, 1.2f), Rect(w, 0, 1, band),
                          Rect(0, 0, w, 1)};
    std::vector<EnergyBall*> exploded;
    for (EnergyBall* ball : energyBalls_) {
        Rect hitBox = shrunk(ball->getBoundingBox(), 35);
        BaseSprite* target = ball->getTarget();
        bool explode = false;
        // The cases are tried in order and the first that fits wins, so a ball touching both its
        // target and a wall still kills the target. A burst on a wall kills nothing.
        if (target && hitBox.intersectsRect(targetBox(target))) {
            if (facts_.isFinalBossTank)
                needs_.pets.killPetByMonster(target);
            else if (auto* fish = dynamic_cast<BaseFish*>(target))
                fish->setDeadAndDropAnimated();
            explode = true;
        } else if (std::any_of(std::begin(walls), std::end(walls),
                               [&](const Rect& wall) { return hitBox.intersectsRect(wall); })) {
            explode = true;
        } else if (ball->getIsTouched()) {
            // Only a ball that has been touched can hurt a monster, and only of this one type. The
            // search stops at the first match, so one ball strikes one monster.
            MonsterBaseSprite* struck = nullptr;
            for (MonsterBaseSprite* monster : needs_.monsters.monsterList())
                if (monster->getMonsterType() == MonsterTypeUlysses &&
                    hitBox.intersectsRect(shrunk(monster->getBoundingBox(), 30))) {
                    struck = monster;
                    break;
                }
            if (struck) {
                struck->hitByEnergyBall(); // may end the visit; the loop above is done with the monsters
                explode = true;
            }
        }
        if (!explode)
            continue;
        // Released for every kind of burst, since after a wall or a monster hit the target is
        // still alive and must become available again.
        if (target)
            target->setLockedByEnergyBall(false);
        ball->setVisible(false);
        ball->stopAllActions();
        needs_.effects.startBombExplosionAnimateAt(ball->getPosition());
        exploded.push_back(ball);
    }
    for (EnergyBall* ball : exploded) {
        setBallCanRemoveStateAndHidden(ball);
        energyBalls_.leave(ball);
    }
}

// Takes away every weapon aimed at this fish, with no blast and no harm done. The fish is only
// compared by pointer, never read; a null one would match weapons that have no target.
void Projectiles::dropWeaponsAimedAt(BaseFish* fish) {
    std::vector<EnergyBall*> balls;
    for (EnergyBall* ball : energyBalls_)
        if (ball->getTarget() == fish)
            balls.push_back(ball);
    for (EnergyBall* ball : balls) {
        energyBalls_.leave(ball);
        setBallCanRemoveStateAndHidden(ball);
        ball->setVisible(false);
    }
    std::vector<Missile*> missiles;
    for (Missile* missile : missiles_)
        if (missile->getTarget() == fish)
            missiles.push_back(missile);
    for (Missile* missile : missiles) {
        missiles_.leave(missile);
        setBallCanRemoveStateAndHidden(missile);
        missile->setVisible(false);
    }
}

// ---- Balls

void Projectiles::createBall(int ballType, Vec2 point, bool canRemove, bool byPrestoShape, BaseSprite* target,
                             BallTargetType targetType) {
    // A hidden target would make updateBallTrackPosition retire the ball at its first step, so
    // none is made.
    if (!target || !target->isVisible())
        return;
    Ball* ball = Ball::create(ballType, false);
    if (!ball)
        return;
    ball->canRemove = canRemove;
    ball->byPrestoShape = byPrestoShape;
    ball->setTarget(target);
    // Must fit the real class of the target: it sets the ball's speed, the hit margin and which
    // hit branch is taken.
    ball->ballTargetType = targetType;
    ball->setPosition(point);
    facts_.layer->addChild(ball, Middle_Z_Order);
    balls_.add(ball);
}

void Projectiles::updateBallTrackPosition(float dt) {
    for (Ball* ball : balls_) {
        BaseSprite* target = ball->getTarget();
        // Retiring only hides and flags the ball; it stays in the list until sweep. The flag is
        // tested first, so a spent ball's target is not looked at again.
        if (ball->canRemove || !target || !target->isVisible()) {
            ball->stopAllActions();
            ball->setVisible(false);
            ball->canRemove = true;
            continue;
        }
        float speed = ball->ballTargetType == BallTargetTypeMonster ? 120.0f : 240.0f;
        Vec2 p = ball->getPosition();
        Vec2 t = target->getPosition();
        float rotation = ball->getRotation();
        rotation += TankFacts::adjustEachStepDegree(std::atan2(t.y - p.y, t.x - p.x), rotation, 5);
        ball->setRotation(rotation);
        float r = rotation * 0.017453292f;
        ball->setPosition(p + Vec2(std::cos(r) * speed * dt, -std::sin(r) * speed * dt));
    }
}

void Projectiles::checkBallAndTargetSpritePositionAndDamageIfCan() {
    // Walks a copy, so a hit that leads to changes in balls_ can't break the loop.
    for (Ball* ball : std::vector<Ball*>(balls_.items())) {
        BaseSprite* target = ball->getTarget();
        if (ball->canRemove || !target)
            continue;
        float k = ball->ballTargetType == BallTargetTypeMonster   ? 25.0f
                  : ball->ballTargetType == BallTargetTypeMissile ? 5.0f
                                                                  : 6.0f;
        Vec2 c = target->getPosition();
        const Size& s = target->getContentSize();
        // The hit zone is the target's size less k on each side, centred on its position. A
        // monster of 100 x 80 with k of 25 gives half sizes 25 and 15, a zone of 50 x 30 that the
        // ball's own position must enter.
        Vec2 half(s.width / 2 - k, s.height / 2 - k);
        if (!Rect(c - half, Size(2 * half.x, 2 * half.y)).containsPoint(ball->getPosition()))
            continue;
        if (ball->ballTargetType == BallTargetTypeMonster) {
            // The ball is marked spent before the monster is told, so whatever the hit sets off
            // finds it already retired.
            ball->canRemove = true;
            ball->setVisible(false);
            Audio::getInstace()->playBreederFishBirthBabySound();
            if (auto* monster = dynamic_cast<MonsterBaseSprite*>(target))
                monster->hitByBallThatFireByPetStanley();
        } else if (auto* missile = dynamic_cast<Missile*>(target)) {
            // Two balls may reach one missile in the same pass; this lets only the first burst it.
            if (missile->isVisible() && !missile->getCanRemove()) {
                needs_.effects.startBombExplosionAnimateAt(missile->getPosition());
                // This also retires the present ball, as it is aimed at the missile, which is why
                // the branch doesn't flag it itself.
                missleDidDestoryByTouch(missile);
                missile->setCanRemove(); // fades and leaves the tank with its trail
            }
        } else if (auto* energyBall = dynamic_cast<EnergyBall*>(target)) {
            if (energyBall->isVisible()) {
                energyBall->setVisible(false);
                energyBall->stopAllActions();
                if (BaseSprite* aimedAt = energyBall->getTarget())
                    aimedAt->setLockedByEnergyBall(false);
                energyBalls_.leave(energyBall); // shot down: out of the tank, not only hidden
                needs_.effects.startBombExplosionAnimateAt(energyBall->getPosition());
                ball->canRemove = true;
                ball->setVisible(false);
                // The present ball is already flagged above; this retires the others still chasing
                // the same energy ball.
                setBallCanRemoveStateAndHidden(energyBall);
            }
        }
    }
}

// Has to be called whenever a missile or energy ball goes, or balls would keep steering by a
// pointer to it. Clearing the target cuts that link, and sweep takes the flagged balls out later.
// The sprite is only compared, not read.
void Projectiles::setBallCanRemoveStateAndHidden(Node* sprite) {
    for (Ball* ball : balls_) {
        if (ball->canRemove || ball->getTarget() != sprite)
            continue;
        ball->setTarget(nullptr);
        ball->canRemove = true;
        ball->stopAllActions();
        ball->setVisible(false);
    }
}

// ---- Smoke

void Projectiles::showSmokeAt(Vec2 point) {
    // Offsets and opacities pair up by index: a full puff at the point, then two fainter ones
    // above it, each starting 0.1 s after the one before.
    const Vec2 offsets[] = {{0, 0}, {0, 26}, {-16, 18}};
    const uint8_t opacities[] = {255, 200, 155};
    for (int i = 0; i < 3; ++i) {
        Sprite* smoke = Sprite::createWithSpriteFrame(
            SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(std::string(SMOKE) + "-1.png"));
        smoke->setPosition(point + offsets[i]);
        smoke->setOpacity(opacities[i]);
        facts_.layer->addChild(smoke, kWeaponZ);
        // The puffs are in no list, so each must remove itself at the end of its sequence. The
        // frames play backwards, then a short fade follows.
        smoke->runAction(
            Sequence::create(DelayTime::create(0.1f * float(i)),
                             Animate::create(foundation::animationForPlay(SMOKE, 0.042f))->reverse(),
                             FadeOut::create(0.02f), RemoveSelf::create(true)));
    }
    Audio::getInstace()->playExplodeSound();
}

// ---- Sweep and pause

void Projectiles::sweep() {
    // Missiles and energy balls were taken off through leave, while balls are only flagged, so
    // they alone need a test here.
    missiles_.sweep();
    energyBalls_.sweep();
    balls_.sweep([](Ball* ball) { return ball->canRemove; });
}

// Weapons travel through the update calls, not through actions, so pausing here doesn't hold them
// still unless the updates stop as well.
void Projectiles::pauseAll() {
    for (Missile* missile : missiles_)
        missile->pause();
    for (EnergyBall* ball : energyBalls_)
        ball->myPause();
}

void Projectiles::resumeAll() {
    for (Missile* missile : missiles_)
        missile->resume();
    for (EnergyBall* ball : energyBalls_)
        ball->myResume();
}
