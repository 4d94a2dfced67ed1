/*
 * Keeps one table of per-kind facts that the lookup, the factory and the sandbox list all read.
 * Lookup takes a plain int and answers an unknown type with a shared empty row, so callers always
 * get a valid reference.
 */
#include "game/tank/parts/MonsterKinds.h"

#include "game/creatures/monsters/MonsterCreater.h"

#include <array>

namespace {

// The array size is fixed, so an added row needs the count raised as well.
const std::array<MonsterKind, 8> kMonsterKinds = {{
    {MonsterTypeSylvester, "Sylvester", false, false, true},
    {MonsterTypeBalrog, "Balrog", false, false, true},
    {MonsterTypeGus, "Gus", false, false, true},
    {MonsterTypeDestructor, "Destructor", true, false, true},
    {MonsterTypePsychoSquid, "PsychoSquid", false, false, true},
    {MonsterTypeUlysses, "Ulysses", false, false, true},
    {MonsterTypeSmallSylv, "SmallSylv", false, true, false},
    {MonsterTypeMonsterBoss, "MonsterBoss", false, true, false},
}};

const MonsterKind kNoKind = {MonsterTypeNone, "", false, false, false};

} // namespace

MonsterBaseSprite* MonsterKind::create(Direction direction) const {
    if (type == MonsterTypeNone)
        return nullptr;
    return MonsterCreater::create(type, direction, 0, 0, 0, 0, MonsterStateNormal, false);
}

const MonsterKind& monsterKind(int monsterType) {
    for (const MonsterKind& kind : kMonsterKinds)
        if (int(kind.type) == monsterType)
            return kind;
    return kNoKind;
}

const std::vector<MonsterType>& sandboxMonsterKinds() {
    // Built on the first call and kept, so the returned reference stays valid; six of the eight
    // rows pass the filter.
    static const std::vector<MonsterType> kinds = [] {
        std::vector<MonsterType> list;
        for (const MonsterKind& kind : kMonsterKinds)
            if (kind.comesToTheSandbox)
                list.push_back(kind.type);
        return list;
    }();
    return kinds;
}
