#pragma once
// SdlWindow: the desktop window. It opens resizable at the device's frame size and shows the design
// area whole (show-all letterbox), following its resizing (Device's frame size stays the device's, so
// a resized window never changes which device the screens lay out for). pollEvents
// turns the mouse (left button) and fingers into touches for the director's dispatcher, in design
// points, and reports quitting and the window going to the background (hidden or minimised) and back.
// A press or finger going down on the letterbox bars begins no touch. Going to the background cancels
// the touches held (their releases land elsewhere); a click whose press SDL then swallows (it still
// took the button for held) arrives whole with its release.

#include "engine/backend/sdl/SdlRenderer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class SdlWindow {
  public:
    struct Events {
        bool quit = false;
        bool background = false;
        bool foreground = false;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a video driver
    // (SDL_VIDEODRIVER); false means open() cannot succeed, and the reason is in `reason`.
    static bool displayNamed(std::string& reason);
    // Initialises SDL's video and opens the window; false (with the reason in `error`) when there is no
    // display to open it on.
    bool open(const std::string& title, Size frameSize, Size designSize, std::string& error);
    void setTitle(const std::string& title);
    // Follows a design size the game changed.
    void setDesignSize(Size designSize);

    // Handles every pending event; touches go straight to the dispatcher.
    Events pollEvents();
    void present();
    bool isMinimised() const { return background_; }

    SdlRenderer& renderer() { return *renderer_; }

    // ---- Automation: what the window system would do, queued for the next pollEvents.
    void setWindowSize(int width, int height);
    // The left button at a window pixel.
    void postMouseButton(bool down, int x, int y);
    // Minimised (false) or restored (true).
    void postShown(bool shown);
    // Typed text, and the backspace key.
    void postTextInput(const std::string& utf8);
    void postBackspace();
    // A finger going down (phase 0), moving (1) or up (2) at a position normalised to the window.
    void postFinger(int phase, long long fingerId, float x, float y);
    void postQuit();
    // The window's pixels as RGBA rows from the top (call before present()).
    bool readPixels(int& width, int& height, std::vector<uint8_t>& rgba) const {
        return renderer_->readPixels(width, height, rgba);
    }

  private:
    void touch(int phase, int id, Vec2 designPoint);
    void cancelHeldTouches();
    // A logical pixel inside the design area (not on the bars).
    bool onScreen(Vec2 targetPixel) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::string title_;
    bool mouseDown_ = false;
    // The button was held when the window went away; after it came back, SDL swallows the next press.
    bool buttonHeldAway_ = false;
    bool pressSwallowed_ = false;
    bool background_ = false;
    bool videoInit_ = false;
    // SDL finger ids to our touch ids (1 up; the mouse is 0).
    std::map<long long, int> fingers_;
};

} // namespace engine
