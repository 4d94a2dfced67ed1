/*
 * Makes, saves and wires up pets through one table keyed by pet name. Each row pairs a maker with
 * a saver that writes the values the maker reads, and a function that hands the pet its delegate.
 * create() finds the row by the name given, save() and connect() by the pet's own getPetName(), so
 * that name must equal the row's key. Restoring a pet takes create() first and connect() after it.
 */
#include "game/creatures/pets/PetCreater.h"

#include "game/creatures/pets/Amp.h"
#include "game/creatures/pets/Angie.h"
#include "game/creatures/pets/Blip.h"
#include "game/creatures/pets/Brinkley.h"
#include "game/creatures/pets/Clyde.h"
#include "game/creatures/pets/Gash.h"
#include "game/creatures/pets/Gumbo.h"
#include "game/creatures/pets/Itchy.h"
#include "game/creatures/pets/Meryl.h"
#include "game/creatures/pets/Niko.h"
#include "game/creatures/pets/Nimbus.h"
#include "game/creatures/pets/Nostradamus.h"
#include "game/creatures/pets/Prego.h"
#include "game/creatures/pets/Presto.h"
#include "game/creatures/pets/Rhubarb.h"
#include "game/creatures/pets/Rufus.h"
#include "game/creatures/pets/Seymour.h"
#include "game/creatures/pets/Shrapnel.h"
#include "game/creatures/pets/Snail.h"
#include "game/creatures/pets/Stanley.h"
#include "game/creatures/pets/Vert.h"
#include "game/creatures/pets/Wadsworth.h"
#include "game/creatures/pets/Walter.h"
#include "game/creatures/pets/Zorf.h"
#include "game/foundation/NameConstants.h"

