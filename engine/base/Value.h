#pragma once
// Property-list data: nested dictionaries and arrays of texts, numbers and flags. Reads convert
// leniently (a text "12abc" reads as 12, a missing entry as its type's zero), as the game expects.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

class Value {
  public:
    enum class Type { Null, Bool, Integer, Real, String, Vector, Map };

    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(int64_t{v}) {}
    Value(int64_t v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(float v) : data_(double{v}) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(ValueVector v) : data_(std::move(v)) {}
    Value(ValueMap v) : data_(std::move(v)) {}

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;

    // Empty containers when the value holds something else.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    ValueVector& asVector();
    ValueMap& asMap();

    // Entry of a map by key; a null value when absent or not a map.
    const Value& operator[](const std::string& key) const;

    bool operator==(const Value&) const = default;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, ValueVector, ValueMap> data_;
};

// Leading-number parsing as the C library does it: "12abc" is 12, "abc" is 0, out of range clamps.
int64_t parseLeadingInt(const std::string& text);
double parseLeadingDouble(const std::string& text);

} // namespace engine
