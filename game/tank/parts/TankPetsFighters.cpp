// TankPets: the steering of the pets that fight monsters by touch and the tank's answers to their hits,
// the ball-throwing pet's throws and the punching pet's fist.

#include "game/tank/parts/TankPets.h"

#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Ball.h"
#include "game/creatures/items/EnergyBall.h"
#include "game/creatures/items/Missile.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/pets/Gash.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Rufus.h"
#include "game/creatures/pets/Stanley.h"
#include "game/creatures/pets/Walter.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/TankFacts.h"

#include "engine/director/Director.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Degrees in one radian. Headings are kept in degrees, so stepToward divides by this before it
// calls cos and sin.
constexpr float kDegrees = 57.29578f;
// The turning step handed to adjustEachStepDegree on each call. It is not scaled by dt, unlike the
// distance moved, so more calls per second mean tighter turns.
constexpr float kHeadingStep = 6;
// Rufus stays on the floor, so a monster is a target for him while the bottom of its box is at
// this height or lower.
constexpr float kRufusReach = 55;
// Walking speed in points per second; a frame of 0.1 s moves Rufus 9 points.
constexpr float kRufusWalk = 90;
constexpr float kFloorY = 40;

// Maps a full 32-bit draw to 0 through 1. Both ends can come up, because the largest draws round
// to the same float as the divisor.
float unitRandom() {
    return static_cast<float>(Random::instance().next()) / 4294967295.0f;
}

// A monster a swimmer may go for: alive, through the door and not resting.
bool isFightable(const MonsterBaseSprite* m) {
    // The null test comes first, so callers may pass the null they use for "no target".
    return m && !m->getIsDead() && m->getDidMonsterHavePassThrough() && !m->isMonsterInRecoveryState();
}

// Turns the kept heading one step toward the aim and gives the point `speed * dt` along it.
template <class Pet> Vec2 stepToward(Pet& pet, Vec2 aim, float speed, float dt) {
    // Works for a pet with getPosition and a steering heading. The new heading is stored on the
    // pet before the point is returned, so each call counts as one turn; the caller still has to
    // move the pet there.
    Vec2 from = pet.getPosition();
    float aimRadians = std::atan2(aim.y - from.y, aim.x - from.x);
    float heading = pet.getSteeringHeading();
    // The aim goes in as radians and the heading as degrees; the result is added as degrees, then
    // wrapped by to360Angle so that the kept value does not grow with every circle.
    heading += TankFacts::adjustEachStepDegree(aimRadians, heading, kHeadingStep);
    heading = static_cast<float>(LumoCommonTool::to360Angle(heading));
    pet.setSteeringHeading(heading);
    float h = heading / kDegrees;
    // Headings run clockwise while y grows upward, hence the minus. With heading 90, speed 200 and
    // dt 0.05, a pet at (100, 100) gets the point (100, 90), straight down.
    return from + Vec2{std::cos(h), -std::sin(h)} * (speed * dt);
}

} // namespace

