/*
 * Builds the adventure table row by row, looks rows up by stage key and holds the random draws
 * that the rows carry as function pointers. The table is built at the first call of
 * adventureLevels() and stays unchanged afterwards, so a pointer from findAdventureLevel keeps
 * pointing at a live row. The later levels of tanks 2, 3 and 4 come from one builder per tank,
 * which fixes the reveals and takes the values that vary; the other rows are written out in full.
 * A draw runs only when its pointer is called, so building the table consumes no random values.
 */
#include "game/modes/AdventureLevels.h"

#include "engine/platform/Random.h"

namespace monsterdraws {

// The random choices below take their values through here, so the calls on a path are the values
// that path takes from the shared generator.
uint32_t nextDraw() {
    return engine::Random::instance().next();
}

// The caller builds all three lists before the value is drawn, and the chosen one is moved out of
// its parameter. A value of 7 gives 7 % 3 = 1 and returns `one`.
std::vector<MonsterType> byDrawMod3(std::vector<MonsterType> zero, std::vector<MonsterType> one,
                                    std::vector<MonsterType> two) {
    switch (nextDraw() % 3) {
    case 0:
        return zero;
    case 1:
        return one;
    default:
        return two;
    }
}

// The fixed draws take no random value. They are functions so that a row with one known monster
// can carry the same MonsterDraw pointer as a row that chooses.
std::vector<MonsterType> sylvester() {
    return {MonsterTypeSylvester};
}
std::vector<MonsterType> balrog() {
    return {MonsterTypeBalrog};
}
std::vector<MonsterType> gus() {
    return {MonsterTypeGus};
}
std::vector<MonsterType> destructor() {
    return {MonsterTypeDestructor};
}
std::vector<MonsterType> psychoSquid() {
    return {MonsterTypePsychoSquid};
}
std::vector<MonsterType> ulysses() {
    return {MonsterTypeUlysses};
}

// The second value is drawn only when the first is even. With uniform values both monsters come
// together in half of the cases and each comes alone in a quarter.
std::vector<MonsterType> tank15() {
    if (nextDraw() & 1u)
        return {MonsterTypeSylvester, MonsterTypeBalrog};
    return {(nextDraw() & 1u) ? MonsterTypeSylvester : MonsterTypeBalrog};
}

// Each test takes a fresh value and is reached only when the earlier ones failed. With uniform
// values Gus comes in 1/5 + 4/25 = 36% of the cases, Destructor in 16/125 + 64/625, about 23%, and
// the pair in 256/625, about 41%. Sharing one value between the tests would change these odds.
std::vector<MonsterType> tank25() {
    if (nextDraw() % 5 == 1)
        return {MonsterTypeGus};
    if (nextDraw() % 5 == 2)
        return {MonsterTypeGus};
    if (nextDraw() % 5 == 3)
        return {MonsterTypeDestructor};
    // Not a repeat without effect: this is a new value, so it can be 3 although the one before was
    // not.
    if (nextDraw() % 5 == 3)
        return {MonsterTypeDestructor};
    return {MonsterTypeSylvester, MonsterTypeBalrog};
}

std::vector<MonsterType> tank32() {
    return {nextDraw() % 3 == 0 ? MonsterTypeGus : MonsterTypeDestructor};
}

std::vector<MonsterType> tank43() {
    if (nextDraw() & 1u)
        return {MonsterTypeGus};
    return {MonsterTypePsychoSquid, MonsterTypeBalrog};
}

// Differs from tank45 only in the monster that accompanies PsychoSquid.
std::vector<MonsterType> tank44() {
    return byDrawMod3({MonsterTypeUlysses, MonsterTypeDestructor}, {MonsterTypeGus},
                      {MonsterTypePsychoSquid, MonsterTypeBalrog});
}

std::vector<MonsterType> tank45() {
    return byDrawMod3({MonsterTypeUlysses, MonsterTypeDestructor}, {MonsterTypeGus},
                      {MonsterTypePsychoSquid, MonsterTypeDestructor});
}

} // namespace monsterdraws

