/*
 * Lays out a text in lines and draws it either glyph by glyph from a bitmap font or as one cached
 * image rasterised through the font backend. Setters that affect measuring or placing call
 * relayout(), which rebuilds the lines, the content size and the top of the text block, and drops
 * the image. Setters that affect only colour or effects just mark the image dirty. The image is
 * made on the next draw, so several changes between two draws cost one raster. When no image or
 * bitmap font is to be had, drawing is handed to Renderer::drawCustom.
 */
#include "engine/scene/Label.h"

#include "engine/platform/Log.h"
#include "engine/scene/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A bitmap label whose font is missing measures as this simple font.
constexpr float kMissingBMFontSize = 24;
// Larger rasters are not made (one log line); the label then draws as headless does.
constexpr int kMaxRasterSide = 4096;

// Product of two 0..255 fractions, rounded to nearest: 255 leaves the other factor unchanged, and
// 128 with 128 gives (16384 + 127) / 255 = 64.
uint8_t mul8(uint8_t a, uint8_t b) {
    return uint8_t((unsigned(a) * unsigned(b) + 127) / 255);
}

// Source over destination, straight alpha. `alphaScale` and `tint` (when set) apply to the source.
void blendOver(uint8_t* dst, const uint8_t* src, uint8_t alphaScale, const Color4B* tint) {
    float sa = mul8(src[3], alphaScale) / 255.0f;
    // A fully transparent source changes nothing. Leaving here also keeps oa above zero for the
    // division below.
    if (sa <= 0)
        return;
    float da = dst[3] / 255.0f;
    // Colours are weighted by their alpha and divided by the combined alpha, since they are stored
    // unmultiplied. Source alpha 128 with colour 200 over an opaque 100 gives oa = 1 and a colour
    // of 150.
    float oa = sa + da * (1 - sa);
    uint8_t sc[3] = {src[0], src[1], src[2]};
    // The tint replaces the source's colour but keeps its alpha, so the glyph shapes survive as a
    // silhouette.
    if (tint)
        sc[0] = tint->r, sc[1] = tint->g, sc[2] = tint->b;
    for (int k = 0; k < 3; ++k)
        dst[k] = uint8_t(std::lround((sc[k] * sa + dst[k] * da * (1 - sa)) / oa));
    dst[3] = uint8_t(std::lround(oa * 255));
}
} // namespace

Label* Label::create() {
    return engine::create<Label>();
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    if (label && !label->initWithFont(Type::TTF, fontFile, fontSize, text, dimensions, hAlign, vAlign))
        return nullptr;
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* label = create();
    if (label && !label->initWithFont(Type::SystemFont, fontName, fontSize, text, dimensions, hAlign, vAlign))
        return nullptr;
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                               float maxLineWidth) {
    Label* label = create();
    if (!label)
        return nullptr;
    // Set before initWithFont(), whose relayout() reads it as the wrap width because the
    // dimensions passed are empty.
    label->maxLineWidth_ = maxLineWidth;
    label->initWithFont(Type::BMFont, fntFile, 0, text, {}, hAlign, TextVAlignment::Top);
    return label;
}

bool Label::init() {
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    relayout();
    return true;
}

// Writes the fields directly instead of going through the setters, so the layout runs once, after
// all of them are in place. A font size of zero or less becomes 12.
bool Label::initWithFont(Type type, const std::string& font, float fontSize, const std::string& text,
                         const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    type_ = type;
    font_ = font;
    fontSize_ = fontSize > 0 ? fontSize : 12;
    text_ = text;
    dimensions_ = {std::max(0.0f, dimensions.width), std::max(0.0f, dimensions.height)};
    hAlign_ = hAlign;
    vAlign_ = vAlign;
    // Must come before relayout(), which takes the line height and the widths from this font.
    bmFont_.reset(type == Type::BMFont ? BMFont::getOrLoad(font) : nullptr);
    if (type == Type::BMFont && bmFont_)
        fontSize_ = bmFont_->getLineHeight();
    relayout();
    return true;
}

// ---- Text and font.

