// The school's other families: the special fish, star catchers and guppy crunchers (steering, stars,
// hunts, meals, the monsters' bites), purchases of every kind, the breeder's births and the full
// sandbox guppy.

#include "game/tank/parts/FishSchool.h"

#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/BreederFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/SpecialFishCreater.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/ExoticFood.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/parts/FishKinds.h"
#include "game/tank/parts/FishSchoolSteps.h"
#include "game/tank/parts/TankFacts.h"
#include "game/tank/parts/TipLine.h"

#include <cmath>

using namespace engine;
using schoolsteps::chance;
using schoolsteps::kNoPoint;
using schoolsteps::randomUnit;
using schoolsteps::targetPoint;

namespace {

// Plain, in the tank, not dead: what a monster may eat of the other families.
bool huntable(BaseFish* fish) {
    // The removable flag is not tested here: its getter has a different name in each family, so
    // callers must check it themselves.
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank();
}

// The region meets the circle around the fish with a third of its width as radius.
bool regionMeetsCircle(const Rect& region, BaseFish* fish) {
    // Clamping the centre to the region gives the region's nearest point, which is the centre
    // itself when the fish is inside. A fish 90 wide has radius 30: with the region's right edge
    // at x 100 and the heights level, a centre at x 125 meets it (25) and one at x 131 does not
    // (31).
    const Vec2 c = fish->getPosition();
    const float r = fish->getContentSize().width / 3;
    const float nx = std::clamp(c.x, region.getMinX(), region.getMaxX());
    const float ny = std::clamp(c.y, region.getMinY(), region.getMaxY());
    return c.distance(Vec2(nx, ny)) <= r;
}

// Turns a special fish's kind into the meal passed to the monster's eating animation. The caller
// must look at `known` before it uses the result.
FishType specialMeal(FishGeneralType kind, bool& known) {
    known = true;
    switch (kind) {
    case FishGeneralTypeCarnivore:
        return FishTypeCarnivore;
    case FishGeneralTypeBeetleMuncher:
        return FishTypeBeetleMuncher;
    case FishGeneralTypeUltravore:
        return FishTypeUltravore;
    default:
        // The value returned below only fills the return slot; with `known` false it must not be
        // shown as a meal.
        known = false;
        return FishTypeSmallGubi;
    }
}

} // namespace

// ---- Searches.

BaseSpecialFish* FishSchool::getNearestNormalSpecialFishFrom(Vec2 point, FishGeneralType kind) const {
    BaseSpecialFish* best = nullptr;
    float bestDistance = 0;
    for (BaseSpecialFish* fish : specials_) {
        // Status is not tested, so a dead fish can be returned until it leaves the list; a caller
        // that needs a live one must check.
        if (fish->isStoreFish() || fish->getIsTaken() || !fish->getIsInTank() ||
            fish->getFishGeneralType() != kind)
            continue;
        const float d = point.distance(fish->getPosition());
        // `!best` lets the first candidate in, so the starting distance of 0 is not compared. With
        // distances 80, 50 and 50 the second fish wins and the third, only equal, does not replace
        // it.
        if (!best || d < bestDistance)
            best = fish, bestDistance = d;
    }
    return best;
}

Coin* FishSchool::getNearestGoldenBeetleForBeettleMuncherFish(Vec2 point) const {
    Coin* best = nullptr;
    float bestDistance = 0;
    for (Coin* coin : needs_.mint.coinList()) {
        // A beetle that has been eaten is only flagged and hidden by specialFishDidEatTargetFood
        // and can still be in the coin list, so without these flags a second fish could chase it.
        if (coin->getCoinType() != CoinTypeGoldenBeetle || coin->getIsCollected() || coin->getIsCanRemove() ||
            coin->getIsEatenByFish())
            continue;
        const float d = point.distance(coin->getPosition());
        if (!best || d < bestDistance)
            best = coin, bestDistance = d;
    }
    return best;
}

