/*
 * Converts a stored value to whatever type the caller asks for, falling back to zero, false or an
 * empty result instead of failing. Each accessor switches on getType, which is the variant's
 * index, so the std::get in a case always matches the alternative held. Const container reads
 * return references to shared empty objects on a mismatch, while the non-const ones replace the
 * value.
 */
#include "engine/base/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;
const Value kNull;
} // namespace

// Base 10 is fixed, so "010" reads as 10 and "0x10" as 0.
int64_t parseLeadingInt(const std::string& text) {
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int64_t>(v);
}

// Overflow such as "1e999" gives infinity, which becomes 0 here, as do the texts "inf" and "nan".
double parseLeadingDouble(const std::string& text) {
    double v = std::strtod(text.c_str(), nullptr);
    return std::isfinite(v) ? v : 0.0;
}

bool Value::asBool() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_);
    case Type::Integer:
        return std::get<int64_t>(data_) != 0;
    case Type::Real:
        return std::get<double>(data_) != 0;
    case Type::String: {
        const std::string& s = std::get<std::string>(data_);
        // The words match exactly, and other text counts by its leading integer: "2" is true,
        // "0.5" is false although the real 0.5 is true.
        return s == "true" || s == "YES" || s == "yes" || parseLeadingInt(s) != 0;
    }
    default:
        return false;
    }
}

int64_t Value::asInt64() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return std::get<int64_t>(data_);
    case Type::Real: {
        double d = std::get<double>(data_);
        // NaN would pass both range tests below and reach the cast, which is undefined for it.
        // Infinities also read as 0 rather than clamping.
        if (!std::isfinite(d))
            return 0;
        if (d >= 9.2e18)
            return std::numeric_limits<int64_t>::max();
        if (d <= -9.2e18)
            return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(d);
    }
    case Type::String:
        return parseLeadingInt(std::get<std::string>(data_));
    default:
        return 0;
    }
}

int Value::asInt() const {
    int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(std::get<int64_t>(data_));
    case Type::Real:
        return std::get<double>(data_);
    case Type::String:
        return parseLeadingDouble(std::get<std::string>(data_));
    default:
        return 0;
    }
}

std::string Value::asString() const {
    switch (getType()) {
    case Type::Bool:
        return std::get<bool>(data_) ? "true" : "false";
    case Type::Integer:
        return std::to_string(std::get<int64_t>(data_));
    case Type::Real: {
        char buf[64];
        // Keeps six significant digits: 2.0 becomes "2" and 1234567.0 becomes "1.23457e+06".
        std::snprintf(buf, sizeof buf, "%g", std::get<double>(data_));
        return buf;
    }
    case Type::String:
        return std::get<std::string>(data_);
    default:
        return {};
    }
}

const ValueVector& Value::asVector() const {
    return getType() == Type::Vector ? std::get<ValueVector>(data_) : kEmptyVector;
}

const ValueMap& Value::asMap() const {
    return getType() == Type::Map ? std::get<ValueMap>(data_) : kEmptyMap;
}

// Chosen for any non-const Value, so even a read through one discards a number or text and leaves
// an empty array.
ValueVector& Value::asVector() {
    if (getType() != Type::Vector)
        data_ = ValueVector{};
    return std::get<ValueVector>(data_);
}

ValueMap& Value::asMap() {
    if (getType() != Type::Map)
        data_ = ValueMap{};
    return std::get<ValueMap>(data_);
}

// Never inserts, and returning kNull lets lookups chain: v["a"]["b"] is null when "a" is absent.
const Value& Value::operator[](const std::string& key) const {
    if (getType() != Type::Map)
        return kNull;
    const ValueMap& m = std::get<ValueMap>(data_);
    auto it = m.find(key);
    return it == m.end() ? kNull : it->second;
}

} // namespace engine
