#pragma once
// Field lists: a record kind declares its fields once, in the order of its text, and writing, reading
// and describing the record are built from that list.
//
//     static constexpr auto fields() {
//         return std::tuple{field<IntValue, &CoinRecord::coinType>("coinType"),
//                           field<PositionValue, &CoinRecord::position>("position", kRequired),
//                           field<FlagValue, &CoinRecord::isCollected>("isCollected")};
//     }
//
// A field is its name, the member it holds (a path of members for a nested one, as
// `&MissileRecord::target, &FishTarget::index`) and the kind of value, which says how the text is
// written and read. A field that does not read keeps the member's construction value, unless it is
// required: then the whole record does not read. A field marked `readFrom(n)` is read only when the
// record has at least n fields.

#include "game/tank/records/RecordText.h"

#include "engine/base/Geometry.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace records {

// ---- Kinds of value: how one field's text is written and read.

struct IntValue {
    using Value = int;
    static std::string write(int v) { return writeInt(v); }
    static bool read(const std::string& text, int& out) { return parseInt(text, out); }
};

struct LongValue {
    using Value = long;
    static std::string write(long v) { return writeLong(v); }
    static bool read(const std::string& text, long& out) { return parseLong(text, out); }
};

// "0" or "1"; any number reads, non-zero as true.
struct FlagValue {
    using Value = bool;
    static std::string write(bool v) { return writeFlag(v); }
    static bool read(const std::string& text, bool& out) {
        long v = 0;
        if (!parseLong(text, v))
            return false;
        out = v != 0;
        return true;
    }
};

// "%f".
struct FloatValue {
    using Value = float;
    static std::string write(float v) { return writeFloat(v); }
    static bool read(const std::string& text, float& out) { return parseFloat(text, out); }
};

// "%.2f,%.2f".
struct PositionValue {
    using Value = engine::Vec2;
    static std::string write(engine::Vec2 v) { return writePosition(v); }
    static bool read(const std::string& text, engine::Vec2& out) { return parsePosition(text, out); }
};

// "%.2f,%.2f", or nothing: a text that is not a position reads as none (and an empty field is written
// for none).
struct MaybePositionValue {
    using Value = std::optional<engine::Vec2>;
    static std::string write(const Value& v) { return v ? writePosition(*v) : std::string(); }
    static bool read(const std::string& text, Value& out) {
        engine::Vec2 v;
        out = parsePosition(text, v) ? Value(v) : std::nullopt;
        return true;
    }
};

// "%f,%f".
struct Position6Value : PositionValue {
    static std::string write(engine::Vec2 v) { return writePosition6(v); }
};

// "%.2f,%2f", as the exotic food keeps it.
struct ExoticFoodPositionValue : PositionValue {
    static std::string write(engine::Vec2 v) { return writeExoticFoodPosition(v); }
};

// Written and read as it stands.
struct TextValue {
    using Value = std::string;
    static std::string write(const std::string& v) { return v; }
    static bool read(const std::string& text, std::string& out) {
        out = text;
        return true;
    }
};

// Free text: written through cleanText, read as it stands.
struct CleanTextValue : TextValue {
    static std::string write(const std::string& v) { return cleanText(v); }
};

// A name: written through cleanName, read as it stands.
struct CleanNameValue : TextValue {
    static std::string write(const std::string& v) { return cleanName(v); }
};

// Whole numbers joined by ","; an empty field is an empty list; items that are not numbers are left
// out.
struct IntListValue {
    using Value = std::vector<int>;
    static std::string write(const std::vector<int>& v) { return writeIntList(v); }
    static bool read(const std::string& text, std::vector<int>& out) {
        out.clear();
        for (const std::string& part : splitFields(text, ',')) {
            int v = 0;
            if (parseInt(part, v))
                out.push_back(v);
        }
        return true;
    }
};

// A number or nothing, written as an empty field.
struct OptionalLongValue {
    using Value = std::optional<long>;
    static std::string write(const std::optional<long>& v) { return v ? writeLong(*v) : std::string(); }
    static bool read(const std::string& text, std::optional<long>& out) {
        long v = 0;
        if (!parseLong(text, v))
            return false;
        out = v;
        return true;
    }
};

// A number, or "null" for `None`.
template <int None> struct NullOrIntValue {
    using Value = int;
    static std::string write(int v) { return v == None ? "null" : writeInt(v); }
    static bool read(const std::string& text, int& out) {
        if (text == "null") {
            out = None;
            return true;
        }
        return parseInt(text, out);
    }
};

