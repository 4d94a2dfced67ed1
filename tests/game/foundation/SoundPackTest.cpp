// The data pack's sounds: every name the game plays (each Audio operation, the start-up's preloads and
// the sandbox's MIDI tunes) finds a file of the generated pack through the sound table, and each file
// decodes with SDL_mixer to a sound that is not silent and as long as its kind should be: effects short,
// background tunes looping without a seam, MIDI tunes (and their MIDI files) as long as the sandbox's
// table says.

#include "engine/DataPackTestSupport.h"
#include "game/foundation/Audio.h"
#include "game/tank/parts/TankSandbox.h"

#include "engine/backend/headless/RecordingAudioEngine.h"
#include "engine/backend/sdl/SdlAudioEngine.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SoundTable.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Lengths may be off by one frame at 60 frames a second, about 16.7 ms, when a tune is held
// against the sandbox's table.
constexpr double kFrame = 1.0 / 60;

// The sandbox's tunes and their lengths in seconds, as the tank plays them.
const std::map<std::string, int> kMidTunes = [] {
    // Built during static initialisation, so TankSandbox::tunes() has to work before main starts.
    // The file name is the key: two tunes naming one file would become one entry, with the later
    // length.
    std::map<std::string, int> table;
    for (const TankSandbox::Tune& tune : TankSandbox::tunes())
        table[tune.file] = tune.seconds;
    return table;
}();

// Every Audio operation that plays something.
const std::vector<void (*)(Audio*)> kOperations = {
    [](Audio* a) { a->playDropFood(); },
    [](Audio* a) { a->playEatFood(); },
    [](Audio* a) { a->playMiddleEatSound(); },
    [](Audio* a) { a->playBubbleSound(); },
    [](Audio* a) { a->playBtnClick(); },
    [](Audio* a) { a->playBuySound(); },
    [](Audio* a) { a->playAddFish(); },
    [](Audio* a) { a->playAddBigFishSound(); },
    [](Audio* a) { a->playFishDieSound(); },
    [](Audio* a) { a->playGrowupSound(); },
    [](Audio* a) { a->playCrownedSound(); },
    [](Audio* a) { a->playBreederFishBirthBabySound(); },
    [](Audio* a) { a->playHealSound(); },
    [](Audio* a) { a->playCollectCoin(1.2f); },
    [](Audio* a) { a->playDiamondCollect(1); },
    [](Audio* a) { a->playPearlCollectedSound(1); },
    [](Audio* a) { a->playShellZoneCollectSound(1); },
    [](Audio* a) { a->playBoxCoinsCollectSound(); },
    [](Audio* a) {
        // Repeated so that both names reach the recorder, because the first test counts the
        // distinct effect names exactly.
        for (int i = 0; i < 16; ++i) // both of its files
            a->playHitMonster();
    },
    [](Audio* a) { a->playPunchSound(); },
    [](Audio* a) { a->playInterferSound(); },
    [](Audio* a) { a->playMissleFireSound(); },
    [](Audio* a) { a->playMissleExplodeSound(); },
    [](Audio* a) { a->playExplodeSound(); },
    [](Audio* a) { a->playMonsterComingWarning(); },
    [](Audio* a) { a->playRoarSound(); },
    [](Audio* a) { a->playMonsterPsychoSquidComeOutSound(); },
    [](Audio* a) { a->playUlyssesComeOutSound(); },
    [](Audio* a) { a->playMonsterDieSound(); },
    [](Audio* a) { a->playEvilLaffSound(); },
    [](Audio* a) { a->playHeheSound(); },
    [](Audio* a) { a->playEEL1Sound(); },
    [](Audio* a) { a->playEEL2Sound(); },
    [](Audio* a) { a->playEEL3Sound(); },
    [](Audio* a) { a->playUnleashSound(); },
    [](Audio* a) { a->playPetRhubarbDriveSound(); },
    [](Audio* a) { a->playNikoCloseSound(); },
    [](Audio* a) { a->playPregoBirthSound(); },
    [](Audio* a) { a->playPetMerylSingSound(); },
    [](Audio* a) { a->playSonarSound(); },
    [](Audio* a) { a->playSneezeSound(); },
    [](Audio* a) { a->playEggHatchPreludeMusic(); },
    [](Audio* a) { a->playEggBreakSound(); },
    [](Audio* a) { a->playNikoOpenSound(); },
    [](Audio* a) { a->playBuzzerSound(); },
    [](Audio* a) { a->playTank1BgMusic(); },
    [](Audio* a) { a->playTank2BgMusic(); },
    [](Audio* a) { a->playTank3BgMusic(); },
    [](Audio* a) { a->playTank4BgMusic(); },
    [](Audio* a) { a->playBounsRoundBgMusic(); },
    [](Audio* a) { a->playAlienBattelBgMusic1(); },
    [](Audio* a) { a->playAlienBattelBgMusic2(); },
    [](Audio* a) { a->playMenuBgMusic(); },
};

