#pragma once
// A finished picture: straight (not premultiplied) RGBA8 pixels, rows from the top.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace datapack {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

    // The smallest rectangle holding every pixel that is not fully transparent (empty when none is).
    PixelRect opaqueBounds() const;
    // Copies the part `from` of this canvas into the RGBA image `dst` (dstWidth pixels wide) at (x, y).
    void blitTo(std::vector<uint8_t>& dst, int dstWidth, int x, int y, PixelRect from) const;
    void blitTo(std::vector<uint8_t>& dst, int dstWidth, int x, int y) const {
        blitTo(dst, dstWidth, x, y, {0, 0, width_, height_});
    }

  private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

} // namespace datapack
