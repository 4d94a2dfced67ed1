/*
 * Plays music and effects through SDL_mixer, and goes on silently when no device opens. The
 * constructor sets open_ only once everything is ready, and the other methods check it before they
 * touch the mixer. Paths are resolved through the sound table, then loaded once into tunes_ or
 * chunks_, which own the results until the destructor; a failed load is kept as null so that it is
 * not tried again. Effects are known to callers by id, and channelIds_ maps each mixer channel to
 * the id last started on it.
 */
#include "engine/backend/sdl/SdlAudioEngine.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/SoundTable.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr const char* kTag = "Audio";
constexpr const char* kNoDevice = "no audio device: running silent";

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// The sound library's own messages about a missing card ("ALSA lib ... cannot find card") go nowhere.
// The library is the one SDL loads itself; it stays loaded for the program's life.
void silenceAlsa() {
    static bool done = false;
    if (done)
        return;
    // Set before loading, so a system without the library is not asked again.
    done = true;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) {
        // A failed load leaves SDL's error text set, and a later SDL_GetError would report it for
        // something unrelated.
        SDL_ClearError();
        return;
    }
    auto setHandler = reinterpret_cast<int (*)(Handler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(&ignoreAlsaMessage);
    SDL_ClearError();
}

// A copy of `src` (the device format: 16-bit samples, `channels` interleaved) played `pitch` times as
// fast, by linear interpolation. The caller frees it with Mix_FreeChunk.
Mix_Chunk* resampled(const Mix_Chunk* src, float pitch, int channels) {
    const auto* in = reinterpret_cast<const int16_t*>(src->abuf);
    size_t inFrames = src->alen / (sizeof(int16_t) * channels);
    // Pitch 2 turns 1000 frames into 500, and pitch 0.5 into 2000. At least one frame is made, so
    // the buffer is never empty.
    size_t outFrames = std::max<size_t>(1, size_t(double(inFrames) / pitch));
    size_t bytes = outFrames * channels * sizeof(int16_t);
    // Allocated with SDL's own allocator because the mixer releases the samples with SDL_free.
    auto* out = static_cast<int16_t*>(SDL_malloc(bytes));
    if (!out || inFrames == 0) {
        SDL_free(out);
        return nullptr;
    }
    for (size_t f = 0; f < outFrames; ++f) {
        double pos = double(f) * pitch;
        size_t i = std::min(size_t(pos), inFrames - 1);
        // The last frame has no successor, so it is blended with itself. At pitch 1.5, output
        // frame 1 falls at 1.5 and takes half of input frame 1 and half of frame 2.
        size_t j = std::min(i + 1, inFrames - 1);
        double t = pos - double(i);
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] =
                int16_t(std::lround(in[i * channels + c] * (1 - t) + in[j * channels + c] * t));
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), Uint32(bytes));
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1; // Mix_FreeChunk frees the samples too
    return chunk;
}

} // namespace

SdlAudioEngine::SdlAudioEngine(bool libraryMessages) : channelIds_(kChannels, 0) {
    if (!libraryMessages)
        silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LogLevel::Warning, kTag, kNoDevice);
        return;
    }
    int formats = Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_MID);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log(LogLevel::Warning, kTag, kNoDevice);
        // Undoes the steps already taken, since the destructor does nothing while open_ is false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    if (format != AUDIO_S16SYS)
        log(LogLevel::Warning, kTag, "the device took another sample format; pitch is ignored");
    // The channel count must match the size of channelIds_, which is indexed by channel number.
    Mix_AllocateChannels(kChannels);
    open_ = true;
    midi_ = (formats & MIX_INIT_MID) != 0;
}

