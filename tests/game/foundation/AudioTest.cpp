/*
 * Checks what Audio asks of the engine by putting a RecordingAudioEngine in its place and reading
 * back the logged calls and the music state. The fixture installs the recorder and two setting
 * readers before a test and takes them out afterwards, because both are set globally and would
 * otherwise outlive it. Tests flip a flag, call play methods, then compare paths, pitch, pause
 * state or call order. The last test works without the fixture, so the saved settings decide
 * instead of the readers.
 */
#include "game/foundation/Audio.h"
#include "game/foundation/GameData.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::RecordingAudioEngine;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::AudioEngine::setInstance(&recorder);
        // The readers capture this and look at the flags when called, so a test can change soundOn
        // or musicOn at any point without installing them again.
        Audio::setConfigReaders([this] { return soundOn; }, [this] { return musicOn; });
    }
    void TearDown() override {
        // The readers and the engine pointer refer to members of this fixture, so they must be
        // cleared before it is destroyed.
        Audio::setConfigReaders(nullptr, nullptr);
        engine::AudioEngine::setInstance(nullptr);
    }

    RecordingAudioEngine recorder;
    bool soundOn = true;
    bool musicOn = true;
    Audio* audio = Audio::getInstace();
};

TEST_F(AudioTest, SoundOffSilencesEveryEffectButTheThreeThatAlwaysPlay) {
    soundOn = false;
    audio->playCollectCoin(1.2f);
    audio->playBtnClick();
    audio->playDropFood();
    audio->playHitMonster();
    audio->playEggHatchPreludeMusic();
    audio->playUnleashSound();
    EXPECT_TRUE(recorder.playedEffects().empty());

    // These three ignore the sound setting, which is still off. The exact list also proves that
    // none of the six calls above left a late entry.
    audio->playBuzzerSound();
    audio->playNikoOpenSound();
    unsigned int id = audio->playMidFile("tune7.mid");
    EXPECT_EQ(recorder.playedEffects(),
              (std::vector<std::string>{"music/BUZZER.mp3", "music/nikoopen.wav", "music/mid/tune7.mid"}));
    // Zero is the id of a refused play, so a real one must differ; stopPlayMid then has to hand
    // the same id on to stopEffect.
    EXPECT_NE(id, 0u);
    audio->stopPlayMid(id);
    ASSERT_EQ(recorder.callsOf("stopEffect").size(), 1u);
    EXPECT_EQ(recorder.callsOf("stopEffect")[0].id, id);
}

