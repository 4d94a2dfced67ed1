#pragma once
// Label: a node that shows text in a TrueType font (through the FontBackend), a bitmap font (".fnt") or
// a system font (a font name the backend resolves; measured like TrueType). The text is laid out in
// lines at once on every change: "\n" breaks a line; a wrapping width (the fixed box's width, or the
// maximum line width) breaks lines between words and around CJK characters, or anywhere when
// setLineBreakWithoutSpace is on. Lines align left, centre or right; in a fixed box the block aligns
// top, centre or bottom. The content size comes from the layout: the box when both sides are set, else
// the box width (or the widest line) by the lines' height. The anchor is the centre.
//
// The text colour (with alpha) colours the glyphs; the node colour and opacity tint the whole label.
// Outline and shadow can be on together; both are kept for reading back. A bitmap label keeps them but
// draws neither.
//
// Drawing: a bitmap label draws one quad per glyph from its page. A TrueType label draws one texture
// rasterised by the backend, remade when the text, font or effects change; a backend that rasterises
// nothing (headless) makes the label draw through Renderer::drawCustom instead.

#include "engine/scene/Font.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
  public:
    enum class Type { TTF, BMFont, SystemFont };

    static Label* create();
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = {}, TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = {},
                                       TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    // A missing font file gives a label measured as a 24-point simple font (one log line).
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::Left, float maxLineWidth = 0);

    bool init() override;
    bool initWithFont(Type type, const std::string& font, float fontSize, const std::string& text,
                      const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);

    // ---- Text and font.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // In characters (code points).
    size_t getStringLength() const { return decodeUtf8(text_).size(); }
    Type getLabelType() const { return type_; }
    const std::string& getFontFile() const { return font_; }
    // TrueType and system fonts; a bitmap font has its own size.
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setSystemFontSize(float size) { setFontSize(size); }
    // TrueType labels: switch font file (keeps size and effects).
    void setFontFile(const std::string& fontFile);

    // ---- Colour and effects.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // width <= 0 takes 1.
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline();
    bool isOutlineEnabled() const { return outlineWidth_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineWidth_; }
    // offset in points (x right, y up); blur is kept for reading back and not drawn.
    void enableShadow(const Color4B& color = {0, 0, 0, 255}, const Size& offset = {2, -2}, int blur = 0);
    void disableShadow();
    bool isShadowEnabled() const { return shadow_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    Size getShadowOffset() const { return shadowOffset_; }
    int getShadowBlur() const { return shadowBlur_; }
    // Outline and shadow off.
    void disableEffect();

    // ---- Layout.
    // A fixed box; width 0 means no wrapping, height 0 a height from the lines.
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setHeight(float height) { setDimensions(dimensions_.width, height); }
    // Wraps at this width without fixing the box (0: none). A box width takes precedence.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return maxLineWidth_; }
    void setLineBreakWithoutSpace(bool on);
    bool isLineBreakWithoutSpace() const { return breakAnywhere_; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The laid-out lines and where each sits in node space (its left, bottom, width, line height).
    const std::vector<TextLine>& getLines() const { return lines_; }
    int getStringNumLines() const { return int(lines_.size()); }
    Rect getLineRect(size_t index) const;
    float getLineHeight() const { return lineHeight_; }
    BMFont* getBMFont() const { return bmFont_.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    const char* engineTypeName() const override { return "Label"; }
    bool displayText(std::string& out) const override {
        out = text_;
        return true;
    }
    // The rasterised texture of the last draw (null before the first, for bitmap fonts, and headless).
    Texture2D* getRasterTexture() const { return raster_.get(); }

  protected:
    // Recomputes lines and content size and drops the raster.
    void relayout();
    // The text laid out (a text field shows its placeholder when empty).
    virtual const std::string& shownText() const { return text_; }
    virtual Color4B shownColor() const { return textColor_; }
    float measure(const std::string& line) const;

    void drawBitmap(Renderer& renderer, const AffineTransform& nodeToWorld);
    bool rebuildRaster();

    Type type_ = Type::TTF;
    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    RefPtr<BMFont> bmFont_;
    Color4B textColor_{255, 255, 255, 255};
    int outlineWidth_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 255};
    Size shadowOffset_;
    int shadowBlur_ = 0;

    Size dimensions_;
    float maxLineWidth_ = 0;
    bool breakAnywhere_ = false;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;

    std::vector<TextLine> lines_;
    float lineHeight_ = 0;
    float blockTop_ = 0; // y of the first line's top in node space

    enum class RasterState { Dirty, Made, Unavailable };
    RasterState rasterState_ = RasterState::Dirty;
    RefPtr<Texture2D> raster_;
    Rect rasterBounds_; // node-space rectangle the raster covers
};

} // namespace engine