GubiFish* FishSchool::getSmallGubiFishNearestDistanceFromGuppyCrucherFish(GuppyCruncherFish* cruncher) const {
    GubiFish* best = nullptr;
    float bestDistance = 0;
    const Vec2 from = cruncher->getPosition();
    for (GubiFish* fish : guppies_) {
        // The sprite test comes last but matters twice: the distance below reads the sprite, and
        // steerGuppyCrunchers uses the returned guppy's sprite without a test of its own.
        if (!fish || fish->getIsFishDeadAndCanRemove() || fish->isStoreFish() ||
            fish->getFishType() != GubiFishTypeSmall || fish->getFishStatus() == FishStatusDead ||
            fish->getIsSuckByPetWadsworth() || fish->getIsHuntedByGuppyCruncher() || !fish->getFishSprite())
            continue;
        // A guppy's place in the tank is that of its sprite, not of the fish node; births set the
        // position there too.
        const float d = from.distance(fish->getFishSprite()->getPosition());
        if (!best || d < bestDistance)
            best = fish, bestDistance = d;
    }
    return best;
}

Node* FishSchool::nearestTargetOfNeed(VTFishNeedFoodType type, Vec2 from, bool guppyKind) const {
    switch (type) {
    case VTFishNeedFoodTypeFlakes:
        return needs_.food.nearestFoodForGuppy(from);
    case VTFishNeedFoodTypeGuppies:
        return getNearestNormalSmallGubiFish(from);
    case VTFishNeedFoodTypeCarnivores:
        return getNearestNormalSpecialFishFrom(from, FishGeneralTypeCarnivore);
    case VTFishNeedFoodTypeUltravores:
        return getNearestNormalSpecialFishFrom(from, FishGeneralTypeUltravore);
    case VTFishNeedFoodTypeBeetles:
        // The only case where `guppyKind` matters: a guppy that lists beetles gets no target,
        // while a special fish gets the nearest free golden beetle.
        return guppyKind ? nullptr : getNearestGoldenBeetleForBeettleMuncherFish(from);
    case VTFishNeedFoodTypeIceCream:
        return needs_.food.nearestExoticFood(from, FoodTypeIceCream);
    case VTFishNeedFoodTypeChicken:
        return needs_.food.nearestExoticFood(from, FoodTypeChicken);
    case VTFishNeedFoodTypePizza:
        return needs_.food.nearestExoticFood(from, FoodTypePizza);
    // Needs without a case end here, stars among them; star catchers look for their stars in
    // moveStarCatchers instead.
    default:
        return nullptr;
    }
}

std::array<int, 9> FishSchool::countFoodNeeds() const {
    std::array<int, 9> counts{};
    auto add = [&](const std::vector<VTFishNeedFoodType>& needs) {
        // The need's value is the index into the counts. One outside 0 to 8 is skipped, which
        // keeps the write inside the nine slots; a need listed twice by one fish counts twice.
        for (VTFishNeedFoodType need : needs)
            if (need >= 0 && size_t(need) < counts.size())
                ++counts[size_t(need)];
    };
    // Fish are counted by list membership alone, so a dead one still waiting for the sweep adds
    // its needs as well.
    for (BaseSpecialFish* fish : specials_)
        add(fish->getNeedFoodTypeVec());
    for (GubiFish* fish : guppies_) {
        const std::vector<VTFishNeedFoodType>& needs = fish->getNeedFoodTypeVec();
        // A guppy with five needs adds 1 to flakes and nothing else, while one with three needs
        // adds 1 to each of the three.
        if (needs.size() >= 4)
            ++counts[VTFishNeedFoodTypeFlakes];
        else
            add(needs);
    }
    for (GuppyCruncherFish* fish : crunchers_)
        add(fish->getNeedFoodTypeVec());
    for (StarCatcherFish* fish : starCatchers_)
        add(fish->getNeedFoodTypeVec());
    return counts;
}

int FishSchool::countFishesThatNeed(VTFishNeedFoodType type) const {
    // Must come before the array access below, since the type is used directly as an index.
    if (type < 0 || type > VTFishNeedFoodTypeStars)
        return 0;
    int count = countFoodNeeds()[size_t(type)];
    // The comparison covers three needs by their order in the enumeration, so it holds only while
    // carnivores stay between guppies and ultravores. The minimum turns a count of 0 into 1 and
    // leaves a count of 3 alone.
    if (needs_.monsters.hasMonsters() && type >= VTFishNeedFoodTypeGuppies &&
        type <= VTFishNeedFoodTypeUltravores)
        count = std::max(count, 1);
    return count;
}

bool FishSchool::isHasVisibleLargeBreederFishAtVirtuakTank() const {
    // Breeders share the guppy list and are told apart by their general type, so this list is the
    // only one to search.
    for (GubiFish* fish : guppies_)
        if (fish->getFishGeneralType() == FishGeneralTypeBreeder && fish->getFishType() == GubiFishTypeLarge)
            return true;
    return false;
}

