// The SDL_mixer audio engine on SDL's dummy device (and with no device at all): effect ids, looping and
// stopping by id, pitch copies, tune state, and absent files playing as silence with one log line.

#include "DataPackTestSupport.h"

#include "engine/backend/sdl/SdlAudioEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

using engine::SdlAudioEngine;

namespace {

// A mono 16-bit WAV of `seconds` of a 440 Hz tone.
std::string toneWav(double seconds) {
    // Three seconds at this rate make 66150 samples, or 132300 bytes of data.
    const int rate = 22050;
    int samples = int(rate * seconds);
    std::string data;
    for (int i = 0; i < samples; ++i) {
        auto v = int16_t(8000 * std::sin(i * 2 * M_PI * 440 / rate));
        // WAV samples are little-endian, so the low byte goes first.
        data.push_back(char(v & 0xff));
        data.push_back(char((v >> 8) & 0xff));
    }
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // The size after RIFF leaves out the first 8 bytes of the 44-byte header, hence 36 plus the
    // data. The format fields are PCM, one channel, the rate, bytes per second (rate * 2), bytes
    // per sample frame and bits per sample.
    return "RIFF" + u32(uint32_t(36 + data.size())) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(uint32_t(data.size())) + data;
}

// Gives each test a tone file and puts the SDL driver variable back afterwards, since the
// environment is shared by the whole process. The tone lasts three seconds so that an effect that
// does not loop is still sounding when it is checked.
class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        // Copied at once, because a later setenv may invalidate the pointer from getenv.
        saved_ = old ? old : "";
        // Tells an unset variable from one set to an empty string, which saved_ alone cannot.
        hadDriver_ = old != nullptr;
        tone_ = dir_.write("tone.wav", toneWav(3));
    }
    void TearDown() override {
        if (hadDriver_)
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    testsupport::TempDir dir_;
    std::string tone_;
    std::string saved_;
    bool hadDriver_ = false;
};

TEST_F(SdlAudioTest, EffectsGetIdsLoopAndStopByIdOnADevice) {
    // Set before the engine is built, because SDL picks its driver when audio is initialised.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.hasDevice());
    unsigned a = audio.playEffect(tone_, false, 1, 0, 1);
    unsigned b = audio.playEffect(tone_, true, 1.5f, -0.5f, 0.5f);
    unsigned c = audio.playEffect(tone_, true, 0.7f, 1, 1);
    // Id 0 means that nothing was started, so a real effect must never get it.
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(b));
    // All three effects play the same file, so the stop must go by id: a and c carry on.
    audio.stopEffect(b);
    EXPECT_FALSE(audio.isEffectPlaying(b));
    EXPECT_TRUE(audio.isEffectPlaying(a));
    EXPECT_TRUE(audio.isEffectPlaying(c));
    audio.stopEffect(b); // twice is harmless
    audio.stopEffect(12345);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(a));
    EXPECT_FALSE(audio.isEffectPlaying(c));

    audio.playMusic(tone_, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.setMusicVolume(0.25f);
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic(); // nothing to resume
    EXPECT_FALSE(audio.isMusicPlaying());
}

// A one-note MIDI file (format 0, one track).
std::string oneNoteMidi() {
    // The explicit length is needed because the bytes contain zeros; a plain C string would end at
    // the first one.
    const std::string track = std::string("\x00\x90\x3c\x64\x83\x60\x80\x3c\x00\x00\xff\x2f\x00", 13);
    // A track's length field has four bytes, high byte first. Three zeros and one byte hold it
    // only while the track is at most 255 bytes long.
    return std::string("MThd\0\0\0\x06\0\0\0\x01\x01\xe0", 14) + "MTrk" + std::string("\0\0\0", 3) +
           char(track.size()) + track;
}

TEST_F(SdlAudioTest, MidiTunesPlayWhereASynthesiserExistsAndAreSilentElsewhere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.hasDevice());
    std::string tune = dir_.write("music/mid/note.mid", oneNoteMidi());
    // Starts after the engine is built, so only lines from loading the tune are counted.
    testsupport::LogCapture log;
    audio.playMusic(tune, false);
    // Holds with or without a synthesiser, since a silent tune keeps its playing state.
    EXPECT_TRUE(audio.isMusicPlaying());
    // Where MIDI plays it loads without a word; elsewhere one line says it is silent.
    EXPECT_EQ(log.lines.size(), audio.canPlayMidi() ? 0u : 1u);
    audio.stopMusic();
}

