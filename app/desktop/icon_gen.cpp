// icon_gen: draws the program's desktop icon, a fish in a round tank of water, as a PNG.
//
//   icon_gen OUT.png SIZE

#include "engine/platform/PngImage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Channels run from 0 to 1 and the colour is not multiplied by alpha, so code that blends or
// averages these values must weight each colour by its alpha first.
struct Rgba {
    float r, g, b, a;
};

// Puts one layer on another: the lower one counts only for the share the upper leaves open. Red
// 1.0 at alpha 0.3 over opaque red 0.2 gives 0.3 + 0.2 * 0.7 = 0.44, alpha 1.
Rgba over(Rgba top, Rgba below) {
    float a = top.a + below.a * (1 - top.a);
    // Two fully transparent layers would otherwise divide by zero in mix.
    if (a <= 0)
        return {0, 0, 0, 0};
    auto mix = [&](float t, float b) { return (t * top.a + b * below.a * (1 - top.a)) / a; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), a};
}

// The colour of one point, in a square of side 1 (y down).
Rgba shade(float x, float y) {
    Rgba c{0, 0, 0, 0};
    float dx = x - 0.5f, dy = y - 0.5f;
    float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.47f)
        return c;
    if (r > 0.44f)
        return {0.85f, 0.93f, 1.0f, 1};                                               // the tank's rim
    c = {0.10f + 0.15f * (1 - y), 0.45f + 0.3f * (1 - y), 0.75f + 0.2f * (1 - y), 1}; // water
    // Bubbles rising on the left.
    const float bubbles[][3] = {{0.24f, 0.30f, 0.035f}, {0.30f, 0.20f, 0.025f}, {0.22f, 0.13f, 0.018f}};
    for (const auto& b : bubbles) {
        float d = std::hypot(x - b[0], y - b[1]);
        // The outer 40% of the radius is drawn denser as an outline: for radius 0.035 it starts at
        // 0.021 from the centre.
        if (d < b[2])
            c = over({1, 1, 1, d > b[2] * 0.6f ? 0.8f : 0.3f}, c);
    }
    // The fish: an oval body, a tail behind it, an eye.
    float bx = (x - 0.55f) / 0.22f, by = (y - 0.55f) / 0.14f;
    bool body = bx * bx + by * by < 1;
    float tx = x - 0.30f, ty = y - 0.55f;
    // A triangle with its tip at x = 0.34, just inside the body's left end at 0.33, so the two
    // shapes join.
    bool tail = tx < 0.04f && tx > -0.14f && std::fabs(ty) < (0.04f - tx) * 0.9f;
    if (body || tail)
        c = over({1.0f, 0.55f + 0.2f * (0.55f - y), 0.10f, 1}, c);
    if (std::hypot(x - 0.68f, y - 0.51f) < 0.035f)
        c = over({1, 1, 1, 1}, c);
    if (std::hypot(x - 0.69f, y - 0.51f) < 0.018f)
        c = over({0.05f, 0.05f, 0.1f, 1}, c);
    return c;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: icon_gen OUT.png SIZE\n");
        return 2;
    }
    // Text that is not a number gives 0, which the range check then rejects.
    int size = std::atoi(argv[2]);
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "icon_gen: SIZE must be 16 to 1024\n");
        return 2;
    }
    constexpr int kSamples = 4; // per side, per pixel
    std::vector<uint8_t> rgba(size_t(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    Rgba c =
                        shade((px + (sx + 0.5f) / kSamples) / size, (py + (sy + 0.5f) / kSamples) / size);
                    // Weighting by alpha keeps the black of transparent points from darkening the
                    // rim. With 8 of 16 points on the rim, the pixel keeps the rim's colour and
                    // gets alpha 128.
                    sum[0] += c.r * c.a, sum[1] += c.g * c.a, sum[2] += c.b * c.a, sum[3] += c.a;
                }
            uint8_t* out = &rgba[(size_t(py) * size + px) * 4];
            float a = sum[3];
            for (int k = 0; k < 3; ++k)
                out[k] = uint8_t(a > 0 ? std::lround(255 * sum[k] / a) : 0);
            out[3] = uint8_t(std::lround(255 * a / (kSamples * kSamples)));
        }
    std::vector<uint8_t> png = engine::encodePng(size, size, rgba);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (png.empty() || !file) {
        std::fprintf(stderr, "icon_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
