// One frame of a busy scene: sprites each running a repeat-forever sequence (move, delay, fade) plus
// named timers, on the headless back end (drawing visit included).

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/backend/headless/TestHarness.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

// Builds the whole scene before the timed loop, so an iteration costs one stepped frame and
// nothing of the set-up.
static void BM_Frame(benchmark::State& state) {
    TestHarness h;
    Scene* scene = h.runEmptyScene();
    auto* tex = Texture2D::createWithPixels(4, 4, std::vector<uint8_t>(64, 255));
    auto* frame = SpriteFrame::createWithTexture(tex, {0, 0, 4, 4});
    const int sprites = int(state.range(0));
    for (int i = 0; i < sprites; ++i) {
        auto* s = Sprite::createWithSpriteFrame(frame);
        s->setPosition(float(i % 800), float(i % 450));
        scene->addChild(s, i % 7);
        // Ten different durations, 0.5 to 1.4, keep the sprites' sequences from changing step
        // together. The second move undoes the first and the last fade restores 255, so the scene
        // does not drift however long the run.
        float d = 0.5f + float(i % 10) * 0.1f;
        s->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(d, {10, 5}), DelayTime::create(0.2f), FadeTo::create(0.3f, 120),
                              MoveBy::create(d, {-10, -5}), FadeTo::create(0.3f, 255)})));
    }
    long fired = 0;
    for (int i = 0; i < 500; ++i) {
        auto* holder = Node::create();
        scene->addChild(holder);
        // Twenty intervals, 0.05 to 1.0, are shared by 25 timers each. The callback refers to the
        // local counter, which must outlive the frames stepped below.
        holder->schedule([&fired](float) { ++fired; }, 0.05f * float(1 + i % 20),
                         "timer" + std::to_string(i));
    }
    // Work done only in the first frames stays out of the timing.
    h.stepFrames(2);
    for (auto _ : state)
        h.stepFrames(1);
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * sprites);
}
BENCHMARK(BM_Frame)->Arg(2000)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
