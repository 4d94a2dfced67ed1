// The input script reader, and the message a bad line makes.

#include "app/InputScript.h"

#include "engine/platform/Log.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    app::InputScript script = app::parseInputScript(text);
    for (size_t i = 1; i < script.events.size(); ++i)
        if (script.events[i - 1].frame > script.events[i].frame)
            __builtin_trap();
    for (const std::string& error : script.errors)
        for (char c : error)
            if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
                __builtin_trap(); // a message carries no raw control or high bytes
    (void)engine::quoteForLog(text, 80);
    return 0;
}