// A decoded sound: 16-bit stereo at 44.1 kHz, as the mixer holds it.
struct Decoded {
    // Stays false when the file could not be loaded. The tests assert it first, since the measures
    // below also give plain numbers for an empty sound.
    bool ok = false;
    std::vector<int16_t> samples;
    // Left and right samples alternate, so the count is halved before dividing by the rate: 88200
    // samples are 1 second.
    double seconds() const { return double(samples.size()) / 2 / 44100; }
    // Loudest sample as a share of full scale, from 0 to 1. Widening to int first lets -32768
    // become 32768, which a 16-bit value cannot hold.
    double peak() const {
        int m = 0;
        for (int16_t s : samples)
            m = std::max(m, std::abs(int(s)));
        return m / 32768.0;
    }
    // Average loudness over both channels on the same scale as the peak; a steady 3277 gives about
    // 0.1. An empty sound gives 0 instead of a division by zero.
    double rms() const {
        double sum = 0;
        for (int16_t s : samples)
            sum += double(s) * s;
        return samples.empty() ? 0 : std::sqrt(sum / double(samples.size())) / 32768.0;
    }
};

// The length in seconds of a format-0 or format-1 MIDI file: its last event's time under its tempo
// changes; negative when the file cannot be read.
double midiSeconds(const std::string& bytes) {
    // Reads n bytes, at most four, with the highest first, as MIDI stores its numbers: 07 A1 20
    // gives 500000. It checks no bounds, which is why the size tests come before the header reads.
    auto u = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | uint8_t(bytes[at + size_t(i)]);
        return v;
    };
    // The header chunk takes 14 bytes: the name, a four-byte length and three two-byte numbers, of
    // which the track count and the division are used here.
    if (bytes.size() < 14 || bytes.compare(0, 4, "MThd") != 0)
        return -1;
    int tracks = int(u(10, 2)), division = int(u(12, 2));
    // A division with its top bit set counts ticks by SMPTE frames instead of by beats. The sums
    // below need ticks per beat, and zero would be divided by.
    if (division <= 0 || (division & 0x8000))
        return -1;
    std::vector<std::pair<uint64_t, uint32_t>> tempos; // tick, microseconds a beat
    uint64_t lastTick = 0;
    size_t at = 14;
    for (int t = 0; t < tracks; ++t) {
        if (at + 8 > bytes.size() || bytes.compare(at, 4, "MTrk") != 0)
            return -1;
        // The declared chunk length fixes where the next track starts, so the reader realigns
        // there after the events.
        size_t end = at + 8 + u(at + 4, 4);
        if (end > bytes.size())
            return -1;
        at += 8;
        // Ticks and running status start afresh for each track. The tracks of a format-1 file
        // sound together, so the longest one sets the length; they are not added up.
        uint64_t tick = 0;
        uint8_t status = 0;
        while (at < end) {
            uint32_t delta = 0;
            uint8_t b;
            // A delta time has seven bits in each byte, and a set top bit means another byte
            // follows: 81 48 gives 1 * 128 + 72 = 200 ticks.
            do {
                b = uint8_t(bytes[at++]);
                delta = (delta << 7) | (b & 0x7f);
            } while ((b & 0x80) && at < end);
            tick += delta;
            if (at >= end)
                return -1;
            // A byte below 0x80 is already data: the event reuses the previous status (running
            // status), and the position must not move past it.
            uint8_t first = uint8_t(bytes[at]);
            if (first & 0x80) {
                status = first;
                ++at;
            }
            if (status == 0xff) {
                uint8_t type = uint8_t(bytes[at++]);
                uint32_t length = uint8_t(bytes[at++]);
                // Meta event 0x51 sets the tempo in microseconds a beat. Other meta events are
                // stepped over, though their delta times have already been counted.
                if (type == 0x51 && length == 3)
                    tempos.push_back({tick, u(at, 3)});
                at += length;
            } else if (status == 0xf0 || status == 0xf7) {
                at += uint8_t(bytes[at]) + 1;
            } else {
                // The high four bits tell the kind of channel message. Program change (0xc) and
                // channel pressure (0xd) carry one data byte, the others two; a wrong step here
                // would misread everything after it.
                int kind = status >> 4;
                at += (kind == 0xc || kind == 0xd) ? 1 : 2;
            }
        }
        // The end-of-track event has a delta time as well, so a rest written before it counts
        // towards the length.
        lastTick = std::max(lastTick, tick);
        at = end;
    }
    // Tempo changes were gathered track by track, so they must be put in time order before the
    // spans between them are added up.
    std::sort(tempos.begin(), tempos.end());
    double seconds = 0;
    uint64_t from = 0;
    // MIDI's default of 120 beats a minute, which holds until the first tempo event.
    uint32_t tempo = 500000;
    for (const auto& [tick, micros] : tempos) {
        // The span before a change is charged at the tempo in force until then. With division 480,
        // a change to 250000 at tick 960 and the end at 1920, this adds 1.0 s and the return adds
        // 0.5 s.
        seconds += double(std::min(tick, lastTick) - std::min(from, lastTick)) * tempo / 1e6 / division;
        from = tick;
        tempo = micros;
    }
    return seconds + double(lastTick - std::min(from, lastTick)) * tempo / 1e6 / division;
}