// Steers Itchy at the first monster in the list, or lets him wander. Later monsters are not tried
// when the first is dead, resting or not yet through the door, and a final boss tank gives him no
// target.
void TankPets::letPetItchyMove(BasePet& pet, float dt) {
    auto* itchy = dynamic_cast<Itchy*>(&pet);
    if (!itchy)
        return;
    const std::vector<MonsterBaseSprite*>& monsters = host_.petMonsters();
    MonsterBaseSprite* monster = monsters.empty() || host_.petTankIsFinalBoss() ? nullptr : monsters.front();
    // The target is tested first, so Itchy's own free movement is not interrupted when there is
    // nothing to chase. If he refuses to stop, he falls through to wandering.
    if (isFightable(monster) && itchy->stopCurrentMoveFreedomAction()) {
        itchy->setIsSteeredByHub(true);
        float r1 = unitRandom() * 2 - 1;
        float r2 = unitRandom() * 2 - 1;
        float halfHeight = monster->getBoundingBox().size.height / 2;
        // The aim is scattered around the monster and drawn again on each call: up to 30 points
        // sideways and up to 70% of its half height up or down. A monster 100 points high gives at
        // most 35 points either way.
        Vec2 aim = monster->getPosition() + Vec2{30 * r1, 0.7f * r2 * halfHeight};
        float speed = 200 + 20 * unitRandom();
        itchy->moveTo(stepToward(*itchy, aim, speed, dt));
        itchy->checkPetItchyCanAttackTheMonster(monster);
        return;
    }
    // moveTo serves both modes: a short step when steered, a distant random point when free. The
    // flag is set before the call in both, so it already holds the right mode while moveTo runs.
    itchy->setIsSteeredByHub(false);
    itchy->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

// Same chase as Itchy's, but straight at the monster's position without scatter. When there is no
// monster to fight, a hungry Gash goes for the nearest guppy instead.
void TankPets::letPetGashMove(BasePet& pet, float dt) {
    auto* gash = dynamic_cast<Gash*>(&pet);
    if (!gash)
        return;
    const std::vector<MonsterBaseSprite*>& monsters = host_.petMonsters();
    bool boss = host_.petTankIsFinalBoss();
    MonsterBaseSprite* monster = monsters.empty() || boss ? nullptr : monsters.front();
    if (isFightable(monster) && gash->stopCurrentMoveFreedomAction()) {
        gash->setIsSteeredByHub(true);
        float speed = 200 + 20 * unitRandom();
        gash->moveTo(stepToward(*gash, monster->getPosition(), speed, dt));
        gash->checkAttackRegionAndAttackIfCan(monster, GashAttackTargetMonster);
        return;
    }
    // A monster that is present but resting or not yet through the door still keeps Gash off the
    // guppies. In a final boss tank the monster list is ignored, so hunger alone decides there.
    if ((monsters.empty() || boss) && gash->getIsHungry()) {
        GubiFish* guppy = host_.petNearestGubiFish(gash->getPosition());
        if (guppy && guppy->getFishSprite() && gash->stopCurrentMoveFreedomAction()) {
            gash->setIsSteeredByHub(true);
            // Guppies are chased at 150 to 165 points per second, slower than the 200 to 220 used
            // for monsters.
            float speed = 150 + 15 * unitRandom();
            gash->moveTo(stepToward(*gash, guppy->getFishSprite()->getPosition(), speed, dt));
            gash->checkAttackRegionAndAttackIfCan(guppy, GashAttackTargetGubiFish);
            return;
        }
    }
    gash->setIsSteeredByHub(false);
    gash->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

// Picks the first monster in list order, not the nearest, that hangs low enough for Rufus to
// reach, then walks under it or attacks.
void TankPets::checkSituationForPetRufus(BasePet& pet, float dt) {
    auto* rufus = dynamic_cast<Rufus*>(&pet);
    if (!rufus)
        return;
    MonsterBaseSprite* target = nullptr;
    if (!host_.petTankIsFinalBoss())
        for (MonsterBaseSprite* m : host_.petMonsters())
            if (m && !m->getIsDead() && m->getBoundingBox().getMinY() <= kRufusReach &&
                !m->isMonsterInRecoveryState()) {
                target = m;
                break;
            }
    if (target && rufus->stopCurrentMoveFreedomAction()) {
        float dx = target->getPositionX() - rufus->getPositionX();
        // Within half the monster's width Rufus stands and attacks; beyond it he walks. For a
        // monster 80 wide, dx = 30 attacks, while dx = -50 takes one step to the left. His height
        // does not change while walking.
        if (std::fabs(dx) <= target->getBoundingBox().size.width / 2) {
            rufus->attackTheMonster(target);
        } else {
            float step = kRufusWalk * dt;
            rufus->moveTo({rufus->getPositionX() + (dx > 0 ? step : -step), rufus->getPositionY()});
        }
        return;
    }
    rufus->setIsSteeredByHub(false);
    rufus->moveTo({LumoCommonTool::getRandomX(80), kFloorY});
}

void TankPets::petItchyHitMonster(MonsterBaseSprite* monster) {
    if (!monster)
        return;
    // Itchy's touch is the weakest of the three: 1, against 3 for Rufus and 3 or 5 for Gash.
    monster->hit(true, 1);
    Audio::getInstace()->playPunchSound();
}

void TankPets::petGashAttackTheMonster(MonsterBaseSprite* monster) {
    if (!monster)
        return;
    // An odd draw gives 5 and an even one 3, so the two strengths are equally likely.
    monster->hit(true, Random::instance().next() % 2 ? 5 : 3);
    Audio::getInstace()->playPunchSound();
}

void TankPets::petRufusHitMonster(MonsterBaseSprite* monster) {
    if (!monster || monster->getIsDead())
        return;
    monster->hit(true, 3);
    Audio::getInstace()->playPunchSound();
}

void TankPets::petGashEatTheGubiFish(GubiFish* guppy) {
    if (!guppy)
        return;
    Audio::getInstace()->playMiddleEatSound();
    // The guppy is marked and hidden here, not deleted, so lists that hold it stay valid until it
    // is removed. The dead state also makes checkWalterFist pass over it.
    guppy->setFishState(FishStatusDead);
    guppy->myPause();
    guppy->setVisible(false);
    // The blood appears where the sprite is; the guppy's own position is the fallback when it has
    // no sprite.
    Vec2 at = guppy->getPosition();
    if (Node* sprite = guppy->getFishSprite()) {
        sprite->setVisible(false);
        at = sprite->getPosition();
    }
    guppy->setIsFishDeadAndCanRemove(true);
    host_.petShowBlood(at);
}

// ---- The ball-throwing pet.

void TankPets::checkIfPetStanleyCanFireBallAndFireIfCan(BasePet& pet) {
    auto* stanley = dynamic_cast<Stanley*>(&pet);
    if (!stanley || host_.petTankIsFinalBoss())
        return;
    const std::vector<MonsterBaseSprite*>& monsters = host_.petMonsters();
    const std::vector<Missile*>& missiles = host_.petMissiles();
    const std::vector<EnergyBall*>& energyBalls = host_.petEnergyBalls();
    if (monsters.empty() && missiles.empty() && energyBalls.empty())
        return;
    // Retired balls leave at the frame's sweep; the ones still flying count.
    bool byShape = stanley->getIsPrestoForm();
    // Counts the balls in flight for this form of the pet. A picked Stanley and a Presto shape of
    // him each have their own count, so one does not hold back the other's throws.
    int atMonsters = 0, atWeapons = 0;
    for (const Ball* ball : host_.petBalls()) {
        if (ball->canRemove || ball->byPrestoShape != byShape)
            continue;
        (ball->ballTargetType == BallTargetTypeMonster ? atMonsters : atWeapons) += 1;
    }
    Random& random = Random::instance();
    auto fire = [&](BaseSprite* target, BallTargetType type) {
        // The monster search may end without a target, and one call can reach this twice, so both
        // the target and Stanley's readiness are checked for each throw.
        if (!target || !stanley->isCanStartRunFireAction())
            return;
        stanley->startFireAnimation();
        host_.petThrowBall(static_cast<int>(random.next() & 3), stanley->getPosition(), byShape, target,
                           type);
        Audio::getInstace()->playGrowupSound();
    };
    // With no ball in flight at a monster, each call has one chance in three to throw. The count
    // is tested first, so no random number is drawn while a ball is still out.
    if (atMonsters == 0 && random.next() % 3 == 0) {
        MonsterBaseSprite* target = nullptr;
        for (MonsterBaseSprite* m : monsters)
            if (m && !m->getIsDead() && !m->isMonsterInRecoveryState()) {
                target = m;
                break;
            }
        fire(target, BallTargetTypeMonster);
    }
    // Missiles come before energy balls. The first live missile ends the method even if Stanley
    // was not ready to throw, so an energy ball is considered only when no live missile is left.
    if (atWeapons == 0) {
        for (Missile* missile : missiles)
            if (!missile->getCanRemove()) {
                fire(missile, BallTargetTypeMissile);
                return;
            }
        for (EnergyBall* ball : energyBalls)
            if (ball->isVisible()) {
                fire(ball, BallTargetTypeEnergyBall);
                return;
            }
    }
}

// ---- The punching pet's fist.

namespace {

// The node's box in the layer's space (no rotation or scale between them).
Rect boxInLayer(const Node& node, const Node& layer) {
    // getBoundingBox is in the parent's space, so a direct child of the layer needs no conversion.
    // Otherwise two opposite corners go through world space and the size is taken from their
    // difference.
    Rect box = node.getBoundingBox();
    const Node* parent = node.getParent();
    if (!parent || parent == &layer)
        return box;
    Vec2 from = layer.convertToNodeSpace(parent->convertToWorldSpace(box.origin));
    Vec2 to = layer.convertToNodeSpace(
        parent->convertToWorldSpace(box.origin + Vec2{box.size.width, box.size.height}));
    return Rect(from.x, from.y, to.x - from.x, to.y - from.y);
}

} // namespace

// Tests and pushes in one call: a sprite whose box meets the line is moved at once and true is
// returned. Callers must therefore filter out what may not be pushed before calling.
bool TankPets::setSpritePositionWhileHitByPetWatlterFist(const BasePet& pet, Node* sprite, Rect line) {
    const auto* walter = dynamic_cast<const Walter*>(&pet);
    if (!walter || !sprite)
        return false;
    const Node& layer = *host_.petLayer();
    Rect box = boxInLayer(*sprite, layer);
    if (!box.intersectsRect(line))
        return false;
    float half = box.size.width / 2;
    // Puts the sprite's centre half its width ahead of the line, so its near edge rests on the
    // fist, and keeps that centre on screen. Facing left with width 60, a line at x = 200 gives
    // 170; a line at 20 would give -10, which becomes 0.
    float x = walter->getDirection() == DirectionLeft
                  ? std::max(0.0f, line.origin.x - half)
                  : std::min(Director::getInstance()->getVisibleSize().width, line.origin.x + half);
    Vec2 at{x, box.getMidY()};
    // x was worked out in the layer's space, but setPositionX expects the parent's, so it is
    // converted back first. The y is needed for that conversion alone and is not applied.
    if (const Node* parent = sprite->getParent(); parent && parent != &layer)
        at = parent->convertToNodeSpace(layer.convertToWorldSpace(at));
    sprite->setPositionX(at.x);
    return true;
}

void TankPets::checkWalterFist(BasePet& pet) {
    auto* walter = dynamic_cast<Walter*>(&pet);
    if (!walter || walter->getTheActionState() != ActionStatusFistOut || !walter->getSpringFist())
        return;
    Node* layer = host_.petLayer();
    Rect fist = walter->getSpringFist()->getBoundingBox();
    bool left = walter->getDirection() == DirectionLeft;
    // The leading edge of the fist: its left side when Walter faces left, its right side
    // otherwise. The fist's box is in Walter's space, so the corner is converted through him.
    Vec2 corner{left ? fist.getMinX() : fist.getMaxX(), fist.getMinY()};
    Vec2 p = layer->convertToNodeSpace(walter->convertToWorldSpace(corner));
    Rect line(left ? p.x + 7 : p.x - 7, p.y + 12, 1, fist.size.height - 24);
    bool hit = false;
    for (GubiFish* guppy : host_.petGuppies()) {
        if (guppy->getFishStatus() == FishStatusDead || guppy->getIsSuckByPetWadsworth() ||
            guppy->getIsFishDeadAndCanRemove() || guppy->getFishGeneralType() == FishGeneralTypeBreeder)
            continue;
        if (setSpritePositionWhileHitByPetWatlterFist(*walter, guppy->getFishSprite(), line)) {
            guppy->hitByPetWalterFist();
            hit = true;
        }
    }
    for (BaseSpecialFish* fish : host_.petSpecialFishes()) {
        if (fish->getFishStatus() == FishStatusDead || fish->getIsFishDeadAndCanRemove())
            continue;
        if (setSpritePositionWhileHitByPetWatlterFist(*walter, fish, line)) {
            fish->hitByPetWalterFist();
            hit = true;
        }
    }
    for (BasePet* other : shown_) {
        if (other == walter || other->getPetName() == PET_NIKO_NAME)
            continue;
        if (setSpritePositionWhileHitByPetWatlterFist(*walter, other, line)) {
            hit = true;
            // The push repeats on each call while the fist touches the pet, but its reaction
            // starts once, until the flag is cleared.
            if (!other->getIsHitByPetWalterFist()) {
                other->setIsHitByPetWalterFist(true);
                other->petHitByPetWalterFist();
            }
        }
    }
    // The shape turns back; a Walter shape only to a picked Walter's fist.
    if (BasePet* shape = currentShape_;
        isShapeLive() && shape->getPetName() != PET_NIKO_NAME &&
        (shape->getPetName() != PET_WALTER_NAME || !walter->getIsPrestoForm()) && shape != walter) {
        if (setSpritePositionWhileHitByPetWatlterFist(*walter, shape, line)) {
            hit = true;
            // The flag keeps a lasting contact from asking for the change again. It is set before
            // the call, which may replace the current shape; the pointer is not used afterwards.
            if (!shape->getIsHitByPetWalterFist()) {
                shape->setIsHitByPetWalterFist(true);
                PrestoChangePickerSpriteDidSelectedThePet(PET_PRESDO_NAME);
            }
        }
    }
    if (!hit || punchSoundPlaying_)
        return;
    // One sound covers everything struck, and the flag mutes further ones until the timer clears
    // it, since the fist is tested repeatedly while it is out.
    punchSoundPlaying_ = true;
    Audio::getInstace()->playPunchSound();
    // Remembers which layer holds the timer, whose callback captures this object.
    timerLayer_ = layer;
    layer->scheduleOnce([this](float) { punchSoundPlaying_ = false; }, kPunchSoundSeconds, kPunchSoundKey);
}
