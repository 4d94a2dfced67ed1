// TankPets: the pets that feed the fish, work the floor and guard the fish. Their steering, the
// hiding pet's timer, the storm pet the guppies follow, the sonar pet's marks and bars, and the tank's
// answers to their pellets, songs, births, throws, drives and revivals.

#include "game/tank/parts/TankPets.h"

#include "game/creatures/fish/BaseFish.h"
#include "game/creatures/fish/BaseSpecialFish.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/pets/Angie.h"
#include "game/creatures/pets/Gumbo.h"
#include "game/creatures/pets/Nimbus.h"
#include "game/creatures/pets/Rhubarb.h"
#include "game/creatures/pets/Wadsworth.h"
#include "game/creatures/pets/Zorf.h"
#include "game/foundation/Audio.h"
#include "game/foundation/DeviceLayout.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/FoodManager.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;
using records::PetKind;

namespace {

// Stands for "no target". The steering steps compare against it exactly, so a search has to return
// this very value, untouched, when it finds nothing.
constexpr Vec2 kNowhere{-1000, -1000};
// What the up-throwing pet reaches: shown things no higher than these.
constexpr int kNimbusMinOpacity = 200;
// Also the height limit for shells in the sandbox. Pellets are reached higher up than coins: at y
// 200 a pellet is a target and a coin is not.
constexpr float kNimbusFoodTop = 242;
constexpr float kNimbusCoinTop = 142;
// A dead fish fainter than this is no target for the reviver.
constexpr int kAngieMinOpacity = 70;
// How far the storm pet's flight goals stay from the sides of the visible area, and from the menu
// strip at the top.
constexpr float kGumboEdge = 60;
// Shared by the hiding pet while its mouth is open and by the storm pets while they are led away
// from a monster.
constexpr int kHidingZ = 5 * Middle_Z_Order;

// Index of a kind in picked_ and made_. Both arrays are ordered by the enum, which is what lets
// the code below cast a slot's pet straight to its class.
size_t at(PetKind kind) {
    return static_cast<size_t>(kind);
}

// Scales a 32-bit draw to the range 0 to 1, with both ends possible.
float unitRandom() {
    return static_cast<float>(Random::instance().next()) / 4294967295.0f;
}

// A floor step toward the target's x: (dx / d) x the pace, along the floor. Distance 0: no step.
Vec2 floorStep(Vec2 from, Vec2 to, float pace) {
    float d = from.distance(to);
    // Keeps the division below from running with a zero distance.
    if (d == 0)
        return from;
    // The pace is shared out over the whole distance, height included, but only the x part is
    // walked. From (100, 50) to (400, 450) the distance is 500 and dx is 300, so a pace of 3.5
    // gives a step of 2.1. A target straight above gives no step at all.
    return {from.x + (to.x - from.x) / d * pace, from.y};
}

// Adds 0.00 to 0.19 in steps of 0.01, drawn anew at each call: a base of 3.50 gives 3.50 to 3.69.
// The pace is per call and is not scaled by the frame time.
float paceOf(float base) {
    return base + static_cast<float>(Random::instance().next() % 20) / 100;
}

// The first candidate sets the best; a later one only when strictly nearer.
struct Nearest {
    Vec2 from;
    // Negative means that nothing has been offered yet, since no distance is below zero. Until the
    // first offer the point stays kNowhere, which is how the searches report an empty result.
    float best = -1;
    Vec2 point = kNowhere;
    void offer(Vec2 p) {
        float d = from.distance(p);
        if (best < 0 || d < best) {
            best = d;
            point = p;
        }
    }
};

// A fish's sprite position in the space of the layer the pets live in.
Vec2 fishPoint(BaseFish* fish, const Node* layer) {
    // The sprite can sit in a holder of its own, so the fish's own position need not be where it
    // is seen. Without a sprite the fish's position is the fallback.
    Sprite* body = fish->getFishSprite();
    if (!body)
        return fish->getPosition();
    // A sprite placed directly in the layer is already in the right space. For any other parent
    // the point goes through world space, or distances to the pets would mix two coordinate
    // systems.
    Node* holder = body->getParent();
    if (!holder || holder == layer || !layer)
        return body->getPosition();
    return layer->convertToNodeSpace(holder->convertToWorldSpace(body->getPosition()));
}

// The fish's own sprite turns or eats.
bool isBusy(const BaseFish* fish) {
    return fish->getActionState() == BaseFish::kActionTurning ||
           fish->getActionState() == BaseFish::kActionEating;
}

// A plain small or medium guppy the hiding pet may take.
bool isHideable(GubiFish* guppy) {
    // Used both to decide whether the mouth opens and to choose who is called in, so the two
    // cannot disagree. A guppy already held does not count, which lets the number fall to zero
    // once all are inside.
    return guppy->getFishGeneralType() == FishGeneralTypeGubi && !guppy->isStoreFish() &&
           !guppy->getIsSuckByPetWadsworth() && guppy->getFishStatus() != FishStatusDead &&
           !guppy->getIsFishDeadAndCanRemove() &&
           (guppy->getFishType() == GubiFishTypeSmall || guppy->getFishType() == GubiFishTypeMedium);
}

// What the up-throwing pet throws of the food: the pellets (a falling blue drug would stop falling and
// never explode).
bool isThrowablePellet(const BaseFoodSprite* food) {
    // The range test relies on the pellet types standing together in the enum, from small to
    // largest. A type added between those two would become throwable.
    FoodType type = food->getFoodType();
    return type >= FoodTypeSmall && type <= FoodTypeLargest && !food->isCanRemove &&
           !food->isThrownUpByNimbus && !food->isExploding;
}

// Of the special fish, just these two kinds are driven. The target search uses the same test, so
// the floor pet does not chase a kind it would not drive.
bool isDrivenSpecial(BaseSpecialFish* fish) {
    FishGeneralType kind = fish->getFishGeneralType();
    return kind == FishGeneralTypeCarnivore || kind == FishGeneralTypeUltravore;
}

} // namespace

