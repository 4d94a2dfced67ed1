/*
 * Runs the game's launch and its moves to and from the background, and holds the loaders the
 * launch calls. The order of the launch matters: the atlas key is set before the atlases load, and
 * the atlases load before the animations, which are built from frames already in the cache. The
 * loaders are static because their results live in the engine's shared caches, not in this object.
 * registerAnimation does the work for both addAnimation and addAnimations, which differ in how
 * they report a failure. Background and quit make the same two saving calls.
 */
#include "game/foundation/GameApplication.h"

#include "game/foundation/Audio.h"
#include "game/foundation/GameConfigDefaults.h"
#include "game/foundation/GameData.h"
#include "game/foundation/LumoCommonTool.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"
#include "game/foundation/RunningPlay.h"
#include "game/foundation/SceneRegistry.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// Past this many, skipped animations are only counted in one closing line.
constexpr int kSkipLinesShown = 20;

// The outcome is returned, not logged here, so that the list loader can limit its lines while the
// single loader reports each missing frame.
enum class AddResult { Registered, MissingFrame, NameTooLong };

// Nothing enters the animation cache until every frame has been found, so a half-filled animation
// is never registered. `missing` is written only when the result is MissingFrame.
AddResult registerAnimation(const std::string& name, int count, std::string& missing) {
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    std::vector<engine::SpriteFrame*> list;
    std::string frameName;
    // The last frame has the longest name: refuse the whole animation before looking anything up.
    if (count > 0 && !LumoCommonTool::makeFrameName(name, count, frameName))
        return AddResult::NameTooLong;
    for (int k = 1; k <= count; ++k) {
        // The result needs no check here: the name with the most digits has already been found to
        // fit.
        LumoCommonTool::makeFrameName(name, k, frameName);
        engine::SpriteFrame* frame = frames.getSpriteFrameByName(frameName);
        if (!frame) {
            missing = frameName;
            return AddResult::MissingFrame;
        }
        list.push_back(frame);
    }
    engine::Animation* animation =
        engine::Animation::createWithSpriteFrames(list, GameApplication::kAnimationFrameDelay, 1);
    engine::AnimationCache::instance().addAnimation(animation, name);
    return AddResult::Registered;
}

} // namespace

// addAnimations compares these names with the list's "filename" as whole strings, so a name that
// differs by one character gets no colour variants.
std::vector<std::string> GameApplication::getColorGubiFishTextureNameSuffixVector() {
    return {SMALL_GUBIFISH_NORMAL_SWIMMING,
            LARGE_GUBIFISH_NORMAL_SWIMMING,
            MEDIUM_GUBIFISH_NORMAL_SWIMMING,
            SMALL_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
            MEDIUM_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
            LARGE_GUBIFISH_NORMAL_OPEN_MOUTH_BEFORE_EAT,
            SMALL_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
            MEDIUM_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
            LARGE_GUBIFISH_NORMAL_CLOSE_MOUTH_AFTER_EAT,
            SMALL_GUBIFISH_NORMAL_TURN,
            MEDIUM_GUBIFISH_NORMAL_TURN,
            LARGE_GUBIFISH_NORMAL_TURN};
}

// Each prefix ends in its own dash because it is joined to the name with nothing between. The
// numbers have gaps, such as no "CFT4-"; a prefix without frames in the atlases would add a
// skipped animation for each guppy name in the list.
std::vector<std::string> GameApplication::getColorGubiFishTextureNamePrefixVector() {
    return {"CFT1-",  "CFT2-",  "CFT3-",  "CFT5-",  "CFT6-",  "CFT8-",  "CFT10-", "CFT11-", "CFT13-",
            "CFT14-", "CFT15-", "CFT17-", "CFT19-", "CFT20-", "CFT22-", "CFT23-", "CFT24-", "CFT25-",
            "CFT26-", "CFT27-", "CFT28-", "CFT29-", "CFT30-", "Rocky-", "Santa-"};
}

std::vector<std::string> GameApplication::getColorCarnivoreFishTextureNameSuffixVector() {
    return {CARNIVORE_FISH_NORMAL_SWIMMING, CARNIVORE_FISH_NORMAL_OPEN_MOUTH_BEFORE_EATING,
            CARNIVORE_FISH_NORMAL_CLOSE_MOUTH_AFTER_EATING, CARNIVORE_FISH_NORMAL_TURNAROUND};
}

// Not a subset of the guppy prefixes: "CFT4-", "CFT9-" and "CFT12-" occur only here, so the two
// lists cannot be merged.
std::vector<std::string> GameApplication::getColorCarnivoreFishTextureNamePrefixVector() {
    return {"CFT2-", "CFT3-",  "CFT4-",  "CFT5-",  "CFT6-",    "CFT8-",
            "CFT9-", "CFT10-", "CFT11-", "CFT12-", "JohnnyV-", "Ludwig-"};
}

