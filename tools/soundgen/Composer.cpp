/*
 * Turns a line of the tune table into a timed list of notes with no stored melody. The line's stem
 * seeds a small random generator, its feel selects a style table, and the generator draws
 * instruments, key, chords and rhythms from that style. compose settles the number of bars and the
 * length first, then writes melody, accompaniment, pad, bass and drums bar by bar, and sorts the
 * notes by beat at the end. The random choices share one generator, so the number and order of
 * draws are part of each tune: one extra draw can change every note after it.
 */
#include "Composer.h"

#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// General MIDI programs (numbered from 0).
enum Program {
    Piano = 0,
    Harpsichord = 6,
    Celesta = 8,
    Glockenspiel = 9,
    MusicBox = 10,
    Vibraphone = 11,
    Marimba = 12,
    Xylophone = 13,
    AcousticBass = 32,
    FretlessBass = 35,
    TremoloStrings = 44,
    Pizzicato = 45,
    Harp = 46,
    Strings = 48,
    Choir = 52,
    Brass = 61,
    Flute = 73,
    WarmPad = 89,
};

// Channels count from 0. General MIDI keeps channel 9 for percussion, so a new melodic voice must
// take another number.
constexpr int kLead = 0, kAccompaniment = 1, kBass = 2, kPad = 3, kDrums = 9;

// What one feel allows. The generator picks one entry from each list, so no list may be empty.
// Each rhythm must sum to twice beatsPerBar, 8 in four time and 6 in the waltz, because the melody
// walks through it without checking for the end of the bar.
struct Style {
    int beatsPerBar;
    int tempo; // MIDI tunes: beats a minute before fitting the length
    // Applies to the chords as well as the melody, since both go through semitones.
    bool minor;
    std::vector<const char*> progressions; // scale degrees, one a bar
    std::vector<std::vector<int>> rhythms; // eighths, summing to a bar
    std::vector<int> leads, accompaniments;
    int bass, pad; // -1: none
    // How the accompaniment breaks up a chord. compose tests for the first three and treats
    // whatever is left as Ostinato, so a new pattern needs its own branch there.
    enum class Comp { Arpeggio, Chords, OomPahPah, Ostinato } comp;
    bool drums;
};

// The first call builds all seven tables, and they live until the program ends, so the returned
// reference stays valid.
const Style& styleOf(Feel feel) {
    static const Style calm{4,
                            76,
                            false,
                            {"1 6 4 5", "1 4 6 5", "1 3 4 5"},
                            {{4, 4}, {2, 2, 4}, {3, 1, 4}, {2, 2, 2, 2}, {6, 2}},
                            {Harp, Vibraphone, MusicBox, Flute},
                            {Harp, Marimba},
                            FretlessBass,
                            WarmPad,
                            Style::Comp::Arpeggio,
                            false};
    static const Style lively{
        4,
        116,
        false,
        {"1 4 5 1", "1 6 2 5", "1 5 6 4"},
        {{1, 1, 1, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 2, 2, 2}, {3, 1, 2, 2}},
        {Marimba, Piano, Xylophone, Vibraphone},
        {Piano, Marimba},
        AcousticBass,
        -1,
        Style::Comp::Chords,
        false};
    static const Style minor{4,
                             96,
                             true,
                             {"1 4 5 1", "1 6 7 1", "1 4 7 3"},
                             {{2, 2, 2, 2}, {3, 1, 2, 2}, {1, 1, 2, 4}, {2, 1, 1, 4}},
                             {Piano, Harpsichord, Strings, Vibraphone},
                             {Strings, Piano},
                             AcousticBass,
                             Strings,
                             Style::Comp::Arpeggio,
                             false};
    static const Style waltz{3,
                             144,
                             false,
                             {"1 1 5 5", "1 4 5 1", "1 6 2 5"},
                             {{2, 2, 2}, {4, 2}, {1, 1, 2, 2}, {2, 1, 1, 2}},
                             {Piano, Celesta, Flute, Vibraphone},
                             {Piano, Harp},
                             AcousticBass,
                             -1,
                             Style::Comp::OomPahPah,
                             false};
    static const Style fast{4,
                            150,
                            true,
                            {"1 7 6 5", "1 4 5 1", "1 6 4 5"},
                            {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 2, 2}, {2, 1, 1, 1, 1, 2}},
                            {Xylophone, Piano, Marimba, Harpsichord},
                            {Pizzicato, Piano},
                            AcousticBass,
                            -1,
                            Style::Comp::Chords,
                            false};
    static const Style carol{4,
                             104,
                             false,
                             {"1 4 5 1", "1 6 4 5", "1 2 5 1"},
                             {{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 2, 4}, {1, 1, 2, 2, 2}},
                             {Celesta, MusicBox, Glockenspiel, Vibraphone},
                             {Harp, Choir},
                             FretlessBass,
                             Choir,
                             Style::Comp::Arpeggio,
                             false};
    static const Style battle{4,
                              150,
                              true,
                              {"1 1 6 7", "1 6 4 5", "1 7 6 7"},
                              {{1, 1, 1, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 1, 1, 1, 1, 2}},
                              {Brass, Strings, Xylophone},
                              {TremoloStrings, Strings},
                              AcousticBass,
                              -1,
                              Style::Comp::Ostinato,
                              true};
    // With no default case, a compiler can warn about a Feel that has no style here. The return
    // after the switch covers a value outside the enum.
    switch (feel) {
    case Feel::Calm:
        return calm;
    case Feel::Lively:
        return lively;
    case Feel::Minor:
        return minor;
    case Feel::Waltz:
        return waltz;
    case Feel::Fast:
        return fast;
    case Feel::Carol:
        return carol;
    case Feel::Battle:
        return battle;
    }
    return calm;
}

