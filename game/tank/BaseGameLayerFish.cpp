// Fish on the hub's side: each frame every guppy is steered a small step toward the nearest thing it
// eats, or given a new random goal; what a meal kills, hides or marks removable; the removal of dead
// fish; the fish lists and counts; and the pause of every fish's tick at once.
//
// Sections: steering, nearest searches, eaten prey, dead fish, lists and counts.

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include "engine/platform/Random.h"

#include <cmath>

using namespace engine;

namespace {

// "No step computed" in every nearest-point search.
const Vec2 kNoPoint(-1000, -1000);

Random& chance() {
    return Random::instance();
}

float randomUnit() {
    return float(chance().nextDouble());
}

// Where a target of a guppy is measured: a prey guppy by its fish sprite, anything else by itself.
Vec2 targetPoint(Node* target, VTFishNeedFoodType need) {
    if (need == VTFishNeedFoodTypeGuppies)
        if (auto* fish = dynamic_cast<GubiFish*>(target))
            if (Sprite* body = fish->getFishSprite())
                return body->getPosition();
    return target->getPosition();
}

// A fish's sprite box in the tank (a guppy's node stays at the tank's origin).
Rect boxInTank(BaseFish* fish) {
    Sprite* body = fish->getFishSprite();
    if (!body)
        return {};
    Rect box = body->getBoundingBox();
    // A sprite that is a child of the fish has its box relative to the fish, so the fish's
    // position is added; when the sprite is the fish itself, the box is already in tank
    // coordinates.
    if (body != fish)
        box.origin = box.origin + fish->getPosition();
    return box;
}

} // namespace

// ---- Steering.

Node* BaseGameLayer::findGubiFishTarget(GubiFish* fish, Vec2 from, VTFishNeedFoodType& need) {
    // In the virtual tank the nearest candidate of each wanted kind is found and the closest of
    // those wins: with flakes 120 points away and ice cream at 80, the ice cream is returned and
    // need is set to match. Equal distances keep the kind listed first. If that search finds
    // nothing, need is left untouched, so the caller sets it beforehand.
    if (gameType != GameTypeVirtualTank) {
        need = VTFishNeedFoodTypeFlakes;
        return getNearestNormalFoodForGubiFish(from);
    }
    Node* best = nullptr;
    float bestDistance = 0;
    for (VTFishNeedFoodType type : fish->getNeedFoodTypeVec()) {
        Node* found = nullptr;
        switch (type) {
        case VTFishNeedFoodTypeFlakes:
            found = getNearestNormalFoodForGubiFish(from);
            break;
        case VTFishNeedFoodTypeGuppies:
            found = getNearestNormalSmallGubiFish(from);
            break;
        case VTFishNeedFoodTypeIceCream:
            found = getNearestExoticFoodFrom(from, FoodTypeIceCream);
            break;
        case VTFishNeedFoodTypeChicken:
            found = getNearestExoticFoodFrom(from, FoodTypeChicken);
            break;
        case VTFishNeedFoodTypePizza:
            found = getNearestExoticFoodFrom(from, FoodTypePizza);
            break;
        default: // special fish and beetles come with their kinds
            break;
        }
        // A small guppy that eats guppies is itself the nearest one, at distance 0, and must not
        // become its own meal.
        if (!found || found == fish)
            continue;
        float d = from.distance(targetPoint(found, type));
        if (!best || d < bestDistance) {
            best = found;
            bestDistance = d;
            need = type;
        }
    }
    return best;
}

