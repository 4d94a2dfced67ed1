// A language file as the game reads it: looked up by key, and its number slots filled.

#include "FuzzSupport.h"

#include "game/foundation/LumoLocalizedStringGetter.h"

#include "engine/platform/Application.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs once for the process. Device and language are set before the file name is asked for,
    // and the folder must exist before the first write.
    static const std::string file = [] {
        fuzzsupport::quietLog();
        engine::Application::setupDevice(engine::DeviceOption::Phone, engine::LanguageOption::English);
        std::string root = fuzzsupport::scratchRoot();
        std::filesystem::create_directories(root + "/res/Language");
        return root + "/res/" + LumoLocalizedStringGetter::getLanguageFileName();
    }();
    fuzzsupport::writeFile(file, data, size);
    // Each input overwrites the same file, so strings kept from the previous one must be dropped
    // first.
    LumoLocalizedStringGetter::resetCache();
    // Includes an empty key; the last number, 2 to the power 40, does not fit in 32 bits.
    for (const char* key : {"MacAppTitle", "", "a"}) {
        std::string text = LumoLocalizedStringGetter::getStringByKey(key);
        (void)LumoLocalizedStringGetter::fillNumbers(text, {1, -2, 1LL << 40});
    }
    std::vector<std::string> parts;
    SplitString(std::string(reinterpret_cast<const char*>(data), size), '|', parts);
    return 0;
}
