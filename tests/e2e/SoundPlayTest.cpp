// What the game sounds like when played: the real launch with the generated data pack, the main menu's
// Adventure button, level 1-1 played by taps (a pellet dropped, eaten, its coin collected), then level
// 1-2, whose monster announces itself, is fought off by taps and leaves. The recording audio engine
// shows the effects in the order they were made and the tune going from the tank's to a battle tune and
// back; the options dialog's switches then silence the tune and the effects and bring them back.

#include "game/creatures/fish/GubiFish.h"
#include "game/creatures/items/Coin.h"
#include "game/creatures/monsters/MonsterBaseSprite.h"
#include "game/foundation/Audio.h"
#include "game/foundation/GameApplication.h"
#include "game/foundation/GameData.h"
#include "game/foundation/OptionsPopupDialogLayer.h"
#include "game/modes/AdventureLevelGameLayer.h"
#include "game/modes/AdventureLevels.h"
#include "game/screens/MainMenuLayer.h"
#include "game/tank/BaseGameLayer.h"
#include "game/tank/FoodManager.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SoundTable.h"
#include "engine/scene/Animation.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::RecordingAudioEngine;
using engine::TestHarness;

class SoundPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SettingsStore::instance().openInMemory();
        engine::AudioEngine::setInstance(&recorder);
        Audio::setConfigReaders(nullptr, nullptr); // the saved settings decide
        previousSink = engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        TestHarness::resetAll();
        engine::setLogSink(previousSink);
        engine::AudioEngine::setInstance(nullptr);
        engine::SpriteFrameCache::instance().removeAll();
        engine::AnimationCache::instance().removeAll();
        engine::FileUtils::instance().reset();
        engine::SoundTable::instance().reset();
        engine::Device::instance().setDesignSize({800, 450});
        engine::SettingsStore::instance().openInMemory();
    }

    BaseGameLayer* tank() const { return TestHarness::findByType<BaseGameLayer>(harness.scene()); }
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size& size = node->getContentSize();
        engine::Vec2 p = node->convertToWorldSpace({size.width / 2, size.height / 2});
        harness.tap(p.x, p.y);
        harness.stepFrames(1);
    }
    // Keeps the tank going for a moment: a pellet where a guppy swims when the tank has none (every
    // 2 s at most) and a tap on each coin that can be reached. Taps on monsters while there are some.
    void play(double seconds) {
        for (int step = 0; step < int(seconds * 10); ++step) {
            harness.stepSeconds(0.1);
            BaseGameLayer* t = tank();
            if (!t)
                return;
            if (!t->getMonsters().empty()) {
                for (int frame = 0; frame < 6; ++frame) {
                    for (MonsterBaseSprite* m : t->getMonsters())
                        if (!m->getIsDead()) {
                            harness.tap(m->getPositionX(), m->getPositionY());
                            break;
                        }
                    harness.stepFrames(1);
                }
                continue;
            }
            for (Coin* c : t->getCoins())
                if (!c->getIsCollected() && !c->getIsCanRemove() && c->getPositionY() < 450 - 85 - 20) {
                    harness.tap(c->getPositionX(), c->getPositionY());
                    break;
                }
            if (++sincePellet >= 20 && t->getFoodManager()->getFoodSpriteVec().empty() &&
                !t->getGubiFishes().empty()) {
                engine::Vec2 fish = t->getGubiFishes().front()->getFishSprite()->getPosition();
                harness.tap(fish.x, std::min(fish.y + 60, 300.0f));
                sincePellet = 0;
            }
        }
    }
    // Index of the first effect with this name at or after `from`, or -1.
    int firstEffect(const std::vector<std::string>& names, size_t from = 0) const {
        const auto& calls = recorder.getCalls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].op == "playEffect" &&
                std::find(names.begin(), names.end(), calls[i].path) != names.end())
                return int(i);
        return -1;
    }
    std::vector<std::string> tunesPlayed() const {
        std::vector<std::string> out;
        for (const auto& c : recorder.callsOf("playMusic"))
            out.push_back(c.path);
        return out;
    }
    size_t effectsPlayed() const { return recorder.playedEffects().size(); }
    // Steps until the tank holds no pellet (one at a time may be dropped by hand).
    void waitForNoFood() {
        for (int i = 0; i < 900 && tank() && !tank()->getFoodManager()->getFoodSpriteVec().empty(); ++i)
            harness.stepFrames(1);
    }

    TestHarness harness;
    RecordingAudioEngine recorder;
    engine::LogSink previousSink;
    int sincePellet = 20;
};