// ---- Callbacks.

void TankPets::petZorfSplitMiddleFoodAt(BasePet* pet, Vec2 point) {
    // The callback hands over a plain pet. A null or a pet of another kind ends here without a
    // pellet.
    auto* zorf = dynamic_cast<Zorf*>(pet);
    FoodManager* food = host_.petFoodManager();
    if (!zorf || !food)
        return;
    food->addFood(point, FoodTypeMedium, false, true, zorf->getDirection());
}

void TankPets::petMerylSinging(BasePet* meryl) {
    if (!meryl)
        return;
    // The sound and the note come with every song, even when no guppy is there to drop anything.
    Audio::getInstace()->playPetMerylSingSound();
    host_.petShowMusicNoteAt(meryl->getPosition() + Vec2{0, meryl->getContentSize().height / 2});
    bool sandbox = inSandbox();
    // A copy: the drops may add to the tank.
    std::vector<GubiFish*> guppies = host_.petGuppies();
    for (GubiFish* guppy : guppies) {
        // The list can hold guppies of other general types. They drop nothing, and neither do
        // those in the hiding pet's mouth.
        if (guppy->getFishGeneralType() != FishGeneralTypeGubi || guppy->getIsSuckByPetWadsworth())
            continue;
        if (sandbox)
            guppy->dropShellsIfCanBecauseOfPetMerylSinging();
        else
            guppy->dropCoinsBecauseOfPetMerylSinging();
    }
}

void TankPets::petPregoChildBirthAt(BasePet* prego, Vec2 point) {
    // The sandbox stops births, without a sound, once plain guppies outnumber the fish that need
    // guppies as food. With 3 such fish, a birth goes ahead at 3 guppies and is refused at 4.
    // Other tanks have no limit here.
    if (inSandbox() && host_.petCountOfNeed(VTFishNeedFoodTypeGuppies) < host_.petPlainGuppyCount())
        return;
    Audio::getInstace()->playPregoBirthSound();
    GubiFish* guppy = GubiFish::createFromPetPrego(point);
    if (!guppy)
        return;
    // One below the mother, so the newborn is drawn behind her. Without a mother it goes one below
    // the middle order.
    host_.petAddBornGuppy(guppy, (prego ? prego->getLocalZOrder() : Middle_Z_Order) - 1);
}

