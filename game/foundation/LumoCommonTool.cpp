/*
 * Most of these helpers are plain functions of their arguments; the rest ask the engine's clock,
 * random source or device anew on each call, and nothing is kept between calls. The date functions
 * build on one another: checkFishMood compares a stored date with getCurrentTime through
 * DaysBetween2Date, which parses both with stringToDate and counts with dayInYear, so they all
 * rely on the same fixed-column date text. Random picks go through draw, and tables are indexed
 * only after a range check, a mask or a remainder. PlistReader stands apart and turns missing
 * entries into empty values.
 */
#include "game/foundation/LumoCommonTool.h"

#include "game/foundation/AnimationActions.h"
#include "game/foundation/LumoLocalizedStringGetter.h"
#include "game/foundation/NameConstants.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Animation.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr size_t kFrameNameBytes = 60;
// A replacement that keeps making new matches is stopped at this many steps.
constexpr size_t kMaxReplacements = 1'000'000;

// Holds 64 characters, so the mask in getRandomString (draw() & 63) always lands on one. The
// underscore stands at both ends to fill the count and so comes up twice as often as any other
// character. Changing the length means changing the mask.
constexpr const char* kRandomAlphabet = "_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

constexpr const char* kHometowns[] = {
    "MOBILE, AL.",     "JUNEAU, AK.",       "FAIRBANKS, AK.",   "MESA, ARIZ.",       "TUCSON, ARIZ.",
    "PHOENIX, ARIZ.",  "LITTLE ROCK, AR.",  "SONOMA, CA.",      "SAN DIEGO, CA.",    "DENVER, CO.",
    "DOVER, DE.",      "NEWARK, DE.",       "TAMPA, FLORI.",    "MIAMI, FLORI.",     "MACON, GEORGIA.",
    "COLUMBUS, G.A.",  "BOISE, IDAHO.",     "IDAHO FALLS, ID.", "FORT WAYNE, INDI.", "LAFAYETTE, INDI.",
    "DAVEN PORT, IA.", "TOPEKA, KS.",       "AUGUSTA, L.A.",    "ROCKVILLE, M.D.",   "BOSTON, M.A.",
    "LANSING, M.I.",   "DULUTH, M.N.",      "JACKSON, M.S.",    "SAINT LOUIS, MO.",  "HELDNA, M.T.",
    "LINCOLN, N.E.",   "CARSON CITY, N.V.", "NASHUA, N.H.",     "NEWARK, N.J.",      "LONG ISLAND, N.Y.",
    "SALEM, OREGON.",  "NEWPORT, R.I",      "CHEYENNE, W.Y.",
};
// The draw in getARandomFishHometown uses the literal 38, so this stops the build when the table
// grows or shrinks without it.
static_assert(sizeof(kHometowns) / sizeof(kHometowns[0]) == 38);

// Indexed by mood 0 to 5. Mood 6 has no entry here; getFishMoodStringByType must branch to
// kTopMoodEnglish before it reads this table.
constexpr const char* kMoodEnglish[] = {
    "Horribly Depressed", "Feeling Neglected", "Quite Hungry", "Contented", "Happy", "Chipper"};
// The five entries must match the remainder by 5 in getFishMoodStringByType.
constexpr const char* kTopMoodEnglish[] = {"Fish-tastic!", "Totally Stoked", "High on Life", "Lovin' It!",
                                           "Super Pumped"};
// Unlike the English table this one has seven entries, so mood 6 is read directly and no random
// draw is spent on it.
constexpr const char* kMoodChinese[] = {"极其沮丧的", "感觉被冷落", "饥肠辘辘",  "心满意足",
                                        "快乐的",     "精力充沛的", "极其兴奋的"};

