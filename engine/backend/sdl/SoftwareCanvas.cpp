/*
 * Draws scenes into a memory surface through SDL's software renderer and reads the result back as
 * pixels or a PNG. The constructor makes the surface, then the SDL renderer on it, then the
 * SdlRenderer; if one of the SDL steps fails, renderer_ stays null and drawFrame() does nothing.
 * drawFrame() fills the surface, and pixels(), pixelAt() and savePng() read whatever the last
 * frame left there.
 */
#include "engine/backend/sdl/SoftwareCanvas.h"

#include "engine/platform/Log.h"
#include "engine/platform/PngImage.h"
#include "engine/scene/Node.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace engine {

SoftwareCanvas::SoftwareCanvas(Size designSize) {
    // Sizes are rounded to whole pixels and kept at 1 or more, so a zero design size still gives a
    // surface SDL can make.
    width_ = std::max(1, int(std::lround(designSize.width)));
    height_ = std::max(1, int(std::lround(designSize.height)));
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which lets the readers
    // below copy them without conversion.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_)
        sdlRenderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdlRenderer_) {
        log(LogLevel::Error, "SoftwareCanvas",
            std::string("cannot make a software renderer: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_, designSize);
}

SoftwareCanvas::~SoftwareCanvas() {
    // SdlRenderer borrows the SDL renderer, which in turn draws into the surface, so they are
    // released from the outside in.
    renderer_.reset();
    if (sdlRenderer_)
        SDL_DestroyRenderer(sdlRenderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

void SoftwareCanvas::drawFrame(Node* root) {
    if (!renderer_)
        return;
    renderer_->beginFrame();
    if (root)
        root->visit(*renderer_, AffineTransform::identity());
    renderer_->endFrame();
    // SDL may queue draw commands; presenting flushes them, so that the surface holds the finished
    // frame before it is read.
    SDL_RenderPresent(sdlRenderer_);
}

std::vector<uint8_t> SoftwareCanvas::pixels() const {
    std::vector<uint8_t> out;
    if (!surface_)
        return out;
    out.resize(size_t(width_) * height_ * 4);
    SDL_LockSurface(surface_);
    // Copied row by row because the surface's pitch may be larger than width_ * 4, while the
    // result has no padding.
    for (int y = 0; y < height_; ++y)
        std::memcpy(&out[size_t(y) * width_ * 4],
                    static_cast<uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch,
                    size_t(width_) * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

Color4B SoftwareCanvas::pixelAt(float x, float y) const {
    // Flips y to a row counted from the top. At height 100, y = 0.5 is row 99 and y = 100 is row
    // -1, which is outside. Flooring rather than truncating keeps x = -0.5 from landing in column
    // 0.
    int px = int(std::floor(x)), py = height_ - 1 - int(std::floor(y));
    if (!surface_ || px < 0 || py < 0 || px >= width_ || py >= height_)
        return {0, 0, 0, 0};
    SDL_LockSurface(surface_);
    const uint8_t* p =
        static_cast<uint8_t*>(surface_->pixels) + size_t(py) * surface_->pitch + size_t(px) * 4;
    Color4B c{p[0], p[1], p[2], p[3]};
    SDL_UnlockSurface(surface_);
    return c;
}

bool SoftwareCanvas::savePng(const std::string& path) const {
    return writePngFile(path, width_, height_, pixels());
}

bool writePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png = encodePng(width, height, rgba);
    // Binary mode keeps bytes that look like line ends from being translated on platforms that do
    // so.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()))) {
        log(LogLevel::Error, "Screenshot", "cannot write " + path);
        return false;
    }
    return true;
}

} // namespace engine
