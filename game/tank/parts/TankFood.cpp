/*
 * Keeps two stocks of food: pellets in the FoodManager node, exotic food in `exotic_`. `build`
 * must succeed before taps, pellet sweeps and monster pellet searches, which use `manager_`
 * unchecked. Food that is finished is flagged first and taken away by a sweep, so a walk can still
 * meet flagged food in between. Fish ask for the nearest food and report what they ate, while
 * monsters ask for a point and then have their bite tested against a region.
 */
#include "game/tank/parts/TankFood.h"

#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/FoodManager.h"
#include "game/tank/parts/TankFacts.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

#include <algorithm>

using namespace engine;

namespace {

// The monster searches answer with this when they find nothing, and use it during the walk as the
// mark for "no best yet", so no real food may lie at this point.
const Vec2 kNone(-1000, -1000);

// An area without width or height sets no limit, so every point counts as inside.
bool inArea(const Rect& area, Vec2 p) {
    return area.size.width <= 0 || area.size.height <= 0 || area.containsPoint(p);
}

} // namespace

TankFood::TankFood(const TankFacts& facts, Wallet& wallet) : facts_(facts), wallet_(wallet) {}

bool TankFood::build() {
    manager_ = FoodManager::create();
    if (!manager_)
        return false;
    facts_.layer->addChild(manager_, Middle_Z_Order);
    return true;
}

// ---- Each frame.

void TankFood::checkFoodPositionAndSetRemoveIfOutOfRange() {
    const std::vector<BaseFoodSprite*> foods = manager_->getFoodSpriteVec();
    for (BaseFoodSprite* food : foods) {
        if (!food || !food->getIsSpitOutByPet())
            continue;
        Vec2 p = food->getPosition();
        // Food may drift almost 5 past either side and up to 3 above the water top before it
        // counts as gone; at the bottom it is gone below 2.
        if (p.x <= -5 || p.x >= facts_.visibleSize.width + 5 || p.y < 2 || p.y > facts_.waterTop() + 3) {
            food->stopAllActions();
            food->isCanRemove = true;
        }
    }
}

void TankFood::sweepExoticFood() {
    exotic_.sweep([](ExoticFood* food) { return food->isCanRemove; });
}

void TankFood::sweepPellets() {
    manager_->earseTheRemoveableFoodFromVector();
}

// ---- Taps.

void TankFood::dropFoodWhenTouch(Vec2 point) {
    if (wallet_.getMoney() < kFoodPrice) {
        wallet_.blinkNotEnoughMoney();
        return;
    }
    // At the limit the tap does nothing: no pellet, no sound, no charge.
    if (manager_->getFoodCountAddedByManual() < manager_->getMaxManualDropCount()) {
        manager_->addFood(point);
        Audio::getInstace()->playDropFood();
        wallet_.changeMoneyAnimatedBy(-kFoodPrice);
    }
}

void TankFood::dropFoodWhenTouchForVirtualTank(Vec2 point) {
    if (manager_->getFoodCountAddedByManual() < manager_->getMaxManualDropCount()) {
        manager_->addFood(point);
        Audio::getInstace()->playDropFood();
    }
}

void TankFood::dropBlueDrug(Vec2 point) {
    manager_->addBlueDrug(point, false);
    Audio::getInstace()->playDropFood();
}

// ---- Exotic food.

void TankFood::addExoticFood(FoodType type, Vec2 point) {
    if (type != FoodTypeIceCream && type != FoodTypeChicken && type != FoodTypePizza)
        return;
    ExoticFood* food = ExoticFood::create(type);
    if (!food)
        return;
    facts_.layer->addChild(food, kExoticFoodZ);
    food->setPosition(point);
    const float floor = food->getContentSize().height / 2 + 6;
    // The speed is constant, so the time follows the height: food 40 high has its floor at 26, and
    // from y 256 it falls 230 in 5 seconds. Started below the floor, it gets a time of 0, not a
    // negative one.
    const float fall = std::max(0.0f, point.y - floor) / kExoticFallSpeed;
    // Until the flag is set at the end of the fade, the food still counts and can be found and
    // eaten.
    food->runAction(Sequence::create(MoveTo::create(fall, {point.x, floor}),
                                     FadeOut::create(kExoticFadeSeconds),
                                     CallFunc::create([food] { food->isCanRemove = true; })));
    exotic_.add(food);
}