void TankPets::petNimbusThrughUpCoinsOrFoodAt(Rect column) {
    if (inSandbox()) {
        // Walks a copy, so a throw that changes the host's list cannot upset the loop. The food
        // and coin loops below do the same.
        std::vector<Shell*> shells = host_.petShells();
        for (Shell* shell : shells)
            if (!shell->getIsCanRemove() && !shell->getIsThrownUpByNimbus() && !shell->getDidCollected() &&
                shell->getBoundingBox().intersectsRect(column))
                shell->startThroughUpByPetNimbusAnimated();
        // In the sandbox only shells are thrown; food and coins are left alone.
        return;
    }
    // Without a food manager the coins are still thrown.
    if (FoodManager* manager = host_.petFoodManager()) {
        std::vector<BaseFoodSprite*> foods = manager->getFoodSpriteVec();
        for (BaseFoodSprite* food : foods)
            if (food && isThrowablePellet(food) && food->getBoundingBox().intersectsRect(column))
                manager->startFishFoodThroughedUpByPetNimbusAnimation(food);
    }
    std::vector<Coin*> coins = host_.petCoins();
    for (Coin* coin : coins) {
        CoinType type = coin->getCoinType();
        // These two coin types are also left out of the target search. Keep both places alike, or
        // the pet will walk to things it does not throw. Opacity and height limits apply only to
        // the search; here the column alone decides.
        if (type == CoinTypeGoldenBeetle || type == CoinTypeBurningBomb || coin->getIsCanRemove() ||
            coin->getIsThrownUpByNimbus() || coin->getIsCollected() ||
            !coin->getBoundingBox().intersectsRect(column))
            continue;
        coin->startThroughUpByPetNimbusAnimated();
    }
}

void TankPets::petRhubarbDrivingFishesAt(Rect column) {
    const Node* layer = host_.petLayer();
    // Fish are gathered first and driven after both loops, so the sound comes once and before any
    // fish moves, and no drive runs while a host list is being walked.
    std::vector<BaseFish*> driven;
    bool guppyDriven = false;
    for (GubiFish* guppy : host_.petGuppies()) {
        if (guppy->getIsFishDeadAndCanRemove() || guppy->getIsSuckByPetWadsworth() ||
            guppy->getFishStatus() == FishStatusDead || !column.containsPoint(fishPoint(guppy, layer)))
            continue;
        driven.push_back(guppy);
        guppyDriven = true;
    }
    for (BaseSpecialFish* fish : host_.petSpecialFishes())
        if (isDrivenSpecial(fish) && column.containsPoint(fish->getPosition()))
            driven.push_back(fish);
    // Driving only special fish makes no sound.
    if (guppyDriven)
        Audio::getInstace()->playPetRhubarbDriveSound();
    for (BaseFish* fish : driven)
        fish->drivedFarAwayFromTankBottomByPetRhubarb();
}

void TankPets::petAngieReviveTheFish(BaseFish* fish) {
    // The fish may have stopped being dead since it was chosen. In that case there is neither a
    // sound nor a second revival.
    if (!fish || fish->getFishStatus() != FishStatusDead)
        return;
    Audio::getInstace()->playHealSound();
    fish->revive();
}

void TankPets::setTheNumberOfFishesThatEatNormalFoodTypeToPetZorf() {
    // The sandbox counts by the fish's needs. Elsewhere every entry of the guppy list counts,
    // whatever its state.
    int eaters = inSandbox() ? host_.petCountOfNeed(VTFishNeedFoodTypeFlakes)
                             : static_cast<int>(host_.petGuppies().size());
    forEachInPlay(PetKind::Zorf, [eaters](BasePet& pet) {
        if (auto* zorf = dynamic_cast<Zorf*>(&pet))
            zorf->setCurrentEatNormalFoodTypeFishCount(eaters);
    });
}

// ---- The floor pets and the reviver.

Vec2 TankPets::getNearestShellPositionInPetNaimbusEffectRangeY(const BasePet& nimbus) const {
    Nearest nearest{nimbus.getPosition()};
    for (Shell* shell : host_.petShells())
        if (!shell->getIsCanRemove() && !shell->getDidCollected() && !shell->getIsThrownUpByNimbus() &&
            shell->getOpacity() >= kNimbusMinOpacity && shell->getPositionY() <= kNimbusFoodTop)
            nearest.offer(shell->getPosition());
    return nearest.point;
}

