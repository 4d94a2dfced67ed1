#pragma once
// Our container for atlas textures, "<name>.pvr.ccz". Layout, all integers 32-bit little-endian:
//
//   offset  size  field
//        0     4  magic "AQTX"
//        4     4  version (1)
//        8     4  width in pixels (1..8192)
//       12     4  height in pixels (1..8192)
//       16     4  payload length in bytes (the rest of the file)
//       20     4  key check: a hash of the 128-bit key, so that a wrong key is told apart from damage
//       24     4  CRC-32 of the payload as stored, so that damage is found before decoding
//       28     n  payload: the RGBA8 pixels (rows from the top) compressed as a raw deflate stream
//                 (zlib, no wrapper), then XORed with a keystream from the key (xorshift128 seeded
//                 with the four key parts)
//
// The key is four 32-bit parts; the same parts encode and decode.

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

using TextureKey = std::array<uint32_t, 4>;

struct DecodedTexture {
    bool ok = false;
    std::string error; // why decoding failed: "truncated", "not a texture container", "wrong key", ...
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 4 bytes when ok
};

class TextureContainer {
  public:
    static constexpr uint32_t kVersion = 1;
    static constexpr size_t kHeaderSize = 28;
    static constexpr int kMaxSide = 8192;

    // The container bytes for `rgba` (width * height * 4 bytes). Empty when the size is out of range.
    static std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba,
                                       const TextureKey& key, int compressionLevel = 6);
    static DecodedTexture decode(const std::vector<uint8_t>& bytes, const TextureKey& key);
    // Every check decode makes short of inflating (header, key, payload checksum): ok with the size
    // and no pixels, or the error decode would give.
    static DecodedTexture inspect(const std::vector<uint8_t>& bytes, const TextureKey& key);
    static DecodedTexture inspect(const uint8_t* bytes, size_t size, const TextureKey& key);
    // Inflates container bytes that inspect accepted into `out` (width * height * 4 bytes), a slice at
    // a time; false with the reason when the payload does not inflate to exactly that, or when
    // `cancelled` (checked between slices) turns true.
    static bool inflatePixels(const std::vector<uint8_t>& bytes, const TextureKey& key, uint8_t* out,
                              size_t size, std::string& error, const std::atomic<bool>* cancelled = nullptr);

    static uint32_t keyCheck(const TextureKey& key);
    static uint32_t crc32(const uint8_t* data, size_t size);
};

} // namespace engine
