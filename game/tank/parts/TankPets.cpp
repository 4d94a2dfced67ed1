/*
 * Runs the pets of a tank from one constant table that gives each kind its name, settings
 * accessors, starting place and optional timer. Pets sit in two sets of slots indexed by kind,
 * picked_ and made_, and currentShape_ points at the made pet now being shown. Timers and frame
 * steps look pets up by kind, cast them to their class and steer them towards coins, shells or
 * food that the host supplies. A shape that has left stays in its made_ slot until sweep() clears
 * it, so code that reads made_ directly has to ask isLeftShape() where that matters. The host also
 * carries out the effects: bubbles, blood, tips and money.
 */
#include "game/tank/parts/TankPets.h"

#include "game/creatures/items/BaseFoodSprite.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/items/Shell.h"
#include "game/creatures/pets/BasePet.h"
#include "game/creatures/pets/Brinkley.h"
#include "game/creatures/pets/Clyde.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Snail.h"
#include "game/creatures/pets/SwimmingPet.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/Shake.h"
#include "game/tank/PrestoChangePickerSprite.h"

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/director/Director.h"
#include "engine/platform/Random.h"

#include <algorithm>

using namespace engine;
using records::PetKind;

namespace {

using Kind = TankPets::Kind;
using Spot = Kind::Place;
using Facing = Kind::Facing;

// The y given to the snail in both of its moves, so it only ever travels sideways along the floor.
constexpr float kFloorY = 40;
// The nearest-point searches' "none".
constexpr Vec2 kNowhere{-1000, -1000};

// A free move of a pet that follows the common idiom, to a random point with these margins.
template <int X, int Y> void freeMoveTick(TankPets&, BasePet& pet) {
    // The margins are template arguments because the table stores plain function pointers, which
    // cannot carry values of their own. A pet that is not a SwimmingPet is passed over silently.
    if (auto* swimmer = dynamic_cast<SwimmingPet*>(&pet))
        swimmer->moveFreedom(LumoCommonTool::getRandomPosition(X, Y));
}

// Free functions like this one adapt the member steps to the table's tick signature, which takes
// the tank's pets and one pet.
void snailTick(TankPets& pets, BasePet& pet) {
    pets.letPetSnailMoveToProperPosition(pet);
}

void clydeTick(TankPets& pets, BasePet& pet) {
    pets.letPetClydeMoveToProperPosition(pet);
}

void stanleyTick(TankPets& pets, BasePet& pet) {
    pets.checkIfPetStanleyCanFireBallAndFireIfCan(pet);
}

using G = GameData;

// clang-format off
const std::array<Kind, TankPets::kKinds> kKindTable = {{
    {PetKind::Snail, PET_SNAIL_NAME, &G::getPetSnailConfig, &G::savePetSnailConfig,
     &G::getPetSnailFromPrestoChangeConfig, &G::savePetSnailFromPrestoChangeConfig,
     Spot::SnailFloor, 0, 0, Facing::Left, {},
     "ScheduleLetSnailMoveToCorrentPositionTimer", 1, 0.5f, snailTick},
    {PetKind::Itchy, PET_ITCHY_NAME, &G::getPetItechyConfig, &G::savePetItchyConfig,
     &G::getPetItechyFromPrestoChangeConfig, &G::savePetItchyFromPrestoChangeConfig,
     Spot::Random, 100, 130, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Prego, PET_PREGO_NAME, &G::getPetPregoConfig, &G::savePetPregoConfig,
     &G::getPetPregoFromPrestoChangeConfig, &G::savePetPregoFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Zorf, PET_ZORF_NAME, &G::getPetZorfConfig, &G::savePetZorfConfig,
     &G::getPetZorfFromPrestoChangeConfig, &G::savePetZorfFromPrestoChangeConfig,
     Spot::Random, 100, 120, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Niko, PET_NIKO_NAME, &G::getPetNikoConfig, &G::savePetNikoConfig,
     &G::getPetNikoFromPrestoChangeConfig, &G::savePetNikoFromPrestoChangeConfig,
     Spot::Random, 0, 0, Facing::Left, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Clyde, PET_CLYDE_NAME, &G::getPetClydeConfig, &G::savePetClydeConfig,
     &G::getPetClydeFromPrestoChangeConfig, &G::savePetClydeFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Left, {},
     "scheduleLetPetClydeMoveToCorrectPositionTimer", 0.6f, 0.1f, clydeTick},
    {PetKind::Vert, PET_VERT_NAME, &G::getPetVertConfig, &G::savePetVertConfig,
     &G::getPetVertFromPrestoChangeConfig, &G::savePetVertFromPrestoChangeConfig,
     Spot::Random, 100, 50, Facing::Left, {0},
     "LetVertMoveToProperPositonTimerScheduleKey", 0.6f, 0.15f, freeMoveTick<70, 120>},
    {PetKind::Rufus, PET_RUFUS_NAME, &G::getPetRufusConfig, &G::savePetRufusConfig,
     &G::getPetRufusFromPrestoChangeConfig, &G::savePetRufusFromPrestoChangeConfig,
     Spot::FloorX, 90, 40, Facing::Left, {}, nullptr, 0, 0, nullptr},
    {PetKind::Meryl, PET_MERYL_NAME, &G::getPetMerylConfig, &G::savePetMerylConfig,
     &G::getPetMerylFromPrestoChangeConfig, &G::savePetMerylFromPrestoChangeConfig,
     Spot::Random, 100, 80, Facing::Left, {0},
     "scheduleLetPetMerylMoveToProperPosition", 1, 0.2f, freeMoveTick<90, 150>},
    {PetKind::Wadsworth, PET_WADSWORTH_NAME, &G::getPetWadsworthConfig, &G::savePetWadsworthConfig,
     &G::getPetWadsworthFromPrestoChangeConfig, &G::savePetWadsworthFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Left, {},
     "scheduleLetPetWadsworthDoProperThingsTimer", 0.4f, 0.15f,
     [](TankPets& pets, BasePet& pet) { pets.letPetWadsworthDoProperThings(pet); }},
    {PetKind::Seymour, PET_SEYMOUR_NAME, &G::getPetSeymourConfig, &G::savePetSeymourConfig,
     &G::getPetSeymourFromPrestoChangeConfig, &G::savePetSeymourFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Left, {},
     "scheduleLetPetSeymourMoveToProperPosTimer", 1.5f, 0.15f, freeMoveTick<100, 90>},
    {PetKind::Shrapnel, PET_SHRAPNEL_NAME, &G::getPetShrapnelConfig, &G::savePetShrapnelConfig,
     &G::getPetShrapnelFromPrestoChangeConfig, &G::savePetShrapnelFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Gumbo, PET_GUMBO_NAME, &G::getPetGumboConfig, &G::savePetGumboConfig,
     &G::getPetGumboFromPrestoChangeConfig, &G::savePetGumboFromPrestoChangeConfig,
     Spot::Random, 90, 110, Facing::Right, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Blip, PET_BLIP_NAME, &G::getPetBlipConfig, &G::savePetBlipConfig,
     &G::getPetBlipFromPrestoChangeConfig, &G::savePetBlipFromPrestoChangeConfig,
     Spot::Random, 100, 90, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Rhubarb, PET_RHUBARB_NAME, &G::getPetRhubarbConfig, &G::savePetRhubarbConfig,
     &G::getPetRhubarbFromPrestoChangeConfig, &G::savePetRhubarbFromPrestoChangeConfig,
     Spot::FloorX, 30, 47, Facing::Left, {}, nullptr, 0, 0, nullptr},
    {PetKind::Nimbus, PET_NIMBUS_NAME, &G::getPetNimbusConfig, &G::savePetNimbusConfig,
     &G::getPetNimbusFromPrestoChangeConfig, &G::savePetNimbusFromPrestoChangeConfig,
     Spot::FloorX, 90, 42, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Amp, PET_AMP_NAME, &G::getPetAmpConfig, &G::savePetAmpConfig,
     &G::getPetAmpFromPrestoChangeConfig, &G::savePetAmpFromPrestoChangeConfig,
     Spot::Random, 100, 100, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Gash, PET_GASH_NAME, &G::getPetGashConfig, &G::savePetGashConfig,
     &G::getPetGashFromPrestoChangeConfig, &G::savePetGashFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0, 0}, nullptr, 0, 0, nullptr},
    {PetKind::Angie, PET_ANGIE_NAME, &G::getPetAnigeConfig, &G::savePetAnigeConfig,
     nullptr, &G::savePetAngieFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Presto, PET_PRESDO_NAME, &G::getPetPrestoConfig, &G::savePetPrestoConfig,
     nullptr, nullptr,
     Spot::Random, 80, 55, Facing::Random, {}, nullptr, 0, 0, nullptr},
    {PetKind::Brinkley, PET_BRINKLEY_NAME, &G::getPetBrinkleyConfig, &G::savePetBrinkleyConfig,
     &G::getPetBrinkleyFromPrestoChangeConfig, &G::savePetBrinkleyFromPrestoChangeConfig,
     Spot::Random, 100, 90, Facing::Random, {0, 0, 0, 1}, nullptr, 0, 0, nullptr},
    {PetKind::Nostradamus, PET_NOSTRADAMUS_NAME, &G::getPetNostradamusConfig, &G::savePetNostradamusConfig,
     &G::getPetNostradamusFromPrestoChangeConfig, &G::savePetNostradamusFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0}, nullptr, 0, 0, nullptr},
    {PetKind::Stanley, PET_STANLEY_NAME, &G::getPetStanleyConfig, &G::savePetStanleyConfig,
     &G::getPetStanleyFromPrestoChangeConfig, &G::savePetStanleyFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {},
     "CheckPetStanleyCanFireScheduleKey", 0.5f, 0.5f, stanleyTick},
    {PetKind::Walter, PET_WALTER_NAME, &G::getPetWalterConfig, &G::savePetWalterConfig,
     &G::getPetWalterFromPrestoChangeConfig, &G::savePetWalterFromPrestoChangeConfig,
     Spot::Random, 80, 55, Facing::Random, {0, 0}, nullptr, 0, 0, nullptr},
}};
// clang-format on