// Binary mode keeps the bytes unaltered. A file that cannot be opened gives an empty string, for
// which midiSeconds returns -1.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SoundPackTest : public ::testing::Test {
  protected:
    // SDL reads the driver's name when its audio starts, so the variable is set before the engine
    // is built. The dummy driver needs no sound card, and the last argument replaces any value
    // already set.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::FileUtils::instance().reset();
        engine::FileUtils::instance().addSearchPath("res");
        engine::SoundTable::instance().reset();
        mixer = new engine::SdlAudioEngine();
    }
    // The engine goes before SDL_Quit, as it must not outlive the library it plays through.
    static void TearDownTestSuite() {
        delete mixer;
        mixer = nullptr;
        SDL_Quit();
        engine::SoundTable::instance().reset();
        engine::FileUtils::instance().reset();
    }
    // Runs after a failed assertion too, so neither the recorder nor the config readers carry over
    // to the next test.
    void TearDown() override {
        engine::AudioEngine::setInstance(nullptr);
        Audio::setConfigReaders(nullptr, nullptr);
    }

    // Where the name's file is in the data pack; empty when it is not there.
    static std::string packFile(const std::string& name) {
        // Two lookups: the sound table turns the game's name into a file name, then the search
        // paths turn that into a full path.
        return engine::FileUtils::instance().fullPathForFilename(
            engine::SoundTable::instance().fileFor(name));
    }
    // Mix_LoadWAV converts to the format of the opened device, so this works only while the
    // suite's mixer is open; hence the hasDevice assertions.
    static Decoded decode(const std::string& path) {
        Decoded d;
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk)
            return d;
        const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, so half of it is the number of 16-bit samples. They are copied
        // because the chunk is freed below.
        d.samples.assign(s, s + chunk->alen / 2);
        d.ok = true;
        Mix_FreeChunk(chunk);
        return d;
    }
    // The names the game plays, by what they are.
    struct Names {
        std::set<std::string> effects, tunes, mids;
    };
    // Finds the names by running the game's own code against a recorder in place of the mixer.
    // Sets merge the repeats, so a name both preloaded and played under the same spelling counts
    // once.
    static Names playedNames() {
        engine::RecordingAudioEngine recorder;
        engine::AudioEngine::setInstance(&recorder);
        Audio::setConfigReaders([] { return true; }, [] { return true; });
        Audio* audio = Audio::getInstace();
        audio->prepare();
        for (auto operation : kOperations)
            operation(audio);
        for (const auto& [name, seconds] : kMidTunes)
            audio->playMidFile(name);
        // The recorder lives on this function's stack, so it must be uninstalled before the
        // return.
        engine::AudioEngine::setInstance(nullptr);
        Names names;
        for (const auto& call : recorder.getCalls()) {
            // The order matters: the folder is tested before the effect operations, so a MIDI tune
            // is not counted among the effects. Calls that fit no branch, such as other
            // operations, are passed over.
            if (call.op == "playMusic" || call.op == "preloadMusic")
                names.tunes.insert(call.path);
            else if (call.path.rfind("music/mid/", 0) == 0)
                names.mids.insert(call.path);
            else if (call.op == "playEffect" || call.op == "preloadEffect")
                names.effects.insert(call.path);
        }
        return names;
    }

    static engine::SdlAudioEngine* mixer;
};

