// Start-up cost of the data pack: the fifteen atlases read into the frame cache, then every frame of
// the animation list (colour variants of the first guppy animation included) looked up by name; with
// the argument 1 also until every atlas has inflated.
// AQ_BENCH_DATAPACK_ROOT=DIR measures another generated pack (DIR holds res/).

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {

void setUpFiles() {
    FileUtils& files = FileUtils::instance();
    files.reset();
    if (const char* root = std::getenv("AQ_BENCH_DATAPACK_ROOT"))
        files.setRoots({root, FileUtils::defaultDataPack()});
    files.addSearchPath("res");
    ValueMap config = files.getValueMapFromFile("config/GameConfig.plist");
    const ValueVector& key = config["AtlasKey"].asVector();
    for (size_t i = 0; i < key.size() && i < 4; ++i)
        SpriteFrameCache::instance().setTextureKeyPart(int(i), uint32_t(key[i].asInt64()));
}

void BM_LoadAtlasesAndAnimationList(benchmark::State& state) {
    setUpFiles();
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    size_t frames = 0, missing = 0;
    for (auto _ : state) {
        cache.removeAll();
        TextureCache::instance().removeAll();
        AutoreleasePool::instance().clear();
        for (int n = 1; n <= 15; ++n)
            cache.addSpriteFramesWithAtlas("Texture/images" + std::to_string(n));
        ValueVector animations =
            FileUtils::instance().getValueVectorFromFile("config/SpriteFramesConfig.plist");
        frames = missing = 0;
        std::set<const Texture2D*> textures;
        for (const Value& a : animations) {
            std::string name = a["filename"].asString();
            for (int k = 1; k <= a["count"].asInt(); ++k) {
                SpriteFrame* f = cache.getSpriteFrameByName(name + "-" + std::to_string(k) + ".png");
                ++frames;
                missing += f ? 0 : 1;
                if (f)
                    textures.insert(f->getTexture());
                benchmark::DoNotOptimize(f);
            }
        }
        // The atlases inflate on threads of their own; with the argument 1 the time runs until every
        // listed frame's pixels are there.
        if (state.range(0) == 1)
            for (const Texture2D* t : textures)
                benchmark::DoNotOptimize(t->getPixels().data());
        AutoreleasePool::instance().clear();
    }
    state.counters["frames_cached"] = double(cache.size());
    state.counters["list_frames"] = double(frames);
    state.counters["missing"] = double(missing);
}
BENCHMARK(BM_LoadAtlasesAndAnimationList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// The fifteen atlases read together, as the program's start-up reads them: with the argument 0 their
// pixels inflate at once on threads (a window; the time ends before they are done), with 1 on first
// use (headless; none is asked for).
void BM_LoadAtlasesTogether(benchmark::State& state) {
    setUpFiles();
    Texture2D::setPixelsOnFirstUse(state.range(0) == 1);
    SpriteFrameCache& cache = SpriteFrameCache::instance();
    std::vector<std::string> names;
    for (int n = 1; n <= 15; ++n)
        names.push_back("Texture/images" + std::to_string(n));
    int loaded = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.removeAll();
        TextureCache::instance().removeAll();
        AutoreleasePool::instance().clear();
        state.ResumeTiming();
        loaded = cache.addSpriteFramesWithAtlases(names);
    }
    state.counters["frames_cached"] = double(cache.size());
    cache.removeAll();
    AutoreleasePool::instance().clear();
    Texture2D::setPixelsOnFirstUse(false);
    state.counters["atlases"] = double(loaded);
}
BENCHMARK(BM_LoadAtlasesTogether)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