size_t at(PetKind kind) {
    // The enum value is used directly as the index into picked_ and made_, without a range check,
    // so a new kind needs its own value within their size.
    return static_cast<size_t>(kind);
}

Size visibleSize() {
    return Director::getInstance()->getVisibleSize();
}

// The nearest of the candidates: the first sets the best, a later one only when strictly nearer.
template <class T, class Pick> T* nearest(const std::vector<T*>& list, Vec2 from, Pick pick, float& best) {
    // best is both input and output: a negative value means nothing has been found yet, and a
    // caller may pass the result of one search into the next. After a coin at distance 120, a
    // second search over shells returns a shell at 90 but null for one at 120, and null then means
    // "keep the earlier target".
    T* found = nullptr;
    for (T* item : list) {
        if (!pick(item))
            continue;
        float d = from.distance(item->getPosition());
        // Without this case a start value of -1 would reject every candidate, since no distance is
        // below -1.
        if (!found && best < 0) {
            found = item;
            best = d;
        } else if (d < best) {
            found = item;
            best = d;
        }
    }
    // Null covers an empty list, a list in which pick refused every item, and a list with nothing
    // nearer than the incoming best. best is unchanged in all three.
    return found;
}

} // namespace

const std::array<Kind, TankPets::kKinds>& TankPets::kinds() {
    return kKindTable;
}

