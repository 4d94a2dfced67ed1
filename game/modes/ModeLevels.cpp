/*
 * Holds the monster draws and the eight rows that configure the time-trial and challenge tanks.
 * buildLevels fills the rows once, on the first call of modeLevels(), and findModeLevel hands out
 * pointers into that one table. A level object keeps a reference to its row, so the table must not
 * change after it is built. The draws are stored in the rows as functions and run at each
 * announcement, not when the table is made.
 */
#include "game/modes/ModeLevels.h"

namespace monsterdraws {

// Uses the lowest bit of one draw: 7 gives Destructor, 8 gives Gus.
std::vector<MonsterType> timeTrialTank2() {
    return {(nextDraw() & 1u) ? MonsterTypeDestructor : MonsterTypeGus};
}

std::vector<MonsterType> timeTrialTank3() {
    return {(nextDraw() & 1u) ? MonsterTypePsychoSquid : MonsterTypeUlysses};
}

// Half of the remainders add no monster: a draw of 5 leaves 1 and gives Gus, while 7 leaves 3 and
// gives an empty list.
std::vector<MonsterType> challengeTank2() {
    switch (nextDraw() % 4) {
    case 0:
        return {MonsterTypeDestructor};
    case 1:
        return {MonsterTypeGus};
    default:
        return {};
    }
}

// PsychoSquid comes for two of the three remainders. A draw of 5 leaves 2 and brings it together
// with Balrog.
std::vector<MonsterType> challengeTank3() {
    return byDrawMod3({MonsterTypePsychoSquid}, {MonsterTypeUlysses},
                      {MonsterTypePsychoSquid, MonsterTypeBalrog});
}

std::vector<MonsterType> challengeTank4() {
    return byDrawMod3({MonsterTypePsychoSquid, MonsterTypeBalrog}, {MonsterTypeUlysses},
                      {MonsterTypeDestructor});
}

} // namespace monsterdraws

