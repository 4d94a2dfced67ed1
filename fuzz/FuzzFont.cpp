// The bitmap font reader, and measuring a line with what it read.

#include "FuzzSupport.h"

#include "engine/base/Ref.h"
#include "engine/scene/Font.h"
#include "engine/scene/TextureCache.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = (fuzzsupport::quietLog(), fuzzsupport::scratchRoot(), true);
    (void)once;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::BMFont* raw = new engine::BMFont();
    engine::RefPtr<engine::BMFont> font(raw);
    // The RefPtr took its own reference, so dropping the one from `new` leaves it the sole owner.
    raw->release();
    if (font->init("Font/fuzz.fnt", text)) {
        (void)font->measureLine("Az 09\xe4\xb8\xad");
        // Starts at -1 and runs to 65, so a negative page and pages beyond a short list are asked
        // for too.
        for (int page = -1; page < 66; ++page)
            (void)font->getPage(page);
    }
    // Released before the cache and pool are emptied, so no texture carries over to the next
    // input.
    font.reset();
    engine::TextureCache::instance().removeAll();
    engine::AutoreleasePool::instance().clear();
    return 0;
}
