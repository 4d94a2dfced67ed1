// Sections: each frame, steering, joining, delegate answers, nearest searches, lists and counts, the
// monsters' side, pause.

#include "game/tank/parts/FishSchool.h"

#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/fish/GuppyCruncherFish.h"
#include "game/creatures/fish/StarCatcherFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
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

// A fish's sprite box in the tank (a guppy's node stays at the tank's origin).
Rect boxInTank(BaseFish* fish) {
    // Without a body sprite the box is empty.
    Sprite* body = fish->getFishSprite();
    if (!body)
        return {};
    Rect box = body->getBoundingBox();
    // When the body is a child of the fish, its box is relative to the fish and needs the fish's
    // position added: a box at (10, 5) in a fish at (100, 200) lies at (110, 205). When the fish
    // is its own sprite, the box is already in tank coordinates and adding would count the
    // position twice.
    if (body != fish)
        box.origin = box.origin + fish->getPosition();
    return box;
}

// A plain fish the monsters may hunt and eat.
bool isHuntable(GubiFish* fish) {
    // A guppy held by the pet is out of the monsters' reach, as are store fish and fish not yet in
    // the tank.
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank() &&
           !fish->getIsSuckByPetWadsworth();
}

// A fish of another family the monsters may hunt and eat: plain, in the tank, alive and not eaten.
bool isHuntableOther(BaseSpecialFish* fish) {
    // There is one overload for each family because the families name their removal flag
    // differently.
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank() &&
           !fish->getIsFishDeadAndCanRemove();
}
bool isHuntableOther(StarCatcherFish* fish) {
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank() &&
           !fish->getIsDiedAndCanRemove();
}
bool isHuntableOther(GuppyCruncherFish* fish) {
    return fish->getFishStatus() != FishStatusDead && !fish->isStoreFish() && fish->getIsInTank() &&
           !fish->getIsDiedAndCanRemove();
}

// An area without width or height means no limit, so each point counts as inside.
bool inArea(const Rect& area, Vec2 p) {
    return area.size.width <= 0 || area.size.height <= 0 || area.containsPoint(p);
}

} // namespace

FishSchool::FishSchool(const TankFacts& facts, Needs needs) : facts_(facts), needs_(needs) {}

// ---- Each frame.

void FishSchool::releaseInterruptedMeals() {
    // Settles meals that were cut off halfway. A meal already hidden counts as swallowed and is
    // finished without blood; a visible one is let go again. The walk is over a copy of the list
    // because finishing a meal changes other fish and food.
    for (GubiFish* fish : std::vector<GubiFish*>(guppies_.items())) {
        VTFishNeedFoodType need = VTFishNeedFoodTypeFlakes;
        Node* meal = fish->takeInterruptedMeal(need);
        if (!meal)
            continue;
        if (!meal->isVisible())
            gubiFishEatTheCorrectFood(meal, need, false);
        else if (auto* food = dynamic_cast<BaseFoodSprite*>(meal)) {
            if (food->getFoodType() != FoodTypeBlueDrug) // a drug's own flag says whether it went off
                food->isExploding = false;
        } else if (auto* prey = dynamic_cast<BaseFish*>(meal)) {
            // While the flag is set, the nearest searches pass this fish over; clearing it makes
            // it prey again.
            prey->setIsTaken(false);
        }
    }
}

// Takes out the fish marked for removal. This is where eaten guppies leave their list: the eating
// code just marks them, so that a loop over the list isn't disturbed.
void FishSchool::sweep() {
    auto release = [this](auto& list, auto removable) {
        // Weapons let go of the fish before the list does; the other way round, a weapon could
        // still aim at a fish that is gone. Both passes use the same test, so they agree on which
        // fish leave.
        for (auto* fish : list)
            if (removable(fish))
                needs_.weapons.dropWeaponsAimedAt(fish);
        list.sweep(removable);
    };
    release(guppies_, [](GubiFish* fish) { return fish->getIsFishDeadAndCanRemove(); });
    release(specials_, [](BaseSpecialFish* fish) { return fish->getIsFishDeadAndCanRemove(); });
    release(starCatchers_, [](StarCatcherFish* fish) { return fish->getIsDiedAndCanRemove(); });
    release(crunchers_, [](GuppyCruncherFish* fish) { return fish->getIsDiedAndCanRemove(); });
}