void Label::setString(const std::string& text) {
    // An unchanged text keeps the lines and the image, so setting the same string every frame
    // costs only a comparison.
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setFontSize(float size) {
    // A bitmap font has the size of its page image, so its labels ignore this, as they ignore
    // setFontFile().
    if (type_ == Type::BMFont || size <= 0 || size == fontSize_)
        return;
    fontSize_ = size;
    relayout();
}

void Label::setFontFile(const std::string& fontFile) {
    if (type_ == Type::BMFont || fontFile == font_)
        return;
    font_ = fontFile;
    relayout();
}

// ---- Colour and effects.

void Label::setTextColor(const Color4B& color) {
    if (color == textColor_)
        return;
    textColor_ = color;
    // Colour does not move any line, so the layout stays and only the image is remade.
    rasterState_ = RasterState::Dirty;
}

void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    // Zero or a negative width still gives an outline, one wide; disableOutline() is the way to
    // have none.
    outlineWidth_ = width > 0 ? width : 1;
    rasterState_ = RasterState::Dirty;
}

void Label::disableOutline() {
    outlineWidth_ = 0;
    rasterState_ = RasterState::Dirty;
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blur);
    rasterState_ = RasterState::Dirty;
}

void Label::disableShadow() {
    shadow_ = false;
    rasterState_ = RasterState::Dirty;
}

void Label::disableEffect() {
    disableOutline();
    disableShadow();
}

// ---- Layout.

void Label::setDimensions(float width, float height) {
    // Zero on an axis means that the content size follows the text there; negative values are
    // taken as zero.
    Size d{std::max(0.0f, width), std::max(0.0f, height)};
    if (d == dimensions_)
        return;
    dimensions_ = d;
    relayout();
}

void Label::setMaxLineWidth(float width) {
    width = std::max(0.0f, width);
    if (width == maxLineWidth_)
        return;
    maxLineWidth_ = width;
    relayout();
}

void Label::setLineBreakWithoutSpace(bool on) {
    if (on == breakAnywhere_)
        return;
    breakAnywhere_ = on;
    relayout();
}

void Label::setAlignment(TextHAlignment h) {
    setAlignment(h, vAlign_);
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_)
        return;
    hAlign_ = h;
    vAlign_ = v;
    relayout();
}

// The width used for line breaking. It must pick the same font as the line height in relayout().
// With a missing bitmap font, "ab" measures 2 x 0.55 x 24 = 26.4.
float Label::measure(const std::string& line) const {
    if (type_ == Type::BMFont) {
        if (bmFont_)
            return bmFont_->measureLine(line);
        return SimpleFontBackend().measureLine(font_, kMissingBMFontSize, line);
    }
    return FontRenderer::backend().measureLine(font_, fontSize_, line);
}

void Label::relayout() {
    if (type_ == Type::BMFont)
        lineHeight_ =
            bmFont_ ? bmFont_->getLineHeight() : SimpleFontBackend::kLineHeight * kMissingBMFontSize;
    else
        lineHeight_ = FontRenderer::backend().lineHeight(font_, fontSize_);

    // An explicit box width wins over the maximum line width, which wraps the text without fixing
    // the content width.
    float wrap = dimensions_.width > 0 ? dimensions_.width : maxLineWidth_;
    lines_ = breakTextLines(shownText(), wrap, breakAnywhere_,
                            [this](const std::string& s) { return measure(s); });

    float widest = 0;
    for (const TextLine& line : lines_)
        widest = std::max(widest, line.width);
    float textHeight = float(lines_.size()) * lineHeight_;
    float width = dimensions_.width > 0 ? dimensions_.width : widest;
    float height = dimensions_.height > 0 ? dimensions_.height : textHeight;

    // The y of the first line's top edge, with y pointing up. In a box 100 high holding 48 of
    // text, this is 100 for top, 74 for centre and 48 for bottom. Text taller than the box spills
    // over both edges when centred.
    blockTop_ = height;
    if (dimensions_.height > 0) {
        if (vAlign_ == TextVAlignment::Center)
            blockTop_ = height - (height - textHeight) / 2;
        else if (vAlign_ == TextVAlignment::Bottom)
            blockTop_ = textHeight;
    }
    setContentSize({width, height});
    rasterState_ = RasterState::Dirty;
    // The old image shows the old lines, so it is released now and not at the next draw.
    raster_.reset();
}

