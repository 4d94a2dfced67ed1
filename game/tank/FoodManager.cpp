/*
 * Runs each food through a life driven by actions and flags. A food is created, made a child,
 * given its drop and listed in foodSprites; the end of its drop, a blue drug's explosion or a
 * missing tumble animation sets isCanRemove. The flag alone removes nothing:
 * earseTheRemoveableFoodFromVector has to be called to collect flagged food, while reset clears
 * the whole list at once. Starting a tumble cancels the food's other actions, so movement is added
 * after it.
 */
#include "game/tank/FoodManager.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"
#include "game/creatures/items/BlueDrug.h"
#include "game/creatures/items/FishFood.h"
#include "game/creatures/items/FoodKinds.h"
#include "game/foundation/NameConstants.h"

using namespace engine;

namespace {

// The art of a pellet size; null for other types.
const char* pelletFrameName(FoodType type) {
    return foodKind(type).pelletFrame;
}

// The tumble of a pellet size.
const char* rollOverAnimationName(FoodType type) {
    return foodKind(type).tumble;
}

// Walks the whole subtree, so children of a food stop and start with it. Resuming keeps no record
// of earlier states: a node paused for another reason is resumed as well.
void pauseWithChildren(Node* node, bool pause) {
    if (pause)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getChildren())
        pauseWithChildren(child, pause);
}

} // namespace

bool FoodManager::init() {
    if (!Node::init())
        return false;
    visibleSize = Director::getInstance()->getVisibleSize();
    currentFoodType = FoodTypeSmall;
    maxManualDropCount = 1;
    return true;
}

BaseFoodSprite* FoodManager::addFood(Vec2 position) {
    // The direction matters just for food spat out by a pet, so the value passed here has no
    // effect.
    return addFood(position, currentFoodType, false, false, DirectionRight);
}

BaseFoodSprite* FoodManager::addFood(Vec2 position, FoodType type, bool isExploding, bool isSpitOutByPet,
                                     Direction direction) {
    // The drug has its own set-up; the pet flag and the direction are ignored for it.
    if (type == FoodTypeBlueDrug)
        return addBlueDrug(position, isExploding);
    // A type without pellet art ends here, before a sprite is made, so callers must expect null.
    const char* art = pelletFrameName(type);
    if (!art)
        return nullptr;
    FishFood* food = FishFood::create(type);
    if (!food)
        return nullptr;
    food->setIsSpitOutByPet(isSpitOutByPet);
    food->setSpriteFrame(std::string(art) + "-1.png");
    food->setPosition(position);
    addChild(food);
    // Pellets and drugs share one rising counter. reset leaves it alone, so a tag is not reused
    // after the tank is emptied.
    food->setTag(nextFoodTag++);
    // Set before the drop starts, because a missing tumble animation turns isExploding on and a
    // later assignment would overwrite that.
    food->isExploding = isExploding;
    // Must come before the sideways throw: starting the tumble stops all actions and would cancel
    // the throw.
    startFishFoodDropAction(food, position);
    if (isSpitOutByPet) {
        // From (200, 150) a pellet thrown left heads for (145, 120) and one thrown right for (250,
        // 120).
        Vec2 aside{direction == DirectionLeft ? position.x - 55 : position.x + 50, position.y - 30};
        food->runAction(EaseInOut::create(MoveTo::create(0.4f, aside), 1.5f));
    }
    appendFood(food);
    return food;
}

BaseFoodSprite* FoodManager::addBlueDrug(Vec2 position, bool isExploding) {
    BlueDrug* drug = BlueDrug::create();
    if (!drug)
        return nullptr;
    addChild(drug);
    drug->setPosition(position);
    // The delegate is in place before the drop begins, so the drug can report its explosion to
    // this manager from the start.
    drug->setDelegate(this);
    drug->dropAt(position);
    drug->setTag(nextFoodTag++);
    // A drug placed on the floor line has already exploded: keep that, so no fish chases it.
    drug->isExploding = isExploding || drug->isExploding;
    appendFood(drug);
    return drug;
}

void FoodManager::appendFood(BaseFoodSprite* food) {
    foodSprites.push_back(food);
}

