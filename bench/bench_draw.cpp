// Drawing cost on SDL's software renderer: the same N sprites (upright, at fractional positions, some
// faded, some tinted) drawn through the scene graph and SdlRenderer, and as raw SDL copies with the
// same colour and alpha modulation on the same renderer. Each is timed per frame and the fastest frame
// of each kept, so the ratio holds on a busy machine; "ratio" is scene graph over raw copies.

#include "engine/backend/headless/TestHarness.h"
#include "engine/backend/sdl/SoftwareCanvas.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace engine;

namespace {

constexpr int kSide = 32;

struct Placed {
    float x, y;
    uint8_t opacity;
    Color3B tint;
};

std::vector<uint8_t> spritePixels() {
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* p = &rgba[size_t(y * kSide + x) * 4];
            p[0] = uint8_t(x * 8), p[1] = uint8_t(y * 8), p[2] = 128;
            p[3] = (x + y) % 5 == 0 ? 0 : 255;
        }
    return rgba;
}

double secondsOf(const std::function<void()>& frame) {
    auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SceneGraphAgainstRawCopies(benchmark::State& state) {
    const int count = int(state.range(0));
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    const Size design{800, 450};
    SoftwareCanvas canvas(design);
    if (!canvas.isValid()) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::vector<uint8_t> pixels = spritePixels();
    Texture2D* texture = Texture2D::createWithPixels(kSide, kSide, pixels);
    std::vector<Placed> placed;
    for (int i = 0; i < count; ++i) {
        Placed p{float((i * 37) % 760) + 0.25f * float(i % 4), float((i * 53) % 410) + 0.5f * float(i % 2),
                 uint8_t(i % 3 == 0 ? 160 : 255),
                 i % 4 == 0 ? Color3B{255, 200, 120} : Color3B{255, 255, 255}};
        placed.push_back(p);
        Sprite* s = Sprite::createWithTexture(texture);
        s->setAnchorPoint({0, 0});
        s->setPosition(p.x, p.y);
        s->setOpacity(p.opacity);
        s->setColor(p.tint);
        scene->addChild(s);
    }

    SDL_Renderer* sdl = canvas.renderer().sdl();
    SDL_Texture* raw = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(raw, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(raw, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(raw, SDL_ScaleModeLinear);
    auto rawFrame = [&] {
        canvas.renderer().beginFrame();
        const SDL_Rect source{0, 0, kSide, kSide};
        for (const Placed& p : placed) {
            SDL_SetTextureColorMod(raw, p.tint.r, p.tint.g, p.tint.b);
            SDL_SetTextureAlphaMod(raw, p.opacity);
            // Design y points up; the target's y points down.
            SDL_FRect target{p.x, design.height - p.y - kSide, kSide, kSide};
            SDL_RenderCopyF(sdl, raw, &source, &target);
        }
        SDL_RenderPresent(sdl);
    };
    auto sceneFrame = [&] { canvas.drawFrame(scene); };
    sceneFrame();
    rawFrame();

    double bestScene = 1e9, bestRaw = 1e9;
    for (auto _ : state) {
        double s = secondsOf(sceneFrame);
        double r = secondsOf(rawFrame);
        bestScene = std::min(bestScene, s);
        bestRaw = std::min(bestRaw, r);
        state.SetIterationTime(s);
    }
    SDL_DestroyTexture(raw);
    state.counters["scene_us"] = bestScene * 1e6;
    state.counters["raw_us"] = bestRaw * 1e6;
    state.counters["ratio"] = bestScene / bestRaw;
}
BENCHMARK(BM_SceneGraphAgainstRawCopies)
    ->Arg(200)
    ->Arg(2000)
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
