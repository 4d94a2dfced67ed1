/*
 * Runs the application's start-up without a window: registering animations from a list, choosing
 * the design resolution, settling the atlas key, and the whole launch up to the main menu, both
 * with a data pack and without. The fixture diverts the log into a list of lines, so the tests can
 * also check what was reported and how often. Caches, file roots, settings and device data are
 * shared by the process. The tests therefore set up what they depend on before calling the
 * application, and the fixture and the ends of the tests put the shared state back.
 */
#include "engine/DataPackTestSupport.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/GameConfigDefaults.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/RunningPlay.h"
#include "game/screens/MainMenuLayer.h"

#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// One item of the animation list in the form addAnimations reads: the base name of the frames and
// how many there are.
engine::ValueMap entry(const std::string& name, int count) {
    return {{"filename", engine::Value(name)}, {"count", engine::Value(count)}};
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests compare the number of cached animations exactly, so anything left from earlier
        // would upset them.
        engine::SpriteFrameCache::instance().removeAll();
        engine::AnimationCache::instance().removeAll();
        // The sink holds a pointer to this fixture, so TearDown has to put the old one back before
        // the object goes away.
        previousSink = engine::setLogSink(
            [this](engine::LogLevel, const std::string&, const std::string& text) { lines.push_back(text); });
    }
    void TearDown() override {
        engine::setLogSink(previousSink);
        engine::SpriteFrameCache::instance().removeAll();
        engine::AnimationCache::instance().removeAll();
        engine::FileUtils::instance().reset();
        engine::Device::instance().setDesignSize({800, 450});
    }

    // Frames "name-1.png" .. "name-<count>.png" of `name` and of each prefixed variant.
    void addFrames(const std::string& name, int count, const std::vector<std::string>& prefixes = {}) {
        auto* texture = engine::Texture2D::createWithPixels(2, 2, std::vector<uint8_t>(16, 255));
        std::vector<std::string> names = {name};
        for (const std::string& prefix : prefixes)
            names.push_back(prefix + name);
        // The variants get the same number of frames as the plain name. Six frames with 25
        // prefixes make 26 * 6 = 156 entries, all cut from one texture.
        for (const std::string& n : names)
            for (int k = 1; k <= count; ++k)
                engine::SpriteFrameCache::instance().addSpriteFrame(
                    engine::SpriteFrame::createWithTexture(texture, {{0, 0}, {2, 2}}),
                    n + "-" + std::to_string(k) + ".png");
    }

    void expectAnimation(const std::string& name, size_t frames) {
        engine::Animation* animation = engine::AnimationCache::instance().getAnimation(name);
        // The assertion leaves only this helper, not the calling test, and keeps a missing
        // animation from being dereferenced below.
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_EQ(animation->getFrameCount(), frames) << name;
        EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.07f) << name;
        EXPECT_EQ(animation->getLoops(), 1u) << name;
    }

    engine::TestHarness harness;
    engine::LogSink previousSink;
    std::vector<std::string> lines;
};

TEST_F(StartupTest, GuppyAndCarnivoreNamesRegisterTheirColourVariantsAndOthersOnlyThemselves) {
    const auto guppyPrefixes = GameApplication::getColorGubiFishTextureNamePrefixVector();
    const auto carnivorePrefixes = GameApplication::getColorCarnivoreFishTextureNamePrefixVector();
    // The expected results in the table rest on these sizes: 25 prefixes and the plain name make
    // 26 animations, 12 and the plain name make 13.
    ASSERT_EQ(guppyPrefixes.size(), 25u);
    ASSERT_EQ(carnivorePrefixes.size(), 12u);
    ASSERT_EQ(GameApplication::getColorGubiFishTextureNameSuffixVector().size(), 12u);
    ASSERT_EQ(GameApplication::getColorCarnivoreFishTextureNameSuffixVector().size(), 4u);

    struct Case {
        const char* name;
        int count;
        // Only a reference, so the vectors it names must outlive the table; that is why the empty
        // one is a named variable and not a temporary.
        const std::vector<std::string>& prefixes;
        int registered;
    };
    const std::vector<std::string> none;
    const Case cases[] = {
        {SMALL_GUBIFISH_NORMAL_SWIMMING, 6, guppyPrefixes, 26},
        {LARGE_GUBIFISH_NORMAL_TURN, 3, guppyPrefixes, 26},
        {CARNIVORE_FISH_NORMAL_TURNAROUND, 4, carnivorePrefixes, 13},
        {SMALL_GUBIFISH_HUNGRY_SWIMMING, 5, none, 1},
        {KING_GUBIFISH_NORMAL_SWIMMING, 5, none, 1},
        {PET_SNAIL_CRAWL, 7, none, 1},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the cache size can be compared with that case alone.
        engine::AnimationCache::instance().removeAll();
        addFrames(c.name, c.count, c.prefixes);
        // The return value and the cache size are checked apart: a duplicate or a failed insertion
        // could make them differ.
        EXPECT_EQ(GameApplication::addAnimations({engine::Value(entry(c.name, c.count))}), c.registered)
            << c.name;
        EXPECT_EQ(engine::AnimationCache::instance().size(), size_t(c.registered)) << c.name;
        expectAnimation(c.name, size_t(c.count));
        for (const std::string& prefix : c.prefixes)
            expectAnimation(prefix + c.name, size_t(c.count));
    }
}

