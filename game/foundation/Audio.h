#pragma once
// The single door to the audio engine: one operation per sound the game makes, so that callers never
// name a file and the sound and music settings are obeyed in one place. Effects play only while the
// sound setting is on (except playNikoOpenSound, playBuzzerSound and playMidFile, which always play).
// A tune is started even while the music setting is off and paused at once, so that switching music on
// later only has to resume it. Effects live under "music/", tunes under "res/music/", MIDI tunes under
// "music/mid/".

#include <functional>
#include <string>

class Audio {
  public:
    // Spelled so across the game.
    static Audio* getInstace();

    // Preloads every tune and effect; called once at start-up.
    void prepare();

    // Where the settings come from ("SoundConfig" and "MusicConfig", both on by default). Read on every
    // call; null restores the game's saved settings.
    using ConfigReader = std::function<bool()>;
    static void setConfigReaders(ConfigReader sound, ConfigReader music);

    // Effects obeying the sound setting.
    void playDropFood();
    void playEatFood();
    void playMiddleEatSound();
    void playBubbleSound();
    void playBtnClick();
    void playBuySound();
    void playAddFish();
    void playAddBigFishSound();
    void playFishDieSound();
    void playGrowupSound();
    void playCrownedSound();
    void playBreederFishBirthBabySound();
    void playHealSound();

    void playCollectCoin(float pitch);
    void playDiamondCollect(float pitch);
    void playPearlCollectedSound(float pitch);
    void playShellZoneCollectSound(float pitch);
    void playBoxCoinsCollectSound();

    // "zap.wav" or "zzam.wav", by the lowest bit of a random draw.
    void playHitMonster();
    void playPunchSound();
    void playInterferSound();
    void playMissleFireSound();
    void playMissleExplodeSound();
    void playExplodeSound();
    void playMonsterComingWarning();
    void playRoarSound();
    void playMonsterPsychoSquidComeOutSound();
    void playUlyssesComeOutSound();
    void playMonsterDieSound();
    void playEvilLaffSound();
    void playHeheSound();
    void playEEL1Sound();
    void playEEL2Sound();
    void playEEL3Sound();
    void playUnleashSound();

    void playPetRhubarbDriveSound();
    void playNikoCloseSound();
    void playPregoBirthSound();
    void playPetMerylSingSound();
    void playSonarSound();
    void playSneezeSound();

    void playEggHatchPreludeMusic();
    void playEggBreakSound();

    // Effects that play whatever the sound setting says.
    void playNikoOpenSound();
    void playBuzzerSound();
    // Plays "music/mid/<fileName>" and returns the effect id; a path longer than 255 bytes is refused
    // with one log line and gives 0.
    unsigned int playMidFile(const std::string& fileName);
    void stopPlayMid(unsigned int id);

    // Background tunes: stop the current one, start this one looped, pause it at once while music is off.
    void playTank1BgMusic();
    void playTank2BgMusic();
    void playTank3BgMusic();
    void playTank4BgMusic();
    void playBounsRoundBgMusic();
    void playAlienBattelBgMusic1();
    void playAlienBattelBgMusic2();
    // Also sets the background volume to 0.9, which stays for the tunes that follow.
    void playMenuBgMusic();
    // No setting is read by these.
    void pauseBgMusic();
    void resumeBgMusic();
    void stopBgMusic();

  private:
    Audio() = default;

    void playEffectIfSoundOn(const char* file, float pitch = 1.0f);
    void playBgMusic(const char* path);
};
