#pragma once
// Application: the object the program drives. The game derives its own from it; the program makes it,
// sets the device up, then calls the hooks: launch once when the engine is ready, background when the
// window is hidden or minimised, foreground when it comes back, and the quit hooks when the window
// closes (after which the settings store is flushed). One application exists at a time.

#include "engine/base/Geometry.h"
#include "engine/platform/Device.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the game asks of the drawing surface before it is made.
struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24, stencilBits = 8;
};

enum class TargetPlatform { Linux };

// The device as the program's options describe it.
enum class DeviceOption { Default, Phone, Phone960, Tablet };
enum class LanguageOption { Default, English, Korean, Chinese };

class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application alive now; null when none.
    static Application* getInstance();

    // ---- Hooks, in the order the program calls them.
    // The engine is ready (surface, search roots, device); set up and run the first scene. False ends
    // the program.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window was hidden or minimised.
    virtual void applicationDidEnterBackground() {}
    // The window is shown again.
    virtual void applicationWillEnterForeground() {}
    // Before the surface is made; the default asks for RGBA8 with depth 24 and stencil 8.
    virtual void initGLContextAttrs() {}

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    // ---- The engine's own queries.
    // Seconds per frame the program aims at (1/60 by default).
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    DeviceLanguage getCurrentLanguage() const { return Device::instance().getLanguage(); }
    TargetPlatform getTargetPlatform() const { return TargetPlatform::Linux; }
    std::string getVersion() const { return "1.0"; }

    // ---- The view's title (the window's); empty until set (the window then reads "Aquarium"). The
    // program shows changes at the next frame.
    void setViewTitle(const std::string& title) { title_ = title; }
    const std::string& getViewTitle() const { return title_; }

    // ---- Quit. Hooks run in the order added when the program ends normally (window closed, frames
    // done), before the settings store is flushed.
    void addQuitHook(std::function<void()> hook) { quitHooks_.push_back(std::move(hook)); }
    // Runs the quit hooks once; later calls do nothing.
    void runQuitHooks();

    // ---- Device set-up from the program's options: class and frame size (a phone960 reports a
    // 960x640 frame, a tablet 1024x768, the others 800x450) and language (Default reads LC_ALL,
    // LC_MESSAGES, LANG: "zh..." Chinese, "ko..." Korean, else other).
    static void setupDevice(DeviceOption device, LanguageOption language);
    static Size frameSizeFor(DeviceOption device);
    static DeviceLanguage languageFromLocale(const char* locale);

  private:
    std::string title_;
    float animationInterval_ = 1.0f / 60;
    std::vector<std::function<void()>> quitHooks_;
    bool quitDone_ = false;
};

} // namespace engine
