#pragma once
// SoftwareCanvas: an SdlRenderer on a software renderer that draws into a surface of the design size,
// so frames can be drawn, read and saved as PNG with no display at all.

#include "engine/backend/sdl/SdlRenderer.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Node;

class SoftwareCanvas {
  public:
    explicit SoftwareCanvas(Size designSize);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // False when SDL could not make the surface or the renderer (one log line then).
    bool isValid() const { return renderer_ != nullptr; }
    SdlRenderer& renderer() { return *renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Clears and draws `root` and its subtree as one frame (the running scene, usually).
    void drawFrame(Node* root);
    // RGBA rows from the top.
    std::vector<uint8_t> pixels() const;
    // The pixel under a design point (origin bottom left, y up); transparent black outside.
    Color4B pixelAt(float x, float y) const;
    // False with one log line when the file cannot be written.
    bool savePng(const std::string& path) const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    int width_ = 0, height_ = 0;
};

// Writes RGBA rows from the top as a PNG file; false with one log line on failure.
bool writePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace engine
