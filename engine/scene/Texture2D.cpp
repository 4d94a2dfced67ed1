/*
 * Holds RGBA images whose bytes are either handed over whole or produced later by a maker. A
 * pending texture owns a Pending record carrying the waiting maker or the running thread's future.
 * finishPending() consumes that record once, filling pixels_ with the result or with placeholder
 * squares. No lock guards pixels_ or pending_, so the first read and the destructor must not
 * overlap.
 */
#include "engine/scene/Texture2D.h"

#include "engine/platform/Log.h"

#include <future>

namespace engine {

namespace {
bool makePixelsOnFirstUse = false;
} // namespace

// Lives on the heap so its address stays fixed while the worker writes `why` and polls `cancelled`
// through a raw pointer.
struct Texture2D::Pending {
    std::atomic<bool> cancelled{false};
    std::string why;
    std::future<std::vector<uint8_t>> pixels;
    PixelMaker onFirstUse; // set when the maker waits for the first getPixels()
};

void Texture2D::setPixelsOnFirstUse(bool on) {
    makePixelsOnFirstUse = on;
}

bool Texture2D::pixelsOnFirstUse() {
    return makePixelsOnFirstUse;
}

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    return create<Texture2D>(width, height, std::move(rgba), std::move(name));
}

Texture2D* Texture2D::createPending(int width, int height, PixelMaker make, std::string name) {
    auto* texture = new Texture2D();
    if (texture->initPending(width, height, std::move(make), std::move(name))) {
        texture->autorelease();
        return texture;
    }
    // A refused texture never reached the autorelease pool, so it is deleted directly.
    delete texture;
    return nullptr;
}

bool Texture2D::init(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    // Widened to size_t before multiplying, so large sides cannot overflow int; 16 by 8 needs
    // exactly 512 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4)
        return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    name_ = std::move(name);
    return true;
}

bool Texture2D::initPending(int width, int height, PixelMaker make, std::string name) {
    if (width <= 0 || height <= 0 || !make)
        return false;
    width_ = width;
    height_ = height;
    name_ = std::move(name);
    pending_ = std::make_unique<Pending>();
    Pending* pending = pending_.get();
    if (makePixelsOnFirstUse) {
        pending->onFirstUse = std::move(make);
        return true;
    }
    pending->pixels = std::async(std::launch::async, [pending, make = std::move(make)] {
        std::vector<uint8_t> rgba;
        // A failed maker may leave a full-sized buffer behind; emptying it makes the size check in
        // finishPending() choose the squares.
        if (!make(rgba, pending->why, pending->cancelled))
            rgba.clear();
        return rgba;
    });
    return true;
}

void Texture2D::finishPending() const {
    std::vector<uint8_t> rgba;
    if (pending_->onFirstUse) {
        if (!pending_->onFirstUse(rgba, pending_->why, pending_->cancelled))
            rgba.clear();
    } else {
        // get() blocks until the worker ends, which also makes its write to `why` visible here.
        rgba = pending_->pixels.get();
    }
    // Copied out first, because the reset destroys the record that holds it.
    std::string why = pending_->why;
    pending_.reset();
    const size_t size = size_t(width_) * size_t(height_) * 4;
    if (rgba.size() == size) {
        pixels_ = std::move(rgba);
        return;
    }
    log(LogLevel::Error, "Texture2D",
        name_ + ": " + (why.empty() ? std::string("no pixels") : why) + "; drawn as placeholder squares");
    // Magenta and black squares of 8 pixels, as the placeholder texture shows.
    pixels_.assign(size, 0);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
            // Pixel (9, 3) gives 1 + 0, odd, so black; (9, 10) gives 1 + 1, even, so magenta.
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            p[0] = p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
}

Texture2D::~Texture2D() {
    // A maker still waiting for first use has no thread and no valid future, so there is nothing
    // to wait on.
    if (pending_ && !pending_->onFirstUse) {
        // Nobody looked at the pixels: stop making them and wait for the thread.
        pending_->cancelled = true;
        pending_->pixels.wait();
    }
    if (backendHandle && backendRelease)
        backendRelease(backendHandle);
}

} // namespace engine
