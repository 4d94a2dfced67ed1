#include "game/foundation/LumoLocalizedStringGetter.h"

#include "game/foundation/NameConstants.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {

engine::ValueVector& cache() {
    static engine::ValueVector values;
    return values;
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
    if (values.empty())
        values = engine::FileUtils::instance().getValueVectorFromFile(getLanguageFileName());
    if (values.empty())
        return "";
    const engine::Value& entry = values.front()[key];
    return entry.getType() == engine::Value::Type::String ? entry.asString() : "";
}

void LumoLocalizedStringGetter::resetCache() {
    cache().clear();
}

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
            i += slotLength - 1;
        } else {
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
        start = at + 1;
    }
}
