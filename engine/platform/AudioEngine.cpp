#include "engine/platform/AudioEngine.h"

namespace engine {
namespace {

// Plays nothing; used before a back end is installed.
class SilentAudioEngine final : public AudioEngine {
  public:
    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    bool isMusicPlaying() const override { return false; }
    void preloadEffect(const std::string&) override {}
    unsigned int playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopEffect(unsigned int) override {}
    void stopAllEffects() override {}
};

// Built on first use and kept until the program exits, so a reference to it stays valid.
SilentAudioEngine& silentEngine() {
    static SilentAudioEngine engine;
    return engine;
}

AudioEngine* current = nullptr;

} // namespace

AudioEngine& AudioEngine::getInstance() {
    // Chosen anew on each call: a reference that a caller keeps does not follow a later
    // setInstance.
    return current ? *current : silentEngine();
}

void AudioEngine::setInstance(AudioEngine* engine) {
    current = engine;
}

} // namespace engine
