#pragma once
// What a special fish reports to its tank.
// Senders hold a plain pointer to it, set by the owner right after creation and tested before each
// call; every operation defaults to doing nothing.

#include "engine/base/Geometry.h"
#include "game/foundation/GameTypes.h"

namespace engine {
class Node;
} // namespace engine

class BaseFish;
class BaseSpecialFish;

class BaseSpecialFishDelegate {
  public:
    // A coin falls from the fish.
    virtual void specialFishDropCoin(engine::Vec2 /*point*/, CoinType /*type*/) {}
    // A bite ended; the target is the food or prey eaten.
    virtual void specialFishDidEatTargetFood(VTFishNeedFoodType /*type*/, engine::Node* /*target*/) {}
    // A shell falls from the fish.
    virtual void specailFishDidDropShell(engine::Vec2 /*point*/, ShellType /*type*/) {}
    // A musical fish starts its tune.
    virtual void specialFishThatHasMusicGeniusStartPlayMidMusic(BaseSpecialFish* /*fish*/) {}
    // The named fish refuses pizza.
    virtual void specialFishThatHasJohnnyVPreNameReleaseNotEatPizzaText(BaseSpecialFish* /*fish*/) {}
    // The cookie fish drops food on its own clock.
    virtual void cookieFishCanDropFishFood(BaseFish* /*fish*/) {}

  protected:
    ~BaseSpecialFishDelegate() = default;
};