TEST_F(StartupTest, AnAnimationWithAMissingOrOverlongFrameIsNotRegistered) {
    // Four frames exist but the list below asks for five, so the last one is missing.
    addFrames("pet-itchy-swimmg", 4);
    engine::SpriteFrameCache::instance().addSpriteFrame(
        engine::SpriteFrame::createWithTexture(engine::Texture2D::createWithPixels(1, 1, {0, 0, 0, 0}),
                                               {{0, 0}, {1, 1}}),
        "gapped-1.png");
    // 57 characters and the six of "-1.png" make 63, and the terminating zero brings it to 64.
    const std::string overlong(57, 'x'); // "x...x-1.png" needs 64 bytes
    engine::ValueVector list = {engine::Value(entry("pet-itchy-swimmg", 5)),
                                engine::Value(entry("gapped", 2)), engine::Value(entry(overlong, 1)),
                                engine::Value(entry("no-frames", 0)),
                                engine::Value(entry("pet-itchy-swimmg-short", -3))};
    // The two that count are the entries with 0 and -3 frames. The three others are dropped whole,
    // without a shortened animation, and log one line each.
    EXPECT_EQ(GameApplication::addAnimations(list), 2);
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation("pet-itchy-swimmg"), nullptr);
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation("gapped"), nullptr);
    EXPECT_EQ(engine::AnimationCache::instance().getAnimation(overlong), nullptr);
    // A count of 0 or less registers an empty animation.
    expectAnimation("no-frames", 0);
    expectAnimation("pet-itchy-swimmg-short", 0);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("pet-itchy-swimmg-5.png"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("gapped-2.png"), std::string::npos) << lines[1];
}

TEST(DesignResolution, FollowsTheDeviceClassAndThePhoneFrameWidth) {
    struct Case {
        engine::DeviceClass device;
        engine::Size frame;
        float height;
    };
    // Only the phone that is exactly 960 wide gets 533, which is 800 * 640 / 960 without its
    // fraction. Widths of 959 and 1136 fall to 450, and a tablet has 600 whatever its frame.
    const Case cases[] = {
        {engine::DeviceClass::Tablet, {1024, 768}, 600}, {engine::DeviceClass::Tablet, {960, 640}, 600},
        {engine::DeviceClass::Phone, {960, 640}, 533},   {engine::DeviceClass::Phone, {1136, 640}, 450},
        {engine::DeviceClass::Phone, {959, 640}, 450},   {engine::DeviceClass::Other, {960, 640}, 450},
        {engine::DeviceClass::Other, {800, 450}, 450},
    };
    for (const Case& c : cases) {
        engine::Size design = GameApplication::designResolutionFor(c.device, c.frame);
        EXPECT_EQ(design.width, 800);
        EXPECT_EQ(design.height, c.height) << int(c.device) << " " << c.frame.width;
    }
}