// ---- Special fish.

void FishSchool::steerSpecialFishes(float dt) {
    // Walks a copy, because a meal at the end of the loop body reaches other code that could
    // change the list. The copy holds bare pointers and does not keep a fish alive.
    const std::vector<BaseSpecialFish*> fishes = specials_.items();
    for (BaseSpecialFish* fish : fishes) {
        // A fish driven by the pet gets no goal from here and no eating check either, so the two
        // do not fight over its movement.
        if (fish->getIsDrivedByPetRhubarb())
            continue;
        const Vec2 position = fish->getPosition();
        Node* target = nullptr;
        VTFishNeedFoodType need = VTFishNeedFoodTypeFlakes;
        if (fish->getIsNeedFood()) {
            float bestDistance = 0;
            for (VTFishNeedFoodType type : fish->getNeedFoodTypeVec()) {
                Node* found = nearestTargetOfNeed(type, position, false);
                // The search cannot leave out the asking fish, so one that eats its own kind may
                // be handed itself; this keeps it from becoming its own target.
                if (!found || found == fish)
                    continue;
                // Compares the best find of each need. With flakes at 120 and a guppy at 70 the
                // guppy is chased; at equal distances the need listed first wins.
                const float d = position.distance(targetPoint(found, type));
                if (!target || d < bestDistance)
                    target = found, bestDistance = d, need = type;
            }
        }
        // kNoPoint stands for "no chase step this frame" and selects the wandering branch below.
        Vec2 step = kNoPoint;
        // The stop request is made only when there is a target. If the fish refuses to break off
        // its current move it wanders on, but the target is kept for the eating check at the end.
        if (target && fish->stopCurrentMoveFreedomAction()) {
            fish->setIsChasing(true);
            // Speed is in points per second. A base of 60 and a random unit of 0.4 give 70; a
            // speedy fish whose draw leaves 20 gets 70 * 3 + 20 = 230, which at dt 0.02 is a step
            // of 4.6 points.
            float speed = fish->getMoveToFoodStepByStepSpeed() + 25 * randomUnit();
            if (fish->isFishHasSpecialPropertyOfSpeedy())
                speed = speed * 3 + float(chance().next() % 50);
            const Vec2 to = targetPoint(target, need);
            // Going through the angle makes the step the same length in every direction, and needs
            // no division when the fish sits exactly on its target.
            const float a = std::atan2(to.y - position.y, to.x - position.x);
            step = position + Vec2(std::cos(a) * speed * dt, std::sin(a) * speed * dt);
        }
        if (step == kNoPoint) {
            // The old chasing flag must be read before it is cleared below, so that the restart is
            // asked for only on the frame a chase ends.
            if (fish->getIsChasing())
                fish->cancelDelayDownAndRestartAfterFewSeconds();
            fish->setIsChasing(false);
            fish->setIsFreeMoveEnded(false);
            const Size size = fish->getContentSize();
            const float top = facts_.waterTop();
            Vec2 goal;
            // A fish still outside the tank gets a goal just under the water's surface, which
            // brings it in before it roams deeper.
            if (!fish->getIsInTank()) {
                goal.y = top - 10 * randomUnit();
                goal.x = facts_.randomX(120);
            } else if (chance().next() % 3 != 0) {
                // Keeps these goals in the upper water. With the top at 600 and a fish 60 high, a
                // draw of 40 gives 600 - 30 - 25 - 40 = 505. When the draw divides by three, the
                // branch below picks from the whole tank instead.
                goal.y = top - size.height / 2 - 25 - float(chance().next() % 120);
                goal.x = facts_.randomX(size.width / 2 + 25);
            } else {
                goal = facts_.randomPosition(size.width / 2 + 25, size.height / 2 + 40);
            }
            fish->moveTo(goal);
        } else {
            fish->moveTo(step);
        }
        // Runs for wandering fish too. The target may then be null, and the need is still flakes,
        // its starting value.
        fish->checkEatFoodRegionAndEatIfCan(target, need);
    }
}