Vec2 TankPets::getNearestFoodOrCoinPositionInPetNimbusEffectRangeY(const BasePet& nimbus) const {
    // Food and coins compete in one search. A pellet 80 away loses to a coin 60 away, while at
    // equal distance the pellet wins because it is offered first.
    Nearest nearest{nimbus.getPosition()};
    if (FoodManager* manager = host_.petFoodManager())
        for (BaseFoodSprite* food : manager->getFoodSpriteVec())
            if (food && isThrowablePellet(food) && food->getOpacity() >= kNimbusMinOpacity &&
                food->getPositionY() <= kNimbusFoodTop)
                nearest.offer(food->getPosition());
    for (Coin* coin : host_.petCoins()) {
        CoinType type = coin->getCoinType();
        if (type != CoinTypeGoldenBeetle && type != CoinTypeBurningBomb &&
            coin->getOpacity() >= kNimbusMinOpacity && !coin->getIsCollected() && !coin->getIsCanRemove() &&
            !coin->getIsThrownUpByNimbus() && coin->getPositionY() <= kNimbusCoinTop)
            nearest.offer(coin->getPosition());
    }
    return nearest.point;
}

void TankPets::letPetNimbusMove(BasePet& pet) {
    auto* nimbus = dynamic_cast<Nimbus*>(&pet);
    // A throw under way is left to finish: no steering and no new check until it ends.
    if (!nimbus || nimbus->getIsThrowing())
        return;
    Vec2 target = inSandbox() ? getNearestShellPositionInPetNaimbusEffectRangeY(*nimbus)
                              : getNearestFoodOrCoinPositionInPetNimbusEffectRangeY(*nimbus);
    // With nothing to reach, the pet gets its freedom back and wanders to a random x at its
    // present height.
    if (target == kNowhere) {
        nimbus->setIsSteeredByHub(false);
        nimbus->moveTo({LumoCommonTool::getRandomX(100), nimbus->getPositionY()});
    } else {
        nimbus->stopCurrentMoveFreedomAction();
        nimbus->setIsSteeredByHub(true);
        Vec2 step = floorStep(nimbus->getPosition(), target, paceOf(3.50f));
        // No move is ordered when the step changes nothing, as when the pet stands right below its
        // target.
        if (step != nimbus->getPosition())
            nimbus->moveTo(step);
    }
    // Called with or without a target; in the second case it receives kNowhere.
    nimbus->checkThrowUpRegionAndThrowIfCan(target);
}

Vec2 TankPets::getNearestFishPositionInPetRhubarbDrivableRangeY(const BasePet& rhubarb) const {
    const Node* layer = host_.petLayer();
    // Despite the method's name, no height limit is applied: a fish at any y can be the target.
    // Turning or eating fish are passed over here, yet the drive itself still takes them if they
    // are in its column.
    Nearest nearest{rhubarb.getPosition()};
    for (GubiFish* guppy : host_.petGuppies())
        if (guppy->getFishStatus() != FishStatusDead && !guppy->getIsSuckByPetWadsworth() &&
            !guppy->getIsFishDeadAndCanRemove() && !isBusy(guppy))
            nearest.offer(fishPoint(guppy, layer));
    for (BaseSpecialFish* fish : host_.petSpecialFishes())
        if (isDrivenSpecial(fish) && fish->getFishStatus() != FishStatusDead && !isBusy(fish))
            nearest.offer(fish->getPosition());
    return nearest.point;
}

void TankPets::letPetRhubarbMove(BasePet& pet) {
    auto* rhubarb = dynamic_cast<Rhubarb*>(&pet);
    if (!rhubarb || rhubarb->getIsDriving())
        return;
    // The same pattern as the up-throwing pet's step, at a slower pace of 2.80 to 2.99 per call.
    Vec2 target = getNearestFishPositionInPetRhubarbDrivableRangeY(*rhubarb);
    if (target == kNowhere) {
        rhubarb->setIsSteeredByHub(false);
        rhubarb->moveTo({LumoCommonTool::getRandomX(100), rhubarb->getPositionY()});
    } else {
        rhubarb->stopCurrentMoveFreedomAction();
        rhubarb->setIsSteeredByHub(true);
        Vec2 step = floorStep(rhubarb->getPosition(), target, paceOf(2.80f));
        if (step != rhubarb->getPosition())
            rhubarb->moveTo(step);
    }
    rhubarb->checkDriveableRegionAndDriveIfCan(target);
}

