#pragma once
// MonsterCreater: the one table of monster kinds, new and restored. Each row gives a MonsterType its
// class, its constructor (which takes the arguments of its kind out of the full list), the hue its hit
// flashes in, and how the tank treats it. A new monster is one row here plus its class pair.

#include "game/creatures/monsters/MonsterBaseSprite.h"

#include <vector>

struct MonsterKind {
    struct Arguments {
        Direction direction;
        int hits, eatedFoodCnt, passedSecond, hitsTowardStateChange;
        MonsterState state;
        bool isOnBottom;
    };
    MonsterType type;
    const char* className;
    MonsterBaseSprite* (*make)(const Arguments&);
    float hitFlashHue; // of a full turn
    // Drawn below the fish (the bottom walker).
    bool swimsBelowTheFish;
    // The boss and the small monsters it releases: the final boss tank's clock does not count them.
    bool countsApartFromTheBoss;
    // The sandbox's attractor may bring it.
    bool comesToTheSandbox;
};

class MonsterCreater {
  public:
    // Null for a type outside 1 to 8 (or a failed creation).
    static MonsterBaseSprite* create(MonsterType type, Direction direction, int hits, int eatedFoodCnt,
                                     int passedSecond, int hitsTowardStateChange, MonsterState state,
                                     bool isOnBottom);
    // A fresh one: no hits, nothing eaten, normal state.
    static MonsterBaseSprite* createFresh(MonsterType type, Direction direction) {
        return create(type, direction, 0, 0, 0, 0, MonsterStateNormal, false);
    }
    // The row of a type; null for a type with none.
    static const MonsterKind* kindOf(int type);
    // Every registered type, in table order.
    static std::vector<MonsterType> registeredTypes();
    // The types the sandbox's attractor draws from, in table order.
    static const std::vector<MonsterType>& sandboxTypes();
};
