#pragma once
// Ogg Vorbis files from float samples (interleaved, -1 to 1). The same samples give the same bytes:
// the stream's serial number is the caller's and the encoder draws no random numbers.

#include <cstdint>
#include <vector>

namespace soundgen {

std::vector<uint8_t> encodeVorbis(const std::vector<float>& samples, int channels, int rate, float quality,
                                  uint32_t serial);

} // namespace soundgen