engine::SdlAudioEngine* SoundPackTest::mixer = nullptr;

TEST_F(SoundPackTest, EveryNameTheGamePlaysIsAFileOfTheGeneratedPack) {
    ASSERT_TRUE(mixer->hasDevice());
    Names names = playedNames();
    // Exact counts: an operation or preload that brings in a new name changes them, and the lists
    // here have to follow.
    EXPECT_EQ(names.effects.size(), 47u) << "the effects of the operations and the preloads";
    EXPECT_EQ(names.tunes.size(), 16u) << "eight tunes, each by its played and its preloaded name";
    EXPECT_EQ(names.mids.size(), kMidTunes.size());
    const std::string generated = engine::FileUtils::defaultDataPack() + "/res/sound/";
    for (const auto* group : {&names.effects, &names.tunes, &names.mids})
        for (const std::string& name : *group) {
            // The path must start inside the generated pack, so a file found through some other
            // folder fails as well. So does a missing one, because an empty path cannot start with
            // the prefix.
            std::string path = packFile(name);
            EXPECT_EQ(path.rfind(generated, 0), 0u) << name << " -> '" << path << "'";
        }
    // Played and preloaded names of a tune are one file.
    EXPECT_EQ(packFile("res/music/bgmusic3.mp3"), packFile("music/bgmusic3.mp3"));
    // Two effects that share a stem are two sounds.
    EXPECT_NE(packFile("music/explode.mp3"), packFile("music/explode.wav"));
}

TEST_F(SoundPackTest, EffectsAreShortStartAtOnceAndAreNotSilent) {
    ASSERT_TRUE(mixer->hasDevice());
    // The loop binds to a member of the returned temporary, which keeps the whole Names object
    // alive until the loop ends.
    for (const std::string& name : playedNames().effects) {
        Decoded d = decode(packFile(name));
        ASSERT_TRUE(d.ok) << name << ": " << Mix_GetError();
        EXPECT_GE(d.seconds(), 0.015) << name;
        EXPECT_LE(d.seconds(), 1.6) << name;
        EXPECT_GT(d.peak(), 0.3) << name;
        EXPECT_GT(d.rms(), 0.03) << name;
        // Sound within the first 10 ms: no silence before the attack.
        int early = 0;
        // 882 samples are 441 stereo pairs, or 10 ms; the minimum keeps the loop inside a shorter
        // sound.
        for (size_t i = 0; i < std::min<size_t>(d.samples.size(), 882); ++i)
            early = std::max(early, std::abs(int(d.samples[i])));
        EXPECT_GT(early, 300) << name;
    }
}

