/*
 * Maps each named game sound to a file and hands it to the audio engine. Most effects pass through
 * playEffectIfSoundOn, which reads the sound setting; the few that ignore it go straight to
 * playAlways. Background tunes share playBgMusic, which replaces the current tune and reads the
 * music setting once, at the start. The settings come from two replaceable readers, with the saved
 * game data as fallback.
 */
#include "game/foundation/Audio.h"

#include "game/foundation/GameData.h"

#include "engine/platform/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <utility>

namespace {

// Effect names are given bare and joined to this folder; background tunes carry their whole path.
constexpr const char* kEffectFolder = "music/";
constexpr const char* kMidFolder = "music/mid/";
// The tune path had a fixed buffer of this size (terminator included).
constexpr size_t kMaxTunePathBytes = 256;

// Kept inside a function so that it exists by its first use, whatever the start-up order. It is
// returned by reference so that setConfigReaders can replace it.
Audio::ConfigReader& soundReader() {
    static Audio::ConfigReader reader;
    return reader;
}

Audio::ConfigReader& musicReader() {
    static Audio::ConfigReader reader;
    return reader;
}

// The saved settings ("SoundConfig", "MusicConfig") unless a reader was set.
bool isSoundOn() {
    // An empty reader tests false and falls through to the saved setting. Nothing is cached here,
    // so a change counts from the next sound.
    return soundReader() ? soundReader()() : GameData::getInstance()->getSoundConfig();
}
bool isMusicOn() {
    return musicReader() ? musicReader()() : GameData::getInstance()->getMusicConfig();
}

engine::AudioEngine& device() {
    return engine::AudioEngine::getInstance();
}

// Checks no setting, so callers that must obey one check it first. The returned id is what
// playMidFile passes on for stopPlayMid.
unsigned int playAlways(const std::string& path, float pitch = 1.0f) {
    return device().playEffect(path, false, pitch, 0.0f, 1.0f);
}

} // namespace

// Created on the first call and shared from then on; the private constructor keeps others from
// making a second one.
Audio* Audio::getInstace() {
    static Audio instance;
    return &instance;
}

// Both readers are replaced together: passing null for one returns that setting to the saved game
// data, even if the other is given.
void Audio::setConfigReaders(ConfigReader sound, ConfigReader music) {
    soundReader() = std::move(sound);
    musicReader() = std::move(music);
}

void Audio::prepare() {
    static const char* const tunes[] = {
        "music/alienBattelBgMusic1.mp3",
        "music/alienBattelBgMusic2.mp3",
        "music/bgmusic1.mp3",
        "music/bgmusic2.mp3",
        "music/bgmusic3.mp3",
        "music/bgmusic4.mp3",
        "music/menubg.mp3",
        "music/bounsRoundBgMusic.mp3",
    };
    // "buttonclick.caf" is preloaded and never played; "deat.mp3" appears twice.
    static const char* const effects[] = {
        "bubble.mp3",
        "collectCoin.mp3",
        "deat.mp3",
        "dropFood.mp3",
        "eat.mp3",
        "buttonclick.caf",
        "buttonclick.mp3",
        "PUNCH.mp3",
        "zap.wav",
        "zzam.wav",
        "SPLASH.mp3",
        "monsterComingWarningogg.mp3",
        "ROAR.mp3",
        "deat.mp3",
        "BUY.mp3",
        "diamond.wav",
        "monsterdead.mp3",
        "nikoclose.wav",
        "PEARL.wav",
        "nikoopen.wav",
        "middleEat.wav",
        "BUZZER.mp3",
        "pregoBirth.wav",
        "explode.wav",
        "guffaw.mp3",
        "INTERFER.mp3",
        "missle.mp3",
        "explode.mp3",
        "petMerylSinger.mp3",
        "ShellZoneCollect.mp3",
        "eggHatchPreludeMusic.mp3",
        "eggbreak.mp3",
        "ROAR3.mp3",
        "grow.mp3",
        "crowned1.mp3",
        "UNLEASH.mp3",
        "ROAR2.mp3",
        "sonar.mp3",
        "SFX.mp3",
        "drive.mp3",
        "SPLASHBIG.mp3",
        "TREASURE.mp3",
        "EEL1.mp3",
        "EEL2.mp3",
        "EEL3.mp3",
        "HEAL.mp3",
        "EVILLAFF.mp3",
        "sneeze.mp3",
    };
    // Tunes are listed with their folder and effects without it, so only the second loop adds the
    // prefix. No setting is read, so sounds are loaded even when switched off and can play as soon
    // as they are switched on.
    for (const char* tune : tunes)
        device().preloadMusic(tune);
    for (const char* effect : effects)
        device().preloadEffect(std::string(kEffectFolder) + effect);
}

