/*
 * Converts between UTF-8 and code points, measures text, loads bitmap fonts from ".fnt" text and
 * breaks paragraphs into lines. Line breaking knows no fonts: it asks the measuring function it is
 * given, so the same code serves whichever source of widths the caller has. Loaded bitmap fonts,
 * and failed loads too, stay in one program-wide cache until clearCache(). Malformed input is
 * mostly replaced or skipped: a broken byte sequence becomes U+FFFD and a bad font line is left
 * out.
 */
#include "engine/scene/Font.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace engine {

// ---- UTF-8.

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    while (i < n) {
        unsigned char b = s[i];
        int extra;
        char32_t c;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            // The lead byte gives the number of continuation bytes and the top bits of the value.
            // For C3 A9, C3 leaves 3, and the loop below makes (3 << 6) | 0x29 = 0xE9.
            extra = 1, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds test comes first, so a sequence cut off by the end of the text is not
            // read past it.
            if (i + k >= n || (s[i + k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            // Only the lead byte is consumed, so a good character after a broken sequence
            // survives: E2 41 gives U+FFFD and then "A".
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(extra) + 1;
    }
    return out;
}

// Picks the shortest form for the value and adds it to `out`: 0x20AC takes the three-byte branch
// and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text)
        appendUtf8(out, c);
    return out;
}

// Both measuring and line breaking depend on this: a code point in these ranges gets the wide
// advance where no glyph gives one, and a line may break on either side of it.
bool isCjkCodePoint(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0x1100 && c <= 0x11FF) || // Hangul jamo
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF); // extension planes
}

// ---- Backends.

float SimpleFontBackend::measureLine(const std::string&, float size, const std::string& text) {
    float w = 0;
    for (char32_t c : decodeUtf8(text))
        w += (isCjkCodePoint(c) ? kCjkAdvance : kAdvance) * size;
    return w;
}

float SimpleFontBackend::lineHeight(const std::string&, float size) {
    return kLineHeight * size;
}

namespace {
SimpleFontBackend& simpleBackend() {
    static SimpleFontBackend backend;
    return backend;
}
FontBackend* currentBackend = nullptr;
} // namespace

FontBackend& FontRenderer::backend() {
    return currentBackend ? *currentBackend : simpleBackend();
}
// The pointer is kept without taking ownership, so the backend must outlive its use here; null
// goes back to the built-in one.
void FontRenderer::setBackend(FontBackend* backend) {
    currentBackend = backend;
}

// ---- Bitmap fonts.

namespace {

std::map<std::string, RefPtr<BMFont>>& fontCache() {
    static std::map<std::string, RefPtr<BMFont>> cache;
    return cache;
}

// The value of `key=` in a ".fnt" line (quotes removed); empty when absent.
std::string fieldOf(const std::string& line, const std::string& key) {
    size_t pos = 0;
    std::string needle = key + "=";
    // A match counts only at the start of a field, so a search for "x" passes over the "x=" inside
    // "max=5" and goes on.
    while ((pos = line.find(needle, pos)) != std::string::npos) {
        if (pos == 0 || line[pos - 1] == ' ' || line[pos - 1] == '\t')
            break;
        pos += needle.size();
    }
    if (pos == std::string::npos)
        return {};
    pos += needle.size();
    if (pos < line.size() && line[pos] == '"') {
        // A quoted value may contain spaces; without a closing quote it runs to the end of the
        // line.
        size_t end = line.find('"', pos + 1);
        return line.substr(pos + 1, end == std::string::npos ? std::string::npos : end - pos - 1);
    }
    // Stopping at '\r' keeps the carriage return of a CRLF file out of the line's last value.
    size_t end = line.find_first_of(" \t\r", pos);
    return line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
}

// A measure: 0 when absent or not finite, held within +-1e9 so that it fits a float.
float numberOf(const std::string& line, const std::string& key) {
    constexpr double kLimit = 1e9;
    return float(std::clamp(parseLeadingDouble(fieldOf(line, key)), -kLimit, kLimit));
}

// A whole number within [lo, hi], checked before it is converted; nullopt when absent or outside.
std::optional<int64_t> wholeOf(const std::string& line, const std::string& key, int64_t lo, int64_t hi) {
    std::string text = fieldOf(line, key);
    if (text.empty())
        return std::nullopt;
    double v = std::strtod(text.c_str(), nullptr); // an infinity or a NaN fails the range check
    if (!(v >= double(lo) && v <= double(hi)))
        return std::nullopt;
    return int64_t(v);
}

// Bounds the resize of the page list in BMFont::init(): ids 0 to 64 give at most 65 entries,
// however large a number the file holds.
constexpr int64_t kMaxPage = 64;
constexpr int64_t kMaxCodePoint = 0x10FFFF;

} // namespace

