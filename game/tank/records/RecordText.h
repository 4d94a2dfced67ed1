#pragma once
// Text toolkit shared by every saved record: splitting that keeps empty fields, a bounds-checked
// field reader and the number writers. Everything formats in the "C" locale (a point, never a comma).

#include "engine/base/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace records {

// Every part between two separators; a text that ends with the separator gives one more, empty part;
// an empty text gives nothing.
std::vector<std::string> splitFields(const std::string& text, char separator);
std::string joinFields(const std::vector<std::string>& parts, char separator);

std::string writeInt(int value);                            // "%d"
std::string writeLong(long value);                          // "%ld"
std::string writeFlag(bool value);                          // "0" or "1"
std::string writeFloat(float value);                        // "%f"
std::string writePosition(engine::Vec2 position);           // "%.2f,%.2f"
std::string writePosition6(engine::Vec2 position);          // "%f,%f"
std::string writeExoticFoodPosition(engine::Vec2 position); // "%.2f,%2f", as the exotic food keeps it

// Numbers read as the C library reads their leading part ("12abc" is 12), clamped to the target type
// (decimals to the float range). A text that does not start with a number (after blanks and a sign),
// or a decimal that is not finite, is not a number: the parse returns false and leaves `out` alone.
bool parseInt(const std::string& text, int& out);
bool parseLong(const std::string& text, long& out);
bool parseFloat(const std::string& text, float& out);
// A position of exactly two parts, both numbers.
bool parsePosition(const std::string& text, engine::Vec2& out);

// Reads typed fields of one record by index. Each read returns whether the field exists and holds
// what was asked for (a number; a position of two numbers) and leaves `out` untouched when it does
// not, so that the field keeps its construction value.
class FieldReader {
  public:
    explicit FieldReader(const std::string& record, char separator = '|');

    std::size_t size() const { return fields_.size(); }
    bool has(std::size_t i) const { return i < fields_.size(); }

    bool readInt(std::size_t i, int& out) const;
    bool readLong(std::size_t i, long& out) const;
    bool readFloat(std::size_t i, float& out) const;
    bool readFlag(std::size_t i, bool& out) const;
    bool readPosition(std::size_t i, engine::Vec2& out) const;
    bool readText(std::size_t i, std::string& out) const;
    // A list of whole numbers joined by ","; an empty field is an empty list; items that are not
    // numbers are left out.
    bool readIntList(std::size_t i, std::vector<int>& out) const;

    // The field's text, or an empty text past the end.
    const std::string& text(std::size_t i) const;

  private:
    std::vector<std::string> fields_;
};

// Records of one kind joined by "@" between records only.
template <class Record> std::string writeRecordList(const std::vector<Record>& list) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += '@';
        text += list[i].write();
    }
    return text;
}

// Every record of the text that its kind can read, in order; empty and unreadable records are skipped.
template <class Record> std::vector<Record> readRecordList(const std::string& text) {
    std::vector<Record> list;
    for (const std::string& part : splitFields(text, '@')) {
        if (auto record = Record::read(part))
            list.push_back(std::move(*record));
    }
    return list;
}

std::string writeIntList(const std::vector<int>& list); // joined by ","

// Free text made safe for a record: the record separators "|" and "@" removed (and, for a name, ","
// and "#" too), cut to at most 124 bytes without splitting a character.
std::string cleanText(const std::string& text);
std::string cleanName(const std::string& text);

} // namespace records