void FishSchool::steerGuppies(float dt) {
    // A copy, so that a change to the list while a fish is steered and eats doesn't upset the
    // loop.
    const std::vector<GubiFish*> fishes = guppies_.items();
    // Whether a storm pet leads is asked once a frame.
    const bool gumbo = needs_.pets.isPetGumboAvailable();
    for (GubiFish* fish : fishes)
        steerGuppy(fish, dt, gumbo);
}

// ---- Steering.

Node* FishSchool::findGubiFishTarget(GubiFish* fish, Vec2 from, VTFishNeedFoodType& need) const {
    // In a play tank guppies look for the nearest food alone. In the sandbox each of the fish's
    // needs is searched and the nearest find wins.
    if (!facts_.isSandbox()) {
        need = VTFishNeedFoodTypeFlakes;
        return needs_.food.nearestFoodForGuppy(from);
    }
    Node* best = nullptr;
    float bestDistance = 0;
    for (VTFishNeedFoodType type : fish->getNeedFoodTypeVec()) {
        // A fish that feeds on guppies may find itself as the nearest one, so that answer is
        // dropped.
        Node* found = nearestTargetOfNeed(type, from, true);
        if (!found || found == fish)
            continue;
        // need is written together with best, so it always names the kind of meal returned. On
        // equal distances the earlier need stays.
        float d = from.distance(targetPoint(found, type));
        if (!best || d < bestDistance) {
            best = found;
            bestDistance = d;
            need = type;
        }
    }
    return best;
}

// True means that the fish has been moved for this frame, and steerGuppy then leaves it alone,
// feeding included. False lets the normal steering go on.
bool FishSchool::followPetGumbo(GubiFish* fish) {
    if (fish->isStoreFish())
        return false;
    const FishGeneralType kind = fish->getFishGeneralType();
    if (kind != FishGeneralTypeGubi && kind != FishGeneralTypeBreeder)
        return false;
    const std::vector<MonsterBaseSprite*>& monsters = needs_.monsters.monsterList();
    // Without a monster there is nothing to lead the fish away from, so its light goes out. The
    // test for an empty list also protects the division by its size below.
    if (!needs_.monsters.hasMonsters() || monsters.empty()) {
        fish->setIsPetGumboLightingOn(false);
        return false;
    }
    if (!fish->prepareToFollowPetGumbo())
        return false;
    // The remainder picks an index within the list: with 3 monsters, a draw of 7 picks index 1.
    MonsterBaseSprite* monster = monsters[chance().next() % monsters.size()];
    const Vec2 gumbo = needs_.pets.leadPetGumboAwayFrom(monster->getPosition());
    // Each draw in a statement of its own, in this order.
    const float a = randomUnit();
    const float b = randomUnit() * 2 - 1;
    const float c = randomUnit();
    const float d = randomUnit() * 2 - 1;
    // Scatters the followers around the pet so that they don't share one point. With a = 0.5 and b
    // = 0.4 the fish is set 0.5 * 5 * 0.4 = 1 to the right.
    fish->moveTo(gumbo + Vec2(a * 5 * b, c * 5 * d));
    return true;
}

// For steering a single fish; steerGuppies asks about the pet once and passes the answer to the
// other overload.
void FishSchool::steerGuppy(GubiFish* fish, float dt) {
    steerGuppy(fish, dt, needs_.pets.isPetGumboAvailable());
}

