#pragma once
// The purchase bar's record: six sections joined by "@", each of fields joined by "|". Play tanks
// keep the normal form; challenge tanks keep the challenge form, which adds the prices that the
// price rises started from. A section that is missing or too short leaves its items hidden.

#include <optional>
#include <string>

namespace records {

// The one item of a pair of sections shown: its name ("carnivoreFish", "blue-drug",
// "GuppyCruncherFish" in section 2; "StarcatcherFish", "BeetleMuncherFish", "Ultravorefish" in
// section 3), or "null" when none is.
struct TopMenuNamedItem {
    std::string name = "null";
    bool shown = false;
    int price = 0;
    int beginPrice = 0; // challenge form only

    bool operator==(const TopMenuNamedItem&) const = default;
};

struct TopMenuRecord {
    // What section 5 holds, told by its number of fields.
    enum class EggForm {
        None,         // empty section (modes without an egg)
        BossEgg,      // "%d": the final boss tank's egg is shown
        Egg,          // "%d|%d|%d": shown, pieces bought, price
        TimeTrialEgg, // "%d|%d": shown, level
    };

    bool guppyItemShown = false; // in tank 4 the breeder item
    bool foodItemsShown = false;
    int foodType = 0;
    int foodCountLevel = 0;
    TopMenuNamedItem firstItem;  // carnivore, blue drug or guppy cruncher
    TopMenuNamedItem secondItem; // star catcher, beetle muncher or ultravore
    bool weaponShown = false;
    int weaponPrice = 0;
    int weaponLevel = 0;
    EggForm eggForm = EggForm::None;
    bool eggShown = false;
    int eggPieces = 0;
    int eggPrice = 0;
    int timeTrialEggLevel = 0;

    std::string write() const;
    // Nothing for an empty text: the bar stays as the level builds it.
    static std::optional<TopMenuRecord> read(const std::string& text);
    bool operator==(const TopMenuRecord&) const = default;
};

struct ChallengeTopMenuRecord {
    static constexpr int kGuppyItemNone = -1; // written "null"

    int guppyItemKind = kGuppyItemNone; // 0 the buy-guppy item, 9 the breeder item
    int guppyPrice = 0;
    bool foodItemsShown = false;
    int foodType = 0;
    int foodCountLevel = 0;
    int foodCountPrice = 0;
    int foodTypePrice = 0;
    TopMenuNamedItem firstItem;
    TopMenuNamedItem secondItem;
    bool weaponShown = false;
    int weaponPrice = 0;
    int weaponLevel = 0;
    int weaponBeginPrice = 0;
    bool eggShown = false;
    int eggPieces = 0;
    int eggPrice = 0;

    std::string write() const;
    // Nothing unless the text has at least six sections.
    static std::optional<ChallengeTopMenuRecord> read(const std::string& text);
    bool operator==(const ChallengeTopMenuRecord&) const = default;
};

} // namespace records
