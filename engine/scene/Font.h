#pragma once
// Text measuring and rasterising. FontBackend is what a back end implements for TrueType text: the width
// of one line, the line height, and one line of text rasterised to RGBA (with an outline). The core's
// default backend measures with fixed metrics (advance 0.55 x size per character, 1.0 x size for CJK
// characters, line height 1.2 x size) and rasterises nothing, so headless runs get stable sizes.
// FontRenderer holds the backend in use; a back end sets it before the first label is made (labels
// measure when their text or font changes).
//
// BMFont: a bitmap font in the text ".fnt" layout ("common lineHeight=", "page id= file=", "char id= x= y=
// width= height= xoffset= yoffset= xadvance=", "kerning first= second= amount="), its page image through
// TextureCache. Fonts are loaded once per path.
//
// breakTextLines: the line breaking every label uses: "\n" ends a line; lines wrap at a width between
// words and around CJK characters (or anywhere, when asked); a word wider than the whole width is split.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// ---- UTF-8.
// Code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);
void appendUtf8(std::string& out, char32_t c);
// Ideographs, kana, Hangul, CJK punctuation and full-width forms: a line may break before and after them.
bool isCjkCodePoint(char32_t c);

// ---- TrueType backend.
// One rasterised line: RGBA rows from the top, `scale` pixels per point. With an outline of width w the
// image is the text's size plus w on each side, the text starting at (w, w).
struct TextRaster {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    float scale = 1;
};

class FontBackend {
  public:
    virtual ~FontBackend() = default;
    // Width in points of one line of text (no line breaks in it).
    virtual float measureLine(const std::string& fontFile, float size, const std::string& text) = 0;
    // Distance in points between the tops of two lines.
    virtual float lineHeight(const std::string& fontFile, float size) = 0;
    // One line in `color`, outlined in `outlineColor` when outlineWidth > 0 (the outline drawn under the
    // text). A missing font file should fall back to a stand-in font. False when this backend draws no
    // text (headless): the label then draws through Renderer::drawCustom.
    virtual bool rasterizeLine(const std::string& /*fontFile*/, float /*size*/, const std::string& /*text*/,
                               Color4B /*color*/, int /*outlineWidth*/, Color4B /*outlineColor*/,
                               TextRaster& /*out*/) {
        return false;
    }
};

// The default: fixed metrics, no pixels.
class SimpleFontBackend : public FontBackend {
  public:
    static constexpr float kAdvance = 0.55f, kCjkAdvance = 1.0f, kLineHeight = 1.2f;
    float measureLine(const std::string& fontFile, float size, const std::string& text) override;
    float lineHeight(const std::string& fontFile, float size) override;
};

class FontRenderer {
  public:
    // The backend in use (the simple one unless a back end set another).
    static FontBackend& backend();
    // Not owned; null restores the simple backend.
    static void setBackend(FontBackend* backend);
};

// ---- Bitmap fonts.
struct BMFontGlyph {
    Rect rect; // in the page image, pixels, origin top left
    float xOffset = 0, yOffset = 0, xAdvance = 0;
    int page = 0;
};

class BMFont : public Ref {
  public:
    // Loaded once per path; null (one log line) when the file is missing or has no "common" line.
    static BMFont* getOrLoad(const std::string& fntFile);
    static void clearCache();
    // Parses the text; pages load relative to `fntFile`'s folder.
    bool init(const std::string& fntFile, const std::string& text);

    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    // Null for a code point the font lacks.
    const BMFontGlyph* glyph(char32_t c) const;
    float kerning(char32_t first, char32_t second) const;
    // The advance of a code point, a stand-in width for missing ones.
    float advance(char32_t c) const;
    float measureLine(const std::string& text) const;
    Texture2D* getPage(int page) const;
    const std::string& getFile() const { return file_; }

  private:
    std::string file_;
    float lineHeight_ = 0, base_ = 0;
    std::map<char32_t, BMFontGlyph> glyphs_;
    std::map<uint64_t, float> kerning_;
    std::vector<RefPtr<Texture2D>> pages_;
};

// ---- Line breaking.
struct TextLine {
    std::string text;
    float width = 0;
};
using MeasureLine = std::function<float(const std::string&)>;
// maxWidth <= 0: no wrapping. breakAnywhere: any character may end a line (not only spaces and CJK).
std::vector<TextLine> breakTextLines(const std::string& text, float maxWidth, bool breakAnywhere,
                                     const MeasureLine& measure);

} // namespace engine