TEST_F(StartupTest, LaunchLoadsTheDataPackAndRunsTheMainMenu) {
    // Opened before the launch, so the run neither reads nor changes settings stored on the
    // machine.
    engine::SettingsStore::instance().openInMemory();
    engine::Device::instance().setDeviceClass(engine::DeviceClass::Phone);
    // A phone frame of this width is the one that leads to the design height of 533 expected
    // below.
    engine::Device::instance().setFrameSize({960, 640});
    GameApplication app;
    app.initGLContextAttrs();
    EXPECT_EQ(engine::Application::getGLContextAttrs().depthBits, 24);
    EXPECT_EQ(engine::Application::getGLContextAttrs().stencilBits, 8);

    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(engine::Device::instance().getDesignSize().height, 533);
    EXPECT_FLOAT_EQ(app.getAnimationInterval(), 1.0f / 60);
    EXPECT_FALSE(app.getViewTitle().empty());
    EXPECT_EQ(engine::FileUtils::instance().getSearchPaths().back(), "res");
    // Asks for what has been written out, not merely set, so a value still pending would fail.
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("justPreLoad"), "1");
    // The atlases decoded with the configured key: real frames, not placeholders.
    for (const char* name : {"lock.png", "bubble-0.png", "btnNormalBgMiddle.png"}) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr) << name;
        // A name that cannot be found may still give a frame, so a pointer that is not null proves
        // little; the placeholder flag shows that real image data was loaded.
        EXPECT_FALSE(frame->isPlaceholder()) << name;
    }
    for (const char* name : {"CFT5-small-gubiFish-normal-swimming", "Ludwig-carnivoreFish-normal-swimming",
                             SMALL_GUBIFISH_NORMAL_SWIMMING, PET_SNAIL_CRAWL, BUBBLE})
        EXPECT_NE(engine::AnimationCache::instance().getAnimation(name), nullptr) << name;
    for (const char* pet :
         {PET_SNAIL_NAME,    PET_ITCHY_NAME,       PET_PREGO_NAME,   PET_NIKO_NAME,  PET_ZORF_NAME,
          PET_CLYDE_NAME,    PET_VERT_NAME,        PET_RUFUS_NAME,   PET_MERYL_NAME, PET_WADSWORTH_NAME,
          PET_SEYMOUR_NAME,  PET_SHRAPNEL_NAME,    PET_GUMBO_NAME,   PET_BLIP_NAME,  PET_RHUBARB_NAME,
          PET_NIMBUS_NAME,   PET_AMP_NAME,         PET_GASH_NAME,    PET_ANGIE_NAME, PET_PRESDO_NAME,
          PET_BRINKLEY_NAME, PET_NOSTRADAMUS_NAME, PET_STANLEY_NAME, PET_WALTER_NAME}) {
        engine::Animation* animation = LumoCommonTool::getPetAnimationByName(pet);
        ASSERT_NE(animation, nullptr) << pet;
        EXPECT_GT(animation->getFrameCount(), 0u) << pet;
    }
    EXPECT_EQ(LumoCommonTool::getPetAnimationByName("Nobody"), nullptr);
    // A complete pack must start without a single log line, so any message at all is a failure and
    // is printed with its text.
    for (const std::string& line : lines)
        ADD_FAILURE() << "start-up logged: " << line;

    harness.stepFrames(1);
    engine::Scene* scene = harness.scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(engine::TestHarness::findByType<MainMenuLayer>(scene), nullptr);

    // Background stops the frame loop, saves the play on the screen and writes pending settings;
    // foreground starts the loop again. Quitting saves and writes the same way.
    engine::Node* tank = engine::Node::create();
    scene->addChild(tank);
    int playSaves = 0;
    // The saver writes a setting itself, so finding its value among the flushed ones shows two
    // things: the play was saved, and that happened before the settings were written out.
    RunningPlay::keep(tank, [&] {
        ++playSaves;
        engine::SettingsStore::instance().setString("play", std::to_string(playSaves));
    });
    engine::SettingsStore::instance().setString("probe", "x");
    uint64_t frames = harness.frames();
    app.applicationDidEnterBackground();
    harness.stepFrames(5);
    // Five steps leave the counter where it was, because the loop stands still in the background.
    EXPECT_EQ(harness.frames(), frames);
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("probe"), "x");
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("play"), "1");
    app.applicationWillEnterForeground();
    harness.stepFrames(5);
    // Exactly five: the frames missed in the background are not made up for afterwards.
    EXPECT_EQ(harness.frames(), frames + 5);
    EXPECT_EQ(harness.scene(), scene);

    engine::SettingsStore::instance().setString("probe", "y");
    app.runQuitHooks();
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("probe"), "y");
    // The saver has now run a second time; it stayed registered after the first save.
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("play"), "2");
    EXPECT_EQ(playSaves, 2);
    // The saver refers to a local counter, so it must be taken away before the test returns.
    RunningPlay::drop(tank);
    engine::SettingsStore::instance().openInMemory();
    engine::Device::instance().setDeviceClass(engine::DeviceClass::Other);
    engine::Device::instance().setFrameSize({800, 450});
}

TEST_F(StartupTest, LaunchWithoutADataPackStillRunsTheMainMenu) {
    testsupport::TempDir empty;
    // Names are also tried as given, from the working folder.
    struct WorkingFolder {
        std::filesystem::path old = std::filesystem::current_path();
        explicit WorkingFolder(const std::string& path) { std::filesystem::current_path(path); }
        ~WorkingFolder() { std::filesystem::current_path(old); }
    } folder(empty.path());
    engine::FileUtils::instance().setRoots({empty.path()});
    engine::SettingsStore::instance().openInMemory();
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    harness.stepFrames(3);
    ASSERT_NE(harness.scene(), nullptr);
    EXPECT_NE(engine::TestHarness::findByType<MainMenuLayer>(harness.scene()), nullptr);
    EXPECT_EQ(engine::SettingsStore::instance().getFlushed("justPreLoad"), "1");
    EXPECT_EQ(engine::AnimationCache::instance().size(), 0u) << "no list, no animations";
    // Other things are missing too and may be logged in any order, so it is enough that one of the
    // lines names the key.
    bool atlasKeyReported = false;
    for (const std::string& line : lines)
        atlasKeyReported |= line.find("AtlasKey") != std::string::npos;
    EXPECT_TRUE(atlasKeyReported);
    // After three frames everything missing should have been reported; two more seconds of frames
    // must add nothing.
    size_t logged = lines.size();
    harness.stepFrames(120);
    EXPECT_EQ(lines.size(), logged) << "what is missing is said once, not every frame";
    app.runQuitHooks();
    engine::SettingsStore::instance().openInMemory();
}