Rect Label::getLineRect(size_t index) const {
    if (index >= lines_.size())
        return {};
    float w = lines_[index].width;
    float boxWidth = getContentSize().width;
    float x = hAlign_ == TextHAlignment::Center  ? (boxWidth - w) / 2
              : hAlign_ == TextHAlignment::Right ? boxWidth - w
                                                 : 0;
    float y = blockTop_ - float(index + 1) * lineHeight_;
    return {x, y, w, lineHeight_};
}

// ---- Drawing.

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (lines_.empty())
        return;
    if (type_ == Type::BMFont) {
        drawBitmap(renderer, nodeToWorld);
        return;
    }
    // A failed attempt is remembered as Unavailable, so a backend without pixels is not asked
    // again each frame, only after a change marks the image dirty.
    if (rasterState_ == RasterState::Dirty)
        rasterState_ = rebuildRaster() ? RasterState::Made : RasterState::Unavailable;
    if (rasterState_ != RasterState::Made) {
        renderer.drawCustom(*this, nodeToWorld);
        return;
    }
    SpriteDraw d;
    d.texture = raster_.get();
    // The source rect is in pixels and the quad in points, which is how an image of higher density
    // is drawn at the text's size.
    d.rect = {0, 0, float(raster_->getPixelsWide()), float(raster_->getPixelsHigh())};
    d.quadOffset = rasterBounds_.origin;
    d.quadSize = rasterBounds_.size;
    d.transform = nodeToWorld;
    d.color = getDisplayedColor();
    d.opacity = getDisplayedOpacity();
    renderer.drawSprite(d);
}

void Label::drawBitmap(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!bmFont_) {
        renderer.drawCustom(*this, nodeToWorld);
        return;
    }
    const Color3B& node = getDisplayedColor();
    // The text colour is multiplied in at draw time here, whereas the raster path has colour baked
    // into its image.
    Color3B tint{mul8(node.r, textColor_.r), mul8(node.g, textColor_.g), mul8(node.b, textColor_.b)};
    uint8_t opacity = mul8(getDisplayedOpacity(), textColor_.a);
    for (size_t i = 0; i < lines_.size(); ++i) {
        Rect lineRect = getLineRect(i);
        float pen = lineRect.getMinX(), top = lineRect.getMaxY();
        std::u32string cps = decodeUtf8(lines_[i].text);
        for (size_t k = 0; k < cps.size(); ++k) {
            const BMFontGlyph* g = bmFont_->glyph(cps[k]);
            Texture2D* page = g ? bmFont_->getPage(g->page) : nullptr;
            if (g && page && g->rect.size.width > 0 && g->rect.size.height > 0) {
                SpriteDraw d;
                d.texture = page;
                d.rect = g->rect;
                // yOffset counts down from the line's top while the quad's origin is its bottom
                // left. With top 74, yOffset 3 and a glyph height of 18, the quad starts at y =
                // 53.
                d.quadOffset = {pen + g->xOffset, top - g->yOffset - g->rect.size.height};
                d.quadSize = g->rect.size;
                d.transform = nodeToWorld;
                d.color = tint;
                d.opacity = opacity;
                renderer.drawSprite(d);
            }
            // The pen moves on even when nothing was drawn, so spaces and missing glyphs keep
            // their room.
            pen += bmFont_->advance(cps[k]);
            if (k + 1 < cps.size())
                pen += bmFont_->kerning(cps[k], cps[k + 1]);
        }
    }
}

