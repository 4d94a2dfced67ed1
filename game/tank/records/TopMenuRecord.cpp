/*
 * Writes and reads the purchase bar as six sections in a fixed order: guppy, food, first item,
 * second item, weapon, egg. Both forms share `readSecondItem`, which also accepts the older star
 * catcher section. The normal form picks its egg layout by field count and tolerates missing
 * sections, while the challenge form has one egg layout and insists on six sections. The order in
 * each `write` must match the section numbers in its `read`.
 */
#include "game/tank/records/TopMenuRecord.h"

namespace records {

namespace {

// Section 3: the second named item, or the star catcher in its older two-field form (shown|price).
// True when the older form was read.
template <class Fields>
bool readSecondItem(const std::string& section, TopMenuNamedItem& item, const Fields& fields) {
    // The full count is asked for, 3 fields in the normal form and 4 in the challenge form, so an
    // older two-field section falls through to the code below.
    if (readSection(section, item, fields, fieldCount(fields)))
        return false;
    FieldReader f(section);
    if (f.size() != 2)
        return false;
    // The older form holds no name, so it is set here: "1|750" becomes a shown StarcatcherFish at
    // price 750.
    item.name = "StarcatcherFish";
    readFields(f, item, TopMenuNamedItem::olderStarCatcherFields());
    return true;
}

} // namespace

std::string TopMenuRecord::write() const {
    std::string egg;
    // With no egg the string stays empty but is still joined as the sixth section.
    switch (eggForm) {
    case EggForm::None:
        break;
    case EggForm::BossEgg:
        egg = writeFields(*this, bossEggSection());
        break;
    case EggForm::Egg:
        egg = writeFields(*this, eggSection());
        break;
    case EggForm::TimeTrialEgg:
        egg = writeFields(*this, timeTrialEggSection());
        break;
    }
    return joinFields({writeFields(*this, guppySection()), writeFields(*this, foodSection()),
                       writeFields(firstItem, TopMenuNamedItem::fields()),
                       writeFields(secondItem, TopMenuNamedItem::fields()),
                       writeFields(*this, weaponSection()), egg},
                      '@');
}

std::optional<TopMenuRecord> TopMenuRecord::read(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    FieldReader sections(text, '@');
    TopMenuRecord r;
    // A minimum of 0 is passed here, while the named items, food and weapon need their full field
    // count.
    readSection(sections.text(0), r, guppySection(), 0);
    readSection(sections.text(1), r, foodSection(), fieldCount(foodSection()));
    readSection(sections.text(2), r.firstItem, TopMenuNamedItem::fields(),
                fieldCount(TopMenuNamedItem::fields()));
    readSecondItem(sections.text(3), r.secondItem, TopMenuNamedItem::fields());
    readSection(sections.text(4), r, weaponSection(), fieldCount(weaponSection()));
    // The egg section's form is told by its number of fields.
    FieldReader egg(sections.text(5));
    // The three forms are told apart only by length, so they must keep different field counts. For
    // example, "1|3" is read as a time trial egg, shown, at level 3. Any other count leaves the
    // form at None and the egg hidden.
    switch (egg.size()) {
    case 1:
        r.eggForm = EggForm::BossEgg;
        readFields(egg, r, bossEggSection());
        break;
    case 2:
        r.eggForm = EggForm::TimeTrialEgg;
        readFields(egg, r, timeTrialEggSection());
        break;
    case 3:
        r.eggForm = EggForm::Egg;
        readFields(egg, r, eggSection());
        break;
    default:
        break;
    }
    return r;
}

std::string ChallengeTopMenuRecord::write() const {
    return joinFields({writeFields(*this, guppySection()), writeFields(*this, foodSection()),
                       writeFields(firstItem, TopMenuNamedItem::challengeFields()),
                       writeFields(secondItem, TopMenuNamedItem::challengeFields()),
                       writeFields(*this, weaponSection()), writeFields(*this, eggSection())},
                      '@');
}

std::optional<ChallengeTopMenuRecord> ChallengeTopMenuRecord::read(const std::string& text) {
    FieldReader sections(text, '@');
    // Checked before anything is read, so sections 0 to 5 all exist below.
    if (sections.size() < 6)
        return std::nullopt;
    ChallengeTopMenuRecord r;
    readSection(sections.text(0), r, guppySection(), fieldCount(guppySection()));
    readSection(sections.text(1), r, foodSection(), fieldCount(foodSection()));
    readSection(sections.text(2), r.firstItem, TopMenuNamedItem::challengeFields(),
                fieldCount(TopMenuNamedItem::challengeFields()));
    // The older form kept no begin price: the saved price stands for it (0 would give the item away at
    // the next egg piece).
    if (readSecondItem(sections.text(3), r.secondItem, TopMenuNamedItem::challengeFields()))
        r.secondItem.beginPrice = r.secondItem.price;
    readSection(sections.text(4), r, weaponSection(), fieldCount(weaponSection()));
    readSection(sections.text(5), r, eggSection(), fieldCount(eggSection()));
    return r;
}

} // namespace records
