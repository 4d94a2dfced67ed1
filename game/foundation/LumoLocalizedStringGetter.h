#pragma once
// Display texts by key in the device language, and the fonts that go with it. Chinese devices get the
// traditional-Chinese file, Korean devices the Korean one, every other device English. The file is read
// on the first lookup and kept for the life of the process; a file that is missing, broken or empty is
// said once and tried again on every lookup, and every key reads "" until one can be read.

#include <initializer_list>
#include <string>
#include <vector>

class LumoLocalizedStringGetter {
  public:
    // The text of a key; "" when the key, the file or its dictionary is missing.
    static std::string getStringByKey(const std::string& key);

    // The language file for the device language.
    static const char* getLanguageFileName();

    // Fills the number slots ("%d", "%i", "%ld", "%u") of a localised text in order, and turns "%%" into
    // "%". Anything else after a "%" stays as written, and slots left without a number stay too, so a
    // text from the data pack never drives a printf.
    static std::string fillNumbers(const std::string& text, std::initializer_list<long long> numbers);

    // Forgets the loaded file (tests change the device language between cases).
    static void resetCache();
};

// The TrueType font of labels for the device language; asked anew on each call.
const char* getTTFFontName();
// The bitmap font of Chinese captions.
const char* getChsBMFont();
// Chinese is always the traditional script.
bool isTradictionalChinese();

// Appends the parts of `text` between occurrences of `separator` to `list`, empty parts kept; a trailing
// separator adds one empty part; the empty text adds nothing. The list is not cleared first.
void SplitString(const std::string& text, char separator, std::vector<std::string>& list);
