/*
 * Measures and rasterises single lines of text through SDL_ttf, working in whole pixels inside and
 * in points at the public calls. A name passes through three caches on the way to a glyph: name to
 * path, path to file bytes, then path, pixel size and outline to an open font. Failures are cached
 * as well, so a missing or damaged font costs its search and its warning once. Measuring falls
 * back to the simple metrics when no font opens, while rasterising returns false. An outlined line
 * is composed from two renderings, the outline copied first and the text blended over it.
 */
#include "engine/backend/sdl/SdlFontBackend.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kTag = "Font";

// The rendered line as RGBA rows from the top; empty on failure.
std::vector<uint8_t> toRgba(SDL_Surface* surface, int& w, int& h) {
    std::vector<uint8_t> out;
    if (!surface)
        return out;
    // Takes ownership of the surface: it is freed whether or not the conversion works, so callers
    // can pass a render call's result straight in. On failure w and h keep their old values.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba)
        return out;
    w = rgba->w, h = rgba->h;
    out.resize(size_t(w) * h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may be wider than w * 4 bytes, while the result
    // is tightly packed.
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[size_t(y) * w * 4], static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                    size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

// Straight-alpha "over" of one pixel.
void over(uint8_t* dst, const uint8_t* src) {
    // White at alpha 128 over black at alpha 128 gives oa of about 0.752, so the colour becomes
    // 128 / 0.752 = 170 and the alpha 192.
    float sa = src[3] / 255.0f, da = dst[3] / 255.0f;
    float oa = sa + da * (1 - sa);
    // Both pixels are fully transparent; the division by oa below needs this case gone.
    if (oa <= 0) {
        std::memset(dst, 0, 4);
        return;
    }
    for (int k = 0; k < 3; ++k)
        dst[k] = uint8_t(std::lround((src[k] * sa + dst[k] * da * (1 - sa)) / oa));
    dst[3] = uint8_t(std::lround(oa * 255));
}

} // namespace

SdlFontBackend::SdlFontBackend(float scale) : scale_(scale > 0 ? scale : 1) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        log(LogLevel::Error, kTag, std::string("no TrueType text: ") + TTF_GetError());
        return;
    }
    ready_ = true;
}

SdlFontBackend::~SdlFontBackend() {
    // Fonts must close before TTF_Quit, and before files_ is destroyed, since they read from its
    // bytes. Null entries are remembered failures.
    for (auto& [key, font] : fonts_)
        if (font)
            TTF_CloseFont(font);
    if (ready_)
        TTF_Quit();
}

std::string SdlFontBackend::resolvedPath(const std::string& fontFile) {
    auto it = paths_.find(fontFile);
    if (it != paths_.end())
        return it->second;
    std::string path = FileUtils::instance().fullPathForFilename(fontFile);
    if (path.empty() && std::filesystem::exists(fontFile))
        path = fontFile;
    if (path.empty()) {
        if (fontFile.find('.') != std::string::npos)
            log(LogLevel::Warning, kTag, "font " + fontFile + " not found; a stand-in font draws its text");
        path = kStandInFont;
    }
    paths_[fontFile] = path;
    return path;
}

_TTF_Font* SdlFontBackend::openFile(const std::string& path, int pixelSize) {
    // Each size of a font is opened from one copy of its file in memory: the glyphs are then read
    // without a seek and a read call each.
    auto it = files_.find(path);
    // A failed read is stored as an empty entry, so the file is not read again for the next size.
    if (it == files_.end()) {
        std::vector<uint8_t> bytes;
        if (!FileUtils::readWholeFile(path, bytes))
            bytes.clear();
        it = files_.emplace(path, std::move(bytes)).first;
    }
    const std::vector<uint8_t>& bytes = it->second;
    if (bytes.empty() || bytes.size() > size_t(INT_MAX))
        return TTF_OpenFont(path.c_str(), pixelSize); // says why it cannot be opened
    // The 1 makes SDL_ttf close the stream along with the font, but the bytes stay owned by
    // files_. Its entries must not be changed or erased while a font is open.
    return TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, pixelSize);
}

