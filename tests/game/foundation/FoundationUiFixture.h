#pragma once
// A headless scene with the data pack's atlases loaded, the sounds recorded and the saved settings in
// memory: what the button and dialog tests need.

#include "game/foundation/Audio.h"
#include "game/foundation/GameApplication.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/MenuItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

class FoundationUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        engine::AudioEngine::setInstance(&recorder);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        engine::Device::instance().setDesignSize({800, 450});
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().addSearchPath("res");
        GameApplication::applyAtlasKey();
        GameApplication::loadAtlases();
        scene = harness.runEmptyScene();
    }
    void TearDown() override {
        engine::TestHarness::resetAll();
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
        engine::FileUtils::instance().reset();
        engine::Device::instance().setLanguage(engine::DeviceLanguage::Other);
        engine::SettingsStore::instance().openInMemory();
    }

    // Taps the middle of a node (a menu item) where it stands in the world.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        engine::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
        harness.tap(p.x, p.y);
        harness.stepFrames(1);
    }

    size_t clicks() const {
        auto effects = recorder.playedEffects();
        return size_t(std::count(effects.begin(), effects.end(), std::string("music/buttonclick.mp3")));
    }

    // The menu item with `tag` among a menu's children.
    static engine::MenuItemSprite* item(engine::Node* menu, int tag) {
        return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(tag)) : nullptr;
    }

    engine::TestHarness harness;
    engine::RecordingAudioEngine recorder;
    engine::Scene* scene = nullptr;
};