void FoodManager::startFishFoodDropAction(BaseFoodSprite* food, Vec2 from) {
    if (!food)
        return;
    // The side edges are excluded: food at exactly x = 0 or x = visibleSize.width takes the last
    // branch and just fades out.
    if (from.y >= kFloorY && from.x > 0 && from.x < visibleSize.width) {
        startFoodRollOverAnimation(food);
        // Constant speed, so the time depends on the height: from y = 250 it is (250 - 20) / 46 =
        // 5 s, and with the linger and fade the food is finished after 6 s.
        float duration = (from.y - kFloorY) / kFallSpeed;
        food->runAction(Sequence::create(MoveTo::create(duration, Vec2{from.x, kFloorY}),
                                         DelayTime::create(kLingerSeconds), FadeTo::create(kFadeSeconds, 0),
                                         CallFunc::create([food] { food->isCanRemove = true; })));
    } else if (from.x < 0 || from.x > visibleSize.width) {
        food->isCanRemove = true;
    } else {
        food->runAction(Sequence::create(FadeOut::create(kFadeSeconds),
                                         CallFunc::create([food] { food->isCanRemove = true; })));
    }
}

void FoodManager::startFoodRollOverAnimation(BaseFoodSprite* food) {
    if (!food)
        return;
    // This also cancels any fall, throw or fade under way, so a caller must add its movement after
    // this call.
    food->stopAllActions();
    const char* name = rollOverAnimationName(food->getFoodType());
    Animation* animation = name ? AnimationCache::instance().getAnimation(name) : nullptr;
    if (!animation) {
        food->isExploding = true;
        food->isCanRemove = true;
        return;
    }
    Action* tumble = RepeatForever::create(Animate::create(animation));
    // The tag lets stopFoodRollOverAnimation end the tumble without touching the food's movement.
    tumble->setTag(kRollOverActionTag);
    food->runAction(tumble);
}

void FoodManager::stopFoodRollOverAnimation(BaseFoodSprite* food) {
    if (food)
        food->stopActionByTag(kRollOverActionTag);
}

void FoodManager::startFishFoodThroughedUpByPetNimbusAnimation(BaseFoodSprite* food) {
    // The isThrownUpByNimbus check keeps food that is still rising from being thrown again.
    if (!food || food->isCanRemove || food->isThrownUpByNimbus || food->isExploding)
        return;
    food->isThrownUpByNimbus = true;
    // The food may be lying or fading on the floor. Its old sequence must go, or it would mark the
    // food finished in mid-flight, and the opacity must be restored if the fade had begun.
    food->stopAllActions();
    food->setOpacity(255);
    startFoodRollOverAnimation(food);
    Random& random = Random::instance();
    Vec2 from = food->getPosition();
    Vec2 top{from.x, 302.0f + float(random.uniform(50))};
    float speed = 130.0f + float(random.uniform(60));
    // Time follows from distance and speed: rising from y = 20 to 322 at speed 151 takes 302 / 151
    // = 2 s.
    float duration = from.distance(top) / speed;
    food->runAction(Sequence::create(EaseInOut::create(MoveTo::create(duration, top), 1.6f),
                                     CallFunc::create([this, food] {
                                         // At the top the flag is cleared, so the food can be
                                         // thrown again during its new fall.
                                         food->isThrownUpByNimbus = false;
                                         stopFoodRollOverAnimation(food);
                                         startFishFoodDropAction(food, food->getPosition());
                                     })));
}

void FoodManager::setFoodInCanRemoveState(BaseFoodSprite* food) {
    if (food)
        food->isCanRemove = true;
}

void FoodManager::blueDrugBeginExploding(BaseFoodSprite* drug) {
    setFoodInCanRemoveState(drug);
}

// A pellet lying or fading on the floor still counts, because isCanRemove is set only when the
// fade ends.
int FoodManager::getFoodCountAddedByManual() const {
    int count = 0;
    for (const BaseFoodSprite* food : foodSprites)
        if (!food->getIsSpitOutByPet() && food->getFoodType() != FoodTypeBlueDrug && !food->isCanRemove &&
            !food->isExploding)
            ++count;
    return count;
}

void FoodManager::earseTheRemoveableFoodFromVector() {
    std::vector<BaseFoodSprite*> finished;
    std::vector<BaseFoodSprite*> kept;
    for (BaseFoodSprite* food : foodSprites)
        (food->isCanRemove ? finished : kept).push_back(food);
    if (finished.empty())
        return;
    // The list is replaced before any sprite leaves the tree, so foodSprites does not point at
    // removed food.
    foodSprites = std::move(kept);
    for (BaseFoodSprite* food : finished)
        food->removeFromParent();
}

void FoodManager::reset() {
    currentFoodType = FoodTypeSmall;
    maxManualDropCount = 1;
    std::vector<BaseFoodSprite*> all;
    // Swapping empties the member list first, for the same reason as in the clean-up.
    all.swap(foodSprites);
    for (BaseFoodSprite* food : all)
        food->removeFromParent();
}

void FoodManager::myPause() {
    pauseWithChildren(this, true);
}

void FoodManager::myResume() {
    pauseWithChildren(this, false);
}
