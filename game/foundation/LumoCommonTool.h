#pragma once
// Stateless helpers shared by screens and creatures: time and date texts, day counts between dates, the
// mood decay of sandbox fish, random texts and points below the purchase bar, text splitting and
// trimming, and name look-ups. PlistReader below gives typed reads from property lists. Dates are texts
// "%d-%02d-%02d" (year, month, day). Time comes from engine::Clock, chance from engine::Random.

#include "game/foundation/GameTypes.h"

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"

#include <cstdint>

namespace engine {
class Action;
class Animation;
class Node;
} // namespace engine
#include <string>
#include <vector>

class LumoCommonTool {
  public:
    // The angle cut to whole degrees, brought into [0, 360): -30.7 gives 330.
    static int to360Angle(float angle);
    // "%02d:%02d" of whole minutes and the seconds left (125 gives "02:05").
    static std::string formatTimeString(int seconds);

    // A random whole x in [0, visible width), pulled into [margin, width - margin].
    static float getRandomX(float margin);
    // x as getRandomX(xMargin); y a random whole number below the visible height less the purchase bar,
    // pulled into [yMargin, height - TOP_MENU_HEIGHT - yMargin]. An empty range draws 0 (never a
    // division by zero).
    static engine::Vec2 getRandomPosition(float xMargin, float yMargin);

    // The clock's time in milliseconds.
    static int64_t getTimeInMilliseconds();

    // Replaces every occurrence of `from` by `to` in place, searching again from the start after each
    // replacement. An empty `from` changes nothing; when `to` contains `from` (which would never end) the
    // occurrences of the original text are replaced in one pass instead.
    static std::string& replaceAll(std::string& text, const std::string& from, const std::string& to);
    // The text with every "@#" (the language files' line-break mark) turned into a line break.
    static std::string withLineBreaks(std::string text);

    // Today's local date, "%d-%02d-%02d".
    static std::string getCurrentTime();
    static bool isLeap(int year);
    // Year from characters 0-3, month from 5-6, day from 8-9 (leading digits each); true when the date is
    // a real one.
    static bool stringToDate(const std::string& text, int& year, int& month, int& day);
    // 1 January is 1.
    static int dayInYear(int year, int month, int day);
    // Days between two dates in either order; -1 when either is not a valid date.
    static int DaysBetween2Date(const std::string& a, const std::string& b);
    // A sandbox fish's mood after neglect: contented for an empty date; unchanged for a gap below two
    // days (or a bad date); else lowered by (days - 1), never below 0.
    static FishMoodType checkFishMood(FishMoodType mood, const std::string& lastCareDate);

    // 32 characters from [_0-9a-zA-Z_], for keys of timers that may run several at once.
    static std::string getRandomString();

    static std::string getFishPreNameStringByType(VTPreNameFishType type);
    static std::string getThumbnailBackdropFileNameByType(VTBackdropType type);
    // The animation-name constant of a pet by its name constant; "" for any other name.
    static std::string getPetAnimationNameByName(const std::string& petName);
    // The registered looping animation of a pet by its name constant; null for any other name (or an
    // animation the cache lacks).
    static engine::Animation* getPetAnimationByName(const std::string& petName);

    // As BaseSprite's: the cached animation's delay per frame is set first; the node's action running
    // with `tag` is returned as it is, else a new one (not yet running) carrying the tag: one forward
    // play, or a play (then its reverse when `backAndForth`) repeated for ever.
    static engine::Action* getAction(engine::Node* node, int tag, const std::string& animationName,
                                     float frameDelay);
    static engine::Action* getRepetForeverAnimate(engine::Node* node, int tag,
                                                  const std::string& animationName, float frameDelay,
                                                  bool backAndForth);

    // Appends the non-empty parts of `text` between separators.
    static void getComponentsSeparatedByString(const std::string& text, char separator,
                                               std::vector<std::string>& list);
    // As SplitString: empty parts kept, a trailing separator adds one empty part.
    static void split(const std::string& text, char separator, std::vector<std::string>& list);

    // The mood text in the device language ("" outside 0 to 6); mood 6 in English draws one of five.
    static std::string getFishMoodStringByType(FishMoodType mood);
    // One of 38 hometowns, drawn at random.
    static std::string getARandomFishHometown();

    static std::string& lTrim(std::string& text);
    static std::string& rTrim(std::string& text);
    static std::string& trim(std::string& text);

    // Frame k of an animation, "%s-%d.png", as long as it fits the 60-byte frame names of the atlases
    // (terminator included); a longer one is refused with one log line and gives false.
    static bool makeFrameName(const std::string& animation, int index, std::string& out);
};

// Typed reads from property-list files and values. A missing file, index or key reads as empty, "" or 0.
class PlistReader {
  public:
    static engine::ValueMap getdictPlistbyName(const std::string& fileName);
    static engine::ValueVector getarrayPlistbyName(const std::string& fileName);
    static engine::ValueMap getPilstDict(const engine::ValueVector& array, int index);
    static engine::ValueMap getPilstDict(const engine::ValueMap& dictionary, const std::string& key);
    static std::string getPlistString(const engine::ValueMap& dictionary, const std::string& key);
    static int getPlistInt(const engine::ValueMap& dictionary, const std::string& key);
};