bool GameApplication::isHasElement(const std::vector<std::string>& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The device class is tested first, so a tablet with a 960-pixel frame still gets 800x600. A phone
// frame 961 pixels wide gets 800x450.
engine::Size GameApplication::designResolutionFor(engine::DeviceClass deviceClass, engine::Size frameSize) {
    if (deviceClass == engine::DeviceClass::Tablet)
        return {800, 600};
    if (deviceClass == engine::DeviceClass::Phone && frameSize.width == 960)
        return {800, 533};
    return {800, 450};
}

namespace {

// "a,b,c,d": four decimal numbers below 2^32. Anything else is not a key.
std::optional<std::array<uint32_t, 4>> parseAtlasKeyText(const std::string& text) {
    std::array<uint32_t, 4> parts{};
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        // The last part takes all the remaining text, so a fifth number fails on its comma in the
        // digit test. An empty part, as in "1,,3,4", fails because end equals at.
        size_t end = i < 3 ? text.find(',', at) : text.size();
        // 4294967295 has ten digits. The length cap keeps the sum far from overflowing 64 bits,
        // and the range test below then catches values such as 4294967296.
        if (end == std::string::npos || end == at || end - at > 10)
            return std::nullopt;
        uint64_t v = 0;
        for (size_t k = at; k < end; ++k) {
            // Only digits pass, so spaces, signs and hex are refused: "1, 2,3,4" is not a key,
            // though the ScrambleKey setting allows such spacing.
            if (text[k] < '0' || text[k] > '9')
                return std::nullopt;
            v = v * 10 + uint64_t(text[k] - '0');
        }
        if (v > 0xFFFFFFFFull)
            return std::nullopt;
        parts[i] = static_cast<uint32_t>(v);
        at = end + 1;
    }
    return parts;
}

std::optional<std::array<uint32_t, 4>> configuredAtlasKey() {
    engine::ValueMap config = PlistReader::getdictPlistbyName("config/GameConfig.plist");
    auto it = config.find("AtlasKey");
    // The type is checked before the size, so asVector is called only on a value that is a vector.
    if (it == config.end() || it->second.getType() != engine::Value::Type::Vector ||
        it->second.asVector().size() != 4)
        return std::nullopt;
    std::array<uint32_t, 4> parts{};
    for (int i = 0; i < 4; ++i) {
        const engine::Value& part = it->second.asVector()[i];
        // The range is tested on the 64-bit value before the cast; -1 would otherwise turn into
        // 4294967295 and pass as a key part.
        if (part.getType() != engine::Value::Type::Integer || part.asInt64() < 0 ||
            part.asInt64() > int64_t(UINT32_MAX))
            return std::nullopt;
        parts[i] = static_cast<uint32_t>(part.asInt64());
    }
    return parts;
}

} // namespace

// A malformed setting falls through to the next source here, unlike a malformed ScrambleKey, which
// stops the search. One call can therefore log both the error and the warning, and a key is set in
// every case.
bool GameApplication::applyAtlasKey() {
    std::optional<std::array<uint32_t, 4>> key;
    if (auto text = engine::SettingsStore::instance().getRaw("AtlasKey")) {
        key = parseAtlasKeyText(*text);
        if (!key)
            engine::log(
                engine::LogLevel::Error, "startup",
                "the setting \"AtlasKey\" is not four numbers \"a,b,c,d\"; using the data pack's key");
    }
    if (!key)
        key = configuredAtlasKey();
    if (!key) {
        engine::log(engine::LogLevel::Warning, "startup",
                    "config/GameConfig.plist has no \"AtlasKey\" of four numbers from 0 to 4294967295; using "
                    "the built-in key");
        key = kDefaultAtlasKey;
    }
    for (int i = 0; i < 4; ++i)
        engine::SpriteFrameCache::instance().setTextureKeyPart(i, (*key)[i]);
    return true;
}

// Atlas names count from 1, and all of them go to the cache in one call. Raising kAtlasCount needs
// a matching "Texture/images" atlas for each new number.
void GameApplication::loadAtlases() {
    std::vector<std::string> names;
    for (int n = 1; n <= kAtlasCount; ++n)
        names.push_back("Texture/images" + std::to_string(n));
    engine::SpriteFrameCache::instance().addSpriteFramesWithAtlases(names);
}

