// The property-list reader (configuration files, language files, frame lists), and every way the
// game reads a value out of what it gives.

#include "FuzzSupport.h"

#include "engine/base/Value.h"
#include "engine/platform/FileUtils.h"

#include <string>

namespace {

void visit(const engine::Value& v, int depth) {
    (void)v.asBool(), (void)v.asInt(), (void)v.asInt64(), (void)v.asDouble(), (void)v.asString();
    if (depth > 64)
        return;
    for (const auto& [key, child] : v.asMap())
        visit(child, depth + 1);
    for (const engine::Value& child : v.asVector())
        visit(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = (fuzzsupport::quietLog(), true);
    (void)once;
    std::string error;
    engine::Value v = engine::FileUtils::parsePropertyList(
        std::string(reinterpret_cast<const char*>(data), size), "fuzz", &error);
    visit(v, 0);
    return 0;
}