// Moves one guppy for one frame: after the pet if it leads, otherwise a step towards food,
// otherwise to a free goal. The pet is tried before the Rhubarb test, so a fish that follows it
// never gets that far.
void FishSchool::steerGuppy(GubiFish* fish, float dt, bool gumbo) {
    if (!fish || (gumbo && followPetGumbo(fish)) || fish->getIsDrivedByPetRhubarb())
        return;
    Sprite* body = fish->getFishSprite();
    if (!body)
        return;
    const Vec2 position = body->getPosition();

    // Staying at kNoPoint means that no step towards food was made, and the free movement below
    // takes over.
    Vec2 step = kNoPoint;
    Node* target = nullptr;
    VTFishNeedFoodType need = VTFishNeedFoodTypeFlakes;
    // While a Gus monster is there, hungry fish don't look for food.
    if (fish->getIsNeedFood() && !needs_.monsters.isGusMonsterExist())
        target = findGubiFishTarget(fish, position, need);

    // The fish may refuse to break off its free movement. It then gets a free goal although a
    // target was found.
    if (target && fish->stopCurrentMoveFreedomAction()) {
        fish->setIsChasing(true);
        // The random part keeps fish from chasing in step. With a base speed of 60 and draws of
        // 0.5 the speed is 70; a speedy fish gets 70 * 2.8 + 10 = 206.
        float speed = fish->getMoveToFoodStepByStepSpeed() + 20 * randomUnit();
        if (fish->isFishHasSpecialPropertyOfSpeedy())
            speed = speed * 2.8f + 20 * randomUnit();
        const Vec2 to = targetPoint(target, need);
        const float angle = std::atan2(to.y - position.y, to.x - position.x);
        // The heading is in degrees while angle is in radians. Adding a limited turn, not the
        // target's direction itself, makes the fish swing round gradually.
        const float heading =
            fish->getHeading() + TankFacts::adjustEachStepDegree(angle, fish->getHeading(), 6);
        fish->setHeading(heading);
        const float h = heading * float(M_PI) / 180.0f;
        // Headings grow clockwise while y grows upwards, hence the minus sign: at heading 90 the
        // fish swims straight down, and with speed 100 and dt 0.02 it sinks by 2. Multiplying by
        // dt keeps the speed the same at different frame rates.
        step = position + Vec2(std::cos(h) * speed * dt, -std::sin(h) * speed * dt);
    }

    if (step == kNoPoint) {
        // Asked before the flag is cleared below, so that this runs just once, on the frame in
        // which a chase ends.
        if (fish->getIsChasing())
            fish->cancelDelayDownAndRestartAfterFewSeconds();
        fish->setIsChasing(false);
        fish->setIsFreeMoveEnded(false);
        // Each draw in a statement of its own: y is drawn before x.
        Vec2 goal;
        const float top = facts_.waterTop();
        // A fish not yet in the tank heads for a strip just under the surface. For the others, two
        // draws in three give a goal 50 to 129 below the surface, and the third one a goal from
        // the whole area that randomPosition covers.
        if (!fish->getIsInTank()) {
            goal.y = top - 15 * randomUnit();
            goal.x = facts_.randomX(120);
        } else if (chance().next() % 3 != 0) {
            goal.y = top - 50 - float(chance().next() % 80);
            goal.x = facts_.randomX(90);
        } else {
            goal = facts_.randomPosition(90, 110);
        }
        fish->moveTo(goal);
    } else {
        fish->moveTo(step);
    }
    // Runs after the move and also for a fish that wanders, so target may be null here.
    fish->checkFishAndFoodRegionAndEatIfCan(target, need);
}

// ---- Joining.

void FishSchool::addGuppy(GubiFish* fish) {
    // The delegate is set before the fish joins the layer and the list. A fish that already has a
    // parent isn't added to the layer again.
    fish->setDelegate(needs_.fishDelegate);
    if (!fish->getParent())
        facts_.layer->addChild(fish, Middle_Z_Order);
    guppies_.add(fish);
}

