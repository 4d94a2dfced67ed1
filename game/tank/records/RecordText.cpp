/*
 * Turns numbers, flags, positions and lists into separated text and back. The writers go through
 * std::to_chars, while the parsers use the C library's strto functions and report failure through
 * their return value. FieldReader splits its record once, when built; each typed read then checks
 * the index and hands that field to the matching parser. Positions and integer lists use a comma
 * inside a field, so they survive only in records split on another character.
 */
#include "game/tank/records/RecordText.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>
#include <string_view>

namespace records {

namespace {

// Numbers are written by std::to_chars, which never looks at the locale; with a precision it gives
// printf's "%.Nf" digits in the "C" locale. A float needs at most 48 characters ("%f" of -FLT_MAX).
constexpr std::size_t kNumberChars = 64;

// Widening to double is exact, so rounding happens once, in the decimal output. An infinity or NaN
// is written as a word such as "inf", which parseFloat refuses.
void appendFixed(std::string& out, float value, int precision) {
    char buffer[kNumberChars];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::fixed, precision);
    // to_chars adds no terminating zero, so `end` is what bounds the text.
    if (error == std::errc())
        out.append(buffer, end);
}

template <class Integer> std::string integerText(Integer value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string fixedPair(engine::Vec2 position, int xPrecision, int yPrecision) {
    std::string text;
    text.reserve(24);
    appendFixed(text, position.x, xPrecision);
    text += ',';
    appendFixed(text, position.y, yPrecision);
    return text;
}

// Decimals are read in the "C" locale through a locale object made once, never by switching the
// thread's locale.
locale_t cLocale() {
    // Initialised on the first call, even if several threads arrive together. newlocale gives null
    // on failure, which parseFloat checks for.
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// Gives FieldReader::text an object to refer to when the index is past the end; a temporary would
// dangle.
const std::string kEmpty;

} // namespace

std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> parts;
    if (text.empty())
        return parts;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        // May equal text.size() after a final separator. find then reports npos and substr gives
        // an empty part, so "a|" becomes "a" and "".
        start = at + 1;
    }
}

// Undoes splitFields as long as no part contains the separator. One exception is a single empty
// part: it joins to an empty text, which splits into no parts.
std::string joinFields(const std::vector<std::string>& parts, char separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += separator;
        text += parts[i];
    }
    return text;
}

std::string writeInt(int value) {
    return integerText(value);
}
std::string writeLong(long value) {
    return integerText(value);
}
std::string writeFlag(bool value) {
    return value ? "1" : "0";
}
// Six decimals are kept, so a value such as 0.0000001 is written as "0.000000" and reads back as
// zero.
std::string writeFloat(float value) {
    std::string text;
    appendFixed(text, value, 6);
    return text;
}

std::string writePosition(engine::Vec2 position) {
    return fixedPair(position, 2, 2);
}

std::string writePosition6(engine::Vec2 position) {
    return fixedPair(position, 6, 6);
}

// "%2f" is a width of two, never reached by six decimals: the y has six decimals.
std::string writeExoticFoodPosition(engine::Vec2 position) {
    return fixedPair(position, 2, 6);
}

std::string writeIntList(const std::vector<int>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += ',';
        text += integerText(list[i]);
    }
    return text;
}

bool parseLong(const std::string& text, long& out) {
    const char* start = text.c_str();
    char* end = nullptr;
    long v = std::strtol(start, &end, 10); // clamps to the long range on overflow
    // strtol returns 0 both for "0" and for "abc"; only the unmoved end pointer tells them apart.
    if (end == start)
        return false;
    out = v;
    return true;
}

bool parseInt(const std::string& text, int& out) {
    long v = 0;
    if (!parseLong(text, v))
        return false;
    // Where long has 64 bits, "3000000000" becomes 2147483647 instead of wrapping to a negative
    // number.
    out = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    const char* start = text.c_str();
    char* end = nullptr;
    locale_t c = cLocale();
    // Without the locale object, strtod follows the current locale's decimal point.
    double v = c ? strtod_l(start, &end, c) : std::strtod(start, &end);
    // "1e999" overflows to infinity and is refused here, while "1e300" is a finite double and goes
    // on to be clamped to FLT_MAX.
    if (end == start || !std::isfinite(v))
        return false;
    out = v > FLT_MAX ? FLT_MAX : v < -FLT_MAX ? -FLT_MAX : static_cast<float>(v);
    return true;
}

bool parsePosition(const std::string& text, engine::Vec2& out) {
    std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
        return false;
    // Filled first and copied at the end, so that "5,abc" does not leave `out` with a new x and an
    // old y.
    engine::Vec2 p;
    if (!parseFloat(text.substr(0, comma), p.x) || !parseFloat(text.substr(comma + 1), p.y))
        return false;
    out = p;
    return true;
}

FieldReader::FieldReader(const std::string& record, char separator)
    : fields_(splitFields(record, separator)) {}

const std::string& FieldReader::text(std::size_t i) const {
    return has(i) ? fields_[i] : kEmpty;
}

bool FieldReader::readInt(std::size_t i, int& out) const {
    return has(i) && parseInt(fields_[i], out);
}

bool FieldReader::readLong(std::size_t i, long& out) const {
    return has(i) && parseLong(fields_[i], out);
}

bool FieldReader::readFloat(std::size_t i, float& out) const {
    return has(i) && parseFloat(fields_[i], out);
}

bool FieldReader::readFlag(std::size_t i, bool& out) const {
    long v = 0;
    if (!has(i) || !parseLong(fields_[i], v))
        return false;
    // Any number but zero counts as true, so "2" reads as true.
    out = v != 0;
    return true;
}

bool FieldReader::readPosition(std::size_t i, engine::Vec2& out) const {
    return has(i) && parsePosition(fields_[i], out);
}

bool FieldReader::readText(std::size_t i, std::string& out) const {
    if (!has(i))
        return false;
    out = fields_[i];
    return true;
}

bool FieldReader::readIntList(std::size_t i, std::vector<int>& out) const {
    if (!has(i))
        return false;
    // Earlier contents are replaced, not extended. The field "4,,x,7" gives 4 and 7.
    out.clear();
    for (const std::string& part : splitFields(fields_[i], ',')) {
        int v = 0;
        if (parseInt(part, v))
            out.push_back(v);
    }
    return true;
}

namespace {

// Characters are dropped before the length is measured, so they do not use up the limit.
std::string cleaned(const std::string& text, const char* drop) {
    std::string out;
    for (char c : text) {
        if (std::string_view(drop).find(c) == std::string_view::npos)
            out += c;
    }
    constexpr std::size_t kMaxBytes = 124;
    if (out.size() > kMaxBytes) {
        // out[cut] is the first byte to be lost. If a two-byte character fills bytes 123 and 124,
        // out[124] is a continuation byte, so the cut moves to 123 and the whole character goes.
        std::size_t cut = kMaxBytes;
        // Step back over continuation bytes so that no character is split.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
            --cut;
        out.resize(cut);
    }
    return out;
}

} // namespace

std::string cleanText(const std::string& text) {
    return cleaned(text, "|@");
}
std::string cleanName(const std::string& text) {
    return cleaned(text, "|@,#");
}

} // namespace records