// Chooses a target, turns the distance covered in dt into a step, or falls back to a random goal,
// then moves and checks whether the meal is within reach. A guppy driven by the pet is left
// entirely alone.
void BaseGameLayer::steerGubiFish(GubiFish* fish, float dt) {
    if (!fish || fish->getIsDrivedByPetRhubarb())
        return;
    Sprite* body = fish->getFishSprite();
    if (!body)
        return;
    const Vec2 position = body->getPosition();

    Vec2 step = kNoPoint;
    Node* target = nullptr;
    VTFishNeedFoodType need = VTFishNeedFoodTypeFlakes;
    if (fish->getIsNeedFood() && !isGusMonsterExist())
        target = findGubiFishTarget(fish, position, need);

    // The order of the two tests matters: the free swim is stopped only once there is something to
    // chase. If that call returns false, step stays kNoPoint and the guppy moves as if it had no
    // target.
    if (target && fish->stopCurrentMoveFreedomAction()) {
        fish->setIsChasing(true);
        // The random share varies the pace from frame to frame. With a base of 100 and both draws
        // at 0.5, a plain guppy swims at 110 points per second and a speedy one at 110 * 2.8 + 10
        // = 318.
        float speed = fish->getMoveToFoodStepByStepSpeed() + 20 * randomUnit();
        if (fish->isFishHasSpecialPropertyOfSpeedy())
            speed = speed * 2.8f + 20 * randomUnit();
        const Vec2 to = targetPoint(target, need);
        // angle is in radians with y upwards, while the heading is kept in degrees and grows
        // clockwise; hence the conversion and the minus before the sine. A heading of 90 at speed
        // 100 and dt 0.02 gives a step of 2 points straight down.
        const float angle = std::atan2(to.y - position.y, to.x - position.x);
        const float heading = fish->getHeading() + adjustEachStepDegree(angle, fish->getHeading(), 6);
        fish->setHeading(heading);
        const float h = heading * float(M_PI) / 180.0f;
        step = position + Vec2(std::cos(h) * speed * dt, -std::sin(h) * speed * dt);
    }

    if (step == kNoPoint) {
        // Read before the flag is cleared, so the delay is restarted on the frame in which a chase
        // ends and not on each frame of free swimming.
        if (fish->getIsChasing())
            fish->cancelDelayDownAndRestartAfterFewSeconds();
        fish->setIsChasing(false);
        fish->setIsFreeMoveEnded(false);
        // Each draw in a statement of its own: y is drawn before x.
        Vec2 goal;
        const float top = visibleSize.height - TOP_MENU_HEIGHT;
        if (!fish->getIsInTank()) {
            goal.y = top - 15 * randomUnit();
            goal.x = getRandomX(120);
        } else if (chance().next() % 3 != 0) {
            // Two times out of three the goal lies 50 to 129 points below the menu, so guppies
            // favour the upper water: with top at 600, y falls between 471 and 550.
            goal.y = top - 50 - float(chance().next() % 80);
            goal.x = getRandomX(90);
        } else {
            goal = getRandomPosition(90, 110);
        }
        fish->moveTo(goal);
    } else {
        fish->moveTo(step);
    }
    fish->checkFishAndFoodRegionAndEatIfCan(target, need);
}

bool BaseGameLayer::isGusMonsterExist() const {
    for (MonsterBaseSprite* monster : monsters)
        if (monster && monster->getMonsterType() == MonsterTypeGus)
            return true;
    return false;
}

// ---- Nearest searches.

BaseFoodSprite* BaseGameLayer::getNearestNormalFoodForGubiFish(Vec2 point) const {
    // Exotic food joins the manager's food here, so a search for flakes can also return ice cream,
    // chicken or pizza. A null foodManager counts as an empty list.
    std::vector<BaseFoodSprite*> foods =
        foodManager ? foodManager->getFoodSpriteVec() : std::vector<BaseFoodSprite*>();
    for (const RefPtr<ExoticFood>& food : exoticFoods)
        foods.push_back(food.get());
    BaseFoodSprite* best = nullptr;
    int bestDistance = 0; // kept as a whole number
    for (BaseFoodSprite* food : foods) {
        if (!food || food->isCanRemove || food->isExploding)
            continue;
        float d = point.distance(food->getPosition());
        if (!best || d < float(bestDistance)) {
            best = food;
            // The fraction is dropped, so among nearly equal foods the earlier one is kept: after
            // a food at 80.9 is stored as 80, one at 80.5 does not replace it.
            bestDistance = int(d);
        }
    }
    return best;
}

GubiFish* BaseGameLayer::getNearestNormalSmallGubiFish(Vec2 point) const {
    GubiFish* best = nullptr;
    float bestDistance = 0;
    // Prey already taken is skipped, so it is not offered to a second hunter. The searcher itself
    // is not excluded; findGubiFishTarget does that.
    for (GubiFish* fish : gubiFishes) {
        if (!fish || fish->isStoreFish() || !fish->getIsInTank() ||
            fish->getFishGeneralType() != FishGeneralTypeGubi || fish->getFishType() != GubiFishTypeSmall ||
            fish->getFishStatus() == FishStatusDead || fish->getIsSuckByPetWadsworth() ||
            fish->getIsTaken() || !fish->getFishSprite())
            continue;
        float d = point.distance(fish->getFishSprite()->getPosition());
        if (!best || d < bestDistance) {
            best = fish;
            bestDistance = d;
        }
    }
    return best;
}

