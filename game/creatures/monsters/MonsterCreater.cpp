/*
 * Builds a monster of any kind from one table, where each row pairs a type with its creation
 * function, its hit hue and its flags. Creation finds the row, calls its function with one shared
 * bundle of arguments and then applies the hue. The type lists are read from the same table, so a
 * new row reaches them without further code.
 */
#include "game/creatures/monsters/MonsterCreater.h"

#include "game/creatures/monsters/Balrog.h"
#include "game/creatures/monsters/Destructor.h"
#include "game/creatures/monsters/Gus.h"
#include "game/creatures/monsters/MonsterBoss.h"
#include "game/creatures/monsters/PsychoSquid.h"
#include "game/creatures/monsters/SmallSylv.h"
#include "game/creatures/monsters/Sylvester.h"
#include "game/creatures/monsters/Ulysses.h"

namespace {

using Arguments = MonsterKind::Arguments;

// Rows are filled by position, so two of the trailing flags can be swapped without a compile
// error. Each function takes from the bundle only what its kind needs: Gus takes the eaten food
// count, while Sylvester drops everything but direction and hits.
const MonsterKind kTable[] = {
    {MonsterTypeSylvester, "Sylvester",
     [](const Arguments& a) -> MonsterBaseSprite* { return Sylvester::create(a.direction, a.hits); },
     0.023432f, false, false, true},
    {MonsterTypeBalrog, "Balrog",
     [](const Arguments& a) -> MonsterBaseSprite* { return Balrog::create(a.direction, a.hits); }, 0.043291f,
     false, false, true},
    {MonsterTypeGus, "Gus",
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Gus::create(a.direction, a.hits, a.eatedFoodCnt);
     },
     0.866682f, false, false, true},
    {MonsterTypeDestructor, "Destructor",
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Destructor::create(a.direction, a.hits, a.passedSecond, a.isOnBottom);
     },
     0.104785f, true, false, true},
    {MonsterTypePsychoSquid, "PsychoSquid",
     [](const Arguments& a) -> MonsterBaseSprite* {
         return PsychoSquid::create(a.direction, a.hits, a.passedSecond, a.hitsTowardStateChange, a.state);
     },
     0.045277f, false, false, true},
    {MonsterTypeUlysses, "Ulysses",
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Ulysses::create(a.direction, a.hits, a.passedSecond, a.isOnBottom);
     },
     0.829652f, false, false, true},
    {MonsterTypeSmallSylv, "SmallSylv",
     [](const Arguments& a) -> MonsterBaseSprite* { return SmallSylv::create(a.direction, a.hits); },
     0.046277f, false, true, false},
    {MonsterTypeMonsterBoss, "MonsterBoss",
     [](const Arguments& a) -> MonsterBaseSprite* { return MonsterBoss::create(a.direction, a.hits); },
     0.046277f, false, true, false},
};

} // namespace

MonsterBaseSprite* MonsterCreater::create(MonsterType type, Direction direction, int hits, int eatedFoodCnt,
                                          int passedSecond, int hitsTowardStateChange, MonsterState state,
                                          bool isOnBottom) {
    const MonsterKind* kind = kindOf(type);
    if (!kind)
        return nullptr;
    // Any value other than DirectionRight becomes DirectionLeft, so a kind receives one of these
    // two.
    Direction dir = direction == DirectionRight ? DirectionRight : DirectionLeft;
    MonsterBaseSprite* monster =
        kind->make({dir, hits, eatedFoodCnt, passedSecond, hitsTowardStateChange, state, isOnBottom});
    // The hue is applied after the kind's own creation, so code running during init still sees the
    // base default of 0.046277. A null result from the kind is passed on to the caller.
    if (monster)
        monster->setHitFlashHue(kind->hitFlashHue);
    return monster;
}

// Takes a plain int, so a number that matches no kind can be looked up and gives null. The
// returned row belongs to the static table and must not be deleted.
const MonsterKind* MonsterCreater::kindOf(int type) {
    for (const MonsterKind& kind : kTable)
        if (int(kind.type) == type)
            return &kind;
    return nullptr;
}

std::vector<MonsterType> MonsterCreater::registeredTypes() {
    std::vector<MonsterType> types;
    for (const MonsterKind& kind : kTable)
        types.push_back(kind.type);
    return types;
}

const std::vector<MonsterType>& MonsterCreater::sandboxTypes() {
    // Built on the first call and then shared by reference; the table is constant, so the list
    // cannot go stale.
    static const std::vector<MonsterType> types = [] {
        std::vector<MonsterType> list;
        for (const MonsterKind& kind : kTable)
            if (kind.comesToTheSandbox)
                list.push_back(kind.type);
        return list;
    }();
    return types;
}
