#pragma once
// SdlFontBackend: TrueType text through SDL2_ttf. Font files are found through FileUtils; a file that is
// absent or damaged, or a system font name, falls back to a stand-in font from the system (one log line
// per name), and a line with characters the font lacks is drawn in the CJK stand-in when that one has
// them.
// Lines are rasterised at `scale` pixels per point; outlines come from TTF_SetFontOutline, drawn under
// the text. Fonts stay open, one per file, pixel size and outline. With no usable font at all the
// backend measures with the simple fixed metrics and rasterises nothing.

#include "engine/scene/Font.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

class SdlFontBackend final : public FontBackend {
  public:
    static constexpr const char* kStandInFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkStandInFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit SdlFontBackend(float scale = 1);
    ~SdlFontBackend() override;
    SdlFontBackend(const SdlFontBackend&) = delete;
    SdlFontBackend& operator=(const SdlFontBackend&) = delete;

    float getScale() const { return scale_; }

    float measureLine(const std::string& fontFile, float size, const std::string& text) override;
    float lineHeight(const std::string& fontFile, float size) override;
    bool rasterizeLine(const std::string& fontFile, float size, const std::string& text, Color4B color,
                       int outlineWidth, Color4B outlineColor, TextRaster& out) override;

    // The file a font name opens (the stand-in when it cannot be found).
    std::string resolvedPath(const std::string& fontFile);

  private:
    // The font for a line: the named one, or the CJK stand-in when only that has every character.
    _TTF_Font* fontFor(const std::string& fontFile, float size, int outline, const std::string& text);
    _TTF_Font* open(const std::string& path, int pixelSize, int outline);
    _TTF_Font* openFile(const std::string& path, int pixelSize);

    float scale_;
    bool ready_ = false;
    SimpleFontBackend simple_;
    std::map<std::string, std::string> paths_;
    std::map<std::string, std::vector<uint8_t>> files_; // outlives the fonts opened from it
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> fonts_;
    std::set<std::string> unopenable_; // files already said to be damaged
};

} // namespace engine
