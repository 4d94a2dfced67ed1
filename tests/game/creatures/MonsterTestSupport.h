#pragma once
// Shared set-up of the monster and projectile tests: the tank fixture, every animation of the data
// pack's list registered with its listed frame count (monster-sized frames), the data pack's search path
// (for config/Monster.plist), and a delegate that records what monsters report.

#include "game/tank/TankTestSupport.h"

#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/LumoCommonTool.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

#include <map>
#include <string>
#include <vector>

// Frames of every listed animation are this size, so regions and pushes are checked against one box.
inline constexpr engine::Size kMonsterFrameSize{160, 130};

class RecordingMonsterDelegate : public MonsterDelegate {
  public:
    void monsterDropCoinAt(engine::Vec2 point, CoinType type) override { coins.push_back({point, type}); }
    void monsterDidDead(MonsterBaseSprite* monster) override { deaths.push_back(monster); }
    void monsterFireMissleAt(engine::Vec2 point) override { missilePoints.push_back(point); }
    void monsterRecoveryStateBegin(MonsterBaseSprite*) override { ++recoveryBegins; }
    void monsterRecoveryStateEnd(MonsterBaseSprite*) override { ++recoveryEnds; }
    void monsterWasHitWhenInRecoveryState(MonsterBaseSprite*) override { ++hitsWhileResting; }
    void monsterFireEnergyBallAt(engine::Vec2 point) override { energyBallPoints.push_back(point); }
    bool monsterCanFireEnergyBall() override {
        ++energyBallQuestions;
        return allowEnergyBall;
    }
    void monsterBossReleaseSmallSylvMonster(MonsterBaseSprite*) override { ++releases; }

    std::vector<std::pair<engine::Vec2, CoinType>> coins;
    std::vector<MonsterBaseSprite*> deaths;
    std::vector<engine::Vec2> missilePoints;
    std::vector<engine::Vec2> energyBallPoints;
    int recoveryBegins = 0, recoveryEnds = 0, hitsWhileResting = 0, energyBallQuestions = 0, releases = 0;
    bool allowEnergyBall = true;
};

class MonsterTest : public TankTest {
  protected:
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
            addSizedAnimation(name, count, kMonsterFrameSize);
        }
        engine::Random::instance().seed(7);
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
    // Frames to step for a number of seconds (rounded up, plus one for the step that ends it).
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60.0 + 0.999) + 1; }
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
};
