#include "Canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace datapack {

namespace {

// Rows of three bits, top row first; bit 2 is the left column.
struct Glyph {
    char ch;
    uint8_t rows[5];
};
constexpr Glyph kFont[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 7, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}}, {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}}, {'.', {0, 0, 0, 0, 2}}, {':', {0, 2, 0, 2, 0}},
    {'!', {2, 2, 2, 0, 2}}, {'?', {7, 1, 2, 0, 2}}, {'/', {1, 1, 2, 4, 4}}, {'%', {5, 1, 2, 4, 5}},
    {'#', {5, 7, 5, 7, 5}}, {'_', {0, 0, 0, 0, 7}},
};

const Glyph* findGlyph(char ch) {
    ch = char(std::toupper(static_cast<unsigned char>(ch)));
    for (const Glyph& g : kFont)
        if (g.ch == ch)
            return &g;
    return nullptr;
}

} // namespace

Rgba Rgba::scaled(float f) const {
    auto s = [f](uint8_t v) { return uint8_t(std::clamp(float(v) * f, 0.0f, 255.0f)); };
    return {s(r), s(g), s(b), a};
}

Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(size_t(width_) * size_t(height_) * 4, 0) {}

void Canvas::fill(Rgba c) {
    fillRect(0, 0, width_, height_, c);
}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba c) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width_, x + w), y1 = std::min(height_, y + h);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            set(xx, yy, c);
}

void Canvas::strokeRect(int x, int y, int w, int h, int t, Rgba c) {
    fillRect(x, y, w, t, c);
    fillRect(x, y + h - t, w, t, c);
    fillRect(x, y, t, h, c);
    fillRect(x + w - t, y, t, h, c);
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0)
        return;
    int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(height_ - 1, int(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        float dy = (float(y) + 0.5f - cy) / ry;
        if (dy * dy > 1)
            continue;
        float half = rx * std::sqrt(1 - dy * dy);
        int xa = std::max(0, int(std::lround(cx - half))), xb = std::min(width_, int(std::lround(cx + half)));
        for (int x = xa; x < xb; ++x)
            set(x, y, c);
    }
}

void Canvas::fillTriangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    int minX = std::max(0, int(std::floor(std::min({x0, x1, x2}))));
    int maxX = std::min(width_ - 1, int(std::ceil(std::max({x0, x1, x2}))));
    int minY = std::max(0, int(std::floor(std::min({y0, y1, y2}))));
    int maxY = std::min(height_ - 1, int(std::ceil(std::max({y0, y1, y2}))));
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    float area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0)
        return;
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float w0 = edge(x1, y1, x2, y2, px, py), w1 = edge(x2, y2, x0, y0, px, py),
                  w2 = edge(x0, y0, x1, y1, px, py);
            if ((w0 >= 0 && w1 >= 0 && w2 >= 0) || (w0 <= 0 && w1 <= 0 && w2 <= 0))
                set(x, y, c);
        }
}

void Canvas::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height_; ++y) {
        float t = height_ > 1 ? float(y) / float(height_ - 1) : 0;
        auto mix = [t](uint8_t a, uint8_t b) {
            return uint8_t(std::lround(float(a) + (float(b) - float(a)) * t));
        };
        fillRect(0, y, width_, 1,
                 {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)});
    }
}

void Canvas::glyph(char ch, int x, int y, int scale, Rgba c) {
    const Glyph* g = findGlyph(ch);
    if (!g)
        return;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
            if (g->rows[row] & (4 >> col))
                fillRect(x + col * scale, y + row * scale, scale, scale, c);
}

void Canvas::drawText(const std::string& text, int x, int y, int scale, Rgba c) {
    const Rgba outline{0, 0, 0, 255};
    for (int pass = 0; pass < 2; ++pass) {
        int cx = x;
        for (char ch : text) {
            if (pass == 0) {
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy)
                            glyph(ch, cx + dx, y + dy, scale, outline);
            } else {
                glyph(ch, cx, y, scale, c);
            }
            cx += 4 * scale;
        }
    }
}

int Canvas::fitScale(const std::string& text, int width, int maxScale) {
    int scale = maxScale;
    while (scale > 1 && textWidth(text, scale) > width)
        --scale;
    return std::max(1, scale);
}

void Canvas::drawTextCentred(const std::string& text, int cx, int cy, int scale, Rgba c) {
    drawText(text, cx - textWidth(text, scale) / 2, cy - textHeight(scale) / 2, scale, c);
}

void Canvas::blitTo(std::vector<uint8_t>& dst, int dstWidth, int x, int y) const {
    for (int sy = 0; sy < height_; ++sy)
        std::copy_n(&pixels_[size_t(sy) * size_t(width_) * 4], size_t(width_) * 4,
                    &dst[(size_t(y + sy) * size_t(dstWidth) + size_t(x)) * 4]);
}

} // namespace datapack