// An exact, case-sensitive match by linear search; callers must handle the null returned for an
// unknown name.
const Kind* TankPets::kindByName(const std::string& name) {
    for (const Kind& kind : kKindTable)
        if (name == kind.name)
            return &kind;
    return nullptr;
}

TankPets::TankPets(TankPetsHost& host) : host_(host) {}

TankPets::~TankPets() {
    // Whatever outlives this object must not call it.
    if (Node* layer = timerLayer_.get()) {
        // The timer callbacks capture this, so they have to leave the layer before the object is
        // gone. timerLayer_ is the layer remembered by scheduleTimer, and its handle gives null if
        // the layer died first.
        for (const Kind& kind : kKindTable)
            if (kind.timerKey)
                layer->unschedule(kind.timerKey);
        layer->unschedule(kPunchSoundKey);
    }
    // The picker may still be on screen, and a tap on it would otherwise reach a destroyed
    // delegate.
    if (PrestoChangePickerSprite* picker = pickerHandle_.get())
        picker->setDelegate(nullptr);
    // The handles are weak, so pets that died earlier are skipped instead of being touched.
    for (const Weak<BasePet>& handle : connected_) {
        BasePet* pet = handle.get();
        if (!pet)
            continue;
        // Cleared only while it still points here, so a delegate installed by someone else in the
        // meantime is kept.
        if (pet->getCommonDelegate() == this)
            pet->setCommonDelegate(nullptr);
        if (auto* niko = dynamic_cast<Niko*>(pet); niko && niko->getDelegate() == this)
            niko->setDelegate(nullptr);
    }
}

