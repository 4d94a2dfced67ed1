#pragma once
// What a guppy or one of its kinds reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class BaseFish;
class BaseFoodSprite;

class GubiFishDelegate {
  public:
    // A coin falls from the fish.
    virtual void gubiFishDropCoinAt(CoinType /*type*/, engine::Vec2 /*point*/) {}
    // A small guppy became medium.
    virtual void smallGubiFishGrowUpToMiddleStatus() {}
    // A guppy became large.
    virtual void smallGubiFishGrowUpToLargeStatus() {}
    // A meal ended; the target is the food or prey eaten.
    virtual void gubiFishEatTheCorrectFood(engine::Node* /*target*/, VTFishNeedFoodType /*type*/,
                                           bool /*showBlood*/) {}
    // A small or medium guppy swallowed the blue drug.
    virtual void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* /*drug*/) {}
    // A small breeder became medium.
    virtual void smallBreederFishGrowUpToMiddleStatus() {}
    // A breeder gives birth to a small guppy.
    virtual void breederFishBirthSamllGubiFish(BaseFish* /*breeder*/) {}
    // A shell falls from the fish.
    virtual void gubiFishDropShellAt(ShellType /*type*/, engine::Vec2 /*point*/) {}
    // A musical fish starts its tune.
    virtual void gubiFishThatHasMusicGeniusStartPlayMidMusic(engine::Sprite* /*fishSprite*/) {}

  protected:
    ~GubiFishDelegate() = default;
};