// The returned pointer is borrowed from the cache. A caller that keeps the font across
// clearCache() needs a reference of its own.
BMFont* BMFont::getOrLoad(const std::string& fntFile) {
    auto& cache = fontCache();
    auto it = cache.find(fntFile);
    if (it != cache.end())
        return it->second.get();
    std::string text = FileUtils::instance().getStringFromFile(fntFile);
    BMFont* font = nullptr;
    if (!text.empty()) {
        font = new BMFont();
        if (!font->init(fntFile, text)) {
            font->release();
            font = nullptr;
        }
    }
    if (!font) {
        log(LogLevel::Warning, "Label", "bitmap font \"" + fntFile + "\" is missing or unreadable");
        // The null entry remembers the failure, so later requests return null at once, without
        // reading the file or warning again.
        cache[fntFile] = RefPtr<BMFont>();
        return nullptr;
    }
    cache[fntFile] = RefPtr<BMFont>(font);
    // The cache entry has taken its own reference, so the one from `new` is given up here;
    // otherwise the font would never be freed after clearCache().
    font->release();
    return font;
}

void BMFont::clearCache() {
    fontCache().clear();
}

bool BMFont::init(const std::string& fntFile, const std::string& text) {
    file_ = fntFile;
    std::string folder;
    // Page images are named relative to the font file: "fonts/a.fnt" gives the folder "fonts/",
    // and a bare file name gives an empty one.
    if (size_t slash = fntFile.find_last_of('/'); slash != std::string::npos)
        folder = fntFile.substr(0, slash + 1);
    std::istringstream in(text);
    std::string line;
    bool sawCommon = false;
    while (std::getline(in, line)) {
        // The whole first word is compared, so a "chars count=..." line is not taken for a "char"
        // line.
        std::string tag = line.substr(0, line.find(' '));
        if (tag == "common") {
            lineHeight_ = numberOf(line, "lineHeight");
            base_ = numberOf(line, "base");
            // A font without a positive line height is refused, since advance() derives the width
            // of missing glyphs from it.
            sawCommon = lineHeight_ > 0;
        } else if (tag == "page") {
            std::optional<int64_t> page = wholeOf(line, "id", 0, kMaxPage);
            if (!page)
                continue;
            size_t id = size_t(*page);
            // Pages may come in any order; ids skipped on the way stay null until their own line
            // arrives.
            if (pages_.size() <= id)
                pages_.resize(id + 1);
            Texture2D* texture = TextureCache::instance().addImage(folder + fieldOf(line, "file"));
            // With the placeholder in its place, a font whose image is missing still loads and
            // measures normally.
            pages_[id].reset(texture ? texture : TextureCache::instance().getPlaceholder());
        } else if (tag == "char") {
            // A glyph that names no code point or no possible page is left out.
            std::optional<int64_t> id = wholeOf(line, "id", 0, kMaxCodePoint);
            std::optional<int64_t> page = wholeOf(line, "page", 0, kMaxPage);
            if (!id || (!page && !fieldOf(line, "page").empty()))
                continue;
            BMFontGlyph g;
            g.rect = {numberOf(line, "x"), numberOf(line, "y"), numberOf(line, "width"),
                      numberOf(line, "height")};
            g.xOffset = numberOf(line, "xoffset");
            g.yOffset = numberOf(line, "yoffset");
            g.xAdvance = numberOf(line, "xadvance");
            // The fallback is reached only when the line has no page field. The number is not
            // compared with the pages loaded, so getPage() can still answer null for it.
            g.page = int(page.value_or(0));
            glyphs_[char32_t(*id)] = g;
        } else if (tag == "kerning") {
            std::optional<int64_t> a = wholeOf(line, "first", 0, kMaxCodePoint);
            std::optional<int64_t> b = wholeOf(line, "second", 0, kMaxCodePoint);
            if (!a || !b)
                continue;
            // The first code point fills the upper 32 bits and the second the lower, so "AV" (65,
            // 86) and "VA" (86, 65) are separate entries. kerning() must build its key the same
            // way.
            kerning_[(uint64_t(*a) << 32) | uint64_t(*b)] = numberOf(line, "amount");
        }
    }
    return sawCommon;
}

const BMFontGlyph* BMFont::glyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BMFont::kerning(char32_t first, char32_t second) const {
    auto it = kerning_.find((uint64_t(first) << 32) | uint64_t(second));
    return it == kerning_.end() ? 0 : it->second;
}

float BMFont::advance(char32_t c) const {
    if (const BMFontGlyph* g = glyph(c))
        return g->xAdvance;
    // A character without a glyph still takes up room: at line height 32 it advances 32 when CJK
    // and 16 otherwise.
    return (isCjkCodePoint(c) ? 1.0f : 0.5f) * lineHeight_;
}