// Every pet has to pass through here before play: it sets the delegates, tells the pet whether it
// is in the sandbox, and records it so that the destructor can detach it later.
void TankPets::connect(BasePet& pet) {
    // The host's delegates for drops form the base, and the assignments below replace the ones
    // this class answers itself. Reversing the order would lose them.
    PetDelegates delegates = host_.petDropDelegates();
    delegates.niko = this;
    delegates.itchy = this;
    delegates.gash = this;
    delegates.rufus = this;
    delegates.zorf = this;
    delegates.meryl = this;
    delegates.prego = this;
    delegates.nimbus = this;
    delegates.rhubarb = this;
    delegates.angie = this;
    PetCreater::connect(pet, delegates);
    pet.setInVirtualTank(inSandbox());
    // Dead handles are dropped on each connect, so the list does not grow with every pet that has
    // come and gone. A pet connected twice is listed twice, which only costs the destructor a
    // second look.
    connected_.erase(std::remove_if(connected_.begin(), connected_.end(),
                                    [](const Weak<BasePet>& handle) { return !handle; }),
                     connected_.end());
    connected_.emplace_back(&pet);
}

// Picked pets come first, then made ones. A made shape that has left is still included until
// sweep() empties its slot.
std::vector<BasePet*> TankPets::allPets() const {
    std::vector<BasePet*> all;
    for (BasePet* pet : picked_)
        if (pet)
            all.push_back(pet);
    for (BasePet* pet : made_)
        if (pet)
            all.push_back(pet);
    return all;
}

// ---- Timers and per-frame steps.

void TankPets::scheduleTimer(const Kind& kind) {
    // The layer is remembered for the destructor even when the timer is already running.
    Node* layer = host_.petLayer();
    timerLayer_ = layer;
    // There is one timer per kind, not per pet: a picked and a made pet of the same kind share it.
    // Returning here also keeps a running timer's phase instead of restarting its delay.
    if (layer->isScheduled(kind.timerKey))
        return;
    PetKind which = kind.kind;
    layer->schedule(
        [this, which](float) {
            // The tick is looked up by kind at each firing and called without a null check, so
            // only kinds that have a tick may be scheduled; startAllPetTimers checks this first.
            void (*tick)(TankPets&, BasePet&) = kindOf(which).tick;
            forEachInPlay(which, [&](BasePet& pet) { tick(*this, pet); });
        },
        kind.timerInterval, kRepeatForever, kind.timerDelay, kind.timerKey);
}