// A purchase on the bar: the fish joins, then come the sound, the hidden tip and, without
// monsters, the bubbles.
void FishSchool::addBoughtGuppy() {
    GubiFish* fish = fishKind(FishGeneralTypeGubi).bought();
    if (!fish)
        return;
    fish->setDelegate(needs_.fishDelegate);
    fish->setIsPetBlipExist(needs_.pets.isBlipInTank());
    fish->setIsShownInVirtualTank(facts_.isSandbox());
    facts_.layer->addChild(fish, Middle_Z_Order);
    guppies_.add(fish);
    Audio::getInstace()->playAddFish();
    needs_.tip.hideTipLabel();
    fish->checkIfNeedShowHungryMarkNow();
    // Bought during a monster attack, the fish starts with its timers stopped, like those that
    // stopAllFishesChangeStateAndDropCoinTimer has paused, and makes no bubbles.
    if (needs_.monsters.hasMonsters()) {
        fish->pauseAllStateChangeAndDropCoinTimer();
        return;
    }
    // The lowest random bit joined with 2 gives 2 or 3 bubbles.
    int count = int(Random::instance().next() & 1) | 2;
    // The fish may be gone before the 0.3 seconds are over; the weak reference then gives null and
    // no bubbles are shown. A random key gives each purchase a timer of its own, so quick
    // purchases don't share one.
    Weak<GubiFish> bought(fish);
    TankEffects& effects = needs_.effects;
    facts_.layer->scheduleOnce(
        [&effects, bought, count](float) {
            if (GubiFish* f = bought.get())
                effects.showBubblesAt(f->getFishSprite()->getPosition(), count, false);
        },
        0.3f, LumoCommonTool::getRandomString());
}

// Joins the fish without the sound, tip and bubbles of a purchase. If one can't be made the loop
// goes on, so fewer than two may arrive.
void FishSchool::addTwoSmallGuppies() {
    for (int i = 0; i < 2; ++i) {
        GubiFish* fish = fishKind(FishGeneralTypeGubi).bought();
        if (!fish)
            continue;
        addGuppy(fish);
        fish->setIsPetBlipExist(needs_.pets.isBlipInTank());
        fish->checkIfNeedShowHungryMarkNow();
    }
}

// ---- Delegate answers.

void FishSchool::gubiFishEatTheCorrectFood(Node* target, VTFishNeedFoodType type, bool showBloodEffect) {
    // Carries out a meal according to the need it satisfies. A target of another class than the
    // need expects fails its cast and nothing happens. showBloodEffect is false when
    // releaseInterruptedMeals finishes a meal late.
    if (!target)
        return;
    switch (type) {
    case VTFishNeedFoodTypeFlakes:
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            needs_.food.foodEaten(food);
        break;
    case VTFishNeedFoodTypeGuppies:
        if (auto* prey = dynamic_cast<GubiFish*>(target)) {
            // The prey is stopped, hidden and marked, but stays in guppies_ until sweep. This may
            // run while that list is being walked.
            prey->setFishState(FishStatusDead);
            prey->myPause();
            prey->setVisible(false);
            prey->setIsFishDeadAndCanRemove(true);
            if (showBloodEffect && prey->getFishSprite())
                needs_.effects.showBlood(prey->getFishSprite()->getPosition());
        }
        break;
    case VTFishNeedFoodTypeCarnivores:
    case VTFishNeedFoodTypeUltravores:
        if (auto* prey = dynamic_cast<BaseSpecialFish*>(target))
            killPrey(prey, showBloodEffect ? 3 : 0);
        break;
    case VTFishNeedFoodTypeIceCream:
    case VTFishNeedFoodTypeChicken:
    case VTFishNeedFoodTypePizza:
        // These foods are just marked for removal; foodEaten is called for flakes alone.
        if (auto* food = dynamic_cast<BaseFoodSprite*>(target))
            food->isCanRemove = true;
        break;
    default:
        break;
    }
}