// Marks and hides the prey but leaves it in its list, so loops over that list stay valid until the
// sweep. Prey that is neither a guppy nor a special fish would be hidden without a removable flag,
// so callers pass only those two.
void FishSchool::killPrey(BaseFish* prey, int bloods) {
    prey->setFishState(FishStatusDead);
    if (auto* guppy = dynamic_cast<GubiFish*>(prey)) {
        guppy->myPause();
        guppy->setIsFishDeadAndCanRemove(true);
        // The guppy's body is hidden separately from the fish node, which is hidden further down.
        if (Sprite* body = guppy->getFishSprite())
            body->setVisible(false);
    } else if (auto* special = dynamic_cast<BaseSpecialFish*>(prey)) {
        special->setFishStatus(FishStatusDead);
        special->myPause();
        special->setIsFishDeadAndCanRemove(true);
    }
    prey->setVisible(false);
    Sprite* body = prey->getFishSprite();
    // The blood belongs at the visible body; the node's own position serves only when there is no
    // sprite.
    Vec2 at = body ? body->getPosition() : prey->getPosition();
    if (body && body != prey)
        at = body->getPosition();
    for (int i = 0; i < bloods; ++i)
        needs_.effects.showBlood(at);
}

void FishSchool::specialFishDidEatTargetFood(VTFishNeedFoodType type, Node* target) {
    if (!target)
        return;
    switch (type) {
    case VTFishNeedFoodTypeFlakes:
        // In each case the cast checks that the node really is what the need type says; on a
        // mismatch nothing is eaten.
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            needs_.food.foodEaten(food);
        break;
    case VTFishNeedFoodTypeGuppies:
        if (auto* prey = dynamic_cast<GubiFish*>(target))
            killPrey(prey, 1);
        break;
    case VTFishNeedFoodTypeCarnivores:
    case VTFishNeedFoodTypeUltravores:
        // Large prey gives two bursts of blood at the same point, a guppy one.
        if (auto* prey = dynamic_cast<BaseSpecialFish*>(target))
            killPrey(prey, 2);
        break;
    case VTFishNeedFoodTypeBeetles:
        // The beetle is stopped and hidden at once but only flagged for removal; that flag also
        // keeps the beetle search from offering it again.
        if (auto* beetle = dynamic_cast<Coin*>(target)) {
            needs_.effects.showBlood(beetle->getPosition());
            beetle->stopAllActions();
            beetle->setVisible(false);
            beetle->setIsCanRemove(true);
        }
        break;
    case VTFishNeedFoodTypeIceCream:
    case VTFishNeedFoodTypeChicken:
    case VTFishNeedFoodTypePizza:
        // Exotic food is flagged directly, whereas flakes are reported to the food source through
        // foodEaten.
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            food->isCanRemove = true;
        break;
    default:
        break;
    }
}

// ---- Star catchers.

void FishSchool::moveStarCatchers() {
    const std::vector<StarCatcherFish*> fishes = starCatchers_.items();
    for (StarCatcherFish* fish : fishes) {
        if (!fish->getDidArriveToBottom())
            continue;
        Coin* star = nullptr;
        // A fish that is not hungry skips the search, keeps a null star and so wanders along the
        // bottom.
        if (fish->getIsNeedFood()) {
            float bestDistance = 0;
            for (Coin* coin : needs_.mint.coinList()) {
                if (coin->getCoinType() != CoinTypeStar)
                    continue;
                // Height counts in this distance although the fish only walks: a star 300 straight
                // above loses to one 200 away to the side.
                const float d = fish->getPosition().distance(coin->getPosition());
                if (!star || d < bestDistance)
                    star = coin, bestDistance = d;
            }
        }
        if (star) {
            // Spreads the goal up to 15 points to either side of the star, so catchers after the
            // same star need not stand on one spot. A random unit of 0.9 gives +12, so a star at x
            // 200 sends the fish to 212.
            const float jitter = 15 * (2 * randomUnit() - 1);
            fish->moveToStar(Vec2(star->getPositionX() + jitter, 45));
        } else {
            fish->moveFreedom(Vec2(facts_.randomX(30), 45));
        }
    }
}

