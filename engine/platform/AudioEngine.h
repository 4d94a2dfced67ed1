#pragma once
// The sound device as the game sees it: one background tune at a time and any number of effects.
// A back end implements it (SDL_mixer in the program, a recorder in tests); a file that cannot be found
// or decoded plays as silence, never as an error.

#include <string>

namespace engine {

class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    // Background music.
    virtual void preloadMusic(const std::string& path) = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // Stops the tune and keeps its data loaded.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // 0 to 1; one volume for every tune that follows.
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;

    // Effects. playEffect returns an id that stopEffect accepts (0 when nothing could play).
    virtual void preloadEffect(const std::string& path) = 0;
    virtual unsigned int playEffect(const std::string& path, bool loop, float pitch, float pan,
                                    float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;

    // The engine in use; a silent one until a back end installs its own. The caller keeps ownership of
    // what it installs and must reinstall (or pass null) before destroying it.
    static AudioEngine& getInstance();
    static void setInstance(AudioEngine* engine);
};

} // namespace engine