// Xorshift on 32 bits of state. It uses only integer operations of fixed width, so a seed gives
// the same sequence on every platform, which the standard library's distributions do not promise.
struct Rng {
    uint32_t state;
    // A state of 0 would stay 0 through every shift and exclusive or, and each draw would return
    // 0, so seed 0 is replaced by 1.
    explicit Rng(uint32_t seed) : state(seed ? seed : 1) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Gives 0 to n - 1. When n is 0 or less the result is 0 and nothing is drawn, so the sequence
    // does not advance.
    int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }
    // The vector must hold at least one item, because index 0 is read even when it is empty. The
    // result refers into the vector, which has to outlive it.
    template <class T> const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }
};

// Semitones above the tonic of a scale step (steps below 0 go down octaves).
int semitones(int step, bool minor) {
    static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
    static const int natural[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down, not toward zero, so that degree stays within 0 to 6 for the lookup. Step -1
    // gives octave -(7 / 7) = -1 and degree 6, so in major -12 + 11 = -1, one semitone below the
    // tonic. Step -7 gives octave -1, degree 0 and -12.
    int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
    int degree = step - octave * 7;
    return octave * 12 + (minor ? natural : major)[degree];
}

// Makes scale steps from 0 out of the digits 1 to 7 and skips all other characters: "1 6 4 5"
// becomes 0, 5, 3, 4. A progression needs at least one digit, since compose takes a remainder by
// the size of this list.
std::vector<int> degrees(const char* progression) {
    std::vector<int> out;
    for (const char* p = progression; *p; ++p)
        if (*p >= '1' && *p <= '7')
            out.push_back(*p - '1');
    return out;
}

} // namespace

