#pragma once
// Scores played through a General MIDI soundfont with FluidSynth, to stereo float samples of exactly
// the score's length (a looping score's rounded to whole blocks of 64 frames). A looping score is played
// twice and its second pass kept, so the tails of its last notes sound under its first bar and the loop has
// no seam; a score that plays once fades out over its last 50 ms.

#include "Composer.h"

#include <string>
#include <vector>

namespace soundgen {

constexpr int kTuneRate = 44100;

// Interleaved stereo, peak at most 0.8; false with the reason in `error` when the soundfont fails.
bool renderScore(const Score& score, const std::string& soundfont, std::vector<float>& stereo,
                 std::string& error);

} // namespace soundgen
