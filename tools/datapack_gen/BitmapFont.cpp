/*
 * Packs characters into one 1024-pixel-wide sheet and writes it as a PNG beside a text file that
 * says where each glyph sits. Cells are placed first, using a small probe Painter for measurements
 * only, because the sheet needs its final height before drawing starts. The same cell list then
 * drives the drawing and the text, so the two agree.
 */
#include "BitmapFont.h"

#include "Painter.h"

#include "engine/platform/PngImage.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace datapack {

namespace {

// The top bits of the first byte give the sequence length and each later byte carries six bits:
// U+00E9 becomes C3 A9.
std::string encodeUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s.push_back(char(c));
    } else if (c < 0x800) {
        s.push_back(char(0xC0 | (c >> 6)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(char(0xE0 | (c >> 12)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    } else {
        s.push_back(char(0xF0 | (c >> 18)));
        s.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(char(0x80 | (c & 0x3F)));
    }
    return s;
}

} // namespace

void writeBitmapFont(const std::filesystem::path& fntPath, const std::u32string& characters, bool cjk) {
    // The set drops duplicates and sorts by code point, so the order in characters does not change
    // the files.
    std::set<char32_t> set(characters.begin(), characters.end());
    for (char32_t c = 32; c < 127; ++c)
        set.insert(c);
    for (char32_t c : {U'\n', U'\r', U'\t'})
        set.erase(c);
    // Lines of 24 pixels; the digit font is monospaced at 15 pixels a character like a counter's digits.
    constexpr double kSize = 20;
    constexpr int kLineHeight = 24;
    constexpr int kSheetWidth = 1024;
    Painter probe(8, 8);
    double ascent = 0, lineHeight = 0;
    probe.metrics(kSize, cjk, ascent, lineHeight);
    const int cellH = kLineHeight;
    // Centres the face's own line in the 24 pixels: an ascent of 17 and a line height of 22 give
    // (24 - 22) / 2 + 17 = 18.
    const double baseline = std::round((kLineHeight - lineHeight) / 2 + ascent);

    struct Cell {
        char32_t c;
        int x, y, w, advance;
    };
    std::vector<Cell> cells;
    int x = 0, y = 0;
    for (char32_t c : set) {
        double adv = cjk ? probe.advance(encodeUtf8(c), kSize, cjk) : 15;
        // Two spare pixels leave room for the outline, since glyphs start one pixel in. A cell of
        // the digit font is 17 wide and steps 18, so 56 fit in a row.
        int w = int(std::ceil(adv)) + 2;
        if (x + w > kSheetWidth) {
            x = 0;
            y += cellH;
        }
        cells.push_back({c, x, y, w, int(std::lround(adv))});
        x += w + 1;
    }
    // y is the top of the last row, so its height is added: 95 ASCII characters at 15 pixels take
    // two rows, 48 pixels.
    Painter sheet(kSheetWidth, y + cellH);
    for (const Cell& cell : cells)
        if (cell.c != U' ')
            sheet.textAt(encodeUtf8(cell.c),
                         cell.x + 1 + (cjk ? 0 : (15 - probe.advance(encodeUtf8(cell.c), kSize, cjk)) / 2),
                         cell.y + baseline, kSize, cjk, {1, 1, 1}, {0.1, 0.1, 0.15, 0.8});

    std::string stem = fntPath.stem().string();
    std::ostringstream fnt;
    fnt << "info face=\"" << stem << "\" size=" << int(kSize) << " bold=0 italic=0 charset=\"\" unicode=1 "
        << "stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n"
        << "common lineHeight=" << cellH << " base=" << int(baseline) << " scaleW=" << sheet.width()
        << " scaleH=" << sheet.height() << " pages=1 packed=0\n"
        << "page id=0 file=\"" << stem << ".png\"\n"
        << "chars count=" << cells.size() << "\n";
    for (const Cell& cell : cells)
        fnt << "char id=" << uint32_t(cell.c) << " x=" << cell.x << " y=" << cell.y << " width=" << cell.w
            << " height=" << cellH << " xoffset=0 yoffset=0 xadvance=" << cell.advance << " page=0 chnl=15\n";
    // An ofstream does not create missing directories.
    std::filesystem::create_directories(fntPath.parent_path());
    std::ofstream(fntPath, std::ios::binary) << fnt.str();
    Canvas c = sheet.finish();
    std::vector<uint8_t> png = engine::encodePng(c.width(), c.height(), c.pixels());
    std::ofstream(fntPath.parent_path() / (stem + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
}

} // namespace datapack
