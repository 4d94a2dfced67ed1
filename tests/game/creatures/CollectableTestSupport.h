/*
 * Builds a known world out of engine singletons before each test and detaches it afterwards. SetUp
 * sets the screen, the settings store and the audio recorder, then fills the shared frame and
 * animation caches, and last starts an empty scene. Tests read sounds back through effects() and
 * work in scene. The audio engine and config readers are global, so TearDown clears them while the
 * fixture's members still exist.
 */
#pragma once
// A small fixture for collectables and the purchase bar: an 800x450 screen, 40x40 frames for every coin,
// shell and bar picture they name (so sizes and frame counts are known), recorded audio with sound on,
// and an in-memory settings store.

#include "game/foundation/Audio.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Device.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace testsupport {

class CollectableTest : public ::testing::Test {
  protected:
    static constexpr int kAnimationFrames = 4;

    void SetUp() override {
        engine::Device::instance().setDesignSize({800, 450});
        engine::SettingsStore::instance().openInMemory();
        // The engine is handed a pointer to this fixture's own member, so TearDown has to set it
        // back to null before audio is destroyed.
        engine::AudioEngine::setInstance(&audio);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        // Weapon gets ten frames and the other names four. The name is a const char*, so one side
        // of the comparison is made a std::string; otherwise two pointers would be compared and
        // not the text.
        for (const char* name : {"silver-coin",
                                 "gold-coin",
                                 "star-coin",
                                 "diamond-coin",
                                 "golden-Beetle",
                                 "burning-bomb",
                                 "box-coin",
                                 "runny-nose",
                                 "white-shell",
                                 "yellow-shell",
                                 "blue-conch",
                                 "silver-conch",
                                 "Weapon",
                                 "egg",
                                 "small-gubiFish-normal-swimming",
                                 "small-food",
                                 "blue-drug",
                                 "smoke",
                                 "medium-food",
                                 "large-food",
                                 "largest-food",
                                 "carnivoreFish-normal-swimming"})
            registerAnimation(name, name == std::string("Weapon") ? 10 : kAnimationFrames);
        // Stills are stored under their full file name, with no frame number and no animation.
        for (const char* still : {"pearl.png", "shell-zone.png", "egg-timetrial.png", "Barrel.png"})
            addFrame(still, 40, 40);
        addFrame("menu_item_normal_bg.png", 60, 60);
        addFrame("menu_item_press_bg.png", 60, 60);
        addFrame("menu_btn_normal.png", 60, 30);
        addFrame("menu_btn_press.png", 60, 30);
        scene = harness.runEmptyScene();
    }
    void TearDown() override {
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
        engine::SettingsStore::instance().openInMemory();
    }

    void addFrame(const std::string& name, int w, int h) {
        // Four bytes a pixel, all 255, so every picture is opaque white: 40 x 40 needs 6400 bytes.
        auto* texture =
            engine::Texture2D::createWithPixels(w, h, std::vector<uint8_t>(size_t(w * h * 4), 255), name);
        engine::SpriteFrameCache::instance().addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, {{0, 0}, {float(w), float(h)}}), name);
    }
    // Frames "<name>-1.png" .. "<name>-<count>.png" and the cached animation of them.
    void registerAnimation(const std::string& name, int count) {
        std::vector<engine::SpriteFrame*> frames;
        for (int k = 1; k <= count; ++k) {
            std::string frameName = name + "-" + std::to_string(k) + ".png";
            addFrame(frameName, 40, 40);
            // Taken back from the cache by name, so the animation uses the frames that a lookup by
            // name gives.
            frames.push_back(engine::SpriteFrameCache::instance().getSpriteFrameByName(frameName));
        }
        // At 0.07 s a frame, a four-frame animation plays for 0.28 s and Weapon's ten frames for
        // 0.7 s.
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithSpriteFrames(frames, 0.07f), name);
    }
    // Whole frames for s seconds, rounded up.
    static int framesFor(double seconds) { return int(seconds * 60.0 + 0.999); }

    std::vector<std::string> effects() const { return audio.playedEffects(); }

    engine::TestHarness harness;
    engine::RecordingAudioEngine audio;
    // Null until SetUp has run.
    engine::Scene* scene = nullptr;
};

} // namespace testsupport
