#pragma once
// An RGBA8 drawing surface for placeholder art: filled shapes, outlines and text in a built-in 3x5
// pixel font (digits, capitals and a little punctuation; lower case is drawn as capitals).

#include <cstdint>
#include <string>
#include <vector>

namespace datapack {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    Rgba scaled(float f) const;
};

class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

    void fill(Rgba c);
    void set(int x, int y, Rgba c);
    void fillRect(int x, int y, int w, int h, Rgba c);
    void strokeRect(int x, int y, int w, int h, int thickness, Rgba c);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba c);
    void fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    // Top-to-bottom blend from `top` to `bottom`.
    void verticalGradient(Rgba top, Rgba bottom);

    // Text in the 3x5 font, each font pixel `scale` pixels wide, one font pixel between letters, with a
    // one-pixel dark outline.
    void drawText(const std::string& text, int x, int y, int scale, Rgba c);
    // The largest scale (at least 1, at most maxScale) at which the text fits the width.
    static int fitScale(const std::string& text, int width, int maxScale);
    static int textWidth(const std::string& text, int scale) {
        return text.empty() ? 0 : int(text.size()) * 4 * scale - scale;
    }
    static int textHeight(int scale) { return 5 * scale; }
    void drawTextCentred(const std::string& text, int cx, int cy, int scale, Rgba c);

    // Copies this canvas into the RGBA image `dst` (dstWidth pixels wide) at (x, y).
    void blitTo(std::vector<uint8_t>& dst, int dstWidth, int x, int y) const;

  private:
    void glyph(char ch, int x, int y, int scale, Rgba c);

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

} // namespace datapack
