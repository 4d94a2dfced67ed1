#pragma once
// Drawing on cairo in the pack's one cartoon style: shapes filled with a base tone, a shadow on the lower
// side and a highlight on the upper side (light comes from the surface), outlined in a dark shade of their
// own hue. A Painter owns one transparent surface; finish() hands the pixels over as straight RGBA.

#include "Canvas.h"

#include <cairo.h>

#include <cmath>
#include <string>

namespace datapack {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    Colour darker(double f) const { return {r * f, g * f, b * f, a}; }
    Colour lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
    Colour mix(const Colour& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
};
// A cycle's sway at phase t (0..1), offset so that no two frames of a cycle of up to twelve frames
// sway alike.
inline double wave(double t) {
    return std::sin(2 * 3.14159265358979 * t + 0.3);
}

// Hue in turns (0..1), saturation and value 0..1.
Colour hsv(double hue, double saturation, double value);
Colour rgb(int hex);

class Painter {
  public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }
    double outline() const { return outline_; }
    void setOutline(double px) const { outline_ = px; }

    void set(const Colour& c) const;
    // Fills the current path with cel shading and strokes its outline; the path is consumed.
    void shade(const Colour& base) const;
    // As shade(), without the outline.
    void shadeFlat(const Colour& base) const;
    // Fills the current path with one colour and outlines it.
    void fillOutlined(const Colour& fill, const Colour& line) const;
    // The outline tone of a fill colour.
    static Colour lineOf(const Colour& fill) { return fill.darker(0.42).withAlpha(fill.a); }

    void ellipse(double cx, double cy, double rx, double ry) const;
    void roundedRect(double x, double y, double w, double h, double radius) const;
    // A regular star of `points` points.
    void star(double cx, double cy, double outer, double inner, int points, double turn = 0) const;
    // An eye: white, a pupil shifted toward (lookX, lookY) (-1..1) and a small highlight; `closed` 0..1
    // lowers a lid, `cross` draws it as a cross.
    void eye(double cx, double cy, double r, double lookX, double lookY, double closed = 0,
             bool cross = false) const;
    // A translucent bubble with a rim and a highlight.
    void bubble(double cx, double cy, double r, double alpha = 1) const;

    // Text centred on (cx, cy) in the bold Latin font or, when the text holds CJK or Hangul, the CJK font,
    // filled with `fill` and outlined with `line`; shrunk to fit `maxWidth`. Returns the width drawn.
    double text(const std::string& utf8, double cx, double cy, double size, double maxWidth,
                const Colour& fill, const Colour& line) const;
    // Text with its baseline starting at (x, baseline), in the CJK face when `cjk`, without fitting.
    void textAt(const std::string& utf8, double x, double baseline, double size, bool cjk, const Colour& fill,
                const Colour& line) const;
    // The face's ascent and line height at a size, and a text's advance.
    void metrics(double size, bool cjk, double& ascent, double& lineHeight) const;
    double advance(const std::string& utf8, double size, bool cjk) const;
    // Width of the text at a size, before any fitting.
    double textWidth(const std::string& utf8, double size) const;

    Canvas finish();

  private:
    void pathExtents(double& x0, double& y0, double& x1, double& y1) const;
    void selectFont(bool cjk, double size) const;

    int width_, height_;
    mutable double outline_ = 2.0;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Font files for text: the Latin face and the CJK face (Hangul and Han). Set before any drawing.
void setFontFiles(const std::string& latin, const std::string& cjk);
// Whether a UTF-8 text holds a character outside Latin (drawn with the CJK face).
bool needsCjkFont(const std::string& utf8);
// The code points of a UTF-8 text.
std::u32string decodeUtf8(const std::string& utf8);

} // namespace datapack
