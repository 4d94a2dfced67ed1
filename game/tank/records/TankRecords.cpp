/*
 * Turns the records of a tank into text and back by way of the field list each struct declares, so
 * the order of the text is set in the header alone. Writers go through `written`, readers through
 * `readAtLeast`, whose number is the fewest fields a text may have. Some kinds add a rule around
 * that shared path, such as a fixed height on writing or a check on what was read. No state is
 * kept between calls.
 */
#include "game/tank/records/TankRecords.h"

namespace records {

namespace {

// The line the cruncher rests on.
constexpr float kCruncherBottomY = 50;

template <class Record> std::string written(const Record& r) {
    return writeFields(r, fieldsOf<Record>);
}

// Every field is needed but the last ones a kind lists as optional.
template <class Record> std::optional<Record> readAtLeast(const std::string& text, std::size_t minFields) {
    return readFieldsOf<Record>(text, minFields);
}

} // namespace

std::string GuppyRecord::write() const {
    return written(*this);
}

std::optional<GuppyRecord> GuppyRecord::read(const std::string& text) {
    auto r = readAtLeast<GuppyRecord>(text, 12);
    // The kind is the last of the twelve fields, so it can be checked only once the whole text is
    // read. A text ending in kind 3 gives nothing rather than a guppy of the wrong kind.
    if (r && r->fishGeneralType != 0 && r->fishGeneralType != 5)
        return std::nullopt;
    return r;
}

std::string SpecialFishRecord::write() const {
    return written(*this);
}

std::optional<SpecialFishRecord> SpecialFishRecord::read(const std::string& text) {
    // Seven is the whole list. A field added to the struct must raise this number too, or texts
    // without it are still accepted.
    return readAtLeast<SpecialFishRecord>(text, 7);
}

std::string StarCatcherRecord::write() const {
    return written(*this);
}

std::optional<StarCatcherRecord> StarCatcherRecord::read(const std::string& text) {
    return readAtLeast<StarCatcherRecord>(text, 5);
}

std::string GuppyCruncherRecord::write() const {
    // The height is changed on a copy: a cruncher at rest with y 48 is written with 50 while this
    // record keeps 48, so the two can differ after a round trip.
    GuppyCruncherRecord r = *this;
    if (arrivedBottom)
        r.position.y = kCruncherBottomY;
    return written(r);
}

// An older record has no need-food field.
std::optional<GuppyCruncherRecord> GuppyCruncherRecord::read(const std::string& text) {
    // Five of the six fields are enough, which works only while the optional one stays last in the
    // list.
    return readAtLeast<GuppyCruncherRecord>(text, 5);
}

std::string CoinRecord::write() const {
    return written(*this);
}

std::optional<CoinRecord> CoinRecord::read(const std::string& text) {
    return readAtLeast<CoinRecord>(text, 3);
}

std::string MonsterRecord::write() const {
    return written(*this);
}

std::optional<MonsterRecord> MonsterRecord::read(const std::string& text) {
    return readAtLeast<MonsterRecord>(text, 10);
}

std::string MissileRecord::write() const {
    return written(*this);
}

std::optional<MissileRecord> MissileRecord::read(const std::string& text) {
    return readAtLeast<MissileRecord>(text, 4);
}

std::string EnergyBallRecord::write() const {
    return written(*this);
}

std::optional<EnergyBallRecord> EnergyBallRecord::read(const std::string& text) {
    return readAtLeast<EnergyBallRecord>(text, 5);
}

std::string FoodRecord::write() const {
    return written(*this);
}

std::optional<FoodRecord> FoodRecord::read(const std::string& text) {
    return readAtLeast<FoodRecord>(text, 4);
}

std::string BaseGameRecord::write() const {
    return written(*this);
}

std::optional<BaseGameRecord> BaseGameRecord::read(const std::string& text) {
    // The minimum of 0 below refuses no text for being short, so the empty one is turned away
    // here.
    if (text.empty())
        return std::nullopt;
    return readAtLeast<BaseGameRecord>(text, 0);
}

std::string VTBaseGameRecord::write() const {
    return written(*this);
}

std::optional<VTBaseGameRecord> VTBaseGameRecord::read(const std::string& text) {
    return readAtLeast<VTBaseGameRecord>(text, 2);
}

std::string ShellRecord::write() const {
    return written(*this);
}

std::optional<ShellRecord> ShellRecord::read(const std::string& text) {
    return readAtLeast<ShellRecord>(text, 3);
}

std::string ExoticFoodRecord::write() const {
    return written(*this);
}

std::optional<ExoticFoodRecord> ExoticFoodRecord::read(const std::string& text) {
    return readAtLeast<ExoticFoodRecord>(text, 2);
}

std::string PrestoShapeRecord::write() const {
    return written(*this);
}

std::optional<PrestoShapeRecord> PrestoShapeRecord::read(const std::string& text) {
    auto r = readAtLeast<PrestoShapeRecord>(text, 2);
    // The name is not marked as required in the field list, so a text with enough fields can still
    // lack it.
    if (r && r->petName.empty())
        return std::nullopt;
    return r;
}

} // namespace records