// The stem also seeds the tune, so renaming a line can change its music as well as its file name.
// A null midName makes compose read bars and tempo, which must then both be above zero; otherwise
// it reads seconds and ignores those two.
const std::vector<TuneLine>& tuneLines() {
    static const std::vector<TuneLine> lines = {
        // Background tunes, looped: calm in the menu and the tanks, faster in minor for battles.
        {"menu", nullptr, Feel::Calm, 0, 16, 80},
        {"tank1", nullptr, Feel::Calm, 0, 16, 92},
        {"tank2", nullptr, Feel::Lively, 0, 16, 104},
        {"tank3", nullptr, Feel::Minor, 0, 16, 84},
        {"tank4", nullptr, Feel::Carol, 0, 16, 88},
        {"bonusRound", nullptr, Feel::Lively, 0, 16, 132},
        {"battle1", nullptr, Feel::Battle, 0, 16, 150},
        {"battle2", nullptr, Feel::Battle, 0, 16, 160},
        // The MIDI tunes the sandbox's musical fish play, at their fixed lengths in seconds.
        {"OSusanna", "OSusanna.txt.mid", Feel::Lively, 11},
        {"appassionata1_short", "appassionata1_short.txt.mid", Feel::Minor, 13},
        {"appassionata3_short", "appassionata3_short.txt.mid", Feel::Minor, 11},
        {"auldlangsyne", "auldlangsyne.txt.mid", Feel::Carol, 15},
        {"bachfugue_short", "bachfugue_short.txt.mid", Feel::Minor, 16},
        {"bachtocatta_long", "bachtocatta_long.txt.mid", Feel::Minor, 58},
        {"bachtocatta_short", "bachtocatta_short.txt.mid", Feel::Minor, 8},
        {"bumblebee_long", "bumblebee_long.txt.mid", Feel::Fast, 34},
        {"bumblebee_short", "bumblebee_short.txt.mid", Feel::Fast, 16},
        {"camptownraces", "camptownraces.txt.mid", Feel::Lively, 10},
        {"chopinpolynaise_long", "chopinpolynaise_long.txt.mid", Feel::Waltz, 48},
        {"chopinpolynaise_short", "chopinpolynaise_short.txt.mid", Feel::Waltz, 11},
        {"deckthehalls", "deckthehalls.txt.mid", Feel::Carol, 12},
        {"emperor_short", "emperor_short.txt.mid", Feel::Lively, 19},
        {"entertainer_long", "entertainer_long.txt.mid", Feel::Lively, 31},
        {"entertainer_short", "entertainer_short.txt.mid", Feel::Lively, 17},
        {"fifthsymph_long", "fifthsymph_long.txt.mid", Feel::Minor, 36},
        {"fifthsymph_short", "fifthsymph_short.txt.mid", Feel::Minor, 12},
        {"furelise", "furelise.txt.mid", Feel::Minor, 15},
        {"godrestyou", "godrestyou.txt.mid", Feel::Minor, 18},
        {"greensleeves", "greensleeves.txt.mid", Feel::Minor, 13},
        {"greigmorning_short", "greigmorning_short.txt.mid", Feel::Calm, 12},
        {"hammerklavier1_short", "hammerklavier1_short.txt.mid", Feel::Lively, 15},
        {"harktheherald", "harktheherald.txt.mid", Feel::Carol, 19},
        {"hungarian2_short", "hungarian2_short.txt.mid", Feel::Fast, 16},
        {"jinglebells", "jinglebells.txt.mid", Feel::Carol, 18},
        {"joytotheworld", "joytotheworld.txt.mid", Feel::Carol, 11},
        {"mapleleaf_long", "mapleleaf_long.txt.mid", Feel::Lively, 41},
        {"mapleleaf_short", "mapleleaf_short.txt.mid", Feel::Lively, 14},
        {"minutewaltz_long", "minutewaltz_long.txt.mid", Feel::Waltz, 64},
        {"minutewaltz_short", "minutewaltz_short.txt.mid", Feel::Waltz, 16},
        {"moonlight1_short", "moonlight1_short.txt.mid", Feel::Calm, 20},
        {"moonlight3_long", "moonlight3_long.txt.mid", Feel::Fast, 48},
        {"moonlight3_short", "moonlight3_short.txt.mid", Feel::Fast, 16},
        {"ochristmastree", "ochristmastree.txt.mid", Feel::Carol, 10},
        {"odetojoy", "odetojoy.txt.mid", Feel::Lively, 12},
        {"olittletown", "olittletown.txt.mid", Feel::Carol, 15},
        {"pathetique2_short", "pathetique2_short.txt.mid", Feel::Calm, 19},
        {"pathetique3_short", "pathetique3_short.txt.mid", Feel::Minor, 14},
        {"rageoverpenny_long", "rageoverpenny_long.txt.mid", Feel::Fast, 41},
        {"rageoverpenny_short", "rageoverpenny_short.txt.mid", Feel::Fast, 13},
        {"ridevalkery", "ridevalkery.txt.mid", Feel::Fast, 20},
        {"saberdance_short", "saberdance_short.txt.mid", Feel::Fast, 18},
        {"sugarplum", "sugarplum.txt.mid", Feel::Carol, 23},
        {"thefirstnoel", "thefirstnoel.txt.mid", Feel::Carol, 17},
        {"turkishmarch_long", "turkishmarch_long.txt.mid", Feel::Fast, 48},
        {"turkishmarch_short", "turkishmarch_short.txt.mid", Feel::Fast, 21},
        {"waldstein1_short", "waldstein1_short.txt.mid", Feel::Lively, 15},
        {"waldstein3_long", "waldstein3_long.txt.mid", Feel::Fast, 53},
        {"waldstein3_short", "waldstein3_short.txt.mid", Feel::Fast, 17},
        {"wethreekings", "wethreekings.txt.mid", Feel::Waltz, 13},
        {"wewishyou", "wewishyou.txt.mid", Feel::Waltz, 15},
        {"williamtell_short", "williamtell_short.txt.mid", Feel::Fast, 9},
    };
    return lines;
}

