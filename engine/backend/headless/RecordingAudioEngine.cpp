/*
 * Logs each audio call as a Call entry and keeps a small model of the music state beside the log.
 * Every operation goes through record, which appends an entry with default values, and the caller
 * then fills in just the fields that its operation uses. The music state is held apart from the
 * log, so clearing the log leaves it as it was.
 */
#include "engine/backend/headless/RecordingAudioEngine.h"

namespace engine {

// The reference points into calls_, so it holds only until the next entry is added; callers fill
// it in at once.
RecordingAudioEngine::Call& RecordingAudioEngine::record(const char* op) {
    calls_.emplace_back();
    calls_.back().op = op;
    return calls_.back();
}

void RecordingAudioEngine::preloadMusic(const std::string& path) {
    record("preloadMusic").path = path;
}

void RecordingAudioEngine::playMusic(const std::string& path, bool loop) {
    Call& c = record("playMusic");
    c.path = path;
    c.loop = loop;
    musicPath_ = path;
    musicPaused_ = false;
}

void RecordingAudioEngine::stopMusic() {
    record("stopMusic");
    musicPath_.clear();
    musicPaused_ = false;
}

void RecordingAudioEngine::pauseMusic() {
    record("pauseMusic");
    // Set even when no tune is loaded; isMusicPlaying also checks the path.
    musicPaused_ = true;
}

void RecordingAudioEngine::resumeMusic() {
    record("resumeMusic");
    musicPaused_ = false;
}

void RecordingAudioEngine::setMusicVolume(float volume) {
    record("setMusicVolume").volume = volume;
    volume_ = volume;
}

void RecordingAudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect").path = path;
}

unsigned int RecordingAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                              float gain) {
    Call& c = record("playEffect");
    c.path = path;
    c.loop = loop;
    c.pitch = pitch;
    c.pan = pan;
    c.gain = gain;
    // Ids count up from 1 and go on counting after clear(), so the first two effects get 1 and 2.
    c.id = nextId_++;
    return c.id;
}

void RecordingAudioEngine::stopEffect(unsigned int id) {
    record("stopEffect").id = id;
}

void RecordingAudioEngine::stopAllEffects() {
    record("stopAllEffects");
}

std::vector<RecordingAudioEngine::Call> RecordingAudioEngine::callsOf(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.op == op)
            out.push_back(c);
    return out;
}

std::vector<std::string> RecordingAudioEngine::playedEffects() const {
    std::vector<std::string> out;
    for (const Call& c : calls_)
        if (c.op == "playEffect")
            out.push_back(c.path);
    return out;
}

} // namespace engine