void TankPets::startAllPetTimers() {
    // A kind needs a key, a tick and a pet in either slot. Kinds without a timer have a null key
    // and tick in the table and are moved by the per-frame steps or by themselves.
    for (const Kind& kind : kKindTable)
        if (kind.timerKey && kind.tick && (picked_[at(kind.kind)] || made_[at(kind.kind)]))
            scheduleTimer(kind);
}

void TankPets::stopAllPetTimers() {
    for (const Kind& kind : kKindTable)
        if (kind.timerKey)
            host_.petLayer()->unschedule(kind.timerKey);
}

void TankPets::letPetSnailMoveToProperPosition(BasePet& pet) {
    auto* snail = dynamic_cast<Snail*>(&pet);
    if (!snail)
        return;
    Vec2 from = snail->getPosition();
    // Negative means "no target yet" for nearest(). The same variable is used for coins and then
    // shells, so the two searches compete on distance.
    float best = -1;
    Node* target = nearest(
        host_.petCoins(), from, [](Coin* c) { return !c->getIsCollected() && !c->getIsCanRemove(); }, best);
    // In the sandbox the snail goes for coins and shells alike. A shell replaces the coin only
    // when strictly nearer; with no coin, best is still -1 and the nearest shell wins.
    if (inSandbox()) {
        if (Shell* shell = nearest(
                host_.petShells(), from,
                [](Shell* s) { return !s->getDidCollected() && !s->getIsCanRemove(); }, best))
            target = shell;
    }
    if (!target) {
        float width = visibleSize().width;
        float w = snail->getContentSize().width;
        // The width is raised to at least 1 so that the random range is never empty.
        float x =
            static_cast<float>(Random::instance().uniform(static_cast<uint32_t>(std::max(width, 1.0f))));
        // Keeps the snail one body width from both sides: with a width of 480 and a snail of 60, a
        // draw of 450 becomes 420. The inner max keeps the upper bound from falling below the
        // lower one, which std::clamp does not allow; at width 100 the bounds are 60 and 60.
        x = std::clamp(x, w, std::max(w, width - w));
        snail->moveTo({x, kFloorY}, true);
        return;
    }
    // Only the target's x is used, so the snail waits on the floor below a coin that is still
    // sinking.
    snail->moveTo({target->getPositionX(), kFloorY}, false);
}

void TankPets::letPetClydeMoveToProperPosition(BasePet& pet) {
    auto* clyde = dynamic_cast<Clyde*>(&pet);
    if (!clyde)
        return;
    Vec2 from = clyde->getPosition();
    float best = -1;
    Node* target = nullptr;
    // Unlike the snail, Clyde looks at one sort only: shells in the sandbox, coins elsewhere. With
    // none of them to chase he swims to a random point.
    if (inSandbox())
        target = nearest(
            host_.petShells(), from, [](Shell* s) { return !s->getIsCanRemove() && !s->getDidCollected(); },
            best);
    else
        target = nearest(
            host_.petCoins(), from, [](Coin* c) { return !c->getIsCollected() && !c->getIsCanRemove(); },
            best);
    if (!target) {
        clyde->moveFreedom(LumoCommonTool::getRandomPosition(100, 90));
        return;
    }
    clyde->moveToCoin(target->getPosition());
}

void TankPets::letPetBrinkleyMove(BasePet& pet) {
    auto* brinkley = dynamic_cast<Brinkley*>(&pet);
    if (!brinkley)
        return;
    // Food is searched for only while the pet is hungry, so a fed one goes straight to the random
    // move below.
    BaseFoodSprite* food =
        brinkley->getIsHungry() ? host_.petNearestNormalFood(brinkley->getPosition()) : nullptr;
    // The current free move is stopped only once there is food to chase. If it reports that it
    // could not stop, the pet falls through to the free move even though food was found.
    if (food && brinkley->stopCurrentMoveFreedomAction()) {
        brinkley->setIsSteered(true);
        Vec2 d = food->getPosition() - brinkley->getPosition();
        float distance = brinkley->getPosition().distance(food->getPosition());
        // Guards the division below when the pet is exactly on the food; the eating check still
        // runs.
        if (distance > 0) {
            Random& random = Random::instance();
            // The direction is scaled to length 1, then stretched by 1.70 to 1.89 across and 1.50
            // to 1.69 up or down. Food 30 to the right and 40 above is 50 away, so the smallest
            // factors give a step of 1.02 by 1.20.
            float kx = 1.70f + static_cast<float>(random.next() % 20) / 100;
            float ky = 1.50f + static_cast<float>(random.next() % 20) / 100;
            brinkley->moveTo(brinkley->getPosition() + Vec2{d.x / distance * kx, d.y / distance * ky});
        }
        brinkley->checkEatableRangeAndEatTheFoodIfCan(food);
        return;
    }
    brinkley->setIsSteered(false);
    brinkley->moveTo(LumoCommonTool::getRandomPosition(80, 55));
}