namespace {

// A record too short for its pet reads as zeros: with values {5}, index 0 gives 5 and index 1
// gives 0.
int value(const PetState& s, std::size_t i) {
    return i < s.values.size() ? s.values[i] : 0;
}

// Fills the last column for pets that take no delegate, so connect() can call it without a test.
void noDelegate(BasePet&, const PetDelegates&) {}

// The cast is unchecked: the pet must really be a T. That holds as long as each row names the
// class whose getPetName() returns its key. This form serves the savers, the one below the
// delegate setters.
template <class T> const T& as(const BasePet& pet) {
    return static_cast<const T&>(pet);
}

template <class T> T& as(BasePet& pet) {
    return static_cast<T&>(pet);
}

// The position of a number in values is its only label, so a maker and its saver must agree on the
// order. Swapping two entries in one of them, or inserting one in the middle, would give existing
// records another meaning. New numbers belong at the end, where older, shorter records read as 0.
const std::vector<PetCreater::Row> kRows = {
    {PET_SNAIL_NAME,
     [](const PetState& s) -> BasePet* {
         // Snail::create() takes no direction, so it is applied afterwards; a failed creation is
         // passed on as null.
         Snail* snail = Snail::create();
         if (snail)
             snail->setTheDirectionFromLocalConfig(s.direction);
         return snail;
     },
     [](const BasePet& p, PetState& s) { s.direction = as<Snail>(p).getTheDirection(); }, noDelegate},
    {PET_NIKO_NAME, [](const PetState& s) -> BasePet* { return Niko::create(value(s, 0)); },
     [](const BasePet& p, PetState& s) { s.values = {as<Niko>(p).getPearlCounter()}; },
     [](BasePet& p, const PetDelegates& d) { as<Niko>(p).setDelegate(d.niko); }},
    {PET_CLYDE_NAME, [](const PetState&) -> BasePet* { return Clyde::create(); },
     [](const BasePet&, PetState&) {}, noDelegate},
    {PET_VERT_NAME, [](const PetState& s) -> BasePet* { return Vert::create(s.direction, value(s, 0)); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Vert>(p).getDirection();
         s.values = {as<Vert>(p).getCoinCounter()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Vert>(p).setDelegate(d.vert); }},
    {PET_SEYMOUR_NAME, [](const PetState& s) -> BasePet* { return Seymour::create(s.direction); },
     [](const BasePet& p, PetState& s) { s.direction = as<Seymour>(p).getDirection(); }, noDelegate},
    {PET_SHRAPNEL_NAME,
     [](const PetState& s) -> BasePet* { return Shrapnel::create(s.direction, value(s, 0)); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Shrapnel>(p).getDirection();
         s.values = {as<Shrapnel>(p).getBombCounter()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Shrapnel>(p).setDelegate(d.shrapnel); }},
    {PET_PRESDO_NAME, [](const PetState& s) -> BasePet* { return Presto::create(s.direction); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Presto>(p).getDirection();
         // This is the one saver that records visibility. The maker passes on just the direction,
         // so create() does not apply the flag.
         s.visible = p.isVisible();
     },
     noDelegate},
    {PET_BRINKLEY_NAME,
     [](const PetState& s) -> BasePet* {
         // Follows the saver's order: values {12, 3, 1, 1} give 12 foods, 3 rewards, 1 big reward
         // and a hungry pet.
         return Brinkley::create(s.direction, value(s, 0), value(s, 1), value(s, 2), value(s, 3) != 0);
     },
     [](const BasePet& p, PetState& s) {
         const Brinkley& b = as<Brinkley>(p);
         s.direction = b.getDirection();
         s.values = {b.getFoodsEaten(), b.getRewardsGiven(), b.getBigRewardsGiven(), b.getIsHungry() ? 1 : 0};
     },
     [](BasePet& p, const PetDelegates& d) { as<Brinkley>(p).setDelegate(d.brinkley); }},
    {PET_NOSTRADAMUS_NAME,
     [](const PetState& s) -> BasePet* { return Nostradamus::create(s.direction, value(s, 0)); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Nostradamus>(p).getDirection();
         // The raw count is kept, not its remainder, and init() takes it back unchanged, so the
         // wait for the next sneeze continues where it stopped.
         s.values = {as<Nostradamus>(p).getSneezeCounter()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Nostradamus>(p).setDelegate(d.nostradamus); }},
    {PET_ITCHY_NAME, [](const PetState& s) -> BasePet* { return Itchy::create(s.direction); },
     [](const BasePet& p, PetState& s) { s.direction = as<Itchy>(p).getTheDirection(); },
     [](BasePet& p, const PetDelegates& d) { as<Itchy>(p).setDelegate(d.itchy); }},
    {PET_GASH_NAME,
     [](const PetState& s) -> BasePet* {
         // Values {1, 30, 0} restore a pet that has bitten, with 30 of its 42 seconds counted and
         // no hunger yet. An empty record gives one that has not bitten.
         return Gash::create(s.direction, value(s, 0) != 0, value(s, 1), value(s, 2));
     },
     [](const BasePet& p, PetState& s) {
         const Gash& g = as<Gash>(p);
         s.direction = g.getDirection();
         s.values = {g.getHasAttackedMonster() ? 1 : 0, g.getPassTimeInSecond(), g.getIsHungry() ? 1 : 0};
     },
     [](BasePet& p, const PetDelegates& d) { as<Gash>(p).setDelegate(d.gash); }},
    {PET_RUFUS_NAME, [](const PetState&) -> BasePet* { return Rufus::create(); },
     [](const BasePet&, PetState&) {},
     [](BasePet& p, const PetDelegates& d) { as<Rufus>(p).setDelegate(d.rufus); }},
    // Always made in its normal form: the record keeps no form.
    {PET_STANLEY_NAME, [](const PetState& s) -> BasePet* { return Stanley::create(s.direction, false); },
     [](const BasePet& p, PetState& s) { s.direction = as<Stanley>(p).getDirection(); }, noDelegate},
    {PET_WALTER_NAME,
     [](const PetState& s) -> BasePet* {
         // An unknown state reads as awake.
         WalterState state = value(s, 0) == WalterStateAsleep ? WalterStateAsleep : WalterStateAwake;
         // The slept time travels in s.seconds, which no other row uses, since value() hands out
         // whole numbers.
         return Walter::create(s.direction, state, value(s, 1), s.seconds);
     },
     [](const BasePet& p, PetState& s) {
         const Walter& w = as<Walter>(p);
         s.direction = w.getDirection();
         s.values = {w.getWalterState(), w.getPunchCount()};
         s.seconds = w.getSleptTime();
     },
     noDelegate},
    {PET_AMP_NAME,
     [](const PetState& s) -> BasePet* {
         // A level outside 0-3 reads as no charge.
         int level = value(s, 0);
         // The check guards the cast to FlashLevel and touches the level alone: values {5, 12}
         // give FlashLevel0 but still pass on 12 ticks.
         return Amp::create(level >= 0 && level <= 3 ? FlashLevel(level) : FlashLevel0, s.direction,
                            value(s, 1));
     },
     [](const BasePet& p, PetState& s) {
         const Amp& a = as<Amp>(p);
         s.direction = a.getDirection();
         s.values = {a.getCurrentFlashLevel(), a.getChargeTicks()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Amp>(p).setDelegate(d.amp); }},
    // The pets that feed, work the floor and guard the fish.
    {PET_ZORF_NAME, [](const PetState& s) -> BasePet* { return Zorf::create(s.direction, value(s, 0)); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Zorf>(p).getDirection();
         s.values = {as<Zorf>(p).getFeedTicks()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Zorf>(p).setDelegate(d.zorf); }},
    {PET_MERYL_NAME, [](const PetState& s) -> BasePet* { return Meryl::create(s.direction, value(s, 0)); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Meryl>(p).getDirection();
         // Saved at 31, the count brings a song on the first quiet tick after loading in an
         // ordinary tank.
         s.values = {as<Meryl>(p).getSingTicks()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Meryl>(p).setDelegate(d.meryl); }},
    {PET_PREGO_NAME,
     [](const PetState& s) -> BasePet* {
         // The one maker that reads s.position. The saver below need not write it, because
         // PetCreater::save() records the position of every pet.
         return Prego::create(s.position, s.direction, PregoAtion(value(s, 0)), value(s, 1));
     },
     [](const BasePet& p, PetState& s) {
         const Prego& prego = as<Prego>(p);
         s.direction = prego.getDirection();
         s.values = {prego.getPregoAction(), prego.getBirthTicks()};
     },
     [](BasePet& p, const PetDelegates& d) { as<Prego>(p).setDelegate(d.prego); }},
    {PET_NIMBUS_NAME, [](const PetState& s) -> BasePet* { return Nimbus::create(s.direction); },
     [](const BasePet& p, PetState& s) { s.direction = as<Nimbus>(p).getDirection(); },
     [](BasePet& p, const PetDelegates& d) { as<Nimbus>(p).setDelegate(d.nimbus); }},
    {PET_RHUBARB_NAME, [](const PetState&) -> BasePet* { return Rhubarb::create(); },
     [](const BasePet&, PetState&) {},
     [](BasePet& p, const PetDelegates& d) { as<Rhubarb>(p).setDelegate(d.rhubarb); }},
    {PET_WADSWORTH_NAME, [](const PetState& s) -> BasePet* { return Wadsworth::create(s.direction); },
     [](const BasePet& p, PetState& s) { s.direction = as<Wadsworth>(p).getDirection(); }, noDelegate},
    {PET_GUMBO_NAME,
     [](const PetState& s) -> BasePet* { return Gumbo::create(s.direction, PetGumboState(value(s, 0))); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Gumbo>(p).getDirection();
         // Read back through a plain cast; Gumbo::init() then turns a number that matches no state
         // into the normal one.
         s.values = {as<Gumbo>(p).getState()};
     },
     noDelegate},
    {PET_ANGIE_NAME, [](const PetState& s) -> BasePet* { return Angie::create(s.direction); },
     [](const BasePet& p, PetState& s) { s.direction = as<Angie>(p).getDirection(); },
     [](BasePet& p, const PetDelegates& d) { as<Angie>(p).setDelegate(d.angie); }},
    {PET_BLIP_NAME, [](const PetState& s) -> BasePet* { return Blip::create(s.direction, value(s, 0) != 0); },
     [](const BasePet& p, PetState& s) {
         s.direction = as<Blip>(p).getDirection();
         // Stored as 1 or 0 and read with != 0, so any other number counts as sent.
         s.values = {as<Blip>(p).getHasSentSonar() ? 1 : 0};
     },
     [](BasePet& p, const PetDelegates& d) { as<Blip>(p).setDelegate(d.blip); }},
};

const PetCreater::Row* find(const std::string& name) {
    // Names are compared by content and must match exactly. The first match wins, so a second row
    // with the same name would never be reached. The returned pointer stays valid because the
    // table is constant.
    for (const PetCreater::Row& row : kRows)
        if (name == row.name)
            return &row;
    return nullptr;
}

} // namespace

BasePet* PetCreater::create(const std::string& name, const PetState& state) {
    const Row* row = find(name);
    // Null means either an unknown name or a maker that failed. The new pet has no delegate from
    // here yet.
    return row ? row->make(state) : nullptr;
}

PetState PetCreater::save(const BasePet& pet) {
    // The name is not written into the record, so the caller has to keep it to be able to call
    // create() later. A pet without a row yields a record with just its position filled in.
    PetState state;
    state.position = pet.getPosition();
    if (const Row* row = find(pet.getPetName()))
        row->save(pet, state);
    return state;
}

// A pet without a row is left as it is. The setters take whatever pointer the delegates hold, null
// included.
void PetCreater::connect(BasePet& pet, const PetDelegates& delegates) {
    if (const Row* row = find(pet.getPetName()))
        row->connect(pet, delegates);
}

bool PetCreater::isRegistered(const std::string& name) {
    return find(name) != nullptr;
}

const std::vector<PetCreater::Row>& PetCreater::rows() {
    return kRows;
}
