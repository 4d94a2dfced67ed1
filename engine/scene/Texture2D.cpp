#include "engine/scene/Texture2D.h"

namespace engine {

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    return create<Texture2D>(width, height, std::move(rgba), std::move(name));
}

bool Texture2D::init(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    name_ = std::move(name);
    return true;
}

Texture2D::~Texture2D() {
    if (backendHandle && backendRelease)
        backendRelease(backendHandle);
}

} // namespace engine
