#pragma once
// An image in memory: RGBA 8-8-8-8, premultiplied alpha off, rows from the top. Back ends that draw
// keep their own copy (a GPU or SDL texture) in the back-end slot, made on first use.
//
// A texture may be made before its pixels (createPending): they are then being made on a thread of
// their own (or on first use, see setPixelsOnFirstUse), its size is known at once, and the first
// getPixels() waits for them. Only the thread that made the texture reads it.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D : public Ref {
  public:
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba,
                                       std::string name = {});
    bool init(int width, int height, std::vector<uint8_t> rgba, std::string name);

    // The pixels come from `make`, run at once on another thread; it is told through `cancelled` when
    // the texture goes before it is done. When it gives no pixels (or the wrong number), the first
    // getPixels() logs "<name>: <why>" once and the texture shows the placeholder's squares.
    using PixelMaker =
        std::function<bool(std::vector<uint8_t>& rgba, std::string& why, const std::atomic<bool>& cancelled)>;
    static Texture2D* createPending(int width, int height, PixelMaker make, std::string name);
    bool initPending(int width, int height, PixelMaker make, std::string name);
    // While on, pending textures made keep their maker until the first getPixels(), which runs it on
    // the calling thread: for runs that seldom draw pixels (headless), so that no core inflates an
    // atlas nobody looks at. Off by default.
    static void setPixelsOnFirstUse(bool on);
    static bool pixelsOnFirstUse();
    // False once the pixels are there (or were never pending).
    bool isPending() const { return pending_ != nullptr; }

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {float(width_), float(height_)}; }
    const std::vector<uint8_t>& getPixels() const {
        if (pending_)
            finishPending();
        return pixels_;
    }
    const std::string& getName() const { return name_; }

    // Smoothing on (linear) or off (nearest), per texture.
    void setAntiAlias(bool on) { antiAlias_ = on; }
    bool isAntiAlias() const { return antiAlias_; }

    // Back-end slot: an opaque handle and its destructor.
    void* backendHandle = nullptr;
    std::function<void(void*)> backendRelease;

    ~Texture2D() override;

  private:
    struct Pending;
    void finishPending() const;

    int width_ = 0, height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    mutable std::unique_ptr<Pending> pending_;
    std::string name_;
    bool antiAlias_ = true;
};

} // namespace engine