BaseFish* TankPets::getNearestDeadFishForPetAnige(Vec2 from) const {
    const Node* layer = host_.petLayer();
    BaseFish* found = nullptr;
    float best = -1;
    for (BaseFish* fish : host_.petDeadFishes()) {
        Sprite* body = fish->getFishSprite();
        // A fish without a sprite has no opacity to judge and is skipped as well.
        if (!body || body->getOpacity() < kAngieMinOpacity)
            continue;
        float d = from.distance(fishPoint(fish, layer));
        // The first fish is taken through the null test, so the starting value of best is never
        // compared. At equal distance the earlier fish stays.
        if (!found || d < best) {
            found = fish;
            best = d;
        }
    }
    return found;
}

void TankPets::letPetAnigeMove(BasePet& pet, float dt) {
    auto* angie = dynamic_cast<Angie*>(&pet);
    if (!angie)
        return;
    BaseFish* fish = getNearestDeadFishForPetAnige(angie->getPosition());
    // The stop is asked for only when there is a fish, and it can refuse. A refusal leads to the
    // wandering branch below, without a revival check in this call.
    if (fish && angie->stopCurrentMoveFreedomAction()) {
        angie->setIsSteeredByHub(true);
        // 110 to 130 units a second, drawn anew at each call and scaled by the frame time, unlike
        // the floor pets' pace.
        float speed = 110 + 20 * unitRandom();
        Vec2 from = angie->getPosition();
        Vec2 to = fishPoint(fish, host_.petLayer());
        // On the very spot atan2(0, 0) gives 0, which would push the pet to the right, so the move
        // is skipped.
        if (from.distance(to) > 0) {
            float a = std::atan2(to.y - from.y, to.x - from.x);
            // At speed 120 and dt 0.05 the step is 6 units. Toward a fish at offset (30, 40) that
            // is (3.6, 4.8).
            angie->moveTo(from + Vec2{std::cos(a), std::sin(a)} * (speed * dt));
        }
        angie->checkReviveRegionAndReviveIfCan(fish);
        return;
    }
    angie->setIsSteeredByHub(false);
    angie->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

// ---- The hiding pet.

int TankPets::getNumberOfSmallAndMiddleGubiFishesNotSuckByPetWadsworth() const {
    int n = 0;
    // Adds 1 for each guppy that passes the test.
    for (GubiFish* guppy : host_.petGuppies())
        n += isHideable(guppy);
    return n;
}

void TankPets::letPetWadsworthDoProperThings(BasePet& pet) {
    auto* wadsworth = dynamic_cast<Wadsworth*>(&pet);
    if (!wadsworth)
        return;
    bool boss = host_.petTankIsFinalBoss();
    // The mouth stays open only while there is someone left to take in. Once the last hideable
    // guppy is inside, the count is 0 and the next tick goes on to close the mouth, even with
    // monsters still present. In the final boss tank the pet neither hides guppies nor touches its
    // mouth; it just wanders.
    if (!boss && host_.petMonstersPresent() &&
        getNumberOfSmallAndMiddleGubiFishesNotSuckByPetWadsworth() > 0) {
        // The mouth and the drawing order change together and only on the first tick of hiding.
        // Later ticks just call the guppies that are still outside.
        if (wadsworth->getIsMouthClosed()) {
            wadsworth->openMouth();
            wadsworth->setLocalZOrder(kHidingZ);
        }
        // A copy: a guppy that swims in stays listed.
        std::vector<GubiFish*> guppies = host_.petGuppies();
        for (GubiFish* guppy : guppies)
            if (isHideable(guppy))
                wadsworth->suckTheGubiFish(guppy);
        // The pet gets no new wandering goal while it is taking guppies in.
        return;
    }
    if (!boss && !wadsworth->getIsMouthClosed()) {
        wadsworth->closeMouth();
        wadsworth->setLocalZOrder(Middle_Z_Order);
    }
    wadsworth->moveFreedom(LumoCommonTool::getRandomPosition(100, 120));
}

void TankPets::releaseAllSuckByPetWadsworthAfterNoMonster() {
    // A frame step, so it does nothing until the last monster is gone.
    if (host_.petMonstersPresent())
        return;
    // The Presto-made one first.
    if (BasePet* made = made_[at(PetKind::Wadsworth)]; made && !made->isLeftShape())
        static_cast<Wadsworth*>(made)->relaseAllSuckedGubiFishes();
    if (BasePet* picked = picked_[at(PetKind::Wadsworth)])
        static_cast<Wadsworth*>(picked)->relaseAllSuckedGubiFishes();
}

void TankPets::releaseSandboxGuppiesHeldByPetWadsworth() {
    if (!inSandbox())
        return;
    const Node* layer = host_.petLayer();
    std::vector<GubiFish*> guppies = host_.petGuppies();
    // Goes by each guppy's own mark, not by a pet's list: in the sandbox, guppies saved as held
    // are not put back into a mouth, so no pet could let them out. Each comes out at the point
    // where its sprite is.
    for (GubiFish* guppy : guppies)
        if (guppy->getIsSuckByPetWadsworth())
            guppy->releaseByPetWadsworh(fishPoint(guppy, layer));
}

// ---- The storm pet.

Gumbo* TankPets::getAvailablePetGumbo() const {
    // The picked pet wins over a shape, so the guppies have one pet to follow even when two are in
    // the tank.
    if (BasePet* picked = picked_[at(PetKind::Gumbo)])
        return static_cast<Gumbo*>(picked);
    BasePet* made = made_[at(PetKind::Gumbo)];
    return made && !made->isLeftShape() ? static_cast<Gumbo*>(made) : nullptr;
}

bool TankPets::isPetGumboLightingOnState(const BasePet* pet) const {
    // A null pet or one of another kind counts as not lit, and so does a shape already left.
    auto* gumbo = dynamic_cast<const Gumbo*>(pet);
    return gumbo && !gumbo->isLeftShape() && gumbo->getState() == PetGumboStateLighting;
}

void TankPets::setPetGumboState(int state) {
    // Any value other than lighting means normal.
    PetGumboState s = state == PetGumboStateLighting ? PetGumboStateLighting : PetGumboStateNormal;
    forEachInPlay(PetKind::Gumbo, [s](BasePet& pet) { static_cast<Gumbo&>(pet).setState(s); });
}

void TankPets::setPetGumboLocalZOrder(int z) {
    forEachInPlay(PetKind::Gumbo, [z](BasePet& pet) { pet.setLocalZOrder(z); });
}

Vec2 TankPets::getLightingStatePetGumboTargetPointFarAwayFromMonsterByMonsterQuadrant(Vec2 m, Vec2 g) const {
    Size visible = Director::getInstance()->getVisibleSize();
    float w = visible.width, h = visible.height;
    float left = kGumboEdge, right = w - kGumboEdge, bottom = kGumboEdge;
    // The top goals also leave room for the menu strip, so they lie lower than a plain margin
    // would put them.
    float top = h - TOP_MENU_HEIGHT - kGumboEdge;
    struct Quarter {
        Rect area;
        Vec2 away, same;
    };
    // In a view 1024 wide and 768 high, a monster at (200, 600) is in the top left quarter. A
    // storm pet elsewhere goes to the opposite corner, (964, 60); one in that same quarter goes
    // straight below it, to (60, 60).
    const Quarter quarters[] = {
        {Rect(0, h / 2, w / 2, h / 2), {right, bottom}, {left, bottom}},     // top left
        {Rect(w / 2, h / 2, w / 2, h / 2), {left, bottom}, {right, bottom}}, // top right
        {Rect(w / 2, 0, w / 2, h / 2), {left, top}, {right, top}},           // bottom right
        {Rect(0, 0, w / 2, h / 2), {right, top}, {left, top}},               // bottom left
    };
    // Edges belong to every quarter they bound; the first match wins.
    auto inside = [](const Rect& r, Vec2 p) {
        return p.x >= r.getMinX() && p.x <= r.getMaxX() && p.y >= r.getMinY() && p.y <= r.getMaxY();
    };
    // The order of the table decides shared edges: a monster exactly in the middle counts as top
    // left.
    for (const Quarter& q : quarters)
        if (inside(q.area, m))
            return inside(q.area, g) ? q.same : q.away;
    // Reached when the monster is outside the visible area.
    return {left, bottom};
}

Vec2 TankPets::leadPetGumboAwayFrom(Vec2 monster) {
    Gumbo* gumbo = getAvailablePetGumbo();
    if (!gumbo)
        return kNowhere;
    // One goal is worked out, from the position of the pet the guppies follow, and every storm pet
    // in play is sent there.
    Vec2 goal =
        getLightingStatePetGumboTargetPointFarAwayFromMonsterByMonsterQuadrant(monster, gumbo->getPosition());
    forEachInPlay(PetKind::Gumbo, [goal](BasePet& pet) { static_cast<Gumbo&>(pet).moveTo(goal); });
    setPetGumboLocalZOrder(kHidingZ);
    // The position of the pet itself, not the goal, so that followers keep to the pet on its way.
    return gumbo->getPosition();
}

// ---- Made, shaped and left.

void TankPets::feederPetMade(PetKind kind, BasePet& pet) {
    switch (kind) {
    case PetKind::Zorf:
        // Gives the count at once instead of leaving the new pet without one until the next second
        // of the mode clock. In the sandbox it waits for that clock.
        if (!inSandbox())
            static_cast<Zorf&>(pet).setCurrentEatNormalFoodTypeFishCount(
                static_cast<int>(host_.petGuppies().size()));
        break;
    case PetKind::Blip:
        host_.petShowHungryMarksAndBloodBars(true);
        break;
    case PetKind::Wadsworth:
        // A play tank's guppies saved in its mouth stay there until the visit ends. (The sandbox lets
        // them out once its pets are shown.)
        if (!inSandbox())
            takeBackHeldGuppies(static_cast<Wadsworth&>(pet));
        break;
    default:
        break;
    }
}

void TankPets::takeBackHeldGuppies(Wadsworth& wadsworth) {
    // Looks in both slots, leaving out the pet being filled, since that pet may or may not be in
    // its slot yet. Without this a picked pet and a shape could both list the same guppy.
    auto heldElsewhere = [this, &wadsworth](const GubiFish* guppy) {
        for (BasePet* pet : {picked_[at(PetKind::Wadsworth)], made_[at(PetKind::Wadsworth)]})
            if (pet && pet != &wadsworth && static_cast<Wadsworth*>(pet)->isHolding(guppy))
                return true;
        return false;
    };
    // The mark on the guppy is what was saved; this rebuilds the pet's own list from it.
    for (GubiFish* guppy : host_.petGuppies())
        if (guppy->getIsSuckByPetWadsworth() && !heldElsewhere(guppy))
            wadsworth.pushBackFishToVec(guppy);
}

void TankPets::feederShapeMade(PetKind kind, BasePet& shape, bool restoring) {
    switch (kind) {
    case PetKind::Nimbus:
        // A fresh shape appears where the change took place, perhaps high in the water, so this
        // floor pet has to sink. A restored shape is not made to fall.
        if (!restoring)
            static_cast<Nimbus&>(shape).fallToBottomWhileFromPrestoChange();
        break;
    case PetKind::Rhubarb:
        if (!restoring)
            static_cast<Rhubarb&>(shape).fallToBottomWhileFromPrestoChange();
        break;
    case PetKind::Gumbo:
        // A storm pet shaped in the middle of a visit has missed its start, so it lights up here.
        if (!restoring && host_.petMonstersPresent())
            static_cast<Gumbo&>(shape).setState(PetGumboStateLighting);
        break;
    case PetKind::Wadsworth:
        // Only a restored shape takes back marked guppies; for a fresh one they are left as they
        // are.
        if (restoring)
            takeBackHeldGuppies(static_cast<Wadsworth&>(shape));
        break;
    default:
        break;
    }
}

void TankPets::feederShapeLeft(BasePet& shape) {
    if (auto* wadsworth = dynamic_cast<Wadsworth*>(&shape)) {
        // This has to happen as the shape is left: the release after a visit skips left shapes,
        // and the sweep then removes them, so the guppies would stay marked as held.
        wadsworth->relaseAllSuckedGubiFishes();
    } else if (dynamic_cast<Gumbo*>(&shape)) {
        // The guppies outside a mouth stop treating the storm pet as lit; the held ones keep their
        // mark.
        for (GubiFish* guppy : host_.petGuppies())
            if (!guppy->getIsSuckByPetWadsworth())
                guppy->setIsPetGumboLightingOn(false);
    } else if (shape.getPetName() == PET_BLIP_NAME && !picked_[at(PetKind::Blip)]) {
        // Reached only without a picked pet of this kind, which would still need the marks and
        // bars.
        host_.petShowHungryMarksAndBloodBars(false);
    }
}
