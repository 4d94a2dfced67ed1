/*
 * Finds the visible part of a canvas and copies parts of it row by row into another RGBA image.
 */
#include "Canvas.h"

#include <algorithm>

namespace datapack {

PixelRect Canvas::opaqueBounds() const {
    // Inverted limits let the first hit set all four; x1 still at -1 means no pixel was found.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4 + 3] != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void Canvas::blitTo(std::vector<uint8_t>& dst, int dstWidth, int x, int y, PixelRect from) const {
    // Overwrites alpha too, without blending. No bounds are checked, so both rectangles must fit
    // their images.
    for (int sy = 0; sy < from.height; ++sy)
        std::copy_n(&pixels_[(size_t(from.y + sy) * size_t(width_) + size_t(from.x)) * 4],
                    size_t(from.width) * 4, &dst[(size_t(y + sy) * size_t(dstWidth) + size_t(x)) * 4]);
}

} // namespace datapack
