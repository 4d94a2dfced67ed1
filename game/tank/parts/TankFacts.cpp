/*
 * Picks places in the water and works out turning steps. The random methods draw first and then
 * clamp the result to the margins. They use up draws from a shared source, so changing the number
 * or order of draws changes what comes after.
 */
#include "game/tank/parts/TankFacts.h"

#include "engine/platform/Random.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include <algorithm>
#include <cmath>

using namespace engine;

float TankFacts::waterTop() const {
    return visibleSize.height - TOP_MENU_HEIGHT;
}

// Draws inside a margin land on its edge: with width 1000 and margin 30, draws 0 to 30 all give
// 30.
float TankFacts::randomX(float margin) const {
    uint32_t width = uint32_t(visibleSize.width);
    float x = float(width ? Random::instance().next() % width : 0);
    if (x < margin)
        x = margin;
    else if (x > visibleSize.width - margin)
        x = visibleSize.width - margin;
    return x;
}

Vec2 TankFacts::randomPosition(float xMargin, float yMargin) const {
    float x = randomX(xMargin);
    float top = visibleSize.height - TOP_MENU_HEIGHT;
    uint32_t range = top > 0 ? uint32_t(top) : 0;
    float y = float(range ? Random::instance().next() % range : 0);
    if (y < yMargin)
        y = yMargin;
    else if (y > top - yMargin)
        y = top - yMargin;
    return {x, y};
}

// Picks one of four corners, each axis off by `distance`. The clamps need at least 190 of visible
// width and of water height.
Vec2 TankFacts::randomPositionInCircle(Vec2 centre, float distance) const {
    Random& random = Random::instance();
    float dx = random.next() % 2 ? distance : -distance;
    float dy = random.next() % 2 ? distance : -distance;
    Vec2 p{centre.x + dx, centre.y + dy};
    p.x = std::clamp(p.x, 90.0f, visibleSize.width - 100);
    p.y = std::clamp(p.y, 90.0f, visibleSize.height - TOP_MENU_HEIGHT - 100);
    return p;
}

float TankFacts::adjustEachStepDegree(float angleRadians, float targetDegrees, float step) {
    float current = float(LumoCommonTool::to360Angle(-angleRadians * 57.29578f));
    float target = float(LumoCommonTool::to360Angle(targetDegrees));
    float d = target - current;
    // `d` is heading minus angle: 90 against 10 with step 2 gives -2. For 350 against 10 the way
    // across 360 is shorter (20, not 340), so the sign flips to +2.
    float result = step > d ? step : step < d ? -step : 0;
    float diff = std::fabs(target - current);
    if (diff > 360 - diff)
        result = -result;
    return result;
}