GubiFish* BaseGameLayer::getNearestGubiFishFrom(Vec2 point) const {
    GubiFish* best = nullptr;
    float bestDistance = 0;
    for (GubiFish* fish : gubiFishes) {
        if (!fish || fish->getFishGeneralType() != FishGeneralTypeGubi ||
            fish->getFishStatus() == FishStatusDead || fish->getIsSuckByPetWadsworth() ||
            !fish->getIsInTank() || fish->isStoreFish() || !fish->getFishSprite())
            continue;
        float d = point.distance(fish->getFishSprite()->getPosition());
        if (!best || d < bestDistance) {
            best = fish;
            bestDistance = d;
        }
    }
    return best;
}

ExoticFood* BaseGameLayer::getNearestExoticFoodFrom(Vec2 point, FoodType type) const {
    ExoticFood* best = nullptr;
    float bestDistance = 0;
    for (const RefPtr<ExoticFood>& food : exoticFoods) {
        if (!food || food->isExploding || food->isCanRemove || food->getFoodType() != type)
            continue;
        float d = point.distance(food->getPosition());
        if (!best || d < bestDistance) {
            best = food.get();
            bestDistance = d;
        }
    }
    return best;
}

// ---- Eaten prey.

void BaseGameLayer::gubiFishEatTheCorrectFood(Node* target, VTFishNeedFoodType type, bool showBloodEffect) {
    if (!target)
        return;
    switch (type) {
    case VTFishNeedFoodTypeFlakes:
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            foodManager->setFoodInCanRemoveState(food);
        break;
    case VTFishNeedFoodTypeGuppies:
        if (auto* prey = dynamic_cast<GubiFish*>(target)) {
            // The prey is stopped, hidden and marked removable but stays in gubiFishes, so a
            // caller walking that list is not disturbed. removeDeadGubiFishFromVector takes it out
            // later.
            prey->setFishState(FishStatusDead);
            prey->myPause();
            prey->setVisible(false);
            prey->setIsFishDeadAndCanRemove(true);
            if (showBloodEffect && prey->getFishSprite())
                showBlood(prey->getFishSprite()->getPosition());
        }
        break;
    case VTFishNeedFoodTypeIceCream:
    case VTFishNeedFoodTypeChicken:
    case VTFishNeedFoodTypePizza:
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            food->isCanRemove = true;
        break;
    default:
        break;
    }
}

void BaseGameLayer::smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) {
    if (!drug)
        return;
    // The fish that took the drug is not touched here; what it sets off is the explosion at the
    // drug's position. foodManager must exist.
    drug->stopAllActions();
    drug->isCanRemove = true;
    foodManager->setFoodInCanRemoveState(drug);
    startBombExplosionAnimateAt(drug->getPosition());
}

// ---- Dead fish.

void BaseGameLayer::removeDeadGubiFishFromVector() {
    // A meal cut short by death or a pet leaves no food half-taken: what was already swallowed counts as
    // eaten, what was not is free again.
    for (GubiFish* fish : std::vector<GubiFish*>(gubiFishes)) {
        VTFishNeedFoodType need = VTFishNeedFoodTypeFlakes;
        Node* meal = fish->takeInterruptedMeal(need);
        if (!meal)
            continue;
        // A hidden meal was already swallowed, so it is settled like any other but without blood.
        // A visible one is released: clearing its flag lets the nearest searches offer it again.
        if (!meal->isVisible())
            gubiFishEatTheCorrectFood(meal, need, false);
        else if (auto* food = dynamic_cast<BaseFoodSprite*>(meal)) {
            if (food->getFoodType() != FoodTypeBlueDrug) // a drug's own flag says whether it went off
                food->isExploding = false;
        } else if (auto* prey = dynamic_cast<BaseFish*>(meal)) {
            prey->setIsTaken(false);
        }
    }
    // Runs after the meals are settled, so prey marked removable just above leaves in this same
    // call. The index advances only when a fish stays: removing x from a, x, b moves b into its
    // place, which has to be looked at next.
    for (size_t i = 0; i < gubiFishes.size();) {
        GubiFish* fish = gubiFishes[i];
        if (!fish->getIsFishDeadAndCanRemove()) {
            ++i;
            continue;
        }
        // Trackers must let go while the fish still exists, since removeFromParent may release the
        // last reference to it. The list entry goes before the node for the same reason.
        checkTheFishesStateOfEnergyBallOrMissleTrackingAndDisappearEnergyBallOrMissleIfFishDead(fish);
        gubiFishes.erase(gubiFishes.begin() + long(i));
        fish->removeFromParent();
    }
}

