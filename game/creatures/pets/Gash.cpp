/*
 * Drives Gash through steering, biting and hunger, with actionStatus deciding what may interrupt
 * what. The tank offers targets to checkAttackRegionAndAttackIfCan, which tests state and reach,
 * tells the delegate and starts the bite. The first monster bite switches on the hunger clock in
 * tick, and eating a guppy clears the hunger it brings.
 */
#include "game/creatures/pets/Gash.h"

#include "game/creatures/delegates/GashDelegate.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/NameConstants.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

using namespace engine;

namespace {

constexpr float kMonsterBiteFrameDelay = 0.028f;
constexpr float kGuppyBiteFrameDelay = 0.03f;

} // namespace

Gash* Gash::create(Direction direction, bool hasAttackedMonster, int passTimeInSecond, int isHungry) {
    return engine::create<Gash>(direction, hasAttackedMonster, passTimeInSecond, isHungry);
}

bool Gash::init(Direction d, bool attacked, int seconds, int hungry) {
    if (!SwimmingPet::init(d))
        return false;
    hasAttackedMonster = attacked;
    passTimeInSecond = seconds < 0 ? 0 : seconds;
    isHungry = hungry != 0;
    schedule([this](float) { tick(); }, 1.0f, kRepeatForever, 0.3f, kHungerKey);
    return true;
}

const SwimmingPet::SwimStyle& Gash::swimStyle() const {
    static const SwimStyle style{
        PET_GASH_SWIMMING,     0.045f, false, 100, PET_GASH_TURNAROUND, 0.05f, 0.062f, 200, 300, 75, 1.5f,
        MoveChance::EveryCall, true};
    return style;
}

std::string Gash::getPetName() const {
    return PET_GASH_NAME;
}

// The count stands still while Gash is hungry or monsters are present. A meal does not reset it,
// so the next hunger comes one full period of counted seconds after the last.
void Gash::tick() {
    if (monsterExist || !hasAttackedMonster || isHungry)
        return;
    ++passTimeInSecond;
    if (passTimeInSecond % kHungerPeriod == 0)
        isHungry = true;
}

void Gash::moveTo(Vec2 point) {
    if (actionStatus != ActionStatusAttacking)
        steerTo(point, isSteeredByHub, 20, kMoveTag);
}

bool Gash::stopCurrentMoveFreedomAction() {
    if (isSteeredByHub)
        return true;
    // A turn or bite must finish first. Otherwise the free move is cut and Gash is marked as
    // steered, so later calls return true at once.
    if (actionStatus == ActionStatusTurning || actionStatus == ActionStatusAttacking)
        return false;
    stopActionByTag(kMoveTag);
    isFreeToMove = true;
    isSteeredByHub = true;
    return true;
}

Rect Gash::mouthRect() const {
    Rect box = getBoundingBox();
    // For a box at (100, 50) sized 80 by 60, facing left gives a mouth from x 115, 30 wide, and y
    // 60, 40 high. Facing right, it starts 15 points left of Gash's position.
    float x = direction == DirectionLeft ? box.origin.x + 15 : getPositionX() - 15;
    return Rect(x, box.origin.y + 10, box.size.width / 2 - 10, box.size.height - 20);
}

bool Gash::isEatable(GubiFish& guppy) {
    return !guppy.getIsTaken() && !guppy.getIsFishDeadAndCanRemove() && !guppy.getIsSuckByPetWadsworth() &&
           guppy.getFishSprite() != nullptr;
}

void Gash::checkAttackRegionAndAttackIfCan(Node* target, GashAttackTargetType kind) {
    if (!target || actionStatus == ActionStatusTurning || actionStatus == ActionStatusAttacking)
        return;
    // A target whose type does not match `kind` leaves both pointers null and is ignored.
    auto* monster = kind == GashAttackTargetMonster ? dynamic_cast<MonsterBaseSprite*>(target) : nullptr;
    auto* guppy = kind == GashAttackTargetGubiFish ? dynamic_cast<GubiFish*>(target) : nullptr;
    Rect box;
    if (monster) {
        if (monster->isMonsterInRecoveryState() || monster->getIsDead())
            return;
        Rect b = monster->getBoundingBox();
        // The monster's box is trimmed on each side, so 100 by 60 becomes 60 by 40 and a touch at
        // its edge does not count.
        box = Rect(b.origin.x + 20, b.origin.y + 10, b.size.width - 40, b.size.height - 20);
    } else if (guppy) {
        if (!isEatable(*guppy))
            return;
        box = guppy->getFishSprite()->getBoundingBox();
    } else {
        return;
    }
    // The second test accepts a target that covers Gash's own position though the mouth misses it.
    if (!mouthRect().intersectsRect(box) && !box.containsPoint(getPosition()))
        return;
    if (monster) {
        hasAttackedMonster = true;
        if (delegate)
            delegate->petGashAttackTheMonster(monster);
        bite(kMonsterBiteFrameDelay);
    } else {
        if (delegate)
            delegate->petGashEatTheGubiFish(guppy);
        // Only a guppy feeds Gash; biting a monster leaves hunger as it was.
        isHungry = false;
        bite(kGuppyBiteFrameDelay);
    }
}

// The attacking status lasts until 0.05 s after the swim loop is back, and until then moveTo and
// new bites are refused.
void Gash::bite(float frameDelay) {
    stopSwimmingAnimation();
    actionStatus = ActionStatusAttacking;
    auto* animation = dynamic_cast<FiniteTimeAction*>(getAction(kBiteTag, PET_GASH_ATTACKING, frameDelay));
    runAction(Sequence::create(animation, CallFunc::create([this] { startSwimmingAnimation(); }),
                               DelayTime::create(0.05f),
                               CallFunc::create([this] { actionStatus = ActionStatusSwimming; })));
}