int TankFood::getExoticFoodCountBy(FoodType type) const {
    int count = 0;
    for (const ExoticFood* food : exotic_)
        count += food->getFoodType() == type && !food->isCanRemove;
    return count;
}

// ---- FoodSource.

BaseFoodSprite* TankFood::nearestFoodForGuppy(Vec2 point) const {
    BaseFoodSprite* best = nullptr;
    int bestDistance = 0; // kept as a whole number
    auto consider = [&](BaseFoodSprite* food) {
        if (!food || food->isCanRemove || food->isExploding)
            return;
        float d = point.distance(food->getPosition());
        // The kept distance loses its fraction: after a food at 10.9, kept as 10, one at 10.4 is
        // not taken but one at 9.9 is. Pellets are looked at first, so on a tie they win over
        // exotic food.
        if (!best || d < float(bestDistance)) {
            best = food;
            bestDistance = int(d);
        }
    };
    if (manager_)
        for (BaseFoodSprite* food : manager_->getFoodSpriteVec())
            consider(food);
    for (ExoticFood* food : exotic_)
        consider(food);
    return best;
}

ExoticFood* TankFood::nearestExoticFood(Vec2 point, FoodType type) const {
    ExoticFood* best = nullptr;
    float bestDistance = 0;
    for (ExoticFood* food : exotic_) {
        if (!food || food->isExploding || food->isCanRemove || food->getFoodType() != type)
            continue;
        float d = point.distance(food->getPosition());
        if (!best || d < bestDistance) {
            best = food;
            bestDistance = d;
        }
    }
    return best;
}

void TankFood::foodEaten(BaseFoodSprite* food) {
    manager_->setFoodInCanRemoveState(food);
}

Vec2 TankFood::nearestPelletPointForMonster(Vec2 from, Rect area) const {
    Vec2 best = kNone;
    float bestDistance = 0;
    for (BaseFoodSprite* food : manager_->getFoodSpriteVec()) {
        Vec2 p = food->getPosition();
        if (!inArea(area, p))
            continue;
        float d = p.distance(from);
        if (best == kNone || d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

Vec2 TankFood::nearestExoticFoodPointForMonster(Vec2 from) const {
    Vec2 best = kNone;
    float bestDistance = 0;
    for (ExoticFood* food : exotic_) {
        if (food->isCanRemove || food->isExploding)
            continue;
        Vec2 p = food->getPosition();
        float d = p.distance(from);
        if (best == kNone || d < bestDistance)
            best = p, bestDistance = d;
    }
    return best;
}

bool TankFood::pelletEatenByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (BaseFoodSprite* food : manager_->getFoodSpriteVec()) {
        if ((food->isCanRemove && food->isExploding) || !food->getBoundingBox().intersectsRect(region))
            continue;
        if (monster->eatFood(food->getFoodType())) {
            Audio::getInstace()->playMiddleEatSound();
            food->isCanRemove = true;
            // Sweeping here may change the list being walked, which is why the method returns
            // straight after.
            manager_->earseTheRemoveableFoodFromVector();
        }
        // True tells that food was met, not that it was eaten: the first overlapping pellet
        // decides, even when the monster refuses it.
        return true;
    }
    return false;
}

bool TankFood::exoticFoodEatenByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (ExoticFood* food : exotic_) {
        if ((food->isCanRemove && food->isExploding) || !food->getBoundingBox().intersectsRect(region))
            continue;
        if (monster->eatFood(food->getFoodType())) {
            Audio::getInstace()->playMiddleEatSound();
            // Both flags are needed: the test above passes over food only when both are set, and
            // this one stays in `exotic_` until `sweepExoticFood`, so with one flag it could be
            // eaten twice.
            food->isCanRemove = true;
            food->isExploding = true;
        }
        return true;
    }
    return false;
}