TEST_F(SdlAudioTest, AbsentOrBrokenFilesPlayAsSilenceWithOneLineEach) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioEngine audio;
    ASSERT_TRUE(audio.hasDevice());
    // This file exists but cannot be decoded, a different failure from an absent one.
    std::string broken = dir_.write("broken.wav", std::string("RIFF not really a wave"));
    testsupport::LogCapture log;
    EXPECT_EQ(audio.playEffect("music/absent.wav", false, 1, 0, 1), 0u);
    // Another pitch of the same absent file must not log again.
    EXPECT_EQ(audio.playEffect("music/absent.wav", false, 1.3f, 0, 1), 0u);
    audio.preloadEffect("music/absent.wav");
    EXPECT_EQ(audio.playEffect(broken, false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect(broken, false, 1, 0, 1), 0u);
    audio.playMusic("res/music/absent.mp3", true);
    // The tune plays as silence: its state is kept as if it sounded.
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("res/music/absent.mp3", true);
    // Seven calls name three different files, so three lines: repeats, pitch changes and
    // preloading add none.
    EXPECT_EQ(log.lines.size(), 3u);
    for (const auto& line : log.lines)
        EXPECT_NE(line.text.find("silence"), std::string::npos) << line.text;
}

TEST_F(SdlAudioTest, WithNoDeviceEverythingIsSilentButTheTuneStateHolds) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Opened before the engine here, because the line about the missing device comes from its
    // constructor.
    testsupport::LogCapture log;
    SdlAudioEngine audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(audio.playEffect(tone_, true, 1, 0, 1), 0u);
    audio.stopEffect(1);
    audio.playMusic(tone_, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

// With the system's own driver choice: on a machine without a sound card the one line says so and the
// sound library's own messages ("ALSA lib ... cannot find card") do not reach standard error.
TEST_F(SdlAudioTest, WithoutASoundCardOneLineSaysSoAndTheSoundLibraryIsQuiet) {
    unsetenv("SDL_AUDIODRIVER");
    std::string captured = dir_.write("stderr.txt", std::string());
    // Pushes out buffered text before descriptor 2 is redirected, so that earlier output does not
    // land in the captured file.
    std::fflush(stderr);
    // Redirecting the descriptor itself also catches what C libraries write; the duplicate is kept
    // to restore it.
    int saved = ::dup(2);
    int file = ::open(captured.c_str(), O_WRONLY | O_TRUNC);
    // Checked before the redirection, so an early return leaves standard error as it was.
    ASSERT_GE(file, 0);
    ::dup2(file, 2);
    std::vector<std::string> lines;
    bool device = false;
    {
        // The inner scope destroys the engine while the redirection still holds, so messages from
        // its shutdown are captured too. The lines are copied out because the log ends with the
        // scope.
        testsupport::LogCapture log;
        SdlAudioEngine audio;
        device = audio.hasDevice();
        for (const auto& line : log.lines)
            lines.push_back(line.tag + ": " + line.text);
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    std::ifstream in(captured);
    std::string noise((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(noise, "");
    // Either kind of machine is accepted: a device must give no line, a missing one exactly this
    // line.
    if (device)
        EXPECT_EQ(lines, std::vector<std::string>{});
    else
        EXPECT_EQ(lines, std::vector<std::string>{"Audio: no audio device: running silent"});
}

TEST_F(SdlAudioTest, PanGainAndPitchMapping) {
    struct Pan {
        float pan;
        int left, right;
    };
    // The side panned towards stays at 255 and the other falls linearly: 0.5 gives 255 * 0.5 =
    // 127.5, rounded to 128. Values beyond -1 and 1 are clamped, and NaN counts as centre.
    for (const Pan& p : {Pan{-1, 255, 0}, Pan{0, 255, 255}, Pan{1, 0, 255}, Pan{0.5f, 128, 255},
                         Pan{-3, 255, 0}, Pan{NAN, 255, 255}}) {
        int l = -1, r = -1;
        SdlAudioEngine::panLevels(p.pan, l, r);
        EXPECT_EQ(l, p.left) << p.pan;
        EXPECT_EQ(r, p.right) << p.pan;
    }
    EXPECT_EQ(SdlAudioEngine::mixVolume(1), 128);
    // Volume scales to SDL_mixer's 0 to 128 and is clamped at both ends; NaN gives silence here,
    // not a default level.
    EXPECT_EQ(SdlAudioEngine::mixVolume(0.5f), 64);
    EXPECT_EQ(SdlAudioEngine::mixVolume(7), 128);
    EXPECT_EQ(SdlAudioEngine::mixVolume(-1), 0);
    EXPECT_EQ(SdlAudioEngine::mixVolume(NAN), 0);
    // Pitch is rounded to steps of 0.05: 1.03 is 20.6 steps, so 21 steps or 1.05. Zero and
    // negative values fall back to 1, and the rest stays within 0.05 and 8, so 0.001 does not
    // round down to zero.
    EXPECT_FLOAT_EQ(SdlAudioEngine::pitchStep(1.03f), 1.05f);
    EXPECT_FLOAT_EQ(SdlAudioEngine::pitchStep(0), 1);
    EXPECT_FLOAT_EQ(SdlAudioEngine::pitchStep(-2), 1);
    EXPECT_FLOAT_EQ(SdlAudioEngine::pitchStep(100), 8);
    EXPECT_FLOAT_EQ(SdlAudioEngine::pitchStep(0.001f), 0.05f);
}

} // namespace