void TankPets::checkFishesAndPetsWhenPetWalterFireFist() {
    forEachInPlay(PetKind::Walter, [this](BasePet& pet) { checkWalterFist(pet); });
}

void TankPets::letPetsMoveBeforeBombs(float dt) {
    forEachInPlay(PetKind::Rhubarb, [this](BasePet& pet) { letPetRhubarbMove(pet); });
    forEachInPlay(PetKind::Nimbus, [this](BasePet& pet) { letPetNimbusMove(pet); });
    forEachInPlay(PetKind::Gash, [this, dt](BasePet& pet) { letPetGashMove(pet, dt); });
    forEachInPlay(PetKind::Rufus, [this, dt](BasePet& pet) { checkSituationForPetRufus(pet, dt); });
    forEachInPlay(PetKind::Angie, [this, dt](BasePet& pet) { letPetAnigeMove(pet, dt); });
    forEachInPlay(PetKind::Brinkley, [this](BasePet& pet) { letPetBrinkleyMove(pet); });
}

void TankPets::checkSnailCollect(BasePet& pet) {
    auto* snail = dynamic_cast<Snail*>(&pet);
    if (!snail)
        return;
    Rect box = snail->getBoundingBox();
    for (Coin* coin : host_.petCoins()) {
        // A coin counts as reached when its position, not its outline, lies inside the snail's
        // box.
        if (coin->getIsCollected() || coin->getIsCanRemove() || !box.containsPoint(coin->getPosition()))
            continue;
        coin->coinDidCollect(true);
        snail->setIsFreeToMove(true);
    }
    if (!inSandbox())
        return;
    for (Shell* shell : host_.petShells()) {
        if (shell->getDidCollected() || shell->getIsCanRemove() || !box.containsPoint(shell->getPosition()))
            continue;
        // Marked before the flight starts, so a Clyde checked later in the same frame skips this
        // shell and it is not collected twice.
        shell->setDidCollected(true);
        shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(true);
        snail->setIsFreeToMove(true);
    }
}

void TankPets::checkClydeCollect(BasePet& pet) {
    auto* clyde = dynamic_cast<Clyde*>(&pet);
    if (!clyde)
        return;
    Rect box = clyde->getBoundingBox();
    if (inSandbox()) {
        for (Shell* shell : host_.petShells()) {
            if (shell->getDidCollected() || shell->getIsCanRemove() ||
                !box.containsPoint(shell->getPosition()))
                continue;
            shell->setDidCollected(true);
            shell->startMoveToTopMenuShellLocationAnimatedAfterCollected(true);
            clyde->setIsFreeToMove(true);
        }
        // Clyde does not touch coins in the sandbox, matching the targets chosen for him in
        // letPetClydeMoveToProperPosition.
        return;
    }
    for (Coin* coin : host_.petCoins()) {
        if (coin->getIsCollected() || !box.containsPoint(coin->getPosition()))
            continue;
        coin->coinDidCollect(true);
        clyde->setIsFreeToMove(true);
    }
}

