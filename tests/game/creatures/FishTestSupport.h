/*
 * Gives fish tests their art and their listeners. The registering functions read the animation
 * list, build every frame on one placeholder texture with a chosen size, and put frames and
 * animations in the shared engine caches under the names in the list. The guppy and non-guppy
 * functions split the list by whether a name contains gubiFish, so they can be used together
 * without overlap. The recording delegates store each report or count it, and tests read their
 * public fields after stepping.
 */
#pragma once
// What the fish tests share: the guppy animations of the data pack's list (frame counts read from
// config/SpriteFramesConfig.plist, colour variants included) registered on frames of a known size per
// stage, the other fish kinds' animations on frames of one size, and delegates that record what each
// kind reports.

#include "game/creatures/delegates/BaseSpecialFishDelegate.h"
#include "game/creatures/delegates/GubiFishDelegate.h"
#include "game/creatures/delegates/GuppyCruncherFishDelegate.h"
#include "game/creatures/delegates/StarCatcherFishDelegate.h"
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
    // The stage is looked for anywhere in the name, so a prefix in front of it does no harm. A
    // name with none of the three words, such as a king's, gets 100 x 80.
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
    // The list is opened by a path relative to this folder, so the search path must be added
    // before the read.
    files.addSearchPath("res");
    std::map<std::string, int> counts;
    for (const engine::Value& entry : PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist")) {
        std::string name = PlistReader::getPlistString(entry.asMap(), "filename");
        if (name.find("gubiFish") != std::string::npos)
            counts[name] = PlistReader::getPlistInt(entry.asMap(), "count");
    }
    return counts;
}

// Frames are numbered from 1 and named by makeFrameName, the helper from the game's own code, so
// code that asks for a frame by name finds the one made here.
inline void registerAnimation(const std::string& name, int count, engine::Size size) {
    engine::Texture2D* texture = engine::TextureCache::instance().getPlaceholder();
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        std::string frameName;
        LumoCommonTool::makeFrameName(name, i, frameName);
        // The rectangle and the original size are the requested size, not that of the placeholder.
        // Sprites take their boxes from it, and reach and drop points in the tests depend on those
        // boxes.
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
    // The plain animations come first. Each colour variant then takes the frame count and size of
    // its plain base, so the box of a coloured guppy is that of a plain one in the same stage.
    std::map<std::string, int> counts = guppyAnimationCounts();
    for (const auto& [name, count] : counts)
        registerAnimation(name, count, stageSize(name));
    // Every prefix is combined with every base name, so tests can rely on the art of any colour. A
    // base name absent from the list counts as 0 frames.
    for (const std::string& base : GameApplication::getColorGubiFishTextureNameSuffixVector())
        for (const std::string& prefix : GameApplication::getColorGubiFishTextureNamePrefixVector())
            registerAnimation(prefix + base, counts[base], stageSize(base));
    return counts;
}

// The other fish kinds' animations of the list (every name that is no guppy's), on frames of `size`.
inline void registerOtherFishArt(engine::Size size = {120, 60}) {
    auto& files = engine::FileUtils::instance();
    files.addSearchPath("res");
    for (const engine::Value& entry : PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist")) {
        std::string name = PlistReader::getPlistString(entry.asMap(), "filename");
        if (name.find("gubiFish") == std::string::npos)
            registerAnimation(name, PlistReader::getPlistInt(entry.asMap(), "count"), size);
    }
}

struct Coin {
    CoinType type;
    engine::Vec2 point;
};
struct Shell {
    ShellType type;
    engine::Vec2 point;
};

// Keeps what a guppy reports, in order. The pointers are stored as they come and own nothing, so a
// recorded node may already be gone when a test looks; comparing addresses is still possible.
class RecordingGubiFishDelegate : public GubiFishDelegate {
  public:
    void gubiFishDropCoinAt(CoinType type, engine::Vec2 point) override { coins.push_back({type, point}); }
    void smallGubiFishGrowUpToMiddleStatus() override { ++toMedium; }
    void smallGubiFishGrowUpToLargeStatus() override { ++toLarge; }
    // The three lists grow together, so entry i of eaten, eatenTypes and blood describes the same
    // meal.
    void gubiFishEatTheCorrectFood(engine::Node* target, VTFishNeedFoodType type, bool showBlood) override {
        eaten.push_back(target);
        eatenTypes.push_back(type);
        blood.push_back(showBlood);
    }
    // A fatal drug arrives here and not among the correct meals, which lets a test tell the two
    // apart by the sizes of the lists.
    void smallOrMediumGubiFishEatTheBlueDrug(BaseFoodSprite* drug) override { drugs.push_back(drug); }
    void gubiFishDropShellAt(ShellType type, engine::Vec2 point) override { shells.push_back({type, point}); }
    void gubiFishThatHasMusicGeniusStartPlayMidMusic(engine::Sprite*) override { ++tunes; }
    void breederFishBirthSamllGubiFish(BaseFish* breeder) override { births.push_back(breeder); }
    void smallBreederFishGrowUpToMiddleStatus() override { ++breederToMedium; }

    std::vector<Coin> coins;
    std::vector<Shell> shells;
    std::vector<engine::Node*> eaten;
    std::vector<VTFishNeedFoodType> eatenTypes;
    std::vector<bool> blood;
    std::vector<BaseFoodSprite*> drugs;
    int toMedium = 0, toLarge = 0, tunes = 0;
    std::vector<BaseFish*> births;
    int breederToMedium = 0;
};

class RecordingSpecialFishDelegate : public BaseSpecialFishDelegate {
  public:
    // This interface passes the point before the type, the reverse of the guppy's. Both are stored
    // as type, then point, so tests read all coins the same way.
    void specialFishDropCoin(engine::Vec2 point, CoinType type) override { coins.push_back({type, point}); }
    void specialFishDidEatTargetFood(VTFishNeedFoodType type, engine::Node* target) override {
        eatenTypes.push_back(type);
        eaten.push_back(target);
    }
    // The method name is spelled as in the base interface, which override requires.
    void specailFishDidDropShell(engine::Vec2 point, ShellType type) override {
        shells.push_back({type, point});
    }
    void cookieFishCanDropFishFood(BaseFish*) override { ++cookieDrops; }

    std::vector<Coin> coins;
    std::vector<Shell> shells;
    std::vector<engine::Node*> eaten;
    std::vector<VTFishNeedFoodType> eatenTypes;
    int cookieDrops = 0;
};

class RecordingStarCatcherDelegate : public StarCatcherFishDelegate {
  public:
    void starCatcherFishPushOutDiamondAt(engine::Vec2 point) override { diamonds.push_back(point); }
    void starCatcherFishPushOutBlueConchShellType(StarCatcherFish*) override { ++conches; }

    std::vector<engine::Vec2> diamonds;
    int conches = 0;
};

// Keeps the reporting fish for both events, so a test with several crunchers can tell which one
// released a beetle or made a catch.
class RecordingCruncherDelegate : public GuppyCruncherFishDelegate {
  public:
    void guppyCruncherFishReleaseGolderBeetleAt(GuppyCruncherFish* fish) override { beetles.push_back(fish); }
    void guppyCruncherFishDidHuntSmallGubiFish(GuppyCruncherFish* fish) override { catches.push_back(fish); }

    std::vector<GuppyCruncherFish*> beetles;
    std::vector<GuppyCruncherFish*> catches;
};

} // namespace fishtest