TEST_F(AudioTest, EffectsReachTheEngineOnceWithTheirPitchCentredAtFullGain) {
    struct Case {
        void (*play)(Audio*);
        const char* path;
        float pitch;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Effects
    // whose play method takes no pitch are expected at 1.0.
    const Case cases[] = {
        {[](Audio* a) { a->playCollectCoin(1.2f); }, "music/collectCoin.mp3", 1.2f},
        {[](Audio* a) { a->playDiamondCollect(0.8f); }, "music/diamond.wav", 0.8f},
        {[](Audio* a) { a->playPearlCollectedSound(1.5f); }, "music/PEARL.wav", 1.5f},
        {[](Audio* a) { a->playShellZoneCollectSound(2.0f); }, "music/ShellZoneCollect.mp3", 2.0f},
        {[](Audio* a) { a->playBoxCoinsCollectSound(); }, "music/TREASURE.mp3", 1.0f},
        {[](Audio* a) { a->playBtnClick(); }, "music/buttonclick.mp3", 1.0f},
        {[](Audio* a) { a->playFishDieSound(); }, "music/deat.mp3", 1.0f},
        {[](Audio* a) { a->playMonsterComingWarning(); }, "music/monsterComingWarningogg.mp3", 1.0f},
        {[](Audio* a) { a->playEggHatchPreludeMusic(); }, "music/eggHatchPreludeMusic.mp3", 1.0f},
    };
    for (const Case& c : cases) {
        // Drops the previous case's calls, so the count of one below belongs to this case alone.
        recorder.clear();
        c.play(audio);
        auto calls = recorder.callsOf("playEffect");
        ASSERT_EQ(calls.size(), 1u) << c.path;
        EXPECT_EQ(calls[0].path, c.path);
        EXPECT_FALSE(calls[0].loop) << c.path;
        EXPECT_FLOAT_EQ(calls[0].pitch, c.pitch) << c.path;
        EXPECT_FLOAT_EQ(calls[0].pan, 0.0f) << c.path;
        EXPECT_FLOAT_EQ(calls[0].gain, 1.0f) << c.path;
    }
}

// With music off the tune is still handed to the engine, looping, and then held paused. That is
// what lets a later resume continue it without choosing the tune again.
TEST_F(AudioTest, TuneStartedWithMusicOffIsLoadedAndPausedUntilResumed) {
    musicOn = false;
    audio->playTank2BgMusic();
    EXPECT_EQ(recorder.getMusicPath(), "res/music/bgmusic2.mp3");
    EXPECT_TRUE(recorder.isMusicPaused());
    ASSERT_EQ(recorder.callsOf("playMusic").size(), 1u);
    EXPECT_TRUE(recorder.callsOf("playMusic")[0].loop);

    // musicOn is still false here: resumeBgMusic starts the paused tune whatever the setting says.
    audio->resumeBgMusic();
    EXPECT_TRUE(recorder.isMusicPlaying());
    EXPECT_EQ(recorder.getMusicPath(), "res/music/bgmusic2.mp3");
}

TEST_F(AudioTest, NewTuneStopsTheOldOneAndMenuVolumeStays) {
    audio->playMenuBgMusic();
    EXPECT_FLOAT_EQ(recorder.getMusicVolume(), 0.9f);
    EXPECT_TRUE(recorder.isMusicPlaying());
    // Forgets the menu tune's calls but not the recorder's volume, which is still read as 0.9
    // below.
    recorder.clear();

    audio->playTank1BgMusic();
    std::vector<std::string> ops;
    for (const auto& c : recorder.getCalls())
        ops.push_back(c.op);
    // The full list matters: stop comes before play, and no other call is recorded between or
    // after them, so the menu's 0.9 volume carries over to the tank tune.
    EXPECT_EQ(ops, (std::vector<std::string>{"stopMusic", "playMusic"}));
    EXPECT_EQ(recorder.getMusicPath(), "res/music/bgmusic1.mp3");
    EXPECT_FLOAT_EQ(recorder.getMusicVolume(), 0.9f);

    audio->stopBgMusic();
    EXPECT_FALSE(recorder.isMusicPlaying());
}

TEST_F(AudioTest, HitMonsterPicksEachFileAboutHalfTheTime) {
    // A fixed seed makes the draws repeatable. With 2000 draws the count of "zap.wav" must lie
    // strictly between 800 and 1200.
    engine::Random::instance().seed(42);
    int zap = 0;
    const int draws = 2000;
    for (int i = 0; i < draws; ++i)
        audio->playHitMonster();
    for (const auto& path : recorder.playedEffects()) {
        ASSERT_TRUE(path == "music/zap.wav" || path == "music/zzam.wav") << path;
        // The comparison adds 1 for "zap.wav" and 0 for the other file.
        zap += path == "music/zap.wav";
    }
    EXPECT_EQ(recorder.playedEffects().size(), size_t(draws));
    EXPECT_GT(zap, draws * 4 / 10);
    EXPECT_LT(zap, draws * 6 / 10);

    // The lowest bit decides: odd is "zap.wav".
    const uint32_t scripted[] = {3, 4};
    // The two scripted values serve one call each: 3 is odd and gives "zap.wav", 4 is even and
    // gives "zzam.wav".
    engine::Random::instance().script(scripted, 2);
    recorder.clear();
    audio->playHitMonster();
    audio->playHitMonster();
    EXPECT_EQ(recorder.playedEffects(), (std::vector<std::string>{"music/zap.wav", "music/zzam.wav"}));
}

TEST_F(AudioTest, PrepareLoadsEveryTuneAndEffectInOrder) {
    audio->prepare();
    auto tunes = recorder.callsOf("preloadMusic");
    auto effects = recorder.callsOf("preloadEffect");
    // The sizes are asserted first because front(), back() and effects[5] are undefined on a
    // vector that is too short.
    ASSERT_EQ(tunes.size(), 8u);
    EXPECT_EQ(tunes.front().path, "music/alienBattelBgMusic1.mp3");
    EXPECT_EQ(tunes.back().path, "music/bounsRoundBgMusic.mp3");
    ASSERT_EQ(effects.size(), 48u);
    EXPECT_EQ(effects.front().path, "music/bubble.mp3");
    EXPECT_EQ(effects[5].path, "music/buttonclick.caf");
    EXPECT_EQ(effects.back().path, "music/sneeze.mp3");
    // Every tune is preloaded before the first effect.
    EXPECT_EQ(recorder.getCalls()[8].op, "preloadEffect");
}

TEST_F(AudioTest, OverlongTunePathIsRefusedWithOneLogLine) {
    int lines = 0;
    // The sink counts into a local variable by reference, so the previous sink has to be put back
    // before this test returns.
    auto previous =
        engine::setLogSink([&](engine::LogLevel, const std::string&, const std::string&) { ++lines; });
    std::string longName(300, 'a');
    EXPECT_EQ(audio->playMidFile(longName), 0u);
    // "music/mid/" is 10 bytes: 245 more fill the 255 that fit.
    EXPECT_NE(audio->playMidFile(std::string(245, 'b')), 0u);
    // 10 + 246 is 256 bytes, one too many. Together with the 300-letter name that makes two
    // refusals, hence two log lines and a single effect played.
    EXPECT_EQ(audio->playMidFile(std::string(246, 'b')), 0u);
    engine::setLogSink(previous);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(recorder.playedEffects().size(), 1u);
}

} // namespace

namespace {

// Null readers make Audio fall back on the settings saved through GameData. The test counts on the
// in-memory store starting with neither setting present.
TEST(AudioSettings, WithoutReadersTheSavedSoundAndMusicSettingsDecide) {
    RecordingAudioEngine recorder;
    engine::AudioEngine::setInstance(&recorder);
    engine::SettingsStore::instance().openInMemory();
    Audio::setConfigReaders(nullptr, nullptr);
    Audio* audio = Audio::getInstace();

    audio->playBtnClick(); // unset settings are on
    GameData::getInstance()->saveSoundConfig(false);
    audio->playBtnClick();
    // One entry for two clicks: the second came after sound was saved as off.
    EXPECT_EQ(recorder.playedEffects(), (std::vector<std::string>{"music/buttonclick.mp3"}));

    GameData::getInstance()->saveMusicConfig(false);
    audio->playMenuBgMusic();
    EXPECT_TRUE(recorder.isMusicPaused());
    // The saved value is looked up again on each play, so the same tune now starts unpaused.
    GameData::getInstance()->saveMusicConfig(true);
    audio->playMenuBgMusic();
    EXPECT_FALSE(recorder.isMusicPaused());

    // Opens the store anew so that the sound setting saved as off does not reach later tests.
    engine::SettingsStore::instance().openInMemory();
    engine::AudioEngine::setInstance(nullptr);
}

} // namespace
