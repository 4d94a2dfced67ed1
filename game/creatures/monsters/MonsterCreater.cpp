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

struct Arguments {
    Direction direction;
    int hits, eatedFoodCnt, passedSecond, hitsTowardStateChange;
    MonsterState state;
    bool isOnBottom;
};

using Constructor = MonsterBaseSprite* (*)(const Arguments&);

struct Entry {
    MonsterType type;
    Constructor make;
};

const Entry kTable[] = {
    {MonsterTypeSylvester,
     [](const Arguments& a) -> MonsterBaseSprite* { return Sylvester::create(a.direction, a.hits); }},
    {MonsterTypeBalrog,
     [](const Arguments& a) -> MonsterBaseSprite* { return Balrog::create(a.direction, a.hits); }},
    {MonsterTypeGus,
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Gus::create(a.direction, a.hits, a.eatedFoodCnt);
     }},
    {MonsterTypeDestructor,
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Destructor::create(a.direction, a.hits, a.passedSecond, a.isOnBottom);
     }},
    {MonsterTypePsychoSquid,
     [](const Arguments& a) -> MonsterBaseSprite* {
         return PsychoSquid::create(a.direction, a.hits, a.passedSecond, a.hitsTowardStateChange, a.state);
     }},
    {MonsterTypeUlysses,
     [](const Arguments& a) -> MonsterBaseSprite* {
         return Ulysses::create(a.direction, a.hits, a.passedSecond, a.isOnBottom);
     }},
    {MonsterTypeSmallSylv,
     [](const Arguments& a) -> MonsterBaseSprite* { return SmallSylv::create(a.direction, a.hits); }},
    {MonsterTypeMonsterBoss,
     [](const Arguments& a) -> MonsterBaseSprite* { return MonsterBoss::create(a.direction, a.hits); }},
};

} // namespace

MonsterBaseSprite* MonsterCreater::create(MonsterType type, Direction direction, int hits, int eatedFoodCnt,
                                          int passedSecond, int hitsTowardStateChange, MonsterState state,
                                          bool isOnBottom) {
    Direction dir = direction == DirectionRight ? DirectionRight : DirectionLeft;
    Arguments args{dir, hits, eatedFoodCnt, passedSecond, hitsTowardStateChange, state, isOnBottom};
    for (const Entry& entry : kTable)
        if (entry.type == type)
            return entry.make(args);
    return nullptr;
}

std::vector<MonsterType> MonsterCreater::registeredTypes() {
    std::vector<MonsterType> types;
    for (const Entry& entry : kTable)
        types.push_back(entry.type);
    return types;
}
