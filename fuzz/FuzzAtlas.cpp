// The atlas: the first byte says what the rest is. Even: a texture container, decoded with the key it
// was made with. Odd: a frame list, loaded with a small valid texture beside it.

#include "FuzzSupport.h"

#include "engine/base/Ref.h"
#include "engine/platform/TextureContainer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <string>
#include <vector>

namespace {

constexpr engine::TextureKey kKey = {0x12345678u, 0x9abcdef0u, 0x0fedcba9u, 0x87654321u};

void setUp(const std::string& root) {
    std::vector<uint8_t> pixels(16 * 8 * 4, 0x80);
    std::vector<uint8_t> texture = engine::TextureContainer::encode(16, 8, pixels, kKey);
    fuzzsupport::writeFile(root + "/atlas.pvr.ccz", texture.data(), texture.size());
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    for (int i = 0; i < 4; ++i)
        cache.setTextureKeyPart(i, kKey[size_t(i)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string root = [] {
        fuzzsupport::quietLog();
        std::string r = fuzzsupport::scratchRoot();
        setUp(r);
        return r;
    }();
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        engine::DecodedTexture t =
            engine::TextureContainer::decode(std::vector<uint8_t>(data + 1, data + size), kKey);
        if (t.ok && t.pixels.size() != size_t(t.width) * size_t(t.height) * 4)
            __builtin_trap();
        return 0;
    }
    fuzzsupport::writeFile(root + "/atlas.plist", data + 1, size - 1);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::instance();
    cache.addSpriteFramesWithFile("atlas.plist", "atlas.pvr.ccz");
    cache.removeAll();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::instance().clear();
    return 0;
}
