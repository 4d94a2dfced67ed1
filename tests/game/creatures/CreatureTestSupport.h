#pragma once
// The tank fixture of the creature tests: every animation of the data pack's list registered with its
// listed frame count on frames of one size, the data pack's search path (for the config files), a
// seeded random source that a test may script, and the sound effects played.

#include "game/tank/TankTestSupport.h"

#include "game/foundation/LumoCommonTool.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ListedAnimationsTest : public TankTest {
  protected:
    ListedAnimationsTest(engine::Size frameSize, uint64_t seed) : frameSize_(frameSize), seed_(seed) {}

    void SetUp() override {
        TankTest::SetUp();
        auto& files = engine::FileUtils::instance();
        files.reset();
        files.addSearchPath("res");
        for (const engine::Value& entry :
             PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist")) {
            std::string name = PlistReader::getPlistString(entry.asMap(), "filename");
            int count = PlistReader::getPlistInt(entry.asMap(), "count");
            frameCounts[name] = count;
            addSizedAnimation(name, count, frameSize_);
        }
        engine::Random::instance().seed(seed_);
    }
    void TearDown() override {
        engine::FileUtils::instance().reset();
        TankTest::TearDown();
    }

    static void addSizedAnimation(const std::string& name, int frames, engine::Size size) {
        engine::Texture2D* texture = engine::TextureCache::instance().getPlaceholder();
        std::vector<engine::SpriteFrame*> list;
        for (int i = 1; i <= frames; ++i) {
            auto* frame = engine::SpriteFrame::createWithTexture(
                texture, engine::Rect({0, 0}, texture->getContentSize()), false, {}, size);
            engine::SpriteFrameCache::instance().addSpriteFrame(frame,
                                                                name + "-" + std::to_string(i) + ".png");
            list.push_back(frame);
        }
        engine::AnimationCache::instance().addAnimation(
            engine::Animation::createWithSpriteFrames(list, 0.07f), name);
    }
    // Seconds one play of a listed animation lasts at a delay per frame.
    double playSeconds(const std::string& name, double delay) const { return frameCounts.at(name) * delay; }
    int effectsEndingWith(const std::string& file) const {
        int n = 0;
        for (const auto& p : recorder.playedEffects())
            n += p.size() >= file.size() && p.compare(p.size() - file.size(), file.size(), file) == 0;
        return n;
    }
    // Makes the next random draws return these values.
    void scriptRandom(std::vector<uint32_t> values) {
        scripted = std::move(values);
        engine::Random::instance().script(scripted.data(), static_cast<int>(scripted.size()));
    }

    std::map<std::string, int> frameCounts;
    std::vector<uint32_t> scripted;

  private:
    engine::Size frameSize_;
    uint64_t seed_;
};
