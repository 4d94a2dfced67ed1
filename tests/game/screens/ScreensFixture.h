#pragma once
// The screen tests' set-up: the headless harness with the data pack's atlases, recorded sound, the
// saved settings in memory, a log catcher and helpers to tap menu items and to stand in for screens
// that are not built (or that a test does not follow).

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/SceneRegistry.h"
#include "game/screens/BuiltScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        engine::AudioEngine::setInstance(&recorder);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        // The default device, as in a fresh process, whatever an earlier test of the program set.
        engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
        engine::Device::instance().setFrameSize({800, 450});
        engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
        engine::Device::instance().setDesignSize({800, 450});
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().addSearchPath("res");
        GameApplication::applyAtlasKey();
        GameApplication::loadAtlases();
        LumoLocalizedStringGetter::resetCache();
        previousSink =
            engine::setLogSink([this](engine::LogLevel, const std::string& tag, const std::string& text) {
                logLines.push_back(tag + ": " + text);
            });
        scene = harness.runEmptyScene();
    }
    void TearDown() override {
        // Stubs stand in for one test only: the built screens they replaced come back.
        for (const std::string& name : stubbed)
            scenes::SceneRegistry::instance().remove(name);
        scenes::registerBuiltScreens(scenes::SceneRegistry::instance());
        engine::TestHarness::resetAll();
        engine::setLogSink(previousSink);
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
        engine::FileUtils::instance().reset();
        engine::SettingsStore::instance().openInMemory();
    }

    // Stands in for a screen for this test: an empty scene that keeps the arguments it was opened with.
    void stubScreen(const std::string& name) {
        stubbed.push_back(name);
        scenes::SceneRegistry::instance().add(name, [this, name](const scenes::Args& args) {
            opened.push_back({name, args});
            return engine::Scene::create();
        });
    }

    static void addFixtureAnimation(const std::string& name, int frames, float delay) {
        std::vector<engine::SpriteFrame*> list;
        for (int i = 1; i <= frames; ++i)
            list.push_back(engine::SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(
                name + "-" + std::to_string(i) + ".png"));
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithSpriteFrames(list, delay), name);
    }

    // Taps the middle of a node where it stands in the world, then runs one frame.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        engine::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
        harness.tap(p.x, p.y);
        harness.stepFrames(1);
    }

    size_t effectCount(const std::string& path) const {
        size_t n = 0;
        for (const auto& e : recorder.playedEffects())
            n += e == path;
        return n;
    }

    template <class T> T* running() const { return engine::TestHarness::findByType<T>(harness.scene()); }

    struct Opened {
        std::string name;
        scenes::Args args;
    };
    engine::TestHarness harness;
    engine::RecordingAudioEngine recorder;
    engine::Scene* scene = nullptr;
    std::vector<std::string> logLines;
    std::vector<std::string> stubbed;
    std::vector<Opened> opened;
    engine::LogSink previousSink;
};