TEST_F(SoundPackTest, BackgroundTunesAreLongAndLoopWithoutASeam) {
    ASSERT_TRUE(mixer->hasDevice());
    for (const std::string& name : playedNames().tunes) {
        Decoded d = decode(packFile(name));
        ASSERT_TRUE(d.ok) << name << ": " << Mix_GetError();
        EXPECT_GE(d.seconds(), 15) << name;
        EXPECT_LE(d.seconds(), 90) << name;
        EXPECT_GT(d.rms(), 0.03) << name;
        // From the last sample back to the first the wave moves no more than it does anywhere within
        // the tune (the 99.9th percentile of its steps): no click and no gap where it loops.
        const std::vector<int16_t>& s = d.samples;
        std::vector<int> steps;
        // Steps are taken on the left channel alone, hence the stride of two, and both channels'
        // seams are held against them.
        for (size_t i = 2; i < s.size(); i += 2)
            steps.push_back(std::abs(int(s[i]) - int(s[i - 2])));
        // Puts only the wanted percentile in its place, which is cheaper than a full sort. A tune
        // of 20 s has 881999 steps, and the element at 881117 is the limit.
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() * 999 / 1000), steps.end());
        int typical = steps[steps.size() * 999 / 1000];
        for (int channel = 0; channel < 2; ++channel) {
            int seam = std::abs(int(s[size_t(channel)]) - int(s[s.size() - 2 + size_t(channel)]));
            EXPECT_LE(seam, typical) << name << " channel " << channel;
        }
        // No silence padded at either end, which would be a gap each time round.
        int start = 0, end = 0;
        // Looks at 10 ms from each end. The limit of 30 is below a thousandth of full scale, just
        // enough to tell a quiet passage from padding.
        for (size_t i = 0; i < 441 * 2; ++i) {
            start = std::max(start, std::abs(int(s[i])));
            end = std::max(end, std::abs(int(s[s.size() - 1 - i])));
        }
        EXPECT_GT(start, 30) << name;
        EXPECT_GT(end, 30) << name;
    }
}

TEST_F(SoundPackTest, MidiTunesAndTheirMidiFilesLastTheTablesLengths) {
    ASSERT_TRUE(mixer->hasDevice());
    for (const auto& [file, seconds] : kMidTunes) {
        std::string name = "music/mid/" + file;
        Decoded d = decode(packFile(name));
        ASSERT_TRUE(d.ok) << name << ": " << Mix_GetError();
        EXPECT_NEAR(d.seconds(), seconds, kFrame) << name;
        EXPECT_GT(d.rms(), 0.03) << name;
        std::string midi = engine::FileUtils::instance().fullPathForFilename("sound/mid/" + file);
        ASSERT_FALSE(midi.empty()) << file;
        // An unreadable MIDI file yields -1 and so fails here too.
        EXPECT_NEAR(midiSeconds(readBytes(midi)), seconds, kFrame) << file;
    }
}

TEST_F(SoundPackTest, ANameThePackLacksIsLoggedOnceByNameAndSkipped) {
    ASSERT_TRUE(mixer->hasDevice());
    testsupport::LogCapture log;
    // An id of 0 means nothing was started. The second call differs only in its third argument,
    // which must not make the same name be logged again.
    EXPECT_EQ(mixer->playEffect("music/notInThePack.mp3", false, 1, 0, 1), 0u);
    EXPECT_EQ(mixer->playEffect("music/notInThePack.mp3", false, 1.5f, 0, 1), 0u);
    mixer->playMusic("res/music/notInThePack.mp3", true);
    // One line for the effect and one for the music: the name with "res/" in front counts as a
    // name of its own.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].text.find("music/notInThePack.mp3"), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[1].text.find("res/music/notInThePack.mp3"), std::string::npos) << log.lines[1].text;
    unsigned id = mixer->playEffect("music/collectCoin.mp3", false, 1, 0, 1);
    EXPECT_NE(id, 0u) << "the next sound plays";
    // The mixer is shared by the whole suite, so nothing is left playing for other tests.
    mixer->stopAllEffects();
    mixer->stopMusic();
}

} // namespace
