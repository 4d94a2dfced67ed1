#pragma once
// PNG reading and writing (RGBA8, rows from the top) on libpng's simplified interface.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    bool ok = false;
    std::string error;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// Any PNG (palette, grey, 16-bit...) read as RGBA8. Fails cleanly on other data.
PngImage decodePng(const std::vector<uint8_t>& bytes);
// Every check short of decoding: the signature, a sound header, each chunk's checksum, image data and
// the end chunk. On success ok with the size and no pixels; else the reason.
PngImage inspectPng(const std::vector<uint8_t>& bytes);
// Empty when the size does not match the pixels.
std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);

} // namespace engine
