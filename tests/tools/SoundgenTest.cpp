// The sound tool: the same recipes and scores give the same bytes every time, every recipe of the
// table reads, and recipe lines it cannot read are refused with the word at fault.

#include "Composer.h"
#include "Effects.h"
#include "MidiFile.h"
#include "Render.h"
#include "Synth.h"
#include "Vorbis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

using namespace soundgen;

// The first test asserts that renderScore succeeds with this path, so the machine that runs it
// needs the soundfont installed there.
constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// A line that fails to parse is recorded with its recipe and error, and the loop goes on, so one
// run reports each bad line. The ASSERT macros of gtest cannot be used here because the function
// returns a value.
std::vector<Layer> layersOf(const EffectRecipe& recipe) {
    std::vector<Layer> layers;
    for (const char* line : recipe.layers) {
        Layer layer;
        std::string error;
        EXPECT_TRUE(parseLayer(line, layer, error)) << recipe.stem << ": " << error << " in " << line;
        layers.push_back(layer);
    }
    return layers;
}

const TuneLine& tune(const std::string& stem) {
    for (const TuneLine& s : tuneLines())
        if (s.stem == stem)
            return s;
    // Marks the test as failed without stopping it; the first tune is returned just so the
    // reference has something to refer to, which needs a table that is not empty.
    ADD_FAILURE() << "no tune " << stem;
    return tuneLines().front();
}

TEST(Soundgen, TheSameRecipeAndScoreGiveTheSameBytesTwice) {
    const EffectRecipe& roar =
        *std::find_if(effectRecipes().begin(), effectRecipes().end(),
                      [](const EffectRecipe& r) { return r.stem == std::string("roar"); });
    std::vector<Layer> layers = layersOf(roar);
    std::vector<uint8_t> first = encodeVorbis(renderEffect(layers, seedOf("roar")), 1, kEffectRate, 0.3f, 7);
    std::vector<uint8_t> second = encodeVorbis(renderEffect(layers, seedOf("roar")), 1, kEffectRate, 0.3f, 7);
    // Two empty results would be equal too, so the size is checked first.
    ASSERT_GT(first.size(), 1000u);
    EXPECT_EQ(first, second);
    // The noise follows the seed: another seed is another roar.
    EXPECT_NE(renderEffect(layers, 1), renderEffect(layers, 2));

    // MIDI bytes, samples and Vorbis bytes are compared one after the other, which shows the stage
    // where two runs part.
    for (const char* stem : {"bachtocatta_short", "battle1"}) {
        Score a = compose(tune(stem)), b = compose(tune(stem));
        EXPECT_EQ(writeMidi(a), writeMidi(b)) << stem;
        std::vector<float> left, right;
        std::string error;
        ASSERT_TRUE(renderScore(a, kSoundfont, left, error)) << error;
        ASSERT_TRUE(renderScore(b, kSoundfont, right, error)) << error;
        EXPECT_EQ(left, right) << stem;
        EXPECT_EQ(encodeVorbis(left, 2, kTuneRate, 0.1f, 3), encodeVorbis(right, 2, kTuneRate, 0.1f, 3))
            << stem;
    }
}

TEST(Soundgen, EveryRecipeReadsAndEveryNameIsUsedOnce) {
    std::set<std::string> stems;
    for (const EffectRecipe& recipe : effectRecipes()) {
        EXPECT_TRUE(stems.insert(recipe.stem).second) << recipe.stem;
        EXPECT_FALSE(recipe.layers.empty()) << recipe.stem;
        EXPECT_LE(recipe.layers.size(), 4u) << recipe.stem << ": a few layers";
        std::vector<float> samples = renderEffect(layersOf(recipe), seedOf(recipe.stem));
        // Starting from 0, an effect without samples fails the lower bound of 0.3 below.
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 0.9f + 1e-6f) << recipe.stem;
        EXPECT_GT(peak, 0.3f) << recipe.stem;
    }
    std::set<std::string> tunes;
    for (const TuneLine& s : tuneLines())
        EXPECT_TRUE(tunes.insert(s.stem).second) << s.stem;
}

TEST(Soundgen, ALineThatCannotBeReadIsRefusedWithItsFault) {
    struct Case {
        const char* line;
        const char* fault;
    };
    // A word that cannot be read is quoted whole, while a missing one is named by its key. A
    // duration of 11 gets the same message as none at all, but -1 counts as unreadable.
    const Case cases[] = {
        {"organ f=440 d=1", "unknown wave 'organ'"},
        {"sine f=440", "a duration d="},
        {"sine d=.5", "a pitch f="},
        {"sine f=440 d=11", "a duration d="},
        {"sine f=440 d=.5 q=3", "cannot read 'q=3'"},
        {"sine f=440>x d=.5", "cannot read 'f=440>x'"},
        {"sine f=0 d=.5", "cannot read 'f=0'"},
        {"sine f=440 d=.5 vib=6", "cannot read 'vib=6'"},
        {"sine f=440 d=.5 rep=0:.1:0", "cannot read 'rep=0:.1:0'"},
        {"square f=440 d=.5 w=1", "cannot read 'w=1'"},
        {"sine f=440 d=-1", "cannot read 'd=-1'"},
        {"sine f=440 d=.5 g", "cannot read 'g'"},
    };
    for (const Case& c : cases) {
        Layer layer;
        std::string error;
        EXPECT_FALSE(parseLayer(c.line, layer, error)) << c.line;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.line << ": " << error;
    }
    // The accepted line has no f=, so noise needs no pitch. The 4000>300 sweep ends at 300, the
    // value expected in lp1.
    Layer layer;
    std::string error;
    ASSERT_TRUE(parseLayer("noise t=.1 d=.3 lp=4000>300 hp=200 rep=3:.08:-2 k=.1", layer, error)) << error;
    EXPECT_DOUBLE_EQ(layer.start, 0.1);
    EXPECT_DOUBLE_EQ(layer.lp1, 300);
    EXPECT_EQ(layer.repeats, 3);
    EXPECT_DOUBLE_EQ(layer.repeatSemitones, -2);
}

TEST(Soundgen, LayersRepeatAndStartWhereTheyAreTold) {
    Layer blip;
    std::string error;
    ASSERT_TRUE(parseLayer("sine f=1000 t=.1 d=.05 r=0 rep=3:.2:0", blip, error)) << error;
    std::vector<float> s = renderEffect({blip}, 1);
    // Three blips of 50 ms at 0.1, 0.3 and 0.5 s, silence between.
    EXPECT_EQ(s.size(), size_t(std::lround(0.55 * kEffectRate)));
    // Loudest absolute sample between two times in seconds. The check against the size makes a
    // window beyond the end count as silence.
    auto loud = [&](double from, double to) {
        float m = 0;
        for (size_t i = size_t(from * kEffectRate); i < size_t(to * kEffectRate) && i < s.size(); ++i)
            m = std::max(m, std::fabs(s[i]));
        return m;
    };
    // Windows stay 5 ms inside each 50 ms blip, as from 0.105 to 0.145 s, to keep clear of its
    // edges.
    for (double at : {0.1, 0.3, 0.5})
        EXPECT_GT(loud(at + 0.005, at + 0.045), 0.3f) << at;
    // These windows, 0 to 0.09, 0.16 to 0.25 and 0.36 to 0.45 s, fall before or between the blips,
    // where samples must be exactly zero.
    for (double at : {0.0, 0.16, 0.36})
        EXPECT_EQ(loud(at, at + 0.09), 0.0f) << at;
}

} // namespace