// A sound asked for while the setting is off is dropped, not kept for later.
void Audio::playEffectIfSoundOn(const char* file, float pitch) {
    if (isSoundOn())
        playAlways(std::string(kEffectFolder) + file, pitch);
}

// The order matters: the old tune stops first, and the pause has to follow the start to act on the
// new tune. The setting is read only here, so switching music on or off during a tune also needs
// resumeBgMusic or pauseBgMusic.
void Audio::playBgMusic(const char* path) {
    device().stopMusic();
    device().playMusic(path, true);
    if (!isMusicOn())
        device().pauseMusic();
}

void Audio::playDropFood() {
    playEffectIfSoundOn("dropFood.mp3");
}
void Audio::playEatFood() {
    playEffectIfSoundOn("eat.mp3");
}
void Audio::playMiddleEatSound() {
    playEffectIfSoundOn("middleEat.wav");
}
void Audio::playBubbleSound() {
    playEffectIfSoundOn("bubble.mp3");
}
void Audio::playBtnClick() {
    playEffectIfSoundOn("buttonclick.mp3");
}
void Audio::playBuySound() {
    playEffectIfSoundOn("BUY.mp3");
}
void Audio::playAddFish() {
    playEffectIfSoundOn("SPLASH.mp3");
}
void Audio::playAddBigFishSound() {
    playEffectIfSoundOn("SPLASHBIG.mp3");
}
void Audio::playFishDieSound() {
    playEffectIfSoundOn("deat.mp3");
}
void Audio::playGrowupSound() {
    playEffectIfSoundOn("grow.mp3");
}
void Audio::playCrownedSound() {
    playEffectIfSoundOn("crowned1.mp3");
}
// Walter's punch plays this too, so a different file here changes both sounds.
void Audio::playBreederFishBirthBabySound() {
    playEffectIfSoundOn("SFX.mp3");
}
void Audio::playHealSound() {
    playEffectIfSoundOn("HEAL.mp3");
}

// The collecting sounds take a pitch from the caller; effects that pass none play at 1.0.
void Audio::playCollectCoin(float pitch) {
    playEffectIfSoundOn("collectCoin.mp3", pitch);
}
void Audio::playDiamondCollect(float pitch) {
    playEffectIfSoundOn("diamond.wav", pitch);
}
void Audio::playPearlCollectedSound(float pitch) {
    playEffectIfSoundOn("PEARL.wav", pitch);
}
void Audio::playShellZoneCollectSound(float pitch) {
    playEffectIfSoundOn("ShellZoneCollect.mp3", pitch);
}
void Audio::playBoxCoinsCollectSound() {
    playEffectIfSoundOn("TREASURE.mp3");
}

void Audio::playHitMonster() {
    if (!isSoundOn())
        return;
    // Drawn only when the sound plays, so a silent game uses no chance here.
    bool odd = (engine::Random::instance().next() & 1u) != 0;
    // The setting was checked above, so this goes straight to the device. A draw of 7 is odd and
    // gives "zap.wav", 8 gives "zzam.wav".
    playAlways(std::string(kEffectFolder) + (odd ? "zap.wav" : "zzam.wav"));
}
void Audio::playPunchSound() {
    playEffectIfSoundOn("PUNCH.mp3");
}
void Audio::playInterferSound() {
    playEffectIfSoundOn("INTERFER.mp3");
}
void Audio::playMissleFireSound() {
    playEffectIfSoundOn("missle.mp3");
}
// Uses "explode.mp3", while playExplodeSound uses "explode.wav"; the two names differ only in
// their extension and are easily swapped.
void Audio::playMissleExplodeSound() {
    playEffectIfSoundOn("explode.mp3");
}
void Audio::playExplodeSound() {
    playEffectIfSoundOn("explode.wav");
}
void Audio::playMonsterComingWarning() {
    playEffectIfSoundOn("monsterComingWarningogg.mp3");
}
void Audio::playRoarSound() {
    playEffectIfSoundOn("ROAR.mp3");
}
// The three roars are separate files: "ROAR.mp3" for the general one, "ROAR3.mp3" here and
// "ROAR2.mp3" for Ulysses.
void Audio::playMonsterPsychoSquidComeOutSound() {
    playEffectIfSoundOn("ROAR3.mp3");
}
void Audio::playUlyssesComeOutSound() {
    playEffectIfSoundOn("ROAR2.mp3");
}
void Audio::playMonsterDieSound() {
    playEffectIfSoundOn("monsterdead.mp3");
}
void Audio::playEvilLaffSound() {
    playEffectIfSoundOn("EVILLAFF.mp3");
}
void Audio::playHeheSound() {
    playEffectIfSoundOn("guffaw.mp3");
}
void Audio::playEEL1Sound() {
    playEffectIfSoundOn("EEL1.mp3");
}
void Audio::playEEL2Sound() {
    playEffectIfSoundOn("EEL2.mp3");
}
void Audio::playEEL3Sound() {
    playEffectIfSoundOn("EEL3.mp3");
}
void Audio::playUnleashSound() {
    playEffectIfSoundOn("UNLEASH.mp3");
}

