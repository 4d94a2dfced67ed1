#pragma once
// The purchase bar's record: six sections joined by "@", each of fields joined by "|". Play tanks
// keep the normal form; challenge tanks keep the challenge form, which adds the prices that the
// price rises started from. A section that is missing or too short leaves its items hidden.

#include "game/tank/records/RecordFields.h"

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

    static constexpr auto fields() {
        return std::tuple{field<TextValue, &TopMenuNamedItem::name>("name"),
                          field<FlagValue, &TopMenuNamedItem::shown>("shown"),
                          field<IntValue, &TopMenuNamedItem::price>("price")};
    }
    // An older version kept only the star catcher's shown flag and price.
    static constexpr auto olderStarCatcherFields() {
        return std::tuple{field<FlagValue, &TopMenuNamedItem::shown>("shown"),
                          field<IntValue, &TopMenuNamedItem::price>("price")};
    }
    static constexpr auto challengeFields() {
        return std::tuple_cat(fields(),
                              std::tuple{field<IntValue, &TopMenuNamedItem::beginPrice>("beginPrice")});
    }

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

    // The sections' field lists, in order; the two named items' sections are TopMenuNamedItem's.
    static constexpr auto guppySection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::guppyItemShown>("guppyItemShown")};
    }
    static constexpr auto foodSection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::foodItemsShown>("foodItemsShown"),
                          field<IntValue, &TopMenuRecord::foodType>("foodType"),
                          field<IntValue, &TopMenuRecord::foodCountLevel>("foodCountLevel")};
    }
    static constexpr auto weaponSection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::weaponShown>("weaponShown"),
                          field<IntValue, &TopMenuRecord::weaponPrice>("weaponPrice"),
                          field<IntValue, &TopMenuRecord::weaponLevel>("weaponLevel")};
    }
    static constexpr auto bossEggSection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::eggShown>("eggShown")};
    }
    static constexpr auto eggSection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::eggShown>("eggShown"),
                          field<IntValue, &TopMenuRecord::eggPieces>("eggPieces"),
                          field<IntValue, &TopMenuRecord::eggPrice>("eggPrice")};
    }
    static constexpr auto timeTrialEggSection() {
        return std::tuple{field<FlagValue, &TopMenuRecord::eggShown>("eggShown"),
                          field<IntValue, &TopMenuRecord::timeTrialEggLevel>("timeTrialEggLevel")};
    }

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

    // The sections' field lists, in order; the two named items' sections are TopMenuNamedItem's
    // challenge fields.
    static constexpr auto guppySection() {
        return std::tuple{
            field<NullOrIntValue<kGuppyItemNone>, &ChallengeTopMenuRecord::guppyItemKind>("guppyItemKind"),
            field<IntValue, &ChallengeTopMenuRecord::guppyPrice>("guppyPrice")};
    }
    static constexpr auto foodSection() {
        return std::tuple{field<FlagValue, &ChallengeTopMenuRecord::foodItemsShown>("foodItemsShown"),
                          field<IntValue, &ChallengeTopMenuRecord::foodType>("foodType"),
                          field<IntValue, &ChallengeTopMenuRecord::foodCountLevel>("foodCountLevel"),
                          field<IntValue, &ChallengeTopMenuRecord::foodCountPrice>("foodCountPrice"),
                          field<IntValue, &ChallengeTopMenuRecord::foodTypePrice>("foodTypePrice")};
    }
    static constexpr auto weaponSection() {
        return std::tuple{field<FlagValue, &ChallengeTopMenuRecord::weaponShown>("weaponShown"),
                          field<IntValue, &ChallengeTopMenuRecord::weaponPrice>("weaponPrice"),
                          field<IntValue, &ChallengeTopMenuRecord::weaponLevel>("weaponLevel"),
                          field<IntValue, &ChallengeTopMenuRecord::weaponBeginPrice>("weaponBeginPrice")};
    }
    static constexpr auto eggSection() {
        return std::tuple{field<FlagValue, &ChallengeTopMenuRecord::eggShown>("eggShown"),
                          field<IntValue, &ChallengeTopMenuRecord::eggPieces>("eggPieces"),
                          field<IntValue, &ChallengeTopMenuRecord::eggPrice>("eggPrice")};
    }

    std::string write() const;
    // Nothing unless the text has at least six sections.
    static std::optional<ChallengeTopMenuRecord> read(const std::string& text);
    bool operator==(const ChallengeTopMenuRecord&) const = default;
};

} // namespace records