bool GameApplication::addAnimation(const std::string& name, int count) {
    std::string missing;
    switch (registerAnimation(name, count, missing)) {
    case AddResult::Registered:
        return true;
    case AddResult::MissingFrame:
        engine::log(engine::LogLevel::Warning, "startup",
                    "animation \"" + name + "\" not registered: no frame \"" + missing + "\"");
        return false;
    case AddResult::NameTooLong: // makeFrameName has said why
        return false;
    }
    return false;
}

// Each entry is tried under its colour variants and then under its plain name. A guppy name makes
// 25 + 1 attempts, a carnivore name 12 + 1 and any other name just one, and the return value
// counts the successes among them all.
int GameApplication::addAnimations(const engine::ValueVector& list) {
    const std::vector<std::string> guppyNames = getColorGubiFishTextureNameSuffixVector();
    const std::vector<std::string> guppyPrefixes = getColorGubiFishTextureNamePrefixVector();
    const std::vector<std::string> carnivoreNames = getColorCarnivoreFishTextureNameSuffixVector();
    const std::vector<std::string> carnivorePrefixes = getColorCarnivoreFishTextureNamePrefixVector();

    int registered = 0, skipped = 0;
    std::string firstSkipped;
    auto add = [&](const std::string& name, int count) {
        std::string missing;
        AddResult result = registerAnimation(name, count, missing);
        if (result == AddResult::Registered) {
            ++registered;
            return;
        }
        // The increment stands first in the condition so that every skip is counted, including
        // names that are too long, which get no line here. With 25 missing frames, 20 lines appear
        // and the closing line reports 5 more.
        if (++skipped <= kSkipLinesShown && result == AddResult::MissingFrame)
            engine::log(engine::LogLevel::Warning, "startup",
                        "animation \"" + name + "\" not registered: no frame \"" + missing + "\"");
    };
    for (size_t i = 0; i < list.size(); ++i) {
        engine::ValueMap entry = PlistReader::getPilstDict(list, static_cast<int>(i));
        std::string name = PlistReader::getPlistString(entry, "filename");
        int count = PlistReader::getPlistInt(entry, "count");
        if (isHasElement(guppyNames, name)) {
            for (const std::string& prefix : guppyPrefixes)
                add(prefix + name, count);
        } else if (isHasElement(carnivoreNames, name)) {
            for (const std::string& prefix : carnivorePrefixes)
                add(prefix + name, count);
        }
        // Runs for every entry, whether or not it had variants.
        add(name, count);
    }
    if (skipped > kSkipLinesShown)
        engine::log(engine::LogLevel::Warning, "startup",
                    std::to_string(skipped - kSkipLinesShown) + " more animations not registered");
    return registered;
}

bool GameApplication::applicationDidFinishLaunching() {
    // Comes first because the later steps name their files without "res", as in
    // "config/GameConfig.plist".
    engine::FileUtils::instance().addSearchPath("res");
    // A title set before the launch is kept; the localized one only fills an empty title.
    if (getViewTitle().empty())
        setViewTitle(LumoLocalizedStringGetter::getStringByKey("MacAppTitle"));
    engine::Device& device = engine::Device::instance();
    device.setDesignSize(designResolutionFor(device.getDeviceClass(), device.getFrameSize()));
    setAnimationInterval(1.0f / 60);
    applyAtlasKey();
    Audio::getInstace()->prepare();
    loadAtlases();
    addAnimations(PlistReader::getarrayPlistbyName("config/SpriteFramesConfig.plist"));
    // The result is dropped: the call is made so that the store is set up before the first screen
    // needs it.
    GameData::getInstance();
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setString("justPreLoad", "1");
    // Flushed at once, as the settings store leaves writing to disk to its callers; otherwise the
    // entry would wait for the next flush.
    store.flush();
    // The tank is saved before the flush, so anything that save leaves pending in the settings is
    // written as well. The hook captures nothing and looks up the shared objects when it runs.
    addQuitHook([] {
        RunningPlay::saveNow();
        GameData::getInstance()->flushOnBackgroundOrQuit();
    });
    // The program's entry registers the screens; without them there is nothing to show.
    if (engine::Scene* menu = scenes::createScene(scenes::kMainMenu))
        engine::Director::getInstance()->runWithScene(menu);
    return true;
}

// Saves here as well as in the quit hook, because a system may end an app in the background
// without letting it quit normally. This can happen many times in one run, so both saving calls
// must bear repetition.
void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    RunningPlay::saveNow();
    GameData::getInstance()->flushOnBackgroundOrQuit();
}

// Only the frame loop needs restarting, since going to the background stopped it and released
// nothing.
void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}

void GameApplication::initGLContextAttrs() {
    // The values are positional: red, green, blue, alpha, depth, stencil. Swapping the last two
    // would ask for an 8-bit depth buffer.
    setGLContextAttrs(engine::GLContextAttrs{8, 8, 8, 8, 24, 8});
}