// ---- Lists and counts.

bool BaseGameLayer::isHasLiveFish() const {
    return !getAllLiveFishesVector().empty();
}

std::vector<BaseFish*> BaseGameLayer::getAllFishesVector() const {
    return std::vector<BaseFish*>(gubiFishes.begin(), gubiFishes.end());
}

std::vector<BaseFish*> BaseGameLayer::getAllLiveFishesVector() const {
    // Live means any status but dead, so a guppy held by the pet Wadsworth is still included.
    std::vector<BaseFish*> live;
    for (BaseFish* fish : getAllFishesVector())
        if (fish->getFishStatus() != FishStatusDead)
            live.push_back(fish);
    return live;
}

std::vector<BaseFish*> BaseGameLayer::getAllDeadFishesVector() const {
    std::vector<BaseFish*> dead;
    for (GubiFish* fish : gubiFishes)
        if (fish->getFishStatus() == FishStatusDead && !fish->getIsFishDeadAndCanRemove())
            dead.push_back(fish);
    return dead;
}

std::vector<BaseFish*> BaseGameLayer::getAllLivedAndNotSuckByPetFishesVector() const {
    std::vector<BaseFish*> fishes;
    for (GubiFish* fish : gubiFishes)
        if (fish->getFishStatus() != FishStatusDead && !fish->getIsSuckByPetWadsworth())
            fishes.push_back(fish);
    return fishes;
}

int BaseGameLayer::getNormalCategoryFishCount(FishGeneralType kind) const {
    // Any kind other than guppies gives 0. Of three guppies, one dead and one from the store, the
    // count is 1.
    int count = 0;
    if (kind == FishGeneralTypeGubi) {
        for (GubiFish* fish : gubiFishes)
            if (!fish->isStoreFish() && fish->getFishStatus() != FishStatusDead &&
                fish->getFishGeneralType() == FishGeneralTypeGubi)
                ++count;
    }
    return count;
}

void BaseGameLayer::stopAllFishesChangeStateAndDropCoinTimer() {
    for (BaseFish* fish : getAllLiveFishesVector())
        fish->pauseAllStateChangeAndDropCoinTimer();
}

void BaseGameLayer::resumeAllFishesChangeStateAndDropCoinTimer() {
    for (BaseFish* fish : getAllLiveFishesVector())
        fish->resumeAllStateChangeAndDropCoinTimer();
}

void BaseGameLayer::pauseAllGubiFishes() {
    for (GubiFish* fish : gubiFishes)
        fish->myPause();
}

void BaseGameLayer::resumeAllGubiFishes() {
    // A guppy held by the pet is paused again instead of being skipped, which covers one that was
    // not paused before.
    for (GubiFish* fish : gubiFishes) {
        if (fish->getIsSuckByPetWadsworth())
            fish->myPause(); // stays inside the pet's mouth
        else
            fish->myResume();
    }
}

void BaseGameLayer::clearFishes() {
    // The list is emptied before the fish leave the scene, so code called during the removal
    // cannot reach a destroyed one through it.
    std::vector<GubiFish*> guppies;
    guppies.swap(gubiFishes);
    for (GubiFish* fish : guppies)
        fish->removeFromParent();
}

// True when the fish's box overlaps no other free live fish, since a change of drawing order
// between them would then not show. Fish held by the pet or taken as prey are not counted as
// obstacles.
bool BaseGameLayer::isFishCanChangeZOrder(BaseFish* fish) const {
    if (!fish)
        return false;
    const Rect box = boxInTank(fish);
    for (BaseFish* other : getAllLivedAndNotSuckByPetFishesVector()) {
        if (other == fish || other->getIsTaken())
            continue;
        if (box.intersectsRect(boxInTank(other)))
            return false;
    }
    return true;
}

std::vector<Node*> BaseGameLayer::getFishesThatCanChangeZOrder() const {
    // Each fish is tested against the others with a freshly built list, so the cost grows with the
    // square of the count: 30 fish need up to 870 overlap tests.
    std::vector<Node*> fishes;
    for (BaseFish* fish : getAllLivedAndNotSuckByPetFishesVector())
        if (isFishCanChangeZOrder(fish))
            fishes.push_back(fish);
    return fishes;
}