// Entries "type&x,y" joined by "#", in type order, or "null" for none. An entry of another shape is
// skipped; a type already there keeps its first point.
struct PointsByTypeValue {
    using Value = std::map<int, engine::Vec2>;
    static std::string write(const Value& v) {
        if (v.empty())
            return "null";
        std::string text;
        for (const auto& [type, position] : v) {
            if (!text.empty())
                text += '#';
            text += writeInt(type) + "&" + writePosition(position);
        }
        return text;
    }
    static bool read(const std::string& text, Value& out) {
        out.clear();
        for (const std::string& entry : splitFields(text, '#')) {
            std::vector<std::string> parts = splitFields(entry, '&');
            engine::Vec2 position;
            int type = 0;
            if (parts.size() == 2 && parseInt(parts[0], type) && parsePosition(parts[1], position))
                out.emplace(type, position);
        }
        return true;
    }
};

// ---- Fields

enum FieldRule : unsigned {
    kOptional = 0,
    kRequired = 1, // the record does not read when this field does not
};

template <class Kind, auto... Path> struct Field {
    const char* name;
    FieldRule rule = kOptional;
    std::size_t minFields = 0; // read only when the record has at least this many fields

    // Only read when the record has at least `n` fields.
    constexpr Field readFrom(std::size_t n) const { return {name, rule, n}; }

    template <class Record> static const auto& get(const Record& r) { return (r.*....*Path); }
    template <class Record> static auto& get(Record& r) { return (r.*....*Path); }
};

// The kind of value of a field.
template <class Kind, auto... Path> constexpr Kind kindOf(const Field<Kind, Path...>&) {
    return {};
}

template <class Kind, auto... Path>
constexpr Field<Kind, Path...> field(const char* name, FieldRule rule = kOptional) {
    return {name, rule, 0};
}

// ---- What is built from a field list

// A kind's field list, made once at compile time.
template <class Record> inline constexpr auto fieldsOf = Record::fields();

// The fields' texts joined by `separator`, in list order.
template <class Record, class Fields>
std::string writeFields(const Record& r, const Fields& fields, char separator = '|') {
    std::string text;
    std::apply(
        [&](const auto&... f) {
            bool first = true;
            auto add = [&](const auto& one) {
                using F = std::decay_t<decltype(one)>;
                if (!first)
                    text += separator;
                first = false;
                text += kindOf(one).write(F::get(r));
            };
            (add(f), ...);
        },
        fields);
    return text;
}

// Reads field i of the list from field i of `f`; false when a required field does not read.
template <class Record, class Fields> bool readFields(const FieldReader& f, Record& r, const Fields& fields) {
    bool ok = true;
    std::size_t i = 0;
    std::apply(
        [&](const auto&... one) {
            auto readOne = [&](const auto& field) {
                using F = std::decay_t<decltype(field)>;
                std::size_t at = i++;
                if (f.size() < field.minFields)
                    return;
                bool read = f.has(at) && kindOf(field).read(f.text(at), F::get(r));
                if (!read && field.rule == kRequired)
                    ok = false;
            };
            (readOne(one), ...);
        },
        fields);
    return ok;
}

// "name=text" of every field, joined by ", ", for test messages and logs.
template <class Record, class Fields> std::string describeFields(const Record& r, const Fields& fields) {
    std::string text;
    std::apply(
        [&](const auto&... f) {
            auto add = [&](const auto& one) {
                using F = std::decay_t<decltype(one)>;
                if (!text.empty())
                    text += ", ";
                text += std::string(one.name) + "=" + kindOf(one).write(F::get(r));
            };
            (add(f), ...);
        },
        fields);
    return text;
}

// Reads one section of a record of sections: its fields when it has at least `minFields` of them;
// false, reading nothing, when it has fewer.
template <class Record, class Fields>
bool readSection(const std::string& section, Record& r, const Fields& fields, std::size_t minFields) {
    FieldReader f(section);
    if (f.size() < minFields)
        return false;
    readFields(f, r, fields);
    return true;
}

template <class Fields> constexpr std::size_t fieldCount(const Fields&) {
    return std::tuple_size_v<Fields>;
}

// The record of `text` when it has from `minFields` to `maxFields` fields and every required field
// reads.
template <class Record>
std::optional<Record> readFieldsOf(const std::string& text, std::size_t minFields,
                                   std::size_t maxFields = static_cast<std::size_t>(-1)) {
    FieldReader f(text);
    Record r;
    if (f.size() < minFields || f.size() > maxFields || !readFields(f, r, fieldsOf<Record>))
        return std::nullopt;
    return r;
}

// "name=text" of every field of a kind with one field list.
template <class Record> std::string describe(const Record& r) {
    return describeFields(r, fieldsOf<Record>);
}

} // namespace records
