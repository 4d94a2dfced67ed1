/*
 * Plays a score through a FluidSynth synthesiser made for that one call and leaves scaled,
 * interleaved samples in the caller's vector. Notes turn into on and off events counted in frames
 * and sorted by time; audio is rendered up to each event before the event is sent, which is what
 * places it in time. The buffers hold both passes of a looping score, and the last pass is
 * measured, scaled and copied out. Calls share nothing here but the log setup, which runs once.
 */
#include "Render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace soundgen {
namespace {

constexpr float kPeak = 0.8f;
constexpr size_t kBlock = 64;

struct Timed {
    size_t frame;
    int order; // offs before ons at the same frame
    int channel, key, velocity;
};

// The log functions belong to the whole process and renderScore runs on several threads, hence the
// once flag. A null function drops the messages of its level.
void quietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
    });
}

} // namespace

bool renderScore(const Score& score, const std::string& soundfont, std::vector<float>& stereo,
                 std::string& error) {
    quietLibrary();
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kTuneRate);
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.reverb.active", 1);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Both failures end here. The synthesiser goes before its settings, here and after rendering,
    // because it still refers to them.
    if (!synth || fluid_synth_sfload(synth, soundfont.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the soundfont " + soundfont;
        if (synth)
            delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return false;
    }
    fluid_synth_set_reverb_group_roomsize(synth, -1, 0.5);
    fluid_synth_set_reverb_group_level(synth, -1, 0.35);

    // The synthesiser starts notes on its own 64-frame blocks: a loop lasts whole blocks, so that both
    // passes start every note at the same place and the second ends as the first did.
    size_t length = size_t(std::lround(score.seconds * kTuneRate));
    // Half a block is added to round to the nearest: 1000 frames become 1032 / 64 = 16 blocks, or
    // 1024 frames.
    if (score.loop)
        length = std::max<size_t>(1, (length + kBlock / 2) / kBlock) * kBlock;
    const int passes = score.loop ? 2 : 1;
    // Taken from the rounded length, so the beats stretch or shrink slightly to fill the blocks
    // exactly.
    const double framesPerBeat = double(length) / score.beats;
    std::vector<Timed> events;
    for (int pass = 0; pass < passes; ++pass)
        for (const Note& n : score.notes) {
            size_t on = size_t(pass) * length + size_t(std::lround(n.beat * framesPerBeat));
            size_t off = size_t(pass) * length + size_t(std::lround((n.beat + n.length) * framesPerBeat));
            events.push_back({on, 1, n.channel, n.key, n.velocity});
            // A note that rounds to no frames still ends one frame after it starts; with equal
            // frames its off would sort before its on and the note would hang.
            events.push_back({std::max(off, on + 1), 0, n.channel, n.key, 0});
        }
    std::stable_sort(events.begin(), events.end(), [](const Timed& a, const Timed& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    for (const auto& [channel, program] : score.programs)
        fluid_synth_program_change(synth, channel, program);

    const size_t total = length * size_t(passes);
    std::vector<float> left(total), right(total);
    size_t at = 0;
    auto renderTo = [&](size_t frame) {
        frame = std::min(frame, total);
        while (at < frame) {
            int n = int(std::min<size_t>(frame - at, 4096));
            fluid_synth_write_float(synth, n, left.data() + at, 0, 1, right.data() + at, 0, 1);
            at += size_t(n);
        }
    };
    for (const Timed& e : events) {
        renderTo(e.frame);
        // Velocity 0 is the mark of an off event in this list.
        if (e.velocity > 0)
            fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
        else
            fluid_synth_noteoff(synth, e.channel, e.key);
    }
    renderTo(total);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);

    const size_t first = total - length;
    float peak = 0;
    for (size_t i = first; i < total; ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    float gain = peak > 0 ? kPeak / peak : 1;
    const size_t fade = score.loop ? 0 : size_t(kTuneRate / 20);
    stereo.resize(length * 2);
    for (size_t i = 0; i < length; ++i) {
        float g = gain;
        // The fade is 44100 / 20 = 2205 frames: the first of them keeps the full gain and the last
        // gets 1/2205 of it. The test adds rather than subtracts because the sizes are unsigned.
        if (i + fade >= length && fade > 0)
            g *= float(length - i) / float(fade);
        stereo[2 * i] = left[first + i] * g;
        stereo[2 * i + 1] = right[first + i] * g;
    }
    return true;
}

} // namespace soundgen
