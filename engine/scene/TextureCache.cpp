#include "engine/scene/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PngImage.h"

namespace engine {

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    FileUtils& files = FileUtils::instance();
    std::string full = files.fullPathForImage(path);
    if (full.empty()) {
        log(LogLevel::Warning, "TextureCache", "image not found: '" + path + "'");
        return nullptr;
    }
    auto it = textures_.find(full);
    if (it != textures_.end())
        return it->second.get();
    PngImage image = decodePng(files.getDataFromFile(full));
    if (!image.ok) {
        log(LogLevel::Warning, "TextureCache", "cannot read image '" + full + "': " + image.error);
        return nullptr;
    }
    Texture2D* texture =
        Texture2D::createWithPixels(image.width, image.height, std::move(image.pixels), path);
    textures_[full] = texture;
    return texture;
}

Texture2D* TextureCache::getPlaceholder() {
    if (!placeholder_) {
        // Magenta and black squares of 8 pixels: plainly not art.
        constexpr int kSide = 32;
        std::vector<uint8_t> rgba(kSide * kSide * 4);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
                uint8_t* p = &rgba[size_t(y * kSide + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        placeholder_ = Texture2D::createWithPixels(kSide, kSide, std::move(rgba), "<placeholder>");
    }
    return placeholder_.get();
}

void TextureCache::removeAll() {
    textures_.clear();
}

} // namespace engine