// Pairs a pet's name constant with its animation constant. The table is searched from the top by
// text comparison, so a pet without a row here yields an empty name and a null animation.
struct PetAnimation {
    const char* pet;
    const char* animation;
};
constexpr PetAnimation kPetAnimations[] = {
    {PET_SNAIL_NAME, PET_SNAIL_CRAWL},
    {PET_ITCHY_NAME, PET_ITCHY_SWIMMING},
    {PET_PREGO_NAME, PET_PREGO_SWIMMING},
    {PET_NIKO_NAME, PET_NIKO_BREATHE},
    {PET_ZORF_NAME, PET_ZORF_SWIMMING},
    {PET_CLYDE_NAME, PET_CLYDE_SWIMMING},
    {PET_VERT_NAME, PET_VERT_SWIMMING},
    {PET_RUFUS_NAME, PET_RUFUS_SWIMMING},
    {PET_MERYL_NAME, PET_MERYL_SWIMMING},
    {PET_WADSWORTH_NAME, PET_WADSWORTH_SWIMMING},
    {PET_SEYMOUR_NAME, PET_SEYMOUR_SWIMMING},
    {PET_SHRAPNEL_NAME, PET_SHRAPNEL_SWIMMING},
    {PET_GUMBO_NAME, PET_GUMBO_NORMAL_MOVING},
    {PET_BLIP_NAME, PET_BLIP_MOVING},
    {PET_RHUBARB_NAME, PET_RHUBARB_MOVING},
    {PET_NIMBUS_NAME, PET_NIMBUS_SWIMMING},
    {PET_AMP_NAME, PET_AMP_SWIMMING},
    {PET_GASH_NAME, PET_GASH_SWIMMING},
    {PET_ANGIE_NAME, PET_ANGIE_SWIMMING},
    {PET_PRESDO_NAME, PET_PRESDO_SWIMMING},
    {PET_BRINKLEY_NAME, PET_BRINKLEY_SWIMMING},
    {PET_NOSTRADAMUS_NAME, PET_NOSTRADAMUS_SWIMMING},
    {PET_STANLEY_NAME, PET_STANLEY_NORMAL_SWIMMING},
    {PET_WALTER_NAME, PET_WALTER_SWIMMING},
};

uint32_t draw() {
    return engine::Random::instance().next();
}

// A random whole number below n; 0 when n is not positive.
int drawBelow(int n) {
    // The remainder is taken unsigned, because a draw above the int range would otherwise turn
    // negative. The test on n also keeps a zero from reaching the division.
    return n > 0 ? static_cast<int>(draw() % static_cast<uint32_t>(n)) : 0;
}

// Gives 0 for a month outside 1 to 12, so no day can fit such a month and the table is not read
// out of bounds.
int monthLength(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && LumoCommonTool::isLeap(year) ? 29 : lengths[month - 1];
}

int readNumberAt(const std::string& text, size_t start, size_t length) {
    // substr throws when its start lies past the end, so a text too short for the field reads as 0
    // instead. A month or day of 0 then fails the check in stringToDate: "2024-05" has no
    // character 8 and is rejected.
    if (start >= text.size())
        return 0;
    return static_cast<int>(engine::parseLeadingInt(text.substr(start, length)));
}

// Only these six ASCII characters count. The bytes of a multi-byte UTF-8 character match none of
// them, so trimming cannot cut such a character apart.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

int LumoCommonTool::to360Angle(float angle) {
    // Converting NaN or an infinity to an integer is undefined, so both give 0 here.
    if (!std::isfinite(angle))
        return 0;
    long long whole = static_cast<long long>(angle);
    // In C++ the remainder keeps the sign of the dividend. For -30.7 the whole part is -30, the
    // remainder -30, and adding 360 gives 330; for 720 the sum is 360, which the second remainder
    // brings back to 0.
    return static_cast<int>(((whole % 360) + 360) % 360);
}

std::string LumoCommonTool::formatTimeString(int seconds) {
    char buffer[32];
    // Minutes are not carried into hours: 3725 seconds give "62:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", seconds / 60, seconds % 60);
    return buffer;
}

float LumoCommonTool::getRandomX(float margin) {
    int width = static_cast<int>(engine::Device::instance().getVisibleSize().width);
    int r = drawBelow(width);
    // Draws in the margins are moved onto the edge rather than drawn again, so the two edge
    // positions are more likely than the others. With a width of 320 and a margin of 40, draws 0
    // to 40 all give 40, and 280 to 319 all give 280.
    if (r < margin)
        return margin;
    if (r > width - margin)
        return width - margin;
    return static_cast<float>(r);
}

engine::Vec2 LumoCommonTool::getRandomPosition(float xMargin, float yMargin) {
    float x = getRandomX(xMargin);
    float height = engine::Device::instance().getVisibleSize().height;
    // On a screen no taller than the purchase bar this is zero or negative; drawBelow then gives
    // 0, and the clamping below still applies.
    int band = static_cast<int>(height - TOP_MENU_HEIGHT);
    float y = static_cast<float>(drawBelow(band));
    if (y < yMargin)
        y = yMargin;
    else if (y > height - TOP_MENU_HEIGHT - yMargin)
        y = height - TOP_MENU_HEIGHT - yMargin;
    return {x, y};
}

int64_t LumoCommonTool::getTimeInMilliseconds() {
    // The time is cut to an integer before it is multiplied, so the result moves in steps of 1000.
    // Widening to 64 bits first keeps the product from overflowing a 32-bit integer.
    return static_cast<int64_t>(engine::Clock::instance().now()) * 1000;
}

std::string LumoCommonTool::withLineBreaks(std::string text) {
    return replaceAll(text, "@#", "\n");
}