void FishSchool::letStarCatchersEatStars() {
    const std::vector<StarCatcherFish*> fishes = starCatchers_.items();
    for (StarCatcherFish* fish : fishes) {
        if (!fish->getIsNeedFood() || !fish->getDidArriveToBottom() ||
            fish->getFishStatus() == FishStatusDead)
            continue;
        const Rect box = fish->getBoundingBox();
        for (Coin* coin : needs_.mint.coinList()) {
            if (coin->getCoinType() != CoinTypeStar || coin->getIsCollected() || coin->getIsCanRemove())
                continue;
            // Trims 5 points off the far edges while the origin stays, so a star of 40 by 40 is
            // tested as 35 by 35 and a bare touch on those sides does not count.
            Rect starBox = coin->getBoundingBox();
            starBox.size.width -= 5;
            starBox.size.height -= 5;
            if (!starBox.intersectsRect(box))
                continue;
            fish->eatStar();
            coin->setVisible(false);
            // The break after this call is required: the loop walks the mint's own coin list,
            // which taking a coin may change, and it limits the fish to one star a frame.
            needs_.mint.takeCoin(coin);
            break;
        }
    }
}

// ---- Guppy crunchers.

void FishSchool::steerGuppyCrunchers() {
    const std::vector<GuppyCruncherFish*> fishes = crunchers_.items();
    for (GuppyCruncherFish* fish : fishes) {
        if (!fish->getArrivedBottom() || fish->getFishStatus() == FishStatusDead)
            continue;
        const Vec2 position = fish->getPosition();
        Vec2 step = kNoPoint;
        GubiFish* guppy = nullptr;
        // While monsters visit crunchers do not hunt; the step stays unset and they wander.
        if (fish->getIsNeedFood() && !needs_.monsters.hasMonsters()) {
            guppy = getSmallGubiFishNearestDistanceFromGuppyCrucherFish(fish);
            if (guppy && fish->stopCurrentMoveFreedomAction()) {
                fish->setIsChasing(true);
                fish->setTargetGubiFish(guppy);
                fish->setTargetGubiFishAvailable(true);
                const Vec2 g = guppy->getFishSprite()->getPosition();
                // Divides by the full distance but moves only sideways, so a guppy high above
                // draws the cruncher more slowly. With the guppy 60 to the right and 80 up, d is
                // 100, and k = 2.0 (a draw of 10) gives a step of 1.2.
                const float d = position.distance(g);
                // The step length is per call and is not scaled by frame time.
                const float k = float(chance().next() % 20 + 190) * 0.01f;
                // A guppy straight above: no sideways step to take.
                step = d > 0 ? Vec2(position.x + (g.x - position.x) / d * k, position.y) : position;
            }
        }
        if (step == kNoPoint) {
            fish->setIsChasing(false);
            // Only the availability flag is cleared; the target pointer itself stays and may be
            // from an earlier frame.
            fish->setTargetGubiFishAvailable(false);
            fish->moveTo(Vec2(facts_.randomX(90), position.y));
        } else {
            fish->moveTo(step);
        }
        GubiFish* target = fish->getTargetGubiFish();
        // The order of these tests matters. A set step means the target was chosen in this very
        // call, so an old pointer is not followed to its sprite.
        if (fish->getIsNeedFood() && target && step != kNoPoint && target->getFishSprite()) {
            const Vec2 g = target->getFishSprite()->getPosition();
            // The guppy must be no higher than 200 and within 20 points sideways, limits included:
            // for a guppy at x 150 the cruncher jumps from 130 to 170.
            if (g.y <= 200 && fish->getPositionX() >= g.x - 20 && fish->getPositionX() <= g.x + 20)
                fish->jumpToHuntSmallGubiFish(g);
        }
    }
}

void FishSchool::guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* cruncher) {
    // The guppy may have left the tank between the choice of target and the bite, so it must still
    // be in the list before it is killed.
    GubiFish* prey = cruncher ? cruncher->getTargetGubiFish() : nullptr;
    if (!prey || !guppies_.contains(prey))
        return;
    killPrey(prey, 1);
}

// ---- The monsters' bites on the other families.