float BMFont::measureLine(const std::string& text) const {
    std::u32string cps = decodeUtf8(text);
    float w = 0;
    for (size_t i = 0; i < cps.size(); ++i) {
        w += advance(cps[i]);
        // Kerning applies between neighbours only, so the last character adds just its advance.
        if (i + 1 < cps.size())
            w += kerning(cps[i], cps[i + 1]);
    }
    return w;
}

Texture2D* BMFont::getPage(int page) const {
    if (page < 0 || size_t(page) >= pages_.size())
        return nullptr;
    return pages_[size_t(page)].get();
}

// ---- Line breaking.

namespace {

bool isBreakSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// A paragraph cut into pieces a line may end between: words, runs of spaces, single CJK characters (or
// single characters of any kind when breaking anywhere).
std::vector<std::u32string> tokens(const std::u32string& para, bool breakAnywhere) {
    std::vector<std::u32string> out;
    for (char32_t c : para) {
        bool single = breakAnywhere || isCjkCodePoint(c);
        bool space = isBreakSpace(c);
        if (!out.empty() && !single) {
            std::u32string& last = out.back();
            char32_t prev = last.back();
            bool prevSingle = breakAnywhere || isCjkCodePoint(prev);
            // A character joins the previous piece only when both are spaces or both are not, and
            // neither stands alone: "ab  cd" becomes "ab", two spaces, "cd".
            if (!prevSingle && isBreakSpace(prev) == space) {
                last.push_back(c);
                continue;
            }
        }
        out.push_back(std::u32string(1, c));
    }
    return out;
}

} // namespace

// Fills each line greedily, one paragraph at a time. A maxWidth of 0 or less turns wrapping off,
// leaving only the newlines to split the text. Empty text gives no lines at all, while "a"
// followed by a newline gives two, the second empty.
std::vector<TextLine> breakTextLines(const std::string& text, float maxWidth, bool breakAnywhere,
                                     const MeasureLine& measure) {
    std::vector<TextLine> lines;
    if (text.empty())
        return lines;
    // Absorbs float rounding, so that text measured a hair over the width it was meant to fill
    // does not wrap.
    constexpr float kSlack = 0.01f;
    auto fits = [&](const std::u32string& s) {
        return maxWidth <= 0 || measure(encodeUtf8(s)) <= maxWidth + kSlack;
    };
    auto push = [&](const std::u32string& s) {
        std::string utf8 = encodeUtf8(s);
        lines.push_back({utf8, utf8.empty() ? 0 : measure(utf8)});
    };

    std::u32string all = decodeUtf8(text);
    size_t start = 0;
    while (true) {
        size_t end = all.find(U'\n', start);
        std::u32string para =
            all.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        if (!para.empty() && para.back() == U'\r')
            para.pop_back();

        std::u32string line, pendingSpace;
        bool wrapped = false;
        for (const std::u32string& tok : tokens(para, breakAnywhere)) {
            if (isBreakSpace(tok[0])) {
                // Spaces wait here until the next word shows whether they fall inside a line. At a
                // wrap, or after the paragraph's last word, they are dropped, so they add no width
                // to a line's end.
                pendingSpace += tok;
                continue;
            }
            // The joined text is measured as a whole instead of adding up widths, so kerning
            // across the joins counts.
            std::u32string candidate = line + pendingSpace + tok;
            if (fits(candidate)) {
                line = std::move(candidate);
                pendingSpace.clear();
                continue;
            }
            if (!line.empty()) {
                push(line);
                line.clear();
            }
            pendingSpace.clear();
            wrapped = true;
            if (fits(tok)) {
                line = tok;
                continue;
            }
            // A word wider than the whole line: split it where it must.
            for (char32_t c : tok) {
                // With characters 10 wide and room for 25, "abcde" becomes "ab", "cd" and "e"; the
                // "e" stays in `line`, so the next word can follow it. The empty() test lets each
                // line take at least one character, even when the width is too small for one.
                std::u32string more = line + c;
                if (!line.empty() && !fits(more)) {
                    push(line);
                    line = std::u32string(1, c);
                } else {
                    line = std::move(more);
                }
            }
        }
        if (line.empty() && !wrapped)
            line = pendingSpace; // a paragraph of spaces only keeps them
        // Runs once per paragraph even when the line is empty, which is how blank lines in the
        // text are kept.
        push(line);
        if (end == std::u32string::npos)
            break;
        // After a final newline this equals the text's length, which find and substr both accept;
        // the last paragraph is then empty.
        start = end + 1;
    }
    return lines;
}

} // namespace engine
