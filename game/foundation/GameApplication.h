#pragma once
// GameApplication: the door between the program and the game. Its launch hook prepares what every
// screen takes for granted, in this order: the "res" search path, the view and its title, the design
// resolution of the device class, the frame interval, the atlas key (from "config/GameConfig.plist"),
// the preloaded sounds, the fifteen atlases, every animation of "config/SpriteFramesConfig.plist" (the
// guppy and carnivore colour variants before the plain name), the game data store, "justPreLoad", and
// then the main menu. Background and foreground stop and restart the frame loop; going to the background
// and quitting (a quit hook) also save the tank being played (RunningPlay) and write the pending
// settings to disk.

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

#include <string>
#include <vector>

class GameApplication : public engine::Application {
  public:
    static constexpr float kAnimationFrameDelay = 0.07f;
    static constexpr int kAtlasCount = 15;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    // RGBA of 8 bits each, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;

    // The animation names with colour variants and their prefixes (a variant is prefix + name).
    static std::vector<std::string> getColorGubiFishTextureNameSuffixVector();
    static std::vector<std::string> getColorGubiFishTextureNamePrefixVector();
    static std::vector<std::string> getColorCarnivoreFishTextureNameSuffixVector();
    static std::vector<std::string> getColorCarnivoreFishTextureNamePrefixVector();
    static bool isHasElement(const std::vector<std::string>& list, const std::string& text);

    // 800x600 on a tablet, 800x533 on a phone whose frame is exactly 960 pixels wide, else 800x450.
    static engine::Size designResolutionFor(engine::DeviceClass deviceClass, engine::Size frameSize);
    // The four parts of the atlas key handed to the sprite-frame cache: the plain setting "AtlasKey"
    // ("a,b,c,d") when it is set and well formed, else "AtlasKey" in "config/GameConfig.plist", else
    // (with one warning) the built-in key the data pack ships. Always true.
    static bool applyAtlasKey();
    // "Texture/images1" to "Texture/images15" into the sprite-frame cache.
    static void loadAtlases();
    // Registers animation `name` of frames "name-1.png" .. "name-<count>.png" at 0.07 s a frame; a count of
    // 0 or less registers an empty animation. When a frame is missing from the loaded atlases, or a frame
    // name would not fit the atlases' 60-byte names, the animation is not registered (false, one log line).
    static bool addAnimation(const std::string& name, int count);
    // Every entry of an animation list ("filename", "count"), variants first; returns how many
    // animations were registered.
    static int addAnimations(const engine::ValueVector& list);
};
