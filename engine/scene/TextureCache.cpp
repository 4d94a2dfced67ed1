/*
 * Turns image paths into shared textures. addImage() resolves the path, returns the stored texture
 * if there is one, and otherwise reads the file and either decodes it now or leaves decoding to a
 * pending texture, as Texture2D::pixelsOnFirstUse() says. Failures return null and are not stored,
 * so a later call tries the file again.
 */
#include "engine/scene/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/PngImage.h"

#include <memory>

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
    // Keyed by resolved path, so two names that resolve to the same file share one texture, which
    // keeps the name it was first asked by.
    if (it != textures_.end())
        return it->second.get();
    // Shared, because the maker below outlives this call and a std::function must be copyable;
    // copies then share one buffer.
    auto bytes = std::make_shared<std::vector<uint8_t>>(files.getDataFromFile(full));
    Texture2D* texture = nullptr;
    if (Texture2D::pixelsOnFirstUse()) {
        // Checked whole but for decoding, which waits until something reads the pixels.
        PngImage header = inspectPng(*bytes);
        // Refused here so that a bad header still gives null; a decoding failure found later shows
        // as placeholder squares instead.
        if (!header.ok) {
            log(LogLevel::Warning, "TextureCache", "cannot read image '" + full + "': " + header.error);
            return nullptr;
        }
        texture = Texture2D::createPending(
            header.width, header.height,
            [bytes](std::vector<uint8_t>& rgba, std::string& why, const std::atomic<bool>&) {
                PngImage image = decodePng(*bytes);
                rgba = std::move(image.pixels);
                why = image.error;
                return image.ok;
            },
            path);
    } else {
        PngImage image = decodePng(*bytes);
        if (!image.ok) {
            log(LogLevel::Warning, "TextureCache", "cannot read image '" + full + "': " + image.error);
            return nullptr;
        }
        texture = Texture2D::createWithPixels(image.width, image.height, std::move(image.pixels), path);
    }
    // The map's reference keeps the texture alive after the autorelease pool lets go of its own.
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
                // Four bytes a pixel, row by row: x = 9, y = 1 starts at (32 + 9) * 4 = 164.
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

// The placeholder is kept, so pointers to it from getPlaceholder() stay good.
void TextureCache::removeAll() {
    textures_.clear();
}

} // namespace engine