bool FishSchool::otherFishEatenAtRegion(Rect region, MonsterBaseSprite* monster) {
    // Blood where the fish was, the eat sound, and the fish hidden.
    auto bite = [this](Node* fish) {
        // The blood position is read from the fish node itself, unlike for guppies, whose sprite
        // holds the position.
        needs_.effects.showBlood(fish->getPosition());
        Audio::getInstace()->playMiddleEatSound();
        fish->setVisible(false);
    };
    for (StarCatcherFish* fish : starCatchers_) {
        // Star catchers are tested with their whole bounding box, the other two families with the
        // smaller circle. They are also tried first, so they are bitten first when several fish
        // are in the region.
        if (!huntable(fish) || fish->getIsDiedAndCanRemove() ||
            !fish->getBoundingBox().intersectsRect(region))
            continue;
        bite(fish);
        // This flag both leads to removal and stops a second bite, since the fish's status is not
        // changed here. The return below limits the call to one fish.
        fish->setIsDiedAndCanRemove(true);
        if (monster->isNeedAnimateEatFish())
            monster->eatFish(FishTypeStarCatcher);
        return true;
    }
    for (BaseSpecialFish* fish : specials_) {
        if (!huntable(fish) || fish->getIsFishDeadAndCanRemove() || !regionMeetsCircle(region, fish))
            continue;
        bite(fish);
        fish->setIsFishDeadAndCanRemove(true);
        bool known = false;
        const FishType meal = specialMeal(fish->getFishGeneralType(), known);
        // A special fish of a kind without a meal is still eaten; only the monster's animation is
        // left out.
        if (known && monster->isNeedAnimateEatFish())
            monster->eatFish(meal);
        return true;
    }
    for (GuppyCruncherFish* fish : crunchers_) {
        if (!huntable(fish) || fish->getIsDiedAndCanRemove() || !regionMeetsCircle(region, fish))
            continue;
        bite(fish);
        fish->setIsDiedAndCanRemove(true);
        if (monster->isNeedAnimateEatFish())
            monster->eatFish(FishTypeGuppyCruncher);
        return true;
    }
    return false;
}

// ---- Joining.

void FishSchool::addSpecialFish(BaseSpecialFish* fish) {
    fish->setDelegate(needs_.specialFishDelegate);
    // A fish that already has a parent is only listed, not added to the layer a second time. The
    // star catchers and crunchers below follow the same rule.
    if (!fish->getParent())
        facts_.layer->addChild(fish, Middle_Z_Order);
    specials_.add(fish);
}

void FishSchool::addStarCatcher(StarCatcherFish* fish) {
    fish->setDelegate(needs_.starCatcherDelegate);
    if (!fish->getParent())
        facts_.layer->addChild(fish, Middle_Z_Order);
    starCatchers_.add(fish);
}

void FishSchool::addGuppyCruncher(GuppyCruncherFish* fish) {
    fish->setDelegate(needs_.cruncherDelegate);
    if (!fish->getParent())
        facts_.layer->addChild(fish, Middle_Z_Order);
    crunchers_.add(fish);
}

// The state shared by bought fish other than plain guppies. A fish bought during a monster visit
// missed the pause given to the others, so it is paused here.
void FishSchool::joinBought(BaseFish* fish) {
    fish->setIsPetBlipExist(needs_.pets.isBlipInTank());
    fish->setIsShownInVirtualTank(facts_.isSandbox());
    if (needs_.monsters.hasMonsters())
        fish->pauseAllStateChangeAndDropCoinTimer();
}