TEST_F(SoundPlayTest, TapsPelletsCoinsAndAMonsterSoundInOrderAndTheTuneGoesToBattleAndBack) {
    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    harness.stepFrames(11);
    auto* menu = TestHarness::findByType<MainMenuLayer>(harness.scene());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(recorder.getMusicPath(), "res/music/menubg.mp3");
    tapOn(menu->getAdventureButton());
    for (int i = 0; i < 600 && !tank(); ++i)
        harness.stepFrames(1);
    ASSERT_NE(tank(), nullptr) << "the Adventure button opens level 1-1";
    harness.stepSeconds(1);
    EXPECT_EQ(recorder.getMusicPath(), "res/music/bgmusic1.mp3");
    EXPECT_TRUE(recorder.isMusicPlaying());

    // Level 1-1: a pellet, the guppy eating it, the coin it drops.
    recorder.clear();
    sincePellet = 20;
    for (int i = 0; i < 90 && firstEffect({"music/collectCoin.mp3"}) < 0; ++i)
        play(1);
    int drop = firstEffect({"music/dropFood.mp3"});
    int eat = firstEffect({"music/eat.mp3", "music/middleEat.wav"}, size_t(std::max(drop, 0)));
    int coin = firstEffect({"music/collectCoin.mp3"}, size_t(std::max(eat, 0)));
    EXPECT_GE(drop, 0) << "a tap in the tank drops a pellet";
    EXPECT_GT(eat, drop) << "a guppy eats it";
    EXPECT_GT(coin, eat) << "its coin is collected";

    // Level 1-2: the monster's warning, the battle tune, the monster fought off, the tank's tune again.
    // It starts afresh, as after level 1-1's egg (which clears the tank's record).
    GameData::getInstance()->clearLastLocalGameConfigData(GameTypeAdventure);
    recorder.clear();
    harness.runScene(AdventureLevelGameLayer::createSceneFor(*findAdventureLevel("TANK1-2")));
    harness.stepSeconds(1);
    ASSERT_NE(tank(), nullptr);
    EXPECT_EQ(tunesPlayed(), std::vector<std::string>{"res/music/bgmusic1.mp3"});
    sincePellet = 20;
    for (int i = 0; i < 100 && firstEffect({"music/monsterComingWarningogg.mp3"}) < 0; ++i)
        play(1);
    int warning = firstEffect({"music/monsterComingWarningogg.mp3"});
    ASSERT_GE(warning, 0) << "a monster comes to level 1-2";
    play(2);
    EXPECT_NE(recorder.getMusicPath(), "res/music/bgmusic1.mp3")
        << "a battle tune a second after the warning";
    for (int i = 0; i < 120 && firstEffect({"music/monsterdead.mp3"}) < 0; ++i)
        play(1);
    int hit = firstEffect({"music/zap.wav", "music/zzam.wav"}, size_t(warning));
    int dead = firstEffect({"music/monsterdead.mp3"}, size_t(std::max(hit, 0)));
    EXPECT_GT(hit, warning) << "taps hit the monster";
    EXPECT_GT(dead, hit) << "the monster dies";
    play(3);
    std::vector<std::string> tunes = tunesPlayed();
    ASSERT_EQ(tunes.size(), 3u);
    EXPECT_EQ(tunes[0], "res/music/bgmusic1.mp3") << "peace";
    EXPECT_TRUE(tunes[1] == "res/music/alienBattelBgMusic1.mp3" ||
                tunes[1] == "res/music/alienBattelBgMusic2.mp3")
        << "battle: " << tunes[1];
    EXPECT_EQ(tunes[2], "res/music/bgmusic1.mp3") << "peace again";
    EXPECT_TRUE(recorder.isMusicPlaying());

    // The options' switches: music off pauses the tune, sound off silences the effects.
    tank()->leftMenuBtnPress(nullptr);
    harness.stepSeconds(1);
    auto* options = TestHarness::findByType<OptionsPopupDialogLayer>(harness.scene());
    ASSERT_NE(options, nullptr);
    tapOn(options->getMusicItem());
    EXPECT_TRUE(recorder.isMusicPaused());
    EXPECT_EQ(recorder.getMusicPath(), "res/music/bgmusic1.mp3");
    tapOn(options->getSoundItem());
    EXPECT_FALSE(GameData::getInstance()->getSoundConfig());
    tapOn(options->getOkButton());
    harness.stepSeconds(0.5);
    ASSERT_NE(tank(), nullptr);
    waitForNoFood();
    size_t before = effectsPlayed();
    size_t food = tank()->getFoodManager()->getFoodSpriteVec().size();
    harness.tap(400, 250);
    harness.stepFrames(1);
    EXPECT_EQ(tank()->getFoodManager()->getFoodSpriteVec().size(), food + 1)
        << "the tap still drops a pellet";
    EXPECT_EQ(effectsPlayed(), before) << "without its sound";
    EXPECT_TRUE(recorder.isMusicPaused());

    tank()->leftMenuBtnPress(nullptr);
    harness.stepSeconds(1);
    options = TestHarness::findByType<OptionsPopupDialogLayer>(harness.scene());
    ASSERT_NE(options, nullptr);
    tapOn(options->getMusicItem());
    EXPECT_TRUE(recorder.isMusicPlaying()) << "music on resumes the tune";
    tapOn(options->getSoundItem());
    tapOn(options->getOkButton());
    harness.stepSeconds(0.5);
    waitForNoFood();
    recorder.clear();
    harness.tap(420, 250);
    harness.stepFrames(1);
    EXPECT_EQ(recorder.playedEffects(), std::vector<std::string>{"music/dropFood.mp3"});
}

} // namespace