void TankPets::letPetsCollectCoins(float dt) {
    // The snail goes first, so a shell inside both its box and Clyde's goes to the snail.
    forEachInPlay(PetKind::Snail, [this](BasePet& pet) { checkSnailCollect(pet); });
    // The Presto-made Clyde first.
    if (BasePet* clyde = made_[at(PetKind::Clyde)]; clyde && !clyde->isLeftShape())
        checkClydeCollect(*clyde);
    if (BasePet* clyde = picked_[at(PetKind::Clyde)])
        checkClydeCollect(*clyde);
    forEachInPlay(PetKind::Itchy, [this, dt](BasePet& pet) { letPetItchyMove(pet, dt); });
}

void TankPets::setMonsterExistingForAllPet(bool exist) {
    for (BasePet* pet : allPets())
        pet->setMonsterExist(exist);
}

// A picked pet counts as soon as its slot is filled. A made one counts only until it leaves its
// shape, because its slot stays filled until the next sweep(). The two queries below follow the
// same rule.
bool TankPets::isPetNostradamusPresent() const {
    BasePet* made = made_[at(PetKind::Nostradamus)];
    return picked_[at(PetKind::Nostradamus)] || (made && !made->isLeftShape());
}

bool TankPets::isSlowingPetInTank() const {
    BasePet* made = made_[at(PetKind::Seymour)];
    return picked_[at(PetKind::Seymour)] || (made && !made->isLeftShape());
}

bool TankPets::isPetBlipPresent() const {
    BasePet* made = made_[at(PetKind::Blip)];
    return picked_[at(PetKind::Blip)] || (made && !made->isLeftShape());
}

void TankPets::adjustPetsThatHaveAttackingProperyLocalZOrder(int z) {
    for (PetKind kind : {PetKind::Itchy, PetKind::Rufus, PetKind::Gash})
        forEachInPlay(kind, [z](BasePet& pet) { pet.setLocalZOrder(z); });
}

void TankPets::putPetWadsworthAtMiddleZOrder() {
    if (BasePet* pet = picked_[at(PetKind::Wadsworth)])
        pet->setLocalZOrder(Middle_Z_Order);
    // A made Wadsworth that is the current shape keeps the order it has; only one that is no
    // longer currentShape_ is moved.
    if (BasePet* pet = made_[at(PetKind::Wadsworth)]; pet && pet != currentShape_)
        pet->setLocalZOrder(Middle_Z_Order);
}

void TankPets::pauseAllPets() {
    // The picked Clyde is left out, and of the made pets only currentShape_ is handled.
    // resumeAllPets() makes the same selection, so a change to one belongs in both, or a pet could
    // stay paused.
    for (BasePet* pet : picked_)
        if (pet && pet != picked_[at(PetKind::Clyde)])
            pet->pause();
    if (currentShape_)
        currentShape_->pause();
}

void TankPets::resumeAllPets() {
    for (BasePet* pet : picked_)
        if (pet && pet != picked_[at(PetKind::Clyde)])
            pet->resume();
    if (currentShape_)
        currentShape_->resume();
}

void TankPets::sweep() {
    // Shapes are collected in leftShapes_ and removed here in one go, so that loops over the slots
    // do not lose a pet midway.
    for (BasePet* shape : leftShapes_) {
        // Slots and currentShape_ are raw pointers and are cleared before removeFromParent(),
        // which may release the last reference to the shape. The loop takes each slot by reference
        // so that the null lands in the array itself.
        for (BasePet*& slot : made_)
            if (slot == shape)
                slot = nullptr;
        if (currentShape_ == shape)
            currentShape_ = nullptr;
        shape->removeFromParent();
    }
    leftShapes_.clear();
}

// ---- Callbacks and services.