_TTF_Font* SdlFontBackend::open(const std::string& path, int pixelSize, int outline) {
    auto key = std::make_tuple(path, pixelSize, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* font = openFile(path, pixelSize);
    if (!font && path != kStandInFont) {
        if (unopenable_.insert(path).second) // said once, not at every size and outline
            log(LogLevel::Warning, kTag,
                path + " cannot be opened (" + TTF_GetError() + "); a stand-in font draws it");
        font = openFile(kStandInFont, pixelSize);
    }
    if (font && outline > 0)
        TTF_SetFontOutline(font, outline);
    if (!font)
        log(LogLevel::Error, kTag, std::string("no font to draw text with: ") + TTF_GetError());
    fonts_[key] = font;
    return font;
}

_TTF_Font* SdlFontBackend::fontFor(const std::string& fontFile, float size, int outline,
                                   const std::string& text) {
    if (!ready_)
        return nullptr;
    // Size 12 at scale 2 opens at 24 pixels; a size that rounds to 0 still opens at 1.
    int pixelSize = std::clamp(int(std::lround(size * scale_)), 1, 1000);
    TTF_Font* font = open(resolvedPath(fontFile), pixelSize, outline);
    if (!font)
        return nullptr;
    std::u32string cps = decodeUtf8(text);
    // Spaces and control characters are skipped, so a font without glyphs for them is not
    // rejected. Empty text lacks nothing.
    auto lacks = [&](TTF_Font* f) {
        return std::any_of(cps.begin(), cps.end(),
                           [&](char32_t c) { return c > 0x20 && !TTF_GlyphIsProvided32(f, Uint32(c)); });
    };
    if (lacks(font)) {
        TTF_Font* cjk = open(kCjkStandInFont, pixelSize, outline);
        if (cjk && !lacks(cjk))
            return cjk;
    }
    return font;
}

float SdlFontBackend::measureLine(const std::string& fontFile, float size, const std::string& text) {
    if (text.empty())
        return 0;
    TTF_Font* font = fontFor(fontFile, size, 0, text);
    int w = 0, h = 0;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return simple_.measureLine(fontFile, size, text);
    // Back from pixels to points: 48 pixels at scale 2 measure 24. The outline is not part of the
    // width.
    return float(w) / scale_;
}

float SdlFontBackend::lineHeight(const std::string& fontFile, float size) {
    // Empty text keeps the named font, so the line height does not depend on what is written.
    TTF_Font* font = fontFor(fontFile, size, 0, "");
    if (!font)
        return simple_.lineHeight(fontFile, size);
    return float(TTF_FontLineSkip(font)) / scale_;
}

bool SdlFontBackend::rasterizeLine(const std::string& fontFile, float size, const std::string& text,
                                   Color4B color, int outlineWidth, Color4B outlineColor, TextRaster& out) {
    TTF_Font* font = fontFor(fontFile, size, 0, text);
    if (!font)
        return false;
    out = TextRaster{};
    out.scale = scale_;
    if (text.empty())
        return true;
    int w = 0, h = 0;
    std::vector<uint8_t> plain = toRgba(
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}), w, h);
    if (plain.empty())
        return false;
    // Any positive outline is at least one pixel wide, even at a small scale. With o = 2, a
    // 100-pixel line gets a canvas 104 wide.
    int o = outlineWidth > 0 ? std::max(1, int(std::lround(outlineWidth * scale_))) : 0;
    out.width = w + 2 * o;
    out.height = h + 2 * o;
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    if (o > 0) {
        TTF_Font* outlined = fontFor(fontFile, size, o, text);
        int ow = 0, oh = 0;
        std::vector<uint8_t> ring =
            outlined ? toRgba(TTF_RenderUTF8_Blended(
                                  outlined, text.c_str(),
                                  SDL_Color{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a}),
                              ow, oh)
                     : std::vector<uint8_t>{};
        // The outlined rendering can differ in size from the canvas, so the copy is cropped to the
        // smaller of the two. Without an outline font oh is 0 and the text is drawn plain.
        for (int y = 0; y < std::min(oh, out.height); ++y)
            std::memcpy(&out.rgba[size_t(y) * out.width * 4], &ring[size_t(y) * ow * 4],
                        size_t(std::min(ow, out.width)) * 4);
    }
    // The text is shifted by o both ways to sit inside its outline, and blended so that its soft
    // edges show the outline beneath.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            over(&out.rgba[(size_t(y + o) * out.width + x + o) * 4], &plain[(size_t(y) * w + x) * 4]);
    return true;
}

} // namespace engine
