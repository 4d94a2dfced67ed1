#pragma once
// The monster kinds as the tank treats them, one row each (by MonsterType): how a fresh one is made (the
// creatures' MonsterCreater holds the constructors), whether it swims below the fish, whether the final
// boss tank's clock leaves it out, and whether the sandbox's attractor may bring it. A new monster is one
// row here, one row in MonsterCreater and its class pair under game/creatures/monsters/.

#include "game/foundation/GameTypes.h"

#include <vector>

class MonsterBaseSprite;

struct MonsterKind {
    MonsterType type;
    const char* className;
    bool swimsBelowTheFish;
    // The boss and the small monsters it releases: the final boss tank's clock does not count them.
    bool countsApartFromTheBoss;
    bool comesToTheSandbox;

    // A fresh monster of the kind; null for the row of no kind.
    MonsterBaseSprite* create(Direction direction) const;
};

const MonsterKind& monsterKind(int monsterType);
// The kinds the sandbox's attractor draws from, in table order.
const std::vector<MonsterType>& sandboxMonsterKinds();