SdlAudioEngine::~SdlAudioEngine() {
    if (!open_)
        return;
    // Playback stops before the chunks and tunes are freed, and these are freed before the mixer
    // closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, c] : chunks_)
        if (c)
            Mix_FreeChunk(c);
    for (auto& [path, m] : tunes_)
        if (m)
            Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioEngine::mixVolume(float volume) {
    // Written as a negated test so that NaN also gives 0. A volume of 0.5 gives 64 of
    // MIX_MAX_VOLUME's 128.
    if (!(volume > 0))
        return 0;
    return int(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

void SdlAudioEngine::panLevels(float pan, int& left, int& right) {
    if (!std::isfinite(pan))
        pan = 0;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: pan 0.5 gives left 128 and right 255, and pan 0
    // leaves both at 255.
    left = int(std::lround(255 * std::min(1.0f, 1 - pan)));
    right = int(std::lround(255 * std::min(1.0f, 1 + pan)));
}

float SdlAudioEngine::pitchStep(float pitch) {
    if (!(pitch > 0) || !std::isfinite(pitch))
        return 1;
    // Rounds to steps of 0.05, so 1.03 becomes 1.05 and 1.02 becomes 1. This bounds the resampled
    // copies of one sound to the steps from 1 to 160.
    return std::clamp(std::round(pitch * 20) / 20, 0.05f, 8.0f);
}

void SdlAudioEngine::logOnce(const std::string& path, const std::string& why) {
    // insert reports true only for a path not yet in the set, so repeated plays do not fill the
    // log.
    if (logged_.insert(path).second)
        log(LogLevel::Warning, kTag, path + " plays as silence: " + why);
}

std::string SdlAudioEngine::resolve(const std::string& path) {
    std::string full = FileUtils::instance().fullPathForFilename(SoundTable::instance().fileFor(path));
    if (full.empty())
        logOnce(path, "file not found");
    return full;
}

_Mix_Music* SdlAudioEngine::music(const std::string& path) {
    if (!open_)
        return nullptr;
    auto it = tunes_.find(path);
    if (it != tunes_.end())
        return it->second;
    std::string full = resolve(path);
    _Mix_Music* m = full.empty() ? nullptr : Mix_LoadMUS(full.c_str());
    if (!m && !full.empty())
        logOnce(path, Mix_GetError());
    tunes_[path] = m;
    return m;
}

Mix_Chunk* SdlAudioEngine::chunk(const std::string& path, float pitch) {
    if (!open_)
        return nullptr;
    // The key holds the pitch as a whole number of twentieths, so lookups do not compare floats;
    // 20 is normal speed, loaded straight from the file.
    int step = int(std::lround(pitch * 20));
    auto it = chunks_.find({path, step});
    if (it != chunks_.end())
        return it->second;
    Mix_Chunk* c = nullptr;
    if (step == 20) {
        std::string full = resolve(path);
        c = full.empty() ? nullptr : Mix_LoadWAV(full.c_str());
        if (!c && !full.empty())
            logOnce(path, Mix_GetError());
    } else if (Mix_Chunk* base = chunk(path, 1)) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        c = format == AUDIO_S16SYS ? resampled(base, pitch, channels) : nullptr;
        // The unpitched sound stands in when resampling fails. It is not stored under this step,
        // because the destructor would then free the same chunk twice.
        if (!c)
            return base;
    }
    chunks_[{path, step}] = c;
    return c;
}

void SdlAudioEngine::preloadMusic(const std::string& path) {
    music(path);
}

void SdlAudioEngine::playMusic(const std::string& path, bool loop) {
    // The state is recorded before the device check, so it also follows the calls on a silent
    // engine.
    musicPath_ = path;
    musicPaused_ = false;
    if (!open_)
        return;
    Mix_HaltMusic();
    if (_Mix_Music* m = music(path)) {
        Mix_VolumeMusic(mixVolume(volume_));
        // For music the count is the number of plays, so 1 means once; for Mix_PlayChannel it is
        // the number of repeats, so 0 means once. In both, -1 loops without end.
        if (Mix_PlayMusic(m, loop ? -1 : 1) != 0)
            logOnce(path, Mix_GetError());
    }
}

void SdlAudioEngine::stopMusic() {
    musicPath_.clear();
    musicPaused_ = false;
    if (open_)
        Mix_HaltMusic();
}

void SdlAudioEngine::pauseMusic() {
    // With no tune there is nothing to pause, so the paused flag is not left set for a later one.
    if (musicPath_.empty())
        return;
    musicPaused_ = true;
    if (open_)
        Mix_PauseMusic();
}

void SdlAudioEngine::resumeMusic() {
    if (musicPath_.empty())
        return;
    musicPaused_ = false;
    if (open_)
        Mix_ResumeMusic();
}

void SdlAudioEngine::setMusicVolume(float volume) {
    // NaN and infinity become full volume; finite values are held within 0 to 1.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    if (open_)
        Mix_VolumeMusic(mixVolume(volume_));
}

void SdlAudioEngine::preloadEffect(const std::string& path) {
    chunk(path, 1);
}

unsigned int SdlAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                        float gain) {
    Mix_Chunk* c = chunk(path, pitchStep(pitch));
    if (!c)
        return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels)
        return 0; // every channel busy: the effect is dropped
    int left = 255, right = 255;
    panLevels(pan, left, right);
    // Panning and volume are set on the channel, not the chunk, so each play sets them again;
    // otherwise the channel's previous volume would carry over.
    Mix_SetPanning(channel, Uint8(left), Uint8(right));
    Mix_Volume(channel, mixVolume(std::isfinite(gain) ? gain : 1.0f));
    unsigned int id = nextId_++;
    // 0 means that nothing was played, so the counter skips it when it wraps.
    if (nextId_ == 0)
        nextId_ = 1;
    channelIds_[size_t(channel)] = id;
    return id;
}

void SdlAudioEngine::stopEffect(unsigned int id) {
    if (!open_ || id == 0)
        return;
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelIds_[size_t(channel)] == id) {
            Mix_HaltChannel(channel);
            channelIds_[size_t(channel)] = 0;
        }
}

bool SdlAudioEngine::isEffectPlaying(unsigned int id) const {
    if (!open_ || id == 0)
        return false;
    for (int channel = 0; channel < kChannels; ++channel)
        if (channelIds_[size_t(channel)] == id)
            return Mix_Playing(channel) != 0;
    return false;
}

void SdlAudioEngine::stopAllEffects() {
    if (open_)
        Mix_HaltChannel(-1);
    std::fill(channelIds_.begin(), channelIds_.end(), 0u);
}

} // namespace engine
