/*
 * Turns text lines into layers and layers into one mono effect. parseLayer checks the values that
 * the rendering divides by or raises to a power, so renderLayer relies on layers that passed it.
 * renderEffect calls renderLayer for each repeat of each layer; each call adds its samples to a
 * shared mix of doubles, which grows as needed. The mix is scaled once at the end, so layer gains
 * matter only relative to each other. Oscillators, filters and noise start afresh in each call.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.9;
constexpr double kLoudestRms = 0.3;

// A xorshift generator. A state of 0 would stay 0 for good, so a zero seed is replaced.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    // -1 to 1.
    double next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }
};

// A two-pole state-variable filter (stable at every cutoff).
struct Filter {
    // The filter's memory from one sample to the next; each filtered signal needs its own
    // instance, run once a sample in order.
    double ic1 = 0, ic2 = 0;
    // Returns the low-pass output; `high` gets the high-pass.
    double run(double x, double cutoff, double& high) {
        // The tangent grows without bound towards half the sample rate, so the cutoff stops at
        // 0.45 of the rate, 19845 Hz.
        double g = std::tan(kPi * std::min(cutoff, kEffectRate * 0.45) / kEffectRate);
        const double k = 1.4142135623730951; // Q of 0.707
        double a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
        double v3 = x - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2 * v1 - ic1;
        ic2 = 2 * v2 - ic2;
        high = x - k * v1 - v2;
        return v2;
    }
};

// Reads "880>220" as 880 and 220, and "440" as 440 twice. Comparing the count of characters used
// with the length refuses trailing text such as "440x" or a second arrow; std::stod throws when
// there is no number or it is out of range, and that becomes false.
bool readRange(const std::string& text, double& a, double& b) {
    size_t arrow = text.find('>');
    try {
        size_t used = 0;
        a = std::stod(text.substr(0, arrow), &used);
        if (used != (arrow == std::string::npos ? text.size() : arrow))
            return false;
        if (arrow == std::string::npos) {
            b = a;
            return true;
        }
        std::string rest = text.substr(arrow + 1);
        b = std::stod(rest, &used);
        return used == rest.size();
    } catch (const std::exception&) {
        return false;
    }
}

// "a:b" or "a:b:c" into up to three numbers; false when a part is unreadable or missing.
bool readParts(const std::string& text, std::vector<double>& out, size_t count) {
    out.clear();
    std::stringstream parts(text);
    std::string part;
    while (std::getline(parts, part, ':')) {
        // Unequal ends mean a sweep, which these keys do not take: "6:0.5" gives 6 and 0.5, while
        // "6>7:0.5" fails.
        double a = 0, b = 0;
        if (!readRange(part, a, b) || a != b)
            return false;
        out.push_back(a);
    }
    return out.size() == count;
}

// Adds one repeat of a layer to the mix. `pitch` multiplies the frequency and `start` is in
// seconds from the beginning of the effect; samples already in the mix are kept, so overlapping
// layers sum.
void renderLayer(const Layer& l, double pitch, double start, uint32_t seed, std::vector<double>& mix) {
    size_t first = size_t(std::lround(start * kEffectRate));
    size_t count = size_t(std::lround(l.duration * kEffectRate));
    if (mix.size() < first + count)
        mix.resize(first + count, 0.0);
    // Two generators, so that roughness draws no values from the noise wave's sequence.
    Noise noise(seed), grain(seed * 2654435761u + 1);
    Filter filter, hpFilter;
    double phase = 0, modPhase = 0, held = noise.next(), holdPhase = 0, grainValue = grain.next();
    double grainPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        double t = double(i) / kEffectRate;
        double u = l.duration > 0 ? t / l.duration : 0;
        // The sweep moves by equal ratios in equal times: 880>220 is at 880 * 0.25^0.5 = 440
        // halfway through. A pitch of 0 is kept as 0, which selects white noise below.
        double f = l.f0 > 0 ? l.f0 * std::pow(l.f1 / l.f0, u) * pitch : 0;
        if (l.vibRate > 0)
            f *= std::pow(2.0, l.vibDepth * std::sin(2 * kPi * l.vibRate * t) / 12);
        double x = 0;
        switch (l.wave) {
        case Layer::Wave::Sine:
            x = std::sin(2 * kPi * phase + l.fmIndex * std::sin(2 * kPi * modPhase));
            break;
        case Layer::Wave::Square:
            x = phase < l.width ? 1 : -1;
            break;
        case Layer::Wave::Saw:
            x = 2 * phase - 1;
            break;
        case Layer::Wave::Tri:
            x = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
            break;
        case Layer::Wave::Noise:
            if (f > 0) {
                // Sample and hold: at 11025 Hz the phase gains a quarter each sample, so a new
                // value is drawn every fourth sample and repeated in between.
                holdPhase += f / kEffectRate;
                if (holdPhase >= 1) {
                    holdPhase -= std::floor(holdPhase);
                    held = noise.next();
                }
                x = held;
            } else {
                x = noise.next();
            }
            break;
        }
        // The phase is summed step by step, not computed from the time, so a sweep or vibrato
        // bends the pitch without jumps in the wave. It is kept from 0 to below 1, the range the
        // square, saw and triangle formulas expect.
        phase += f / kEffectRate;
        phase -= std::floor(phase);
        modPhase += f * l.fmRatio / kEffectRate;
        modPhase -= std::floor(modPhase);

        if (l.lp0 > 0 || l.hp > 0) {
            double high = 0;
            double low = filter.run(x, l.lp0 > 0 ? l.lp0 * std::pow(l.lp1 / l.lp0, u) : kEffectRate, high);
            x = l.lp0 > 0 ? low : x;
            if (l.hp > 0) {
                // A second filter for the high-pass keeps the two cutoffs independent.
                double h = 0;
                hpFilter.run(x, l.hp, h);
                x = h;
            }
        }

        // The attack rises in a straight line, and the decay starts where it ends, falling to
        // about 37% after each `decay` seconds.
        double env = l.attack > 0 && t < l.attack ? t / l.attack : 1;
        if (l.decay > 0 && t > l.attack)
            env *= std::exp(-(t - l.attack) / l.decay);
        double left = l.duration - t;
        // The release lies inside the duration, not after it: with d=0.3 and r=0.01 it starts at
        // 0.29 s.
        if (l.release > 0 && left < l.release)
            env *= std::max(0.0, left / l.release);
        // Tremolo only lowers the level: a depth of 0.5 swings it between 1 and 0.5.
        if (l.tremRate > 0)
            env *= 1 - l.tremDepth * 0.5 * (1 + std::sin(2 * kPi * l.tremRate * t));
        if (l.rough > 0) {
            // A new grain value comes 55 times a second, about every 802 samples, and is held
            // until the next. Full roughness scales the level by something between 0 and 1.
            grainPhase += 55.0 / kEffectRate;
            if (grainPhase >= 1) {
                grainPhase -= 1;
                grainValue = grain.next();
            }
            env *= 1 - l.rough * 0.5 * (1 + grainValue);
        }
        mix[first + i] += x * env * l.gain;
    }
}

} // namespace

uint32_t seedOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

bool parseLayer(const std::string& line, Layer& layer, std::string& error) {
    // Starts from the defaults, so nothing of the caller's earlier layer survives; after a failure
    // the layer may be partly filled.
    layer = Layer{};
    std::istringstream words(line);
    std::string wave, word;
    words >> wave;
    if (wave == "sine")
        layer.wave = Layer::Wave::Sine;
    else if (wave == "square")
        layer.wave = Layer::Wave::Square;
    else if (wave == "saw")
        layer.wave = Layer::Wave::Saw;
    else if (wave == "tri")
        layer.wave = Layer::Wave::Tri;
    else if (wave == "noise")
        layer.wave = Layer::Wave::Noise;
    else {
        error = "unknown wave '" + wave + "'";
        return false;
    }
    std::vector<double> parts;
    while (words >> word) {
        size_t eq = word.find('=');
        std::string key = word.substr(0, eq), value = eq == std::string::npos ? "" : word.substr(eq + 1);
        double a = 0, b = 0;
        bool ok = true;
        // Both ends of f and lp must be above 0, because renderLayer raises their ratio to a
        // power. The keys with several parts are parsed inside the conditions, so a failed one
        // moves on to the later test of the same names, which refuses it before the plain-number
        // branch.
        if (key == "f")
            ok = readRange(value, layer.f0, layer.f1) && layer.f0 > 0 && layer.f1 > 0;
        else if (key == "lp")
            ok = readRange(value, layer.lp0, layer.lp1) && layer.lp0 > 0 && layer.lp1 > 0;
        else if (key == "vib" && (ok = readParts(value, parts, 2)))
            layer.vibRate = parts[0], layer.vibDepth = parts[1];
        else if (key == "trem" && (ok = readParts(value, parts, 2)))
            layer.tremRate = parts[0], layer.tremDepth = parts[1];
        else if (key == "fm" && (ok = readParts(value, parts, 2)))
            layer.fmRatio = parts[0], layer.fmIndex = parts[1];
        else if (key == "rep" && (ok = readParts(value, parts, 3) && parts[0] >= 1 && parts[0] <= 64))
            layer.repeats = int(parts[0]), layer.repeatGap = parts[1], layer.repeatSemitones = parts[2];
        else if (key == "vib" || key == "trem" || key == "fm" || key == "rep")
            ok = false;
        else if ((ok = readRange(value, a, b) && a == b && a >= 0)) {
            if (key == "t")
                layer.start = a;
            else if (key == "d")
                layer.duration = a;
            else if (key == "a")
                layer.attack = a;
            else if (key == "k")
                layer.decay = a;
            else if (key == "r")
                layer.release = a;
            else if (key == "g")
                layer.gain = a;
            else if (key == "hp")
                layer.hp = a;
            else if (key == "w")
                ok = a > 0 && a < 1, layer.width = a;
            else if (key == "rough")
                ok = a <= 1, layer.rough = a;
            else
                ok = false;
        }
        if (!ok) {
            error = "cannot read '" + word + "'";
            return false;
        }
    }
    if (!(layer.duration > 0) || layer.duration > 10) {
        error = "a duration d= of more than 0 and at most 10 s is needed";
        return false;
    }
    // Noise may go without a pitch, since 0 makes it white; the other waves would stand still.
    if (layer.wave != Layer::Wave::Noise && layer.f0 <= 0) {
        error = "a pitch f= is needed";
        return false;
    }
    return true;
}

std::vector<float> renderEffect(const std::vector<Layer>& layers, uint32_t seed) {
    std::vector<double> mix;
    for (size_t n = 0; n < layers.size(); ++n) {
        const Layer& l = layers[n];
        // With rep=3:0.08:4 the passes start 0, 0.08 and 0.16 s late, at 1, 1.26 and 1.59 times
        // the pitch. The seed moves with layer and repeat, so their noises differ.
        for (int r = 0; r < l.repeats; ++r)
            renderLayer(l, std::pow(2.0, r * l.repeatSemitones / 12), l.start + r * l.repeatGap,
                        seed + uint32_t(n * 977 + r * 131), mix);
    }
    double peak = 0;
    for (double x : mix)
        peak = std::max(peak, std::fabs(x));
    // The loudest 50 ms window.
    const size_t window = kEffectRate / 20;
    double sum = 0, loudest = 0;
    // A running sum of squares: each sample enters once and leaves 2205 samples later, so the cost
    // does not depend on the window's size.
    for (size_t i = 0; i < mix.size(); ++i) {
        sum += mix[i] * mix[i];
        if (i >= window)
            sum -= mix[i - window] * mix[i - window];
        loudest = std::max(loudest, sum);
    }
    // An effect shorter than the window is averaged over its own length, not over silence it does
    // not have.
    double rms =
        std::sqrt(std::max(0.0, loudest) / double(std::min(window, std::max<size_t>(1, mix.size()))));
    // The stricter limit wins: a peak of 0.5 allows a gain of 1.8 and an RMS of 0.25 allows 1.2,
    // so 1.2 is used and the peak ends at 0.6. A silent mix keeps a gain of 1.
    double gain = peak > 0 ? kPeak / peak : 1;
    if (rms > 0)
        gain = std::min(gain, kLoudestRms / rms);
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = float(mix[i] * gain);
    return out;
}

} // namespace soundgen