void TankPets::pearlOfPetNikoDidCollect(Niko* niko) {
    if (!niko)
        return;
    Audio::getInstace()->playPearlCollectedSound(1.0f);
    Sprite* pearl = Sprite::createWithSpriteFrameName("pearl.png");
    Node* layer = host_.petLayer();
    layer->addChild(pearl, 10);
    pearl->setPosition(niko->getPosition() + Vec2{0, 20});
    Size visible = visibleSize();
    Vec2 counter{visible.width - 35, visible.height - TOP_MENU_HEIGHT + 25};
    // The mode is read now and stored, so the reward matches the tank in which the pearl was
    // collected.
    bool sandbox = inSandbox();
    // The callback captures the host and not this, because the pearl's flight belongs to the layer
    // and can run on after this object is destroyed. The host has to live until the flight ends.
    TankPetsHost* host = &host_;
    auto* pay = CallFunc::create([host, sandbox] {
        if (sandbox) {
            GameData* data = GameData::getInstance();
            data->saveTotalShelles(data->getTotalShelles() + kPearlShells);
            host->petSandboxShellsChanged();
        } else {
            host->petAddMoneyAnimated(kPearlMoney);
        }
    });
    // The reward is paid on arrival, after 0.35 seconds, and before the fade. If the pearl's
    // actions are stopped earlier, nothing is paid.
    pearl->runAction(Sequence::create(EaseSineOut::create(MoveTo::create(0.35f, counter)), pay,
                                      FadeOut::create(0.2f), RemoveSelf::create()));
}

void TankPets::startPetNostradamusSneezeAnimation() {
    Audio* audio = Audio::getInstace();
    if (BasePet* nose = picked_[at(PetKind::Nostradamus)]) {
        audio->playSneezeSound();
        nose->runAction(Shake::create(0.45f, 18));
        // Four to six bubbles, since the remainder is 0, 1 or 2. The made pet below always gets
        // four.
        host_.petShowBubblesAt(nose->getPosition(), 4 + static_cast<int>(Random::instance().next() % 3));
    }
    // Not an else: with both a picked and a made one in the tank, both sneeze.
    if (BasePet* nose = made_[at(PetKind::Nostradamus)]; nose && !nose->isLeftShape()) {
        audio->playSneezeSound();
        nose->runAction(Shake::create(0.45f, 18));
        host_.petShowBubblesAt(nose->getPosition(), 4);
    }
    // From here on nothing depends on a pet having been found: the layer shakes, the tip shows and
    // the crosshairs are hidden on every call.
    Node* layer = host_.petLayer();
    layer->runAction(Shake::create(0.5f, 6));
    layer->runAction(Sequence::create(DelayTime::create(0.75f),
                                      CallFunc::create([] { Audio::getInstace()->playBubbleSound(); })));
    host_.petShowTip(LumoLocalizedStringGetter::getStringByKey("attackPostponedBySneeze"));
    host_.petHideMonsterCrosshairs();
}

// With no live pet the result is kNowhere, (-1000, -1000), which callers have to tell apart from a
// real position. Of pets equally near, the first in the list wins.
Vec2 TankPets::getNearestPetPositionForMonster(Vec2 from) const {
    Vec2 best = kNowhere;
    float bestDistance = -1;
    for (BasePet* pet : getLivePetVector()) {
        float d = from.distance(pet->getPosition());
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = pet->getPosition();
        }
    }
    return best;
}

void TankPets::petsKilledByMonsterAtRegion(Rect region) {
    for (BasePet* pet : getLivePetVector()) {
        if (!region.containsPoint(pet->getPosition()))
            continue;
        pet->killedByMonster();
        host_.petShowBlood(pet->getPosition());
        host_.petShowBlood(pet->getPosition());
    }
}

// The target is only compared by address and never dereferenced, so a pointer to something that
// has already gone, or that is no pet, matches nothing and does no harm.
void TankPets::killPetByMonster(BaseSprite* target) {
    for (BasePet* pet : getLivePetVector())
        if (pet == target)
            pet->killedByMonster();
}

// Dead means "not among the live pets", so a null target or a sprite that is not a pet also gives
// true.
bool TankPets::isWeaponTargetPetDead(BaseSprite* target) const {
    for (BasePet* pet : getLivePetVector())
        if (pet == target)
            return false;
    return true;
}