TEST_F(StartupTest, AGameConfigWithoutAGoodAtlasKeyGivesTheBuiltInOne) {
    // Wraps the given parts in a well-formed plist, so those cases fail only for their contents
    // and not for the file's form.
    const auto key = [](const char* parts) {
        return std::string("<plist><dict><key>AtlasKey</key><array>") + parts + "</array></dict></plist>";
    };
    // Each pack breaks one condition: the file exists, it parses, it has four parts, and each part
    // is an integer that fits 32 unsigned bits. 4294967296 is the first value too large.
    const std::pair<const char*, std::string> packs[] = {
        {"no file", ""},
        {"damaged", "<plist><dict><key>AtlasKey</key><array><integer>1"},
        {"three parts", key("<integer>1</integer><integer>2</integer><integer>3</integer>")},
        {"a part of -1",
         key("<integer>-1</integer><integer>2</integer><integer>3</integer><integer>4</integer>")},
        {"a part of 2^32",
         key("<integer>4294967296</integer><integer>2</integer><integer>3</integer><integer>4</integer>")},
        {"a text part",
         key("<string>1</string><integer>2</integer><integer>3</integer><integer>4</integer>")},
    };
    // Names are also tried as given, from the working folder.
    const std::filesystem::path oldCwd = std::filesystem::current_path();
    for (const auto& [what, contents] : packs) {
        testsupport::TempDir pack;
        std::filesystem::current_path(pack.path());
        if (std::string(what) != "no file")
            pack.write("res/config/GameConfig.plist", contents);
        engine::FileUtils::instance().setRoots({pack.path()});
        engine::FileUtils::instance().setSearchPaths({"res"});
        engine::SettingsStore::instance().openInMemory();
        // The key outlives a round, so one part is overwritten first; the comparison then tests
        // what this call stored and not what the previous round left behind.
        engine::SpriteFrameCache::instance().setTextureKeyPart(0, 0);
        lines.clear();
        // Falling back still counts as success, so the caller is not stopped by a bad config.
        EXPECT_TRUE(GameApplication::applyAtlasKey()) << what;
        EXPECT_EQ(engine::SpriteFrameCache::instance().getTextureKey(), kDefaultAtlasKey) << what;
        // Only lines that mention the built-in key are counted, as a damaged file may be reported
        // by the parser as well.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("built-in") != std::string::npos; }),
                  1)
            << what;
        // Leaves the temporary folder before it is removed at the end of this round.
        std::filesystem::current_path(oldCwd);
    }
    engine::SettingsStore::instance().openInMemory();
}

TEST_F(StartupTest, TheAtlasKeySettingOverridesTheDataPacksKeyOnlyWhenWellFormed) {
    // Must agree with the key in the data pack's config; if that one changes, this one has to
    // change with it.
    const std::array<uint32_t, 4> packKey = {2774236437u, 1376215931u, 3915412233u, 880361469u};
    struct Case {
        const char* setting; // null: not set
        std::array<uint32_t, 4> expected;
        bool complains;
    } cases[] = {
        {nullptr, packKey, false},           {"1,2,3,4294967295", {1, 2, 3, 4294967295u}, false},
        {"1,2,x,4", packKey, true},          {"1,2,3", packKey, true},
        {"1,2,3,4294967296", packKey, true}, {"1,2,3,4,5", packKey, true},
    };
    engine::FileUtils::instance().addSearchPath("res");
    for (const Case& c : cases) {
        // Opening a new store drops the setting of the previous case, so the case with null really
        // runs without one.
        engine::SettingsStore::instance().openInMemory();
        if (c.setting)
            engine::SettingsStore::instance().setString("AtlasKey", c.setting);
        lines.clear();
        EXPECT_TRUE(GameApplication::applyAtlasKey()) << (c.setting ? c.setting : "unset");
        // A malformed setting is rejected whole: the data pack's key stays in force, with no
        // mixture of parts from both.
        EXPECT_EQ(engine::SpriteFrameCache::instance().getTextureKey(), c.expected)
            << (c.setting ? c.setting : "unset");
        // One message for a bad setting, and silence when it is absent or good.
        EXPECT_EQ(lines.size(), c.complains ? 1u : 0u) << (c.setting ? c.setting : "unset");
    }
    engine::SettingsStore::instance().openInMemory();
}

} // namespace
