#pragma once
// MonsterCreater: the one factory of monsters, new and restored. One table maps each MonsterType to its
// constructor, which takes the arguments of its kind out of the full list.

#include "game/creatures/monsters/MonsterBaseSprite.h"

#include <vector>

class MonsterCreater {
  public:
    // Null for a type outside 1 to 8 (or a failed creation).
    static MonsterBaseSprite* create(MonsterType type, Direction direction, int hits, int eatedFoodCnt,
                                     int passedSecond, int hitsTowardStateChange, MonsterState state,
                                     bool isOnBottom);
    // Every registered type, in table order.
    static std::vector<MonsterType> registeredTypes();
};
