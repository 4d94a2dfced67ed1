#pragma once
// What every part of a tank may read about the tank it is in: its GameType, the visible size, whether it
// is the final boss tank, and the layer its creatures are children of. The hub fills it while it is built
// and owns it; parts hold it by reference. The random places are drawn from the one seeded source.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

namespace engine {
class Node;
}

struct TankFacts {
    GameType gameType = GameTypeAdventure;
    engine::Size visibleSize;
    bool isFinalBossTank = false;
    // The hub's layer: the parent of every creature and item of the tank.
    engine::Node* layer = nullptr;

    bool isSandbox() const { return gameType == GameTypeVirtualTank; }
    // The top of the water (the purchase bar's band starts there).
    float waterTop() const;

    // A random x at least `margin` from either side.
    float randomX(float margin) const;
    // A random point of the water, `xMargin` from the sides and `yMargin` from the floor and the top.
    engine::Vec2 randomPosition(float xMargin, float yMargin) const;
    // A corner `distance` away from the centre, kept inside the water.
    engine::Vec2 randomPositionInCircle(engine::Vec2 centre, float distance) const;
    // The signed step (at most `step` degrees) that turns a heading of `targetDegrees` toward the angle.
    static float adjustEachStepDegree(float angleRadians, float targetDegrees, float step);
};