void FishSchool::addBoughtFish(FishGeneralType kind) {
    TankEffects& effects = needs_.effects;
    const bool monsters = needs_.monsters.hasMonsters();
    // Bubbles at the fish a moment later (not at all when it has gone by then).
    auto bubblesLater = [this, &effects](BaseFish* fish, int count, float delay) {
        // The timer holds the fish weakly, so a fish gone before the delay ends is skipped. The
        // effects are held by reference and must outlive the timer.
        Weak<BaseFish> bought(fish);
        // The random key gives each purchase its own timer, so two bought in quick succession both
        // get their bubbles.
        facts_.layer->scheduleOnce(
            [&effects, bought, count](float) {
                if (BaseFish* f = bought.get())
                    effects.showBubblesAt(f->getFishSprite()->getPosition(), count, false);
            },
            delay, LumoCommonTool::getRandomString());
    };
    switch (kind) {
    case FishGeneralTypeGubi:
        addBoughtGuppy();
        return;
    case FishGeneralTypeBreeder: {
        // A kind may have no factory for bought fish, so the function is tested before it is
        // called.
        GubiFish* fish = fishKind(kind).bought ? fishKind(kind).bought() : nullptr;
        if (!fish)
            return;
        addGuppy(fish);
        joinBought(fish);
        Audio::getInstace()->playAddFish();
        needs_.tip.hideTipLabel();
        fish->checkIfNeedShowHungryMarkNow();
        // Setting bit 2 over one random bit gives 2 or 3 bubbles.
        bubblesLater(fish, int(chance().next() & 1) | 2, 0.3f);
        return;
    }
    case FishGeneralTypeCarnivore:
    case FishGeneralTypeBeetleMuncher:
    case FishGeneralTypeUltravore: {
        BaseSpecialFish* fish = SpecialFishCreater::createFromMenuItem(kind);
        if (!fish)
            return;
        addSpecialFish(fish);
        joinBought(fish);
        if (kind == FishGeneralTypeUltravore)
            Audio::getInstace()->playAddBigFishSound();
        else
            Audio::getInstace()->playAddFish();
        if (kind != FishGeneralTypeBeetleMuncher)
            needs_.tip.hideTipLabel();
        // Visiting monsters suppress the bubbles of a carnivore but not those of an ultravore; a
        // beetle muncher gets none here.
        if (kind == FishGeneralTypeCarnivore && !monsters)
            bubblesLater(fish, int(chance().next() % 3 + 3), 0.31f);
        else if (kind == FishGeneralTypeUltravore)
            bubblesLater(fish, int(chance().next() & 3) | 4, 0.3f);
        return;
    }
    case FishGeneralTypeStarCatcher:
    case FishGeneralTypeGuppyCruncher: {
        const Vec2 at(facts_.randomX(100), facts_.visibleSize.height - TOP_MENU_HEIGHT - 38);
        BaseFish* fish;
        if (kind == FishGeneralTypeStarCatcher) {
            StarCatcherFish* catcher = StarCatcherFish::create();
            if (!catcher)
                return;
            // The position is set first, because the move to the bottom starts from it. The
            // cruncher below keeps the same order.
            catcher->setPosition(at);
            addStarCatcher(catcher);
            catcher->moveToTankBottom();
            Audio::getInstace()->playAddFish();
            fish = catcher;
        } else {
            GuppyCruncherFish* cruncher = GuppyCruncherFish::create();
            if (!cruncher)
                return;
            cruncher->setPosition(at);
            addGuppyCruncher(cruncher);
            cruncher->dropToTankBottom();
            fish = cruncher;
        }
        effects.showBubblesAt(at, 5, true);
        joinBought(fish);
        return;
    }
    default:
        return;
    }
}

// Uses the bought breeder's factory but skips the sound, the bubbles and joinBought, so this fish
// is not paused for monsters here.
void FishSchool::addOneBreeder() {
    const FishKind& kind = fishKind(FishGeneralTypeBreeder);
    GubiFish* fish = kind.bought ? kind.bought() : nullptr;
    if (!fish)
        return;
    addGuppy(fish);
    fish->setIsPetBlipExist(needs_.pets.isBlipInTank());
    fish->checkIfNeedShowHungryMarkNow();
}

// ---- Births.

void FishSchool::breederFishBirthSamllGubiFish(BaseFish* breederFish) {
    // A null argument also fails the cast, so this covers no fish, a fish that is not a guppy and
    // one without a sprite.
    auto* breeder = dynamic_cast<GubiFish*>(breederFish);
    if (!breeder || !breeder->getFishSprite())
        return;
    const Rect box = breeder->getFishSprite()->getBoundingBox();
    // The baby appears at the middle of the mother's lower edge: a box from y 260 to 340 puts it
    // at 260. One depth lower, it is drawn behind her.
    const Vec2 point(breeder->getFishSprite()->getPositionX(), box.getMinY());
    const int z = breeder->getLocalZOrder() - 1;
    GubiFish* baby = nullptr;
    // Outside the sandbox there is no birth limit and the birth count is left alone.
    if (!facts_.isSandbox()) {
        baby = GubiFish::createFromBreederFish(point);
        if (!baby)
            return;
        baby->setDelegate(needs_.fishDelegate);
        facts_.layer->addChild(baby, z);
        guppies_.add(baby);
        baby->setIsPetBlipExist(needs_.pets.isBlipInTank());
        baby->checkIfNeedShowHungryMarkNow();
        Audio::getInstace()->playBreederFishBirthBabySound();
        if (needs_.monsters.hasMonsters())
            baby->pauseAllStateChangeAndDropCoinTimer();
        return;
    }
    // The first sandbox baby comes without regard to demand and carries full details such as a
    // hometown and its mother's name. The count is raised before the baby is made, so a failed
    // creation still uses up the first birth.
    if (breeder->getBirthCount() == 0) {
        breeder->setBirthCount(1);
        Audio::getInstace()->playBreederFishBirthBabySound();
        SandboxGuppy setup;
        setup.point = point;
        setup.direction = Direction(chance().next() & 1);
        setup.foodType = FoodTypeSmall;
        setup.category = FishCategoryPlain;
        setup.purchaseDate = LumoCommonTool::getCurrentTime();
        setup.hometown = LumoCommonTool::getARandomFishHometown();
        setup.name = breeder->getFishName() + " JR.";
        setup.needs = {VTFishNeedFoodTypeFlakes};
        setup.bornInTank = true;
        baby = createNotNormalGubiFish(setup);
        if (!baby)
            return;
        // createNotNormalGubiFish has already set the delegate and the marks, so only the layer
        // and the list remain.
        facts_.layer->addChild(baby, z);
        guppies_.add(baby);
        return;
    }
    // Later babies come only while demand is at least the number of live plain guppies. Three fish
    // needing guppies allow a birth with 3 guppies in the tank but not with 4. A refused birth
    // makes no sound and does not raise the count.
    if (countFishesThatNeed(VTFishNeedFoodTypeGuppies) < getNormalCategoryFishCount(FishGeneralTypeGubi))
        return;
    breeder->setBirthCount(breeder->getBirthCount() + 1);
    Audio::getInstace()->playBreederFishBirthBabySound();
    baby = GubiFish::createFromMenuItem(false);
    if (!baby)
        return;
    // The menu factory is given no point, so the baby is moved to the birth point before it joins
    // the layer.
    baby->getFishSprite()->setPosition(point);
    baby->setDelegate(needs_.fishDelegate);
    baby->setIsPetBlipExist(needs_.pets.isBlipInTank());
    baby->checkIfNeedShowHungryMarkNow();
    baby->setIsShownInVirtualTank(true);
    facts_.layer->addChild(baby, z);
    guppies_.add(baby);
}

