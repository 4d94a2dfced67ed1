// The sound table: every line the reader keeps is a name and a file, each one word without a comment.

#include "FuzzSupport.h"

#include "engine/platform/SoundTable.h"

#include <string>

namespace {

bool isOneWord(const std::string& s) {
    if (s.empty())
        return false;
    for (char c : s)
        if (c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = (fuzzsupport::quietLog(), true);
    (void)once;
    const auto table =
        engine::SoundTable::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const auto& [name, file] : table)
        if (!isOneWord(name) || !isOneWord(file))
            __builtin_trap();
    return 0;
}
