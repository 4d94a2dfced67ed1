#pragma once
// The effect synthesiser: an effect is a few layers, each one line of words. The first word is the
// wave (sine, square, saw, tri, noise); the others are key=value:
//   f=440 or f=880>220   pitch in Hz, swept exponentially over the layer (noise: the rate its value
//                        changes at, white when absent)
//   t=0.1 d=0.3          start and duration in seconds (d is required)
//   a=0.002 k=0.1 r=0.01 attack, exponential decay time (none: held) and release at the end
//   g=0.8                gain
//   lp=4000>300 hp=200   low- and high-pass cutoffs in Hz (the low-pass may sweep)
//   vib=6:0.5            vibrato: rate in Hz, depth in semitones
//   trem=12:0.5          tremolo: rate in Hz, depth 0 to 1
//   fm=2:1.5             frequency modulation: modulator ratio, index
//   w=0.25               pulse width of a square
//   rough=0.5            random amplitude grain (growls)
//   rep=3:0.08:4         the layer again 3 times in all, 0.08 s apart, each 4 semitones higher
// Rendering is deterministic: noise comes from a generator seeded by the effect's name and layer.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kEffectRate = 44100;

struct Layer {
    enum class Wave { Sine, Square, Saw, Tri, Noise };
    Wave wave = Wave::Sine;
    double f0 = 0, f1 = 0;
    double start = 0, duration = 0;
    double attack = 0.002, decay = 0, release = 0.01;
    double gain = 1;
    double lp0 = 0, lp1 = 0, hp = 0;
    double vibRate = 0, vibDepth = 0;
    double tremRate = 0, tremDepth = 0;
    double fmRatio = 0, fmIndex = 0;
    double width = 0.5;
    double rough = 0;
    int repeats = 1;
    double repeatGap = 0, repeatSemitones = 0;
};

// One layer from its line; false with the reason in `error` when a word cannot be read.
bool parseLayer(const std::string& line, Layer& layer, std::string& error);

// The mono samples (-1 to 1) of the layers mixed, normalised to one loudness (peak at most 0.9, the
// loudest 50 ms no louder than a set level), so that no effect jumps out.
std::vector<float> renderEffect(const std::vector<Layer>& layers, uint32_t seed);

// A seed from a name (FNV-1a).
uint32_t seedOf(const std::string& name);

} // namespace soundgen
