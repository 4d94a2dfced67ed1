#include "game/tank/records/TopMenuRecord.h"

#include "game/tank/records/RecordText.h"

#include <vector>

namespace records {

namespace {

std::string join(std::initializer_list<std::string> fields) {
    return joinFields(fields, '|');
}

std::string writeNamed(const TopMenuNamedItem& item, bool withBeginPrice) {
    std::string text = join({item.name, writeFlag(item.shown), writeInt(item.price)});
    if (withBeginPrice)
        text += "|" + writeInt(item.beginPrice);
    return text;
}

// A section of name, shown flag, price (and begin price); false when it has too few fields.
bool readNamed(const std::string& section, bool withBeginPrice, TopMenuNamedItem& item) {
    FieldReader f(section);
    if (f.size() < (withBeginPrice ? 4u : 3u))
        return false;
    f.readText(0, item.name);
    f.readFlag(1, item.shown);
    f.readInt(2, item.price);
    if (withBeginPrice)
        f.readInt(3, item.beginPrice);
    return true;
}

} // namespace

std::string TopMenuRecord::write() const {
    std::string egg;
    switch (eggForm) {
    case EggForm::None:
        break;
    case EggForm::BossEgg:
        egg = writeFlag(eggShown);
        break;
    case EggForm::Egg:
        egg = join({writeFlag(eggShown), writeInt(eggPieces), writeInt(eggPrice)});
        break;
    case EggForm::TimeTrialEgg:
        egg = join({writeFlag(eggShown), writeInt(timeTrialEggLevel)});
        break;
    }
    return joinFields({writeFlag(guppyItemShown),
                       join({writeFlag(foodItemsShown), writeInt(foodType), writeInt(foodCountLevel)}),
                       writeNamed(firstItem, false), writeNamed(secondItem, false),
                       join({writeFlag(weaponShown), writeInt(weaponPrice), writeInt(weaponLevel)}), egg},
                      '@');
}

std::optional<TopMenuRecord> TopMenuRecord::read(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    FieldReader sections(text, '@');
    TopMenuRecord r;
    FieldReader(sections.text(0)).readFlag(0, r.guppyItemShown);
    if (FieldReader f(sections.text(1)); f.size() >= 3) {
        f.readFlag(0, r.foodItemsShown);
        f.readInt(1, r.foodType);
        f.readInt(2, r.foodCountLevel);
    }
    readNamed(sections.text(2), false, r.firstItem);
    if (!readNamed(sections.text(3), false, r.secondItem)) {
        // An older version kept only the star catcher's shown flag and price.
        FieldReader f(sections.text(3));
        if (f.size() == 2) {
            r.secondItem.name = "StarcatcherFish";
            f.readFlag(0, r.secondItem.shown);
            f.readInt(1, r.secondItem.price);
        }
    }
    if (FieldReader f(sections.text(4)); f.size() >= 3) {
        f.readFlag(0, r.weaponShown);
        f.readInt(1, r.weaponPrice);
        f.readInt(2, r.weaponLevel);
    }
    FieldReader egg(sections.text(5));
    switch (egg.size()) {
    case 1:
        r.eggForm = EggForm::BossEgg;
        egg.readFlag(0, r.eggShown);
        break;
    case 2:
        r.eggForm = EggForm::TimeTrialEgg;
        egg.readFlag(0, r.eggShown);
        egg.readInt(1, r.timeTrialEggLevel);
        break;
    case 3:
        r.eggForm = EggForm::Egg;
        egg.readFlag(0, r.eggShown);
        egg.readInt(1, r.eggPieces);
        egg.readInt(2, r.eggPrice);
        break;
    default:
        break;
    }
    return r;
}

std::string ChallengeTopMenuRecord::write() const {
    std::string guppy = guppyItemKind == kGuppyItemNone
                            ? join({"null", writeInt(guppyPrice)})
                            : join({writeInt(guppyItemKind), writeInt(guppyPrice)});
    return joinFields({guppy,
                       join({writeFlag(foodItemsShown), writeInt(foodType), writeInt(foodCountLevel),
                             writeInt(foodCountPrice), writeInt(foodTypePrice)}),
                       writeNamed(firstItem, true), writeNamed(secondItem, true),
                       join({writeFlag(weaponShown), writeInt(weaponPrice), writeInt(weaponLevel),
                             writeInt(weaponBeginPrice)}),
                       join({writeFlag(eggShown), writeInt(eggPieces), writeInt(eggPrice)})},
                      '@');
}

std::optional<ChallengeTopMenuRecord> ChallengeTopMenuRecord::read(const std::string& text) {
    FieldReader sections(text, '@');
    if (sections.size() < 6)
        return std::nullopt;
    ChallengeTopMenuRecord r;
    if (FieldReader f(sections.text(0)); f.size() >= 2) {
        if (f.text(0) == "null")
            r.guppyItemKind = kGuppyItemNone;
        else
            f.readInt(0, r.guppyItemKind);
        f.readInt(1, r.guppyPrice);
    }
    if (FieldReader f(sections.text(1)); f.size() >= 5) {
        f.readFlag(0, r.foodItemsShown);
        f.readInt(1, r.foodType);
        f.readInt(2, r.foodCountLevel);
        f.readInt(3, r.foodCountPrice);
        f.readInt(4, r.foodTypePrice);
    }
    readNamed(sections.text(2), true, r.firstItem);
    readNamed(sections.text(3), true, r.secondItem);
    if (FieldReader f(sections.text(4)); f.size() >= 4) {
        f.readFlag(0, r.weaponShown);
        f.readInt(1, r.weaponPrice);
        f.readInt(2, r.weaponLevel);
        f.readInt(3, r.weaponBeginPrice);
    }
    if (FieldReader f(sections.text(5)); f.size() >= 3) {
        f.readFlag(0, r.eggShown);
        f.readInt(1, r.eggPieces);
        f.readInt(2, r.eggPrice);
    }
    return r;
}

} // namespace records