// Rasterises each line, finds the bounds of all pieces and their shadows, then composes them on
// one canvas. One line the backend refuses fails the whole image, so a label is never half drawn.
bool Label::rebuildRaster() {
    raster_.reset();
    FontBackend& backend = FontRenderer::backend();
    struct Piece {
        TextRaster raster;
        Rect place; // node space
    };
    std::vector<Piece> pieces;
    float scale = 1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // An empty line has no pixels but still counts in the index, so the lines below it keep
        // their places.
        if (lines_[i].text.empty())
            continue;
        Piece p;
        if (!backend.rasterizeLine(font_, fontSize_, lines_[i].text, shownColor(), outlineWidth_,
                                   outlineColor_, p.raster))
            return false;
        // The copy loop below indexes this buffer by width and height, so a piece with too few
        // bytes must not get through.
        if (p.raster.width <= 0 || p.raster.height <= 0 ||
            p.raster.rgba.size() < size_t(p.raster.width) * size_t(p.raster.height) * 4)
            continue;
        // The first accepted piece sets the pixel density for the whole canvas.
        if (pieces.empty())
            scale = p.raster.scale > 0 ? p.raster.scale : 1;
        Rect line = getLineRect(i);
        float w = p.raster.width / scale, h = p.raster.height / scale;
        // Moves the image out by the outline so that the text itself lands on the line's box. A
        // line at x = 10 with its top at 74, outline 2 and a 104 x 56 image at scale 2 is placed
        // at (8, 48), 52 x 28, with its top at 76.
        p.place = {line.getMinX() - outlineWidth_, line.getMaxY() + outlineWidth_ - h, w, h};
        pieces.push_back(std::move(p));
    }
    if (pieces.empty())
        return false;

    Vec2 shadow = shadow_ ? Vec2{shadowOffset_.width, shadowOffset_.height} : Vec2{};
    Rect bounds = pieces[0].place;
    for (const Piece& p : pieces) {
        bounds = bounds.unionWith(p.place);
        bounds = bounds.unionWith({p.place.origin + shadow, p.place.size});
    }
    // Rounded up so that a fraction of a pixel at the edge still has room. The size limit applies
    // to pixels: at scale 2 it is reached at 2048 points.
    int pw = int(std::ceil(bounds.size.width * scale)), ph = int(std::ceil(bounds.size.height * scale));
    if (pw <= 0 || ph <= 0 || pw > kMaxRasterSide || ph > kMaxRasterSide) {
        log(LogLevel::Warning, "Label", "text too large to draw: \"" + text_.substr(0, 40) + "\"");
        return false;
    }
    std::vector<uint8_t> canvas(size_t(pw) * size_t(ph) * 4, 0);
    auto blit = [&](const Piece& p, Vec2 offset, const Color4B* tint, uint8_t alpha) {
        int ox = int(std::lround((p.place.getMinX() + offset.x - bounds.getMinX()) * scale));
        // Canvas rows run down while node y runs up, hence the flipped subtraction. A shadow
        // offset of y = -2 at scale 2 moves the piece 4 rows down.
        int oy = int(std::lround((bounds.getMaxY() - p.place.getMaxY() - offset.y) * scale));
        for (int y = 0; y < p.raster.height; ++y) {
            int ty = oy + y;
            // Rounding the offset can push a row or column just past the canvas, so both are
            // checked before indexing.
            if (ty < 0 || ty >= ph)
                continue;
            for (int x = 0; x < p.raster.width; ++x) {
                int tx = ox + x;
                if (tx < 0 || tx >= pw)
                    continue;
                blendOver(&canvas[(size_t(ty) * pw + tx) * 4],
                          &p.raster.rgba[(size_t(y) * p.raster.width + x) * 4], alpha, tint);
            }
        }
    };
    // All shadows go down before any text, otherwise the shadow of one line could cover the glyphs
    // of its neighbour.
    if (shadow_)
        for (const Piece& p : pieces)
            blit(p, shadow, &shadowColor_, shadowColor_.a);
    for (const Piece& p : pieces)
        blit(p, {}, nullptr, 255);

    raster_.reset(Texture2D::createWithPixels(pw, ph, std::move(canvas), "label:" + text_.substr(0, 40)));
    // Kept with the image because draw() places the quad by it. It can reach outside the content
    // size, which takes no account of outline or shadow.
    rasterBounds_ = bounds;
    return bool(raster_);
}

} // namespace engine
