#pragma once
// The tunes: one table line each (a feel, a length or a number of bars, a key), from which the composer
// writes a score of General MIDI notes, the same one every time. A looping tune ends on the chord that
// leads back to its first bar; a tune that plays once ends on a held tonic.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

enum class Feel { Calm, Lively, Minor, Waltz, Fast, Carol, Battle };

struct TuneLine {
    const char* stem;    // tunes/<stem>.ogg, or mid/<stem>.ogg beside mid/<midName>
    const char* midName; // the MIDI file's name, or null for a background tune
    Feel feel;
    double seconds; // exact length of a MIDI tune; 0 for a background tune (bars at tempo)
    int bars = 0;   // background tunes
    int tempo = 0;  // background tunes, beats a minute
};

struct Note {
    double beat = 0, length = 1;
    int channel = 0, key = 60, velocity = 80;
};

struct Score {
    int beats = 0;      // in all
    double seconds = 0; // exact length
    bool loop = false;
    // General MIDI programs by channel (channel 9, the drums, needs none).
    std::vector<std::pair<int, int>> programs;
    std::vector<Note> notes;
    double secondsPerBeat() const { return seconds / beats; }
};

const std::vector<TuneLine>& tuneLines();
Score compose(const TuneLine& tune);

} // namespace soundgen
