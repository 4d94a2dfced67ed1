// TankPets: the steering of the pets that fight monsters by touch, and the tank's answers to their hits.

#include "game/tank/parts/TankPets.h"

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/creatures/pets/Gash.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Rufus.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/tank/parts/TankFacts.h"

#include "engine/platform/Random.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kDegrees = 57.29578f;
constexpr float kHeadingStep = 6;
constexpr float kRufusReach = 55;
constexpr float kRufusWalk = 90;
constexpr float kFloorY = 40;

float unitRandom() {
    return static_cast<float>(Random::instance().next()) / 4294967295.0f;
}

// A monster a swimmer may go for: alive, through the door and not resting.
bool isFightable(const MonsterBaseSprite* m) {
    return m && !m->getIsDead() && m->getDidMonsterHavePassThrough() && !m->isMonsterInRecoveryState();
}

// Turns the kept heading one step toward the aim and gives the point `speed * dt` along it.
template <class Pet> Vec2 stepToward(Pet& pet, Vec2 aim, float speed, float dt) {
    Vec2 from = pet.getPosition();
    float aimRadians = std::atan2(aim.y - from.y, aim.x - from.x);
    float heading = pet.getSteeringHeading();
    heading += TankFacts::adjustEachStepDegree(aimRadians, heading, kHeadingStep);
    heading = static_cast<float>(LumoCommonTool::to360Angle(heading));
    pet.setSteeringHeading(heading);
    float h = heading / kDegrees;
    return from + Vec2{std::cos(h), -std::sin(h)} * (speed * dt);
}

} // namespace

void TankPets::letPetItchyMove(BasePet& pet, float dt) {
    auto* itchy = dynamic_cast<Itchy*>(&pet);
    if (!itchy)
        return;
    const std::vector<MonsterBaseSprite*>& monsters = host_.petMonsters();
    MonsterBaseSprite* monster = monsters.empty() || host_.petTankIsFinalBoss() ? nullptr : monsters.front();
    if (isFightable(monster) && itchy->stopCurrentMoveFreedomAction()) {
        itchy->setIsSteeredByHub(true);
        float r1 = unitRandom() * 2 - 1;
        float r2 = unitRandom() * 2 - 1;
        float halfHeight = monster->getBoundingBox().size.height / 2;
        Vec2 aim = monster->getPosition() + Vec2{30 * r1, 0.7f * r2 * halfHeight};
        float speed = 200 + 20 * unitRandom();
        itchy->moveTo(stepToward(*itchy, aim, speed, dt));
        itchy->checkPetItchyCanAttackTheMonster(monster);
        return;
    }
    itchy->setIsSteeredByHub(false);
    itchy->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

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
    if ((monsters.empty() || boss) && gash->getIsHungry()) {
        GubiFish* guppy = host_.petNearestGubiFish(gash->getPosition());
        if (guppy && guppy->getFishSprite() && gash->stopCurrentMoveFreedomAction()) {
            gash->setIsSteeredByHub(true);
            float speed = 150 + 15 * unitRandom();
            gash->moveTo(stepToward(*gash, guppy->getFishSprite()->getPosition(), speed, dt));
            gash->checkAttackRegionAndAttackIfCan(guppy, GashAttackTargetGubiFish);
            return;
        }
    }
    gash->setIsSteeredByHub(false);
    gash->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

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
    monster->hit(true, 1);
    Audio::getInstace()->playPunchSound();
}

void TankPets::petGashAttackTheMonster(MonsterBaseSprite* monster) {
    if (!monster)
        return;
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
    guppy->setFishState(FishStatusDead);
    guppy->myPause();
    guppy->setVisible(false);
    Vec2 at = guppy->getPosition();
    if (Node* sprite = guppy->getFishSprite()) {
        sprite->setVisible(false);
        at = sprite->getPosition();
    }
    guppy->setIsFishDeadAndCanRemove(true);
    host_.petShowBlood(at);
}
