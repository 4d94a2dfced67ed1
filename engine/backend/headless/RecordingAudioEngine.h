#pragma once
// An audio engine that plays nothing and records every call in order, with the music state a real
// device would have (the current tune, paused or playing, the volume). Tests read the record.

#include "engine/platform/AudioEngine.h"

#include <string>
#include <vector>

namespace engine {

class RecordingAudioEngine final : public AudioEngine {
  public:
    struct Call {
        std::string op; // the operation's name: "playEffect", "pauseMusic", ...
        std::string path;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
        float volume = 0.0f;
        unsigned int id = 0;
    };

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

    const std::vector<Call>& getCalls() const { return calls_; }
    // The calls of one operation, in order.
    std::vector<Call> callsOf(const std::string& op) const;
    // Paths of the effects played, in order.
    std::vector<std::string> playedEffects() const;
    void clear() { calls_.clear(); }

    // Music state: the tune last started (empty once stopped), whether it is paused, the volume.
    const std::string& getMusicPath() const { return musicPath_; }
    bool isMusicPaused() const { return musicPaused_; }
    float getMusicVolume() const { return volume_; }

  private:
    Call& record(const char* op);

    std::vector<Call> calls_;
    std::string musicPath_;
    bool musicPaused_ = false;
    float volume_ = 1.0f;
    unsigned int nextId_ = 1;
};

} // namespace engine
