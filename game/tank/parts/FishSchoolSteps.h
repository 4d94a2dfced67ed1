#pragma once
// Small steps the school's two files share: the "no step" point, the random source and where a
// guppy measures its target.

#include "engine/base/Geometry.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/creatures/fish/GubiFish.h"

namespace schoolsteps {

// "No step computed" in every nearest-point search.
inline const engine::Vec2 kNoPoint(-1000, -1000);

inline engine::Random& chance() {
    return engine::Random::instance();
}

inline float randomUnit() {
    return float(chance().nextDouble());
}

// Where a target of a guppy is measured: a prey guppy by its fish sprite, anything else by itself.
inline engine::Vec2 targetPoint(engine::Node* target, VTFishNeedFoodType need) {
    if (need == VTFishNeedFoodTypeGuppies)
        if (auto* fish = dynamic_cast<GubiFish*>(target))
            if (engine::Sprite* body = fish->getFishSprite())
                return body->getPosition();
    return target->getPosition();
}

} // namespace schoolsteps
