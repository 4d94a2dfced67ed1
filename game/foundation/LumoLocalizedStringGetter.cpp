/*
 * A lookup runs from getStringByKey through the file choice and readLanguageFile into one
 * process-wide cache, where an empty cache means that nothing usable has been loaded. Once filled,
 * the cache is not compared with the device language again, so a language change shows in the
 * texts only after resetCache, whereas getTTFFontName follows it at once. fillNumbers and
 * SplitString are pure text helpers that touch neither the cache nor the device.
 */
#include "game/foundation/LumoLocalizedStringGetter.h"

#include "game/foundation/NameConstants.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace {

engine::ValueVector& cache() {
    static engine::ValueVector values;
    return values;
}

// The language file last found unusable, so that it is said once though it is tried on every lookup.
std::string& reportedFile() {
    // Remembering the name rather than a flag lets a different language file still be reported
    // after the language changes.
    static std::string name;
    return name;
}

// The texts of a language file; empty, with the reason in `problem`, when the file is missing, broken
// or holds no dictionary of texts as its first element.
engine::ValueVector readLanguageFile(const char* file, std::string& problem) {
    engine::FileUtils& files = engine::FileUtils::instance();
    if (!files.isFileExist(file)) {
        problem = "is missing";
        return {};
    }
    std::vector<uint8_t> data = files.getDataFromFile(file);
    std::string why;
    engine::Value value =
        engine::FileUtils::parsePropertyList(std::string(data.begin(), data.end()), file, &why);
    // A parse failure is recognised by its reason text, so this test comes before the value is
    // looked at.
    if (!why.empty()) {
        problem = "cannot be read (" + why + ")";
        return {};
    }
    // The order matters: the type is checked before the value is read as an array, and emptiness
    // before front(). A result that passes is therefore not empty, which getStringByKey relies on
    // to tell loaded from not loaded.
    if (value.getType() != engine::Value::Type::Vector || value.asVector().empty() ||
        value.asVector().front().getType() != engine::Value::Type::Map) {
        problem = "holds no array that starts with a dictionary of texts";
        return {};
    }
    return std::move(value.asVector());
}

bool isChineseDevice() {
    return engine::Device::instance().getLanguage() == engine::DeviceLanguage::Chinese;
}
bool isKoreanDevice() {
    return engine::Device::instance().getLanguage() == engine::DeviceLanguage::Korean;
}

} // namespace

const char* LumoLocalizedStringGetter::getLanguageFileName() {
    if (isChineseDevice())
        return "Language/TradictionalChinese.xml";
    if (isKoreanDevice())
        return "Language/Korean.xml";
    return "Language/English.xml";
}

std::string LumoLocalizedStringGetter::getStringByKey(const std::string& key) {
    engine::ValueVector& values = cache();
    if (values.empty()) {
        const char* file = getLanguageFileName();
        std::string problem;
        values = readLanguageFile(file, problem);
        if (values.empty() && reportedFile() != file) {
            reportedFile() = file;
            engine::log(engine::LogLevel::Warning, "texts",
                        std::string("the language file '") + file + "' " + problem + ": every text is empty");
        }
    }
    if (values.empty())
        return "";
    const engine::Value& entry = values.front()[key];
    // A number or nested dictionary under the key also reads as "", not as converted text.
    return entry.getType() == engine::Value::Type::String ? entry.asString() : "";
}

void LumoLocalizedStringGetter::resetCache() {
    cache().clear();
    reportedFile().clear();
}

// Walks the text once. "%d of %d, 50%%" with 3 and 10 gives "3 of 10, 50%", and "%d/%d" with only
// 4 gives "4/%d". Surplus numbers are ignored.
std::string LumoLocalizedStringGetter::fillNumbers(const std::string& text,
                                                   std::initializer_list<long long> numbers) {
    std::string out;
    out.reserve(text.size() + 16);
    auto next = numbers.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%' || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        char c = text[i + 1];
        // Counts the '%' as well: 2 for "%d", 3 for "%ld". Zero means that no slot starts here.
        size_t slotLength = 0;
        if (c == 'd' || c == 'i' || c == 'u')
            slotLength = 2;
        else if (c == 'l' && i + 2 < text.size() && (text[i + 2] == 'd' || text[i + 2] == 'u'))
            slotLength = 3;
        if (c == '%') {
            out += '%';
            ++i;
        } else if (slotLength != 0 && next != numbers.end()) {
            out += std::to_string(*next++);
            // The loop's own ++i steps over the last character of the slot.
            i += slotLength - 1;
        } else {
            // Only the '%' is copied; the characters after it follow as ordinary text in the next
            // rounds.
            out += '%';
        }
    }
    return out;
}

const char* getTTFFontName() {
    if (isChineseDevice())
        return Chs_Systom_FontName;
    if (isKoreanDevice())
        return Korean_TTF_Font;
    return English_TTF_Font;
}

const char* getChsBMFont() {
    return Tradictiona_Chs_BM_Font;
}

bool isTradictionalChinese() {
    return true;
}

void SplitString(const std::string& text, char separator, std::vector<std::string>& list) {
    if (text.empty())
        return;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            list.push_back(text.substr(start));
            return;
        }
        list.push_back(text.substr(start, at - start));
        // After a trailing separator `start` equals the text's size, where find reports nothing
        // and substr yields "", not an exception. So "a,b," gives "a", "b" and "".
        start = at + 1;
    }
}