namespace {

using E = LevelEvent;
using namespace monsterdraws;
using namespace reveals;

// Tank 2 after its first level: the star catcher's reveal with the level's egg.
AdventureLevelConfig tank2(const char* stage, const char* cls, const char* key, const char* hatch,
                           int interval, MonsterDraw monsters, int eggPrice, bool gusDialog = false) {
    // The fields are filled by position, so a change in the order of AdventureLevelConfig must be
    // followed here. The egg price goes into both the star catcher's rule and the sonar list;
    // TANK2-2 gets 3000 in each.
    return {stage,
            cls,
            key,
            hatch,
            interval,
            monsters,
            LevelPets::Picked,
            {guppy},
            {food, starCatcher, blueDrug},
            {{E::StarCatcherBought, true, {egg(eggPrice), weapon(1000)}}},
            {guppy, food, starCatcher, blueDrug, egg(eggPrice), weapon(1000)},
            gusDialog};
}

// Tank 3 after its first level: the cruncher reveals the beetle muncher, which reveals the egg.
AdventureLevelConfig tank3(const char* stage, const char* cls, const char* key, const char* hatch,
                           int interval, MonsterDraw monsters, int eggPrice, int sonarEggPrice) {
    // The two once-rules form a chain: the cruncher's purchase brings the beetle muncher, whose
    // purchase brings the egg and the weapon. The sonar's egg price is an argument of its own
    // because TANK3-5 passes 10000 for the rule and 15000 for the sonar, while the other rows pass
    // equal values.
    return {
        stage,
        cls,
        key,
        hatch,
        interval,
        monsters,
        LevelPets::Picked,
        {guppy},
        {food, cruncher},
        {{E::CruncherBought, true, {beetle}}, {E::BeetleMuncherBought, true, {egg(eggPrice), weapon(2000)}}},
        {guppy, food, cruncher, beetle, egg(sonarEggPrice), weapon(2000)}};
}

// Tank 4 after its first level: breeders, and every carnivore bought shows the egg, ultravore and weapon.
AdventureLevelConfig tank4(const char* stage, const char* cls, const char* key, const char* hatch,
                           int interval, MonsterDraw monsters, int eggPrice) {
    // The empty list leaves the first medium guppy without a rule. Neither purchase rule is a
    // once-rule, so no reveal flag holds back a repeated reveal.
    return {stage,
            cls,
            key,
            hatch,
            interval,
            monsters,
            LevelPets::Picked,
            {},
            {food, carnivore},
            {{E::BreederGrownToMedium, false, {breeder}},
             {E::CarnivoreBought, false, {egg(eggPrice), ultravore, weapon(5000)}}},
            {breeder, food, carnivore, ultravore, egg(eggPrice), weapon(5000)}};
}

std::vector<AdventureLevelConfig> buildLevels() {
    std::vector<AdventureLevelConfig> t;
    // A zero interval goes with a null draw; the other rows have both a positive interval and a
    // draw, and a new row should keep the two together.
    t.push_back({"TANK1-1",
                 "Tank11GameLayer",
                 "tank1-1",
                 "Snail",
                 0,
                 nullptr,
                 LevelPets::None,
                 {guppy},
                 {egg(150)},
                 {},
                 {guppy, egg(150)}});
    t.push_back({"TANK1-2",
                 "Tank12GameLayer",
                 "tank1-2",
                 "Niko",
                 75,
                 sylvester,
                 LevelPets::Snail,
                 {guppy},
                 {food, egg(500)},
                 {},
                 {guppy, food, egg(500)}});
    t.push_back({"TANK1-3",
                 "Tank13GameLayer",
                 "tank1-3",
                 "Itchy",
                 75,
                 sylvester,
                 LevelPets::SnailNiko,
                 {guppy},
                 {food, carnivore},
                 {{E::CarnivoreBought, true, {egg(2000), weapon(1000)}}},
                 {guppy, food, carnivore, egg(2000), weapon(1000)}});
    t.push_back({"TANK1-4",
                 "Tank14GameLayer",
                 "tank1-4",
                 "Prego",
                 72,
                 balrog,
                 LevelPets::SnailNikoItchy,
                 {guppy},
                 {food, carnivore},
                 {{E::CarnivoreBought, true, {egg(3000), weapon(1000)}}},
                 {guppy, food, carnivore, egg(3000), weapon(1000)}});
    // No purchase rule is needed here, as the egg and the weapon already come with the first large
    // guppy.
    t.push_back({"TANK1-5",
                 "Tank15GameLayer",
                 "tank1-5",
                 "Zorf",
                 73,
                 tank15,
                 LevelPets::Picked,
                 {guppy},
                 {food, carnivore, egg(5000), weapon(1000)},
                 {},
                 {guppy, food, carnivore, egg(5000), weapon(1000)}});
    t.push_back({"TANK2-1",
                 "Tank21GameLayer",
                 "tank2-1",
                 "Clyde",
                 72,
                 sylvester,
                 LevelPets::Picked,
                 {guppy},
                 {food, blueDrug},
                 {{E::BlueDrugPressed, false, {egg(750)}}},
                 {guppy, food, blueDrug, egg(750)}});
    t.push_back(tank2("TANK2-2", "Tank22GameLayer", "tank2-2", "Vert", 73, balrog, 3000));
    // The last argument sets firstGusDialog, which no other row turns on.
    t.push_back(tank2("TANK2-3", "Tank23GameLayer", "tank2-3", "Rufus", 75, gus, 5000, true));
    t.push_back(tank2("TANK2-4", "Tank24GameLayer", "tank2-4", "Meryl", 75, destructor, 7500));
    t.push_back(tank2("TANK2-5", "Tank25GameLayer", "tank2-5", "Wadsworth", 73, tank25, 10000));
    t.push_back({"TANK3-1",
                 "Tank31GameLayer",
                 "tank3-1",
                 "Seymour",
                 76,
                 balrog,
                 LevelPets::Picked,
                 {guppy},
                 {food, cruncher},
                 {{E::CruncherBought, true, {egg(1000)}}},
                 {guppy, food, cruncher, egg(1000)}});
    t.push_back(tank3("TANK3-2", "Tank32GameLayer", "tank3-2", "Shrapnel", 72, tank32, 5000, 5000));
    t.push_back(tank3("TANK3-3", "Tank33GameLayer", "tank3-3", "Gumbo", 70, psychoSquid, 7500, 7500));
    t.push_back(tank3("TANK3-4", "Tank34GameLayer", "tank3-4", "Blip", 75, ulysses, 10000, 10000));
    t.push_back(tank3("TANK3-5", "Tank35GameLayer", "tank3-5", "Rhubarb", 70, ulysses, 10000, 15000));
    t.push_back({"TANK4-1",
                 "Tank41GameLayer",
                 "tank4-1",
                 "Nimbus",
                 73,
                 balrog,
                 LevelPets::Picked,
                 {},
                 {food, carnivore},
                 {{E::BreederGrownToMedium, false, {breeder}}, {E::CarnivoreBought, false, {egg(3000)}}},
                 {breeder, food, carnivore, egg(3000)}});
    t.push_back(tank4("TANK4-2", "Tank42GameLayer", "tank4-2", "Amp", 74, destructor, 25000));
    t.push_back(tank4("TANK4-3", "Tank43GameLayer", "tank4-3", "Gash", 75, tank43, 50000));
    t.push_back(tank4("TANK4-4", "Tank44GameLayer", "tank4-4", "Angie", 73, tank44, 75000));
    t.push_back(tank4("TANK4-5", "Tank45GameLayer", "tank4-5", "Monster_Boss", 75, tank45, 99999));
    return t;
}

} // namespace

// The local static is built at the first call, so users do not depend on the order in which
// globals of different files are initialised. AdventureLevelGameLayer holds a reference to its
// row, so the vector must not be changed or rebuilt while the game runs.
const std::vector<AdventureLevelConfig>& adventureLevels() {
    static const std::vector<AdventureLevelConfig> levels = buildLevels();
    return levels;
}

// Compares the whole key by content and case: "TANK1-1" finds its row, while the text key
// "tank1-1" gives null.
const AdventureLevelConfig* findAdventureLevel(const std::string& stage) {
    for (const AdventureLevelConfig& level : adventureLevels())
        if (stage == level.stage)
            return &level;
    return nullptr;
}
