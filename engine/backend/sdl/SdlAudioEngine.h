#pragma once
// SdlAudioEngine: the audio engine on SDL2_mixer. One tune at a time (looped or once, kept loaded once
// played or preloaded), effects on 32 mixing channels with an id each. Pan and gain are exact; pitch is
// approximated by playing a resampled copy of the effect (faster and higher, or slower and lower),
// cached per effect and pitch step of 1/20. Names are looked up in the sound table (SoundTable.h) first,
// so the game's names play the files the data pack ships. A MIDI file plays where SDL_mixer has a
// synthesiser and patches, and is silent elsewhere.
//
// A file that is absent or cannot be decoded plays as silence with one log line per name. With no
// audio device (CI) the engine opens silent with one line, "no audio device: running silent": every
// call keeps the tune state (isMusicPlaying answers as if it played) and effects return 0.

#include "engine/platform/AudioEngine.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class SdlAudioEngine final : public AudioEngine {
  public:
    static constexpr int kChannels = 32;

    // Opens the device; silent (one log line) when there is none. The sound library's own messages
    // about a missing card are dropped unless `libraryMessages`.
    explicit SdlAudioEngine(bool libraryMessages = false);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    bool hasDevice() const { return open_; }
    // Whether SDL_mixer found a MIDI synthesiser (tunes in MIDI are silent otherwise).
    bool canPlayMidi() const { return midi_; }

    void preloadMusic(const std::string& path) override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return !musicPath_.empty() && !musicPaused_; }

    void preloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;

    // Whether the effect with this id is still sounding (false without a device).
    bool isEffectPlaying(unsigned int id) const;

    // SDL_mixer's volume (0-128) for a gain or volume of 0 to 1.
    static int mixVolume(float volume);
    // Left and right levels (0-255) for a pan of -1 (left) to 1 (right).
    static void panLevels(float pan, int& left, int& right);
    // Pitch rounded to the cached step; 1 when not positive.
    static float pitchStep(float pitch);

  private:
    _Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path, float pitch);
    std::string resolve(const std::string& path);
    void logOnce(const std::string& path, const std::string& why);

    bool open_ = false;
    bool midi_ = false;
    std::map<std::string, _Mix_Music*> tunes_;
    std::map<std::pair<std::string, int>, Mix_Chunk*> chunks_;
    std::set<std::string> logged_;
    std::string musicPath_;
    bool musicPaused_ = false;
    float volume_ = 1;
    unsigned int nextId_ = 1;
    // The effect id last started on each channel.
    std::vector<unsigned int> channelIds_;
};

} // namespace engine