// The drug goes off in the fish that ate it. It is still read after foodEaten, so that call must
// not destroy it.
void FishSchool::smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) {
    if (!drug)
        return;
    drug->stopAllActions();
    drug->isCanRemove = true;
    needs_.food.foodEaten(drug);
    needs_.effects.startBombExplosionAnimateAt(drug->getPosition());
}

// Kills the plain guppies and leaves something valuable for each. In a play tank the first one is
// spared: of three, two turn into diamonds. In the sandbox all three die and leave shells.
void FishSchool::petAmpDischargeToTank() {
    bool spare = !facts_.isSandbox();
    std::vector<GubiFish*> list = guppies_.items(); // a kill never shrinks the list; walk a copy all the same
    for (GubiFish* fish : list) {
        if (fish->getFishStatus() == FishStatusDead || fish->getIsFishDeadAndCanRemove() ||
            fish->getIsSuckByPetWadsworth() || fish->getFishCategory() != FishCategoryNotFromStore ||
            fish->getFishGeneralType() != FishGeneralTypeGubi)
            continue;
        // Tested after the filter above, so that a breeder, a store fish or a dead guppy doesn't
        // use up the one pardon.
        if (spare) {
            spare = false;
            continue;
        }
        fish->setDeadAndDropAnimated();
        Vec2 at = fish->getFishSprite()->getPosition();
        if (facts_.isSandbox())
            needs_.mint.createShell(ShellTypeBlueConch, at, false, true, false);
        else
            needs_.mint.createCoin(CoinTypeDiamond, at, false, false, false, true, true);
    }
}

// ---- Nearest searches.

