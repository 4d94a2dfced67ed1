#pragma once
// Shared set-up of the tank tests: the headless harness with fixture animations of known frame counts,
// recorded sound with the sound setting on, and a running scene to put nodes in.

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/foundation/Audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Builds a test tank. The hub reads its game type (and a test tank may read more of its own fields)
// while it is built, so `prepare` sets them on the new object before init.
template <class Tank, class Prepare> Tank* createTestTank(Prepare prepare) {
    auto* tank = new Tank();
    prepare(*tank);
    if (tank->init()) {
        tank->autorelease();
        return tank;
    }
    delete tank;
    return nullptr;
}

class TankTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::AudioEngine::setInstance(&recorder);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        for (const char* name : {"small-food", "medium-food", "large-food", "blue-drug", "smoke"})
            addFixtureAnimation(name, 4, 0.1f);
        scene = harness.runEmptyScene();
    }
    void TearDown() override {
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
    }

    static void addFixtureAnimation(const std::string& name, int frames, float delay) {
        std::vector<engine::SpriteFrame*> list;
        for (int i = 1; i <= frames; ++i)
            list.push_back(engine::SpriteFrameCache::instance().getSpriteFrameOrPlaceholder(
                name + "-" + std::to_string(i) + ".png"));
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithSpriteFrames(list, delay), name);
    }
    int effectsPlayed(const std::string& path) const {
        int n = 0;
        for (const auto& p : recorder.playedEffects())
            n += p == path;
        return n;
    }

    engine::TestHarness harness;
    engine::RecordingAudioEngine recorder;
    engine::Scene* scene = nullptr;
};
