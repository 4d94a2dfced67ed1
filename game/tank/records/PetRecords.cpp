/*
 * Turns a pet's state into one line of text and back, driven by a table with one layout per kind.
 * Writing and reading walk the same layout in the same order: visible flag, position, direction,
 * whole numbers, seconds. A change to that order in one must be made in the other, or saved
 * records will be read into the wrong members. Niko as a shape of Presto has its own pair of
 * functions outside the table.
 */
#include "game/tank/records/PetRecords.h"

#include "game/foundation/NameConstants.h"
#include "game/tank/records/RecordText.h"

namespace records {

namespace {

using Position = PetRecordLayout::Position;

// Rufus walks the floor.
constexpr float kRufusY = 40;

// clang-format off
const PetRecordLayout kLayouts[kPetKindCount] = {
    {PetKind::Snail,       PET_SNAIL_NAME,       Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Itchy,       PET_ITCHY_NAME,       Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Prego,       PET_PREGO_NAME,       Position::XY,    false, true,  2, 1, false, "PregoAtion, birth counter"},
    {PetKind::Zorf,        PET_ZORF_NAME,        Position::XY,    false, true,  1, 1, false, "feeding counter"},
    {PetKind::Niko,        PET_NIKO_NAME,        Position::None,  false, false, 1, 1, false, "pearl counter"},
    {PetKind::Clyde,       PET_CLYDE_NAME,       Position::XY,    false, false, 0, 0, false, ""},
    {PetKind::Vert,        PET_VERT_NAME,        Position::XY,    false, true,  1, 1, false, "coin counter"},
    {PetKind::Rufus,       PET_RUFUS_NAME,       Position::XOnly, false, false, 0, 0, false, ""},
    {PetKind::Meryl,       PET_MERYL_NAME,       Position::XY,    false, true,  1, 1, false, "singing counter"},
    {PetKind::Wadsworth,   PET_WADSWORTH_NAME,   Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Seymour,     PET_SEYMOUR_NAME,     Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Shrapnel,    PET_SHRAPNEL_NAME,    Position::XY,    false, true,  1, 1, false, "bomb counter"},
    {PetKind::Gumbo,       PET_GUMBO_NAME,       Position::XY,    false, true,  1, 1, false, "PetGumboState"},
    {PetKind::Blip,        PET_BLIP_NAME,        Position::XY,    false, true,  1, 1, false, "sonar sent"},
    {PetKind::Rhubarb,     PET_RHUBARB_NAME,     Position::XY,    false, false, 0, 0, false, ""},
    {PetKind::Nimbus,      PET_NIMBUS_NAME,      Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Amp,         PET_AMP_NAME,         Position::XY,    false, true,  2, 2, false, "FlashLevel, charge counter"},
    {PetKind::Gash,        PET_GASH_NAME,        Position::XY,    false, true,  3, 3, false,
     "has attacked a monster, seconds passed since, hungry"},
    {PetKind::Angie,       PET_ANGIE_NAME,       Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Presto,      PET_PRESDO_NAME,      Position::XY,    true,  true,  0, 0, false, ""},
    {PetKind::Brinkley,    PET_BRINKLEY_NAME,    Position::XY,    false, true,  4, 4, false,
     "foods eaten, rewards given, big rewards given, hungry"},
    {PetKind::Nostradamus, PET_NOSTRADAMUS_NAME, Position::XY,    false, true,  1, 1, false, "sneeze counter"},
    {PetKind::Stanley,     PET_STANLEY_NAME,     Position::XY,    false, true,  0, 0, false, ""},
    {PetKind::Walter,      PET_WALTER_NAME,      Position::XY,    false, true,  2, 2, true,  "WalterState, punch count"},
};
// clang-format on

} // namespace

const PetRecordLayout& petRecordLayout(PetKind kind) {
    return kLayouts[static_cast<int>(kind)];
}

const PetRecordLayout* petRecordLayoutByName(const std::string& petName) {
    for (const PetRecordLayout& layout : kLayouts) {
        if (petName == layout.petName)
            return &layout;
    }
    return nullptr;
}

// For example, Walter at (10, 20) with direction 1, values 2 and 3 and 1.5 seconds gives
// "10.00,20.00|1|2|3|1.500000". A position counts as one field, as its two parts are joined by a
// comma.
std::string writePetRecord(PetKind kind, const PetRecord& record) {
    const PetRecordLayout& layout = petRecordLayout(kind);
    std::vector<std::string> fields;
    if (layout.visibleFirst)
        fields.push_back(writeFlag(record.visible));
    if (layout.position == Position::XY)
        fields.push_back(writePosition(record.position));
    else if (layout.position == Position::XOnly)
        fields.push_back(writeFloat(record.position.x));
    if (layout.hasDirection)
        fields.push_back(writeInt(record.direction));
    for (int i = 0; i < layout.valueCount; ++i) {
        std::size_t at = static_cast<std::size_t>(i);
        fields.push_back(writeInt(at < record.values.size() ? record.values[at] : 0));
    }
    if (layout.hasSeconds)
        fields.push_back(writeFloat(record.seconds));
    return joinFields(fields, '|');
}

std::optional<PetRecord> readPetRecord(PetKind kind, const std::string& text) {
    const PetRecordLayout& layout = petRecordLayout(kind);
    FieldReader f(text);
    std::size_t head = (layout.visibleFirst ? 1 : 0) + (layout.position != Position::None ? 1 : 0) +
                       (layout.hasDirection ? 1 : 0);
    // The shortest text accepted. Prego needs 2 + 1 = 3 fields although it writes 4, and Walter
    // needs 2 + 2 + 1 = 5. Fields beyond the layout are ignored.
    std::size_t required =
        head + static_cast<std::size_t>(layout.requiredValues) + (layout.hasSeconds ? 1 : 0);
    if (f.size() == 0 || f.size() < required)
        return std::nullopt;
    PetRecord r;
    std::size_t i = 0;
    if (layout.visibleFirst)
        f.readFlag(i++, r.visible);
    if (layout.position == Position::XY) {
        // An unreadable position rejects the whole record. The results of the other reads are not
        // checked, so a bad number there does not.
        if (!f.readPosition(i++, r.position))
            return std::nullopt;
    } else if (layout.position == Position::XOnly) {
        f.readFloat(i++, r.position.x);
        r.position.y = kRufusY;
    }
    if (layout.hasDirection)
        f.readInt(i++, r.direction);
    // Sized to the full layout first, so each index below exists and a value missing from the text
    // stays 0.
    r.values.assign(static_cast<std::size_t>(layout.valueCount), 0);
    for (int v = 0; v < layout.valueCount; ++v)
        f.readInt(i++, r.values[static_cast<std::size_t>(v)]);
    // The seconds are looked for after all valueCount values, so a kind that has them must require
    // every value, as Walter does. With an optional value left out, the index would point past the
    // seconds.
    if (layout.hasSeconds)
        f.readFloat(i++, r.seconds);
    return r;
}

// A counter of 3 at (1.5, 2) gives "3|1.500000,2.000000".
std::string writePrestoNikoRecord(int pearlCounter, engine::Vec2 position) {
    return writeInt(pearlCounter) + "|" + writePosition6(position);
}

std::optional<PetRecord> readPrestoNikoRecord(const std::string& text) {
    FieldReader f(text);
    PetRecord r;
    // The record of Niko itself is a lone counter without a position, so it is rejected here by
    // the field count. Visible and direction keep their defaults, as this form does not store
    // them.
    if (f.size() != 2 || !f.readPosition(1, r.position))
        return std::nullopt;
    r.values.assign(1, 0);
    f.readInt(0, r.values[0]);
    return r;
}

} // namespace records
