#pragma once
// What the fish tests share: the guppy animations of the data pack's list (frame counts read from
// config/SpriteFramesConfig.plist, colour variants included) registered on frames of a known size per
// stage, and a delegate that records what a guppy reports.

#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/fish/GubiFish.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/LumoCommonTool.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <map>
#include <string>
#include <vector>

namespace fishtest {

// Frame sizes drawn for each stage (the data pack's own art varies; tests need fixed boxes).
inline engine::Size stageSize(const std::string& name) {
    if (name.find("small-") != std::string::npos)
        return {50, 40};
    if (name.find("medium-") != std::string::npos)
        return {70, 56};
    if (name.find("large-") != std::string::npos)
        return {90, 72};
    return {100, 80};
}

// name -> frame count, for every guppy animation of the data pack's list.
inline std::map<std::string, int> guppyAnimationCounts() {
    auto& files = engine::FileUtils::instance();
    files.addSearchPath("res");
    std::map<std::string, int> counts;
    for (const engine::Value& entry : PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist")) {
        std::string name = PlistReader::getPlistString(entry.asMap(), "filename");
        if (name.find("gubiFish") != std::string::npos)
            counts[name] = PlistReader::getPlistInt(entry.asMap(), "count");
    }
    return counts;
}

inline void registerAnimation(const std::string& name, int count, engine::Size size) {
    engine::Texture2D* texture = engine::TextureCache::instance().getPlaceholder();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        std::string frameName;
        LumoCommonTool::makeFrameName(name, i, frameName);
        engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
            texture, engine::Rect(0, 0, size.width, size.height), false, {}, size);
        engine::SpriteFrameCache::instance().addSpriteFrame(frame, frameName);
        frames.push_back(frame);
    }
    engine::AnimationCache::instance().addAnimation(
        engine::Animation::createWithSpriteFrames(frames, GameApplication::kAnimationFrameDelay), name);
}

// Registers the guppy art; returns the counts used.
inline std::map<std::string, int> registerGuppyArt() {
    std::map<std::string, int> counts = guppyAnimationCounts();
    for (const auto& [name, count] : counts)
        registerAnimation(name, count, stageSize(name));
    for (const std::string& base : GameApplication::getColorGubiFishTextureNameSuffixVector())
        for (const std::string& prefix : GameApplication::getColorGubiFishTextureNamePrefixVector())
            registerAnimation(prefix + base, counts[base], stageSize(base));
    return counts;
}

struct Coin {
    CoinType type;
    engine::Vec2 point;
};
struct Shell {
    ShellType type;
    engine::Vec2 point;
};

class RecordingGubiFishDelegate : public GubiFishDelegate {
  public:
    void gubiFishDropCoinAt(CoinType type, engine::Vec2 point) override { coins.push_back({type, point}); }
    void smallGubiFishGrowUpToMiddleStatus() override { ++toMedium; }
    void smallGubiFishGrowUpToLargeStatus() override { ++toLarge; }
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood) override {
        eaten.push_back(target);
        eatenTypes.push_back(type);
        blood.push_back(showBlood);
    }
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) override { drugs.push_back(drug); }
    void gubiFishDropShellAt(ShellType type, engine::Vec2 point) override { shells.push_back({type, point}); }
    void gubiFishThatHasMusicGeniusStartPlayMidMusic(engine::Sprite*) override { ++tunes; }

    std::vector<Coin> coins;
    std::vector<Shell> shells;
    std::vector<engine::Node*> eaten;
    std::vector<VTFishNeedFoodType> eatenTypes;
    std::vector<bool> blood;
    std::vector<BaseFoodSprite*> drugs;
    int toMedium = 0, toLarge = 0, tunes = 0;
};

} // namespace fishtest
