#pragma once
// Standard MIDI files (format 0, one track, 480 ticks a beat) written from a score: the tempo that
// makes the score last its exact length, the programs, the notes, and the track's end at that length.

#include "Composer.h"

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kTicksPerBeat = 480;

std::vector<uint8_t> writeMidi(const Score& score);

} // namespace soundgen