void FishSchool::addPetBornGuppy(GubiFish* baby, int z) {
    if (!baby)
        return;
    baby->setDelegate(needs_.fishDelegate);
    facts_.layer->addChild(baby, z);
    guppies_.add(baby);
    baby->setIsPetBlipExist(needs_.pets.isBlipInTank());
    baby->checkIfNeedShowHungryMarkNow();
    // The baby was not there when the visit began, so it needs its own pause to match the rest of
    // the school.
    if (needs_.monsters.hasMonsters())
        baby->pauseAllStateChangeAndDropCoinTimer();
}

// Returns a guppy that is neither in the layer nor in the list; the caller must add it to both,
// and must handle null.
GubiFish* FishSchool::createNotNormalGubiFish(const SandboxGuppy& s) {
    // The arguments are positional and many share a type, so a swapped pair would still compile;
    // keep them in the factory's order.
    GubiFish* fish = GubiFish::createFromLocalConfig(s.point, s.direction, s.type, s.status, s.eaten, false,
                                                     false, s.seconds, s.stateTimer, s.needFood, s.foodType,
                                                     s.category, s.mood, s.lastFedDate, s.feedingsToday,
                                                     s.musicCounter, s.coloredType, s.preName, true);
    if (!fish)
        return nullptr;
    fish->setPurchaseDate(s.purchaseDate);
    fish->setGrowthFeedings(s.eatenFoodCount);
    fish->setHometown(s.hometown);
    fish->setFishName(s.name);
    // The setup's `extra` string holds the date of the last growth.
    fish->setLastGrowthDate(s.extra);
    fish->setDelegate(needs_.fishDelegate);
    fish->setIsShownInVirtualTank(true);
    fish->setIsPetBlipExist(needs_.pets.isBlipInTank());
    fish->initFishSpecialProperty(s.properties);
    fish->setPreNameFishType(s.preName);
    // Only these two named fish get a fixed colour setting; other names keep what the factory gave
    // them.
    if (s.preName == VTPreNameRocky)
        fish->setPreNameFishDHDLDSValue(GubiFish::getRockyColoredFishConfig());
    else if (s.preName == VTPreNameSanta)
        fish->setPreNameFishDHDLDSValue(GubiFish::getSantaColoredFishConfig());
    for (VTFishNeedFoodType need : s.needs)
        fish->addFishNeedFoodType(need);
    fish->setColoredGubiFishType(s.coloredType);
    fish->setIsBornInTank(s.bornInTank);
    // Comes last, once the pet mark and the needs are set, so the check sees the finished fish.
    fish->checkIfNeedShowHungryMarkNow();
    return fish;
}
