/*
 * Checks the shipped animation list against the names and frame numbers that code relies on. Both
 * tests load the plist afresh into a map through loadAnimationList, then look names up in it: one
 * walks the name constants, the other a table of minimum frame counts.
 */
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The data pack's animation list: name -> frame count.
std::map<std::string, int> loadAnimationList() {
    auto& files = engine::FileUtils::instance();
    // Resetting here and again after the load keeps the "res" search path local to this function.
    files.reset();
    files.addSearchPath("res");
    std::map<std::string, int> counts;
    for (const engine::Value& entry : PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist")) {
        std::string name = PlistReader::getPlistString(entry.asMap(), "filename");
        // On a duplicate, emplace keeps the first count and returns false, so the test fails but
        // loading goes on.
        EXPECT_TRUE(counts.emplace(name, PlistReader::getPlistInt(entry.asMap(), "count")).second)
            << "listed twice: " << name;
    }
    files.reset();
    return counts;
}

TEST(AnimationList, RegistersEveryAnimationNameConstantWithFramesThatFitTheAtlas) {
    std::map<std::string, int> counts = loadAnimationList();
    ASSERT_FALSE(counts.empty());
    for (const char* name : getAnimationNameConstants()) {
        auto it = counts.find(name);
        // Stops here on a missing name, because the lines below dereference the iterator.
        ASSERT_NE(it, counts.end()) << name << " is not in the animation list";
        EXPECT_GE(it->second, 1) << name;
        std::string frame;
        // Trying the last frame number is enough for length: no lower number has more digits.
        EXPECT_TRUE(LumoCommonTool::makeFrameName(name, it->second, frame)) << name;
    }
}

TEST(AnimationList, HoldsTheFramesThatCodeNamesByNumber) {
    std::map<std::string, int> counts = loadAnimationList();
    // Frames that creatures and screens pick by number: the last dead frame is 10, the weapon icons go
    // to level 10, the egg has three pieces, the countdown three seconds, eight egg fragments.
    const std::pair<const char*, int> atLeast[] = {
        {SMALL_GUBIFISH_DEAD, 10},
        {KING_GUBIFISH_DEAD, 10},
        {SMALL_BREEDER_DEAD, 10},
        {CARNIVORE_FISH_DEAD, 10},
        {ULTRAVORE_FISH_DEAD, 10},
        {ULTRAVORE_FISH_OPEN_MOUTH_BEFORE_EATING, 4},
        {SMALL_FOOD, 10},
        {BILATERUS_HEAD_TIP_SWIMMING, 10},
        {BILATERUS_HEAD_CIRCLE_OPEN_MOUTH, 5},
        {BILATERUS_HEAD_CIRCLE_SWIMMING, 5},
        {WEAPON, 10},
        {EGG, 3},
        {"eggfragment", 8},
        {"BounsPet4Eggfragment", 8},
    };
    for (auto [name, frames] : atLeast) {
        // Must come before counts[name], which would insert a missing name with 0 frames.
        ASSERT_TRUE(counts.count(name)) << name;
        EXPECT_GE(counts[name], frames) << name;
    }
    // Exact, unlike the minimums above; a missing entry reads as 0 and fails too.
    EXPECT_EQ(counts[COUNTDOWN], 3);
}

} // namespace
