#pragma once
// An image in memory: RGBA 8-8-8-8, premultiplied alpha off, rows from the top. Back ends that draw
// keep their own copy (a GPU or SDL texture) in the back-end slot, made on first use.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Ref {
  public:
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                       std::string name = {});
    bool init(int width, int height, std::vector<uint8_t> rgba, std::string name);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::vector<uint8_t>& getPixels() const { return pixels_; }
    const std::string& getName() const { return name_; }

    // Smoothing on (linear) or off (nearest), per texture.
    void setAntiAlias(bool on) { antiAlias_ = on; }
    bool isAntiAlias() const { return antiAlias_; }

    // Back-end slot: an opaque handle and its destructor.
    void* backendHandle = nullptr;
    std::function<void(void*)> backendRelease;

    ~Texture2D() override;

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string name_;
    bool antiAlias_ = true;
};

} // namespace engine