GubiFish* FishSchool::getNearestNormalSmallGubiFish(Vec2 point) const {
    // Null when no small guppy qualifies; of two equally near, the one earlier in the list wins.
    // Fish that are taken are passed over, since another eater already has them.
    GubiFish* best = nullptr;
    float bestDistance = 0;
    for (GubiFish* fish : guppies_) {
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

// Like the search above, but for guppies of any growth stage, and it also leaves out those marked
// for removal.
GubiFish* FishSchool::getNearestGubiFishFrom(Vec2 point) const {
    GubiFish* best = nullptr;
    float bestDistance = 0;
    for (GubiFish* fish : guppies_) {
        if (!fish || fish->getFishGeneralType() != FishGeneralTypeGubi ||
            fish->getFishStatus() == FishStatusDead || fish->getIsSuckByPetWadsworth() ||
            fish->getIsTaken() || fish->getIsFishDeadAndCanRemove() || !fish->getIsInTank() ||
            fish->isStoreFish() || !fish->getFishSprite())
            continue;
        float d = point.distance(fish->getFishSprite()->getPosition());
        if (!best || d < bestDistance) {
            best = fish;
            bestDistance = d;
        }
    }
    return best;
}

// ---- Lists and counts.

std::vector<BaseFish*> FishSchool::getAllFishesVector() const {
    // Includes dead fish and those marked for removal. The order is guppies, special fish, star
    // catchers, crunchers.
    std::vector<BaseFish*> all(guppies_.begin(), guppies_.end());
    all.insert(all.end(), specials_.begin(), specials_.end());
    all.insert(all.end(), starCatchers_.begin(), starCatchers_.end());
    all.insert(all.end(), crunchers_.begin(), crunchers_.end());
    return all;
}

std::vector<BaseFish*> FishSchool::getAllLiveFishesVector() const {
    std::vector<BaseFish*> live;
    for (BaseFish* fish : getAllFishesVector())
        if (fish->getFishStatus() != FishStatusDead)
            live.push_back(fish);
    return live;
}

// The flag goes first because the check that follows redraws the mark; in the other order it would
// still see the old value.
void FishSchool::setHungryMarksShown(bool shown) {
    for (BaseFish* fish : getAllLiveFishesVector()) {
        fish->setIsPetBlipExist(shown);
        fish->checkIfNeedShowHungryMarkNow();
    }
}

// Fish that are dead but not yet due for removal. An eaten guppy is marked for removal at once and
// so never appears here.
std::vector<BaseFish*> FishSchool::getAllDeadFishesVector() const {
    std::vector<BaseFish*> dead;
    // The removal test is passed in because the families name their flag differently.
    auto gather = [&dead](const auto& list, auto removable) {
        for (auto* fish : list)
            if (fish->getFishStatus() == FishStatusDead && !removable(fish))
                dead.push_back(fish);
    };
    gather(guppies_, [](GubiFish* f) { return f->getIsFishDeadAndCanRemove(); });
    gather(specials_, [](BaseSpecialFish* f) { return f->getIsFishDeadAndCanRemove(); });
    gather(starCatchers_, [](StarCatcherFish* f) { return f->getIsDiedAndCanRemove(); });
    gather(crunchers_, [](GuppyCruncherFish* f) { return f->getIsDiedAndCanRemove(); });
    return dead;
}

// The pet holds guppies alone, so just that list is tested for it. Star catchers come before
// special fish here, unlike in getAllFishesVector.
std::vector<BaseFish*> FishSchool::getAllLivedAndNotSuckByPetFishesVector() const {
    std::vector<BaseFish*> fishes;
    for (GubiFish* fish : guppies_)
        if (fish->getFishStatus() != FishStatusDead && !fish->getIsSuckByPetWadsworth())
            fishes.push_back(fish);
    auto live = [&fishes](const auto& list) {
        for (auto* fish : list)
            if (fish->getFishStatus() != FishStatusDead)
                fishes.push_back(fish);
    };
    live(starCatchers_);
    live(specials_);
    live(crunchers_);
    return fishes;
}

int FishSchool::getNormalCategoryFishCount(FishGeneralType kind) const {
    int count = 0;
    // Breeders share this list, so the kind is compared too; store fish don't count. Kinds outside
    // these two branches give 0.
    if (kind == FishGeneralTypeGubi) {
        for (GubiFish* fish : guppies_)
            if (!fish->isStoreFish() && fish->getFishStatus() != FishStatusDead &&
                fish->getFishGeneralType() == FishGeneralTypeGubi)
                ++count;
    } else if (kind == FishGeneralTypeCarnivore || kind == FishGeneralTypeBeetleMuncher ||
               kind == FishGeneralTypeUltravore) {
        for (BaseSpecialFish* fish : specials_)
            if (!fish->isStoreFish() && fish->getFishStatus() != FishStatusDead &&
                fish->getFishGeneralType() == kind)
                ++count;
    }
    return count;
}

// A fish may change its drawing order only while it overlaps nothing, since otherwise it would
// visibly jump in front of or behind its neighbour. Other fish, living monsters and shown pets are
// tested in turn.
bool FishSchool::isFishCanChangeZOrder(BaseFish* fish) const {
    if (!fish)
        return false;
    const Rect box = boxInTank(fish);
    for (BaseFish* other : getAllLivedAndNotSuckByPetFishesVector()) {
        // The fish always overlaps itself, so it has to be left out.
        if (other == fish || other->getIsTaken())
            continue;
        if (box.intersectsRect(boxInTank(other)))
            return false;
    }
    for (const MonsterBaseSprite* monster : needs_.monsters.monsterList())
        if (monster && !monster->getIsDead() && box.intersectsRect(monster->getBoundingBox()))
            return false;
    for (const Rect& pet : needs_.pets.getShownPetBoxes())
        if (box.intersectsRect(pet))
            return false;
    return true;
}

// Two fish that overlap rule each other out, so neither is returned. Each fish is compared with
// the others, so the cost grows with the square of their number.
std::vector<Node*> FishSchool::getFishesThatCanChangeZOrder() const {
    std::vector<Node*> fishes;
    for (BaseFish* fish : getAllLivedAndNotSuckByPetFishesVector())
        if (isFishCanChangeZOrder(fish))
            fishes.push_back(fish);
    return fishes;
}

// Gives the position in the fish's own list, or -1 if it isn't there. The number holds only as
// long as that list keeps its order; a sweep or a clear can make it stale.
int FishSchool::getFishIndexFromOwedVector(BaseFish* fish) const {
    if (!fish)
        return -1;
    auto indexIn = [fish](const auto& list) {
        // Both sides are compared as BaseFish, because the lists hold different classes.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (static_cast<BaseFish*>(list[i]) == fish)
                return int(i);
        return -1;
    };
    switch (fishKind(fish->getFishGeneralType()).list) {
    case FishListGuppies:
        return indexIn(guppies_);
    case FishListSpecialFish:
        return indexIn(specials_);
    case FishListStarCatchers:
        return indexIn(starCatchers_);
    case FishListGuppyCrunchers:
        return indexIn(crunchers_);
    default:
        return -1;
    }
}

BaseFish* FishSchool::getFishFromOwedVectorBy(int fishGeneralType, int index) const {
    // Turns away the -1 that getFishIndexFromOwedVector gives for a fish not found, before the
    // conversion makes it a huge unsigned number.
    if (index < 0)
        return nullptr;
    std::size_t i = std::size_t(index);
    switch (fishKind(fishGeneralType).list) {
    case FishListGuppies: {
        if (i >= guppies_.size())
            return nullptr;
        BaseFish* fish = guppies_[i];
        // Only the kind that was saved: a guppy index must not find a breeder.
        return fish->getFishGeneralType() == fishGeneralType ? fish : nullptr;
    }
    case FishListSpecialFish:
        return i < specials_.size() ? specials_[i] : nullptr;
    case FishListStarCatchers:
        return i < starCatchers_.size() ? starCatchers_[i] : nullptr;
    case FishListGuppyCrunchers:
        return i < crunchers_.size() ? crunchers_[i] : nullptr;
    default:
        return nullptr;
    }
}

// ---- The monsters' side.

Vec2 FishSchool::nearestHuntablePoint(Vec2 from, Rect area) const {
    // Each kind is searched alone (the first of equals wins); a later kind's nearest replaces the best so
    // far unless it is farther, so between kinds a tie goes to the later one.
    Vec2 best = kNoPoint;
    // Example: a guppy at distance 50 is the best so far, then a special fish also at 50 replaces
    // it, and a star catcher at 60 changes nothing.
    Vec2 kindBest = kNoPoint;
    float kindDistance = 0;
    auto consider = [&](Vec2 p) {
        if (!inArea(area, p))
            return;
        float d = p.distance(from);
        if (kindBest == kNoPoint || d < kindDistance)
            kindBest = p, kindDistance = d;
    };
    // Closes one family's search. It must follow each of the loops, or the next family would
    // compete with the previous one's find by the rule for equals within a kind.
    auto endKind = [&] {
        if (kindBest != kNoPoint && (best == kNoPoint || kindDistance <= best.distance(from)))
            best = kindBest;
        kindBest = kNoPoint;
    };
    // A guppy's place is that of its sprite, since its node stays at the tank's origin; the other
    // families are measured by their own position.
    for (GubiFish* fish : guppies_)
        if (isHuntable(fish) && fish->getFishSprite())
            consider(fish->getFishSprite()->getPosition());
    endKind();
    for (BaseSpecialFish* fish : specials_)
        if (isHuntableOther(fish))
            consider(fish->getPosition());
    endKind();
    for (StarCatcherFish* fish : starCatchers_)
        if (isHuntableOther(fish))
            consider(fish->getPosition());
    endKind();
    for (GuppyCruncherFish* fish : crunchers_)
        if (isHuntableOther(fish))
            consider(fish->getPosition());
    endKind();
    return best;
}

// One fish at most for each call: the other families are tried only when no guppy was eaten.
bool FishSchool::fishEatenByMonsterAtRegion(Rect region, MonsterBaseSprite* monster) {
    return guppyEatenAtRegion(region, monster) || otherFishEatenAtRegion(region, monster);
}

// Eats the first huntable guppy in list order that touches the region, not the nearest. monster
// must not be null.
bool FishSchool::guppyEatenAtRegion(Rect region, MonsterBaseSprite* monster) {
    for (GubiFish* fish : guppies_) {
        if (!isHuntable(fish) || !fish->getFishSprite() ||
            !fish->getFishSprite()->getBoundingBox().intersectsRect(region))
            continue;
        fish->setFishState(FishStatusDead);
        fish->myPause();
        // The fish is marked, not taken out, and sweep removes it later, so its sprite can still
        // be used for the blood below.
        fish->setIsFishDeadAndCanRemove(true);
        needs_.effects.showBlood(fish->getFishSprite()->getPosition());
        Audio::getInstace()->playMiddleEatSound();
        // The meal depends on the kind and, for guppies, on the growth stage. A monster that needs
        // no eating animation isn't fed, but the guppy is dead all the same.
        if (monster->isNeedAnimateEatFish())
            monster->eatFish(fishKind(fish->getFishGeneralType()).monsterMealOf(fish->getFishType()));
        return true;
    }
    return false;
}

// A guppy held by the pet keeps its lighting flag as it is.
void FishSchool::endPetGumboLighting() {
    for (GubiFish* fish : guppies_)
        if (!fish->getIsSuckByPetWadsworth())
            fish->setIsPetGumboLightingOn(false);
}

// ---- Pause, timers, restart.

void FishSchool::stopAllFishesChangeStateAndDropCoinTimer() {
    // Stops the timers of living fish; the fish themselves keep swimming. pauseAll is the one that
    // halts them.
    for (BaseFish* fish : getAllLiveFishesVector())
        fish->pauseAllStateChangeAndDropCoinTimer();
}

void FishSchool::resumeAllFishesChangeStateAndDropCoinTimer() {
    for (BaseFish* fish : getAllLiveFishesVector())
        fish->resumeAllStateChangeAndDropCoinTimer();
}

// Guppies and special fish are halted through myPause, the other two families through pause.
// resumeAll has to use the matching calls.
void FishSchool::pauseAll() {
    for (GubiFish* fish : guppies_)
        fish->myPause();
    for (BaseSpecialFish* fish : specials_)
        fish->myPause();
    for (StarCatcherFish* fish : starCatchers_)
        fish->pause();
    for (GuppyCruncherFish* fish : crunchers_)
        fish->pause();
}

void FishSchool::resumeAll() {
    for (GubiFish* fish : guppies_) {
        // Must be asked for each guppy: a plain myResume would set a fish moving that the pet
        // still holds.
        if (fish->getIsSuckByPetWadsworth())
            fish->myPause(); // stays inside the pet's mouth
        else
            fish->myResume();
    }
    for (BaseSpecialFish* fish : specials_)
        fish->myResume();
    for (StarCatcherFish* fish : starCatchers_)
        fish->resume();
    for (GuppyCruncherFish* fish : crunchers_)
        fish->resume();
}

void FishSchool::clear() {
    guppies_.clear();
    clearOtherFamilies();
}

// Leaves the guppies alone, so it can be paired with emptyGuppiesForRestart.
void FishSchool::clearOtherFamilies() {
    specials_.clear();
    starCatchers_.clear();
    crunchers_.clear();
}

void FishSchool::emptyGuppiesForRestart() {
    // Hiding and pausing come first, because after clear the school can no longer reach these
    // fish.
    for (GubiFish* fish : guppies_) {
        fish->setVisible(false);
        fish->myPause();
    }
    guppies_.clear();
}