void Audio::playPetRhubarbDriveSound() {
    playEffectIfSoundOn("drive.mp3");
}
void Audio::playNikoCloseSound() {
    playEffectIfSoundOn("nikoclose.wav");
}
void Audio::playPregoBirthSound() {
    playEffectIfSoundOn("pregoBirth.wav");
}
void Audio::playPetMerylSingSound() {
    playEffectIfSoundOn("petMerylSinger.mp3");
}
void Audio::playSonarSound() {
    playEffectIfSoundOn("sonar.mp3");
}
void Audio::playSneezeSound() {
    playEffectIfSoundOn("sneeze.mp3");
}

// Played as an effect despite its name: it obeys the sound setting, not the music one, and leaves
// the background tune running.
void Audio::playEggHatchPreludeMusic() {
    playEffectIfSoundOn("eggHatchPreludeMusic.mp3");
}
void Audio::playEggBreakSound() {
    playEffectIfSoundOn("eggbreak.mp3");
}

// Heard even with sound off, as it skips the check made by playEffectIfSoundOn; playNikoCloseSound
// does obey the setting.
void Audio::playNikoOpenSound() {
    playAlways(std::string(kEffectFolder) + "nikoopen.wav");
}
void Audio::playBuzzerSound() {
    playAlways(std::string(kEffectFolder) + "BUZZER.mp3");
}

unsigned int Audio::playMidFile(const std::string& fileName) {
    std::string path = std::string(kMidFolder) + fileName;
    // The limit covers the folder too. "music/mid/" takes 10 bytes, so a name of 245 bytes still
    // passes and one of 246 is refused before reaching the device.
    if (path.size() >= kMaxTunePathBytes) {
        engine::log(engine::LogLevel::Warning, "Audio",
                    "tune path longer than " + std::to_string(kMaxTunePathBytes - 1) + " bytes refused");
        return 0;
    }
    return playAlways(path);
}

// Expects the id returned by playMidFile; it stops that one effect and leaves the background tune
// alone.
void Audio::stopPlayMid(unsigned int id) {
    device().stopEffect(id);
}

// As with the other tunes, calling this while it is already playing stops it and starts it again.
void Audio::playTank1BgMusic() {
    playBgMusic("res/music/bgmusic1.mp3");
}
void Audio::playTank2BgMusic() {
    playBgMusic("res/music/bgmusic2.mp3");
}
void Audio::playTank3BgMusic() {
    playBgMusic("res/music/bgmusic3.mp3");
}
void Audio::playTank4BgMusic() {
    playBgMusic("res/music/bgmusic4.mp3");
}
void Audio::playBounsRoundBgMusic() {
    playBgMusic("res/music/bounsRoundBgMusic.mp3");
}
void Audio::playAlienBattelBgMusic1() {
    playBgMusic("res/music/alienBattelBgMusic1.mp3");
}
void Audio::playAlienBattelBgMusic2() {
    playBgMusic("res/music/alienBattelBgMusic2.mp3");
}

void Audio::playMenuBgMusic() {
    // Set before the tune starts, so it begins at this volume.
    device().setMusicVolume(0.9f);
    playBgMusic("res/music/menubg.mp3");
}

void Audio::pauseBgMusic() {
    device().pauseMusic();
}
// Makes a paused tune heard whatever the music setting says, so the caller has to check the
// setting first.
void Audio::resumeBgMusic() {
    device().resumeMusic();
}
void Audio::stopBgMusic() {
    device().stopMusic();
}
