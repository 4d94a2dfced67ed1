// Image loading: PNG data (the data pack's ".jpg" images are PNG too) through the image library.

#include "engine/platform/PngImage.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::PngImage image = engine::decodePng(std::vector<uint8_t>(data, data + size));
    if (image.ok && image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        __builtin_trap();
    return 0;
}
