/*
 * Wraps one cairo image surface with the fills, shapes, eyes and text that the art is built from.
 * Shape methods append to the current path and the paint methods use it up, so a caller builds a
 * shape, paints it and goes on to the next; finish() then copies the pixels out. Fonts are the one
 * thing shared between Painters: they load on first use and are reached under a single lock, which
 * the public text methods take before they call selectFont.
 */
#include "Painter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace datapack {

namespace {

// FreeType faces are shared by every thread; text is drawn under this lock.
std::mutex& fontLock() {
    // A function-local static is built once, on first use, even when several threads arrive
    // together.
    static std::mutex m;
    return m;
}

// Process-wide font state. The two face pointers stay null until a text first needs them, so a run
// that draws only Latin never opens the CJK file.
struct Fonts {
    std::string latinPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    FT_Library library = nullptr;
    cairo_font_face_t* latin = nullptr;
    cairo_font_face_t* cjk = nullptr;
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

// Called with fontLock held, since it may create the shared library handle. A failure ends the
// program, so callers never see a null face. The FT_Face stays open on purpose of use: the cairo
// face keeps reading from it. Index 0 picks the first face of a collection.
cairo_font_face_t* loadFace(const std::string& path) {
    Fonts& f = fonts();
    if (!f.library && FT_Init_FreeType(&f.library) != 0) {
        std::fprintf(stderr, "datapack_gen: cannot start FreeType\n");
        std::exit(1);
    }
    FT_Face face = nullptr;
    if (FT_New_Face(f.library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "datapack_gen: cannot read font %s\n", path.c_str());
        std::exit(1);
    }
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

} // namespace

// Paths are read only when a face is first loaded, so a call after that leaves the loaded face in
// use.
void setFontFiles(const std::string& latin, const std::string& cjk) {
    std::lock_guard<std::mutex> hold(fontLock());
    fonts().latinPath = latin;
    fonts().cjkPath = cjk;
}

std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of bytes that follow: 0xC3 >> 5 is 6, so one
        // follows. A stray continuation byte such as 0xA9 matches no case and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Skips one byte when the lead is invalid or the sequence would run past the end. The
        // added 1 for plain ASCII lets a last byte at i = size - 1 through.
        if (extra < 0 || i + size_t(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07. For C3 A9 that is 3, and (3
        // << 6) | 0x29 gives 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// One character at or above U+1100 moves the whole string to the CJK face; the faces are not mixed
// within a text. Punctuation such as U+2026 counts too.
bool needsCjkFont(const std::string& utf8) {
    for (char32_t c : decodeUtf8(utf8))
        if (c >= 0x1100)
            return true;
    return false;
}

Colour hsv(double h, double s, double v) {
    // Wraps any hue into one turn and stretches it to six sectors: -0.25 becomes 0.75, then 4.5,
    // which is sector 4 with f = 0.5.
    h = (h - std::floor(h)) * 6;
    // The remainder matters when rounding brings h to exactly 6, which must count as sector 0.
    int i = int(h) % 6;
    double f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

// Takes 0xRRGGBB: 0xc8322a gives 200, 50 and 42, each over 255. Alpha stays at its default of 1.
Colour rgb(int hex) {
    return {((hex >> 16) & 255) / 255.0, ((hex >> 8) & 255) / 255.0, (hex & 255) / 255.0};
}

// A new image surface starts fully transparent. surface_ is declared before cr_, so it exists when
// cr_ is created from it. Round joins keep the outline of sharp tips from shooting out into long
// mitres.
Painter::Painter(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// Clamps here, so colours pushed out of range by the arithmetic on Colour can be passed as they
// are.
void Painter::set(const Colour& c) const {
    cairo_set_source_rgba(cr_, std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0),
                          std::clamp(c.b, 0.0, 1.0), std::clamp(c.a, 0.0, 1.0));
}

void Painter::pathExtents(double& x0, double& y0, double& x1, double& y1) const {
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
}

// Leaves the path in place, unlike shade(), so a caller must stroke or clear it before starting
// another shape. The shadow and highlight are shifted in current user coordinates, so a rotation
// or scale still in force tilts or stretches them too.
void Painter::shadeFlat(const Colour& base) const {
    double x0, y0, x1, y1;
    pathExtents(x0, y0, x1, y1);
    double h = y1 - y0;
    // Copied because clipping clears the current path, and the shape is needed four more times.
    cairo_path_t* path = cairo_copy_path(cr_);
    cairo_save(cr_);
    cairo_clip(cr_);
    // Shadow everywhere, then the base over all but a crescent at the bottom.
    set(base.darker(0.72));
    cairo_paint(cr_);
    cairo_save(cr_);
    // Moving the base up by a fifth of the height uncovers the shadow along the lower edge. For a
    // shape 50 high that is a 10 pixel crescent.
    cairo_translate(cr_, 0, -h * 0.2);
    cairo_append_path(cr_, path);
    set(base);
    cairo_fill(cr_);
    cairo_restore(cr_);
    // The highlight: the shape less itself moved down, a crescent at the top.
    cairo_append_path(cr_, path);
    cairo_save(cr_);
    cairo_translate(cr_, 0, h * 0.16);
    cairo_append_path(cr_, path);
    cairo_restore(cr_);
    // With two copies of the shape in the path, even-odd fills only where one of them lies alone.
    // That is a crescent at the top and another below the shape, which the clip removes.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    set(base.lighter(0.45).withAlpha(base.a * 0.85));
    cairo_fill(cr_);
    cairo_restore(cr_);
    cairo_new_path(cr_);
    // Puts the shape back for the outline. The restore before it has already dropped the clip,
    // which would otherwise cut away the outer half of the stroke.
    cairo_append_path(cr_, path);
    cairo_path_destroy(path);
}

void Painter::shade(const Colour& base) const {
    shadeFlat(base);
    set(lineOf(base));
    cairo_set_line_width(cr_, outline_);
    cairo_stroke(cr_);
}

void Painter::fillOutlined(const Colour& fill, const Colour& line) const {
    set(fill);
    cairo_fill_preserve(cr_);
    set(line);
    cairo_set_line_width(cr_, outline_);
    cairo_stroke(cr_);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) const {
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    // The floor of 0.01 lets a radius shrink to 0 without making the matrix singular.
    cairo_scale(cr_, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    // Cairo does not save the path with the state, so the ellipse survives this restore. Strokes
    // then use the caller's scale and keep an even width.
    cairo_restore(cr_);
}

void Painter::roundedRect(double x, double y, double w, double h, double r) const {
    // Limits the corners to half the shorter side; at that limit the short ends become half
    // circles. Cairo joins the four arcs with the straight edges by itself.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double turn) const {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and steps by half a point, alternating outer and inner radius: 5
        // points make 10 corners, 36 degrees apart. turn is counted in whole turns.
        double a = -M_PI / 2 + M_PI * i / points + turn * 2 * M_PI;
        double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Painter::eye(double cx, double cy, double r, double lookX, double lookY, double closed,
                  bool cross) const {
    Colour line = rgb(0x1d2a3a);
    double lw = std::max(1.0, outline_ * 0.6);
    if (cross) {
        set(line);
        cairo_set_line_width(cr_, std::max(1.2, r * 0.45));
        double d = r * 0.75;
        cairo_move_to(cr_, cx - d, cy - d);
        cairo_line_to(cr_, cx + d, cy + d);
        cairo_move_to(cr_, cx + d, cy - d);
        cairo_line_to(cr_, cx - d, cy + d);
        cairo_stroke(cr_);
        return;
    }
    ellipse(cx, cy, r, r);
    set({1, 1, 1});
    cairo_fill_preserve(cr_);
    set(line);
    cairo_set_line_width(cr_, lw);
    cairo_stroke(cr_);
    // The pupil centre moves by look * 0.36 r. Looking straight sideways at 1, its edge reaches
    // 0.91 r and stays inside the white.
    double pr = r * 0.55;
    ellipse(cx + lookX * (r - pr) * 0.8, cy + lookY * (r - pr) * 0.8, pr, pr);
    set(line);
    cairo_fill(cr_);
    ellipse(cx + lookX * (r - pr) * 0.8 - pr * 0.35, cy + lookY * (r - pr) * 0.8 - pr * 0.4, pr * 0.38,
            pr * 0.38);
    set({1, 1, 1});
    cairo_fill(cr_);
    if (closed > 0) {
        cairo_save(cr_);
        ellipse(cx, cy, r, r);
        cairo_clip(cr_);
        // The lid is a rectangle clipped to the eye and lowered from the top. At closed = 1 its
        // lower edge is exactly cy + r; at 0.5 it is just above the centre.
        cairo_rectangle(cr_, cx - r - 1, cy - r - 1, 2 * r + 2, (2 * r + 1) * closed);
        set(rgb(0x8a6a50));
        cairo_fill(cr_);
        cairo_restore(cr_);
        // Stroked again because the lid has covered the inner half of the outline.
        ellipse(cx, cy, r, r);
        set(line);
        cairo_set_line_width(cr_, lw);
        cairo_stroke(cr_);
    }
}

void Painter::bubble(double cx, double cy, double r, double alpha) const {
    ellipse(cx, cy, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.85, 0.95, 1, 0.15 * alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.8, 0.6, 0.85, 1, 0.3 * alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.75, 0.92, 1, 0.55 * alpha);
    cairo_set_source(cr_, g);
    cairo_fill_preserve(cr_);
    // The context holds its own reference to the pattern, so it can be released before the stroke.
    cairo_pattern_destroy(g);
    set(Colour{0.85, 0.96, 1, 0.9 * alpha});
    cairo_set_line_width(cr_, std::max(1.0, r * 0.12));
    cairo_stroke(cr_);
    cairo_new_sub_path(cr_);
    // Angles grow clockwise on screen, so this arc lies at the upper left.
    cairo_arc(cr_, cx, cy, r * 0.68, M_PI * 1.1, M_PI * 1.45);
    set(Colour{1, 1, 1, 0.95 * alpha});
    cairo_set_line_width(cr_, std::max(1.0, r * 0.16));
    cairo_stroke(cr_);
    ellipse(cx + r * 0.4, cy + r * 0.42, r * 0.1, r * 0.1);
    set(Colour{1, 1, 1, 0.6 * alpha});
    cairo_fill(cr_);
}

// fontLock must be held by the caller, because a first use stores the face in the shared Fonts.
// Hinting is off for shapes and metrics, so widths scale with size instead of snapping to whole
// pixels.
void Painter::selectFont(bool cjk, double size) const {
    Fonts& f = fonts();
    cairo_font_face_t*& face = cjk ? f.cjk : f.latin;
    if (!face)
        face = loadFace(cjk ? f.cjkPath : f.latinPath);
    cairo_set_font_face(cr_, face);
    cairo_set_font_size(cr_, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
}

double Painter::textWidth(const std::string& utf8, double size) const {
    std::lock_guard<std::mutex> hold(fontLock());
    selectFont(needsCjkFont(utf8), size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    return e.x_advance;
}

double Painter::text(const std::string& utf8, double cx, double cy, double size, double maxWidth,
                     const Colour& fill, const Colour& line) const {
    if (utf8.empty())
        return 0;
    // selectFont is called directly from here on; textWidth would lock the same mutex again, which
    // a std::mutex does not allow.
    std::lock_guard<std::mutex> hold(fontLock());
    selectFont(needsCjkFont(utf8), size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    // Shrinks in proportion: 150 wide at size 20 with 100 allowed gives size 13.3. The extents are
    // then taken again, as the centring below needs the bearings of the new size.
    if (e.width > maxWidth && e.width > 0) {
        size *= maxWidth / e.width;
        selectFont(needsCjkFont(utf8), size);
        cairo_text_extents(cr_, utf8.c_str(), &e);
    }
    cairo_new_path(cr_);
    // Centres the inked box, not the advance or baseline: adding x_bearing back puts the left edge
    // of the ink at cx - width / 2.
    cairo_move_to(cr_, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
    cairo_text_path(cr_, utf8.c_str());
    set(line);
    cairo_set_line_width(cr_, std::max(1.5, size * 0.16));
    // Outline first, fill on top: the fill covers the inner half of the stroke, so the letters
    // keep their weight.
    cairo_stroke_preserve(cr_);
    set(fill);
    cairo_fill(cr_);
    return e.width;
}

void Painter::textAt(const std::string& utf8, double x, double baseline, double size, bool cjk,
                     const Colour& fill, const Colour& line) const {
    std::lock_guard<std::mutex> hold(fontLock());
    selectFont(cjk, size);
    cairo_new_path(cr_);
    cairo_move_to(cr_, x, baseline);
    cairo_text_path(cr_, utf8.c_str());
    set(line);
    cairo_set_line_width(cr_, std::max(1.0, size * 0.1));
    cairo_stroke_preserve(cr_);
    set(fill);
    cairo_fill(cr_);
}

void Painter::metrics(double size, bool cjk, double& ascent, double& lineHeight) const {
    std::lock_guard<std::mutex> hold(fontLock());
    selectFont(cjk, size);
    cairo_font_extents_t e;
    cairo_font_extents(cr_, &e);
    ascent = e.ascent;
    lineHeight = e.ascent + e.descent;
}

double Painter::advance(const std::string& utf8, double size, bool cjk) const {
    std::lock_guard<std::mutex> hold(fontLock());
    selectFont(cjk, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8.c_str(), &e);
    return e.x_advance;
}

Canvas Painter::finish() {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface_);
    Canvas c(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    std::vector<uint8_t>& out = c.pixels();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // ARGB32 is a native 32-bit value, so shifting it gives the channels whatever the byte
            // order. Rows are found through the stride, which may be wider than the pixels.
            uint32_t p =
                *reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride) + size_t(x) * 4);
            uint32_t a = p >> 24;
            uint8_t* o = &out[(size_t(y) * size_t(width_) + size_t(x)) * 4];
            // Also keeps the division below from dividing by 0.
            if (a == 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Cairo stores colour multiplied by alpha; this divides it out, rounding to nearest.
            // Alpha 128 with a stored 64 gives (64 * 255 + 64) / 128 = 128.
            auto un = [a](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
            o[0] = un((p >> 16) & 255);
            o[1] = un((p >> 8) & 255);
            o[2] = un(p & 255);
            o[3] = uint8_t(a);
        }
    return c;
}

} // namespace datapack