Score compose(const TuneLine& tune) {
    const Style& style = styleOf(tune.feel);
    Rng rng(seedOf(tune.stem));
    Score score;
    score.loop = tune.midName == nullptr;
    int bars = tune.bars;
    // OSusanna: 11 s at 116 beats a minute is 21.3 beats, or 5.3 bars of four, which rounds to 5
    // bars. The minimum of 2 leaves at least one bar before the closing one.
    if (!score.loop) // whole bars near the style's tempo
        bars = std::max(2, int(std::lround(tune.seconds * style.tempo / 60.0 / style.beatsPerBar)));
    score.beats = bars * style.beatsPerBar;
    // Whole bars rarely fill a fixed length at the style's tempo, so the tempo gives way:
    // OSusanna's 20 beats in 11 s make 0.55 s a beat, about 109 a minute. A loop keeps its tempo
    // and the length follows: menu has 64 beats at 80 a minute, 48 s.
    score.seconds = score.loop ? score.beats * 60.0 / tune.tempo : tune.seconds;

    // Declarators are evaluated from left to right, so the lead is always drawn before the
    // accompaniment.
    int lead = rng.pick(style.leads), comp = rng.pick(style.accompaniments);
    score.programs = {{kLead, lead}, {kAccompaniment, comp}};
    if (style.bass >= 0)
        score.programs.push_back({kBass, style.bass});
    if (style.pad >= 0)
        score.programs.push_back({kPad, style.pad});
    int tonic = 57 + rng.below(8); // A3 to E4
    std::vector<int> progression = degrees(rng.pick(style.progressions));
    const int bpb = style.beatsPerBar;

    int step = 7 + rng.below(3); // the melody's scale step from the tonic: it starts an octave up
    std::vector<int> motif = rng.pick(style.rhythms);
    // Every voice adds its notes through here. Keys outside the MIDI range are dropped, not moved,
    // and velocity stays at 1 or more because MIDI reads a note-on with velocity 0 as a note-off.
    auto add = [&](double beat, double length, int channel, int key, int velocity) {
        if (key >= 0 && key <= 127 && length > 0)
            score.notes.push_back({beat, length, channel, key, std::clamp(velocity, 1, 127)});
    };
    for (int bar = 0; bar < bars; ++bar) {
        // The progression starts again when it runs out, so its four chords line up with the
        // phrases of four bars.
        int chord = progression[size_t(bar) % progression.size()];
        bool last = bar == bars - 1;
        if (last && !score.loop)
            chord = 0;
        if (last && score.loop)
            chord = 4; // the dominant leads back to the first bar
        double start = bar * bpb;
        // The first two bars of a phrase share this rhythm, the third draws its own and the fourth
        // holds a long note, which gives a statement, a repeat, a change and a rest.
        if (bar % 4 == 0)
            motif = rng.pick(style.rhythms);

        // Melody: chord tones on strong beats, steps between; each phrase's fourth bar holds.
        std::vector<int> rhythm = bar % 4 == 3 ? std::vector<int>{bpb * 2 - 2, 2} : motif;
        if (bar % 4 == 2)
            rhythm = rng.pick(style.rhythms);
        if (last && !score.loop)
            rhythm = {bpb * 2};
        double at = 0;
        for (size_t n = 0; n < rhythm.size(); ++n) {
            double length = rhythm[n] / 2.0;
            // Strong notes start on beat 0 or 2, or last two beats or more. Eighths of 3, 1, 2, 2
            // start at 0, 1.5, 2 and 3, so they run strong, weak, strong, weak. Half beats are
            // exact in a double, which makes the comparison with 0.0 reliable.
            bool strong = std::fmod(at, 2.0) == 0.0 || rhythm[n] >= 4;
            if (last && !score.loop) {
                // Step 7 is the tonic an octave up, so the tune closes on its key note wherever
                // the melody was.
                step = 7;
            } else if (strong) {
                // The chord tone nearest to where the melody is.
                int best = step, bestDistance = 99;
                for (int octave = 0; octave <= 2; ++octave)
                    for (int k = 0; k < 3; ++k) {
                        // The root, third and fifth lie two scale steps apart. Chord 0 gives 0, 2,
                        // 4, then 7, 9, 11, then 14, 16, 18.
                        int candidate = chord + 2 * k + 7 * octave;
                        // The random 0 or 1 varies the choice between neighbours equally far away:
                        // from step 8 on chord 0, both 7 and 9 are one step off. It is drawn for
                        // all nine candidates, even those out of range, so each of these notes
                        // uses the same number of draws.
                        int d = std::abs(candidate - step) + rng.below(2);
                        // Steps 4 to 15 keep the melody between 7 and 26 semitones above the
                        // tonic. Each chord has a tone in that range, so best is always replaced,
                        // and on equal distances the lower candidate wins because it comes first.
                        if (candidate >= 4 && candidate <= 15 && d < bestDistance)
                            best = candidate, bestDistance = d;
                    }
                step = best;
            } else {
                static const int moves[] = {-2, -1, -1, 1, 1, 2};
                // Single steps come up four times in six and leaps of two twice, with rises and
                // falls equally likely. The clamp holds the same range as the strong notes.
                step = std::clamp(step + moves[rng.below(6)], 4, 15);
            }
            int velocity = (strong ? 92 : 78) + rng.below(8);
            // Sounding for less than the written length leaves a gap, so a repeated key ends
            // before it is struck again.
            add(start + at, length * (last && !score.loop ? 0.8 : 0.92), kLead,
                tonic + semitones(step, style.minor), velocity);
            at += length;
        }

        // Accompaniment an octave below the melody; a tune that plays once ends on one held chord.
        int base = tonic + semitones(chord, style.minor);
        // Steps past 6 carry into the next octave, so the chord keeps rising: on the dominant in
        // major, steps 4, 6 and 8 give 7, 11 and 14 semitones.
        int third = tonic + semitones(chord + 2, style.minor),
            fifth = tonic + semitones(chord + 4, style.minor);
        Style::Comp comp = style.comp;
        if (last && !score.loop) {
            for (int key : {base, third, fifth})
                add(start, bpb * 0.8, kAccompaniment, key, 50);
        } else if (comp == Style::Comp::Arpeggio) {
            // The fifth returns after one beat, so notes of 0.9 beat ring over their neighbours
            // without overlapping the same key.
            const int pattern[] = {base, fifth, third + 12, fifth};
            for (int e = 0; e < bpb * 2; ++e)
                add(start + e / 2.0, 0.9, kAccompaniment, pattern[e % 4], 52 + (e % 4 == 0 ? 8 : 0));
        } else if (comp == Style::Comp::Chords) {
            // Odd beats play the same chord an octave higher.
            for (int b = 0; b < bpb; ++b)
                for (int key : {base, third, fifth})
                    add(start + b, 0.45, kAccompaniment, key + (b % 2 ? 12 : 0), 50);
        } else if (comp == Style::Comp::OomPahPah) {
            // Starts at beat 1 because the bass has the first beat to itself.
            for (int b = 1; b < bpb; ++b)
                for (int key : {third, fifth})
                    add(start + b, 0.4, kAccompaniment, key, 48);
        } else {
            // Root and fifth alternate in eighths, with an accent every two beats.
            for (int e = 0; e < bpb * 2; ++e)
                add(start + e / 2.0, 0.4, kAccompaniment, e % 2 ? fifth : base, 60 + (e % 4 == 0 ? 10 : 0));
        }
        if (style.pad >= 0)
            for (int key : {base, third, fifth})
                add(start, (last && !score.loop ? 0.8 * bpb : bpb - 0.1), kPad, key, 38);
        if (style.bass >= 0) {
            // The root drops one octave, or two if it would still be at 52 or above, which keeps
            // it within 40 to 51: 57 goes to 45, and 64 goes to 52 and then 40. In four time it
            // stops at 1.8 beats, before the second bass note at beat 2.
            add(start,
                last && !score.loop ? 0.8 * bpb
                : bpb > 3           ? 1.8
                                    : 0.9,
                kBass, base - 12 - (base - 12 >= 52 ? 12 : 0), 78);
            if (bpb == 4 && !(last && !score.loop))
                add(start + 2, 1.8, kBass, fifth - 24 + (fifth - 24 < 28 ? 12 : 0), 70);
        }
        // Closed hi-hat on every eighth, bass drum on beats 0 and 2, snare on 1 and 3, by the
        // General MIDI percussion keys.
        if (style.drums && !(last && !score.loop))
            for (int e = 0; e < bpb * 2; ++e) {
                add(start + e / 2.0, 0.25, kDrums, 42, 40);
                if (e % 4 == 0)
                    add(start + e / 2.0, 0.25, kDrums, 36, 80);
                if (e % 4 == 2)
                    add(start + e / 2.0, 0.25, kDrums, 38, 64);
            }
    }
    // Notes were added voice by voice, so their beats jump back within each bar. The stable sort
    // keeps notes on the same beat in the order they were added, so the result does not depend on
    // the library's sorting method.
    std::stable_sort(score.notes.begin(), score.notes.end(),
                     [](const Note& a, const Note& b) { return a.beat < b.beat; });
    return score;
}

} // namespace soundgen
