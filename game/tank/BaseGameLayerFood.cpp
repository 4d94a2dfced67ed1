// Food on the hub's side: a pellet on a tap, spat-out food that left the tank, the clean-up of finished
// exotic food and of the food list before the guppies are steered.

#include "game/creatures/items/ExoticFood.h"
#include "game/foundation/Audio.h"
#include "game/foundation/NameConstants.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include <algorithm>

using namespace engine;

// Money is checked before the pellet limit, so a player who cannot pay gets the blinking warning
// even when the tank is full. At the limit the tap does nothing: no pellet, no sound and no
// charge.
void BaseGameLayer::dropFoodWhenTouch(Vec2 point) {
    if (getMoney() < kFoodPrice) {
        blinkNotEnoughMoney();
        return;
    }
    if (foodManager->getFoodCountAddedByManual() < foodManager->getMaxManualDropCount()) {
        foodManager->addFood(point);
        Audio::getInstace()->playDropFood();
        changeMoneyAnimatedBy(-kFoodPrice);
    }
}

void BaseGameLayer::dropFoodWhenTouchForVirtualTank(Vec2 point) {
    if (foodManager->getFoodCountAddedByManual() < foodManager->getMaxManualDropCount()) {
        foodManager->addFood(point);
        Audio::getInstace()->playDropFood();
    }
}

// Looks only at food a pet spat out and merely marks it; the actual removal is left to whoever
// reads isCanRemove.
void BaseGameLayer::checkFoodPositionAndSetRemoveIfOutOfRange() {
    const std::vector<BaseFoodSprite*> foods = foodManager->getFoodSpriteVec();
    for (BaseFoodSprite* food : foods) {
        if (!food || !food->getIsSpitOutByPet())
            continue;
        Vec2 p = food->getPosition();
        // The bounds lie slightly outside the tank at the sides: with a width of 480, food at x
        // 484 stays and at 485 is marked.
        if (p.x <= -5 || p.x >= visibleSize.width + 5 || p.y < 2 ||
            p.y > visibleSize.height - TOP_MENU_HEIGHT + 3) {
            food->stopAllActions();
            food->isCanRemove = true;
        }
    }
}

void BaseGameLayer::cleanRemoveableExoticFood() {
    std::vector<RefPtr<ExoticFood>> finished;
    // The stable partition keeps the remaining food in its old order. The finished pieces move to
    // a list that still owns them, so removeFromParent() runs after exoticFoods is consistent
    // again.
    auto split = std::stable_partition(exoticFoods.begin(), exoticFoods.end(),
                                       [](const RefPtr<ExoticFood>& food) { return !food->isCanRemove; });
    std::move(split, exoticFoods.end(), std::back_inserter(finished));
    exoticFoods.erase(split, exoticFoods.end());
    for (const RefPtr<ExoticFood>& food : finished)
        food->removeFromParent();
}

void BaseGameLayer::letGubiFishesMove(float dt) {
    // Dead guppies and eaten pellets must leave their lists first, or steering would still work
    // with them. The loop then runs over a copy, so gubiFishes may change meanwhile.
    removeDeadGubiFishFromVector();
    foodManager->earseTheRemoveableFoodFromVector();
    const std::vector<GubiFish*> fishes = gubiFishes;
    for (GubiFish* fish : fishes)
        steerGubiFish(fish, dt);
}
