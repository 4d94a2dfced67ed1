/*
 * Fits the whole design area into the frame with one uniform scale and an offset that centres it.
 */
#include "engine/platform/Device.h"

#include <algorithm>

namespace engine {

Device& Device::instance() {
    static Device d;
    return d;
}

float Device::getShowAllScale() const {
    if (design_.width <= 0 || design_.height <= 0)
        return 1;
    // The smaller ratio makes both sides fit: a 1024x768 frame over an 800x450 design gives
    // min(1.28, 1.71) = 1.28, so the offset is 0 across and (768 - 576) / 2 = 96 down.
    return std::min(frame_.width / design_.width, frame_.height / design_.height);
}

Vec2 Device::getShowAllOffset() const {
    float s = getShowAllScale();
    return {(frame_.width - design_.width * s) / 2, (frame_.height - design_.height * s) / 2};
}

} // namespace engine