std::string& LumoCommonTool::replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    if (to.find(from) != std::string::npos) {
        // Restarting from the start would find the replacement again: one pass over the original.
        std::string out;
        size_t start = 0;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
            out.append(text, start, at - start);
            out += to;
            // Continues behind the match in the original text, so inserted text is not searched.
            // Replacing "a" by "aa" in "ba" gives "baa" and ends.
            start = at + from.size();
        }
        out.append(text, start, std::string::npos);
        text = std::move(out);
        return text;
    }
    size_t steps = 0;
    // Searching from the start also catches matches that a replacement has just formed: removing
    // "ab" from "aabb" first leaves "ab", then nothing.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from)) {
        // After one million replacements the loop gives up and the text stays as the last one left
        // it, partly replaced.
        if (++steps > kMaxReplacements) {
            engine::log(engine::LogLevel::Warning, "LumoCommonTool",
                        "replaceAll stopped: too many replacements");
            break;
        }
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string LumoCommonTool::getCurrentTime() {
    std::tm now = engine::Clock::instance().localNow();
    char buffer[32];
    // tm_year counts from 1900 and tm_mon from 0. The zero padding matters: stringToDate expects
    // the month at character 5 and the day at character 8.
    std::snprintf(buffer, sizeof buffer, "%d-%02d-%02d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    return buffer;
}

bool LumoCommonTool::isLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The three outputs are written even when the result is false, so use them only after a true
// result. "2023-02-29" fills in 2023, 2 and 29 but fails, since that February has 28 days.
bool LumoCommonTool::stringToDate(const std::string& text, int& year, int& month, int& day) {
    year = readNumberAt(text, 0, 4);
    month = readNumberAt(text, 5, 2);
    day = readNumberAt(text, 8, 2);
    return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= monthLength(year, month);
}

// Adds the full months before the given one: 1 March 2024 is 31 + 29 + 1 = 61. The day itself is
// not checked, so callers validate the date first.
int LumoCommonTool::dayInYear(int year, int month, int day) {
    int total = day;
    for (int m = 1; m < month && m <= 12; ++m)
        total += monthLength(year, m);
    return total;
}

int LumoCommonTool::DaysBetween2Date(const std::string& a, const std::string& b) {
    int y1, m1, d1, y2, m2, d2;
    if (!stringToDate(a, y1, m1, d1) || !stringToDate(b, y2, m2, d2))
        return -1;
    // Puts the earlier date first, so the counting below only runs forward and the result is not
    // negative. That leaves -1 free to mean a bad date.
    if (y1 > y2 || (y1 == y2 && dayInYear(y1, m1, d1) > dayInYear(y2, m2, d2))) {
        std::swap(y1, y2);
        std::swap(m1, m2);
        std::swap(d1, d2);
    }
    if (y1 == y2)
        return dayInYear(y2, m2, d2) - dayInYear(y1, m1, d1);
    // Adds the days left in the first year, the whole years between, and the day number in the
    // last year. From 2023-12-30 to 2024-01-02 that is 365 - 364 = 1, no whole year, plus 2,
    // giving 3.
    int days = (isLeap(y1) ? 366 : 365) - dayInYear(y1, m1, d1);
    for (int y = y1 + 1; y < y2; ++y)
        days += isLeap(y) ? 366 : 365;
    return days + dayInYear(y2, m2, d2);
}

FishMoodType LumoCommonTool::checkFishMood(FishMoodType mood, const std::string& lastCareDate) {
    if (lastCareDate.empty())
        return FishMoodContented;
    int days = DaysBetween2Date(lastCareDate, getCurrentTime());
    // An unreadable date arrives here as -1 and so leaves the mood alone as well.
    if (days < 2)
        return mood;
    // The first day costs nothing. Mood 5 after a gap of 4 days falls by 3 to 2; after 10 days it
    // would be -4 and is held at 0.
    int lowered = static_cast<int>(mood) - (days - 1);
    return static_cast<FishMoodType>(lowered < 0 ? 0 : lowered);
}

std::string LumoCommonTool::getRandomString() {
    std::string out(32, '_');
    for (char& c : out)
        c = kRandomAlphabet[draw() & 63u];
    return out;
}

std::string LumoCommonTool::getFishPreNameStringByType(VTPreNameFishType type) {
    switch (type) {
    case VTPreNameCookie:
        return COOKIE;
    case VTPreNameJohnnyV:
        return JOHNNY_V;
    case VTPreNameKilgore:
        return KILGORE;
    case VTPreNameLudwig:
        return LUDWIG;
    case VTPreNameRocky:
        return ROCKY;
    default:
        return "";
    }
}

std::string LumoCommonTool::getThumbnailBackdropFileNameByType(VTBackdropType type) {
    // The enumerator's number goes straight into the file name, so renumbering the tanks changes
    // which image is asked for. Types outside this range share one picture.
    if (type >= VTBackdropTypeTank1 && type <= VTBackdropTypeTank4)
        return "tank" + std::to_string(static_cast<int>(type)) + "-gameplay-bg.png";
    return "vt-gameplay-bg.png";
}

std::string LumoCommonTool::getPetAnimationNameByName(const std::string& petName) {
    for (const PetAnimation& entry : kPetAnimations)
        if (petName == entry.pet)
            return entry.animation;
    return "";
}

engine::Animation* LumoCommonTool::getPetAnimationByName(const std::string& petName) {
    std::string name = getPetAnimationNameByName(petName);
    return name.empty() ? nullptr : engine::AnimationCache::instance().getAnimation(name);
}

engine::Action* LumoCommonTool::getAction(engine::Node* node, int tag, const std::string& animationName,
                                          float frameDelay) {
    return foundation::forwardAnimate(node, tag, animationName, frameDelay);
}

engine::Action* LumoCommonTool::getRepetForeverAnimate(engine::Node* node, int tag,
                                                       const std::string& animationName, float frameDelay,
                                                       bool backAndForth) {
    return foundation::repeatForeverAnimate(node, tag, animationName, frameDelay, backAndForth);
}

void LumoCommonTool::getComponentsSeparatedByString(const std::string& text, char separator,
                                                    std::vector<std::string>& list) {
    // Splits into a list of its own, so that only the new parts are filtered and entries already
    // in the caller's list stay untouched. "a,,b," appends just "a" and "b".
    std::vector<std::string> parts;
    SplitString(text, separator, parts);
    for (std::string& part : parts)
        if (!part.empty())
            list.push_back(std::move(part));
}

void LumoCommonTool::split(const std::string& text, char separator, std::vector<std::string>& list) {
    SplitString(text, separator, list);
}

std::string LumoCommonTool::getFishMoodStringByType(FishMoodType mood) {
    int m = static_cast<int>(mood);
    // Guards the table reads below, which take the mood as a bare index.
    if (m < 0 || m > 6)
        return "";
    if (engine::Device::instance().getLanguage() == engine::DeviceLanguage::Chinese)
        return kMoodChinese[m];
    if (m == 6)
        return kTopMoodEnglish[draw() % 5u];
    return kMoodEnglish[m];
}

std::string LumoCommonTool::getARandomFishHometown() {
    return kHometowns[draw() % 38u];
}

std::string& LumoCommonTool::lTrim(std::string& text) {
    size_t n = 0;
    while (n < text.size() && isSpace(text[n]))
        ++n;
    text.erase(0, n);
    return text;
}

std::string& LumoCommonTool::rTrim(std::string& text) {
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
    return text;
}

std::string& LumoCommonTool::trim(std::string& text) {
    // Trimming the right end first leaves fewer characters to shift when the left end is erased.
    // Both work in place and return the same string, which lets the calls nest.
    return lTrim(rTrim(text));
}

bool LumoCommonTool::makeFrameName(const std::string& animation, int index, std::string& out) {
    std::string name = animation + "-" + std::to_string(index) + ".png";
    // One of the 60 bytes belongs to the terminator, so 59 characters pass and 60 are refused. On
    // refusal `out` keeps its former value.
    if (name.size() >= kFrameNameBytes) {
        engine::log(engine::LogLevel::Warning, "LumoCommonTool",
                    "frame name longer than " + std::to_string(kFrameNameBytes - 1) +
                        " bytes refused: " + name);
        return false;
    }
    out = std::move(name);
    return true;
}

engine::ValueMap PlistReader::getdictPlistbyName(const std::string& fileName) {
    return engine::FileUtils::instance().getValueMapFromFile(fileName);
}

engine::ValueVector PlistReader::getarrayPlistbyName(const std::string& fileName) {
    return engine::FileUtils::instance().getValueVectorFromFile(fileName);
}

engine::ValueMap PlistReader::getPilstDict(const engine::ValueVector& array, int index) {
    if (index < 0 || static_cast<size_t>(index) >= array.size())
        return {};
    return array[static_cast<size_t>(index)].asMap();
}

engine::ValueMap PlistReader::getPilstDict(const engine::ValueMap& dictionary, const std::string& key) {
    // Uses find rather than operator[], which cannot be called on a const map and would insert the
    // missing key.
    auto it = dictionary.find(key);
    return it == dictionary.end() ? engine::ValueMap{} : it->second.asMap();
}

std::string PlistReader::getPlistString(const engine::ValueMap& dictionary, const std::string& key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? std::string() : it->second.asString();
}

int PlistReader::getPlistInt(const engine::ValueMap& dictionary, const std::string& key) {
    auto it = dictionary.find(key);
    return it == dictionary.end() ? 0 : it->second.asInt();
}