namespace {

using R = RevealItem;
using E = LevelEvent;
using F = RevealFlag;
using T = RuleTiming;
using namespace monsterdraws;
using namespace reveals;

constexpr GameType TT = GameTypeTimeTrial;
constexpr GameType CM = GameTypeChallenge;

// Only challenge rows use this form; the time-trial rows list the plain reveals of the same items.
Reveal withBegin(RevealItem item) {
    return {item, 0, true};
}
// The item that makes revealAll check again whether any pet is left to bring.
const Reveal ttEgg{R::TimeTrialEgg};

std::vector<ModeLevelConfig> buildLevels() {
    // Rows are filled by position, so a field inserted into ModeLevelConfig shifts the values
    // behind it in all eight. The first row runs 300 s with a minimum monster interval of 75 s,
    // which fits 300 / 75 = 4 times.
    std::vector<ModeLevelConfig> t;
    // ---- Time trial
    t.push_back({TT,
                 "TANK1",
                 "TimeTrialTank1GameLayer",
                 300,
                 75,
                 tank15,
                 {guppy},
                 {food, carnivore, ttEgg},
                 {{E::CarnivoreBought, T::Once, {weapon(1000)}}},
                 {},
                 {guppy, food, carnivore, ttEgg, weapon(1000)},
                 0});
    // The sonar list names all the items that the row's events reveal one by one, so Blip can open
    // the whole bar at once.
    t.push_back({TT,
                 "TANK2",
                 "TimeTrialTank2GameLayer",
                 600,
                 75,
                 timeTrialTank2,
                 {guppy},
                 {food, starCatcher, blueDrug, ttEgg},
                 {{E::StarCatcherBought, T::Once, {weapon(1000)}}},
                 {},
                 {guppy, food, starCatcher, blueDrug, ttEgg, weapon(1000)},
                 0});
    // The reveals form a chain: the first cruncher brings the beetle muncher, whose first purchase
    // brings the weapon.
    t.push_back({TT,
                 "TANK3",
                 "TimeTrialTank3GameLayer",
                 600,
                 77,
                 timeTrialTank3,
                 {guppy},
                 {food, cruncher, ttEgg},
                 {{E::CruncherBought, T::Once, {beetle}}, {E::BeetleMuncherBought, T::Once, {weapon(2000)}}},
                 {},
                 {weapon(2000), food, cruncher, ttEgg, guppy, beetle},
                 0});
    // No rule for a medium guppy here; the breeder's growth takes that place. After rules have no
    // flag, so each carnivore bought shows ultravore and weapon again.
    t.push_back({TT,
                 "TANK4",
                 "TimeTrialTank4GameLayer",
                 600,
                 76,
                 tank45,
                 {},
                 {food, carnivore, ttEgg},
                 {{E::BreederGrownToMedium, T::After, {breeder}},
                  {E::CarnivoreBought, T::After, {ultravore, weapon(5000)}}},
                 {},
                 {ultravore, weapon(5000), breeder, food, carnivore, ttEgg},
                 0});
    // ---- Challenge: every reveal only shows what is not shown yet, so no risen price goes back.
    t.push_back({CM,
                 "TANK1",
                 "ChallengeTank1GameLayer",
                 0,
                 75,
                 tank15,
                 {guppy},
                 {food, withBegin(R::Carnivore)},
                 {{E::CarnivoreBought, T::Once, {egg(5000), weapon(1000, true)}}},
                 {F::LargeGuppy, F::Carnivore, F::MiddleGuppy},
                 {egg(5000), weapon(1000, true), guppy, food, withBegin(R::Carnivore)},
                 2000});
    // The sonar flags are those of the row's three one-time events: medium guppy, large guppy and
    // star catcher. Once the sonar has run, none of them reveals again. The other challenge rows
    // keep the same match, so a new Once rule needs its flag added here too.
    t.push_back(
        {CM,
         "TANK2",
         "ChallengeTank2GameLayer",
         0,
         72,
         challengeTank2,
         {guppy},
         {food, withBegin(R::StarCatcher), withBegin(R::BlueDrug)},
         {{E::StarCatcherBought, T::Once, {weapon(1000, true), egg(5000)}}},
         {F::LargeGuppy, F::StarCatcher, F::MiddleGuppy},
         {egg(5000), weapon(1000, true), guppy, food, withBegin(R::StarCatcher), withBegin(R::BlueDrug)},
         5000});
    // The chain of the time trial's TANK3, with the egg added at its end; both links have their
    // flag in the sonar list.
    t.push_back(
        {CM,
         "TANK3",
         "ChallengeTank3GameLayer",
         0,
         75,
         challengeTank3,
         {guppy},
         {food, withBegin(R::Cruncher)},
         {{E::CruncherBought, T::Once, {withBegin(R::BeetleMuncher)}},
          {E::BeetleMuncherBought, T::Once, {weapon(2000, true), egg(15000)}}},
         {F::LargeGuppy, F::Cruncher, F::MiddleGuppy, F::BeetleMuncher},
         {guppy, food, withBegin(R::Cruncher), withBegin(R::BeetleMuncher), weapon(2000, true), egg(15000)},
         10000});
    // Carnivore leads to ultravore, and ultravore to egg and weapon. The Before rule runs at each
    // ultravore purchase, but revealAll passes over what is already on the bar, so only the first
    // one changes it.
    t.push_back(
        {CM,
         "TANK4",
         "ChallengeTank4GameLayer",
         0,
         75,
         challengeTank4,
         {},
         {food, withBegin(R::Carnivore)},
         {{E::BreederGrownToMedium, T::After, {breeder}},
          {E::CarnivoreBought, T::Once, {withBegin(R::Ultravore)}},
          {E::UltravoreBought, T::Before, {egg(25000), weapon(5000, true)}}},
         {F::LargeGuppy, F::Carnivore},
         {breeder, food, withBegin(R::Carnivore), withBegin(R::Ultravore), weapon(5000, true), egg(25000)},
         20000});
    return t;
}

} // namespace

// Built on first use and kept until the program ends, so references and pointers to its rows stay
// valid for the level objects.
const std::vector<ModeLevelConfig>& modeLevels() {
    static const std::vector<ModeLevelConfig> levels = buildLevels();
    return levels;
}

// Mode and stage must both match, as the same stage keys occur in both modes: "TANK1" with
// GameTypeChallenge gives the row with reward 2000, not the one with 300 seconds.
const ModeLevelConfig* findModeLevel(GameType mode, const std::string& stage) {
    for (const ModeLevelConfig& level : modeLevels())
        if (level.mode == mode && stage == level.stage)
            return &level;
    return nullptr;
}
